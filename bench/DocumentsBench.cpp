// A document pass must take time in proportion to its input, whatever that holds: compare each case
// at 2 MB and at 20 MB.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Extractor/vyrmDocumentProcessor/DocumentProcessorFactory.h"
#include "support/NativeResourceBuilder.h"

namespace OVEX {
namespace {

constexpr std::string_view kSentence =
    "The room was quiet and the staff were kind, but breakfast took far too long on Sunday.\n";

// The text is added once, before the timed loop, and each round walks it again through a new
// iterator. One item is reused for all documents, so its creation is not timed.
void runPasses(benchmark::State& state, const std::string& text, DocumentType type) {
    test::NativeResourceBuilder resources;
    resources.preferences.setDocumentType(type);
    const auto resource = resources.open();
    const std::unique_ptr<IDocumentProcessor> processor{DocumentProcessorFactory::createDocumentProcessor()};
    const std::unique_ptr<IDocumentProcessorItem> item{processor->createUserItem()};
    processor->setKeepItems(false);
    processor->addText(text);
    for ([[maybe_unused]] auto iteration : state) {
        const std::unique_ptr<IDocumentProcessorItemIterator> items{
            processor->createItemIterator(resource.get(), kPassExtraction, true, kEnglish)};
        while (items->hasMore()) {
            // An error ends the benchmark at once, so a pass cut short gives no figure.
            if (items->next(item.get())->hasError()) return state.SkipWithError("a document was refused");
        }
    }
    // Bytes per second should come out about equal at both sizes if a pass is linear.
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

// Appends whole pieces until the text reaches the size, so it may run over by less than one piece:
// "a < b " has 6 bytes, and 2 MB takes 333,334 of them, or 2,000,004 bytes. An empty piece would
// never end the loop.
void largeInput(benchmark::State& state, std::string_view piece, DocumentType type = kFullText) {
    std::string text;
    while (std::ssize(text) < state.range(0) * 1000 * 1000) text += piece;
    runPasses(state, text, type);
}

// With a single sentence, the fixed cost of starting a pass shows.
void oneRecord(benchmark::State& state) { runPasses(state, std::string(kSentence), kFullText); }

void sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
}

BENCHMARK(oneRecord);
BENCHMARK_CAPTURE(largeInput, prose, kSentence)->Apply(sizes);
BENCHMARK_CAPTURE(largeInput, comments, "word <!-- note --> ")->Apply(sizes);
BENCHMARK_CAPTURE(largeInput, scripts, "word <script>f()</script> ")->Apply(sizes);
BENCHMARK_CAPTURE(largeInput, unclosedScripts, "word &lt;script&gt; ")->Apply(sizes);
// No bracket here is ever closed, so a search for the end from each one would make the time grow
// with the square of the size.
BENCHMARK_CAPTURE(largeInput, loneBrackets, "a < b ")->Apply(sizes);
// Mail headers: each Content-Type header has its boundary looked for, each attachment its end.
BENCHMARK_CAPTURE(largeInput, contentTypes, "content-type:\n")->Apply(sizes);
// "-- " and "--c" begin like a boundary line but are not that of b, and the closing "--b--" never
// comes.
BENCHMARK_CAPTURE(
    largeInput, attachments,
    "Content-Type: multipart/mixed; boundary=b\n--b\nContent-Disposition: attachment\n\nQUJD\n-- \n--c\n")
    ->Apply(sizes);
// 200 bytes each: 10,000 and 100,000 chunks.
BENCHMARK_CAPTURE(largeInput, chunks, "<id>12</id><string>" + std::string(171, 'x') + "</string>\n",
                  kPelkDatabaseText)
    ->Apply(sizes);

}  // namespace
}  // namespace OVEX

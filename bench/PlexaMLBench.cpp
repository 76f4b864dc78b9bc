// Reading, writing and merging a text model, at two sizes: the time should grow with the number of terms.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/encoding/Encodings.h"
#include "plexaml/PlexaML.h"

namespace OVEX {
namespace {

constexpr int kSmall = 20'000;
constexpr int kLarge = 200'000;
constexpr int kTermsPerType = 100;

/// Types, groups and definitions grow with the terms, so that a merge that searched its lists would show.
std::string modelXml(const benchmark::State& state) {
    std::string types;
    std::string definitions;
    std::string groups;
    for (int first = 0; first < state.range(0); first += kTermsPerType) {
        const std::string type = std::to_string(first);
        types += "<type id='y" + type + "' name='Type" + type + "'/>";
        definitions += "<defGroup name='pattern' types='y" + type + "'><def><val v='$x'/></def></defGroup>";
        groups += "<lexGroup role='XT_LEAD_TERMS' type='y" + type + "'>";
        for (int id = first; id < first + kTermsPerType; ++id) {
            const std::string number = std::to_string(id);
            groups +=
                "<tm id='t" + number + "' f='" + (id % 10 == 0 ? "café " : "term ") + number + "' occ='3'/>";
        }
        groups += "</lexGroup>";
    }
    return "<plexaml><types>" + types + "</types><textService>" + definitions + "</textService><textModel>" +
           groups + "</textModel></plexaml>";
}

PlexaML parsed(const std::string& xml) {
    PlexaML document;
    document.parseFromString(xml, kEncodingWindows1252);
    return document;
}

void readModel(benchmark::State& state) {
    const std::string xml = modelXml(state);
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(parsed(xml));
}

void writeModel(benchmark::State& state) {
    PlexaML document = parsed(modelXml(state));
    std::string xml;
    for ([[maybe_unused]] auto round : state) document.writeToString(xml);
}

/// A merge does little but touch memory, and one small model would fit the processor's cache. So each batch
/// merges as many models as make up a large one, and the time is given for one of them.
void mergeModels(benchmark::State& state) {
    const std::string xml = modelXml(state);
    const auto batch = kLarge / state.range(0);
    std::vector<PlexaML> others(batch);
    std::vector<PlexaML> documents(batch);
    for (auto& other : others) other = parsed(xml);
    while (state.KeepRunningBatch(batch)) {
        state.PauseTiming();
        for (auto& document : documents) document = parsed(xml);
        state.ResumeTiming();
        for (int i = 0; i < batch; ++i) documents[i].merge(others[i], false);
    }
}

BENCHMARK(readModel)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(writeModel)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
// Each round reads a fresh model, which takes far longer than the merge that is timed.
BENCHMARK(mergeModels)->Arg(kSmall)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(mergeModels)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace OVEX

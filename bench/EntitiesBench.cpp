// Entities are tried at every token, so a token that starts none must cost next to nothing.

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Extractor/vyrmDocumentProcessor/entities/CNonLingEntities.h"
#include "support/NativeResourceBuilder.h"

namespace OVEX {
namespace {

constexpr std::size_t kSpan = 128;
constexpr int kTokens = 1'000'000;
constexpr int kVocabulary = 50'000;

// Each name is also the heading of a section in kExpressions, and the two must stay in step.
constexpr std::string_view kNames[] = {"url",      "Email",   "PhoneNumber", "Date",  "Time",
                                       "Currency", "Percent", "Weights",     "Delay", "Digit"};

// Macros build on each other: number uses word, so "three hundred" is a number as well as "12.5",
// and Weights then takes "12.5 km".
constexpr std::string_view kExpressions = R"([macros]
word=(one|two|three|four|five|six|seven|eight|nine|ten|twenty|thirty|hundred|thousand|million)
number=(\d+([.,]\d+)*|$(word)([ -]$(word))*)
month=(january|february|march|april|may|june|july|august|september|october|november|december)
[url]
regexp=(https?://|www\.)[\w./-]+
[Email]
regexp=[\w.-]+@[\w-]+(\.[\w-]+)+
[PhoneNumber]
regexp=\(?\d{3}\)?[ .-]\d{3}[ .-]\d{4}
[Date]
regexp=$(month) \d{1,2}(, \d{4})?|\d{1,2}/\d{1,2}/\d{2,4}
[Time]
regexp=\d{1,2}:\d\d( ?[ap]m)?|noon|midnight
[Currency]
regexp=[$]$(number)|$(number) (dollars?|euros?)
[Percent]
regexp=$(number) ?(%|percent)
[Weights]
regexp=$(number) ?(kg|km|miles?)
[Delay]
regexp=$(number) (days?|weeks?|years?)
[Digit]
regexp=$(number)
)";

/// Made-up words with Zipf's frequencies, and a number for one token in forty.
std::string makeText() {
    // The fixed seed gives each run the same text, so that timings can be compared.
    std::mt19937 random(1);
    std::vector<std::string> words(kVocabulary);
    for (std::string& word : words) {
        for (auto length = 2 + random() % 8; length > 0; --length)
            word += static_cast<char>('a' + random() % 26);
    }
    // The logarithm of the rank is uniform, so rank r comes up with a chance of ln((r+1)/r) /
    // ln(50,000): about 6.4% for the first word and 3.7% for the second. The exponential is at
    // least 1, and the 1 taken off below turns the rank into an index from 0.
    std::uniform_real_distribution<double> logRank(0, std::log(kVocabulary));
    std::string text;
    for (int token = 0; token < kTokens; ++token) {
        text += token % 40 == 0 ? std::to_string(random() % 2000)
                                : words[static_cast<int>(std::exp(logRank(random))) - 1];
        text += ' ';
    }
    return text;
}

void matchAtEveryToken(benchmark::State& state) {
    test::NativeResourceBuilder resources;
    std::string list;
    for (const std::string_view name : kNames) list.append(name).append("\t0\tCODE\tn\n");
    resources.preferences.setExtractNonLing(true);
    const auto resource =
        resources.file("NonLingEntitiesConf.txt", list).file("RegExp.ini", kExpressions).open();
    CNonLingEntities entities(*resource);
    entities.load();

    const std::string text = makeText();
    for ([[maybe_unused]] auto iteration : state) {
        // Steps from one token to the next by the space between them. This relies on the space
        // that makeText puts after the last token too: without it, find would give npos, npos + 1
        // is 0, and the walk would start over for ever.
        for (std::size_t at = 0; at < text.size(); at = text.find(' ', at) + 1) {
            // Fresh for each token, so that nothing is left from an earlier match.
            NonLingMatch result;
            const CNonLingEntity* entity = nullptr;
            // A match sees at most kSpan bytes from the token's start, and near the end of the
            // text only what is left.
            const char* end = text.data() + std::min(at + kSpan, text.size());
            // Nothing reads the result, so this keeps the compiler from dropping the call.
            benchmark::DoNotOptimize(entities.match(text.data() + at, end, result, entity));
        }
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
    state.SetItemsProcessed(state.iterations() * kTokens);
}

BENCHMARK(matchAtEveryToken)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace OVEX

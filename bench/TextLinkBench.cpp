/*
 * Times the matching of text-link patterns and the compiling of a variable's words. The first
 * benchmark compiles its set once and times only the search through generated sentences; the
 * second fills a variable once and compiles its words afresh in each round, at four sizes, so that
 * the growth can be fitted. Both take their words from wordOf, which gives the same word for the
 * same number, so sentences can hold the words of the patterns.
 */
#include <iostream>
#include <random>

#include <benchmark/benchmark.h>

#include "Extractor/textlink/patterns/VariableWords.h"

namespace OVEX {
namespace {

/// A different word for each number.
std::string wordOf(std::uint32_t number) {
    // Multiplying by an odd number modulo 2^32 maps no two numbers to one value, and the base-26
    // digits, lowest first, keep the values apart. 0 gives 1, and so "wb".
    std::string word = "w";
    for (std::uint32_t rest = number * 2654435761u + 1; rest > 0; rest /= 26) word += 'a' + rest % 26;
    return word;
}

/// Keeps the compiler's summary out of the results.
void compileQuietly(TlaSetMatcher& set) {
    // While failbit is set, std::cout drops what is written to it; clear() must follow, or it
    // stays silent.
    std::cout.setstate(std::ios::failbit);
    set.compile(1, nullptr);
    std::cout.clear();
}

/// The time must hardly depend on the number of patterns, though with 1000 of them one word of the text in
/// five starts a pattern.
void matchPatterns(benchmark::State& state) {
    const MacroTable macros;
    TlaSetMatcher set;
    for (int i = 0; i < state.range(0); ++i) {
        const std::string text = wordOf(i) + " (is|was) very? " + wordOf(i + 1);
        set.addPattern(std::to_string(i), Pattern(i, macros, "set", "name", text));
    }
    compileQuietly(set);

    std::mt19937 random(1);
    std::vector<std::string> sentences(2000);
    std::size_t bytes = 0;
    for (std::string& sentence : sentences) {
        for (int i = 0; i < 20; ++i) sentence += wordOf(random() % 5000) + ' ';
        // Matches pattern 3, so every sentence has a match as long as the set holds at least four
        // patterns.
        sentence += wordOf(3) + " is very " + wordOf(4);
        bytes += sentence.size();
    }
    KsiftResult result;
    for (auto _ : state) {
        for (const std::string& sentence : sentences) {
            if (!set.findFirst(sentence, 0, result)) state.SkipWithError("a sentence did not match");
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(matchPatterns)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

void compileVariable(benchmark::State& state) {
    std::map<std::string, Variable> variables;
    for (int i = 0; i < state.range(0); ++i) {
        // Every fourth entry has two words, the first of which is also an entry of its own: 4
        // gives words 5 and 4, and 5 gives word 5 alone.
        variables["name"].addWords(i % 4 == 0 ? wordOf(i + 1) + ' ' + wordOf(i) : wordOf(i));
    }
    for (auto _ : state) {
        VariableWords words(variables);
        compileQuietly(words.getMatcher());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(compileVariable)
    ->Arg(12'500)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace OVEX

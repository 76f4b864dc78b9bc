// Input: a byte for the flags, word patterns, and a text to search.

#include "Fuzzer.h"
#include "ksift/CompiledText.h"

void OVEX::fuzz::readInput(std::string_view input) {
    const int flags = takeChoice(input, 8);
    KSIFT::test::CompiledText patterns(takeUntil(input, kNextPart), flags);
    if (patterns.status < 1) return;
    while (!input.empty() && patterns.run(input) > 0) {
        const auto matched = static_cast<std::size_t>(patterns.result.items.back().end - input.data());
        input = input.substr(std::max<std::size_t>(matched, 1));
    }
}

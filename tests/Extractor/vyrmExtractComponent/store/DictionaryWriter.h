/*
 * Builds compiled dictionaries in memory as byte strings, so that tests can write them to a file
 * whole, cut short or altered. Both formats start with eight bytes that end in the entry count.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Extractor/vyrmExtractComponent/store/language/CompiledFile.h"

// Writers of the compiled formats in docs/dictionaries.md.
namespace OVEX::test {

// Lowest byte first: 3 gives 03 00 00 00, and -1 gives four bytes of FF.
inline std::string int32Bytes(std::int64_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

/// Each entry is a term and its codes.
inline std::string compiledLanguageDictionary(const std::vector<std::pair<std::string, std::string>>& entries,
                                              bool scrambled) {
    std::string file = int32Bytes(scrambled ? 0 : 1) + int32Bytes(std::ssize(entries));
    for (auto [term, codes] : entries) {
        // The length byte counts this terminator, so "cat" is stored with length 4.
        term += '\0';
        // Codes always take eight bytes: shorter ones are filled with zeros, longer ones cut.
        codes.resize(8);
        file += "...." + std::string(1, static_cast<char>(term.size())) + codes;
        file += scrambled ? applyScrambleKey(term) : term;
    }
    return file;
}

inline std::string compiledTypeDictionary(const std::vector<std::string>& words) {
    std::string file = "...." + int32Bytes(std::ssize(words));
    for (const std::string& word : words)
        file += "....." + int32Bytes(std::ssize(word)) + applyScrambleKey(word);
    return file;
}

}  // namespace OVEX::test

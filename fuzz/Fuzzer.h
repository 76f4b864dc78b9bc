#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/CException.h"
#include "common/eLang.h"

namespace OVEX::fuzz {

/// Each fuzzer defines this. A CException is a reader's way to refuse its input; any other is a failure.
void readInput(std::string_view input);

/// Takes the input up to the separator, and drops the separator.
inline std::string takeUntil(std::string_view& input, std::string_view separator) {
    std::string part(input.substr(0, input.find(separator)));
    input.remove_prefix(std::min(input.size(), part.size() + separator.size()));
    return part;
}

/// Takes one byte as a choice among `count`.
inline int takeChoice(std::string_view& input, int count) {
    if (input.empty()) return 0;
    const auto byte = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);
    return byte % count;
}

/// What separates the parts of an input that has several.
inline constexpr std::string_view kNextPart = "\n--\n";

inline constexpr eLang kLanguages[] = {kEnglish, kFrench,     kGerman,  kSpanish,
                                       kDutch,   kPortuguese, kItalian, kEnglishFrench};

inline eLang takeLanguage(std::string_view& input) {
    return kLanguages[takeChoice(input, std::size(kLanguages))];
}

}  // namespace OVEX::fuzz

// A fuzzer is a single source file, so the entry point can be defined here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        OVEX::fuzz::readInput({reinterpret_cast<const char*>(data), size});
    } catch (const OVEX::CException&) {
    }
    return 0;
}

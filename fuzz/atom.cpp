// Input: a byte for the target encoding, and an Atom document.

#include "Fuzzer.h"
#include "atomreader/AtomReader.h"

void OVEX::fuzz::readInput(std::string_view input) {
    constexpr const char* kEncodings[] = {"utf-8", "windows-1252", "shift_jis"};
    AtomReader reader;
    reader.setToEncoding(kEncodings[takeChoice(input, std::size(kEncodings))]);
    reader.parseFromString(std::string(input));
}

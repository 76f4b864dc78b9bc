// Input: a byte for the language, one for the minimum length, and a term.

#include "Extractor/inflection/Flexion.h"
#include "Fuzzer.h"

void OVEX::fuzz::readInput(std::string_view input) {
    const eLang language = takeLanguage(input);
    const int minLength = takeChoice(input, 8);
    std::vector<std::string> forms;
    flexion(language, std::string(input), forms, minLength);
}

#include "Extractor/vyrmDocumentProcessor/SpecialCharManager.h"

#include <algorithm>
#include <vector>

#include "common/strings/Strings.h"

namespace xt {
namespace {

constexpr std::string_view kSeparators = "./:;,()[]{}+|\\";
constexpr std::size_t kShortestWord = 2;

std::vector<std::string_view> entriesOf(std::string_view line, int format) {
    constexpr std::string_view kDelimiterOfFormat = ":,\t";
    if (format < CSpecialCharManager::kBeforeColon || format > CSpecialCharManager::kAroundTab) return {line};
    const std::size_t cut = line.rfind(kDelimiterOfFormat[format]);
    if (cut == line.npos) return {};
    if (format == CSpecialCharManager::kAroundTab) return {line.substr(0, cut), line.substr(cut + 1)};
    return {line.substr(0, cut)};
}

}  // namespace

int CSpecialCharManager::addLine(std::string_view line, int format) {
    for (const std::string_view entry : entriesOf(line, format)) {
        if (!acceptsEntry(entry)) break;
        for (const std::string& word : OVEX::splitString(entry, " ")) {
            if (acceptsWord(word)) addWord(word);
        }
    }
    return 0;
}

int CSpecialCharManager::addWord(std::string_view word) {
    words_.emplace(word);
    return 0;
}

bool CAbbreviationManager::acceptsEntry(std::string_view entry) const {
    return OVEX::containsChar(entry, '.');
}

bool CAbbreviationManager::acceptsWord(std::string_view word) const {
    return word.size() >= kShortestWord && word.ends_with('.');
}

int CNormalizationManager::init() {
    for (const unsigned char byte : kSeparators) separators_[byte] = true;
    return 0;
}

int CNormalizationManager::addWord(std::string_view word) {
    terms_.insert(word, std::make_unique<OVEX::IContainerElem>());
    return CSpecialCharManager::addWord(word);
}

bool CNormalizationManager::acceptsEntry(std::string_view entry) const {
    return findSeparator(entry) < entry.size();
}

bool CNormalizationManager::acceptsWord(std::string_view word) const {
    return findSeparator(word) + 1 < word.size();
}

std::size_t CNormalizationManager::findSeparator(std::string_view text) const {
    return std::find_if(text.begin(), text.end(), [this](char byte) { return isSeparator(byte); }) -
           text.begin();
}

}  // namespace xt

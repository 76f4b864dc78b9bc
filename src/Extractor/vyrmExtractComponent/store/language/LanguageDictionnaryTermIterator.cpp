/*
 * Both readers turn a file into terms, one per call of next, and overwrite the same term_ each
 * time. The compiled one leaves bounds and record count to CompiledFile; the source one keeps its
 * own offset into the text.
 */
#include "Extractor/vyrmExtractComponent/store/language/LanguageDictionnaryTermIterator.h"

#include <algorithm>

#include "common/strings/Strings.h"
#include "platform/FileSystem.h"

namespace OVEX {
namespace {

constexpr std::size_t kLengthOffset = 4;
constexpr std::size_t kCodesOffset = 5;
constexpr std::size_t kFixedRecordSize = 13;

constexpr std::size_t kLongestTerm = 99;
constexpr std::size_t kMostCodes = 9;

}  // namespace

bool CompiledLanguageDictionnaryTermIterator::next() {
    const auto fixed = file_.beginRecord(kFixedRecordSize);
    if (!fixed) return false;
    // The length byte is read as signed: 200 becomes -56, which take refuses, ending the records.
    const auto bytes = file_.take(static_cast<std::int8_t>((*fixed)[kLengthOffset]));
    if (!bytes) return false;

    const std::string_view codes = upToZero(fixed->substr(kCodesOffset));
    if (file_.flag() <= 0) {
        term_.assign(unscrambleWord(*bytes), codes);
        return true;
    }
    if (bytes->size() > kLongestTerm + 1 || !containsChar(*bytes, '\0')) {
        file_.stop();
        return false;
    }
    term_.assign(upToZero(*bytes), codes);
    return true;
}

SourceLanguageDictionnaryTermIterator::SourceLanguageDictionnaryTermIterator(const std::string& path)
    : data_(platform::readFile(path).value_or("")) {}

bool SourceLanguageDictionnaryTermIterator::next() {
    const std::string_view rest = std::string_view(data_).substr(offset_);
    const std::size_t colon = rest.find(':');
    // Without a colon, as at the end of the data, npos exceeds the limit too.
    if (colon == 0 || colon > kLongestTerm) return false;

    const std::size_t lineEnd = std::min(rest.find('\n', colon), rest.size());
    // For "cat:n" ended by CR LF, colon is 3 and lineEnd 6, so the codes are "n" once the CR is
    // trimmed.
    const std::string_view codes = trimRight(rest.substr(colon + 1, lineEnd - colon - 1), "\r");
    if (codes.size() > kMostCodes) return false;

    term_.assign(rest.substr(0, colon), codes);
    // A last line without a newline leaves the offset at the end, never beyond, where substr would
    // throw.
    offset_ += std::min(lineEnd + 1, rest.size());
    return true;
}

}  // namespace OVEX

#include "docfilter/LanguageIdentifier.h"

#include <string_view>

#include "common/encoding/Encodings.h"
#include "common/strings/Strings.h"
#include "docfilter/JapaneseEncoding.h"

namespace OVEX {
namespace {

using namespace std::string_view_literals;

constexpr int kJapaneseLanguageModel = 36;
constexpr std::size_t kDeclarationWindow = 100000;
constexpr std::size_t kShortestMarkedText = 5;
constexpr std::size_t kShortestEncodingName = 2;

/// The first tag that begins with `opening`, or nothing. `text` becomes what follows the tag.
std::string_view getTag(std::string_view& text, std::string_view opening) {
    const std::size_t start = text.find(opening);
    const std::size_t end = text.find('>', start);
    if (end == text.npos) return {};
    const std::string_view tag = text.substr(start, end + 1 - start);
    text.remove_prefix(end + 1);
    return tag;
}

/// The value that follows `name`, which ends with "=", whether it is quoted or not.
std::string_view getTagParameter(std::string_view tag, std::string_view name) {
    const std::size_t at = tag.find(name);
    if (at == tag.npos) return {};
    std::string_view value = trimLeft(tag.substr(at + name.size()), "= \"'>");
    value = value.substr(0, value.find_first_of(" \"'>"));
    value.remove_prefix(value.rfind('=') + 1);
    return value.size() >= kShortestEncodingName ? value : std::string_view();
}

int detectEncodingFromTag(std::string_view text) {
    if (const std::string_view declaration = getTag(text, "<?xml"); !declaration.empty()) {
        const std::string_view name = getTagParameter(declaration, "encoding=");
        return name.empty() ? kEncodingUtf8 : encodingNameToId(name);
    }
    for (std::string_view meta; !(meta = getTag(text, "<meta")).empty();) {
        const std::string_view name = getTagParameter(meta, "charset=");
        if (!name.empty()) return encodingNameToId(name);
    }
    return kEncodingUnknown;
}

int detectBOM(std::string_view text) {
    constexpr std::pair<std::string_view, EncodingId> kMarks[] = {
        {"\xEF\xBB\xBF", kEncodingUtf8},
        {"\xFF\xFE", kEncodingUtf16Le},
        {"\xFE\xFF", kEncodingUtf16Be},
        {"\0\0\xFE\xFF"sv, kEncodingUcs4},
    };
    if (text.size() < kShortestMarkedText) return kEncodingUnknown;
    for (const auto& [mark, encoding] : kMarks) {
        if (text.starts_with(mark)) return encoding;
    }
    return kEncodingUnknown;
}

}  // namespace

void LanguageIdentifier::getTextProperties(const std::string& text, int& language, int& encoding,
                                           bool useTags) {
    if (encoding == kEncodingUnknown && useTags) {
        encoding = detectEncodingFromTag(toLowerCopy(std::string_view(text).substr(0, kDeclarationWindow)));
    }
    if (encoding == kEncodingUnknown) encoding = detectBOM(text);
    if (encoding == kEncodingUnknown && language == kJapaneseLanguageModel)
        encoding = detectJapaneseEncoding(text);
}

}  // namespace OVEX

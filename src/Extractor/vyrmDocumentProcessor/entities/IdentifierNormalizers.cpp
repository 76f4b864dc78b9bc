/*
 * Rewrites addresses and numbers in place and answers kNormalized whatever comes in. The two
 * number classes choose their separators by language(), so setLanguage() must come first.
 */
#include "Extractor/vyrmDocumentProcessor/entities/IdentifierNormalizers.h"

#include <algorithm>

#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr std::string_view kSchemes[] = {"http://", "ftp://", "https://"};

std::string_view withoutScheme(std::string_view url) {
    for (const std::string_view scheme : kSchemes) {
        if (startsWithNoCase(url, scheme)) return url.substr(scheme.size());
    }
    return url;
}

void replaceBytes(std::string& text, std::string_view bytes, char replacement) {
    std::ranges::replace_if(
        text, [&](char byte) { return containsChar(bytes, byte); }, replacement);
}

}  // namespace

int URLNormalizer::normalize(std::string& text) {
    text.erase(0, text.size() - trimLeft(withoutScheme(text), "/").size());
    if (text.ends_with('/')) text.pop_back();
    return kNormalized;
}

int PhoneNumberNormalizer::normalize(std::string& text) {
    switch (language()) {
        case kEnglish:
            // "(12) 34.56" becomes "12-34-56".
            std::erase(text, '(');
            std::erase(text, ')');
            replaceBytes(text, " .", '-');
            break;
        case kGerman:
        case kDutch: replaceBytes(text, ".", ' '); break;
        default: replaceBytes(text, " ", '.');
    }
    return kNormalized;
}

// Outside English, periods become hyphens as well as blanks.
int SocialSecurityDigitNormalizer::normalize(std::string& text) {
    replaceBytes(text, language() == kEnglish ? " " : " .", '-');
    return kNormalized;
}

}  // namespace OVEX

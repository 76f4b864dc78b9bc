/*
 * Cleans mail text in one forward pass that stops only at bytes with which a rule can begin. Codes
 * and table rows go through a Rewriter, while header values and dotted words are overwritten at
 * equal length. The two can mix because the text keeps its size, and positions their meaning,
 * until the Rewriter closes the gap at the end of cleanMailText().
 */
#include "Extractor/vyrmDocumentProcessor/text/MailText.h"

#include <algorithm>

#include "Extractor/vyrmDocumentProcessor/text/Scanning.h"

namespace OVEX {
namespace {

// Holds the first byte of every rule below, with "k" in both cases because that word is matched
// without regard to case. A rule that begins with another byte would never be tried.
constexpr std::string_view kFirstByteList = "&=<CXkK";
constexpr ByteSet kFirstBytes(kFirstByteList);

constexpr Replacement kCodes[] = {
    {"&nbsp;", " "}, {"&#146;", "'"}, {"=20", " "},    {"=E0", "\xE0"}, {"=E2", "\xE2"}, {"=E7", "\xE7"},
    {"=E8", "\xE8"}, {"=E9", "\xE9"}, {"=EA", "\xEA"}, {"=EB", "\xEB"}, {"=F4", "\xF4"}, {"=FB", "\xFB"},
};
constexpr Replacement kTableRows[] = {{"<tr>", "\r\r"}, {"</tr>", "\r\r"}};

/// A header whose value is no word of the text. The value is looked for between two offsets.
struct Header {
    std::string_view name;
    std::size_t valueStart;
    std::size_t valueLimit;
};
constexpr Header kTransferEncoding{"Content-Transfer-Encoding", 27, 50};
constexpr Header kMessageId{"X-UIDL", 8, 59};

void blankValue(std::string& text, std::size_t at, const Header& header) {
    constexpr std::size_t kUntouchedTail = 2;
    const std::string_view line = std::string_view(text).substr(at, header.valueLimit + 1);
    if (!line.starts_with(header.name)) return;
    // In "Content-Transfer-Encoding: base64" the value starts at 27, behind 25 bytes of name, a
    // colon and a blank.
    const std::size_t value = line.find_first_not_of(' ', header.valueStart);
    const std::size_t limit = std::min(at + header.valueLimit, text.size() - kUntouchedTail);
    for (at += value == line.npos ? 0 : value; at < limit && text[at] != ' ' && text[at] != '\n'; ++at) {
        text[at] = ' ';
    }
}

/// "k.vu" is one word, and its full stop must not end a sentence.
void joinDottedWord(std::string& text, std::size_t at) {
    constexpr std::size_t kLongestWord = 10;
    const std::string_view word = std::string_view(text).substr(at, kLongestWord);
    if (!startsWithNoCase(word, "k.vu")) return;
    char* const begin = text.data() + at;
    char* const end = begin + std::min(word.find_first_of(" \r\n"), word.size());
    // Padding keeps the length, so "k.vu.x" becomes "kvux" and two blanks.
    std::fill(std::remove(begin, end, '.'), end, ' ');
}

const Replacement* findCode(std::string_view text) {
    // Only the first "=" is passed over here, so "==20" still becomes "= ".
    if (text.starts_with("==")) return nullptr;  // Underlines are full of them.
    for (const Replacement& code : kCodes) {
        if (text.starts_with(code.from)) return &code;
    }
    return nullptr;
}

}  // namespace

void cleanMailText(std::string& text) {
    Rewriter rewriter(text);
    const auto candidates = [](ByteBlock block) { return bytesAmong(block, kFirstByteList); };
    for (std::size_t at = 0; (at = findRareByte(text, kFirstBytes, at, candidates)) < text.size();) {
        const std::string_view rest = std::string_view(text).substr(at);
        const Replacement* rule = nullptr;
        switch (rest.front()) {
            case '&':
            case '=': rule = findCode(rest); break;
            case '<': rule = findTagRule(rest, kTableRows); break;
            case 'C': blankValue(text, at, kTransferEncoding); break;
            case 'X': blankValue(text, at, kMessageId); break;
            default: joinDottedWord(text, at); break;
        }
        if (rule) rewriter.replace(at, rule->from.size(), rule->to);
        // Steps over the whole code, as the Rewriter must not be given a position before the end
        // of its last replacement.
        at += rule ? rule->from.size() : 1;
    }
}

}  // namespace OVEX

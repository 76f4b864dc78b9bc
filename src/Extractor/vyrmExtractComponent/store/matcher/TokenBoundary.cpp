// Where a token ends. A byte is judged by itself, by the byte before it and by the two after it;
// only runs of hyphens and apostrophes make the rules look further.
#include "Extractor/vyrmExtractComponent/store/matcher/TokenBoundary.h"

#include <algorithm>
#include <array>

#include "Extractor/vyrmDocumentProcessor/NormalizationContext.h"
#include "Extractor/vyrmDocumentProcessor/SpecialCharManager.h"
#include "common/eLang.h"
#include "common/encoding/CharClassTable.h"
#include "common/encoding/Windows1252.h"
#include "common/strings/Strings.h"

namespace OVEX {

using token_bytes::ByteRole;

constexpr std::array<ByteRole, 256> token_bytes::kRoles = [] {
    std::array<ByteRole, 256> roles{};
    const auto give = [&](ByteRole role, std::string_view bytes) {
        for (const unsigned char byte : bytes) roles[byte] = role;
    };
    for (int byte = 0; byte <= ' '; ++byte) roles[byte] = ByteRole::Break;
    give(ByteRole::Break, "!\"#%*;<=>?\\^_`{|}~");
    give(ByteRole::Break, "…†‡ˆ‰‹“”•–—˜›¡¦§¨«¬°±²´µ¶·¸»½×÷ÿ"_w);
    give(ByteRole::Break, "\x90\xA0\xAD");
    give(ByteRole::CentralEuropeanLetter, "ŠŒŽšœžŸª¯³¹º¼¾¿"_w);
    give(ByteRole::CentralEuropeanLetter, "\x8D\x8F\x9D");
    give(ByteRole::Punctuation, "/.,:()[]-+&'");
    return roles;
}();

namespace {

using enum TokenBoundary;

/// How far a run of hyphens or apostrophes is followed. Without a limit, judging every byte of a
/// long run would take quadratic time.
constexpr std::ptrdiff_t kLongestRun = 256;

constexpr unsigned char kNoBreakSpace = 0xA0;

/// The last letters of the words that French and its neighbours elide.
constexpr ByteSet kElidedEndings("cdehjlmnstuvzCDEHJLMNSTUVZç"_w);
constexpr ByteSet kSentenceEnds("!.:;?|");

bool isAlphaNumeric(char byte) {
    static const CharClassTable& chars = CharClassTable::instance();
    return chars.isAlphaNumeric(byte);
}
bool isEndMark(char byte) { return static_cast<unsigned char>(byte) >= kFirstEndMark; }
TokenBoundary insideIf(bool inside) { return inside ? Inside : Boundary; }

/// A byte and its neighbours. Blanks stand beyond the end of the text, and 0 before the token.
struct Window {
    Window(const char* tokenStart, const char* position, const char* end)
        : atTokenStart(position == tokenStart),
          previous(atTokenStart ? '\0' : position[-1]),
          current(*position),
          next(end - position > 1 ? position[1] : ' '),
          afterNext(end - position > 2 ? position[2] : ' ') {}

    bool joinsWords() const { return isAlphaNumeric(previous) && isAlphaNumeric(next); }

    bool atTokenStart;
    char previous;
    char current;
    char next;
    char afterNext;
};

TokenBoundary classifyElision(const Window& at) {
    if (!isAlphaNumeric(at.next)) return Boundary;
    return kElidedEndings.contains(at.previous) ? Elision : Inside;
}

TokenBoundary classifyApostrophe(int language, const Window& at) {
    const bool germanic = language == kEnglish || language == kGerman || language == kDutch;
    const bool romance =
        language == kFrench || language == kSpanish || language == kPortuguese || language == kItalian;
    if (at.atTokenStart) return Boundary;
    if (!germanic && !romance && language != kEnglishFrench) return Inside;

    if (at.next == '\'') return Boundary;
    if (at.next == 's' || (at.next == 'S' && language != kEnglishFrench)) {
        return at.afterNext == ' ' ? Possessive : Boundary;
    }
    if (at.next == ' ') return ClosingApostrophe;
    if (germanic) return isAlphaNumeric(at.next) ? Inside : ClosingApostrophe;
    return classifyElision(at);
}

/// A run of hyphens joins two words like a single one. German and Dutch words may also end in it.
TokenBoundary classifyHyphen(int language, const char* position, const char* end) {
    if (language == kGerman || language == kDutch) return Inside;
    const char* limit = position + std::min(end - position, kLongestRun + 1);
    const char* after = std::find_if(position, limit, [](char byte) { return byte != '-'; });
    return insideIf(after != limit && isAlphaNumeric(*after) && !isEndMark(*after));
}

TokenBoundary classifyPunctuation(int language, const Window& at, const char* position, const char* end) {
    switch (at.current) {
        case '/': return insideIf(at.previous == '<' || at.joinsWords());
        case '.': return insideIf(isAsciiDigit(at.next) || at.joinsWords());
        case ')':
        case ']': return insideIf(!at.atTokenStart && isAlphaNumeric(at.next));
        case '-': return at.atTokenStart ? Boundary : classifyHyphen(language, position, end);
        case '+': return insideIf(at.next != ' ');
        case '&': return insideIf(at.next != '#');
        case '\'': return classifyApostrophe(language, at);
        default: return insideIf(at.joinsWords());
    }
}

/// With normalization on, punctuation splits the words that it stands between, but not numbers.
bool separatesWords(const NormalizationContext& context, const Window& at) {
    return context.normalizationManager != nullptr && context.normalizationManager->isSeparator(at.current) &&
           isAlphaNumeric(at.previous) && (isAlphaNumeric(at.next) || at.next == at.current) &&
           !(isAsciiDigit(at.previous) && isAsciiDigit(at.next));
}

bool isWestern(const std::string& encoding) {
    return encoding.empty() || encoding == "windows-1252" || encoding == "iso-8859-1";
}

MATCH_TYPE kindOfRun(unsigned char byte) {
    if (byte <= ' ' || byte == kNoBreakSpace) return kMatchBlank;
    return kSentenceEnds.contains(byte) ? kMatchSentenceBreak : kMatchSymbol;
}

}  // namespace

TokenBoundary token_bytes::classifyUnusualBoundary(const NormalizationContext& context,
                                                   const char* tokenStart, const char* position,
                                                   const char* end) {
    // What follows an apostrophe shares its class.
    const char* earliest = position - std::min(position - tokenStart, kLongestRun);
    for (;; --position) {
        if (position + 1 != end && isEndMark(position[1])) return Boundary;
        if (position == earliest || position[-1] != '\'') break;
    }

    const Window at(tokenStart, position, end);
    if (at.previous == ' ' || at.previous == '\n' || at.previous == '\r') return Boundary;
    switch (kRoles[static_cast<unsigned char>(at.current)]) {
        case ByteRole::WordByte: return Inside;
        case ByteRole::Break: return Boundary;
        case ByteRole::CentralEuropeanLetter: return insideIf(!isWestern(context.encoding));
        case ByteRole::Punctuation: break;
    }
    return separatesWords(context, at) ? Boundary : classifyPunctuation(context.language, at, position, end);
}

const char* skipMarkAtBracket(const char* position, const char* end) {
    const std::string_view rest(position + 1, end);
    for (const std::string_view mark : {"r", "s", "c", "tm"}) {
        if (rest.size() > mark.size() && rest.starts_with(mark) && containsChar(")]", rest[mark.size()])) {
            return position + mark.size() + 2;
        }
    }
    return position;
}

PlainToken cutPlainToken(const NormalizationContext& context, const char* start, const char* end) {
    const char* position = start;
    TokenBoundary stop = Inside;
    for (; position != end; ++position) {
        stop = classifyTokenBoundary(context, start, position, end);
        if (stop != Inside) break;
    }

    if (position == start) {
        position = std::find_if(start, end, [start](char byte) { return byte != *start; });
        return {{start, position}, kindOfRun(*start)};
    }
    if (stop == Elision || stop == ClosingApostrophe) position += 1;
    if (stop == Possessive) position += 2;
    position = skipMark(position, end);
    // In a language without apostrophe rules, the blank after an apostrophe counts as inside.
    if (position[-1] == ' ') --position;
    return {{start, position}, kMatchWord};
}

}  // namespace OVEX

/*
 * Compiles an expression with PCRE2 and runs it on single bytes. compile() passes in character
 * tables filled from CharClassTable, folds the expression unless accents matter, and tries for
 * machine code. Both match() and canStartWith() go through runFolded(), which yields an end offset
 * or PCRE2's negative code, and each reads that code in its own way. Matching only reads the
 * compiled code and writes to memory of the thread, so threads can share a pattern.
 */
#include "Extractor/vyrmDocumentProcessor/entities/EntityPattern.h"

#include <cstdint>
#include <new>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "Extractor/vyrmDocumentProcessor/entities/AccentFolding.h"
#include "common/encoding/CharClassTable.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

/// PCRE2's character tables, in its layout. Its own maker of tables would ask the C locale.
struct CharacterTables {
    // PCRE2 finds a bitmap by its fixed place, 32 bytes apiece, so kDigit must start at byte 64
    // and the order can't change.
    enum Bitmap {
        kSpace,
        kHexDigit,
        kDigit,
        kUpper,
        kLower,
        kWord,
        kGraph,
        kPrint,
        kPunct,
        kControl,
        kBitmaps
    };
    // Bit positions in `types`, also fixed by PCRE2: 'a' is a letter, lower case and a word
    // character, 2 + 4 + 16 = 22.
    enum Type { kTypeSpace, kTypeLetter, kTypeLower, kTypeDigit, kTypeWord };

    explicit CharacterTables(const CharClassTable& classes) {
        for (unsigned byte = 0; byte < 256; ++byte) describe(static_cast<unsigned char>(byte), classes);
    }

    void describe(unsigned char byte, const CharClassTable& classes) {
        const char c = static_cast<char>(byte);
        const bool isUpper = classes.isUpperCase(byte);
        const bool isLower = classes.isLetter(byte) && !isUpper;
        const bool isWord = classes.isAlphaNumeric(byte) || c == '_';
        const bool isControl = byte < ' ' || c == '\x7F';
        const bool isGraph = !isControl && c != ' ';

        lowerCase[byte] = classes.toLower(byte);
        otherCase[byte] = lowerCase[byte] != c ? lowerCase[byte] : classes.toUpper(byte);
        types[byte] = isAsciiSpace(c) << kTypeSpace | classes.isLetter(byte) << kTypeLetter |
                      isLower << kTypeLower | isAsciiDigit(c) << kTypeDigit | isWord << kTypeWord;

        const auto enter = [&](Bitmap bitmap, bool isMember) {
            // The lowest bit comes first: 'A', byte 65, is bit 1 of byte 8.
            bitmaps[bitmap][byte / 8] |= isMember << byte % 8;
        };
        enter(kSpace, isAsciiSpace(c));
        enter(kHexDigit, containsChar("0123456789abcdef", toAsciiLower(c)));
        enter(kDigit, isAsciiDigit(c));
        enter(kUpper, isUpper);
        enter(kLower, isLower);
        enter(kWord, isWord);
        enter(kGraph, isGraph);
        enter(kPrint, !isControl);
        enter(kPunct, isGraph && !classes.isAlphaNumeric(byte));
        enter(kControl, isControl);
    }

    // PCRE2 reads the four arrays as one block of 1088 bytes, so their order is binding. Being all
    // bytes, they have no padding between them.
    char lowerCase[256] = {};
    char otherCase[256] = {};
    std::uint8_t bitmaps[kBitmaps][256 / 8] = {};
    std::uint8_t types[256] = {};
};

template <class Object>
auto own(Object* object, void (*release)(Object*)) {
    if (!object) throw std::bad_alloc();
    return std::unique_ptr<Object, void (*)(Object*)>(object, release);
}

/// What a match writes to.
struct ThreadState {
    ThreadState() { pcre2_set_match_limit(context.get(), EntityPattern::kMatchLimit); }

    std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data =
        own(pcre2_match_data_create(1, nullptr), pcre2_match_data_free);
    std::unique_ptr<pcre2_match_context, void (*)(pcre2_match_context*)> context =
        own(pcre2_match_context_create(nullptr), pcre2_match_context_free);
};

PCRE2_SPTR bytesOf(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.data()); }

}  // namespace

void EntityPattern::Release::operator()(pcre2_code* code) const { pcre2_code_free(code); }

bool EntityPattern::compile() {
    // PCRE2 keeps a pointer to the tables in the compiled code, so they must outlive every
    // pattern.
    static const CharacterTables kTables(CharClassTable::instance());
    const auto context = own(pcre2_compile_context_create(nullptr), pcre2_compile_context_free);
    pcre2_set_character_tables(context.get(), reinterpret_cast<const std::uint8_t*>(&kTables));

    const std::string expression = accentSensitive_ ? expression_ : foldExpressionAccents(expression_);
    const std::uint32_t options =
        PCRE2_ANCHORED | PCRE2_NEVER_UTF | PCRE2_NEVER_UCP | (caseSensitive_ ? 0 : PCRE2_CASELESS);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    code_.reset(
        pcre2_compile(bytesOf(expression), expression.size(), options, &error, &errorOffset, context.get()));
    if (!code_) return false;

    // Where the system grants no executable memory, the interpreter does the work.
    std::size_t jitSize = 0;
    // Partial matching needs machine code of its own, or pcre2_jit_match would refuse the option
    // that canStartWith() passes.
    isJitCompiled_ = pcre2_jit_compile(code_.get(), PCRE2_JIT_COMPLETE | PCRE2_JIT_PARTIAL_HARD) == 0 &&
                     pcre2_pattern_info(code_.get(), PCRE2_INFO_JITSIZE, &jitSize) == 0 && jitSize > 0;
    return true;
}

/// The end of the match, or PCRE2's negative code.
int EntityPattern::runFolded(std::string_view text, std::string_view folded, unsigned options) const {
    if (!code_ || text.empty()) return PCRE2_ERROR_NOMATCH;
    // Shared by all patterns on the thread, so the offsets must be read before its next match.
    thread_local ThreadState state;
    // The end then counts bytes of `folded`, and is a length in `text` only if folding keeps the
    // number of bytes.
    if (!accentSensitive_) text = folded;

    const auto matcher = isJitCompiled_ ? pcre2_jit_match : pcre2_match;
    const int code = matcher(code_.get(), bytesOf(text), text.size(), 0, options | PCRE2_NOTEMPTY,
                             state.data.get(), state.context.get());
    // Zero is a match too: the expression has more groups than the one pair of offsets holds, and
    // only the end of the whole match is needed.
    return code < 0 ? code : static_cast<int>(pcre2_get_ovector_pointer(state.data.get())[1]);
}

int EntityPattern::match(std::string_view text) const {
    thread_local std::string folded;
    return match(text, accentSensitive_ ? text : foldAccents(text, folded));
}

int EntityPattern::match(std::string_view text, std::string_view folded) const {
    const int end = runFolded(text, folded, 0);
    if (end > 0) return end;
    // Any other code, such as that of the match limit, leaves open whether the text matches.
    return end == PCRE2_ERROR_NOMATCH ? kNoMatch : kFailed;
}

bool EntityPattern::canStartWith(std::string_view prefix) const {
    std::string folded;
    return canStartWith(prefix, accentSensitive_ ? prefix : foldAccents(prefix, folded));
}

// Only a plain mismatch rules a prefix out; a full match, a partial one and an error all give
// true. For `\d+ km`, "12" runs out of text and gives true, while "x" gives false.
bool EntityPattern::canStartWith(std::string_view prefix, std::string_view folded) const {
    // A hard partial match is reported as soon as any path wants to look beyond the prefix.
    return runFolded(prefix, folded, PCRE2_PARTIAL_HARD) != PCRE2_ERROR_NOMATCH;
}

}  // namespace OVEX

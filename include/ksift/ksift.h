#pragma once

// Word-pattern automata: compile a text of patterns and rules once, then ask which rule matches first
// in a stretch of text. docs/text-links.md describes the language.
//
//     KsiftHandle handle{};
//     if (ksiftcomp(&handle, "(good|great) @? food\n", nullptr) > 0) {
//         KsiftResult result;
//         while (ksiftexec(&handle, begin, end, &result) > 0) begin = result.items.back().end;
//     }
//     ksiftfree(&handle);

#include <cstdint>
#include <vector>

#include "common/Export.h"

namespace OVEX {
class ICallback;
}

namespace KSIFT {

class Program;
class KsiftMultiCursor;

inline constexpr int kMaxSubExpressions = 1024;
/// What ksiftcomp returns for more than kMaxSubExpressions lines.
inline constexpr int kTooManySubExpressions = -10;

/// ksiftexec gives up after kMaxSearchSteps steps, and kSearchStepsPerByte more for each byte of the text.
/// A step is about the work of offering one word to a sub-expression. A text of 200 words never needs so
/// many with rules of one sub-expression each, even with kMaxSubExpressions of them.
inline constexpr std::int64_t kMaxSearchSteps = std::int64_t{1} << 26;
inline constexpr std::int64_t kSearchStepsPerByte = 256;
/// What ksiftexec returns when it gives up.
inline constexpr int kSearchTooLong = -1;

}  // namespace KSIFT

/// How pattern words and text words are folded before they are compared.
/// Any other value acts as kKsiftFoldCase.
enum KsiftFlags : std::int32_t {
    kKsiftExactBytes = 1,
    kKsiftFoldCase = 2,  ///< A to Z only
    kKsiftFoldAccents = 4,
    kKsiftFoldAccentsAndCase = 6,
};

/// Allocated, zero-filled and owned by the caller. One thread uses a handle at a time.
struct KsiftHandle {
    std::int32_t maxGap;              ///< words that may be skipped before each link but a rule's first
    std::int32_t flags;               ///< KsiftFlags; set before ksiftcomp
    std::int32_t ruleCount;           ///< at least 1 once compiled
    std::int32_t errorLine;           ///< after a syntax error: its line, counting non-empty lines from 1
    const KSIFT::Program* program;    ///< the automata: owned by the compiled handle, shared by its copies
    KSIFT::KsiftMultiCursor* cursor;  ///< this handle's own cursors
};

struct KsiftWordItem {
    /// For a word that no pattern holds: the byte after the separator that ended the word before it.
    const char* begin;
    const char* end;
    std::int32_t element;  ///< the top-level element of the sub-expression that took the word, from 1
};

/// One link of a rule: the match of one sub-expression.
struct KsiftMatchItem {
    std::vector<KsiftWordItem> words;
    const char* begin = nullptr;
    const char* end = nullptr;
};

/// Points into the searched text. Passing the same result again reuses its memory.
struct KsiftResult {
    static constexpr std::uint32_t kNoRule = 0xFFFFFFFF;

    std::uint32_t order = kNoRule;  ///< the rule's position among the rules, from 1
    std::int32_t value = 0;         ///< the rule's bracketed value
    std::int32_t score = 0;         ///< the sum of the tags that the links passed
    std::int32_t itemCount = 0;
    std::vector<KsiftMatchItem> items;  ///< in text order; meaningful only after a match
};

extern "C" {

/// The characters that separate words.
OVEX_API const char* ksiftblanks();

/// Compiles `text` into a handle that holds nothing yet, and returns the number of rules. Anything below 1
/// is a failure and leaves nothing to free: 0 for a text without sub-expressions, kTooManySubExpressions,
/// or minus the position of a syntax error in its line, which is also written to standard error.
/// `callback` receives the progress and may be null; an exception that it throws reaches the caller.
OVEX_API int ksiftcomp(KsiftHandle* handle, const char* text, OVEX::ICallback* callback);

/// Fills `copy` for use on another thread and returns the number of rules. `compiled` must outlive it.
OVEX_API int ksiftdup(const KsiftHandle* compiled, KsiftHandle* copy);

/// Finds the first word of [begin, end) at which a rule matches, and returns the lowest order among the
/// rules that match there; 0 when there is no match, and KSIFT::kSearchTooLong when it gives up.
OVEX_API int ksiftexec(KsiftHandle* handle, const char* begin, const char* end, KsiftResult* result);

/// Releases a handle filled by ksiftdup.
OVEX_API void ksiftdupfree(KsiftHandle* copy);

/// Releases a handle filled by ksiftcomp, after its copies. A zero-filled handle may be given.
OVEX_API void ksiftfree(KsiftHandle* handle);
}

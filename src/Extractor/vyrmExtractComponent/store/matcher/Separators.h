/*
 * Pairs each line end or punctuation form that splits a text with its kind of break: a doubled
 * line end parts paragraphs, a single one only sentences.
 */
#pragma once

#include "vyrcore/MatchedElem.h"

namespace OVEX {

struct Separator {
    // Blanks count as part of the form: " - " is listed, a bare hyphen is not.
    const char* form;
    MATCH_TYPE kind;
};

/// The paragraph and sentence breaks that every dictionary holds.
inline constexpr Separator kSeparators[] = {
    {"\r\n\r\n", kMatchParagraphBreak}, {"\r\r", kMatchParagraphBreak}, {"\n\n", kMatchParagraphBreak},
    {"\r\n", kMatchSentenceBreak},      {"\r", kMatchSentenceBreak},    {"\n", kMatchSentenceBreak},
    {"..", kMatchSentenceBreak},        {".", kMatchSentenceBreak},     {" - ", kMatchSentenceBreak},
    {":", kMatchSentenceBreak},         {";", kMatchSentenceBreak},     {"|", kMatchSentenceBreak},
};

}  // namespace OVEX

#pragma once

#include <string_view>
#include <vector>

#include "ksift/Vocabulary.h"

namespace KSIFT {

struct Token {
    enum class Kind { Word, At, Blank, Bar, Star, Repeat, Tag, Bang, Open, Close, Error };

    Kind kind;
    int offset = 0;   ///< what an error at this token reports: 0 for words, counts in braces and errors
    int value = 0;    ///< a word's id, a tag's score or a repeat's least count
    int maximum = 0;  ///< a repeat's greatest count
};

/// The tokens of one sub-expression line. Its words are added to `vocabulary`.
std::vector<Token> lex(std::string_view line, Vocabulary& vocabulary);

}  // namespace KSIFT

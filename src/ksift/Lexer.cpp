/*
 * Cuts one sub-expression line into tokens, in a single pass from left to right. All readers share
 * one position: each consumes what it takes and leaves the position behind it. Malformed brackets
 * become Error tokens, and reading goes on after them; the parser has no place for such a token
 * and fails there.
 */
#include "ksift/Lexer.h"

#include <algorithm>

#include "common/strings/Strings.h"

namespace KSIFT {
namespace {

using Kind = Token::Kind;

constexpr std::string_view kSpecialBytes = "|() !?*@[]{}";
// Dropped only between tokens: a word ends at special bytes alone, so a tab inside it stays part
// of it.
constexpr std::string_view kSkippedBytes = "\t\v\f\r\n";
constexpr std::string_view kDigits = "0123456789";

class Lexer {
public:
    Lexer(std::string_view line, Vocabulary& vocabulary) : line_(line), vocabulary_(vocabulary) {}

    std::vector<Token> run() {
        std::vector<Token> tokens;
        while ((position_ = line_.find_first_not_of(kSkippedBytes, position_)) != line_.npos) {
            tokens.push_back(readToken());
        }
        return tokens;
    }

private:
    Token readToken() {
        if (!OVEX::containsChar(kSpecialBytes, line_[position_])) return readWord();
        const auto offset = static_cast<int>(position_);
        // The byte is consumed here, so readTag and readRepeat start behind their opening bracket.
        // A stray ] or } falls to the default.
        switch (line_[position_++]) {
            case ' ': return {Kind::Blank, offset};
            case '|': return {Kind::Bar, offset};
            case '*': return {Kind::Star, offset};
            case '@': return {Kind::At, offset};
            case '(': return {Kind::Open, offset};
            case ')': return {Kind::Close, offset};
            case '!': return {Kind::Bang, offset};
            case '?': return {Kind::Repeat, offset, 0, 1};
            case '[': return readTag();
            case '{': return readRepeat();
            default: return {Kind::Error};
        }
    }

    Token readWord() {
        return {Kind::Word, 0, vocabulary_.add(takeUpTo(line_.find_first_of(kSpecialBytes, position_)))};
    }

    // The offset is taken after the digits, so the tag in a[12] reports 4, the place of its
    // closing bracket.
    Token readTag() {
        const int score = readNumber();
        const auto offset = static_cast<int>(position_);
        return accept(']') ? Token{Kind::Tag, offset, score} : Token{Kind::Error};
    }

    // {3} gives the bounds 3 and 3, {2,5} gives 2 and 5, while {5,2} and an unclosed {2 are
    // errors.
    Token readRepeat() {
        const int least = readNumber();
        const int most = accept(',') ? readNumber() : least;
        return accept('}') && least <= most ? Token{Kind::Repeat, 0, least, most} : Token{Kind::Error};
    }

    int readNumber() { return OVEX::stringToInt(takeUpTo(line_.find_first_not_of(kDigits, position_))); }

    std::string_view takeUpTo(std::size_t end) {
        // The searches give npos when a token runs to the end of the line; the minimum turns that
        // into the line's size.
        const std::string_view taken = line_.substr(position_, std::min(end, line_.size()) - position_);
        position_ += taken.size();
        return taken;
    }

    bool accept(char byte) {
        if (position_ == line_.size() || line_[position_] != byte) return false;
        ++position_;
        return true;
    }

    std::string_view line_;
    Vocabulary& vocabulary_;
    std::size_t position_ = 0;
};

}  // namespace

std::vector<Token> lex(std::string_view line, Vocabulary& vocabulary) {
    return Lexer(line, vocabulary).run();
}

}  // namespace KSIFT

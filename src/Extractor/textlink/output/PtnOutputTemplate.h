#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace OVEX {

/// A rendered hit has at least this many pairs of a term and its type; those not used hold kNullField twice.
inline constexpr std::size_t kOutputPairs = 6;
inline constexpr std::string_view kNullField = "Null";

/// What a hit produces: tab-separated columns, a value and a type in turn, in which `$2` stands for the
/// words of the pattern's second part and `#2` for their type.
class PtnOutputTemplate {
public:
    explicit PtnOutputTemplate(std::string text);

    const std::string& getText() const { return text_; }
    /// The text cut at tabs and blanks, each of which is a word too.
    const std::vector<std::string>& getWords() const { return words_; }
    /// True for the templates that stand for no output: the empty one and "Null".
    bool isNull() const;

private:
    std::string text_;
    std::vector<std::string> words_;
};

}  // namespace OVEX

// An expression ignores accents when both it and the text have lost theirs.
#pragma once

#include <string>
#include <string_view>

namespace OVEX {

/// The text without accents, of the same length: the text itself, or a copy made in `buffer`.
std::string_view foldAccents(std::string_view text, std::string& buffer);

/// The regular expression that matches the folded form of whatever `expression` matches.
std::string foldExpressionAccents(std::string_view expression);

}  // namespace OVEX

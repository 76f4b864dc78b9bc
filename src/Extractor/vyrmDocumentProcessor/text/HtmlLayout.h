#pragma once

#include <string>

// For the HTML that survives the cleanser, as it does when its angle brackets were written as entities.
namespace OVEX {

/// Turns paragraph and line-break tags into carriage returns, and links too with `breakAtLinks`. Blanks
/// scripts, styles, selections and mail attachments. The length does not change.
void applyHtmlLayout(std::string& text, bool breakAtLinks);

/// Removes "<b>", "</b>" and "</font>".
void removeInlineTags(std::string& text);

/// Blanks every byte from a "<" through the next ">".
void blankTags(std::string& text);

}  // namespace OVEX

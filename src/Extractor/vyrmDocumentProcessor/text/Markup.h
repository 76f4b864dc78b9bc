#pragma once

#include <map>
#include <string>

// Three ways to take the text out of markup. Each changes the text in place.
namespace OVEX {

/// The end tag for each beginning of an element.
using TagPairs = std::map<std::string, std::string>;

/// Keeps the content of the given elements, each as a sentence, with nested elements in parentheses.
/// False when one of them is not closed, which leaves the text unchanged, or when none occurs.
bool extractXmlElements(std::string& text, const TagPairs& elements);

/// Keeps the given elements with their tags, one on each line. Fails like extractXmlElements().
bool extractStructuredTags(std::string& text, const TagPairs& tags);

/// Drops comments, scripts, styles and tags. Tags that break the flow of the text leave line ends.
/// `scratch` is working memory, worth keeping from one text to the next.
void stripMarkup(std::string& text, std::string& scratch);

}  // namespace OVEX

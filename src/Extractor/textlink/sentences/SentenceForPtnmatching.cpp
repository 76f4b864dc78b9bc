/*
 * Spells the tokens of a finished sentence as one string, in a plain form for patterns and a
 * display form for people. Each form is built from getTokens() when first asked for and cached
 * until clear().
 */
#include "Extractor/textlink/sentences/SentenceForPtnmatching.h"

#include <ostream>

#include "Extractor/vyrmExtractComponent/store/ThreadScratch.h"

namespace OVEX {
namespace {

// What is written for a token must match the length that pushToken() counts, a dollar sign and the
// name or else the text, or token positions would not fit this string.
void writePlain(std::span<const VyrmToken> tokens, std::string& text) {
    for (const VyrmToken& token : tokens) {
        if (token.kind == kNamedToken) text += '$';
        const std::string& shown = token.kind == kNamedToken ? token.name : token.text;
        // Half of all tokens are one blank, for which this spares a call.
        if (shown.size() == 1) {
            text += shown.front();
        } else {
            appendWithRoom(text, shown);
        }
    }
}

// Separators other than a blank are left out, so token positions do not hold in this form.
void writeDisplay(std::span<const VyrmToken> tokens, std::string& text) {
    for (const VyrmToken& token : tokens) {
        if (token.kind == kNamedToken) {
            text.append("$").append(token.name).append("[");
            appendWithRoom(text, token.text);
            text += ']';
        } else if (token.kind != kSeparatorToken || token.text == " ") {
            appendWithRoom(text, token.text);
        }
    }
}

}  // namespace

const std::string& SentenceForPtnmatching::getFormatchingText(MatchingText form) const {
    if (form == MatchingText::Plain) {
        if (plain_.empty()) writePlain(getTokens(), plain_);
        return plain_;
    }
    if (display_.empty()) writeDisplay(getTokens(), display_);
    return display_;
}

void SentenceForPtnmatching::writeTextsXml(std::ostream& out) const {
    Sentence::writeTextsXml(out);
    out << "<matching>" << getFormatchingText() << "</matching>";
}

void SentenceForPtnmatching::clear() {
    Sentence::clear();
    // A long sentence's texts do not stay with the thread.
    plain_.clear();
    releaseIfLong(plain_);
    display_.clear();
    releaseIfLong(display_);
}

}  // namespace OVEX

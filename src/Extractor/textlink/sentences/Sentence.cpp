/*
 * Keeps a sentence as a run of tokens and, in step with it, the length of the matching text they
 * spell. Words arrive at once or as offers; adding a token, or looking at tokens through
 * getTokens(), settles the offers first, so the order of arrival holds. placeWord() puts in blanks
 * and turns commas into SEP, except for appendPlacedToken(), whose source has them already. Both
 * ways end in pushToken(), where positions and the term for repeats are updated.
 */
#include "Extractor/textlink/sentences/Sentence.h"

#include <algorithm>
#include <ostream>

#include "Extractor/textlink/patterns/WordLists.h"

namespace OVEX {
Sentence::~Sentence() = default;

void Sentence::addWord(std::string_view text, int offset, int typeId, std::string_view leadTerm) {
    addToken(kWordToken, text, offset, {}, leadTerm, typeId);
}

// The views point into `token` while tokens_ may grow. For a token of this same sentence, that
// growth could leave them dangling.
void Sentence::appendTokenCopy(const VyrmToken& token, bool manageDbl) {
    addToken(token.kind, token.text, token.offset, token.name, token.leadTerm, token.typeId, manageDbl);
}

// Goes to makeToken() because addToken() would settle again: settled_ moves only after the call,
// so the two would recurse without end.
void Sentence::settleOffers() {
    for (; settled_ < offers_.size(); ++settled_) {
        const Offer& offer = offers_[settled_];
        makeToken(kWordToken, offer.text, offer.offset, {}, offer.leadTerm, offer.typeId, false);
    }
}

void Sentence::appendPlacedToken(const VyrmToken& token, std::string_view name, bool manageDbl) {
    settle();
    // Tested once for a word, not for each token: at 200 tokens a word after a word still gets its
    // blank, which makes 202.
    if (size_ > kTokenLimit) return;
    const TokenKind kind = name.empty() ? token.kind : kNamedToken;
    if (name.empty()) name = token.name;
    // A typed punctuation mark was a separator and is a named token now: it wants blanks around it.
    if (kind != kSeparatorToken && endsWithWord()) pushToken(kSeparatorToken, " ");
    if (kind == kNamedToken && manageDbl && repeatsLastNamedToken(token.getLeadTermOrText())) {
        name = kRepeatName;
    }
    pushToken(kind, token.text, token.offset, name, token.leadTerm, token.typeId);
}

void Sentence::addToken(TokenKind kind, std::string_view text, int offset, std::string_view name,
                        std::string_view leadTerm, int typeId, bool manageDbl) {
    settle();
    makeToken(kind, text, offset, name, leadTerm, typeId, manageDbl);
}

void Sentence::makeToken(TokenKind kind, std::string_view text, int offset, std::string_view name,
                         std::string_view leadTerm, int typeId, bool manageDbl) {
    if (size_ > kTokenLimit) return;
    // A comma after a word gives two calls, for the blank and for SEP. Neither counts as the word
    // itself, so both get offset 0, type -1 and no lead term.
    placeWord(kind, text, name, endsWithWord(),
              [&](TokenKind made, std::string_view part, std::string_view madeName, bool isTheWord) {
                  if (!isTheWord) return pushToken(made, part, 0, madeName);
                  if (made == kNamedToken && manageDbl &&
                      repeatsLastNamedToken(leadTerm.empty() ? text : leadTerm)) {
                      madeName = kRepeatName;
                  }
                  pushToken(made, part, offset, madeName, leadTerm, typeId);
              });
}

// DBL and SEP tokens do not become the last term, so of three equal names in a row both later ones
// are compared with the first.
bool Sentence::repeatsLastNamedToken(std::string_view term) const {
    return lastTermToken_ != kNoToken && tokens_[lastTermToken_].getLeadTermOrText() == term;
}

inline void Sentence::pushToken(TokenKind kind, std::string_view text, int offset, std::string_view name,
                                std::string_view leadTerm, int typeId) {
    if (size_ == tokens_.size()) tokens_.emplace_back();
    VyrmToken& token = tokens_[size_];
    token.assign(kind, text, offset, name, leadTerm, typeId);
    // The position is the length before this token: after $Person at 0 comes a blank at 7 and the
    // next word at 8.
    token.position = matchingLength_;
    if (kind == kNamedToken && name != kRepeatName && name != kCommaName) lastTermToken_ = size_;
    token.index = static_cast<int>(size_++);
    // The matching text shows a named token as "$" and its name.
    matchingLength_ += static_cast<int>(kind == kNamedToken ? name.size() + 1 : text.size());
}

const VyrmToken* Sentence::findTokenAt(int position) const {
    const auto tokens = getTokens();
    const auto found = std::partition_point(
        tokens.begin(), tokens.end(), [=](const VyrmToken& token) { return token.position < position; });
    return found != tokens.end() && found->position == position ? &*found : nullptr;
}

const std::string& Sentence::getText() const {
    if (!text_.empty()) return text_;
    for (const VyrmToken& token : getTokens()) {
        if (token.text != "\n") text_ += token.text;
    }
    return text_;
}

void Sentence::writeXml(std::ostream& out) const {
    out << "<sentence name=\"\">";
    writeTextsXml(out);
    out << "<tokens>";
    for (const VyrmToken& token : getTokens()) writeTokenXml(token, out);
    out << "</tokens></sentence>";
}

void Sentence::writeTextsXml(std::ostream& out) const { out << "<text>" << getText() << "</text>"; }

void Sentence::clear() {
    if (static_cast<std::size_t>(matchingLength_) > kKeptTextBytes || text_.capacity() > kKeptTextBytes)
        giveBackTextRoom();
    offers_.clear();
    // Must go back together with offers_, or the first offers of the next sentence would pass for
    // settled.
    settled_ = 0;
    size_ = 0;
    lastTermToken_ = kNoToken;
    matchingLength_ = 0;
    number_ = 0;
    marked_ = false;
    text_.clear();
}

void Sentence::giveBackTextRoom() {
    // A token's texts keep their room when it is reused, and so would a long word's.
    for (VyrmToken& token : tokens_) {
        for (std::string* each : {&token.text, &token.name, &token.leadTerm}) {
            if (each->capacity() > kKeptTextBytes) std::string().swap(*each);
        }
    }
    std::string().swap(text_);
}

}  // namespace OVEX

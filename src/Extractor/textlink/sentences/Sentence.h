#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Extractor/textlink/patterns/WordLists.h"
#include "Extractor/vyrmExtractComponent/store/ThreadScratch.h"
#include "common/words/VyrmToken.h"

namespace OVEX {

/// The name of the token that stands for a comma.
inline constexpr std::string_view kCommaName = "SEP";

/// One sentence as words, separators and named tokens. A blank is put between two words, a lone
/// punctuation mark becomes a separator, a comma becomes the named token SEP, and whatever is offered to a
/// sentence of more than 200 tokens is dropped.
///
/// A sentence belongs to one thread. Keep it and clear() it: it reuses its tokens, and so stops allocating.
/// Pointers to tokens last until the next token is added.
class Sentence {
public:
    Sentence() = default;
    Sentence(const Sentence&) = delete;
    Sentence& operator=(const Sentence&) = delete;
    virtual ~Sentence();

    /// `offset` is the word's place in the document; `typeId` is -1 for a word without a type.
    void addWord(std::string_view text, int offset, int typeId = -1, std::string_view leadTerm = {});
    /// Like addWord(), for texts that outlive the sentence's next clear(): only their views are kept, and
    /// the tokens are made when they are first looked at. writePlacedCopyText() needs no tokens, and most
    /// sentences are never looked at further.
    void offerWord(std::string_view text, int offset, int typeId = -1, std::string_view leadTerm = {}) {
        // Every word makes a token while there is room, so those past the limit would all be dropped.
        if (offers_.size() <= kTokenLimit) offers_.push_back({text, offset, typeId, leadTerm});
    }
    /// With `manageDbl`, a named token that repeats the term of the named token before it is named DBL.
    /// Names count as they were when their tokens were added.
    void addToken(TokenKind kind, std::string_view text, int offset, std::string_view name,
                  std::string_view leadTerm, int typeId, bool manageDbl = false);
    /// `token` must belong to another sentence.
    void appendTokenCopy(const VyrmToken& token, bool manageDbl);
    /// Like appendTokenCopy(), for a sentence that is a copy of another, token by token and from its
    /// first: the commas are in place already, and so are the blanks, but for one before and after a
    /// punctuation mark that `name` names. A non-empty `name` turns the copy into a named token.
    void appendPlacedToken(const VyrmToken& token, std::string_view name, bool manageDbl);

    /// The matching text that a copy of this sentence would have, made with appendPlacedToken() and the
    /// names that `nameOf(token)` gives, built without making the copy, nor the tokens of offered words.
    /// `nameOf` may look only at the token's `typeId`.
    template <class NameOf>
    void writePlacedCopyText(NameOf nameOf, bool manageDbl, std::string& text) const;

    bool isEmpty() const { return size_ == 0 && offers_.empty(); }
    std::span<const VyrmToken> getTokens() const {
        settle();
        return {tokens_.data(), size_};
    }
    std::span<VyrmToken> getTokens() {
        settle();
        return {tokens_.data(), size_};
    }
    /// The token that starts exactly at `position` of the matching text, or null.
    const VyrmToken* findTokenAt(int position) const;

    /// The tokens' texts, without line feeds. Built on the first call.
    const std::string& getText() const;

    /// The sentence's number in its document. The pattern-matcher output keeps one record for a number.
    int getNumber() const { return number_; }
    void setNumber(int number) { number_ = number; }

    void markForMatching() { marked_ = true; }
    bool isMarkedForMatching() const { return marked_; }

    /// For debugging; nothing is escaped.
    void writeXml(std::ostream& out) const;
    /// Also resets the number and the mark. The tokens keep their room for the next sentence, unless their
    /// texts were long: a thread keeps its sentence from document to document.
    virtual void clear();

protected:
    virtual void writeTextsXml(std::ostream& out) const;

private:
    static constexpr std::size_t kTokenLimit = 200;
    /// The room for texts that clear() keeps.
    static constexpr std::size_t kKeptTextBytes = 64 << 10;
    static constexpr std::string_view kRepeatName = "DBL";
    static constexpr std::size_t kNoToken = static_cast<std::size_t>(-1);

    /// A word that was offered, and not yet made a token.
    struct Offer {
        std::string_view text;
        int offset;
        int typeId;
        std::string_view leadTerm;
    };
    /// What writePlacedCopyText() needs of a token, as views.
    struct TokenView {
        TokenKind kind;
        std::string_view text;
        std::string_view name;
        std::string_view leadTerm;
        int typeId;
        std::string_view getLeadTermOrText() const { return leadTerm.empty() ? text : leadTerm; }
    };

    template <class Token>
    static bool lastIsWord(std::span<const Token> tokens) {
        return !tokens.empty() && tokens.back().kind != kSeparatorToken;
    }
    bool endsWithWord() const { return lastIsWord(std::span<const VyrmToken>(tokens_.data(), size_)); }
    /// The tokens that adding a word of that kind and name makes, given whether the sentence ends with a
    /// word: `make(kind, text, name, isTheWord)` is called for each, in order. The caller applies the limit.
    template <class Make>
    static void placeWord(TokenKind kind, std::string_view text, std::string_view name, bool afterWord,
                          Make make);
    template <class Token, class NameOf>
    static void writePlacedText(std::span<const Token> tokens, NameOf nameOf, bool manageDbl,
                                std::string& text);
    /// Makes the tokens of the words offered so far. The sentence is the caller's thread's, and is not
    /// const itself when words were offered, so that this may change it.
    void settle() const {
        if (settled_ < offers_.size()) const_cast<Sentence*>(this)->settleOffers();
    }
    void settleOffers();
    /// addToken() once the offers are settled.
    void makeToken(TokenKind kind, std::string_view text, int offset, std::string_view name,
                   std::string_view leadTerm, int typeId, bool manageDbl);
    bool repeatsLastNamedToken(std::string_view term) const;
    void pushToken(TokenKind kind, std::string_view text, int offset = 0, std::string_view name = {},
                   std::string_view leadTerm = {}, int typeId = -1);
    void giveBackTextRoom();

    std::vector<VyrmToken> tokens_;  // the first size_ are the sentence; the rest wait to be reused
    std::size_t size_ = 0;
    std::vector<Offer> offers_;  // those from settled_ on wait to be made tokens
    std::size_t settled_ = 0;
    mutable std::vector<TokenView> views_;  // writePlacedCopyText()'s tokens of offered words
    std::size_t lastTermToken_ = kNoToken;  // the last named token that a repeat is compared with
    int matchingLength_ = 0;
    int number_ = 0;
    bool marked_ = false;
    mutable std::string text_;
};

template <class Make>
void Sentence::placeWord(TokenKind kind, std::string_view text, std::string_view name, bool afterWord,
                         Make make) {
    if (kind == kWordToken && text.size() == 1 && isSeparatorChar(text.front())) kind = kSeparatorToken;
    const bool isComma = kind != kNamedToken && text.starts_with(',');
    if ((kind != kSeparatorToken || isComma) && afterWord)
        make(kSeparatorToken, " ", std::string_view(), false);
    if (isComma) return make(kNamedToken, ",", kCommaName, false);
    make(kind, text, name, true);
}

template <class NameOf>
void Sentence::writePlacedCopyText(NameOf nameOf, bool manageDbl, std::string& text) const {
    if (size_ != 0 || offers_.empty()) {
        writePlacedText(getTokens(), nameOf, manageDbl, text);
        return;
    }
    // The tokens that settling would make, as views.
    views_.clear();
    for (const Offer& offer : offers_) {
        if (views_.size() > kTokenLimit) break;
        placeWord(kWordToken, offer.text, {}, lastIsWord(std::span<const TokenView>(views_)),
                  [&](TokenKind kind, std::string_view part, std::string_view name, bool isTheWord) {
                      views_.push_back({kind, part, name, isTheWord ? offer.leadTerm : std::string_view(),
                                        isTheWord ? offer.typeId : -1});
                  });
    }
    writePlacedText(std::span<const TokenView>(views_), nameOf, manageDbl, text);
}

template <class Token, class NameOf>
void Sentence::writePlacedText(std::span<const Token> tokens, NameOf nameOf, bool manageDbl,
                               std::string& text) {
    text.clear();
    const Token* lastTerm = nullptr;
    bool endsWithWord = false;
    std::size_t size = 0;
    // A copy stops growing once it has more tokens than the limit, as addToken() does.
    for (const Token& token : tokens) {
        if (size > kTokenLimit) break;
        std::string_view name = nameOf(token);
        const TokenKind kind = name.empty() ? token.kind : kNamedToken;
        if (kind != kSeparatorToken && endsWithWord) {
            text += ' ';
            ++size;
        }
        endsWithWord = kind != kSeparatorToken;
        ++size;
        if (kind != kNamedToken) {
            appendWithRoom(text, token.text);
            continue;
        }
        if (name.empty()) name = token.name;
        if (manageDbl && lastTerm && lastTerm->getLeadTermOrText() == token.getLeadTermOrText()) {
            name = kRepeatName;
        }
        if (name != kRepeatName && name != kCommaName) lastTerm = &token;
        text.append(1, '$').append(name);
    }
}

}  // namespace OVEX

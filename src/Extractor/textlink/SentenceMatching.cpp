// The half of TlaPatternSet that every sentence goes through. Patterns run over the sentence's matching
// text, and the positions that they report are mapped back to tokens. Working memory is kept for each
// thread, so nothing is locked, and only a hit allocates.

#include <algorithm>

#include "Extractor/textlink/patterns/TlaPatternSet.h"
#include "Extractor/textlink/patterns/VariableWords.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

/// Maps stretches of a sentence's matching text to its tokens.
class TokenFinder {
public:
    explicit TokenFinder(const SentenceForPtnmatching& sentence)
        : sentence_(sentence), text_(sentence.getFormatchingText()) {}

    /// Calls `visit` with the pattern, the link and the tokens of each hit of `set`, from left to right.
    template <class Visit>
    void forEachHit(const TlaSetMatcher& set, int thread, Visit visit) const {
        thread_local KsiftResult result;
        std::string_view rest = text_;
        while (const Pattern* pattern = set.findFirst(rest, thread, result)) {
            const KsiftMatchItem& link = result.items.front();
            // A match that begins inside a token is none.
            const VyrmToken* first = sentence_.findTokenAt(positionOf(link.begin));
            if (first) visit(*pattern, link, tokensFrom(*first, link.end));
            rest = text_.substr(positionOf(first ? link.end : link.words.front().end));
        }
    }

    /// The tokens of a part, which may begin inside a token.
    PtnMatchedToken tokensOfRange(const char* begin, const char* end) const {
        const VyrmToken* first = sentence_.findTokenAt(positionOf(begin));
        if (!first) {
            const std::size_t blank = text_.rfind(' ', positionOf(begin));
            first = sentence_.findTokenAt(blank == text_.npos ? 0 : static_cast<int>(blank));
        }
        return first ? tokensFrom(*first, end) : PtnMatchedToken{};
    }

private:
    int positionOf(const char* byte) const { return static_cast<int>(byte - text_.data()); }

    PtnMatchedToken tokensFrom(const VyrmToken& first, const char* end) const {
        const auto tokens = sentence_.getTokens();
        int last = first.index;
        while (last + 1 < std::ssize(tokens) && tokens[last + 1].position < positionOf(end)) ++last;
        return {first.index, last};
    }

    const Sentence& sentence_;
    std::string_view text_;
};

/// Gives part n the words of element n. A macro may expand to more elements than the pattern has parts.
void addParts(PtnMatch& hit, std::span<const KsiftWordItem> words, const TokenFinder& finder,
              const Sentence& sentence) {
    const auto partCount = std::ssize(hit.getPattern().getParts());
    for (auto first = words.begin(); first != words.end() && first->element <= partCount;) {
        const auto end = std::find_if(
            first, words.end(), [&](const KsiftWordItem& word) { return word.element != first->element; });
        while (std::ssize(hit.getParts()) + 1 < first->element) hit.addPart({}, sentence);
        hit.addPart(finder.tokensOfRange(first->begin, std::prev(end)->end), sentence);
        first = end;
    }
}

}  // namespace

int TlaPatternSet::prepareSentence(const Sentence& analysed, SentenceForPtnmatching& prepared,
                                   int thread) const {
    prepared.clear();
    if (variableWords_) {
        thread_local SentenceForPtnmatching typed;
        typed.clear();
        nameTypedWords(analysed, typed, false);
        nameVariableWords(typed, prepared, thread);
    } else {
        nameTypedWords(analysed, prepared, manageDbl_);
    }
    return static_cast<int>(prepared.getTokens().size());
}

bool TlaPatternSet::mayMatch(const Sentence& analysed, std::string& text, int thread) const {
    // Variable words would change the text: only preparing the sentence tells.
    if (variableWords_) return true;
    thread_local KsiftResult result;
    analysed.writePlacedCopyText([this](const auto& token) { return typeNameOf(token.typeId); }, manageDbl_,
                                 text);
    return std::any_of(definitions_->sets.begin(), definitions_->sets.end(), [&](const auto& set) {
        return set.second.findFirst(text, thread, result) != nullptr;
    });
}

void TlaPatternSet::nameTypedWords(const Sentence& analysed, Sentence& named, bool manageDbl) const {
    for (const VyrmToken& token : analysed.getTokens())
        named.appendPlacedToken(token, typeNameOf(token.typeId), manageDbl);
}

std::string_view TlaPatternSet::typeNameOf(int typeId) const {
    return typeId == kNoTypeId ? std::string_view() : tokenNameOf(typeId);
}

/// Empty for a type whose words stay plain words.
std::string_view TlaPatternSet::tokenNameOf(int typeId) const {
    const auto found = definitions_->tokenNames.find(typeId);
    if (found != definitions_->tokenNames.end()) return found->second;
    const std::string_view name = resource_ ? resource_->getTypeName(typeId) : "";
    return name == kUnknownTypeName ? std::string_view() : name;
}

void TlaPatternSet::nameVariableWords(const SentenceForPtnmatching& typed, Sentence& named,
                                      int thread) const {
    const auto tokens = typed.getTokens();
    int next = 0;
    const auto copyUpTo = [&](std::ptrdiff_t end) {
        for (; next < end; ++next) named.appendTokenCopy(tokens[next], manageDbl_);
    };
    const auto merge = [&](const Pattern&, const KsiftMatchItem&, PtnMatchedToken hit) {
        copyUpTo(hit.first);
        thread_local std::string words;
        for (words.clear(); next <= hit.last; ++next) words += tokens[next].text;
        named.addToken(kNamedToken, words, tokens[hit.first].offset,
                       variableWords_->findVariableOfWords(words), {}, kNoTypeId, manageDbl_);
    };
    TokenFinder(typed).forEachHit(variableWords_->getMatcher(), thread, merge);
    copyUpTo(std::ssize(tokens));
}

int TlaPatternSet::matchSentence(SentenceForPtnmatching& prepared, PtnMatchList& hits, int thread) const {
    const TokenFinder finder(prepared);
    const auto addHit = [&](const Pattern& pattern, const KsiftMatchItem& link, PtnMatchedToken tokens) {
        // The output shows the real names of the types; the matching text, already built, keeps their forms.
        for (VyrmToken& token : prepared.getTokens().subspan(tokens.first, tokens.last - tokens.first + 1)) {
            if (token.kind == kNamedToken) token.name = definitions_->macros.typeNameOfForm(token.name);
        }
        addParts(hits.emplace_back(*this, pattern, tokens), link.words, finder, prepared);
    };
    for (const auto& set : definitions_->sets) finder.forEachHit(set.second, thread, addHit);
    return static_cast<int>(hits.size());
}

}  // namespace OVEX

/*
 * Joins tagged words into one buffer and cuts them into terms and plain words. Each word appended
 * leaves an element of offsets into the shared buffers for forms and codes. A cut searches the
 * pattern trie from the head word, takes the longest match as a term, or the head word alone when
 * nothing matches, and moves the head past it. Words behind the head stay in the buffers until
 * they are dropped, and the offsets of the rest are then shifted.
 */
#include "Extractor/vyrmIndexComponent/analysis/WordRun.h"

#include <algorithm>

#include "Extractor/vyrmExtractComponent/store/language/LanguageDictionnaryTerm.h"
#include "Extractor/vyrmExtractComponent/store/language/PosPatternSet.h"
#include "common/ICallback.h"
#include "common/encoding/CharClassTable.h"
#include "common/messages/Reporting.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr int kTermMessage = 1215;
constexpr int kRunMessage = 1216;

std::string_view withoutPossessive(std::string_view form) {
    // The apostrophe goes first, so "dogs'" gives "dogs" and "dog's" gives "dog". A lone "'"
    // becomes empty, which the receiver of the piece must expect.
    if (form.ends_with('\'')) form.remove_suffix(1);
    // The size test keeps a bare "'s" from being emptied.
    if (form.size() > 2 && form.ends_with("'s")) form.remove_suffix(2);
    return form;
}

}  // namespace

// The lookahead is at least 1 even without patterns: at 0 the loop in add() would go on cutting
// after the last word.
WordRun::WordRun(const PosPatternSet& patterns)
    : patterns_(patterns),
      chars_(CharClassTable::instance()),
      verbose_(patterns.getCallback() && patterns.getCallback()->isVerbose()),
      lookahead_(std::max<std::size_t>(patterns.getLongestPattern(), 1)) {}

void WordRun::append(const Word& word) {
    // No space follows an apostrophe: "l'" and "homme" join as "l'homme". The begin is taken after
    // the separator, so the space belongs to no word.
    if (!forms_.empty() && forms_.back() != '\'') forms_ += ' ';
    const std::size_t formBegin = forms_.size();
    appendWithRoom(forms_, word.form);
    if (word.lowerCase) {
        char* const form = forms_.data() + formBegin;
        for (std::size_t i = 0; i < word.form.size(); ++i) form[i] = chars_.toLower(word.form[i]);
    }

    const std::size_t codesBegin = codes_.size();
    // The order of the codes is the order of the search, and decides between patterns of equal
    // length.
    if (word.firstCode) codes_ += word.firstCode;
    codes_ += word.codes;
    if (word.capitalized) codes_ += kPosCapitalized;

    // A word has a few codes: looking back over those kept is cheaper than a table of all.
    const std::size_t distinctBegin = distinctCodes_.size();
    // With first code 'a' and codes "ba", the word keeps "aba" in codes_ but "ab" here.
    for (std::size_t i = codesBegin; i < codes_.size(); ++i) {
        const char code = codes_[i];
        // Rebuilt for each code, as an append may move the buffer.
        const std::string_view kept(distinctCodes_.data() + distinctBegin,
                                    distinctCodes_.size() - distinctBegin);
        if (std::ranges::find(kept, code) == kept.end()) distinctCodes_ += code;
    }

    // Offsets, unlike pointers, survive the growth of the buffers. "new" and "york" lie at 0 to 3
    // and 4 to 8.
    elements_.push_back({formBegin, forms_.size(), codesBegin, codes_.size(), distinctBegin,
                         distinctCodes_.size(), word.forced, word.typeId});
}

void WordRun::dropCutWords() {
    if (head_ == elements_.size()) {
        elements_.clear();
        forms_.clear();
        releaseIfLong(forms_);
        codes_.clear();
        distinctCodes_.clear();
        head_ = 0;
        return;
    }
    // A copy, because the erase moves other elements into its place and its old offsets are needed
    // to the end.
    const Element first = elements_[head_];
    elements_.erase(elements_.begin(), elements_.begin() + static_cast<std::ptrdiff_t>(head_));
    forms_.erase(0, first.formBegin);
    // The room of a long word that is cut goes with it.
    if (forms_.capacity() > kKeptScratchBytes && forms_.size() <= kKeptScratchBytes / 2)
        forms_.shrink_to_fit();
    codes_.erase(0, first.codesBegin);
    distinctCodes_.erase(0, first.distinctBegin);
    // Each offset moves back by what was erased before it: if "old" is cut from "old red", "red"
    // goes from 4 to 7 to 0 to 3.
    for (Element& element : elements_) {
        element.formBegin -= first.formBegin;
        element.formEnd -= first.formBegin;
        element.codesBegin -= first.codesBegin;
        element.codesEnd -= first.codesBegin;
        element.distinctBegin -= first.distinctBegin;
        element.distinctEnd -= first.distinctBegin;
    }
    head_ = 0;
}

// The view runs over the separators between the two words, so a term of several words needs no
// copy.
std::string_view WordRun::formOf(const Element& first, const Element& last) const {
    return {forms_.data() + first.formBegin, last.formEnd - first.formBegin};
}

std::string_view WordRun::codesOf(const Element& element) const {
    return {codes_.data() + element.codesBegin, element.codesEnd - element.codesBegin};
}

std::string_view WordRun::distinctCodesOf(const Element& element) const {
    return {distinctCodes_.data() + element.distinctBegin, element.distinctEnd - element.distinctBegin};
}

// Moves the head by at least one word whatever is found, which is what ends the loops of add() and
// cut().
WordRun::Piece WordRun::cutPiece(std::size_t& head) {
    findLongestPattern(head);
    const Element& first = elements_[head];
    if (longest_.empty()) return pieceWithoutPattern(elements_[head++]);

    // A capital alone does not make a term of a word that the dictionary knows as something else.
    const bool single = longest_.size() == 1;
    if (single && longest_[0] == kPosCapitalized && !first.forced &&
        !containsChar(codesOf(first), kPosUnknown)) {
        ++head;
        return {formOf(first, first), false, kNoTypeId};
    }

    // Reported before the head moves, as the report reads the words from it.
    if (verbose_) reportTerm(head);
    head += longest_.size();
    const std::string_view form = formOf(first, elements_[head - 1]);
    // An entity keeps its form whole, apostrophes included. Only a single word passes its own type
    // on; a longer term leaves its type open.
    return {longest_.back() == kPosEntity ? form : withoutPossessive(form), true,
            single ? first.typeId : kNoTypeId};
}

WordRun::Piece WordRun::pieceWithoutPattern(const Element& element) const {
    const std::string_view form = formOf(element, element);
    // Tested before the phrase, so that a forced phrase keeps its own type.
    if (element.forced) return {form, true, element.typeId};
    // A fixed phrase is recorded, so that indexing does not find terms inside it.
    if (containsChar(form, ' ')) return {form, true, kAntiLinkTypeId};
    return {form, false, kNoTypeId};
}

/// A depth-first walk of the pattern trie along the codes of the words from `head`, which keeps the first of
/// the longest whole patterns. The path is as long as the longest pattern, so it lives on the heap.
void WordRun::findLongestPattern(std::size_t head) {
    longest_.clear();
    path_.clear();
    steps_.clear();
    const auto enter = [this](const PoSNode& node) {
        // Strictly longer, so the first of equal matches stays. The root has an empty path and
        // cannot win, so an empty result means that no pattern fits.
        if (node.endsPattern() && path_.size() > longest_.size()) longest_ = path_;
        steps_.push_back({&node, 0});
    };
    enter(patterns_.getRoot());
    while (!steps_.empty()) {
        // Valid only until enter() adds a step, so it is fetched anew in each round.
        Step& step = steps_.back();
        // The path holds one code per word, so its length gives the next word. Past the last word
        // there are no codes, and the search goes back.
        const std::size_t next = head + path_.size();
        const std::string_view codes = next < elements_.size() ? distinctCodesOf(elements_[next]) : "";
        const PoSNode* child = nullptr;
        char code = 0;
        // The step remembers its next code for when the search returns. Given words with codes
        // "a", "bc" and "d" and patterns "ab" and "acd", it finds "ab", goes back to "a", tries
        // 'c' and ends with "acd".
        while (!child && step.nextCode < codes.size())
            child = step.node->findChild(code = codes[step.nextCode++]);
        if (child) {
            path_.push_back(code);
            enter(*child);
        } else {
            steps_.pop_back();
            // The root's step added no code, so the path is already empty when it is popped.
            if (!path_.empty()) path_.pop_back();
        }
    }
}

void WordRun::reportWords() const {
    // A verbose run has had nothing cut yet, so this lists all its words, with repeated codes
    // kept.
    std::string text;
    for (const Element& element : elements_)
        text.append(formOf(element, element)).append(" [").append(codesOf(element)).append("] ");
    reportMessage(patterns_.getCallback(), kRunMessage, StatusMessage::kVerbose, text);
}

void WordRun::reportTerm(std::size_t head) const {
    // The pattern comes first, then the forms as they were joined, before any possessive is
    // removed.
    std::string text = longest_;
    for (std::size_t i = head; i < head + longest_.size(); ++i)
        text.append("\t").append(formOf(elements_[i], elements_[i]));
    reportMessage(patterns_.getCallback(), kTermMessage, StatusMessage::kVerbose, text);
}

}  // namespace OVEX

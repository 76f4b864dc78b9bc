#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Extractor/vyrmExtractComponent/store/ThreadScratch.h"
#include "vyrcore/TypeIds.h"

namespace OVEX {

class CharClassTable;
class PoSNode;
class PosPatternSet;

/// The tagged words between two separators, from which part-of-speech patterns cut terms.
///
/// The forms lie in one buffer, joined as a term joins them, so that a term is a view of it. A piece is
/// cut as soon as the words after it reach as far as the longest pattern, which is all that its cut looks
/// at, and the words of cut pieces are let go: a run holds about that many words, however long it is.
/// Only a run whose words are reported (the verbose callback) is held whole, as its report lists them
/// before its terms. Once the buffers have grown, nothing is allocated, but for the room of a long word,
/// which goes with the word.
class WordRun {
public:
    struct Word {
        std::string_view form;
        /// Its parts of speech, in the order in which they are tried; must outlive the run.
        std::string_view codes;
        /// A part of speech to try before the others, or 0.
        char firstCode = 0;
        /// Whether the part of speech of capitalised words is tried last.
        bool capitalized = false;
        bool lowerCase = false;
        /// A term even when no pattern covers it.
        bool forced = false;
        int typeId = kNoTypeId;
    };

    /// A term or a plain word. Its form is valid until the run changes.
    struct Piece {
        std::string_view form;
        bool isTerm;
        int typeId;
    };

    explicit WordRun(const PosPatternSet& patterns);

    /// Adds a word, and hands `take` the pieces, in text order, that no later word can change.
    template <typename Take>
    void add(const Word& word, Take take) {
        append(word);
        if (verbose_) return;
        while (elements_.size() - head_ >= lookahead_) take(cutPiece(head_));
        if (head_ >= kLeastCutWords && head_ * 2 >= elements_.size()) dropCutWords();
    }

    /// Hands the remaining pieces to `take` in text order and empties the run.
    template <typename Take>
    void cut(Take take) {
        if (verbose_ && !elements_.empty()) reportWords();
        while (head_ < elements_.size()) take(cutPiece(head_));
        elements_.clear();
        forms_.clear();
        releaseIfLong(forms_);
        codes_.clear();
        distinctCodes_.clear();
        head_ = 0;
    }

private:
    struct Element {
        std::size_t formBegin, formEnd;
        std::size_t codesBegin, codesEnd;
        /// The codes without repeats: a repeat would only find the paths of its first occurrence again.
        std::size_t distinctBegin, distinctEnd;
        bool forced;
        int typeId;
    };

    /// A node on the path that the pattern search is trying, and the next code to try from it.
    struct Step {
        const PoSNode* node;
        std::size_t nextCode;
    };

    /// Cut words are let go once there are this many, and no fewer than those that wait: each word is
    /// moved a few times at most.
    static constexpr std::size_t kLeastCutWords = 64;

    void append(const Word& word);
    /// Forgets the words before the head.
    void dropCutWords();
    std::string_view formOf(const Element& first, const Element& last) const;
    std::string_view codesOf(const Element& element) const;
    std::string_view distinctCodesOf(const Element& element) const;
    Piece cutPiece(std::size_t& head);
    Piece pieceWithoutPattern(const Element& element) const;
    void findLongestPattern(std::size_t head);
    void reportWords() const;
    void reportTerm(std::size_t head) const;

    const PosPatternSet& patterns_;
    const CharClassTable& chars_;
    bool verbose_;
    /// The words that the cut of the head looks at: the longest pattern, and the head itself.
    std::size_t lookahead_;
    std::vector<Element> elements_;
    /// The first word that is not cut yet.
    std::size_t head_ = 0;
    std::string forms_;
    std::string codes_;
    std::string distinctCodes_;
    /// The pattern search's path, and the codes on it and on its best one so far.
    std::vector<Step> steps_;
    std::string path_;
    std::string longest_;
};

}  // namespace OVEX

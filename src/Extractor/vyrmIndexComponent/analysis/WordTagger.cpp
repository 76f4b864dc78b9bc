/*
 * Cuts a text into tokens by letting the dictionary matcher consume one stretch after another, and
 * describes each in word_. next() drives it: it skips blanks, returns early on breaks, then tries
 * an entity at the token's start, then the dictionary entry, and last a guess from the letters.
 * position_ ties the steps together, since both the matcher and a winning entity decide where the
 * following token begins.
 */
#include "Extractor/vyrmIndexComponent/analysis/WordTagger.h"

#include <algorithm>

#include "Extractor/vyrmDocumentProcessor/entities/CNonLingEntities.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageDictionnaryParser.h"
#include "common/eLang.h"
#include "common/encoding/CharClassTable.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr std::ptrdiff_t kMaxEntityLength = 128;

// The cast is unchecked, so it holds only for elements of the language dictionary's matcher; null
// stays null, which callers test for.
const LanguageDictionnaryTerm* asEntry(const MatchedElem* element) {
    return static_cast<const LanguageDictionnaryTerm*>(element);
}

}  // namespace

WordTagger::WordTagger(LanguageDictionnaryParser& parser, int language, std::string_view text)
    : parser_(parser),
      chars_(CharClassTable::instance()),
      truncatesCompounds_(language == kGerman || language == kDutch),
      position_(text.data()),
      end_(text.data() + text.size()) {}

bool WordTagger::next() {
    const char* start = nullptr;
    do {
        if (position_ == end_) return false;
        // Taken afresh in each round, because the match moves position_; an entity is thus tried
        // from the token itself and not from blanks before it.
        start = position_;
        parser_.matcher->matchRange(position_, end_, parser_.result, parser_.selection,
                                    parser_.normalizationContext);
        kind_ = parser_.result.getMatchClass();
    } while (kind_ == kMatchBlank);

    // Clears the codes and flags of the previous token, which a break or an unmatched symbol would
    // otherwise keep.
    word_ = {};
    word_.form = parser_.result.getMatchedText();
    if (isBreak(kind_)) return true;

    const LanguageDictionnaryTerm* entry = asEntry(parser_.result.getMatchedElem());
    if (parser_.nonLingEntities && tagEntity(start, entry)) return true;
    if (entry) {
        tagKnownWord(*entry);
    } else if (kind_ == kMatchWord) {
        tagUnknownWord();
    }
    return true;
}

bool WordTagger::tagEntity(const char* start, const LanguageDictionnaryTerm* entry) {
    NonLingMatch match;
    const CNonLingEntity* entity = nullptr;
    const char* limit = start + std::min(end_ - start, kMaxEntityLength);
    const int length = parser_.nonLingEntities->match(start, limit, match, entity, givenUpEntities_);
    // A forced entry wins only over an entity of exactly its own length. If the entry covers 4
    // bytes, an entity of 4 is refused and one of 6 is taken. Neither position_ nor word_ has
    // changed yet, so next() can go on with the entry.
    if (length <= 0 || (entry && entry->forced && start + length == position_)) return false;

    // This may also move back: when the entity is shorter than the dictionary match, the rest is
    // cut into tokens again.
    position_ = start + length;
    kind_ = kMatchTerm;
    word_.form = trim(std::string_view(start, position_), " \t");
    word_.firstCode = kPosEntity;
    word_.codes = entity->getPoses();
    word_.typeId = entity->getTypeId();
    return true;
}

void WordTagger::tagKnownWord(const LanguageDictionnaryTerm& entry) {
    word_.codes = entry.partsOfSpeech;
    word_.forced = entry.forced;
    word_.typeId = entry.typeId;
    word_.capitalized =
        chars_.isUpperCase(word_.form[0]) && !entry.inflected && !entry.hasPartOfSpeech(kPosStop);
    // A word that is spelled exactly like its entry keeps the entry's case.
    word_.lowerCase = word_.capitalized || entry.text != word_.form || entry.text.ends_with('*');
}

void WordTagger::tagUnknownWord() {
    word_.lowerCase = true;
    // The order of the cases matters: a compound with a stop word in it becomes a stop word even
    // if it ends with a hyphen.
    if (!chars_.isLetter(word_.form[0]) || hasStopWordPart(word_.form)) {
        word_.firstCode = kPosStop;
    } else if (truncatesCompounds_ && word_.form.ends_with('-')) {
        word_.firstCode = kPosTruncated;
    } else {
        word_.firstCode = kPosUnknown;
        word_.capitalized = chars_.isUpperCase(word_.form[0]);
    }
}

bool WordTagger::hasStopWordPart(std::string_view compound) const {
    // The cheap tests come first, so that only hyphenated words within the length limit cost a
    // lookup for each part.
    if (std::ssize(compound) > parser_.maxWordLength || !containsChar(compound, '-')) return false;
    return std::ranges::any_of(splitFields(compound, '-'), [this](std::string_view part) {
        const LanguageDictionnaryTerm* entry =
            asEntry(parser_.matcher->findWhole(part, kSelectPlainTerms, parser_.normalizationContext));
        return entry && entry->hasPartOfSpeech(kPosStop);
    });
}

}  // namespace OVEX

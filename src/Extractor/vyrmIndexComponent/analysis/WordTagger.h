#pragma once

#include <string_view>

#include "Extractor/vyrmDocumentProcessor/entities/CNonLingEntity.h"
#include "Extractor/vyrmIndexComponent/analysis/WordRun.h"
#include "vyrcore/MatchedElem.h"

namespace OVEX {

class CharClassTable;
class LanguageDictionnaryParser;
struct LanguageDictionnaryTerm;

/// Cuts a text into tokens with a language dictionary and the non-linguistic entities, and gives each word
/// its parts of speech. One text is one document: an entity that goes past its step limit is tried no more
/// in it.
class WordTagger {
public:
    /// The parser and the text must outlive the tagger.
    WordTagger(LanguageDictionnaryParser& parser, int language, std::string_view text);

    /// Moves to the next token that is not blank; false at the end of the text.
    bool next();
    /// A symbol, one of the two breaks, or some kind of word.
    MATCH_TYPE kind() const { return kind_; }
    /// Of a symbol or a break, only the form is set.
    const WordRun::Word& word() const { return word_; }
    const char* position() const { return position_; }

private:
    bool tagEntity(const char* start, const LanguageDictionnaryTerm* entry);
    void tagKnownWord(const LanguageDictionnaryTerm& entry);
    void tagUnknownWord();
    bool hasStopWordPart(std::string_view compound) const;

    LanguageDictionnaryParser& parser_;
    const CharClassTable& chars_;
    bool truncatesCompounds_;
    const char* position_;
    const char* end_;
    MATCH_TYPE kind_ = kMatchBlank;
    WordRun::Word word_;
    GivenUpEntities givenUpEntities_;
};

}  // namespace OVEX

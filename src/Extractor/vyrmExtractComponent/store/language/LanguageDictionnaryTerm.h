#pragma once

#include <string>
#include <string_view>

#include "vyrcore/MatchedElem.h"
#include "vyrcore/TypeIds.h"

namespace OVEX {

/// A part of speech is a one-character code. Dictionaries and patterns bring their own; the engine
/// itself knows the ones below.
using PartOfSpeech = char;

inline constexpr PartOfSpeech kPosUnknown = 'u';
inline constexpr PartOfSpeech kPosNoun = 'n';
inline constexpr PartOfSpeech kPosStop = 's';
inline constexpr PartOfSpeech kPosCapitalized = 'Z';
/// A German or Dutch word that ends in a hyphen.
inline constexpr PartOfSpeech kPosTruncated = 'z';
/// A non-linguistic entity.
inline constexpr PartOfSpeech kPosEntity = '\xD1';

/// An entry of a language dictionary: a word or a fixed sequence of words.
struct LanguageDictionnaryTerm final : MatchedElem {
    LanguageDictionnaryTerm() : MatchedElem(kMatchTerm) {}

    const char* getForm() const override { return text.c_str(); }

    void setPartsOfSpeechFromCodes(std::string_view codes) { partsOfSpeech = codes; }
    bool hasPartOfSpeech(PartOfSpeech code) const { return partsOfSpeech.find(code) != std::string::npos; }

    /// Makes this a plain entry without flags or type.
    void assign(std::string_view newText, std::string_view codes) {
        text = newText;
        setPartsOfSpeechFromCodes(codes);
        typeId = kNoTypeId;
        inflected = forced = posRewritten = false;
    }

    std::string text;
    std::string partsOfSpeech;  ///< one PartOfSpeech per character
    int typeId = kNoTypeId;     ///< the type to give the matching concept
    bool inflected = false;     ///< an inflected form of a type's term
    bool forced = false;        ///< a term by the user's wish, whatever the patterns say
    bool posRewritten = false;  ///< a rewrite rule replaced the parts of speech
};

}  // namespace OVEX

#pragma once

#include <string>

#include "common/eLang.h"
#include "plexaml/Object.h"
#include "plexaml/Segment.h"

namespace OVEX {

/// One document taken from an input file.
class OVEX_API Document_ : public RefObject_, public Serializable_ {
public:
    Document_() : RefObject_(OBJ_DOCUMENT) {}
    Document_(eLang language, int id)
        : RefObject_(OBJ_DOCUMENT, id), language_(language), sourceLanguage_(language) {}

    std::string getExtractorID() const { return extractorID_; }
    void setExtractorID(const std::string& extractorID) { extractorID_ = extractorID; }
    int getOffset() const { return offset_; }
    void setOffset(int offset) { offset_ = offset; }
    int getLen() const { return len_; }
    void setLen(int len) { len_ = len; }
    eLang getLanguage() const { return language_; }
    void setLanguage(eLang language) { language_ = language; }
    eLang getSourceLanguage() const { return sourceLanguage_; }
    void setSourceLanguage(eLang sourceLanguage) { sourceLanguage_ = sourceLanguage; }
    std::string getTPath() const { return tPath_; }
    void setTPath(const std::string& tPath) { tPath_ = tPath; }
    std::string getDate() const { return date_; }
    void setDate(const std::string& date) { date_ = date; }
    std::string getError() const { return error_; }
    void setError(const std::string& error) { error_ = error; }
    std::string getText() const { return text_; }
    void setText(const std::string& text) { text_ = text; }
    std::string getTranslatedText() const { return translatedText_; }
    void setTranslatedText(const std::string& translatedText) { translatedText_ = translatedText; }
    bool getHasNoConcept() const { return hasNoConcept_; }
    void setHasNoConcept(bool hasNoConcept) { hasNoConcept_ = hasNoConcept; }

    void toXML(std::ostream& os, void* context) override;

    SharedList<Segment_> segments;

private:
    std::string extractorID_;
    int offset_ = 0;
    int len_ = 0;
    eLang language_ = kEnglish;
    eLang sourceLanguage_ = kEnglish;
    std::string tPath_;
    std::string date_;
    std::string error_;
    std::string text_;
    std::string translatedText_;
    bool hasNoConcept_ = false;
};

}  // namespace OVEX

#pragma once

#include <string>

#include "common/eLang.h"

namespace OVEX {

/// The engine options that a native resource directory keeps in vyrmpref.txt.
///
/// Failures are CExceptions with the codes 1136 to 1178. A refused value changes nothing; a refused
/// line of a file ends the reading there, and the lines before it stay applied. A text answered by
/// reference is valid until its option is set again.
class VyrmPref {
public:
    virtual ~VyrmPref() = default;

    /// Answers 0. Throws 1136 when there is no such file and 1137 when it cannot be read.
    virtual int loadFile(const std::string& path) = 0;
    /// Writes the current values to `path` with the comments of the file that was read last.
    /// Like the two other writers, throws 1137 when the file cannot be written.
    virtual void saveFile(const std::string& path) = 0;
    virtual void writeCommentedFile(const std::string& path) const = 0;
    /// Writes bare values. A value that the reader would refuse throws the reader's code instead.
    virtual void writeValuesFile(const std::string& path) const = 0;
    /// Reads the directory's vyrmpref.txt, when it has one.
    virtual void loadFromDirectory(const std::string& directory) = 0;
    virtual void setDefaults() = 0;
    /// Whether an option has changed since construction, other than by setDefaults.
    virtual bool isModified() const = 0;
    virtual void noop() = 0;
    /// Applies the switches among a program's arguments.
    virtual void parseCommandLine(int argc, const char* const* argv) = 0;

    /// Throws 1141 for a number that is no language.
    virtual void setLanguage(int value) = 0;
    virtual void setMinCharPerExtract(int value) = 0;
    virtual void setMaxCharPerExtract(int value) = 0;
    /// 0 paragraph, 1 document; throws 1144 otherwise.
    virtual void setTextualUnity(int value) = 0;
    /// 0 to 4; throws 1145 otherwise.
    virtual void setDocumentType(int value) = 0;
    virtual void setMinFrequency(int value) = 0;
    virtual void setMaxWordLength(int value) = 0;
    virtual void setXtrFreqThreshold(int value) = 0;
    virtual void setUpperCase(bool on) = 0;
    virtual void setExtractDigit(bool on) = 0;
    virtual void setExtractMailUrl(bool on) = 0;
    virtual void setExtractNonLing(bool on) = 0;
    /// Takes the name of a character set, or "auto".
    virtual void setTextEncoding(const std::string& text) = 0;
    virtual void setExtractUniterms(bool on) = 0;
    /// 0 hard-coded, 1 dynamic; throws 1161 otherwise.
    virtual void setExtractionPatterns(int value) = 0;
    virtual void setNormalization(bool on) = 0;
    virtual void setFuzzyGrouping(bool on) = 0;
    virtual void setFuzzyGroupingMinChar(int value) = 0;
    virtual void setOutputMode(const std::string& text) = 0;
    virtual void setNbPlainPermutedWords(int value) = 0;
    virtual void setMemoryMb(int value) = 0;
    virtual void setCheckValidExtension(bool on) = 0;
    virtual void setGermanFiltering(bool on) = 0;
    virtual void setApplyTla(bool on) = 0;
    virtual void setTlaIniFile(const std::string& text) = 0;
    virtual void setTlaOutputMode(const std::string& text) = 0;
    virtual void setTlaOutputFile(const std::string& text) = 0;
    virtual void setLanguageWeaverHostname(const std::string& text) = 0;
    virtual void setLanguageWeaverPort(int value) = 0;
    virtual void setLanguageWeaverSourceLanguage(const std::string& text) = 0;
    virtual void setLanguageWeaverTargetLanguage(const std::string& text) = 0;
    virtual void setTranslationAccuracy(int value) = 0;
    virtual void setReUseTranslation(bool on) = 0;
    virtual void setSuspendInvalidChar(bool on) = 0;
    virtual void setLinkType(int value) = 0;
    virtual void setCharCodesStop(bool on) = 0;
    /// Takes hexadecimal character codes, separated by commas.
    virtual void setListCharCodesStop(const std::string& text) = 0;
    virtual void setDbCacheSize(int value) = 0;
    virtual void setLoadTrace(bool on) = 0;

    virtual eLang getLanguage() const = 0;
    virtual int getMinCharPerExtract() const = 0;
    virtual int getMaxCharPerExtract() const = 0;
    virtual int getTextualUnity() const = 0;
    virtual int getDocumentType() const = 0;
    virtual int getMaxWordLength() const = 0;
    virtual int getMinFrequency() const = 0;
    virtual int getXtrFreqThreshold() const = 0;
    virtual bool isUpperCase() const = 0;
    virtual bool isExtractDigit() const = 0;
    virtual bool isExtractMailUrl() const = 0;
    virtual bool isExtractNonLing() const = 0;
    virtual int getTextEncoding() const = 0;
    virtual bool isExtractUniterms() const = 0;
    virtual int getExtractionPatterns() const = 0;
    virtual int getNormalization() const = 0;
    virtual bool isFuzzyGrouping() const = 0;
    virtual bool isPersonGrouping() const = 0;
    virtual int getFuzzyGroupingMinChar() const = 0;
    virtual const std::string& getOutputMode() const = 0;
    virtual int getNbPlainPermutedWords() const = 0;
    virtual int getMemoryMb() const = 0;
    virtual bool isCheckValidExtension() const = 0;
    virtual bool isGermanFiltering() const = 0;
    virtual bool isApplyTla() const = 0;
    virtual const std::string& getTlaIniFile() const = 0;
    virtual const std::string& getTlaOutputMode() const = 0;
    virtual const std::string& getTlaOutputFile() const = 0;
    virtual bool isTlaHitOnly() const = 0;
    virtual bool isSaveResultInRepository() const = 0;
    virtual bool isSaveMatchInRepository() const = 0;
    virtual int getTermContainerDepth() const = 0;
    virtual const std::string& getLanguageWeaverHostname() const = 0;
    virtual int getLanguageWeaverPort() const = 0;
    virtual const std::string& getLanguageWeaverSourceLanguage() const = 0;
    virtual const std::string& getLanguageWeaverTargetLanguage() const = 0;
    virtual int getTranslationAccuracy() const = 0;
    virtual bool isReUseTranslation() const = 0;
    virtual bool isSuspendInvalidChar() const = 0;
    virtual int getLinkType() const = 0;
    virtual bool isCharCodesStop() const = 0;
    virtual const std::string& getListCharCodesStop() const = 0;
    virtual int getLoadingPolicy() const = 0;
    virtual int getDbCacheSize() const = 0;
};

}  // namespace OVEX

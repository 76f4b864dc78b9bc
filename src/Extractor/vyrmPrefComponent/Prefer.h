/*
 * Keeps all preference values in one options struct and funnels nearly all setters through two
 * store() overloads, which receive a pointer to the member to change. That puts change tracking
 * and the refresh of the output mask in one place. Setters with a restricted range check first and
 * throw before anything is stored, so a refused value leaves the store as it was. Getters read the
 * struct directly, and switches, held as ints, count as on when above zero.
 */
#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "Extractor/vyrmPrefComponent/PreferenceOptions.h"
#include "Extractor/vyrmPrefComponent/VyrmPref.h"

namespace OVEX {

struct PreferenceLine;

/// The preference store. Its file operations are in PreferFile.cpp, its switches in
/// PreferCommandLine.cpp.
class Prefer final : public VyrmPref {
public:
    using OutputMask = std::bitset<13>;

    static constexpr char kFileName[] = "vyrmpref.txt";

    // Starts with charCodesStop at 0 and dbCacheSize at 50000 in place of the struct's own
    // defaults, so a new store is not the same as one after setDefaults(). Both are written
    // directly, which leaves modified_ false.
    Prefer();

    /// Answers 0, or -1 when the file cannot be read. Options that the file does not reach keep their
    /// values.
    int readPreferenceFile(const std::string& path);
    /// The path last given to readPreferenceFile, whatever came of it.
    const std::string& loadedFilePath() const { return loadedFilePath_; }
    /// The line of that file, from 1, that was read last: after an error, the line at fault. 0 when no line
    /// was read.
    int lineRead() const { return lineRead_; }
    /// The outputs that the last change of the output mode selected.
    OutputMask outputMask() const { return outputMask_; }
    /// Every value, the options without a getter included.
    const PreferenceOptions& options() const { return options_; }
    /// What the last parseCommandLine did not consume.
    const std::vector<std::string>& keptArguments() const { return keptArguments_; }

    int loadFile(const std::string& path) override;
    void saveFile(const std::string& path) override;
    void writeCommentedFile(const std::string& path) const override;
    void writeValuesFile(const std::string& path) const override;
    void loadFromDirectory(const std::string& directory) override;
    // Rebuilds every option from the struct's defaults except loadTrace, which is carried over. It
    // touches neither modified_ nor outputMask_.
    void setDefaults() override;
    // Storing the value already held does not count as a change, but changing a value and then
    // changing it back does. The stop on character codes, its list and the load trace are left out
    // of the tracking.
    bool isModified() const override { return modified_; }
    void noop() override {}
    void parseCommandLine(int argc, const char* const* argv) override;

    // Throws kPreferenceLanguageError when langIdToCode() answers "unknown" for the id.
    void setLanguage(int value) override;
    // Stored as given: there is no range check and no comparison with the maximum.
    void setMinCharPerExtract(int value) override { store(&Options::minCharPerExtract, value); }
    void setMaxCharPerExtract(int value) override { store(&Options::maxCharPerExtract, value); }
    // Accepts 0 or 1 and throws for anything else.
    void setTextualUnity(int value) override;
    // Accepts 0 to 4; -1 or 5 throws kPreferenceDocumentTypeError and the old type stays.
    void setDocumentType(int value) override;
    void setMinFrequency(int value) override { store(&Options::minFrequency, value); }
    void setMaxWordLength(int value) override { store(&Options::maxWordLength, value); }
    void setXtrFreqThreshold(int value) override { store(&Options::xtrFreqThreshold, value); }
    // The flag is widened to 0 or 1, so switches share the int overload of store() with the
    // numbers.
    void setUpperCase(bool on) override { store(&Options::upperCase, on); }
    void setExtractDigit(bool on) override { store(&Options::extractDigit, on); }
    void setExtractMailUrl(bool on) override { store(&Options::extractMailUrl, on); }
    void setExtractNonLing(bool on) override { store(&Options::extractNonLing, on); }
    // Bypasses store(), because the text is turned into an encoding id first. A text that is not
    // empty marks the store as modified even if the id comes out the same; an empty one still sets
    // the id but leaves the mark alone.
    void setTextEncoding(const std::string& text) override;
    void setExtractUniterms(bool on) override { store(&Options::extractUniterms, on); }
    // Accepts 0 or 1, like the textual unity, but throws an error of its own.
    void setExtractionPatterns(int value) override;
    void setNormalization(bool on) override { store(&Options::normalization, on); }
    void setFuzzyGrouping(bool on) override { store(&Options::fuzzyGrouping, on); }
    void setFuzzyGroupingMinChar(int value) override { store(&Options::fuzzyGroupingMinChar, value); }
    // A new text also renews outputMask_. A known name is first replaced by its bits, and the
    // first character is bit 0: "xml" stands for "0000000001111" and sets bits 9 to 12, while a
    // literal "101" sets bits 0 and 2. Characters other than '1' give a clear bit, and those after
    // the thirteenth are ignored.
    void setOutputMode(const std::string& text) override { store(&Options::outputMode, text); }
    void setNbPlainPermutedWords(int value) override { store(&Options::nbPlainPermutedWords, value); }
    void setMemoryMb(int value) override { store(&Options::memoryMb, value); }
    void setCheckValidExtension(bool on) override { store(&Options::checkValidExtension, on); }
    void setGermanFiltering(bool on) override { store(&Options::germanFiltering, on); }
    void setApplyTla(bool on) override { store(&Options::applyTla, on); }
    void setTlaIniFile(const std::string& text) override { store(&Options::tlaIniFile, text); }
    void setTlaOutputMode(const std::string& text) override { store(&Options::tlaOutputMode, text); }
    void setTlaOutputFile(const std::string& text) override { store(&Options::tlaOutputFile, text); }
    void setLanguageWeaverHostname(const std::string& text) override {
        store(&Options::languageWeaverHostname, text);
    }
    void setLanguageWeaverPort(int value) override { store(&Options::languageWeaverPort, value); }
    void setLanguageWeaverSourceLanguage(const std::string& text) override {
        store(&Options::languageWeaverSourceLanguage, text);
    }
    void setLanguageWeaverTargetLanguage(const std::string& text) override {
        store(&Options::languageWeaverTargetLanguage, text);
    }
    void setTranslationAccuracy(int value) override { store(&Options::translationAccuracy, value); }
    void setReUseTranslation(bool on) override { store(&Options::reUseTranslation, on); }
    void setSuspendInvalidChar(bool on) override { store(&Options::suspendInvalidChar, on); }
    void setLinkType(int value) override { store(&Options::linkType, value); }
    // Does not mark the store as modified; neither does the list set below.
    void setCharCodesStop(bool on) override { store(&Options::charCodesStop, on); }
    void setListCharCodesStop(const std::string& text) override { store(&Options::listCharCodesStop, text); }
    void setDbCacheSize(int value) override { store(&Options::dbCacheSize, value); }
    // Never marks the store as modified, and the value survives setDefaults().
    void setLoadTrace(bool on) override { store(&Options::loadTrace, on); }

    // The cast checks nothing; setLanguage() is what keeps out ids without a known code.
    eLang getLanguage() const override { return static_cast<eLang>(options_.language); }
    int getMinCharPerExtract() const override { return options_.minCharPerExtract; }
    int getMaxCharPerExtract() const override { return options_.maxCharPerExtract; }
    int getTextualUnity() const override { return options_.textualUnity; }
    int getDocumentType() const override { return options_.documentType; }
    int getMaxWordLength() const override { return options_.maxWordLength; }
    int getMinFrequency() const override { return options_.minFrequency; }
    int getXtrFreqThreshold() const override { return options_.xtrFreqThreshold; }
    bool isUpperCase() const override { return options_.upperCase > 0; }
    bool isExtractDigit() const override { return options_.extractDigit > 0; }
    bool isExtractMailUrl() const override { return options_.extractMailUrl > 0; }
    bool isExtractNonLing() const override { return options_.extractNonLing > 0; }
    int getTextEncoding() const override { return options_.textEncoding; }
    bool isExtractUniterms() const override { return options_.extractUniterms > 0; }
    int getExtractionPatterns() const override { return options_.extractionPatterns; }
    // Returns the number itself although the setter takes a flag, so a value other than 0 or 1 in
    // the options would reach the caller unchanged.
    int getNormalization() const override { return options_.normalization; }
    bool isFuzzyGrouping() const override { return options_.fuzzyGrouping > 0; }
    // A fixed answer with no option behind it, so no setter can change it.
    bool isPersonGrouping() const override { return false; }
    int getFuzzyGroupingMinChar() const override { return options_.fuzzyGroupingMinChar; }
    const std::string& getOutputMode() const override { return options_.outputMode; }
    int getNbPlainPermutedWords() const override { return options_.nbPlainPermutedWords; }
    int getMemoryMb() const override { return options_.memoryMb; }
    bool isCheckValidExtension() const override { return options_.checkValidExtension > 0; }
    bool isGermanFiltering() const override { return options_.germanFiltering > 0; }
    bool isApplyTla() const override { return options_.applyTla > 0; }
    const std::string& getTlaIniFile() const override { return options_.tlaIniFile; }
    const std::string& getTlaOutputMode() const override { return options_.tlaOutputMode; }
    const std::string& getTlaOutputFile() const override { return options_.tlaOutputFile; }
    // This and the two repository answers below are constants too.
    bool isTlaHitOnly() const override { return true; }
    bool isSaveResultInRepository() const override { return true; }
    bool isSaveMatchInRepository() const override { return true; }
    int getTermContainerDepth() const override { return kTermContainerDepth; }
    const std::string& getLanguageWeaverHostname() const override { return options_.languageWeaverHostname; }
    int getLanguageWeaverPort() const override { return options_.languageWeaverPort; }
    const std::string& getLanguageWeaverSourceLanguage() const override {
        return options_.languageWeaverSourceLanguage;
    }
    const std::string& getLanguageWeaverTargetLanguage() const override {
        return options_.languageWeaverTargetLanguage;
    }
    int getTranslationAccuracy() const override { return options_.translationAccuracy; }
    bool isReUseTranslation() const override { return options_.reUseTranslation > 0; }
    bool isSuspendInvalidChar() const override { return options_.suspendInvalidChar > 0; }
    int getLinkType() const override { return options_.linkType; }
    bool isCharCodesStop() const override { return options_.charCodesStop > 0; }
    const std::string& getListCharCodesStop() const override { return options_.listCharCodesStop; }
    // The class declares no setter for this option.
    int getLoadingPolicy() const override { return options_.loadingPolicy; }
    int getDbCacheSize() const override { return options_.dbCacheSize; }

private:
    using Options = PreferenceOptions;
    // Being nested, it may use the private members, store() included.
    class CommandLine;

    static constexpr int kTermContainerDepth = 5;

    // Writes the new value first and compares the old one afterwards. With 5 held, storing 5
    // leaves modified_ alone and storing 6 sets it, unless the option is charCodesStop or
    // loadTrace. An option that is not to count as a change has to be named in that test.
    void store(int Options::*option, int value);
    // Returns at once when the text is equal, so the mask is worked out again only for a different
    // output mode. It is computed after the assignment because it is read from the stored text.
    void store(std::string Options::*option, std::string_view text);

    void applyLines(const std::vector<std::string>& lines);
    void applyLine(const PreferenceLine& line, std::string_view text);
    void applyNumber(const PreferenceLine& line, std::string_view text);
    void applyText(const PreferenceLine& line, std::string_view text);
    void applyTranslationDefaults();
    /// Replaces the file with these lines. Throws before any byte is written when the lines, read into a new
    /// store, would not give this store's values.
    void writeLines(const std::string& path, const std::vector<std::string>& lines) const;

    Options options_;
    // Only ever set by the setters, never cleared by them.
    bool modified_ = false;
    std::string loadedFilePath_;
    int lineRead_ = 0;
    // Derived from the output mode text when store() changes it; all bits are clear until then.
    OutputMask outputMask_;
    std::vector<std::string> keptArguments_;
};

}  // namespace OVEX

#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "Extractor/vyrmDocumentProcessor/WildcardTermContainer.h"

namespace xt {

/// The language that a word-list manager serves.
class CLanguage {
public:
    explicit CLanguage(int language) : language_(language) {}
    int getLanguage() const { return language_; }

private:
    int language_;
};

/// Keeps the words of a list that hold characters at which the tokeniser would otherwise cut.
class CSpecialCharManager {
public:
    /// Which parts of a list's line are entries.
    enum LineFormat : int { kBeforeColon = 0, kBeforeComma = 1, kAroundTab = 2, kWholeLine = 3 };

    virtual ~CSpecialCharManager() = default;

    /// Call it once, before anything else. Like addLine() and addWord(), it returns 0.
    virtual int init() = 0;
    virtual const std::string& getName() const { return name_; }
    /// Files the accepted words of the line's entries, up to the first entry that is not accepted.
    virtual int addLine(std::string_view line, int format);
    virtual int addWord(std::string_view word);
    virtual bool acceptsEntry(std::string_view entry) const = 0;
    virtual bool acceptsWord(std::string_view word) const = 0;

    const CLanguage* getLanguage() const { return language_; }
    const std::set<std::string>& getWords() const { return words_; }

protected:
    /// `language` stays the caller's.
    CSpecialCharManager(const CLanguage* language, std::string_view name)
        : language_(language), name_(name) {}

private:
    const CLanguage* language_;
    std::set<std::string> words_;
    std::string name_;
};

/// Words that end with a full stop: "etc.", "e.g.".
class CAbbreviationManager final : public CSpecialCharManager {
public:
    explicit CAbbreviationManager(const CLanguage* language)
        : CSpecialCharManager(language, "AbbreviationManager") {}

    int init() override { return 0; }
    bool acceptsEntry(std::string_view entry) const override;
    bool acceptsWord(std::string_view word) const override;
};

/// Words that hold a separator, "a/b", and the set of separators itself.
class CNormalizationManager final : public CSpecialCharManager {
public:
    explicit CNormalizationManager(const CLanguage* language)
        : CSpecialCharManager(language, "NormalizationManager") {}

    int init() override;
    int addWord(std::string_view word) override;
    bool acceptsEntry(std::string_view entry) const override;
    bool acceptsWord(std::string_view word) const override;

    /// False for every byte until init() has run. Any number of threads may ask at once.
    bool isSeparator(unsigned char byte) const { return separators_[byte]; }
    const OVEX::WildcardTermContainer& getTerms() const { return terms_; }

private:
    std::size_t findSeparator(std::string_view text) const;

    std::array<bool, 256> separators_{};
    OVEX::WildcardTermContainer terms_;
};

}  // namespace xt

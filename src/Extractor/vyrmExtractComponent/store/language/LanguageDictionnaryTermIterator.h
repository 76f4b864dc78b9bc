#pragma once

#include <string>
#include <string_view>

#include "Extractor/vyrmExtractComponent/store/language/CompiledFile.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageDictionnaryTerm.h"

// The readers of the two formats in docs/dictionaries.md. Both stop at the first bad record, and find
// no record in a file that cannot be read.
namespace OVEX {

class ILanguageDictionnaryTermIterator {
public:
    virtual ~ILanguageDictionnaryTermIterator() = default;
    /// Reads the next record; false when there is none.
    virtual bool next() = 0;
    /// The record just read, valid until the next one is.
    const LanguageDictionnaryTerm& current() const { return term_; }

protected:
    LanguageDictionnaryTerm term_;
};

class CompiledLanguageDictionnaryTermIterator final : public ILanguageDictionnaryTermIterator {
public:
    explicit CompiledLanguageDictionnaryTermIterator(const std::string& path) : file_(path) {}
    bool next() override;

private:
    CompiledFile file_;
};

class SourceLanguageDictionnaryTermIterator final : public ILanguageDictionnaryTermIterator {
public:
    explicit SourceLanguageDictionnaryTermIterator(const std::string& path);
    bool next() override;

private:
    std::string data_;
    std::size_t offset_ = 0;
};

}  // namespace OVEX

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <unicode/ucnv.h>

namespace OVEX {

/// The encoding in which a document holds its strings. Each string is converted on its own, so neither a
/// shift state nor half a character carries over into the next. One thread uses it at a time.
class TargetEncoding {
public:
    /// Null for a name that ICU does not know, and for an encoding that does not hold ASCII as itself, one
    /// byte a character (UTF-16, UTF-32, EBCDIC): the markup, numbers and words of a document are ASCII,
    /// and strings are cut at a zero byte.
    static std::unique_ptr<TargetEncoding> open(const std::string& name);

    /// Whether the text is printable ASCII here, and so needs no conversion.
    bool isPlain(std::string_view text) const;

    /// Bytes that are no character become a substitution character.
    std::u16string decode(std::string_view text);

    /// A character that the encoding lacks becomes "?". The result ends before its first zero byte.
    void encode(std::u16string_view text, std::string& out);

private:
    explicit TargetEncoding(UConverter* converter);

    icu::LocalUConverterPointer converter_;
    bool extendsAscii_ = false;
};

}  // namespace OVEX

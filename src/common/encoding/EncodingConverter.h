#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct UConverter;

namespace OVEX {

inline constexpr const char* kUtf8Name = "utf-8";
inline constexpr const char* kShiftJisName = "shift_jis";
/// As the source of `toUtf8`, this name stands for the machine's default encoding, whichever that is.
inline constexpr const char* kDefaultEncodingName = "windows-1252";

/// The encoding named by the machine's default_encoding.txt; "windows-1252" without one.
std::string readDefaultEncoding();

/// The same, read once per process.
const std::string& defaultEncoding();

/// The same, for the text that the engine works on. Throws CException 1191 when that encoding does not
/// hold ASCII as itself (UTF-16, UTF-7, EBCDIC, BOCU-1): the words, numbers and markup of a text must stay
/// single ASCII bytes there. A name that ICU does not know stands for windows-1252, as in the conversions.
const std::string& checkedDefaultEncoding();

/// Whether each character of markup, numbers and words (printable ASCII but backslash and tilde, with
/// tab and line ends) is the same single byte in the converter's encoding, both ways.
bool holdsMarkupAsItself(UConverter* converter);

/// ICU's own name for the converter that a name or alias opens, so that "cp1250" and "windows-1250"
/// compare equal. A name that ICU does not know gives that of windows-1252, as in the conversions.
std::string converterName(std::string_view encodingName);

/// Whether a name or alias opens windows-1250 or iso-8859-2, whose letters are central European.
bool isCentralEuropean(std::string_view encodingName);

/// Moves text between UTF-8, the default encoding and Shift-JIS. Making one costs nothing: converters
/// are opened when first needed. One thread at a time may use it.
///
/// A character that the default encoding or Shift-JIS lacks becomes a blank. An encoding name that ICU
/// does not know is read as windows-1252. Zero bytes are converted like any other.
class EncodingConverter {
public:
    EncodingConverter() = default;
    /// Takes `defaultName` for the default encoding in place of the machine's.
    explicit EncodingConverter(std::string defaultName) : defaultName_(std::move(defaultName)) {}

    std::string toUtf8(std::string_view encodingName, std::string_view text);
    std::string fromShiftJis(std::string_view encodingName, std::string_view text);
    std::string toShiftJis(std::string_view encodingName, std::string_view text);
    std::string toDefault(std::string_view encodingName, std::string_view text);
    std::string utf8ToDefault(std::string_view text);

private:
    friend std::string converterName(std::string_view encodingName);
    friend const std::string& checkedDefaultEncoding();

    struct Closer {
        void operator()(UConverter* converter) const;
    };
    using Converter = std::unique_ptr<UConverter, Closer>;

    static Converter open(std::string_view name);
    static Converter openWithBlanks(std::string_view name);
    UConverter* utf8();
    UConverter* machineDefault();
    bool defaultKeepsAscii();
    UConverter* shiftJis();

    std::string defaultName_;
    Converter utf8_;
    Converter default_;
    std::optional<bool> defaultKeepsAscii_;
    Converter shiftJis_;
};

/// One-off conversions, free of charge for plain ASCII.
std::string defaultToUtf8(std::string_view text);
std::string utf8ToDefault(std::string_view text);

}  // namespace OVEX

/*
 * Decodes HTML character references into single bytes, of windows-1252 or, for further Central
 * European letters, of windows-1250. decodeEntities() looks for each "&" and hands it to
 * decodeReference(), which cuts out the name, has referenceValue() turn it into a number and
 * writes the result through the shared Rewriter. The value 0 means "unknown" throughout, and such
 * a reference keeps its "&" and its name. Values up to 255 are taken as bytes already, while
 * larger ones are code points that codePointToSingleByte() looks up.
 */
#include "Extractor/vyrmDocumentProcessor/text/CharacterReferences.h"

#include <algorithm>
#include <unordered_map>

#include "Extractor/vyrmDocumentProcessor/text/Scanning.h"
#include "common/encoding/Encodings.h"
#include "common/encoding/Windows1252.h"

namespace OVEX {
namespace {

// The "#" and the "x" count too, so "#x10FFFF", the highest Unicode code point, just fits.
constexpr std::size_t kLongestName = 8;
constexpr int kFirstHighByte = 0x80;
constexpr int kLastByte = 0xFF;

/// The letters that windows-1250 adds to windows-1252, at their places from 0x80 on.
constexpr std::u16string_view kCentralEuropeanLetters =
    u"............ŚŤ.Ź............śť.ź"
    u"...Ł.Ą....Ş....Ż...ł.....ąş.Ľ.ľż"
    u"Ŕ..Ă.ĹĆ.Č.Ę.Ě..ĎĐŃŇ..Ő..ŘŮ.Ű..Ţ."
    u"ŕ..ă.ĺć.č.ę.ě..ďđńň..ő..řů.ű..ţ.";

// Gives bytes, not code points: "pound" and "Lstrok" both give 163, and the byte does not tell
// which code page was meant. Case matters, since "Eacute" and "eacute" are different letters. A
// "nbsp" becomes a plain blank.
int entityValue(std::string_view name) {
    static const std::unordered_map<std::string_view, int> kEntities = {
        // clang-format off
        {"quot", 34},    {"amp", 38},     {"apos", 39},    {"lt", 60},      {"gt", 62},
        {"bull", 149},   {"trade", 153},  {"nbsp", 32},
        // Latin-1
        {"iexcl", 161},  {"cent", 162},   {"pound", 163},  {"curren", 164}, {"yen", 165},
        {"brvbar", 166}, {"sect", 167},   {"uml", 168},    {"copy", 169},   {"ordf", 170},
        {"laquo", 171},  {"not", 172},    {"shy", 173},    {"reg", 174},    {"macr", 175},
        {"deg", 176},    {"plusmn", 177}, {"sup2", 178},   {"sup3", 179},   {"acute", 180},
        {"micro", 181},  {"para", 182},   {"middot", 183}, {"cedil", 184},  {"sup1", 185},
        {"ordm", 186},   {"raquo", 187},  {"frac14", 188}, {"frac12", 189}, {"frac34", 190},
        {"iquest", 191}, {"Agrave", 192}, {"Aacute", 193}, {"Acirc", 194},  {"Atilde", 195},
        {"Auml", 196},   {"Aring", 197},  {"AElig", 198},  {"Ccedil", 199}, {"Egrave", 200},
        {"Eacute", 201}, {"Ecirc", 202},  {"Euml", 203},   {"Igrave", 204}, {"Iacute", 205},
        {"Icirc", 206},  {"Iuml", 207},   {"ETH", 208},    {"Ntilde", 209}, {"Ograve", 210},
        {"Oacute", 211}, {"Ocirc", 212},  {"Otilde", 213}, {"Ouml", 214},   {"times", 215},
        {"Oslash", 216}, {"Ugrave", 217}, {"Uacute", 218}, {"Ucirc", 219},  {"Uuml", 220},
        {"Yacute", 221}, {"THORN", 222},  {"szlig", 223},  {"agrave", 224}, {"aacute", 225},
        {"acirc", 226},  {"atilde", 227}, {"auml", 228},   {"aring", 229},  {"aelig", 230},
        {"ccedil", 231}, {"egrave", 232}, {"eacute", 233}, {"ecirc", 234},  {"euml", 235},
        {"igrave", 236}, {"iacute", 237}, {"icirc", 238},  {"iuml", 239},   {"eth", 240},
        {"ntilde", 241}, {"ograve", 242}, {"oacute", 243}, {"ocirc", 244},  {"otilde", 245},
        {"ouml", 246},   {"divide", 247}, {"oslash", 248}, {"ugrave", 249}, {"uacute", 250},
        {"ucirc", 251},  {"uuml", 252},   {"yacute", 253}, {"thorn", 254},  {"yuml", 255},
        // Central European, in windows-1250
        {"Scaron", 138}, {"Sacute", 140}, {"Tcaron", 141}, {"Zcaron", 142}, {"Zacute", 143},
        {"scaron", 154}, {"sacute", 156}, {"tcaron", 157}, {"zcaron", 158}, {"zacute", 159},
        {"Lstrok", 163}, {"Aogon", 165},  {"Scedil", 170}, {"Zdot", 175},   {"lstrok", 179},
        {"aogon", 185},  {"scedil", 186}, {"Lcaron", 188}, {"lcaron", 190}, {"zdot", 191},
        {"Racute", 192}, {"Abreve", 195}, {"Lacute", 197}, {"Cacute", 198}, {"Ccaron", 200},
        {"Eogon", 202},  {"Ecaron", 204}, {"Dcaron", 207}, {"Dstrok", 208}, {"Nacute", 209},
        {"Ncaron", 210}, {"Odblac", 213}, {"Rcaron", 216}, {"Uring", 217},  {"Udblac", 219},
        {"Tcedil", 222}, {"racute", 224}, {"abreve", 227}, {"lacute", 229}, {"cacute", 230},
        {"ccaron", 232}, {"eogon", 234},  {"ecaron", 236}, {"dcaron", 239}, {"dstrok", 240},
        {"nacute", 241}, {"ncaron", 242}, {"odblac", 245}, {"rcaron", 248}, {"uring", 249},
        {"udblac", 251}, {"tcedil", 254},
        // clang-format on
    };
    const auto found = kEntities.find(name);
    return found == kEntities.end() ? 0 : found->second;
}

/// Letters beyond "F" count on from 16; the sum is then rarely a character, and the reference stays.
int hexadecimalValue(std::string_view digits) {
    // "E9" gives 14 * 16 + 9 = 233. The limit on the name leaves at most six digits after "#x", so
    // the sum cannot overflow.
    int value = 0;
    for (const char digit : digits)
        value = value * 16 + (digit < 'A' ? digit - '0' : toAsciiUpper(digit) - 'A' + 10);
    return value;
}

int referenceValue(std::string_view name) {
    // This test comes first because "#x" also begins with the "#" of a decimal reference.
    if (name.starts_with("#x")) return hexadecimalValue(name.substr(2));
    return name.starts_with('#') ? stringToInt(name.substr(1)) : entityValue(name);
}

bool isNameByte(char byte) { return byte == '#' || isAsciiLetter(byte) || isAsciiDigit(byte); }

void decodeReference(std::string_view text, std::size_t at, int encoding, Rewriter& rewriter) {
    // Numeric references are often escaped twice.
    constexpr std::string_view kEscapedAgain = "&amp;#";
    // The number of bytes before the name: 1 in "&#233;" and 5 in "&amp;#233;", so that the name
    // is "#233" in both.
    const std::size_t lead = text.substr(at).starts_with(kEscapedAgain) ? kEscapedAgain.size() - 1 : 1;
    const std::string_view window = text.substr(at + lead, kLongestName + 1);
    const std::string_view name(window.begin(), std::find_if_not(window.begin(), window.end(), isNameByte));
    // The window is one byte longer than the longest name, so a name that fills it is too long or
    // runs to the end of the text. Past this line window[name.size()] exists.
    if (name.size() == window.size()) return rewriter.replace(at, lead, "&");

    // The ";" is optional: "&eacute" before a blank is decoded too.
    const std::size_t length = lead + name.size() + (window[name.size()] == ';' ? 1 : 0);
    const int value = referenceValue(name);
    // An unknown name has the value 0 and passes on, so that it stays in UTF-8 text as well.
    if (value != 0 && encoding == kEncodingUtf8) return rewriter.replace(at, length);
    // 233 is used as it is, while 8364, the euro sign, is looked up and becomes 0x80.
    const auto byte =
        static_cast<char>(value > 0 && value <= kLastByte ? value : codePointToSingleByte(value));
    // The new string copies the name, which is a view into the text, before the rewriter changes
    // that text.
    rewriter.replace(at, length, byte != 0 ? std::string(1, byte) : std::string("&").append(name));
}

}  // namespace

void decodeEntities(std::string& text, int encoding) {
    Rewriter rewriter(text);
    // Each path through decodeReference() ends in a replace(), even where "&" only replaces
    // itself, because the search goes on from the rewriter's position.
    for (std::size_t at; (at = text.find('&', rewriter.position())) != text.npos;) {
        decodeReference(text, at, encoding, rewriter);
    }
}

unsigned char codePointToSingleByte(int codePoint) {
    // This also keeps the dots that fill the gaps of kCentralEuropeanLetters from matching, as a
    // dot is code point 46. Zero and negative values end here too.
    if (codePoint <= kLastByte) return 0;
    for (int byte = kFirstHighByte; byte <= kLastByte; ++byte) {
        // "Ł", code point 321, is not in windows-1252 but stands at place 35 of the table, which
        // gives 0x80 + 35 = 163.
        if (codePoint == windows1252CodePoint(byte) ||
            codePoint == kCentralEuropeanLetters[byte - kFirstHighByte]) {
            return byte;
        }
    }
    return 0;
}

}  // namespace OVEX

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Operations on bytes. Case means A-Z only; CharClassTable knows the accented letters.
namespace OVEX {

/// A set of bytes, tested in constant time.
class ByteSet {
public:
    constexpr ByteSet() = default;
    constexpr explicit ByteSet(std::string_view members) {
        for (const char byte : members) insert(byte);
    }

    constexpr void insert(unsigned char byte) { members_[byte] = true; }
    constexpr bool contains(unsigned char byte) const { return members_[byte]; }

private:
    std::array<bool, 256> members_{};
};

/// With `std::equal_to<>`, lets an unordered container of strings be searched by string_view.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

constexpr bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool isAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool isAsciiLetter(char c) { return isAsciiUpper(c) || isAsciiLower(c); }
constexpr bool isAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr char toAsciiLower(char c) { return isAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char toAsciiUpper(char c) { return isAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (toAsciiLower(a[i]) != toAsciiLower(b[i])) return false;
    }
    return true;
}

constexpr bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return equalsNoCase(text.substr(0, prefix.size()), prefix);
}

constexpr bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
constexpr bool containsChar(std::string_view text, char c) { return text.find(c) != text.npos; }

std::string toLowerCopy(std::string_view text);
void toUpperInPlace(std::string& text);

/// The number that the text begins with, after any white space; 0 without one. Too large a number gives
/// the nearest int.
int stringToInt(std::string_view text);

/// Whether stringToInt finds a number in the text.
constexpr bool startsWithInt(std::string_view text) {
    while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
    if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && isAsciiDigit(text.front());
}

/// True when the text begins with "t" or "y", in any case, or with "1".
bool stringToBool(std::string_view text);

/// The text without the bytes of `set` at one or both ends. The result is a view into `text`.
std::string_view trimLeft(std::string_view text, std::string_view set);
std::string_view trimRight(std::string_view text, std::string_view set);
std::string_view trim(std::string_view text, std::string_view set);
/// Trims blanks, tabs and line feeds.
std::string_view trimWhitespace(std::string_view text);

/// What precedes the first zero byte, as a view into `text`.
constexpr std::string_view upToZero(std::string_view text) { return text.substr(0, text.find('\0')); }

/// Replaces every occurrence, without looking into what it has inserted.
void replaceAll(std::string& text, std::string_view from, std::string_view to);

/// The non-empty runs of bytes between delimiters.
std::vector<std::string> splitString(std::string_view text, std::string_view delimiters);

/// The pieces between delimiters, empty ones included, as views into `text`.
std::vector<std::string_view> splitFields(std::string_view text, char delimiter);

/// The first `maxWords` words between separators and line feeds.
std::vector<std::string> splitWords(char separator, std::string_view text, std::size_t maxWords = SIZE_MAX);

template <class Range>
std::string join(const Range& pieces, std::string_view separator) {
    std::string text;
    std::string_view before;
    for (const auto& piece : pieces) {
        text.append(before).append(piece);
        before = separator;
    }
    return text;
}

/// One more than the number of blanks that are followed by another kind of byte.
int countWords(std::string_view text);

/// "l'avion" becomes "l' avion", and back. Both give the number of apostrophes, and leave `out` alone
/// when there is none.
int spaceAfterApostrophes(std::string_view text, std::string& out);
int removeSpaceAfterApostrophes(std::string_view text, std::string& out);

}  // namespace OVEX

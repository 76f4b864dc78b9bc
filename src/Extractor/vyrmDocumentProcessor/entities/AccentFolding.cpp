#include "Extractor/vyrmDocumentProcessor/entities/AccentFolding.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "common/encoding/CharClassTable.h"
#include "common/encoding/Unicode.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

/// One character or escape of an expression.
struct Atom {
    std::string_view source;
    /// The byte that it stands for; nothing for a class like \d.
    std::optional<unsigned char> byte;
};

/// "\xE9" or "\x{E9}"
Atom readHexEscape(std::string_view expression) {
    const bool isBraced = expression.starts_with("\\x{");
    const std::string_view digits = expression.substr(isBraced ? 3 : 2, isBraced ? expression.npos : 2);
    unsigned char byte = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    return {expression.substr(0, end - expression.data() + (isBraced ? 1 : 0)), byte};
}

Atom readAtom(std::string_view expression) {
    if (expression.size() < 2 || expression[0] != '\\') return {expression.substr(0, 1), expression[0]};
    if (expression[1] == 'x') return readHexEscape(expression);
    if (isAsciiLetter(expression[1]) || isAsciiDigit(expression[1]))
        return {expression.substr(0, 2), std::nullopt};
    return {expression.substr(0, 2), expression[1]};
}

class ExpressionFolder {
public:
    explicit ExpressionFolder(std::string_view expression) : rest_(expression) {}

    std::string fold() {
        while (!rest_.empty()) {
            if (rest_.starts_with("\\Q")) {
                foldQuotation();
            } else if (rest_.starts_with('[')) {
                foldClass();
            } else {
                foldAtom();
            }
        }
        return folded_;
    }

private:
    std::string_view take(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::optional<char> plainLetterOf(unsigned char byte) const {
        const char plain = classes_.stripAccent(byte);
        return plain != static_cast<char>(byte) ? std::optional(plain) : std::nullopt;
    }

    void foldQuotation() {
        for (const char byte : take(rest_.find("\\E"))) folded_ += classes_.stripAccent(byte);
    }

    void foldAtom() {
        const Atom atom = readAtom(rest_);
        take(atom.source.size());
        if (const std::optional<char> plain = plainLetterOf(atom.byte.value_or(0))) {
            folded_ += *plain;
        } else {
            folded_ += atom.source;
        }
    }

    void foldClass() {
        folded_ += take(rest_.starts_with("[^") ? 2 : 1);
        if (rest_.starts_with(']')) folded_ += take(1);
        while (!rest_.empty() && rest_.front() != ']') {
            if (const std::size_t end = rest_.find(":]"); rest_.starts_with("[:") && end != rest_.npos) {
                folded_ += take(end + 2);
            } else {
                foldClassMember();
            }
        }
    }

    /// Folding the two ends of "à-ü" would make another range, so a member stays and its plain letters join.
    void foldClassMember() {
        const Atom first = readAtom(rest_);
        const std::string_view after = rest_.substr(first.source.size());
        const bool isRange = after.size() >= 2 && after[0] == '-' && after[1] != ']';
        const Atom last = isRange ? readAtom(after.substr(1)) : first;
        if (first.byte && last.byte) {
            for (unsigned byte = *first.byte; byte <= *last.byte; ++byte) {
                if (const std::optional<char> plain = plainLetterOf(byte)) folded_ += *plain;
            }
        }
        folded_ += take(first.source.size() + (isRange ? 1 + last.source.size() : 0));
    }

    const CharClassTable& classes_ = CharClassTable::instance();
    std::string_view rest_;
    std::string folded_;
};

}  // namespace

std::string_view foldAccents(std::string_view text, std::string& buffer) {
    if (isAscii(text)) return text;
    const CharClassTable& classes = CharClassTable::instance();
    buffer.resize(text.size());
    std::ranges::transform(text, buffer.begin(), [&](char byte) { return classes.stripAccent(byte); });
    return buffer;
}

std::string foldExpressionAccents(std::string_view expression) { return ExpressionFolder(expression).fold(); }

}  // namespace OVEX

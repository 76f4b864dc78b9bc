#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

struct pcre2_real_code_8;

namespace OVEX {

/// A PCRE2 expression over single bytes, anchored at the start of the text. Letters and their case are
/// those of CharClassTable. Once compiled, it may be used on several threads at once.
class EntityPattern {
public:
    static constexpr int kNoMatch = -1;
    /// The match was given up: the expression backtracks too much on this text.
    static constexpr int kFailed = -2;
    /// The steps that one match may take: ample for the 128 bytes that an entity may span, and spent in
    /// about a millisecond.
    static constexpr std::uint32_t kMatchLimit = 200'000;

    // These take effect at the next compile(). Case and accents are ignored unless asked for.
    void setCaseSensitive(bool sensitive) { caseSensitive_ = sensitive; }
    void setAccentSensitive(bool sensitive) { accentSensitive_ = sensitive; }
    void setExpression(std::string expression) { expression_ = std::move(expression); }

    /// False for a faulty expression. A pattern that is not compiled matches nothing.
    bool compile();

    /// The length of the match, which is never empty; or kNoMatch or kFailed.
    int match(std::string_view text) const;
    /// The same, with the text's accents already folded by foldAccents(): a text tried by many patterns
    /// is folded once.
    int match(std::string_view text, std::string_view folded) const;

    /// False when no text that starts with `prefix` can match.
    bool canStartWith(std::string_view prefix) const;
    /// The same, with the prefix's accents already folded by foldAccents().
    bool canStartWith(std::string_view prefix, std::string_view folded) const;

private:
    struct Release {
        void operator()(pcre2_real_code_8* code) const;
    };

    int runFolded(std::string_view text, std::string_view folded, unsigned options) const;

    std::string expression_;
    bool caseSensitive_ = false;
    bool accentSensitive_ = false;
    std::unique_ptr<pcre2_real_code_8, Release> code_;
    bool isJitCompiled_ = false;
};

}  // namespace OVEX

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/eLang.h"

namespace OVEX {

using Words = std::vector<std::string>;

/// The state of one call of `flexion`.
struct FlexionContext {
    eLang language;
    std::size_t minLength;
    std::vector<std::string> forms;
};

/// Adds a form unless the context has it. The rules lean on this: a step whose words did not change needs
/// no test of its own when it can only repeat an earlier form.
void addForm(FlexionContext& ctx, const std::string& form);

/// Adds the non-empty words as one form, with blanks between them except after a French apostrophe.
void addJoinedForm(FlexionContext& ctx, const Words& words);

/// Adds one joined form for each replacement of the word at `index`.
void addFormWithWord(FlexionContext& ctx, Words words, std::size_t index,
                     std::span<const std::string_view> replacements);

// The rules of each language.
void inflectDutchTerm(FlexionContext& ctx, const std::string& term);
void inflectEnglishTerm(FlexionContext& ctx, const std::string& term);
void inflectFrenchTerm(FlexionContext& ctx, const std::string& term);
void inflectGermanTerm(FlexionContext& ctx, const std::string& term);
void inflectItalianTerm(FlexionContext& ctx, const std::string& term);
void inflectPortugueseTerm(FlexionContext& ctx, const std::string& term);
void inflectSpanishTerm(FlexionContext& ctx, const std::string& term);

}  // namespace OVEX

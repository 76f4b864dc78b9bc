/*
 * Collects the forms of one term in the order they are found, without repeats. Joined forms pass
 * through addForm, which compares whole strings exactly, so two forms that differ only in case
 * both stay.
 */
#include "Extractor/inflection/FlexionContext.h"

#include <algorithm>

#include "common/strings/Strings.h"

namespace OVEX {

void addForm(FlexionContext& ctx, const std::string& form) {
    if (std::ranges::find(ctx.forms, form) == ctx.forms.end()) ctx.forms.push_back(form);
}

void addJoinedForm(FlexionContext& ctx, const Words& words) {
    std::string form;
    for (const std::string& word : words) {
        // An empty word would otherwise leave a double blank.
        if (word.empty()) continue;
        if (!form.empty()) form += ' ';
        form += word;
    }
    std::string elided;
    const bool elides = ctx.language == kFrench && removeSpaceAfterApostrophes(form, elided) > 0;
    addForm(ctx, elides ? elided : form);
}

void addFormWithWord(FlexionContext& ctx, Words words, std::size_t index,
                     std::span<const std::string_view> replacements) {
    for (const std::string_view replacement : replacements) {
        // This changes a copy, so the caller's words stay; `index` must lie within them.
        words[index] = replacement;
        addJoinedForm(ctx, words);
    }
}

}  // namespace OVEX

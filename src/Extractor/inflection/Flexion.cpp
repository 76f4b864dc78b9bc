/*
 * Hands a term to the rules of its language, which gather their forms in a context that lives for
 * one call; the finished list then moves to the caller.
 */
#include "Extractor/inflection/Flexion.h"

#include <cstdio>
#include <utility>

#include "Extractor/inflection/FlexionContext.h"

namespace OVEX {
namespace {

// Word lists say 1 for "inflect this" without choosing a length.
constexpr int kUnspecifiedMinLength = 1;
constexpr int kDefaultMinLength = 3;

}  // namespace

std::size_t flexion(eLang language, const std::string& term, std::vector<std::string>& forms, int minLength) {
    // The term must not be an element of `forms`, since this destroys it before the rules read it.
    forms.clear();
    // 1 becomes 3, while 0 and 2 are taken as given.
    if (minLength == kUnspecifiedMinLength) minLength = kDefaultMinLength;
    // A negative length becomes one that no word reaches.
    FlexionContext ctx{language, static_cast<std::size_t>(minLength), {}};

    switch (language) {
        case kFrench: inflectFrenchTerm(ctx, term); break;
        case kEnglish: inflectEnglishTerm(ctx, term); break;
        case kGerman: inflectGermanTerm(ctx, term); break;
        case kSpanish: inflectSpanishTerm(ctx, term); break;
        case kDutch: inflectDutchTerm(ctx, term); break;
        case kPortuguese: inflectPortugueseTerm(ctx, term); break;
        case kItalian: inflectItalianTerm(ctx, term); break;
        default: std::fprintf(stderr, "\n  ==> Flexion for language=%d not defined <== \n", language);
    }
    // A language without rules leaves the list empty, so the result is 0.
    forms = std::move(ctx.forms);
    return forms.size();
}

}  // namespace OVEX

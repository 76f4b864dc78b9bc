#pragma once

#include <string>
#include <string_view>

#include "common/eLang.h"

namespace OVEX {

/// "en", "fr" and so on, in any case. An unknown code means English.
eLang langCodeToId(std::string_view code);

/// "unknown" for a value that has no code.
std::string langIdToCode(int language);

/// The name of the language's dictionaries ("english"); "unknown" when it has none.
std::string langIdToName(int language);

/// The language of a translation-server code ("eng"); 0 for an empty code, 13 for an unknown one.
int threeLetterCodeToLangId(std::string_view code);

/// The id of a language-identification model: 0 when the name is unknown, -1 when it is not supported.
int languageNameToId(std::string_view name);

}  // namespace OVEX

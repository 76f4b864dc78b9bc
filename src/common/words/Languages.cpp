/*
 * Maps between language ids, codes, dictionary names and the names of language-identification
 * models. The lookups walk constant tables from the front and answer an unknown input with a fixed
 * value instead of failing. Two numberings live side by side: the eLang ids of kLanguages, and the
 * model ids, which only languageNameToId returns, so the two must not be mixed.
 */
#include "common/words/Languages.h"

#include <algorithm>

#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr const char* kUnknown = "unknown";

struct Language {
    eLang id;
    const char* code;
    const char* threeLetterCode;
    const char* dictionaryName;
};

// The order matters for the empty three-letter codes: the first entry that has one answers for
// them all, so kAllLanguages has to stay ahead of the others.
constexpr Language kLanguages[] = {
    {kAllLanguages, "all", "", kUnknown}, {kFrench, "fr", "fra", "french"},
    {kEnglish, "en", "eng", "english"},   {kEnglishFrench, "en-fr", "", "enfr"},
    {kGerman, "de", "ger", "german"},     {kSpanish, "es", "spa", "spanish"},
    {kDutch, "nl", "dut", "dutch"},       {kPortuguese, "pt", "por", "portuguese"},
    {kItalian, "it", "ita", "italian"},   {kTranslated, "lw", "", kUnknown},
    {kJapanese, "jp", "", kUnknown},
};

// Lies one past kJapanese, so a language added with the next number would be mistaken for it.
constexpr int kNoSuchLanguage = kJapanese + 1;

struct LanguageModel {
    int id;
    const char* name;
};

// clang-format off
constexpr LanguageModel kLanguageModelTable[] = {
    {1, "afrikaans"}, {2, "albanian"}, {3, "amharic-utf"}, {4, "arabic-iso8859_6"},
    {5, "arabic-windows1256"}, {6, "armenian"}, {7, "basque"}, {8, "belarus-windows1251"}, {9, "bosnian"},
    {10, "breton"}, {11, "bulgarian-iso8859_5"}, {12, "catalan"}, {13, "chinese-big5"},
    {14, "chinese-gb2312"}, {15, "croatian-ascii"}, {16, "czech-iso8859_2"}, {17, "danish"}, {18, "drents"},
    {19, "dutch"}, {20, "english"}, {21, "esperanto"}, {22, "estonian"}, {23, "finnish"}, {24, "french"},
    {25, "frisian"}, {26, "georgian"}, {27, "german"}, {28, "greek-iso8859-7"}, {29, "hebrew-iso8859_8"},
    {30, "hindi"}, {31, "hungarian"}, {32, "icelandic"}, {33, "indonesian"}, {34, "irish"}, {35, "italian"},
    {36, "japanese-euc_jp"}, {36, "japanese-shift_jis"}, {37, "korean"}, {38, "latin"}, {39, "latvian"},
    {40, "lithuanian"}, {41, "malay"}, {42, "manx"}, {43, "marathi"}, {44, "middle_frisian"}, {45, "mingo"},
    {46, "nepali"}, {47, "norwegian"}, {48, "persian"}, {49, "polish"}, {50, "portuguese"}, {51, "quechua"},
    {52, "romanian"}, {53, "rumantsch"}, {54, "russian-iso8859_5"}, {55, "russian-koi8_r"},
    {56, "russian-windows1251"}, {57, "sanskrit"}, {58, "scots"}, {59, "scots_gaelic"},
    {60, "serbian-ascii"}, {61, "slovak-ascii"}, {62, "slovak-windows1250"}, {63, "slovenian-ascii"},
    {64, "slovenian-iso8859_2"}, {65, "spanish"}, {66, "swahili"}, {67, "swedish"}, {68, "tagalog"},
    {69, "tamil"}, {70, "thai"}, {71, "turkish"}, {72, "ukrainian-koi8_r"}, {73, "vietnamese"},
    {74, "welsh"}, {75, "yiddish-utf"},
};
// clang-format on

// English, French, German, Spanish, Dutch, Italian, Japanese, Portuguese.
constexpr int kSupportedModels[] = {20, 24, 27, 65, 19, 35, 36, 50};

// Takes any number, since ids reach the callers as plain int; null when no entry has it.
const Language* findLanguage(int id) {
    const auto* found = std::ranges::find(kLanguages, id, &Language::id);
    return found != std::end(kLanguages) ? found : nullptr;
}

}  // namespace

eLang langCodeToId(std::string_view code) {
    for (const Language& language : kLanguages) {
        if (equalsNoCase(code, language.code)) return language.id;
    }
    // No entry has an empty code, so that too ends up as English.
    return kEnglish;
}

std::string langIdToCode(int language) {
    const Language* found = findLanguage(language);
    return found ? found->code : kUnknown;
}

std::string langIdToName(int language) {
    const Language* found = findLanguage(language);
    // An id can have a code but no dictionary: kJapanese gives "jp" above and "unknown" here.
    return found ? found->dictionaryName : kUnknown;
}

int threeLetterCodeToLangId(std::string_view code) {
    for (const Language& language : kLanguages) {
        // Unlike langCodeToId, this compares the case too: "ENG" is unknown.
        if (code == language.threeLetterCode) return language.id;
    }
    return kNoSuchLanguage;
}

int languageNameToId(std::string_view name) {
    for (const LanguageModel& model : kLanguageModelTable) {
        // "dutch" gives 19; "danish" is listed as 17 but not supported and gives -1. The ids start
        // at 1, which leaves 0 free for unknown names. Both Japanese encodings share 36.
        if (equalsNoCase(name, model.name))
            return std::ranges::count(kSupportedModels, model.id) ? model.id : -1;
    }
    return 0;
}

}  // namespace OVEX

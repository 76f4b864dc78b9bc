#pragma once

namespace OVEX {

/// The language of a text, a dictionary or the user interface. Files store these values.
enum eLang : int {
    kAllLanguages = 0,
    kFrench = 1,
    kEnglish = 2,
    kEnglishFrench = 3,
    kGerman = 4,
    kSpanish = 5,
    kDutch = 6,
    kPortuguese = 8,
    kItalian = 10,
    kTranslated = 11,  ///< Text for the translation server, whose target language then applies.
    kJapanese = 12,
};

}  // namespace OVEX

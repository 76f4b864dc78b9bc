#pragma once

#include "common/messages/Messages.h"

namespace OVEX {

/// The message codes that the preferences throw, besides the range errors of kPreferenceLines.
enum PreferenceError : int {
    kPreferenceFileNotFound = 1136,
    kPreferenceFileError = 1137,
    kPreferenceFormatError = 1139,
    kPreferenceEmptyField = 1140,
    kPreferenceLanguageError = 1141,
    kPreferenceTextualUnityError = 1144,
    kPreferenceDocumentTypeError = 1145,
    kPreferenceExtractionPatternsError = 1161,
    kPreferenceHostNameEmpty = 1170,
    kPreferenceTranslationAccuracyError = 1172,
};

inline constexpr char kPreferSource[] = "../Extractor/src/vyrmPrefComponent/Prefer";

}  // namespace OVEX

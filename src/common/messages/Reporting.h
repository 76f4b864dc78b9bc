#pragma once

#include <array>
#include <string>

#include "common/ICallback.h"

// Reports to one callback go out one at a time, so a callback is never entered by two threads at once.
// Reports to different callbacks do not wait for each other, and no other lock is held while one is made.
// A null callback hears nothing and never cancels.
namespace OVEX {

enum Phase : int {
    kPhaseLoadDataCache = 1900,
    kPhasePreprocessing,
    kPhaseExtraction,
    kPhaseForcing,
    kPhaseTyping,
    kPhaseGrouping,
    kPhaseIndexing,
    kPhaseGetView,
    kPhaseRepositoryIndex,
    kPhaseScoring,
    kPhaseConceptMapIndex,
    kPhaseDictionaryCompilation,
    kPhaseTlaCompilation,
};

/// The UTF-8 names of the phases, in the order of their codes.
using PhaseLabels = std::array<const char*, kPhaseTlaCompilation - kPhaseLoadDataCache + 1>;

const PhaseLabels& getPhaseLabels(int uiLanguage);

/// Reports a phase's progress under its name in the callback's language.
void reportProgress(ICallback* callback, Phase phase, int percent);

/// Reports any other message. A verbose one goes out only when the callback wants those.
void reportMessage(ICallback* callback, int code, StatusMessage::SubCode subCode, const std::string& text,
                   const char* encodingName = "windows-1252");

/// Throws a CException of code 0 when the callback asks to stop.
void throwIfCancelled(ICallback* callback, const char* source, int line = __builtin_LINE());

}  // namespace OVEX

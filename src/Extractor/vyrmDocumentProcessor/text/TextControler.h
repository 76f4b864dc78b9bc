#pragma once

#include <string>
#include <string_view>

#include "common/eLang.h"
#include "common/strings/StructuredText.h"

namespace OVEX {

/// The options of a resource that the text control follows, with their values in the absence of one.
struct TextControlSettings {
    int documentType = 0;
    int language = kEnglish;
    int minChars = 800;  ///< A text up to this length stays as it is; a shorter paragraph joins the next.
    int maxChars = 800;  ///< A longer paragraph is cut at its next sentence end; 0 for never.
    int extractionPatterns = 0;
    bool applyTla = false;
    bool cutParagraphs = false;
};

/// The last step before extraction. It turns layout into the punctuation that the extractor understands:
/// line ends into blanks, paragraph ends into carriage returns, dashes and bullets into ";" and ". ".
class TextControler {
public:
    /// `structuredText` stays the caller's. It may be null unless the documents are structured text.
    void configure(const TextControlSettings& settings, StructuredTextSettings* structuredText);

    /// False for a structured text that holds none of the named fields.
    bool clean(std::string& text, std::string_view path);

private:
    bool runPasses(std::string& text, std::string_view path);
    bool convertLayout(std::string& text, std::string_view path);

    TextControlSettings settings_;
    StructuredTextSettings* structuredText_ = nullptr;
};

}  // namespace OVEX

#pragma once

#include <string>

#include "common/Export.h"

namespace OVEX {

/// Tells the encoding of a text that was read as raw bytes. It has no state; any thread may use it.
class OVEX_API LanguageIdentifier {
public:
    /// Fills `encoding` when it is 0 on entry, with the first answer of: the XML declaration or the HTML
    /// meta tags (when `useTags`), the byte-order mark, and the Japanese byte patterns (when `language`
    /// is the Japanese language model). It stays 0 when nothing is found and becomes -1 when the text
    /// declares an encoding that is not supported. `language` is left as it is.
    void getTextProperties(const std::string& text, int& language, int& encoding, bool useTags);
};

}  // namespace OVEX

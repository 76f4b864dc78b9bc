#pragma once

#include <string_view>

#include "common/encoding/Encodings.h"

namespace OVEX {

/// The converter name for a text in UTF-16 or UCS-4, which no byte-wise scan can read; otherwise null.
inline const char* wideEncodingName(int encoding, std::string_view text) {
    switch (encoding) {
        case kEncodingUtf16Le: return "utf-16le";
        case kEncodingUtf16Be: return "utf-16be";
        case kEncodingUcs4: return "utf-32be";
        case kEncodingUtf16: {
            // Texts that were saved again in single bytes often keep their "utf-16" declaration.
            const bool marked = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
            return marked || text.find('\0') != text.npos ? "utf-16" : nullptr;
        }
        default: return nullptr;
    }
}

}  // namespace OVEX

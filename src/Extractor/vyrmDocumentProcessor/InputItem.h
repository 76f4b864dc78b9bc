#pragma once

#include <cstdint>
#include <string>

#include "common/encoding/Encodings.h"

namespace OVEX {

/// A file or an in-memory text, which holds one document or several.
class InputItem {
public:
    enum class Kind {
        File,
        Text,
        RawText,  ///< Handed out as it is: not checked, cut or cleansed.
    };

    bool isFile() const { return kind == Kind::File; }
    bool isRawText() const { return kind == Kind::RawText; }

    Kind kind = Kind::Text;
    /// A file's text is here only while a pass is at that file.
    std::string text;
    /// Set by the pass that first reads the input.
    int encodingId = kEncodingUnknown;
    /// Whether the processor has kept this input's items, so that a pass replays them.
    bool hasKeptItems = false;

    // Files only.
    std::string path;
    std::string convertedPath;  ///< A file with the text, to be read in place of `path`.
    std::string id;
    int inputNumber = 0;
    std::int64_t date = 0;  ///< Like the size, 0 for a file that was missing when it was added.
    std::uint64_t size = 0;
};

}  // namespace OVEX

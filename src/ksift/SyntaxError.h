#pragma once

namespace KSIFT {

/// Thrown while one line is compiled; it never leaves the library.
struct SyntaxError {
    int position;  ///< in the line
};

}  // namespace KSIFT

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ksift/Program.h"

namespace KSIFT {

/// The non-empty lines of a pattern text.
struct KsiftPatternText {
    /// Keeps views into `text`, which must not hold carriage returns.
    explicit KsiftPatternText(std::string_view text);

    std::vector<std::string_view> lines;
    std::size_t subExpressionCount = 0;  ///< the lines after these hold rules
};

/// The lowest line that does not compile.
struct LineError {
    std::size_t line;  ///< an index into KsiftPatternText::lines
    int position;
};

/// Fewer sub-expressions than this are compiled on the calling thread: a few patterns take well under a
/// millisecond, less than it costs to start and end a team of threads.
inline constexpr std::size_t kLeastLinesForThreads = 32;

/// Compiles the sub-expressions in parallel, reporting percentages between 0 and 100 to `callback`, which
/// may be null. Throws LineError, or whatever the callback throws.
std::unique_ptr<Program> compile(const KsiftPatternText& text, int flags, OVEX::ICallback* callback);

}  // namespace KSIFT

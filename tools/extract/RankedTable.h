#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace OVEX::tools {

/// The lines of a table, in UTF-8 and one after another in a single buffer, each with the number that
/// ranks it.
class RankedTable {
public:
    /// Adds a line of the given parts: texts in the engine's encoding, characters and counts.
    template <class... Parts>
    void add(std::uint64_t occurrences, const Parts&... parts) {
        const std::size_t start = text_.size();
        text_.resize(start + (room(parts) + ...));
        char* end = text_.data() + start;
        ((end = put(end, parts)), ...);
        text_.resize(static_cast<std::size_t>(end - text_.data()));
        endLine(occurrences, start);
    }

    /// Writes the header, then the lines, the most frequent first and those of equal rank in the order
    /// in which they were added, to the file `path`. False when it could not be written whole, with errno
    /// telling why.
    [[nodiscard]] bool write(const std::string& path, const std::string& header);

private:
    struct Line {
        std::uint64_t occurrences;
        std::size_t start;
        std::size_t size;  ///< with the line end
    };

    /// Converts the line that begins at `start` to UTF-8, and ends it.
    void endLine(std::uint64_t occurrences, std::size_t start);
    void rank();

    static constexpr std::size_t kMostDigits = std::numeric_limits<std::uint64_t>::digits10 + 1;

    static std::size_t room(std::string_view part) { return part.size(); }
    static std::size_t room(char) { return 1; }
    static std::size_t room(std::uint64_t) { return kMostDigits; }

    static char* put(char* out, std::string_view part) { return std::copy(part.begin(), part.end(), out); }
    static char* put(char* out, char part) {
        *out = part;
        return out + 1;
    }
    static char* put(char* out, std::uint64_t count) {
        return std::to_chars(out, out + kMostDigits, count).ptr;
    }

    std::string text_;
    std::vector<Line> lines_;
};

}  // namespace OVEX::tools

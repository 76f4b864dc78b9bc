#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OVEX {

/// Scrambles a word of a compiled dictionary, or undoes that: the two are the same operation.
std::string applyScrambleKey(std::string_view bytes);

/// The word that a record's scrambled bytes stand for, up to its first zero byte.
std::string unscrambleWord(std::string_view bytes);

/// A compiled language or type dictionary: a header, then records. It never reads past its data.
class CompiledFile {
public:
    /// A file that cannot be read has no records.
    explicit CompiledFile(const std::string& path);

    /// The header's first field.
    std::int32_t flag() const { return flag_; }

    /// The fixed part of the next record; nothing when the records or the data have ended.
    std::optional<std::string_view> beginRecord(std::size_t fixedSize);
    /// The next bytes. A length that is negative or runs past the data ends the records.
    std::optional<std::string_view> take(std::int64_t length);
    /// Ends the records.
    void stop() { recordsLeft_ = 0; }

    /// The little-endian number at the start of at least four bytes.
    static std::int32_t readInt32(std::string_view bytes);

private:
    std::string data_;
    std::size_t offset_ = 0;
    std::int32_t flag_ = 0;
    std::int32_t recordsLeft_ = 0;
};

}  // namespace OVEX

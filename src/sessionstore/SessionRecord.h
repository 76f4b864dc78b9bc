/*
 * Gives a session row one fixed layout that can be copied to and from a file as raw bytes. The
 * fields are built on byte arrays, so none needs alignment and no padding arises between them.
 * Text and Time convert in set and get, which keeps the stored form independent of the host's byte
 * order.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/strings/Strings.h"

namespace OVEX {

/// One row of the session table, byte for byte as it lies in the file.
struct SessionRecord {
    /// Padded with zero bytes; a text that fills the field has no terminator.
    template <std::size_t Width>
    class Text {
    public:
        static constexpr std::size_t kWidth = Width;

        Text() = default;
        explicit Text(std::string_view text) { set(text); }

        void set(std::string_view text) {
            // Zeroes the whole field first, or a shorter text would leave the tail of a longer one
            // behind it.
            bytes_.fill('\0');
            upToZero(text).copy(bytes_.data(), Width);
        }
        std::string get() const { return std::string(upToZero({bytes_.data(), Width})); }

    private:
        std::array<char, Width> bytes_{};
    };

    /// Little-endian.
    class Time {
    public:
        void set(std::int64_t seconds) {
            for (std::size_t i = 0; i < bytes_.size(); ++i)
                bytes_[i] = static_cast<std::uint8_t>(seconds >> (8 * i));
        }
        std::int64_t get() const {
            std::uint64_t seconds = 0;
            // Widening comes first, since a byte promotes to int, which is too narrow for a shift
            // by 56.
            for (std::size_t i = 0; i < bytes_.size(); ++i) seconds |= std::uint64_t{bytes_[i]} << (8 * i);
            return static_cast<std::int64_t>(seconds);
        }

    private:
        std::array<std::uint8_t, 8> bytes_{};
    };

    using Path = Text<260>;

    Text<40> sessionId;
    Text<128> label;
    Time creationTime;
    Text<80> applicationName;
    Path temporaryStorage;
    std::uint8_t persist = 0;
    Text<256> status{"ok"};
    Text<30> dataCacheFilename{"DataCache.db"};
    Text<30> sourceName;
    std::array<char, 7> reserved{};
};

// The fields add up as 40 + 128 + 8 + 80 + 260 + 1 + 256 + 30 + 30 + 7.
static_assert(sizeof(SessionRecord) == 840 && std::is_trivially_copyable_v<SessionRecord>);

}  // namespace OVEX

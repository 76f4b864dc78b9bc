// Both sides of the protocol by which text is passed in a caller's buffer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/strings/Strings.h"
#include "nodes/VantoextHost.h"

namespace VantoextCppHelper {

/// The buffer of a host call that fills a caller's memory.
class BufferHelper {
public:
    static constexpr std::size_t kDocumentSize = 8192;
    static constexpr std::size_t kPathSize = 256;
    static constexpr std::size_t kAttributeSize = 64;

    explicit BufferHelper(std::size_t size) : bytes_(size, '\0') {}

    /// Gives the status of `call(buffer, size, needed)`, which is made once more, and only once, when
    /// it asks for a larger buffer.
    template <typename Call>
    int fill(Call call) {
        std::size_t needed = 0;
        const int status = call(bytes_.data(), bytes_.size(), &needed);
        if (status != kVantoextBufferTooSmall) return status;
        bytes_.resize(needed);
        return call(bytes_.data(), bytes_.size(), &needed);
    }

    /// The contents up to the first NUL.
    std::string text() const { return std::string(OVEX::upToZero(bytes_)); }

private:
    std::string bytes_;
};

/// Answers such a call with `text`. A buffer that is too small is left alone.
inline int copyToBuffer(std::string_view text, char* buffer, std::size_t size, std::size_t* needed) {
    *needed = text.size() + 1;
    if (*needed > size) return kVantoextBufferTooSmall;
    buffer[text.copy(buffer, text.size())] = '\0';
    return kVantoextOk;
}

}  // namespace VantoextCppHelper

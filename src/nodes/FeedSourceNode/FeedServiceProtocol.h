#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/ICallback.h"

namespace OVEX::nodes {

/// Picks the frames out of the feed service's output. A frame is a text between the markers
/// Begin<Kind>Message and End<Kind>Message, where the kind is Status, Error or Result; bytes outside
/// frames, and zero bytes, are noise. How the output is cut into blocks makes no difference.
class FeedServiceProtocol {
public:
    /// A frame that grows past this is dropped with a fatal message, and a result frame leaves no result.
    static constexpr std::size_t kMaxFrameSize = 64 << 20;

    /// `callback` gets each status as progress and each error as a fatal message.
    explicit FeedServiceProtocol(ICallback* callback) : callback_(callback) {}

    void read(std::string_view block);

    /// The text of the last result frame that was closed.
    const std::string& result() const { return result_; }

private:
    enum Frame { kStatus, kError, kResult, kFrameCount };
    struct Marker;

    static const Marker* markerAt(std::string_view bytes);
    void apply(const Marker& marker);
    void append(std::string_view payload);

    ICallback* callback_;
    std::optional<Frame> open_;
    /// A frame that was dropped for its size, until its end marker.
    std::optional<Frame> dropped_;
    std::array<std::string, kFrameCount> texts_;
    /// Between blocks, what may be the beginning of a marker.
    std::string pending_;
    std::string result_;
};

}  // namespace OVEX::nodes

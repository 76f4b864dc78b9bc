/*
 * Cuts a byte stream into frames with a small state machine. Each block is joined to what was left
 * of the one before, then scanned: markers open and close frames, and other bytes go to the open
 * frame or are dropped. Closing a status or error frame reports it, while closing a result frame
 * stores it for the caller to fetch after the last block.
 */
#include "nodes/FeedSourceNode/FeedServiceProtocol.h"

#include <algorithm>

#include "common/messages/Reporting.h"

namespace OVEX::nodes {

struct FeedServiceProtocol::Marker {
    std::string_view text;
    Frame frame;
    bool opens;
};

/// The marker that `bytes` begin with, or could begin with once more have come.
const FeedServiceProtocol::Marker* FeedServiceProtocol::markerAt(std::string_view bytes) {
    static constexpr Marker kMarkers[] = {
        {"BeginStatusMessage", kStatus, true}, {"EndStatusMessage", kStatus, false},
        {"BeginErrorMessage", kError, true},   {"EndErrorMessage", kError, false},
        {"BeginResultMessage", kResult, true}, {"EndResultMessage", kResult, false},
    };
    if (bytes.front() != 'B' && bytes.front() != 'E') return nullptr;
    for (const Marker& marker : kMarkers) {
        if (bytes.starts_with(marker.text) || marker.text.starts_with(bytes)) return &marker;
    }
    return nullptr;
}

void FeedServiceProtocol::read(std::string_view block) {
    pending_ += block;
    // Done before the scan, so zero bytes inside a marker do not hide it.
    std::erase(pending_, '\0');

    std::string_view rest = pending_;
    while (!rest.empty()) {
        if (const Marker* marker = markerAt(rest)) {
            // An unfinished marker waits for the next block. Of "xBeg" the "x" is consumed and
            // "Beg" stays.
            if (rest.size() < marker->text.size()) break;
            rest.remove_prefix(marker->text.size());
            apply(*marker);
        } else {
            // The search starts at 1 because the first byte is already known to begin no marker;
            // starting at 0 could find it again and never advance. The minimum turns npos into the
            // rest of the text.
            const std::size_t end = std::min(rest.find_first_of("BE", 1), rest.size());
            if (open_) append(rest.substr(0, end));
            rest.remove_prefix(end);
        }
    }
    // The rest is a view into this string, so the string may change only now. What stays is
    // shorter than the longest marker, at most 17 bytes.
    pending_.erase(0, pending_.size() - rest.size());
}

void FeedServiceProtocol::append(std::string_view payload) {
    std::string& text = texts_[*open_];
    if (text.size() + payload.size() <= kMaxFrameSize) {
        text += payload;
        return;
    }
    // Gives the memory back, which clear() need not do.
    std::string().swap(text);
    // Otherwise the text of an earlier result frame would pass for the answer.
    if (*open_ == kResult) result_.clear();
    // With no frame open, the remaining payload is skipped and the message is sent only once. The
    // kind is remembered so that the end marker does not deliver the emptied text.
    dropped_ = open_;
    open_.reset();
    reportMessage(callback_, 0, StatusMessage::kFatal,
                  "A frame of the feed service holds more than " + std::to_string(kMaxFrameSize) + " bytes");
}

void FeedServiceProtocol::apply(const Marker& marker) {
    std::string& text = texts_[marker.frame];
    // Read before the reset, since whichever marker comes next ends the dropped state.
    const bool wasDropped = dropped_ == marker.frame;
    dropped_.reset();
    if (marker.opens) {
        open_ = marker.frame;
        text.clear();
        return;
    }
    open_.reset();
    if (wasDropped) return;
    if (marker.frame == kResult) {
        result_ = text;
    } else {
        reportMessage(callback_, 0,
                      marker.frame == kStatus ? StatusMessage::kProgress : StatusMessage::kFatal, text);
    }
}

}  // namespace OVEX::nodes

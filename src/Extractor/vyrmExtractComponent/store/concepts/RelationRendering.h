#pragma once

#include <string_view>
#include <vector>

namespace OVEX {

/// One slot of a rendered text-link hit. It points into the rendering.
struct RenderedSlot {
    bool isEmpty() const { return term == "Null"; }
    /// An empty field shifts the later ones, until a tab stands where a term should.
    bool isMalformed() const { return term == "\t"; }

    std::string_view term;
    std::string_view type;
};

/// Reads the tab-separated pairs of a term and its type.
inline std::vector<RenderedSlot> readSlots(std::string_view rendering) {
    const auto takeToken = [&rendering] {
        const std::string_view token =
            rendering.substr(0, rendering.starts_with('\t') ? 1 : rendering.find('\t'));
        rendering.remove_prefix(token.size());
        return token;
    };

    constexpr std::size_t kUsualSlots = 6;
    std::vector<RenderedSlot> slots;
    slots.reserve(kUsualSlots);
    while (!rendering.empty()) {
        RenderedSlot& slot = slots.emplace_back();
        slot.term = takeToken();
        takeToken();
        slot.type = takeToken();
        takeToken();
    }
    return slots;
}

}  // namespace OVEX

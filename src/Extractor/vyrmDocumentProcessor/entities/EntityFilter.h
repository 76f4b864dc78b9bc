#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace OVEX {

class CNonLingEntity;

/// Tells which entities are worth trying at a token. Safe on several threads at once.
class EntityFilter {
public:
    using Candidates = std::span<const CNonLingEntity* const>;

    /// The entities must be compiled, and outlive the filter.
    explicit EntityFilter(const std::vector<std::unique_ptr<CNonLingEntity>>& entities);

    /// The entities in their order, without some that can't match at the start of `text`.
    Candidates candidatesFor(std::string_view text) const;

private:
    static constexpr int kMemoBits = 15;

    /// A word beginning and its count, guarded by a sequence number that is odd while it is written.
    struct MemoSlot {
        std::atomic<std::uint64_t> sequence{0};
        std::atomic<std::uint64_t> head{0};
        std::atomic<std::uint64_t> tail{0};
    };

    std::size_t countRuledOut(Candidates candidates, std::string_view text) const;

    std::array<std::vector<const CNonLingEntity*>, 256> byFirstByte_;
    mutable std::array<MemoSlot, 1 << kMemoBits> memo_{};
};

}  // namespace OVEX

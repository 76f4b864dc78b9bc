#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "common/threads/CacheLine.h"

namespace OVEX {

class CNonLingEntity;
class GivenUpEntities;

/// Tells which entities are worth trying at a token. Safe on several threads at once; each thread that
/// asks keeps what it learns, 128 KB, until it ends or asks another filter.
///
/// Every token of every thread reads the filter, so it shares no cache line with what others write.
class alignas(kCacheLineSize) EntityFilter {
public:
    using Candidates = std::span<const CNonLingEntity* const>;

    /// The entities must be compiled, and outlive the filter.
    explicit EntityFilter(const std::vector<std::unique_ptr<CNonLingEntity>>& entities);

    /// The entities in their order, without some that can't match at the start of `text`. Those in
    /// `givenUp` are not asked, and taken as able to start.
    Candidates candidatesFor(std::string_view text, const GivenUpEntities& givenUp) const;

private:
    std::size_t countRuledOut(Candidates candidates, std::string_view text,
                              const GivenUpEntities& givenUp) const;

    std::array<std::vector<const CNonLingEntity*>, 256> byFirstByte_;
    /// Tells apart the filters whose word beginnings a thread remembers, even one made where another was.
    const std::uint64_t id_;
};

}  // namespace OVEX

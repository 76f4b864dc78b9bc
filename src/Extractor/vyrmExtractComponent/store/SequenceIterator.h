#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace OVEX {

/// Implements one of the exported iterator interfaces over a list of pointers that it owns.
template <typename Interface, typename Element>
class SequenceIterator final : public Interface {
public:
    explicit SequenceIterator(std::vector<Element*> elements) : elements_(std::move(elements)) {}

    bool hasMore() override { return position_ < elements_.size(); }
    Element* next() override { return hasMore() ? elements_[position_++] : nullptr; }

private:
    std::vector<Element*> elements_;
    std::size_t position_ = 0;
};

}  // namespace OVEX

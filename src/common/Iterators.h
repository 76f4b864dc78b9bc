#pragma once

#include <memory>

namespace OVEX {

/// Calls `visit` with each element of a newly created hasMore()/next() iterator, and deletes that.
template <class Iterator, class Visit>
void forEach(Iterator* created, Visit visit) {
    const std::unique_ptr<Iterator> items{created};
    while (items->hasMore()) visit(items->next());
}

}  // namespace OVEX

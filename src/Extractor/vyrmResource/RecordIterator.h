/*
 * Walks a shared, constant list of records and hands its items out through whichever iterator
 * interface is asked for. The item type of that interface's next() selects, at compile time, how a
 * record is returned.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "vyrcore/IVyrmResourceItems.h"

namespace OVEX {

template <class Record>
using SharedRecords = std::shared_ptr<const std::vector<Record>>;

/// Any of the iterator interfaces, over a list of records. Past the end it answers a null item, an empty
/// text or kNoTypeId.
template <class Interface, class Record>
class RecordIterator final : public Interface {
public:
    using Item = decltype(std::declval<Interface>().next());

    explicit RecordIterator(SharedRecords<Record> records) : records_(std::move(records)) {}

    bool hasMore() override { return position_ < records_->size(); }

    Item next() override {
        // The position moves only while records remain, so further calls past the end keep giving
        // the empty answer.
        const Record* const record = hasMore() ? &(*records_)[position_++] : nullptr;
        if constexpr (std::is_pointer_v<Item>) {
            return record;
        } else if constexpr (std::is_same_v<Item, int>) {
            return record ? *record : kNoTypeId;
        } else {
            // The item may be a reference, so the empty answer has to outlive the call, which a
            // static does.
            static const Record kEmpty;
            return record ? *record : kEmpty;
        }
    }

private:
    SharedRecords<Record> records_;
    std::size_t position_ = 0;
};

template <class Record>
SharedRecords<Record> shareRecords(std::vector<Record> records) {
    return std::make_shared<const std::vector<Record>>(std::move(records));
}

/// The caller deletes the iterator.
template <class Interface, class Record>
Interface* newIterator(SharedRecords<Record> records) {
    return new RecordIterator<Interface, Record>(std::move(records));
}

// Here the iterator is the sole owner of the list, so pointers and references to its items end
// with it.
template <class Interface, class Record>
Interface* newIterator(std::vector<Record> records) {
    return newIterator<Interface>(shareRecords(std::move(records)));
}

}  // namespace OVEX

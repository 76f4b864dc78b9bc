#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Export.h"
#include "hosts/server/helper/BufferHelper.h"
#include "hosts/server/helper/FieldInfo.h"
#include "mrxscoringzqmodule/ZqHost.h"

namespace ZqCppHelperV1 {

/// Reads the records of one input, and holds the values of the current output row.
class OVEX_API DataHelper {
public:
    using DataHelperException = StatusException;

    /// `input` must outlive the helper. Its failures arrive as DataHelperException.
    explicit DataHelper(ZQIterator& input) : input_(input) {}

    /// False at the end of the input.
    bool nextRecord();
    /// The bytes of an input value, valid until the next record; nothing for null.
    std::optional<std::string_view> getInputStringValue(std::size_t index) const;

    /// Gives the output field at `index` the very bytes of the input field there.
    void copyInputValue(std::size_t index, const WQZQ_940::FieldInfo& field);
    /// Nothing stands for null.
    void setOutputStringValue(std::size_t index, std::optional<std::string_view> text);
    void setOutputIntegerValue(std::size_t index, std::int64_t number);

    /// An output value, valid until it is set again. ZQ_FAILED for one that was never set.
    ZqStatus getRecordValue(std::size_t index, void** value, std::size_t* length);

private:
    struct RecordValue {
        std::string bytes;
        bool isNull = true;
    };

    ZQIterator& input_;
    std::vector<RecordValue> output_;
};

}  // namespace ZqCppHelperV1

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "nodes/VantoextHost.h"

namespace VantoextCppHelper {

/// The records of one execution: it reads the input, and keeps the output record for the host to fetch.
class DataHelper {
public:
    struct DataHelperException : std::runtime_error {
        DataHelperException(int status, int detail, const std::string& operation);

        int code;
        int detailCode;
        std::string operationName;
    };

    /// With `forwardToInput`, a field that the node has not set is the input's. `input` may be null.
    DataHelper(VantoextHostIterator* input, bool forwardToInput)
        : input_(input), forwardToInput_(forwardToInput) {}

    /// Clears the output record and moves to the next input record. False at the end of the input and
    /// when the host has cancelled; throws when the input fails.
    bool nextRecord();
    /// A text field of the input record; nothing for a null. Throws when the input fails.
    std::optional<std::string> getInputStringValue(std::size_t index) const;

    void setOutputStringValue(std::size_t index, std::string text) { slot(index) = std::move(text); }
    void setOutputIntegerValue(std::size_t index, std::int64_t value) { slot(index) = value; }
    void setOutputRealValue(std::size_t index, double value) { slot(index) = value; }
    void setOutputNull(std::size_t index) { slot(index) = nullptr; }
    void clear() { values_.clear(); }

    /// The value lives until the record changes. Throws for a field that is neither set nor forwarded.
    int getRecordValue(std::size_t index, const void** data, std::size_t* length, int* errorCode) const;

private:
    /// std::monostate is a field that has not been set.
    using RecordValue = std::variant<std::monostate, std::nullptr_t, std::int64_t, double, std::string>;

    RecordValue& slot(std::size_t index);

    VantoextHostIterator* input_;
    std::vector<RecordValue> values_;
    bool forwardToInput_;
};

}  // namespace VantoextCppHelper

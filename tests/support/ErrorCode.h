#pragma once

#include <optional>

#include "common/CException.h"

namespace OVEX::test {

/// The code of the CException that `work` throws; nothing when it throws none.
template <class Work>
std::optional<int> errorCodeOf(Work&& work) {
    try {
        work();
    } catch (const CException& error) {
        return error.getErrorCode();
    }
    return std::nullopt;
}

}  // namespace OVEX::test

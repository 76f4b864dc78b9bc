// Both ends of the calls that pass a document through the caller's buffer.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/Export.h"
#include "mrxscoringzqmodule/ZqHost.h"

namespace ZqCppHelperV1 {

/// A call across the component interface answered with a failure.
class OVEX_API StatusException : public std::runtime_error {
public:
    StatusException(int status, int detail, std::string_view operation);
    ~StatusException() override;

    int status() const { return status_; }
    int detail() const { return detail_; }

private:
    int status_;
    int detail_;
};

/// Runs `call`, giving it the place for a detail code, and throws StatusException unless it succeeds.
OVEX_API void require(std::string_view operation, const std::function<int(int* errorCode)>& call);

namespace BufferHelper {

/// Copies `text` with its terminating zero when it fits, and stores the size needed.
OVEX_API ZqStatus copy(std::string_view text, char* buffer, std::size_t size, std::size_t* needed);

using Source = std::function<int(char* buffer, std::size_t size, std::size_t* needed, int* errorCode)>;

/// The text that `source` writes. A buffer that proves too small is grown once.
/// Throws StatusException.
OVEX_API std::string fetch(std::string_view operation, const Source& source);

}  // namespace BufferHelper
}  // namespace ZqCppHelperV1

#include "hosts/server/helper/BufferHelper.h"

#include "common/strings/Strings.h"

namespace ZqCppHelperV1 {

StatusException::StatusException(int status, int detail, std::string_view operation)
    : std::runtime_error(std::string(operation) + " failed with status " + std::to_string(status)),
      status_(status),
      detail_(detail) {}

StatusException::~StatusException() = default;

void require(std::string_view operation, const std::function<int(int*)>& call) {
    int detail = 0;
    if (const int status = call(&detail); status != ZQ_OK) throw StatusException(status, detail, operation);
}

ZqStatus BufferHelper::copy(std::string_view text, char* buffer, std::size_t size, std::size_t* needed) {
    if (needed) *needed = text.size() + 1;
    if (!buffer || size <= text.size()) return ZQ_BUFFER_TOO_SMALL;
    buffer[text.copy(buffer, text.size())] = '\0';
    return ZQ_OK;
}

std::string BufferHelper::fetch(std::string_view operation, const Source& source) {
    constexpr std::size_t kFirstSize = 1000;
    std::string buffer(kFirstSize, '\0');
    require(operation, [&](int* errorCode) {
        std::size_t needed = 0;
        const int status = source(buffer.data(), buffer.size(), &needed, errorCode);
        if (status != ZQ_BUFFER_TOO_SMALL) return status;
        buffer.assign(needed + 1, '\0');
        return source(buffer.data(), buffer.size(), &needed, errorCode);
    });
    return std::string(OVEX::upToZero(buffer));
}

}  // namespace ZqCppHelperV1

/*
 * Fetches the model document from the host's storage: opens a container, opens an item in it,
 * passes over the metadata and joins the chunks that follow. The opening and reading calls go
 * through require. The item is declared after the container, so it is closed first.
 */
#include "mrxscoringzqmodule/ModelContainer.h"

#include <memory>

#include "hosts/server/helper/BufferHelper.h"

namespace OVEX {
namespace {

using ZqCppHelperV1::require;

struct Closer {
    template <typename Record>
    void operator()(Record* record) const {
        // A deleter may run while an exception unwinds, so the error code from closing is dropped.
        int ignored = 0;
        record->close(record->handle, &ignored);
    }
};

/// Calls `open` with the place for a container or item, which is closed when the result goes.
template <typename Record, typename Open>
std::unique_ptr<Record, Closer> opened(std::string_view operation, Open open) {
    Record* record = nullptr;
    require(operation, std::bind_front(open, &record));
    return std::unique_ptr<Record, Closer>(record);
}

std::string readItem(ZQItem& item) {
    constexpr std::size_t kChunkSize = 0x4000;
    std::string chunk(kChunkSize, '\0');

    // The metadata block comes before the document, and says nothing that scoring needs.
    require("readMetadata", [&](int* errorCode) {
        std::size_t needed = 0;
        const int status = item.readMetadata(item.handle, chunk.data(), chunk.size(), &needed, errorCode);
        // A needed size of 20000 grows the chunk from 16384 to 20000 before the one retry; the
        // larger chunk then serves the document reads too.
        if (status != ZQ_BUFFER_TOO_SMALL) return status;
        chunk.resize(std::max(needed, kChunkSize));
        return item.readMetadata(item.handle, chunk.data(), chunk.size(), &needed, errorCode);
    });

    std::string document;
    for (;;) {
        std::size_t bytesRead = 0;
        require("read", std::bind_front(item.read, item.handle, chunk.data(), chunk.size(), &bytesRead));
        if (bytesRead == 0) return document;
        // Only the first bytesRead bytes are new; the rest of the chunk is left from earlier
        // reads.
        document.append(chunk, 0, bytesRead);
    }
}

}  // namespace

std::string readModelContainer(ZQContext& context) {
    const auto container = opened<ZQContainer>(
        "openContainer", std::bind_front(context.openContainer, context.handle, "plexaml"));
    const auto item =
        opened<ZQItem>("openItem", std::bind_front(container->openItem, container->handle, 0, ""));
    return readItem(*item);
}

}  // namespace OVEX

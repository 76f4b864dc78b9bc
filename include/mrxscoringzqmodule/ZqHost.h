// What a server host gives its components.
//
// Each record is a handle followed by functions at fixed places. Every function takes the handle
// first and a pointer for a detail code last, and returns a ZqStatus. A function that fills a buffer
// stores the size that it needs, and answers ZQ_BUFFER_TOO_SMALL when the buffer has less. Documents
// are zero-terminated XML in UTF-8.
#pragma once

#include <cstddef>

enum ZqStatus : int {
    ZQ_OK = 0,
    ZQ_FAILED = 1,
    ZQ_NULL_ARGUMENT = 2,
    ZQ_XML_ERROR = 5,
    ZQ_CONFIGURATION_FAILED = 6,
    ZQ_NO_MORE_RECORDS = 9,
    ZQ_CANCELLED = 12,
    ZQ_BUFFER_TOO_SMALL = 13,
    ZQ_NO_REQUIREMENTS = 16,
    ZQ_OUT_OF_MEMORY = 40,
};

/// What a component stores in its `errorCode` argument.
enum ZqDetail : int {
    ZQ_DETAIL_CREATE_FAILED = 240001,
    ZQ_DETAIL_DESTROY_FAILED = 240003,
    ZQ_DETAIL_CANCELLED = 240043,
};

/// A place in a record whose function the component does not call.
using ZQUnusedEntry = void (*)();

using ZQFillBuffer = int (*)(void* handle, char* buffer, std::size_t size, std::size_t* needed,
                             int* errorCode);

struct ZQHost {
    void* handle;
    /// <Host appName="…"/>
    ZQFillBuffer getHostInformation;
};

/// The input records. An integer is 8 bytes, a real, date, time or timestamp a double, a string its
/// UTF-8 bytes, and null a null pointer.
struct ZQIterator {
    void* handle;
    /// ZQ_NO_MORE_RECORDS at the end.
    int (*nextRecord)(void* handle, int* errorCode);
    /// The value is the host's, and is valid until the next record is read.
    int (*getRecordValue)(void* handle, std::size_t index, void** value, std::size_t* length, int* errorCode);
};

/// One document of a container.
struct ZQItem {
    void* handle;
    /// Reads on; `bytesRead` is 0 at the end.
    int (*read)(void* handle, char* buffer, std::size_t size, std::size_t* bytesRead, int* errorCode);
    ZQUnusedEntry unused[2];
    int (*close)(void* handle, int* errorCode);
    ZQFillBuffer readMetadata;
};

/// Documents that the host stores with a data flow. Whoever opens a container or item closes it.
struct ZQContainer {
    void* handle;
    ZQUnusedEntry unused[2];
    int (*openItem)(void* handle, std::size_t index, const char* name, ZQItem** item, int* errorCode);
    int (*close)(void* handle, int* errorCode);
};

/// The place of one component in a data flow. It outlives the component.
struct ZQContext {
    void* handle;
    /// <Context><LibraryDetail path="the component's library"/></Context>
    ZQFillBuffer getContextInformation;
    /// <Parameters><Parameter name="…" value="…"/>…</Parameters>; a repeated name makes a list.
    ZQFillBuffer getParameters;
    /// <DataModel><Fields count="…"><Field name="…" storage="integer"/>…</Fields></DataModel>
    int (*getInputDataModel)(void* handle, std::size_t input, char* buffer, std::size_t size,
                             std::size_t* needed, int* errorCode);
    ZQUnusedEntry unused4[8];
    int (*getInputIterator)(void* handle, std::size_t input, ZQIterator** iterator, int* errorCode);
    int (*report)(void* handle, const int* values, std::size_t count, int* errorCode);
    ZQUnusedEntry unused14[4];
    int (*openContainer)(void* handle, const char* name, ZQContainer** container, int* errorCode);
};

/// The host's progress handle, which the component does not look into.
struct ZQProgress;

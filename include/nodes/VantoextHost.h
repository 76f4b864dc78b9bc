// What a workbench host hands to a node: tables of a context handle and functions.
//
// The host owns every table. Each function takes the table's context first and returns a
// VantoextStatus. One that fills a caller's buffer writes the size that it needs, with the
// terminating NUL, to `*needed`, and returns kVantoextBufferTooSmall when that exceeds `size`.
// All text is UTF-8. The order of the entries is fixed; no node calls a reserved one.
#pragma once

#include <cstddef>

enum VantoextStatus : int {
    kVantoextOk = 0,
    kVantoextFailed = 1,  ///< The error code, where there is one, says why.
    kVantoextNullArgument = 2,
    kVantoextNotSupported = 3,
    kVantoextWrongPeerKind = 4,
    kVantoextXmlFailure = 5,
    kVantoextMissingDocument = 6,
    kVantoextEndOfData = 9,
    kVantoextCancelled = 12,
    kVantoextBufferTooSmall = 13,
    kVantoextOutOfMemory = 15,
    kVantoextExecutionFailed = 18,  ///< The reason has been sent as a fatal StatusDetail.
    kVantoextAccessDenied = 25,
};

/// The role that a host asks a peer to play.
enum class PeerKind : int {
    dataReader,
    dataWriter,
    dataTransformer,
    modelApplier,
    modelBuilder,
    documentBuilder
};

struct VantoextHostElementIterator;

/// An XML document, or an element, which lives as long as its document.
struct VantoextHostElement {
    void* context;
    /// Frees a document. Not for other elements.
    int (*release)(void* context);
    int (*toString)(void* context, char* buffer, std::size_t size, std::size_t* needed);
    void* reserved3;
    int (*hasAttribute)(void* context, const char* name, int* present);
    int (*getAttribute)(void* context, const char* name, char* buffer, std::size_t size, std::size_t* needed);
    void* reserved6;
    /// Starts an iteration over the direct children of that name. The caller closes it.
    int (*getElements)(void* context, const char* name, VantoextHostElementIterator** iteration);
    void* reserved8;
    int (*setAttribute)(void* context, const char* name, const char* value);
    int (*addElement)(void* context, const char* name, VantoextHostElement** child);
    int (*setText)(void* context, const char* text);
};

struct VantoextHostElementIterator {
    void* context;
    int (*hasMore)(void* context, int* more);
    int (*next)(void* context, VantoextHostElement** element);
    void* reserved3;
    /// Frees the iteration. The elements that it gave stay valid.
    int (*close)(void* context);
};

/// Serves a whole module, and must stay valid until that is unloaded.
struct VantoextHostServices {
    void* context;
    int (*getHostInformation)(void* context, char* buffer, std::size_t size, std::size_t* needed,
                              int* errorCode);
    /// The caller releases the document.
    int (*newDocument)(void* context, const char* rootName, VantoextHostElement** document);
    /// The caller releases the document.
    int (*parseDocument)(void* context, const char* text, VantoextHostElement** document);
};

/// Serves one peer, and must outlive it.
struct VantoextHostPeer {
    void* context;
    void* reserved1;
    /// The node's settings: a document of Parameter elements, each with a name and a value.
    int (*getParameters)(void* context, char* buffer, std::size_t size, std::size_t* needed, int* errorCode);
    /// The DataModel document of the node's input.
    int (*getInputDataModel)(void* context, char* buffer, std::size_t size, std::size_t* needed,
                             int* errorCode);
    void* reserved4;
    void* reserved5;
    /// The path of the file that the host keeps under `key`.
    int (*getContainerPath)(void* context, const char* key, char* buffer, std::size_t size,
                            std::size_t* needed, int* errorCode);
    void* reserved7;
    void* reserved8;
    /// The calling thread's JNIEnv.
    int (*getJavaEnvironment)(void* context, void** environment, const char* name, int* errorCode);
    int (*releaseJavaEnvironment)(void* context, void* environment, int* errorCode);
    void* reserved11;
    /// kVantoextAccessDenied refuses the file. `mode` is 0.
    int (*checkFileAccess)(void* context, const char* path, int mode, char* buffer, std::size_t size,
                           std::size_t* needed, int* errorCode);
};

/// The input records of one execution.
struct VantoextHostIterator {
    void* context;
    /// kVantoextOk for a record, kVantoextEndOfData or kVantoextCancelled for none; anything else is a
    /// failure.
    int (*nextRecord)(void* context, int* errorCode);
    /// A text, which need not end in a NUL, or the eight bytes of a number; `*data` is null for a null.
    /// The value lives until the next record.
    int (*getRecordValue)(void* context, std::size_t fieldIndex, const void** data, std::size_t* length,
                          int* errorCode);
};

/// Receives the StatusDetail documents of one execution.
struct VantoextHostProgress {
    void* context;
    int (*sendStatus)(void* context, const char* statusXml, std::size_t length, int* errorCode);
};

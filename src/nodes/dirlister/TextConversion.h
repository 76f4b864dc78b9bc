#pragma once

#include <optional>
#include <string>

#include "docfilter/DocFilter.h"
#include "nodes/VantoextHost.h"

namespace OVEX::nodes {

/// The document filter of one run, on the host's Java environment. It belongs to the thread that made it.
class TextConversion {
public:
    /// `encoding` is "auto-european", "auto-japanese" or the name of a character set. Throws StatusError
    /// when the host refuses its Java environment.
    TextConversion(const VantoextHostPeer& host, const std::string& jarRoot, const std::string& encoding,
                   int& errorCode);
    TextConversion(const TextConversion&) = delete;
    TextConversion& operator=(const TextConversion&) = delete;
    ~TextConversion();

    /// The file's text in UTF-8, or nothing and the reason in `error`.
    std::optional<std::string> read(const std::string& path, std::string& error);

    /// Gives the Java environment back. The destructor does so too, but drops the host's error code.
    void finish(int& errorCode);

private:
    const VantoextHostPeer& host_;
    int encodingId_;
    int fallbackEncodingId_;
    DocFilter filter_;
    void* javaEnvironment_ = nullptr;
    std::optional<DocFilter::ThreadScope> thread_;
};

}  // namespace OVEX::nodes

#pragma once

#include <string>
#include <string_view>

#include "common/ICallback.h"

namespace OVEX::nodes {

/// The service that fetches feeds for the node.
class IFSServiceAPI {
public:
    /// The result of a fetch that either side has cancelled.
    static constexpr std::string_view kCanceled = "canceled";

    virtual ~IFSServiceAPI() = default;

    /// Runs one fetch. `result` becomes an Atom document or `kCanceled`; it is empty after a failure,
    /// which the callback has then received as a fatal message.
    virtual void getBlogData(const std::string& sessionId, const std::string& request,
                             const std::string& serverDirectory, std::string& result) = 0;
    /// From any thread: ends the fetch in progress, if any. The callback's request to cancel does the same.
    virtual void cancel() = 0;
    virtual bool pingService() = 0;

    /// The callback may be null, and stays the caller's.
    void setCallback(ICallback* callback) { callback_ = callback; }

protected:
    ICallback* callback() const { return callback_; }

private:
    ICallback* callback_ = nullptr;
};

}  // namespace OVEX::nodes

#pragma once

#include <atomic>

#include "nodes/FeedSourceNode/IFSServiceAPI.h"

namespace OVEX::platform {
class PipedProcess;
}

namespace OVEX::nodes {

/// The feed service as a Java program beside the server's files, started once for each fetch. It reads
/// the request on its standard input, answers in the FeedServiceProtocol, and never outlives the fetch.
class FSServiceAPIJar : public IFSServiceAPI {
public:
    void getBlogData(const std::string& sessionId, const std::string& request,
                     const std::string& serverDirectory, std::string& result) override;
    void cancel() override { cancelled_ = true; }
    bool pingService() override { return true; }

private:
    using FeedServiceProcess = platform::PipedProcess;

    std::string readResult(FeedServiceProcess& process) const;
    void report(int code, StatusMessage::SubCode subCode, const std::string& text) const;

    std::atomic<bool> cancelled_ = false;
};

}  // namespace OVEX::nodes

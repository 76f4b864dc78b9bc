#pragma once

#include <atomic>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_set>

#include "common/ICallback.h"

namespace OVEX::tools {

/// Names each phase as it begins and shows the warnings, on standard error. On a terminal, a phase's line
/// also shows its percent and is written over as the phase goes on; anything else that is shown starts a
/// line of its own. That holds for the remarks that the libraries write to std::cerr too, for as long as
/// the console lives: it puts a buffer of its own in std::cerr's place, which ends an open progress line
/// first. What a library writes through C's stderr goes to the descriptor unseen, and may still land on
/// an open line.
class Console : public ICallback {
public:
    explicit Console(bool onTerminal);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    /// Ends an open progress line and gives std::cerr its own buffer back.
    ~Console() override;

    void reportStatus(const StatusMessage& message) override;
    bool isCancelRequested() override { return false; }

private:
    class Remarks;

    void showProgress(const StatusMessage& message);
    void endProgressLine();

    static constexpr int kSkippedDocument = 1188;

    bool onTerminal_;
    /// Standard error's own buffer, which the console writes to.
    std::ostream out_;
    std::unique_ptr<Remarks> remarks_;
    /// A library may write a remark from any thread.
    std::atomic<bool> lineOpen_ = false;
    int phase_ = 0;
    std::unordered_set<std::string> skipped_;
};

}  // namespace OVEX::tools

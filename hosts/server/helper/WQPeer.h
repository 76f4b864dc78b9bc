#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Export.h"
#include "hosts/server/helper/DataHelper.h"
#include "hosts/server/helper/FieldInfo.h"
#include "hosts/server/helper/HostHelper.h"
#include "hosts/server/helper/WQSettings.h"
#include "mrxscoringzqmodule/ZqHost.h"

namespace WQZQ_940 {

/// The base of a server component: its context, its messages and the state of its run. Operations
/// that call the host throw StatusException, or XMLException for a document that does not parse.
class OVEX_API WQPeer {
public:
    enum MessageType { kWarning = 2, kError = 3 };

    /// Both must outlive the component. Throws std::invalid_argument when one is null.
    WQPeer(ZQContext* context, ZQHost* host);
    virtual ~WQPeer() = default;

    virtual ZqStatus Configure(int* errorCode) = 0;
    virtual ZqStatus GetDataModel(char* buffer, std::size_t size, std::size_t* needed, int* errorCode) = 0;
    virtual ZqStatus BeginExecution(ZQIterator& input, ZQProgress* progress, int* errorCode) = 0;
    /// Deletes the run's DataHelper.
    virtual ZqStatus EndExecution(int* errorCode);
    /// Safe on any thread.
    virtual ZqStatus CancelExecution(int* errorCode);
    virtual ZqStatus NextRecord(int* errorCode) = 0;
    virtual ZqStatus GetRecordValue(std::size_t index, void** value, std::size_t* length, int* errorCode) = 0;
    /// Fills the component's settings from a settings document.
    virtual void MakeModelSettings(ZqCppHelperV1::XMLDocument& parameters) = 0;

    ZQContext& GetZQContextHandle() const { return *context_; }
    ZQIterator& GetInputIterator(std::size_t input) const;

    void CollectMsgs(MessageType type, int code, std::string_view argument = {});
    /// Writes the messages collected so far.
    ZqStatus GetErrorDetail(char* buffer, std::size_t size, std::size_t* needed) const;

protected:
    const ZqCppHelperV1::HostHelper& GetHostHelper() const { return *host_; }
    ZqCppHelperV1::XMLDocument GetContextInformation() const;

    /// Hands the host's settings document to MakeModelSettings().
    void ScanParameters();
    std::string GetInputDataModel(std::size_t input) const;
    std::vector<FieldInfo> ParseDataModel(std::size_t input) const;

    /// Starts a run, which is not cancelled yet.
    void SetDataHelper(std::unique_ptr<ZqCppHelperV1::DataHelper> helper);
    /// Null outside a run.
    ZqCppHelperV1::DataHelper* GetDataHelper() const { return dataHelper_.get(); }
    bool WasCancelled() const { return cancelled_; }

private:
    ZQContext* context_;
    std::optional<ZqCppHelperV1::HostHelper> host_;
    ZqCppHelperV1::XMLDocument messages_{"Messages"};
    std::unique_ptr<ZqCppHelperV1::DataHelper> dataHelper_;
    std::atomic<bool> cancelled_ = false;
};

}  // namespace WQZQ_940

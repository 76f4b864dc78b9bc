// The file-list node: a data reader that gives one record for each file of a folder, with the file's
// path and, when asked, its text. The folder is walked when a run begins; files are read one at a time.

#include "nodes/common/BufferHelper.h"
#include "nodes/common/NodePeer.h"
#include "nodes/dirlister/DirListerCallback.h"
#include "nodes/dirlister/DirListerNodeParameters.h"
#include "nodes/dirlister/TextConversion.h"

namespace OVEX::nodes {
namespace {

using VantoextCppHelper::BufferHelper;

/// The codes by which the host finds its own wording for an error or a message.
enum DetailCode : int {
    kPlainMessage = 0,
    kRootNotFound = 2,
    kRootNotAFolder = 5,
    kNoPath = 6,
    kNoDocumentType = 7,
    kFileRefused = 9,
    kFilesRead = 10,
};

enum OutputField : std::size_t { kPathField, kTextField };

constexpr std::size_t kFilesPerProgressReport = 200;

int fail(DetailCode reason, int& errorCode) {
    errorCode = reason;
    return kVantoextFailed;
}

class DirListerNodePeer final : public NodePeer {
public:
    explicit DirListerNodePeer(const PeerContext& context) : NodePeer(context, UnsetFields::Fail) {}

    int configure(int& errorCode) override {
        const XMLDocument parameters = fetchParameters(errorCode);
        jarRoot_ = readInstallationRoot(fetchHostInformation(errorCode)).value_or(jarRoot_);
        settings_.update(readParameters(parameters));
        if (settings_.walker().root.empty()) return fail(kNoPath, errorCode);
        if (settings_.refusesEveryFile()) return fail(kNoDocumentType, errorCode);
        setDataModel(buildDataModel(hostHelper(), settings_.outputFields()));
        return kVantoextOk;
    }

    bool knowsSetting(std::string_view name) const override { return DirListerNodeParameters::knows(name); }

    std::string describeError(int errorCode) const override {
        const std::string root = settings_.walker().root;
        switch (errorCode) {
            case kRootNotFound: return "the folder that path names cannot be found or opened: " + root;
            case kRootNotAFolder: return "path names a file, not a folder: " + root;
            case kNoPath: return "path, the folder to list, is missing";
            case kNoDocumentType:
                return "no_extension is false, and no type of document is chosen, such as text_file=true";
            default: return {};
        }
    }

    int getExecutionRequirements(char*, std::size_t, std::size_t*) const override {
        return kVantoextNotSupported;
    }

    int nextRecord(int& errorCode) override {
        while (!isCancelled()) {
            if (position_ == files_.size()) return kVantoextEndOfData;
            const std::string& path = files_[position_++];
            if (isRefused(path, errorCode)) {
                report(kFileRefused, StatusMessage::kFatal, path);
                return kVantoextAccessDenied;
            }
            if (!fillRecord(path)) continue;
            if (position_ % kFilesPerProgressReport == 0) reportProgress();
            return kVantoextOk;
        }
        return kVantoextCancelled;
    }

private:
    int onBeginExecution(int& errorCode) override {
        endRun(errorCode);
        if (settings_.givesText()) conversion_.emplace(hostPeer(), jarRoot_, settings_.encoding(), errorCode);
        const FolderWalker walker = settings_.walker();
        if (walker.extensions.empty() && !walker.acceptNoExtension) {
            report(kPlainMessage, StatusMessage::kWarning,
                   "No file is listed: no type of document is chosen, such as text_file=true, and "
                   "no_extension is not true");
        }
        std::vector<std::string> skipped;
        try {
            files_ = walker.walk(&skipped);
        } catch (const FileSystemError& error) {
            return fail(error.reason == FileSystemError::kNotFound ? kRootNotFound : kRootNotAFolder,
                        errorCode);
        }
        reportSkipped(skipped);
        return kVantoextOk;
    }

    void reportSkipped(const std::vector<std::string>& skipped) {
        for (const std::string& reason : skipped)
            report(kPlainMessage, StatusMessage::kWarning, "Skipped " + reason);
        if (skipped.empty()) return;
        report(kPlainMessage, StatusMessage::kWarning,
               std::to_string(skipped.size()) + " skipped, " + std::to_string(files_.size()) + " listed");
    }

    void onEndExecution(int& errorCode) override { endRun(errorCode); }

    void endRun(int& errorCode) {
        files_.clear();
        position_ = 0;
        if (conversion_) conversion_->finish(errorCode);
        conversion_.reset();
    }

    bool isRefused(const std::string& path, int& errorCode) const {
        const int status = BufferHelper(BufferHelper::kPathSize).fill([&](auto... into) {
            return hostPeer().checkFileAccess(hostPeer().context, path.c_str(), 0, into..., &errorCode);
        });
        return status == kVantoextAccessDenied;
    }

    /// False, with a message to the host, when the file's text can't be had.
    bool fillRecord(const std::string& path) {
        if (conversion_) {
            std::string error;
            std::optional<std::string> text = conversion_->read(path, error);
            if (!text) {
                report(kPlainMessage, StatusMessage::kInformation, path + ": " + error);
                return false;
            }
            dataHelper().setOutputStringValue(kTextField, std::move(*text));
        }
        dataHelper().setOutputStringValue(kPathField, path);
        return true;
    }

    void report(DetailCode code, StatusMessage::SubCode subCode, const std::string& text) {
        callback_.reportStatus(StatusMessage(code, subCode, text, "utf-8"));
    }

    void reportProgress() const {
        sendStatus(
            {.severity = Severity::Information, .code = kFilesRead, .parameter = std::to_string(position_)});
    }

    DirListerNodeParameters settings_;
    std::string jarRoot_;
    DirListerCallback callback_{*this};
    std::optional<TextConversion> conversion_;
    std::vector<std::string> files_;
    std::size_t position_ = 0;
};

}  // namespace

NodeModule nodeModule() { return {"DirListerNode", {PeerKind::dataReader}, makePeer<DirListerNodePeer>}; }

}  // namespace OVEX::nodes

// The feed node: a reader whose records are the entries of web feeds. The start of an execution has an
// outside service fetch them all into one Atom document, in a session that holds the service's cache;
// the records then come from memory.

#include <chrono>
#include <ctime>
#include <thread>

#include "atomreader/AtomReader.h"
#include "common/CException.h"
#include "common/files/Paths.h"
#include "common/strings/Strings.h"
#include "nodes/FeedSourceNode/FSServiceAPIJar.h"
#include "nodes/FeedSourceNode/FeedServiceRequest.h"
#include "nodes/FeedSourceNode/FeedSourceProcessCallback.h"
#include "nodes/FeedSourceNode/ServerConf.h"
#include "platform/FileSystem.h"
#include "sessionstore/SessionStore.h"

namespace OVEX::nodes {
namespace {

// These are handed out by configure() as the error code, and describeError() turns them back into
// text.
enum SettingsError : int { kNoUrls = 3, kUnevenChannelLists = 4 };

/// An entry of one of these types is a message from the service, not data.
enum ProblemType : int { kFatalProblem = 1, kWarningProblem = 2, kInfoProblem = 3 };

constexpr std::chrono::milliseconds kEndOfRunPause{500};

/// The service writes dates as milliseconds since 1970. An entry without one is dated now.
std::int64_t parseEntryTime(const std::string& text) {
    constexpr std::size_t kShortestDate = 4;
    // Texts of up to three characters count as no date, so "-1" gives the current time.
    if (text.size() < kShortestDate) return std::time(nullptr);
    std::int64_t milliseconds = 0;
    VantoextCppHelper::scanInteger(text, milliseconds);
    // Whole seconds, with the remainder dropped: "1500000000123" gives 1500000000.
    return milliseconds / std::milli::den;
}

// Passes through three stages. configure() reads the settings and declares the output fields, the
// start of an execution fetches everything into entries_, and nextRecord() hands these out one by
// one. The session matters only during the second stage.
class FeedSourceNodePeer : public NodePeer {
public:
    explicit FeedSourceNodePeer(const PeerContext& context) : NodePeer(context, UnsetFields::ForwardToInput) {
        service_.setCallback(&callback_);
    }

    int configure(int& errorCode) override;
    std::string describeError(int errorCode) const override;
    bool knowsSetting(std::string_view name) const override { return FeedSourceNodeParameters::knows(name); }
    int nextRecord(int& errorCode) override;

private:
    int onBeginExecution(int& errorCode) override;
    void onEndExecution(int&) override { std::this_thread::sleep_for(kEndOfRunPause); }

    void readHostInformation(int& errorCode);
    std::optional<SettingsError> readNodeSettings(int& errorCode);
    void buildFeedDataModel();

    /// A folder of the store that cannot be made is named, which the store's own message does not do.
    std::optional<FeedSession> chooseSession(const std::string& dataDir);
    FeedSession chooseSession();
    int fetchFeeds(const FeedSession& session);
    void deleteFeedSession(const FeedSession& session) const;
    void setRecord(Entry& entry);

    FeedSourceNodeParameters settings_;
    FeedChannels channels_;
    // Stays in use when the host information names no installation root.
    std::string serverPath_ = "./ext/bin/plexa.OVEXServer";
    // Declared before service_, which keeps a pointer to it, and therefore destroyed after it.
    FeedSourceProcessCallback callback_{*this};
    FSServiceAPIJar service_;

    std::vector<boost::shared_ptr<Entry>> entries_;
    // The next entry to look at, counting messages as well as data.
    std::size_t recordIndex_ = 0;
    // Whether this execution has given out any entry as data; nextRecord() asks at the end.
    bool recordProduced_ = false;
};

std::string FeedSourceNodePeer::describeError(int errorCode) const {
    switch (errorCode) {
        case kNoUrls: return "urls, the feeds to read, one on each line, is empty";
        case kUnevenChannelLists: return "each list of a feed's settings needs a line for each of the urls";
        // An empty text for a code that is not one of this node's own.
        default: return {};
    }
}

int FeedSourceNodePeer::configure(int& errorCode) {
    readHostInformation(errorCode);
    // When the settings are refused, no data model is set.
    if (const auto error = readNodeSettings(errorCode)) {
        errorCode = *error;
        return kVantoextFailed;
    }
    buildFeedDataModel();
    return kVantoextOk;
}

void FeedSourceNodePeer::readHostInformation(int& errorCode) {
    const XMLDocument information = fetchHostInformation(errorCode);
    serverPath_ = readInstallationRoot(information).value_or(serverPath_);
    // This throws for a host that does not name itself.
    information.getElement("Host").getAttribute("name");
}

std::optional<SettingsError> FeedSourceNodePeer::readNodeSettings(int& errorCode) {
    for (const NodeParameter& parameter : readParameters(fetchParameters(errorCode))) {
        // Ends the reading at once, so parameters after it are not taken over.
        if (parameter.name == "urls" && parameter.value.empty()) return kNoUrls;
        settings_.set(parameter.name, parameter.value);
    }
    // Only possible after the loop, since the lists can be compared with the URLs only when all of
    // them have been read.
    auto channels = settings_.buildChannelMap();
    if (!channels) return kUnevenChannelLists;
    channels_ = std::move(*channels);
    return std::nullopt;
}

void FeedSourceNodePeer::buildFeedDataModel() {
    std::vector<FieldDescription> fields;
    for (const std::string& name : settings_.fieldNames) {
        // The number of fields so far is the index of the one being added: 0 to 4 become strings,
        // 5 and 6 timestamps. This relies on the dates coming last in FeedField.
        const bool isDate = fields.size() >= kPublishedDateField;
        fields.push_back({name, isDate ? "timestamp" : "string", isDate ? "range" : "discrete", "in"});
    }
    setDataModel(buildDataModel(hostHelper(), fields));
}

int FeedSourceNodePeer::onBeginExecution(int& /*errorCode*/) {
    // An execution must not start with what an earlier one left behind.
    entries_.clear();
    recordIndex_ = 0;
    recordProduced_ = false;

    // Kept beside the converted path so that the message shows the directory as it was configured.
    const std::string configuredDir = getServerDataDir(serverPath_);
    const std::string dataDir = toPortablePath(configuredDir);
    if (!platform::pathExists(dataDir)) {
        callback_.sendFatalStatus(0, "The specified data directory does not exist:  " + configuredDir);
        return kVantoextExecutionFailed;
    }
    // Has to precede the first use of the session store, which happens in chooseSession().
    SetSessionRootPath(dataDir);
    if (!service_.pingService())
        callback_.sendWarningStatus("pingService(): Error connecting to the web service");

    const std::optional<FeedSession> chosen = chooseSession(dataDir);
    // The reason has already been sent as a message.
    if (!chosen) return kVantoextExecutionFailed;
    const FeedSession& session = *chosen;
    int status = kVantoextOk;
    try {
        status = fetchFeeds(session);
    } catch (...) {
        // Without this, a failed fetch or an answer that cannot be parsed would leave its session
        // in the store. A CException from the deletion is caught there, so the first exception is
        // the one that travels on.
        deleteFeedSession(session);
        throw;
    }
    // After a fetch that did not finish, not even a persistent session's cache can be trusted.
    if (status != kVantoextOk || !settings_.usePrevious) deleteFeedSession(session);
    return status;
}

std::optional<FeedSession> FeedSourceNodePeer::chooseSession(const std::string& dataDir) try {
    return chooseSession();
} catch (const CException& error) {
    // Other errors of the store already say enough and pass through unchanged.
    if (error.getErrorCode() != kSessionFolderError) throw;
    // The path is UTF-8, which an exception's message is not.
    callback_.sendFatalStatus(kSessionFolderError, "The session store cannot open or create its folders in " +
                                                       joinPath(dataDir, "Session"));
    return std::nullopt;
}

FeedSession FeedSourceNodePeer::chooseSession() {
    if (settings_.usePrevious && settings_.usePreviousLabel.empty()) {
        callback_.sendWarningStatus("No feed was persisted, since a label was not provided");
        // Changes the setting itself, not a local copy: the request then asks for no reuse, and
        // the session is deleted after the fetch.
        settings_.usePrevious = false;
    }
    if (settings_.usePrevious) {
        if (auto session = findReusableSession(settings_.usePreviousLabel)) return *session;
    }
    // Reached without reuse, or when no session with the label can be used. In the second case the
    // new session is persistent, so the next run can find it.
    return createFeedSession(settings_.usePreviousLabel, settings_.usePrevious);
}

int FeedSourceNodePeer::fetchFeeds(const FeedSession& session) {
    std::string result;
    service_.getBlogData(session.id, buildFeedServiceRequest(settings_, channels_, session), serverPath_,
                         result);
    // The node's own state and the text from the service are both asked, as either may be the one
    // that learned of the cancelling.
    if (isCancelled() || result == IFSServiceAPI::kCanceled) return kVantoextCancelled;
    // No message is needed here: getBlogData() has reported each case in which it leaves the
    // result empty.
    if (result.empty()) return kVantoextExecutionFailed;

    AtomReader reader;
    reader.parseFromString(result);
    entries_ = std::move(reader.entries);
    return kVantoextOk;
}

// A session that cannot be deleted is only worth a warning, since the fetched entries are
// unaffected.
void FeedSourceNodePeer::deleteFeedSession(const FeedSession& session) const {
    try {
        DeleteSession(session.id);
    } catch (const CException& error) {
        callback_.sendWarningStatus("Session not deleted: " + error.getMessage());
    }
}

int FeedSourceNodePeer::nextRecord(int& /*errorCode*/) {
    if (isCancelled()) return kVantoextCancelled;
    // Messages are sent on the way to the next data entry. For an info, a warning and a data
    // entry, the first call sends both messages and returns the third as the record.
    for (; recordIndex_ < entries_.size(); ++recordIndex_) {
        Entry& entry = *entries_[recordIndex_];
        switch (entry.getProblemType()) {
            // This break leaves the switch only, and the loop goes on with the next entry.
            case kInfoProblem: callback_.sendInfoStatus(entry.getProblemMessage()); break;
            case kWarningProblem: callback_.sendWarningStatus(entry.getProblemMessage()); break;
            case kFatalProblem:
                callback_.sendFatalStatus(0, entry.getProblemMessage());
                return kVantoextEndOfData;
            default:
                setRecord(entry);
                recordProduced_ = true;
                // The return skips the loop's own increment; without this line the same entry
                // would come again.
                ++recordIndex_;
                return kVantoextOk;
        }
    }
    // Only for an answer that consisted of nothing but messages. One without any entries ends
    // quietly.
    if (!entries_.empty() && !recordProduced_)
        callback_.sendFatalStatus(0, "No valid data has been processed");
    return kVantoextEndOfData;
}

// Fills the fields in the types that buildFeedDataModel() declared: lists of people are joined
// into one string, and dates are given as seconds.
void FeedSourceNodePeer::setRecord(Entry& entry) {
    DataHelper& record = dataHelper();
    record.setOutputStringValue(kTitleField, entry.getTitle());
    record.setOutputStringValue(kShortDescriptionField, entry.getShortDescription());
    record.setOutputStringValue(kDescriptionField, entry.getDescription());
    record.setOutputStringValue(kAuthorsField, join(entry.authors, ", "));
    record.setOutputStringValue(kContributorsField, join(entry.contributors, ", "));
    record.setOutputIntegerValue(kPublishedDateField, parseEntryTime(entry.getPublishedDate()));
    record.setOutputIntegerValue(kModifiedDateField, parseEntryTime(entry.getModifiedDate()));
}

}  // namespace

NodeModule nodeModule() { return {"FeedSource Node", {PeerKind::dataReader}, makePeer<FeedSourceNodePeer>}; }

}  // namespace OVEX::nodes

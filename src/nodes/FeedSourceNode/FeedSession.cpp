/*
 * Finds or creates the session that a fetch runs in, and hands it out as a plain id and directory.
 * The store's own session objects are held only for the length of a call and released on each way
 * out, exceptions included.
 */
#include "nodes/FeedSourceNode/FeedSession.h"

#include "common/messages/Messages.h"
#include "platform/FileSystem.h"
#include "sessionstore/SessionStore.h"

namespace OVEX::nodes {
namespace {

constexpr const char* kSource = "src/FeedSourceNode/FeedSourceNodePeer";

// Owns the sessions it is given and frees them when it goes out of scope. Nothing that points into
// them may be kept longer.
struct SessionTable {
    ~SessionTable() { FreeSessionTable(sessions); }

    std::vector<IDSession*> sessions;
};

}  // namespace

std::optional<FeedSession> findReusableSession(const std::string& label) try {
    const SessionTable table{GetAllSessions(FeedSession::kApplicationName)};
    for (const IDSession* session : table.sessions) {
        // The directory is tested last, so the file system is asked only about sessions that match
        // otherwise.
        if (session->IsPersistent() && session->GetSourceName() == FeedSession::kSourceName &&
            session->GetLabel() == label && platform::pathExists(session->GetTemporaryStorage())) {
            return FeedSession{session->GetSessionId(), session->GetTemporaryStorage()};
        }
    }
    return std::nullopt;
} catch (const CException&) {
    // The caller then goes on to create a session, as it does when none matches.
    return std::nullopt;
}

FeedSession createFeedSession(const std::string& label, bool persist) {
    const std::string id =
        CreateSession(FeedSession::kApplicationName, label, FeedSession::kSourceName, persist);
    // The inner braces make a list with one element, so front() exists even when the session was
    // not found and the element is null.
    const SessionTable table{{GetSession(id)}};
    const IDSession* session = table.sessions.front();
    if (!session) throw makeError(0, "The session " + id + " was deleted before it could be used", kSource);
    return {id, session->GetTemporaryStorage()};
}

}  // namespace OVEX::nodes

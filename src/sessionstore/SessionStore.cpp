/*
 * Puts free functions in front of one process-wide CSessionStore. Lookups wrap table rows in
 * CSessionImplementation objects, which the caller owns and gives back through FreeSession or
 * FreeSessionTable. Changes go the other way, as small functions that the store applies to the
 * record with the given id. Deletions pass a predicate that picks the rows to go.
 */
#include "sessionstore/SessionStore.h"

#include <cstdio>

#include "sessionstore/CSessionImplementation.h"
#include "sessionstore/CSessionStore.h"

namespace OVEX {
namespace {

CSessionStore& store() {
    // Built on the first call rather than at program start; the language lets only one thread
    // construct it.
    static CSessionStore instance;
    return instance;
}

std::vector<IDSession*> handOut(const CSessionStore::Selector& selects) {
    const std::vector<SessionRecord> records = store().GetAllSessions(selects);
    std::vector<IDSession*> sessions;
    // With the room reserved, push_back cannot throw after new has succeeded, which would leak the
    // session just built.
    sessions.reserve(records.size());
    try {
        for (const SessionRecord& record : records) sessions.push_back(new CSessionImplementation(record));
    } catch (...) {
        // The caller never receives this vector, so the sessions built so far must be freed here.
        FreeSessionTable(sessions);
        throw;
    }
    return sessions;
}

// When the store reports false, the only trace is a line on standard error; the caller gets no
// result.
void update(const std::string& sessionId, const char* failure, const CSessionStore::Change& change) {
    if (!store().SetSessionInfo(sessionId, change)) std::fprintf(stderr, "%s\n", failure);
}

void setPersist(const std::string& sessionId, bool persist) {
    update(sessionId, "CSessionStore::SetPersist: Unable to set persist flag",
           [&](SessionRecord& record) { record.persist = persist; });
}

}  // namespace

std::string CreateSession(const std::string& applicationName, const std::string& label,
                          const std::string& sourceName, bool persist) {
    return store().CreateSession(applicationName, label, sourceName, persist);
}

IDSession* GetSession(const std::string& sessionId) {
    const auto record = store().GetSession(sessionId);
    return record ? new CSessionImplementation(*record) : nullptr;
}

std::vector<IDSession*> GetAllSessions(const std::string& applicationName) {
    return handOut([&](const SessionRecord& record) {
        return applicationName.empty() || record.applicationName.get() == applicationName;
    });
}

std::vector<IDSession*> GetAllSessions(std::int64_t from, std::int64_t to) {
    return handOut([&](const SessionRecord& record) {
        // Both ends count: 100 to 200 takes in sessions created at 100 and at 200. A `from` above
        // `to` selects none.
        return from <= record.creationTime.get() && record.creationTime.get() <= to;
    });
}

void FreeSession(IDSession*& session) {
    // The cast holds only for sessions built as CSessionImplementation, as they are in this file.
    // Null is allowed, and clearing the caller's pointer makes a second call do nothing.
    delete static_cast<CSessionImplementation*>(session);
    session = nullptr;
}

void FreeSessionTable(std::vector<IDSession*>& sessions) {
    for (IDSession*& session : sessions) FreeSession(session);
    sessions.clear();
}

std::string GetStatus(const std::string& sessionId) {
    const auto record = store().GetSession(sessionId);
    // An unknown id gives an empty string, the same as an empty status.
    return record ? record->status.get() : "";
}

std::string GetDataCacheFilename(const std::string& sessionId) {
    const auto record = store().GetSession(sessionId);
    return record ? record->dataCacheFilename.get() : "";
}

void SetStatus(const std::string& sessionId, const std::string& status) {
    update(sessionId, "CSessionStore::SetStatus: Unable to set Status",
           [&](SessionRecord& record) { record.status.set(status); });
}

void SetDataCacheFilename(const std::string& sessionId, const std::string& name) {
    update(sessionId, "CSessionStore::SetDataCacheFilename: Unable to set the data cache file name",
           [&](SessionRecord& record) { record.dataCacheFilename.set(name); });
}

void SetPersistSession(const std::string& sessionId) { setPersist(sessionId, true); }

void ClearPersistSession(const std::string& sessionId) { setPersist(sessionId, false); }

void DeleteSession(const std::string& sessionId) {
    store().DeleteSessions([&](const SessionRecord& record) { return record.sessionId.get() == sessionId; });
}

void DeleteAllSessions() {
    // Spares sessions whose persist flag is set; DestroyAllSessions takes those too.
    store().DeleteSessions([](const SessionRecord& record) { return record.persist == 0; });
}

void DestroyAllSessions() {
    store().DeleteSessions([](const SessionRecord&) { return true; });
}

void SetSessionRootPath(const std::string& path) { store().SetSessionRootPath(path); }

void DestroySessionStore() {}

}  // namespace OVEX

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/Export.h"
#include "sessionstore/IDSession.h"

// A session is a row of a machine-wide table and a folder of its own. Any number of threads and
// processes may use the table at once. Failures are CExceptions with the codes below.
namespace OVEX {

enum SessionStoreError : int {
    /// The table can't be read or written, or holds too many sessions, or a folder can't be removed.
    kSessionTableError = 6000,
    kSessionTableOpenError = 6001,  ///< The table can't be opened, or is no regular file.
    kSessionFolderError = 6002,     ///< The root or a session's folder can't be created.
};

/// Gives the new session's id. The texts are cut to 80, 128 and 30 bytes. The session's folder is one that
/// no record of the table names, even when that record's folder is gone.
OVEX_API std::string CreateSession(const std::string& applicationName, const std::string& label,
                                   const std::string& sourceName, bool persist);

/// Null when there is no such session.
OVEX_API IDSession* GetSession(const std::string& sessionId);
/// In creation order. An empty name selects every session.
OVEX_API std::vector<IDSession*> GetAllSessions(const std::string& applicationName);
/// The sessions created between two times, both included.
OVEX_API std::vector<IDSession*> GetAllSessions(std::int64_t from, std::int64_t to);

/// Both leave their argument empty.
OVEX_API void FreeSession(IDSession*& session);
OVEX_API void FreeSessionTable(std::vector<IDSession*>& sessions);

/// Empty when there is no such session.
OVEX_API std::string GetStatus(const std::string& sessionId);
OVEX_API std::string GetDataCacheFilename(const std::string& sessionId);

/// These ignore an unknown id, and throw only when the table can't be opened or read; other failures go to
/// standard error. A status is cut to 256 bytes, a file name to 30.
OVEX_API void SetStatus(const std::string& sessionId, const std::string& status);
OVEX_API void SetDataCacheFilename(const std::string& sessionId, const std::string& name);
OVEX_API void SetPersistSession(const std::string& sessionId);
OVEX_API void ClearPersistSession(const std::string& sessionId);

/// The deletions remove folders and records. At a folder that can't be removed they throw, keeping that
/// session and those after it.
OVEX_API void DeleteSession(const std::string& sessionId);
/// Spares the persistent sessions.
OVEX_API void DeleteAllSessions();
OVEX_API void DestroyAllSessions();

/// From now on this process keeps its sessions in `path`/Session. `path` itself must exist.
OVEX_API void SetSessionRootPath(const std::string& path);

/// Does nothing: the store lives until the library is unloaded.
OVEX_API void DestroySessionStore();

}  // namespace OVEX

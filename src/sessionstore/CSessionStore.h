#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sessionstore/SessionRecord.h"

namespace OVEX {

/// The operations on the session table. Each opens the file for itself and holds the file's lock from
/// its first read to its last write; nothing of the table is kept between them.
class CSessionStore {
public:
    /// The most sessions that a table holds. A longer table is refused with CException 6000 after this
    /// many records have been read, and no session is added to a full one, so that a damaged or foreign
    /// file costs bounded time and memory (840 bytes a record).
    static constexpr std::size_t kMaxSessions = 100'000;

    using Selector = std::function<bool(const SessionRecord&)>;
    using Change = std::function<void(SessionRecord&)>;

    /// Takes the machine's root from the environment.
    CSessionStore();

    /// Ends in "/Session/".
    std::string GetSessionRoot() const;
    void SetSessionRootPath(const std::string& path);

    std::string CreateSession(const std::string& applicationName, const std::string& label,
                              const std::string& sourceName, bool persist) const;
    std::optional<SessionRecord> GetSession(const std::string& sessionId) const;
    std::vector<SessionRecord> GetAllSessions(const Selector& selects) const;

    /// Changes the first record with that id, if any. False after a line on standard error.
    bool SetSessionInfo(const std::string& sessionId, const Change& change) const;

    void DeleteSessions(const Selector& selects) const;

private:
    mutable std::mutex rootMutex_;
    std::string root_;
};

}  // namespace OVEX

#pragma once

#include <cstdint>
#include <string>

#include "common/Export.h"

namespace OVEX {

/// A session as it was when it was read. Give it back through FreeSession() or FreeSessionTable().
class OVEX_API IDSession {
public:
    IDSession();
    IDSession(const IDSession&);
    IDSession& operator=(const IDSession&);

    virtual std::string GetSessionId() const = 0;
    virtual std::string GetLabel() const = 0;
    /// Seconds since 1970, UTC.
    virtual std::int64_t GetCreationTime() const = 0;
    virtual std::string GetApplicationName() const = 0;
    /// The session's own folder.
    virtual std::string GetTemporaryStorage() const = 0;
    virtual bool IsPersistent() const = 0;
    virtual std::string GetStatus() const = 0;
    virtual std::string GetDataCacheFilename() const = 0;
    virtual std::string GetSourceName() const = 0;

protected:
    ~IDSession();  // NOLINT(performance-trivially-destructible): the library exports it.
};

}  // namespace OVEX

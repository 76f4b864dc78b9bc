/*
 * Presents one stored session record through the IDSession interface. The constructor copies the
 * record and the getters read that copy, so an object needs no open table or lock, and later
 * changes to the table do not show in it.
 */
#pragma once

#include "sessionstore/IDSession.h"
#include "sessionstore/SessionRecord.h"

namespace OVEX {

/// The class of every session that the library hands out.
class CSessionImplementation final : public IDSession {
public:
    explicit CSessionImplementation(const SessionRecord& record) : record_(record) {}

    std::string GetSessionId() const override { return record_.sessionId.get(); }
    std::string GetLabel() const override { return record_.label.get(); }
    std::int64_t GetCreationTime() const override { return record_.creationTime.get(); }
    std::string GetApplicationName() const override { return record_.applicationName.get(); }
    std::string GetTemporaryStorage() const override { return record_.temporaryStorage.get(); }
    // The record keeps the flag as a number; any value but 0 counts as persistent.
    bool IsPersistent() const override { return record_.persist != 0; }
    std::string GetStatus() const override { return record_.status.get(); }
    std::string GetDataCacheFilename() const override { return record_.dataCacheFilename.get(); }
    std::string GetSourceName() const override { return record_.sourceName.get(); }

private:
    SessionRecord record_;
};

}  // namespace OVEX

/*
 * Keeps sessions as fixed-size records in SessionTable.dat under a root folder, with a folder for
 * each session's temporary data beside it. An operation copies the root, opens a Table on it,
 * locks, seeks to the beginning, reads records and does its writing before it unlocks. When it
 * leaves early by an exception or a return, the Table's destructor closes the file. The mutex
 * guards just the root's text; the file lock orders access to the table.
 */
#include "sessionstore/CSessionStore.h"

#include <cstdio>
#include <ctime>
#include <set>

#include "common/files/Paths.h"
#include "common/messages/Messages.h"
#include "common/strings/Strings.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Uuid.h"
#include "sessionstore/CRecordFile.h"
#include "sessionstore/SessionFolder.h"
#include "sessionstore/SessionStore.h"

namespace OVEX {
namespace {

constexpr const char* kSource = "sessionstore/src/CSessionStore";
constexpr const char* kRootSuffix = "/Session/";
// Signed, because SetSessionInfo() negates it to step back one record.
constexpr std::int32_t kRecordSize = sizeof(SessionRecord);

// Starts from ALLUSERSPROFILE, or gives ".." without it. When that path lacks "ProgramData", the
// last component of APPDATA is added, so "All Users" and a path ending in "\Application Data" give
// "All Users/Application Data"; an APPDATA that is unset or has no backslash adds nothing.
std::string machineDataFolder() {
    const auto profile = platform::environmentVariable("ALLUSERSPROFILE");
    if (!profile) return "..";

    std::string folder = *profile;
    if (!contains(folder, "ProgramData")) {
        const std::string appData = platform::environmentVariable("APPDATA").value_or("");
        if (const auto last = appData.rfind('\\'); last != appData.npos)
            folder += '/' + appData.substr(last + 1);
    }
    return folder + "/Corvane/Plexa/Murexa/18.2";
}

// The default argument is evaluated at the call, so the exception carries the caller's line.
void require(int result, const char* message, int line = __builtin_LINE()) {
    if (result != 0) throw makeError(kSessionTableError, message, kSource, line);
}

bool fail(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    return false;
}

/// The open table of a root. Leaving its scope releases the lock.
class Table : public CRecordFile {
public:
    explicit Table(const std::string& root,
                   const char* openFailure = "SessionStore: Failed to open Session Table record file")
        : CRecordFile(root + "SessionTable.dat") {
        // Looking again covers a root that another process has just created.
        if (!platform::pathExists(root) && platform::createNewFolder(root) != 0 &&
            !platform::pathExists(root)) {
            throw makeError(kSessionFolderError, "SessionStore: Failed to open Session Directory", kSource);
        }
        if (OpenRecordFile() != 0) throw makeError(kSessionTableOpenError, openFailure, kSource);
    }

    /// False at the end of the table. Counts from the last seek to its beginning.
    bool read(SessionRecord& record) {
        const int result = ReadRecord(&record, kRecordSize);
        if (result == kEndOfFile) return false;
        require(result, "SessionStore: Failed to read the record file");
        if (++read_ > CSessionStore::kMaxSessions) throw tooLarge();
        return true;
    }

    int SeekBeginOfFile() {
        // Gives each pass from the beginning the full allowance. The base method is not virtual,
        // so a call through a CRecordFile would leave the count.
        read_ = 0;
        return CRecordFile::SeekBeginOfFile();
    }

    /// The last components of the records' folder paths. Throws when the table is full.
    std::set<std::string> folderNames() {
        std::set<std::string> names;
        std::size_t count = 0;
        for (SessionRecord record; read(record); ++count)
            names.emplace(getFileName(trimRight(record.temporaryStorage.get(), "/")));
        // Counts records because equal names merge in the set. A table of exactly 100,000 gets
        // past read() but is refused here, as it has no room for another.
        if (count >= CSessionStore::kMaxSessions) throw tooLarge();
        return names;
    }

    /// A writer killed while a deletion rewrote the table may have left a record in its old place as
    /// well; the first copy is the one that updates reach, so a later one with the same id is dropped.
    std::vector<SessionRecord> readAll() {
        std::vector<SessionRecord> records;
        std::set<std::string> ids;
        stored_ = 0;
        for (SessionRecord record; read(record);) {
            if (ids.insert(record.sessionId.get()).second) records.push_back(record);
            // Counts dropped repeats too, so that DeleteSessions() can tell that the file is
            // longer than the list.
            ++stored_;
        }
        return records;
    }

    /// The records that the last readAll() met, repeats included.
    std::size_t stored() const { return stored_; }

    /// Stops behind the record that it gives.
    std::optional<SessionRecord> find(const std::string& sessionId) {
        for (SessionRecord record; read(record);) {
            if (record.sessionId.get() == sessionId) return record;
        }
        return std::nullopt;
    }

    int write(const SessionRecord& record) { return WriteRecord(&record, kRecordSize); }

    /// Records only move towards the front and the tail goes last, so an interruption loses none.
    void shrinkTo(const std::vector<SessionRecord>& records) {
        constexpr const char* kWriteFailure = "SessionStore: Failed to write Session to record file";
        require(SeekBeginOfFile(), "SessionStore: Fail to Seek Begining of record file");
        // Deleting B from A B C D writes A C D over the first three places. A stop after C leaves
        // A C C D, whose second C readAll() drops. This needs the records in table order.
        for (const SessionRecord& record : records) require(write(record), kWriteFailure);
        require(EraseContentOfFile(), kWriteFailure);
    }

private:
    static CException tooLarge(int line = __builtin_LINE()) {
        return makeError(kSessionTableError,
                         "SessionStore: Session Table record file holds too many sessions", kSource, line);
    }

    std::size_t stored_ = 0;
    std::size_t read_ = 0;
};

}  // namespace

CSessionStore::CSessionStore() : root_(machineDataFolder() + kRootSuffix) {}

std::string CSessionStore::GetSessionRoot() const {
    // The copy made under the mutex lets an operation keep one root throughout, even if
    // SetSessionRootPath() runs meanwhile.
    const std::lock_guard lock(rootMutex_);
    return root_;
}

void CSessionStore::SetSessionRootPath(const std::string& path) {
    const std::lock_guard lock(rootMutex_);
    root_ = path + kRootSuffix;
}

std::string CSessionStore::CreateSession(const std::string& applicationName, const std::string& label,
                                         const std::string& sourceName, bool persist) const {
    const std::string root = GetSessionRoot();
    Table table(root);
    require(table.LockRecordFile(), "SessionStore: Fail to Lock record file");
    // A record may name a folder that is gone, removed by hand or by a deletion that was killed before it
    // rewrote the table; that name stays taken while the record is there.
    require(table.SeekBeginOfFile(), "SessionStore: Fail to Seek Begining of record file");
    // Reads to the end, so a full table is refused before a folder is made.
    const std::set<std::string> taken = table.folderNames();
    // Still needed after that reading, which may have run into a torn record; the write must start
    // on a multiple of the record size.
    require(table.SeekEndOfFile(kRecordSize), "SessionStore: Fail Seeking end of record file");

    SessionRecord record;
    record.sessionId.set(platform::newUuid());
    record.label.set(label);
    record.creationTime.set(std::time(nullptr));
    record.applicationName.set(applicationName);
    // The folder's name is built from the creation time, which must be set before.
    record.temporaryStorage.set(createSessionFolder(root, record.creationTime.get(), taken));
    record.persist = persist;
    record.sourceName.set(sourceName);

    const int result = table.write(record);
    // Without a record nothing would lead to the folder, so it is removed before require() throws.
    if (result != 0) removeSessionFolder(root, record.temporaryStorage.get());
    require(result, "SessionStore: Fail to write session to record file");
    require(table.UnLockRecordFile(), "SessionStore: Fail to UnLock record file");
    return record.sessionId.get();
}

std::optional<SessionRecord> CSessionStore::GetSession(const std::string& sessionId) const {
    Table table(GetSessionRoot());
    require(table.LockRecordFile(), "SessionStore: Failed to Locking the record file");
    require(table.SeekBeginOfFile(), "SessionStore: Failed to Seek begining of record file");
    const auto record = table.find(sessionId);
    require(table.UnLockRecordFile(), "SessionStore: Failed to UnLock the record file");
    return record;
}

std::vector<SessionRecord> CSessionStore::GetAllSessions(const Selector& selects) const {
    Table table(GetSessionRoot());
    require(table.LockRecordFile(), "SessionStore: Error Locking the record file");
    require(table.SeekBeginOfFile(), "SessionStore: Seeking begining of record file");
    std::vector<SessionRecord> records = table.readAll();
    require(table.UnLockRecordFile(), "SessionStore: Error UnLocking the record file");
    // The selector runs after the unlock, so a slow one does not keep other processes waiting.
    std::erase_if(records, std::not_fn(selects));
    return records;
}

// Failures to lock, seek, write or unlock give false, while failures to open or read throw. An
// unknown id changes nothing and gives true if the unlock succeeds.
bool CSessionStore::SetSessionInfo(const std::string& sessionId, const Change& change) const {
    Table table(GetSessionRoot(), "CSessionStore::SetSessionInfo: Failed to open Session Table record file");
    if (table.LockRecordFile() != 0) return fail("SetSessionInfo: Unable to lock the record file");
    if (table.SeekBeginOfFile() != 0)
        return fail("CSessionStore::SetSessionInfo: Unable to seek begin of record file");

    if (auto record = table.find(sessionId)) {
        change(*record);
        // find() has read past the record: with 840 bytes each, the third ends at 2520, and one
        // step back is 1680, where it starts.
        if (table.SeekFilePosFromCurrent(-kRecordSize) != 0) {
            return fail("CSessionStore::SetSessionInfo: Unable to seek the record file");
        }
        if (table.write(*record) != 0) {
            return fail("CSessionStore::SetSessionInfo: Failed to write record to the record file");
        }
    }
    return table.UnLockRecordFile() == 0 ||
           fail("CSessionStore::SetSessionInfo: Unable to Unlock the record file");
}

// Removes folders first and rewrites the table afterwards, so a stop in between leaves a record
// without a folder, not a folder that no record names.
void CSessionStore::DeleteSessions(const Selector& selects) const {
    const std::string root = GetSessionRoot();
    Table table(root);
    require(table.LockRecordFile(), "SessionStore: Fail to Lock record file");
    require(table.SeekBeginOfFile(), "SessionStore: Fail to Seek Begining of record file");

    const std::vector<SessionRecord> records = table.readAll();
    std::vector<SessionRecord> kept;
    bool stuck = false;
    for (const SessionRecord& record : records) {
        // After the first folder that cannot be removed, the rest are kept without asking the
        // selector. With A, B and C selected and B stuck, A goes while B and C stay.
        if (!stuck && selects(record)) {
            if (removeSessionFolder(root, record.temporaryStorage.get())) continue;
            stuck = true;
        }
        kept.push_back(record);
    }
    // stored() includes repeats, so a table with a duplicate is rewritten even when nothing was
    // selected; a table that loses nothing is not touched.
    if (kept.size() < table.stored()) table.shrinkTo(kept);

    require(table.UnLockRecordFile(), "SessionStore: Failed to UnLock record file");
    // Thrown last, so the table already lacks the sessions whose folders are gone.
    if (stuck)
        throw makeError(kSessionTableError, "SessionStore: Cannot remove temporary directory", kSource);
}

}  // namespace OVEX

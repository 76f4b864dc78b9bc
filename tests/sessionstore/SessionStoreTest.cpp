/*
 * Exercises the session store through its free functions and checks the outcome both through the
 * sessions handed back and in the bytes of the table file. The fixture points the store at a fresh
 * temporary root before the body of each of its tests, so they begin without sessions. Sessions
 * that the store hands out belong to the caller, so small helpers copy the wanted values and free
 * the sessions at once. Later tests damage the table, put other things in its place, or run the
 * store from several processes and threads, and check which sessions and folders remain.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "platform/FileSystem.h"
#include "sessionstore/CSessionStore.h"
#include "sessionstore/SessionStore.h"
#include "support/ErrorCode.h"
#include "support/NotAFile.h"
#include "support/TempFolder.h"

namespace OVEX {
namespace {

using test::errorCodeOf;
using testing::ElementsAre;

constexpr const char* kTable = "Session/SessionTable.dat";
// The sum of the field widths, 40 + 128 + 8 + 80 + 260 + 1 + 256 + 30 + 37. Records follow each
// other without a header, so record n, counted from 0, begins at n * 840.
constexpr std::size_t kRecordSize = 840;
// The id, label, creation time and application come before the folder path: 40 + 128 + 8 + 80 =
// 256.
constexpr std::size_t kPathOffset = 256;
constexpr std::size_t kPathWidth = 260;

// Fills up with zero bytes, as the fields of the table are; a text longer than the width is cut.
std::string padded(std::string text, std::size_t width) {
    text.resize(width);
    return text;
}

// The labels are copied before the sessions are freed, so the pointers the caller passed in are
// dangling afterwards.
std::vector<std::string> labelsOf(std::vector<IDSession*> sessions) {
    std::vector<std::string> labels;
    for (const IDSession* session : sessions) labels.push_back(session->GetLabel());
    FreeSessionTable(sessions);
    return labels;
}

std::vector<std::string> labels() { return labelsOf(GetAllSessions("")); }

// Reads one field of a session and frees the session, which is why the value is copied first. An
// id without a session gives a default value, such as an empty string or 0.
template <class Value>
Value fieldOf(const std::string& id, Value (IDSession::*getter)() const) {
    IDSession* session = GetSession(id);
    const Value value = session ? (session->*getter)() : Value();
    FreeSession(session);
    return value;
}

std::string folderOf(const std::string& id) { return fieldOf(id, &IDSession::GetTemporaryStorage); }

std::string create(const std::string& label, bool persist = false) {
    return CreateSession("app", label, "source", persist);
}

struct SessionStore : testing::Test {
    SessionStore() { SetSessionRootPath(root.path()); }

    test::TempFolder root;
};

// The label is two characters longer than its field, which shows that it is cut to 128 and needs
// no closing zero byte.
TEST_F(SessionStore, WritesTheRecordLayout) {
    const std::string id = create(std::string(130, 'l'), true);
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(labels().at(0), std::string(128, 'l'));

    const std::time_t created = fieldOf(id, &IDSession::GetCreationTime);
    EXPECT_NEAR(created, std::time(nullptr), 60);
    char name[32];
    // The folder is named after the creation time in UTC with a two-digit year. The erase below
    // drops the century: SS_20300102_030405_001 becomes SS_300102_030405_001.
    std::strftime(name, sizeof name, "SS_%Y%m%d_%H%M%S_001", std::gmtime(&created));
    const std::string folder = root.path("Session/" + std::string(name).erase(3, 2));
    EXPECT_TRUE(platform::isFolder(folder));

    // Compares the whole file, so a change to any width, order or padding fails here. The byte \1
    // is the persist flag, set because the session was created persistent.
    EXPECT_EQ(root.read(kTable), padded(id, 40) + std::string(128, 'l') +
                                     std::string(reinterpret_cast<const char*>(&created), 8) +
                                     padded("app", 80) + padded(folder, 260) + '\1' + padded("ok", 256) +
                                     padded("DataCache.db", 30) + padded("source", 37));
}

// The application names differ only in case, and the shortened id lacks just its first character:
// both must match exactly.
TEST_F(SessionStore, SelectsByIdApplicationAndTime) {
    const std::string first = CreateSession("one", "a", "", false);
    const std::string last = CreateSession("One", "b", "", false);
    EXPECT_EQ(GetSession(first.substr(1)), nullptr);
    EXPECT_THAT(labelsOf(GetAllSessions("One")), ElementsAre("b"));

    const auto from = fieldOf(first, &IDSession::GetCreationTime);
    const auto to = fieldOf(last, &IDSession::GetCreationTime);
    // Both ends of the range are inclusive, so this holds even when the two sessions were made in
    // the same second and from equals to.
    EXPECT_THAT(labelsOf(GetAllSessions(from, to)), ElementsAre("a", "b"));
    EXPECT_THAT(labelsOf(GetAllSessions(0, from - 1)), ElementsAre());
    EXPECT_THAT(labelsOf(GetAllSessions(to + 1, INT64_MAX)), ElementsAre());
}

TEST_F(SessionStore, AnUpdateChangesOneFieldOfOneRecord) {
    create("a");
    const std::string id = create("b");
    create("c");
    std::string expected = root.read(kTable);

    // An update for an id that is not in the table is no error and leaves the file as it was.
    SetStatus("unknown", "lost");
    SetStatus(id, std::string(300, 's'));
    SetDataCacheFilename(id, std::string(40, 'f'));
    // Offset 517 is the status, after the path at 256, its 260 bytes and the flag byte; 286 covers
    // the status (256) and the file name (30). One record size further on is "b", the second
    // record.
    expected.replace(kRecordSize + 517, 286, std::string(256, 's') + std::string(30, 'f'));
    EXPECT_EQ(root.read(kTable), expected);
    EXPECT_EQ(GetStatus(id), std::string(256, 's'));
    EXPECT_EQ(GetDataCacheFilename(id), std::string(30, 'f'));
    EXPECT_EQ(GetStatus("unknown"), "");
}

TEST_F(SessionStore, DeletesFoldersAndRecords) {
    const std::string a = create("a"), b = create("b"), c = create("c", true);
    create("d", true);
    const std::string folder = folderOf(a);
    // The write helper is given a path relative to the root, so the root and its slash are cut
    // off. The nested file makes the deletion work through a folder that is not empty.
    root.write(folder.substr(root.path().size() + 1) + "/deep/cache", "data");
    // The folder of "c" is gone before its session is deleted; the deletion must still drop the
    // record.
    platform::removeTree(folderOf(c));

    DeleteSession(a);
    EXPECT_FALSE(platform::pathExists(folder));
    EXPECT_THAT(labels(), ElementsAre("b", "c", "d"));
    // Swaps the flags of "b" and "c", so that DeleteAllSessions must go by the current flag and
    // not by the one given at creation.
    SetPersistSession(b);
    ClearPersistSession(c);
    DeleteAllSessions();
    EXPECT_THAT(labels(), ElementsAre("b", "d"));
    // Unlike DeleteAllSessions, this also removes persistent sessions. The table stays as an empty
    // file, the one entry left in the folder.
    DestroyAllSessions();
    EXPECT_EQ(root.read(kTable), "");
    EXPECT_EQ(platform::listFolder(root.path("Session")).size(), 1U);
}

// Sessions go in table order: "a" is deleted, "b" fails and "c" is not reached. The table must
// then still hold "b" and "c", so that no record is lost while its folder exists.
TEST_F(SessionStore, ADeletionStopsAtAFolderThatCannotBeRemoved) {
    create("a");
    const std::string stuck = folderOf(create("b"));
    create("c");
    ASSERT_TRUE(platform::writeFile(stuck + "/cache", "data"));

    // Permissions do not hold the superuser back.
    const bool superuser = ::geteuid() == 0;
    constexpr uid_t kNobody = 65534;
    // The unprivileged user must be able to change the table and the session folder, so that the
    // read-only folder of "b" is the only obstacle.
    for (const std::string& path : {root.path(), root.path("Session"), root.path(kTable)})
        ::chmod(path.c_str(), 0777);
    ::chmod(stuck.c_str(), 0555);
    ASSERT_TRUE(!superuser || ::seteuid(kNobody) == 0);
    EXPECT_EQ(errorCodeOf(DestroyAllSessions), kSessionTableError);
    // Only the effective user was changed, so the superuser can return; this has to come before
    // the permissions are restored.
    ASSERT_TRUE(!superuser || ::seteuid(0) == 0);
    ::chmod(stuck.c_str(), 0755);
    EXPECT_THAT(labels(), ElementsAre("b", "c"));
}

TEST_F(SessionStore, DeletesNothingOutsideItsOwnFolders) {
    const std::string precious = root.write("SS_1/precious", "data");
    const std::string bystander = folderOf(create("bystander", true));
    const std::string link = root.path("Session/SS_2");
    ASSERT_EQ(::symlink(root.path("SS_1").c_str(), link.c_str()), 0);
    // A link inside a session's own folder: the first deletion below must remove the link and not
    // follow it.
    ASSERT_EQ(::symlink(root.path("SS_1").c_str(), (folderOf(create("linking")) + "/link").c_str()), 0);

    for (const std::string& path :
         {root.path("SS_1"), root.path("Session/../SS_1"), root.path("Session/"), root.path("Session/.."),
          root.path(kTable), link + '/', link, std::string()}) {
        create("forged");
        std::string table = root.read(kTable);
        // Overwrites the path in the last record, that of "forged". With a table of two records
        // this starts at 1680 - 840 + 256 = 1096.
        root.write(kTable, table.replace(table.size() - kRecordSize + kPathOffset, kPathWidth,
                                         padded(path, kPathWidth)));
        DeleteAllSessions();
        EXPECT_TRUE(platform::isFile(precious) && platform::isFolder(bystander)) << path;
        // The forged record goes although the path it names is left alone, so a bad path does not
        // block later deletions.
        EXPECT_THAT(labels(), ElementsAre("bystander")) << path;
    }
}

TEST_F(SessionStore, ATornLastRecordIsIgnoredAndOverwritten) {
    create("a");
    const std::string table = root.read(kTable);
    // Adds 500 of the 840 bytes of a record, as a write that was cut off would. The next session
    // must start at 840, not at 1340, or the records after it would be misaligned.
    root.write(kTable, table + table.substr(0, 500));
    EXPECT_THAT(labels(), ElementsAre("a"));
    create("b");
    EXPECT_THAT(labels(), ElementsAre("a", "b"));
}

TEST_F(SessionStore, ARepeatedSessionIsReadOnceAndWrittenOnce) {
    create("a");
    const std::string b = create("b");
    create("c");
    const std::string table = root.read(kTable);
    // What a deletion of "a" leaves when its writer is killed before it cuts the table short.
    root.write(kTable, table.substr(kRecordSize) + table.substr(2 * kRecordSize));

    EXPECT_THAT(labels(), ElementsAre("b", "c"));
    EXPECT_THAT(labelsOf(GetAllSessions("app")), ElementsAre("b", "c"));
    DeleteSession(b);
    // Deleting "b" also clears the repeated record, so exactly one copy of "c" remains.
    EXPECT_EQ(root.read(kTable), table.substr(2 * kRecordSize));
}

TEST_F(SessionStore, AFolderThatARecordNamesIsNeverHandedOutAgain) {
    // What a deletion killed between removing the folder and rewriting the table leaves, or a hand that
    // removed the folder: the record stays and its folder is gone.
    const auto sessionWithoutFolder = [] {
        const std::string id = create("gone");
        platform::removeTree(folderOf(id));
        return id;
    };
    // A process that has not made this name yet, as every other process may be.
    const auto inAnotherProcess = [&] {
        // The child leaves through _exit, so it does not run the rest of the test or remove the
        // temporary folder that it shares with the parent.
        if (const pid_t child = ::fork(); child != 0) {
            int status = -1;
            ::waitpid(child, &status, 0);
            return status == 0;
        }
        sessionWithoutFolder();
        ::_exit(0);
    };

    for (const bool elsewhere : {false, true}) {
        // Folder names contain the second, so a clash is possible only when both sessions fall
        // into the same one. The loop repeats until they do, up to five times.
        for (int attempt = 0;; ++attempt) {
            ASSERT_LT(attempt, 5) << "no two sessions in one second";
            DestroyAllSessions();
            if (elsewhere) {
                ASSERT_TRUE(inAnotherProcess());
            } else {
                sessionWithoutFolder();
            }
            const std::string next = create("next");
            std::vector<IDSession*> sessions = GetAllSessions("");
            ASSERT_EQ(sessions.size(), 2U);
            const bool sameSecond = sessions[0]->GetCreationTime() == sessions[1]->GetCreationTime();
            EXPECT_NE(sessions[0]->GetTemporaryStorage(), sessions[1]->GetTemporaryStorage()) << elsewhere;
            FreeSessionTable(sessions);
            if (sameSecond) break;
        }
    }
}

TEST_F(SessionStore, ATableThatIsNoRegularFileIsRefused) {
    const test::Watchdog watchdog;
    const std::string table = root.path(kTable);
    const std::function<void()> operations[] = {
        [] { labels(); },
        [] { create("a"); },
        [] { GetStatus("id"); },
        [] { SetStatus("id", "lost"); },
        [] { DestroyAllSessions(); },
    };
    const auto refused = [&](const char* kind) {
        for (const auto& operation : operations)
            EXPECT_EQ(errorCodeOf(operation), kSessionTableOpenError) << kind;
        // The table is still the only entry, so the refused create left no session folder behind.
        EXPECT_EQ(platform::listFolderNames(root.path("Session")),
                  std::vector<std::string>{"SessionTable.dat"});
        platform::removeFile(table);
    };
    for (const test::NotAFile kind : test::kNotFiles) {
        test::placeNotAFile(table, kind);
        refused(test::describe(kind));
    }
    // This device never reaches an end of file, so reading it to the end would not return.
    ASSERT_EQ(::symlink("/dev/urandom", table.c_str()), 0);
    refused("/dev/urandom");
}

TEST_F(SessionStore, ATableOfTooManySessionsIsRefusedInBoundedTime) {
    const test::Watchdog watchdog;
    constexpr std::uint64_t kFull = CSessionStore::kMaxSessions * kRecordSize;
    const std::string table = root.path(kTable);
    // One record more than the limit is refused, and so is a far larger file, whichever operation
    // meets it.
    for (const std::uint64_t size : {kFull + kRecordSize, test::kHugeFileSize}) {
        test::placeSparseFile(table, size);
        EXPECT_EQ(errorCodeOf(labels), kSessionTableError) << size;
        EXPECT_EQ(errorCodeOf([] { GetStatus("missing"); }), kSessionTableError) << size;
        EXPECT_EQ(errorCodeOf(DestroyAllSessions), kSessionTableError) << size;
    }

    // A full table is still read, but takes no further session.
    test::placeSparseFile(table, kFull);
    // The records of the sparse file are all alike, so they count as one repeated session.
    EXPECT_EQ(labels().size(), 1U);
    EXPECT_EQ(errorCodeOf([] { create("a"); }), kSessionTableError);
    EXPECT_EQ(platform::fileInfo(table).size, kFull);
    EXPECT_EQ(platform::listFolderNames(root.path("Session")).size(), 1U);
}

TEST_F(SessionStore, ReportsRootsThatItCannotUse) {
    platform::createFolders(root.path(kTable));
    EXPECT_EQ(errorCodeOf(labels), kSessionTableOpenError);
    SetSessionRootPath(root.path("missing"));
    EXPECT_EQ(errorCodeOf(labels), kSessionFolderError);

    // Even without the root, a slash, 240 characters, another slash and the 28 of
    // Session/SS_yymmdd_hhmmss_001 make 270, more than the 260 of the path field. Only creating
    // needs that path, so reading still works.
    const std::string tooLong = root.path(std::string(240, 'x'));
    platform::createFolders(tooLong);
    SetSessionRootPath(tooLong);
    EXPECT_EQ(errorCodeOf([] { create("a"); }), kSessionFolderError);
    EXPECT_THAT(labels(), ElementsAre());
}

TEST_F(SessionStore, ProcessesAndThreadsLoseNoSession) {
    constexpr int kProcesses = 4, kRounds = 20;
    const auto work = [] {
        // Creations, flag updates and deletions overlap, so an unlocked rewrite of the table by
        // one writer would drop the records another has just added.
        for (int round = 0; round < kRounds; ++round) {
            const std::string passing = create("passing");
            SetPersistSession(create("kept"));
            DeleteSession(passing);
        }
    };
    std::vector<pid_t> children;
    for (int i = 0; i < kProcesses; ++i) {
        // The parent gets the child's id and goes on to the next; the child gets 0, does the work
        // in two threads and exits.
        if (children.emplace_back(::fork()) != 0) continue;
        std::thread other(work);
        work();
        other.join();
        ::_exit(0);
    }
    for (const pid_t child : children) {
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }

    std::vector<IDSession*> sessions = GetAllSessions("");
    std::set<std::string> folders;
    for (const IDSession* session : sessions) {
        EXPECT_TRUE(session->IsPersistent() && platform::isFolder(session->GetTemporaryStorage()));
        folders.insert(session->GetTemporaryStorage());
    }
    // 4 processes with 2 threads and 20 rounds each keep 160 sessions, and none may share a
    // folder.
    EXPECT_EQ(sessions.size(), 2U * kProcesses * kRounds);
    EXPECT_EQ(folders.size(), sessions.size());
    FreeSessionTable(sessions);
}

TEST(SessionStoreDeathTest, TheDefaultRootComesFromTheEnvironment) {
    // The store reads the environment once, so each case needs a process that has not used it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Returns whether a new session's folder lies under the expected root. As an exit code, true
    // is 1, which is what the death tests below ask for; a mismatch exits with 0.
    const auto usesRoot = [](const char* profile, const std::string& expected) {
        const test::TempFolder base;
        ::setenv("ALLUSERSPROFILE", base.path(profile).c_str(), 1);
        ::setenv("APPDATA", "C:\\Users\\Ann\\Data", 1);
        const std::string folder = base.path(expected + "/Corvane/Plexa/Murexa/18.2");
        platform::createFolders(folder);
        return folderOf(create("a")).starts_with(folder + "/Session/SS_");
    };
    EXPECT_EXIT(::_exit(usesRoot("ProgramData", "ProgramData")), testing::ExitedWithCode(1), "");
    // For a profile folder named All Users, the last part of APPDATA is added to the root;
    // ProgramData is used as it is.
    EXPECT_EXIT(::_exit(usesRoot("All Users", "All Users/Data")), testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace OVEX

// Input: the session table, which is then added to, changed and emptied.

#include <cstdlib>

#include "Fuzzer.h"
#include "sessionstore/SessionStore.h"
#include "support/TempFolder.h"

void OVEX::fuzz::readInput(std::string_view input) {
    static const test::TempFolder folder;
    folder.write("Session/SessionTable.dat", input);
    SetSessionRootPath(folder.path());
    const std::string id = CreateSession("fuzzer", "label", "source", true);

    std::vector<IDSession*> sessions = GetAllSessions("");
    const std::string firstId = sessions.at(0)->GetSessionId();
    FreeSessionTable(sessions);
    SetDataCacheFilename(firstId, GetStatus(firstId));
    sessions = GetAllSessions(0, INT32_MAX);
    FreeSessionTable(sessions);

    DeleteAllSessions();
    // Whatever the table held, the persistent session is still in it.
    if (GetStatus(id) != "ok") std::abort();
    DestroyAllSessions();
}

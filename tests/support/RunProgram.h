#pragma once

#include <cstdlib>
#include <string>

#include "support/TempFolder.h"

namespace OVEX::test {

/// Whether `program` succeeds when a shell runs it in `folder`. What it prints goes to the file "log".
inline bool runProgram(const TempFolder& folder, const std::string& program, const std::string& arguments) {
    // LeakSanitizer 14 crashes when it tracks the thread-local storage of a library loaded at run time.
    const std::string command = "cd '" + folder.path() +
                                "' && ASAN_OPTIONS=$ASAN_OPTIONS:intercept_tls_get_addr=0 '" + program +
                                "' " + arguments + " >log 2>&1";
    return std::system(command.c_str()) == 0;
}

}  // namespace OVEX::test

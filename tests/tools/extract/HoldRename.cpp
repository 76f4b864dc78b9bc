// Put before the C library of a program under test, this holds or fails the first rename() onto a file
// of a given name, so that a test can make a run meet another one, or a signal, at that point.
//
// HOLD_RENAME_AT names the file, or with a final '*' the start of its name. With HOLD_RENAME_FAIL set the
// rename fails as on a full disk; with HOLD_RENAME_RAISE, a signal number, the process is sent that signal,
// as from outside, and the rename then goes on; otherwise the program writes a byte to the pipe that the
// path HOLD_RENAME_READY opens (a named pipe, or /dev/fd/N) and waits until every writer has closed the
// pipe at HOLD_RENAME_GO.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool isHeldName(const char* path) {
    const char* held = std::getenv("HOLD_RENAME_AT");
    if (!held) return false;
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    const std::size_t length = std::strlen(held);
    if (length > 0 && held[length - 1] == '*') return std::strncmp(name, held, length - 1) == 0;
    return std::strcmp(name, held) == 0;
}

void waitForTheTest() {
    const int ready = ::open(std::getenv("HOLD_RENAME_READY"), O_WRONLY);
    (void)!::write(ready, "r", 1);
    ::close(ready);
    const int go = ::open(std::getenv("HOLD_RENAME_GO"), O_RDONLY);
    char byte;
    while (::read(go, &byte, 1) > 0) {
    }
    ::close(go);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int rename(const char* from, const char* to) {
    static bool done = false;
    if (!done && isHeldName(to)) {
        done = true;
        if (std::getenv("HOLD_RENAME_FAIL")) {
            errno = ENOSPC;
            return -1;
        }
        if (const char* signal = std::getenv("HOLD_RENAME_RAISE")) {
            ::kill(::getpid(), std::atoi(signal));
        } else {
            waitForTheTest();
        }
    }
    using Rename = int (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    return next(from, to);
}

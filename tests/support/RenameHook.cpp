/*
 * Defines rename() for the whole program and passes each call on to the next definition, unless
 * the installed hook turns it down. The hook is reached through one global pointer, so only one
 * RenameHook may live at a time, and it must outlast the renames it watches.
 */
#include "support/RenameHook.h"

#include <dlfcn.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace OVEX::test {
namespace {

struct Hook {
    std::string name;
    std::function<bool()> meanwhile;
    std::atomic<bool> met = false;
};

std::atomic<Hook*> current = nullptr;

bool isNamed(const char* path, const std::string& name) {
    const char* slash = std::strrchr(path, '/');
    // Only the last part counts: "out/a.tsv" and "a.tsv" both match the name "a.tsv".
    return name == (slash ? slash + 1 : path);
}

/// True when the rename may go on.
bool meetHook(const char* to) {
    Hook* hook = current.load();
    // Met once, so that what `meanwhile` renames goes through.
    if (!hook || !isNamed(to, hook->name) || hook->met.exchange(true)) return true;
    return hook->meanwhile();
}

}  // namespace

RenameHook::RenameHook(std::string name, std::function<bool()> meanwhile) {
    current.store(new Hook{std::move(name), std::move(meanwhile)});
}

RenameHook::~RenameHook() { delete current.exchange(nullptr); }

bool RenameHook::met() const {
    const Hook* hook = current.load();
    return hook && hook->met;
}

}  // namespace OVEX::test

extern "C" int rename(const char* from, const char* to) {
    if (!OVEX::test::meetHook(to)) {
        errno = ENOSPC;
        return -1;
    }
    using Rename = int (*)(const char*, const char*);
    // Looked up once, past this definition; calling rename() by name here would recurse without
    // end.
    static const auto next = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    return next(from, to);
}

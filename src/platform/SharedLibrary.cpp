/*
 * Holds a dlopen() handle whose undefined symbols are resolved at load, so a missing one fails
 * there.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace OVEX::platform {

SharedLibrary::SharedLibrary(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    // Copied at once, as later dl calls may replace the message.
    if (!handle_) error_ = dlerror();
}

SharedLibrary::~SharedLibrary() {
    if (handle_ && unload_) dlclose(handle_);
}

void* SharedLibrary::findSymbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

}  // namespace OVEX::platform

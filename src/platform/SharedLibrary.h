#pragma once

#include <string>

namespace OVEX::platform {

/// A library loaded at run time. It is unloaded with this object, and its functions go with it.
class SharedLibrary {
public:
    /// Loads the library; a name without a folder is looked for in the system's library folders.
    explicit SharedLibrary(const std::string& path);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary();

    bool isLoaded() const { return handle_ != nullptr; }
    /// Why the library could not be loaded.
    const std::string& error() const { return error_; }

    /// The exported function of that name, or null.
    template <typename Function>
    Function* find(const char* name) const {
        return reinterpret_cast<Function*>(findSymbol(name));
    }

    /// Keeps the library's code in the process until it ends, for one that leaves threads running.
    void keepLoaded() { unload_ = false; }

private:
    void* findSymbol(const char* name) const;

    void* handle_;
    bool unload_ = true;
    std::string error_;
};

}  // namespace OVEX::platform

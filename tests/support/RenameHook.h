#pragma once

#include <functional>
#include <string>

// A program that links `test_rename_hook` has rename() of the C library taken over throughout, so that a
// test can make a second writer, or a failure, meet a writer in the instant before it puts a file in place.
// Every other rename goes straight to the C library.

namespace OVEX::test {

/// While it lives, the first rename() onto a file named `name` (in any folder) first calls `meanwhile` on
/// the renaming thread, and then renames, or fails as on a full disk when `meanwhile` returned false.
/// Renames made inside `meanwhile` go through as they are.
class RenameHook {
public:
    RenameHook(std::string name, std::function<bool()> meanwhile);
    RenameHook(const RenameHook&) = delete;
    RenameHook& operator=(const RenameHook&) = delete;
    ~RenameHook();

    /// Whether `meanwhile` has been called.
    bool met() const;
};

}  // namespace OVEX::test

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace OVEX::test {

/// A fresh folder that goes away with all that it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string path(std::string_view name) const;

    /// Writes a file, making its folders, and gives its path.
    std::string write(std::string_view name, std::string_view content) const;
    /// Throws when the file can't be read.
    std::string read(std::string_view name) const;
    /// The names of all that the folder holds, whatever their kind, sorted.
    std::vector<std::string> names() const;

private:
    std::string path_;
};

}  // namespace OVEX::test

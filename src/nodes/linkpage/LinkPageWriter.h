#pragma once

#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>

namespace OVEX::nodes {

/// Writes an HTML page of numbered links to files. Each link reaches the file as it is added, so the
/// page can be read while it grows. Every operation throws std::runtime_error when the file fails.
class LinkPageWriter {
public:
    /// Replaces the file with the head of a page. All texts are UTF-8.
    LinkPageWriter(const std::string& path, std::string_view title);

    void addLink(std::string_view documentPath);
    /// Ends the page and closes the file.
    void finish();

private:
    void check() const;

    std::string path_;
    std::ofstream out_;
    std::size_t linkCount_ = 0;
};

}  // namespace OVEX::nodes

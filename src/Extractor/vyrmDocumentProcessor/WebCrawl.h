#pragma once

#include <string>
#include <string_view>

namespace OVEX {

class ICallback;

inline constexpr std::string_view kWebAddressPrefix = "http://";

/// Fetches `url` with the program "wget" of `rootDir`, which runs there under that folder's "wgetrc".
/// That file must make it store pages under crawl/host/path; `outputFolder` becomes the page's folder.
/// Returns 0, or -1 after telling the callback why.
int crawl(const std::string& url, const std::string& rootDir, std::string& outputFolder, ICallback* callback);

}  // namespace OVEX

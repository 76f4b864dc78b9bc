#include "Extractor/vyrmDocumentProcessor/WebCrawl.h"

#include <algorithm>

#include "Extractor/vyrmDocumentProcessor/DocumentMessages.h"
#include "common/Paths.h"
#include "common/Strings.h"
#include "platform/ChildProcess.h"
#include "platform/FileSystem.h"

namespace OVEX {
namespace {

constexpr const char* kProgram = "wget";
constexpr const char* kConfiguration = "wgetrc";

/// The "user:password@" of a web address, or nothing.
std::string_view credentialsOf(std::string_view url) {
    url.remove_prefix(kWebAddressPrefix.size());
    return url.substr(0, url.substr(0, url.find('/')).rfind('@') + 1);
}

std::string withMaskedPassword(std::string url) {
    const std::string_view credentials = credentialsOf(url);
    const std::size_t colon = credentials.find(':');
    if (colon == credentials.npos) return url;
    return url.replace(kWebAddressPrefix.size() + colon, credentials.size() - colon, ":***@");
}

std::string_view hostAndFolders(std::string_view url) {
    url.remove_prefix(kWebAddressPrefix.size() + credentialsOf(url).size());
    return url.substr(0, url.rfind('/'));
}

bool leavesItsRoot(std::string_view folder) {
    const std::vector<std::string> names = splitString(folder, "/\\");
    return std::find(names.begin(), names.end(), "..") != names.end();
}

bool runWget(const std::string& url, const std::string& rootDir) {
    return platform::ChildProcess({.program = joinPath(".", kProgram),
                                   .arguments = {url},
                                   .workingDirectory = rootDir,
                                   .environment = {std::string("WGETRC=") + kConfiguration}})
               .wait() == 0;
}

}  // namespace

int crawl(const std::string& url, const std::string& rootDir, std::string& outputFolder,
          ICallback* callback) {
    const auto fail = [callback](DocumentMessage code, const std::string& detail) {
        reportDocumentMessage(callback, code, StatusMessage::kInformation, " : " + detail);
        return -1;
    };
    if (!platform::pathExists(joinPath(rootDir, kProgram))) {
        return fail(kCrawlerFileMissing,
                    std::string("Wget executable file doesn't exist (") + kProgram + ")");
    }
    if (!platform::pathExists(joinPath(rootDir, kConfiguration))) {
        return fail(kCrawlerFileMissing, std::string("Wget configuration file (") + kConfiguration + ")");
    }

    const std::string_view folder = hostAndFolders(url);
    if (!leavesItsRoot(folder)) {
        outputFolder = joinPath(rootDir, "crawl/").append(folder);
        if (runWget(url, rootDir)) return 0;
    }
    return fail(kCrawlerFailure, "Can't get URL: " + withMaskedPassword(url));
}

}  // namespace OVEX

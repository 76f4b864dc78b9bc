#include "Extractor/vyrmDocumentProcessor/WebCrawl.h"

#include <algorithm>

#include "Extractor/vyrmDocumentProcessor/DocumentMessages.h"
#include "common/files/Paths.h"
#include "common/strings/Strings.h"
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

/// Without the page's name, its query and its fragment, whose "/" separate no folders.
std::string_view hostAndFolders(std::string_view url) {
    url.remove_prefix(kWebAddressPrefix.size() + credentialsOf(url).size());
    url = url.substr(0, url.find_first_of("?#"));
    return url.substr(0, url.rfind('/'));
}

int hexValue(char digit) {
    if (isAsciiDigit(digit)) return digit - '0';
    const char lower = toAsciiLower(digit);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

/// Every "%" and two hexadecimal digits as the byte that they stand for.
std::string unescaped(std::string_view name) {
    std::string bytes;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const int high = at + 2 < name.size() && name[at] == '%' ? hexValue(name[at + 1]) : -1;
        const int low = high >= 0 ? hexValue(name[at + 2]) : -1;
        if (low >= 0) {
            bytes += static_cast<char>(high * 16 + low);
            at += 2;
        } else {
            bytes += name[at];
        }
    }
    return bytes;
}

/// The folder of `parent` that wget made for one name of an address. It decodes the name, escapes again
/// what its settings keep out of file names, and writes the host in lower case; the name itself serves
/// when no folder fits.
std::string storedName(const std::string& parent, const std::string& name) {
    const std::string wanted = unescaped(name);
    const std::vector<platform::FolderEntry> entries = platform::listFolder(parent);
    for (const bool anyCase : {false, true}) {
        for (const platform::FolderEntry& entry : entries) {
            if (entry.info.kind != platform::FileKind::Folder) continue;
            const std::string stored = unescaped(entry.name);
            if (anyCase ? equalsNoCase(stored, wanted) : stored == wanted) return entry.name;
        }
    }
    return name;
}

std::string storedFolder(std::string folder, std::string_view hostAndFolders) {
    for (const std::string& name : splitString(hostAndFolders, "/")) {
        if (name != ".") folder = joinPath(folder, storedName(folder, name));
    }
    return folder;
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
        const std::string crawlFolder = joinPath(rootDir, "crawl");
        outputFolder = joinPath(crawlFolder, folder);
        if (runWget(url, rootDir)) {
            outputFolder = storedFolder(crawlFolder, folder);
            return 0;
        }
    }
    return fail(kCrawlerFailure, "Can't get URL: " + withMaskedPassword(url));
}

}  // namespace OVEX

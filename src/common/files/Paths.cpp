/*
 * Paths are handled in two layers: plain string functions that accept either separator, and
 * lookups that ask the file system. The lookups build on one another: findResourceFile composes up
 * to four candidates and gives each to findIgnoringCase, which walks a path component by component
 * through findEntry. A failed lookup still returns a path, so the caller has to test whether it
 * exists.
 */
#include "common/files/Paths.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/strings/Strings.h"
#include "platform/FileSystem.h"

namespace OVEX {
namespace {

constexpr std::string_view kSeparators = "/\\";

constexpr std::string_view kMarkupExtensions[] = {"htm", "html",  "xml", "xsl", "xslt", "asp",
                                                  "jsp", "shtml", "cfm", "php", "php3"};

/// The path of the entry of `folder` that is called `name` in any case; empty when there is none.
std::string findEntry(const std::string& folder, std::string_view name) {
    // The exact name is tried first, which spares the listing and lets "data" win over a neighbour
    // called "Data".
    std::string exact = joinPath(folder, name);
    if (platform::pathExists(exact)) return exact;
    // Only an entry of the name is looked at: a resource folder is searched for every missing list.
    for (const std::string& entry : platform::listFolderNames(folder.empty() ? "." : folder)) {
        if (!equalsNoCase(entry, name)) continue;
        std::string path = joinPath(folder, entry);
        // An entry of another kind is passed over and the search goes on, since a later entry may
        // match in another case.
        if (const auto kind = platform::fileInfo(path).kind;
            kind == platform::FileKind::File || kind == platform::FileKind::Folder) {
            return path;
        }
    }
    return {};
}

}  // namespace

std::string toPortablePath(std::string_view path) {
    std::string portable(path);
    std::ranges::replace(portable, '\\', '/');
    return portable;
}

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path = folder;
    if (!path.empty() && !containsChar(kSeparators, path.back())) path += '/';
    return path.append(name);
}

std::string_view getFileName(std::string_view path) {
    // Every document asks, so the two separators are compared inline rather than looked up per byte.
    const auto separator =
        std::find_if(path.rbegin(), path.rend(), [](char byte) { return byte == '/' || byte == '\\'; });
    // The distance from the separator to rend() counts the bytes up to and including it: 2 for
    // "a/b.txt", which leaves "b.txt". Without a separator it is 0 and the whole path is the name.
    return path.substr(static_cast<std::size_t>(path.rend() - separator));
}

std::string_view getFolderName(std::string_view path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    // The minimum of 1 keeps the "/" of "/x", whose separator is at 0; "a/b" gives "a".
    return separator == path.npos ? "" : path.substr(0, std::max<std::size_t>(separator, 1));
}

std::string_view getFileExtension(std::string_view path) {
    const std::string_view name = getFileName(path);
    // The search starts at the last byte but one, so the dot of "name." is not found, while
    // ".profile" gives "profile". Names under two bytes are kept out because size() - 2 would wrap
    // round.
    const std::size_t dot = name.size() < 2 ? name.npos : name.rfind('.', name.size() - 2);
    return dot == name.npos ? "" : name.substr(dot + 1);
}

bool isMarkupExtension(std::string_view extension) {
    return std::ranges::any_of(kMarkupExtensions,
                               [=](auto markup) { return equalsNoCase(extension, markup); });
}

bool isXmlExtension(std::string_view extension) { return equalsNoCase(extension, "xml"); }

bool isSpreadsheetExtension(std::string_view extension) { return equalsNoCase(extension, "xls"); }

bool isAbsolutePath(std::string_view path) {
    // The test for an empty path must come first: front() needs a byte, and substr(1) throws on
    // empty text.
    return !path.empty() && (containsChar(kSeparators, path.front()) || path.substr(1).starts_with(":\\"));
}

std::string findIgnoringCase(std::string_view path) {
    std::string wanted = toPortablePath(path);
    if (platform::pathExists(wanted)) return wanted;

    // An empty start makes findEntry list the current folder. Since splitString drops empty
    // components, "/Data//x" is walked as "Data", then "x".
    std::string found = wanted.starts_with('/') ? "/" : "";
    for (const std::string& component : splitString(wanted, "/")) {
        found = findEntry(found, component);
        if (found.empty()) return wanted;
    }
    return found;
}

std::string composeResourcePath(std::string_view root, std::string_view languageFolder,
                                std::string_view resourceFolder, std::string_view fileName) {
    // An empty piece leaves no doubled separator: "r" and "" give "r/", to which "res" is added as
    // "r/res".
    return joinPath(joinPath(joinPath(root, languageFolder), resourceFolder), fileName);
}

std::string findResourceFile(std::string_view root, std::string_view alternativeRoot,
                             std::string_view languageFolder, std::string_view resourceFolder,
                             std::string_view fileName) {
    std::string candidate;
    // The roots and the language folder are often the same, and the search of a missing file is long.
    std::vector<std::pair<std::string, std::string>> missed;
    // With an empty root both passes use `alternativeRoot`, so the second finds its paths in
    // `missed` and does not search again.
    for (const std::string_view base : {root.empty() ? alternativeRoot : root, alternativeRoot}) {
        for (const std::string_view language : {languageFolder, std::string_view()}) {
            std::string path = composeResourcePath(base, language, resourceFolder, fileName);
            const auto before = std::ranges::find(missed, path, &std::pair<std::string, std::string>::first);
            if (before != missed.end()) {
                // The earlier result is restored so that the final return still gives the last
                // candidate in search order.
                candidate = before->second;
                continue;
            }
            candidate = findIgnoringCase(path);
            if (platform::pathExists(candidate)) return candidate;
            missed.emplace_back(std::move(path), candidate);
        }
    }
    return candidate;
}

int createDirectories(std::string_view path) {
    return platform::createFolders(toPortablePath(path)) ? 0 : -1;
}

}  // namespace OVEX

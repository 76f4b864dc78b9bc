#include "Extractor/vyrmDocumentProcessor/FileRules.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "common/files/Paths.h"
#include "common/strings/Strings.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

/// The local midnight that begins "dd:mm:yyyy". Any other text sets no limit.
std::int64_t parseDateLimit(const std::string& date) {
    constexpr std::int64_t kNoLimit = -1;
    constexpr int kCalendarBaseYear = 1900;
    if (date.size() < std::string_view("dd:mm:yyyy").size()) return kNoLimit;
    std::tm day{};
    if (std::sscanf(date.c_str(), "%9d:%9d:%9d", &day.tm_mday, &day.tm_mon, &day.tm_year) != 3)
        return kNoLimit;
    day.tm_mon -= 1;
    day.tm_year -= kCalendarBaseYear;
    day.tm_isdst = -1;
    return std::mktime(&day);
}

}  // namespace

FileRules::FileRules(const IVyrmResource* resource) {
    if (!resource) return;
    dateLimit_ = parseDateLimit(resource->getSortDate());
    resource->getExcludedDirectories(excludedDirs_);
    for (std::string& folder : excludedDirs_) folder = toPortablePath(folder);
    checkExtension_ = resource->isCheckValidExtension();
    resource->getFileExtensions(extensions_);
}

DocumentError FileRules::check(const InputItem& file) const {
    if (file.date < dateLimit_) return kDocumentTooOld;
    if (isExcluded(toPortablePath(file.path))) return kDocumentInExcludedFolder;
    if (checkExtension_ && !acceptsExtension(getFileExtension(file.path))) return kDocumentWrongExtension;
    return containsChar(file.path, '`') ? kDocumentBackquoteInPath : kDocumentValid;
}

bool FileRules::isExcluded(std::string_view path) const {
    return std::any_of(excludedDirs_.begin(), excludedDirs_.end(), [&](const std::string& folder) {
        return !folder.empty() && startsWithNoCase(path, folder);
    });
}

bool FileRules::acceptsExtension(std::string_view extension) const {
    return std::any_of(extensions_.begin(), extensions_.end(), [&](std::string_view entry) {
        if (extension.empty()) return entry == "$" || entry == ".$";
        return entry.starts_with('.') && equalsNoCase(entry.substr(1), extension);
    });
}

}  // namespace OVEX

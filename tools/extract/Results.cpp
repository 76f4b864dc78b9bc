/*
 * Gathers a run's output in one set of files, so that it reaches the folder by a single commit.
 * The constructor prepares the folder and a scratch folder for the engine, later calls add files
 * to the set, and putInPlace() commits it. Failures are thrown.
 */
#include "tools/extract/Results.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/FileSystem.h"

namespace OVEX::tools {
namespace {

/// "cannot write PATH: REASON", right after a call that failed, with errno's reason.
std::runtime_error cannotWrite(const std::filesystem::path& path) {
    return std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
}

}  // namespace

Results::Results(std::filesystem::path folder) : folder_(std::move(folder)) {
    // A missing path passes this check and is made next.
    if (platform::pathExists(folder_) && !platform::isFolder(folder_))
        throw std::runtime_error("OUTDIR " + folder_.string() + " is not a folder");
    if (!platform::createFolders(folder_)) throw cannotWrite(folder_);
    workFolder_ = files_.addScratchFolder(folder_);
    if (workFolder_.empty()) throw cannotWrite(folder_);
}

void Results::write(RankedTable& table, const std::string& name, const std::string& header) {
    const std::filesystem::path path = folder_ / name;
    // The table goes to the path that add() returns, while an error names the final one.
    if (!table.write(files_.add(path), header)) throw cannotWrite(path);
}

void Results::takeEngineFile(const std::string& name) {
    for (const std::string& written : {name, name + ".old"}) {
        const std::string made = workFolder() + written;
        // A file that was not made is skipped, not an error.
        if (platform::isFile(made) && !files_.adopt(made, folder_ / written))
            throw cannotWrite(folder_ / written);
    }
}

void Results::putInPlace() {
    if (!files_.commit()) throw cannotWrite(folder_);
}

}  // namespace OVEX::tools

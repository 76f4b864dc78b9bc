#pragma once

#include <filesystem>
#include <string>

#include "platform/ReplacedFiles.h"
#include "tools/extract/RankedTable.h"

namespace OVEX::tools {

/// The results of a run, which take the place of the earlier ones only whole and together: the two tables,
/// and the engine's text-link file, which the engine writes in a work folder of this run's own. Whatever
/// runs at once, and however a run fails or is stopped, OUTDIR holds the files of one run. Until
/// putInPlace(), and after it fails, OUTDIR holds nothing of this run when the set goes.
class Results {
public:
    /// Finds out before the analysis whether `folder` takes files, and makes it where it is missing.
    explicit Results(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }

    /// Where the engine writes, with its final separator.
    std::string workFolder() const { return workFolder_ + '/'; }

    /// Adds `table` to the set as the file `name`.
    void write(RankedTable& table, const std::string& name, const std::string& header);

    /// Takes the file that the engine wrote under `name` into the set, with the copy that it keeps of what
    /// it first wrote when it has rewritten the file; none when the engine wrote none.
    void takeEngineFile(const std::string& name);

    void putInPlace();

private:
    std::filesystem::path folder_;
    platform::ReplacedFiles files_;
    std::string workFolder_;
};

}  // namespace OVEX::tools

#include "docfilter/JvmLibrary.h"

#include "common/files/Paths.h"
#include "common/strings/Strings.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace OVEX {
namespace {

std::string inHome(const std::string& home, const std::string& library) {
    return joinPath(joinPath(home, kJvmLibraryFolder), library);
}

}  // namespace

std::vector<std::string> jvmLibraryCandidates(const std::string& library, const std::string& javaHome,
                                              const std::string& jdkFolder) {
    std::vector<std::string> candidates{library};
    if (containsChar(library, '/')) return candidates;
    if (!javaHome.empty()) candidates.push_back(inHome(javaHome, library));
    for (const platform::FolderEntry& jdk : platform::listFolder(jdkFolder)) {
        std::string path = inHome(joinPath(jdkFolder, jdk.name), library);
        if (platform::isFile(path)) candidates.push_back(std::move(path));
    }
    return candidates;
}

std::unique_ptr<platform::SharedLibrary> loadJvmLibrary(const std::string& library, std::string& problem,
                                                        const std::string& jdkFolder) {
    const std::optional<std::string> javaHome = platform::environmentVariable("JAVA_HOME");
    const std::vector<std::string> candidates =
        jvmLibraryCandidates(library, javaHome.value_or(""), jdkFolder);
    for (const std::string& path : candidates) {
        auto loaded = std::make_unique<platform::SharedLibrary>(path);
        if (loaded->isLoaded()) return loaded;
    }
    problem = "Can't load the Java VM from " + join(candidates, ", ");
    if (!javaHome && !containsChar(library, '/')) problem += " (JAVA_HOME is not set)";
    return nullptr;
}

}  // namespace OVEX

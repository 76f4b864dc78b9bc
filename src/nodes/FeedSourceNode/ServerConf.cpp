#include "nodes/FeedSourceNode/ServerConf.h"

#include "common/files/TextFiles.h"
#include "common/strings/Strings.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace OVEX::nodes {

std::map<std::string, std::string> readServerConf(const std::string& directory) {
    constexpr std::string_view kBlanks = " \t";
    const std::string text = platform::readFile(directory + "/conf/mrx_server.conf").value_or("");
    std::map<std::string, std::string> entries;
    for (const std::string_view line : splitLines(text)) {
        const std::size_t equals = line.find('=');
        const std::string_view key = trim(line.substr(0, equals), kBlanks);
        if (key.empty() || line.starts_with('#')) continue;
        entries.emplace(key, equals == line.npos ? key : trim(line.substr(equals + 1), kBlanks));
    }
    return entries;
}

std::string getServerDataDir(const std::string& serverPath) {
    const auto conf = readServerConf(serverPath);
    if (const auto entry = conf.find("pelk_server_data_dir"); entry != conf.end()) return entry->second;
    const auto profile = platform::environmentVariable("ALLUSERSPROFILE");
    return profile ? *profile + "/Corvane/Plexa/Murexa/19.0" : serverPath;
}

}  // namespace OVEX::nodes

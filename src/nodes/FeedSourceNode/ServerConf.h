#pragma once

#include <map>
#include <string>

namespace OVEX::nodes {

/// The key=value lines of `directory`/conf/mrx_server.conf; none when it can't be read.
std::map<std::string, std::string> readServerConf(const std::string& directory);

/// The configured data directory, else the machine's, else `serverPath`. It need not exist.
std::string getServerDataDir(const std::string& serverPath);

}  // namespace OVEX::nodes

// Input: the server's mrx_server.conf.

#include "nodes/FeedSourceNode/ServerConf.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "Fuzzer.h"
#include "support/TempFolder.h"

namespace {

std::string stripped(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The file's entries as the feed node documents them, read a line at a time: a line that is empty or
/// begins with '#' is skipped, the key is the stripped text before the first '=' (the whole stripped line
/// where there is none) and the value the stripped text after it, and the first of a key counts.
std::map<std::string, std::string> documentedEntries(std::string_view text) {
    std::map<std::string, std::string> entries;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const std::size_t equals = line.find('=');
        const std::string key = stripped(line.substr(0, equals));
        if (!key.empty())
            entries.try_emplace(key, equals == line.npos ? key : stripped(line.substr(equals + 1)));
    }
    return entries;
}

}  // namespace

void OVEX::fuzz::readInput(std::string_view input) {
    static const test::TempFolder server;
    server.write("conf/mrx_server.conf", input);
    if (nodes::readServerConf(server.path()) != documentedEntries(input)) std::abort();
}

/*
 * Checks how getServerDataDir() chooses a folder: from the configuration file, else from
 * ALLUSERSPROFILE, else the server's own path.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "nodes/FeedSourceNode/ServerConf.h"
#include "support/NotAFile.h"
#include "support/TempFolder.h"

namespace OVEX::nodes {
namespace {

TEST(ServerConf, TheDataDirectoryIsConfiguredOrTheMachinesOrTheServers) {
    const test::TempFolder server;
    ::setenv("ALLUSERSPROFILE", "/all", 1);
    EXPECT_EQ(getServerDataDir(server.path()), "/all/Corvane/Plexa/Murexa/19.0");
    ::unsetenv("ALLUSERSPROFILE");

    // Blanks around the value go, and the first '=' alone divides the line, so "D:\a=b" stays
    // whole. Of two settings the first counts, an empty value is an answer, and a name without '='
    // is returned itself. A line with '#' in front, even after a blank, is ignored.
    const std::pair<std::string, std::string> cases[] = {
        {"\tpelk_server_data_dir =  D:\\a=b  \r\n", "D:\\a=b"},
        {"=x\n\npelk_server_data_dir=1\npelk_server_data_dir=2", "1"},
        {"pelk_server_data_dir=", ""},
        {"pelk_server_data_dir", "pelk_server_data_dir"},
        {"#pelk_server_data_dir=x\n #pelk_server_data_dir=x", server.path()},
    };
    for (const auto& [conf, directory] : cases) {
        server.write("conf/mrx_server.conf", conf);
        EXPECT_EQ(getServerDataDir(server.path()), directory) << conf;
    }
}

TEST(ServerConf, APipeOrADeviceInPlaceOfTheFileGivesTheServersDirectory) {
    const test::Watchdog watchdog;
    for (const test::NotAFile kind : test::kNotFiles) {
        const test::TempFolder server;
        // The path exists but is no regular file, so it counts as no configuration.
        test::placeNotAFile(server.path("conf/mrx_server.conf"), kind);
        EXPECT_EQ(getServerDataDir(server.path()), server.path()) << test::describe(kind);
    }
}

}  // namespace
}  // namespace OVEX::nodes

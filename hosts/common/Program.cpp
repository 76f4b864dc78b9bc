#include "hosts/common/Program.h"

#include <cstdlib>
#include <iostream>

#include "common/Paths.h"
#include "hosts/common/CommandLine.h"
#include "hosts/common/Table.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace OVEX::hosts {
namespace {

// Every option of the hosts takes a value, which may itself be "-h".
bool asksForHelp(std::span<const char* const> arguments) {
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string_view argument = *next;
        if (argument == "--help" || argument == "-h") return true;
        if (argument.starts_with("--") && next + 1 != arguments.end()) ++next;
    }
    return false;
}

}  // namespace

int runProgram(std::string_view name, std::string_view usage, std::span<const char* const> arguments,
               const std::function<void()>& body) {
    constexpr int kUsageExitCode = 2;
    if (asksForHelp(arguments)) {
        std::cout << usage;
        return EXIT_SUCCESS;
    }
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        std::cerr << name << ": " << error.what() << '\n' << usage;
        return kUsageExitCode;
    } catch (const TableError& error) {
        std::cerr << name << ": input table, " << error.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}

std::string pluginPath(const std::string& fileName) {
    const std::string program = platform::programPath();
    const std::string root(getFolderName(getFolderName(program)));
    std::string inLib = joinPath(root, "lib/" + fileName);
    if (platform::isFile(inLib)) return inLib;
    const std::string installed = joinPath(root, std::string(OVEX_INSTALL_LIBDIR) + '/' + fileName);
    return platform::isFile(installed) ? installed : inLib;
}

void refuseToOverwrite(const std::string& input, const std::string& output) {
    if (platform::isFile(output) && platform::fileInfo(input).id == platform::fileInfo(output).id) {
        throw UsageError("--out would overwrite " + input);
    }
}

}  // namespace OVEX::hosts

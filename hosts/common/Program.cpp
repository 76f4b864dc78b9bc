/*
 * Wraps a host's work so that its exceptions become a message and an exit code, and supplies the
 * file helpers that throw those exceptions. The helpers pass an errno to cannot(), which words the
 * reason, and runProgram prints it. Because errno survives successful calls, the helpers set it to
 * 0 before the call whose failure they report.
 */
#include "hosts/common/Program.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "common/files/Paths.h"
#include "hosts/common/CommandLine.h"
#include "hosts/common/Table.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/ReplacedFiles.h"

namespace OVEX::hosts {
namespace {

// Every option of the hosts takes a value, which may itself be "-h".
bool asksForHelp(std::span<const char* const> arguments) {
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string_view argument = *next;
        if (argument == "--help" || argument == "-h") return true;
        // Steps over the option's value, so "--in -h" does not ask for help. An option that comes
        // last has no value to step over, and a further step would pass the end.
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
        // This comes before the body so that an interrupt is already covered when the first output
        // file is begun.
        platform::removePartsOnInterrupt();
        body();
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        // UsageError is itself a std::exception, so its handler must stand before the general one,
        // or a wrong command line would end with 1 instead of 2.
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
    // One call drops the program's file name, the other the folder that holds it.
    const std::string root(getFolderName(getFolderName(program)));
    std::string inLib = joinPath(root, "lib/" + fileName);
    if (platform::isFile(inLib)) return inLib;
    const std::string installed = joinPath(root, std::string(OVEX_INSTALL_LIBDIR) + '/' + fileName);
    // When neither place holds the plug-in, the path under lib comes back, although no file is
    // there.
    return platform::isFile(installed) ? installed : inLib;
}

std::runtime_error cannot(std::string_view verb, const std::string& path, int errorNumber) {
    std::string reason;
    // With no errno to explain the failure, the path is looked up to see what stands there.
    if (errorNumber != 0) {
        reason = std::strerror(errorNumber);
    } else {
        switch (platform::fileInfo(path).kind) {
            case platform::FileKind::Missing: reason = std::strerror(ENOENT); break;
            case platform::FileKind::Folder: reason = "it is a folder"; break;
            case platform::FileKind::Other: reason = "it is not a regular file"; break;
            case platform::FileKind::File: reason = "it cannot be used"; break;
        }
    }
    return std::runtime_error("cannot " + std::string(verb) + ' ' + path + ": " + reason);
}

std::string readWholeFile(const std::string& path) {
    std::string content;
    errno = 0;
    const platform::ReadResult result = platform::readFileInto(content, path);
    // Kept at once, since the calls that build the message could change errno. If it is still 0,
    // cannot() looks at the path instead.
    const int error = errno;
    if (result == platform::ReadResult::TooLarge) throw cannot("read", path, EFBIG);
    if (result != platform::ReadResult::Read) throw cannot("read", path, error);
    return content;
}

std::ifstream openTable(const std::string& path) {
    // A folder opens, and fails only when it is read.
    if (platform::isFolder(path)) throw cannot("read", path, EISDIR);
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw cannot("read", path, errno);
    return in;
}

void refuseToOverwrite(const std::string& input, const std::string& output) {
    // File ids are compared, not names, so two spellings of one path are caught. An output that
    // does not exist yet passes without a comparison.
    if (platform::isFile(output) && platform::fileInfo(input).id == platform::fileInfo(output).id) {
        throw UsageError("--out would overwrite " + input);
    }
}

}  // namespace OVEX::hosts

#include "hosts/common/Program.h"

#include <cstdlib>
#include <iostream>

#include "hosts/common/CommandLine.h"
#include "hosts/common/Table.h"
#include "platform/FileSystem.h"

namespace OVEX::hosts {

int runProgram(std::string_view name, std::string_view usage, const std::function<void()>& body) {
    constexpr int kUsageExitCode = 2;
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

void refuseToOverwrite(const std::string& input, const std::string& output) {
    if (platform::isFile(output) && platform::fileInfo(input).id == platform::fileInfo(output).id) {
        throw UsageError("--out would overwrite " + input);
    }
}

}  // namespace OVEX::hosts

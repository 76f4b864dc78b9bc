#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/ChildProcess.h"
#include "support/TempFolder.h"

namespace OVEX::test {

/// The peak resident size, in bytes, of the extract program on one document, with the English resources
/// and the given number of threads. The system keeps one figure for all the children of a process, the
/// largest, so a test that holds a peak runs one child.
/// The including test names the program and the resources: EXTRACT_PROGRAM and ENGLISH_RESOURCES.
inline std::uint64_t peakOfExtract(const std::string& text, int threads) {
    const TempFolder folder;
    const std::string document = folder.write("document.txt", text);
    const int status = platform::ChildProcess({.program = EXTRACT_PROGRAM,
                                               .arguments = {ENGLISH_RESOURCES, document, folder.path("out")},
                                               .environment = {"OMP_NUM_THREADS=" + std::to_string(threads)}})
                           .wait();
    EXPECT_EQ(status, 0);
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
}

}  // namespace OVEX::test

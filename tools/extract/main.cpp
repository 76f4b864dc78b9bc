// usage: extract RESOURCES INPUT OUTDIR
//
// The engine's own program for a folder of documents. RESOURCES is a resource directory or a text-model
// file, INPUT a folder or a file. The results go to OUTDIR/concepts.tsv and OUTDIR/relations.tsv, in UTF-8
// and with the most frequent first, beside the engine's text-link file, and take the place of the earlier
// ones only whole; OUTDIR is never read as input, even inside INPUT. Standard output carries only the usage
// that --help asks for; the phases, the warnings and the failures go to standard error.

#include <malloc.h>
#include <unistd.h>

#include <exception>
#include <iostream>
#include <string_view>

#include "common/CException.h"
#include "platform/ReplacedFiles.h"
#include "tools/extract/Console.h"
#include "tools/extract/Extraction.h"

namespace {

constexpr const char* kUsage =
    "usage: extract RESOURCES INPUT OUTDIR\n"
    "\n"
    "Finds the concepts of the documents of INPUT, a folder or a file, and the relations between them, with\n"
    "the resources of RESOURCES, a resource directory or a text-model file. Writes them to\n"
    "OUTDIR/concepts.tsv and OUTDIR/relations.tsv, the most frequent first, beside the text links that the\n"
    "resources' patterns find; the three take the place of earlier ones together, once the run has gone "
    "well.\n"
    "OUTDIR is never read as input. OMP_NUM_THREADS sets the number of threads.\n";

constexpr int kUsageStatus = 2;
/// The C library's own starting value.
constexpr int kOwnMappingThreshold = 128 << 10;

bool asksForHelp(std::string_view argument) { return argument == "--help" || argument == "-h"; }

}  // namespace

int main(int argc, char** argv) {
    using namespace OVEX;
    if (argc == 2 && asksForHelp(argv[1])) {
        std::cout << kUsage;
        return 0;
    }
    if (argc != 4) {
        std::cerr << kUsage;
        return kUsageStatus;
    }
    // A long word's buffers come and go by the megabyte on several threads. Once one such buffer is freed,
    // the C library would raise its threshold for mapping blocks of their own, and later ones would stay
    // in each thread's heap after their release: a fixed threshold gives them back to the system.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingThreshold);
    // A run that is stopped leaves the earlier results, and none of its own.
    platform::removePartsOnInterrupt();
    // Outlives the engine, and ends an open progress line before a failure is shown.
    tools::Console console(::isatty(STDERR_FILENO) == 1);
    try {
        tools::extract(console, argv[1], argv[2], argv[3]);
        return 0;
    } catch (const CException& error) {
        std::cerr << "extract: " << error.getFullMessage() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "extract: " << error.what() << '\n';
    }
    return 1;
}

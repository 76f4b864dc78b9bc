// Input: a byte for the size of a block, and the feed service's output.

#include <cstdlib>

#include "Fuzzer.h"
#include "nodes/FeedSourceNode/FeedServiceProtocol.h"
#include "support/RecordingCallback.h"

void OVEX::fuzz::readInput(std::string_view input) {
    const std::size_t blockSize = 1 + takeChoice(input, 32);
    test::RecordingCallback heardWhole;
    nodes::FeedServiceProtocol whole(&heardWhole);
    whole.read(input);

    test::RecordingCallback heardCut;
    nodes::FeedServiceProtocol cut(&heardCut);
    for (std::size_t start = 0; start < input.size(); start += blockSize)
        cut.read(input.substr(start, blockSize));
    if (cut.result() != whole.result() || heardCut.texts(0) != heardWhole.texts(0)) std::abort();
}

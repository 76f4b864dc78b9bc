// The extract program on a document that is one long token, as a dump or a link can be: grouping keys
// the token's concept several ways, and its peak memory must still follow the document's size, on one
// thread and on several. Each run takes a second or so.

#include <sys/resource.h>

#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/ChildProcess.h"
#include "support/TempFolder.h"

namespace OVEX::test {
namespace {

constexpr std::size_t kTokenBytes = 10U << 20;

/// Letters or letters and digits, drawn at random: no two stretches of the token alike.
std::string randomToken(std::string_view alphabet) {
    std::mt19937 random(28);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string token(kTokenBytes, ' ');
    for (char& byte : token) byte = alphabet[pick(random)];
    return token;
}

/// The peak resident size of the extract program on the document, in bytes: of the one child that a case
/// runs.
std::uint64_t peakOfExtract(const std::string& text, int threads) {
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

/// What a document may cost: ten times its size, and what the engine needs for its resources.
std::uint64_t allowedFor(const std::string& text) { return 10 * text.size() + (64U << 20); }

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kLettersAndDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// The number of threads. Each thread has a heap of its own, which must give a long word's room back as the
/// first one does. A case is a process of its own, as the peak of its children is the largest of them all.
class TokenPeak : public ::testing::TestWithParam<int> {};

TEST_P(TokenPeak, OneRunOfLetters) {
    const std::string text = "The review said " + randomToken(kLetters) + " was fine.\n";
    EXPECT_LE(peakOfExtract(text, GetParam()), allowedFor(text));
}

// A link is an entity: its normal form becomes a second long concept.
TEST_P(TokenPeak, OneLongLink) {
    const std::string text =
        "Download https://example.com/download?token=" + randomToken(kLettersAndDigits) + " now.\n";
    EXPECT_LE(peakOfExtract(text, GetParam()), allowedFor(text));
}

INSTANTIATE_TEST_SUITE_P(Threads, TokenPeak, ::testing::Values(1, 8));

}  // namespace
}  // namespace OVEX::test

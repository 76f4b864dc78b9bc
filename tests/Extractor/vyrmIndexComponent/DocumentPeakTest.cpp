// The extract program on one long document whose text repeats: its peak memory must follow what the
// document holds that is distinct, not the number of its sentences. Each case is a run of some seconds.

#include <sys/resource.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/strings/Strings.h"
#include "platform/ChildProcess.h"
#include "support/TempFolder.h"

namespace OVEX::test {
namespace {

constexpr std::uint64_t kDocumentBytes = 52U << 20;
/// What a document may cost: ten times its size, and what the engine needs for its resources.
constexpr std::uint64_t kAllowedBytes = 10 * kDocumentBytes + (64U << 20);

/// The sentences of the example reviews, over and over, up to the size, joined by `separator`.
std::string repeatedReviews(char separator) {
    std::vector<std::string> sentences;
    for (const auto& file : std::filesystem::directory_iterator(EXAMPLES_FOLDER "/reviews")) {
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            if (const std::string_view sentence = trim(line, " \r\t"); !sentence.empty())
                sentences.emplace_back(sentence);
        }
    }
    std::string text;
    text.reserve(kDocumentBytes);
    for (std::size_t next = 0; text.size() < kDocumentBytes; ++next)
        text.append(sentences[next % sentences.size()]).push_back(separator);
    text.resize(kDocumentBytes);
    return text;
}

/// The words of the example reviews, over and over, up to the size, with nothing between them but blanks:
/// one sentence, and one run of words, as long as the document.
std::string repeatedWords() {
    std::string once;
    for (const char c : repeatedReviews(' ')) {
        const bool inWord = std::isalnum(static_cast<unsigned char>(c)) || c == '\'';
        if (inWord || !once.ends_with(' ')) once.push_back(inWord ? c : ' ');
    }
    std::string words = once;
    while (words.size() < kDocumentBytes) words.append(once);
    words.resize(kDocumentBytes);
    return words;
}

/// The peak resident size of the extract program on the document, in bytes.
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

TEST(DocumentPeak, OneLineOfRepeatedSentences) {
    EXPECT_LE(peakOfExtract(repeatedReviews(' '), 1), kAllowedBytes);
}

TEST(DocumentPeak, LinesOfRepeatedSentencesOnEightThreads) {
    EXPECT_LE(peakOfExtract(repeatedReviews('\n'), 8), kAllowedBytes);
}

// Only the first tokens of a sentence are matched, and a term is cut from a few words.
TEST(DocumentPeak, OneSentenceOfAllTheWordsOnOneThreadAndEight) {
    const std::string words = repeatedWords();
    for (const int threads : {1, 8}) EXPECT_LE(peakOfExtract(words, threads), kAllowedBytes) << threads;
}

}  // namespace
}  // namespace OVEX::test

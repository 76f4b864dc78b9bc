/*
 * Tests the path from dictionary files to part-of-speech lookups: the two readers that turn
 * compiled and source files into records, the dictionary that merges those records with user and
 * forced terms, and the pattern tree that is walked one code at a time. Much of it is about bad
 * input, where a reader keeps what came before the damage and a refused pattern leaves the tree as
 * it was.
 */
#include <gmock/gmock.h>

#include "DictionaryWriter.h"
#include "Extractor/vyrmDocumentProcessor/NormalizationContext.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageDictionnary.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageDictionnaryTermIterator.h"
#include "Extractor/vyrmExtractComponent/store/language/PosPatternSet.h"
#include "support/NotAFile.h"
#include "support/TempFolder.h"

namespace OVEX::test {
namespace {

using Texts = std::vector<std::string>;

// Gives each record as "text:codes" up to the first failing next(). The folder is declared before
// the reader, so it outlives the reader that has its file open.
template <typename Reader>
Texts recordsOf(const std::string& content) {
    const TempFolder folder;
    Reader reader(folder.write("dictionary", content));
    Texts records;
    while (reader.next()) records.push_back(reader.current().text + ":" + reader.current().partsOfSpeech);
    return records;
}

constexpr auto compiledRecords = recordsOf<CompiledLanguageDictionnaryTermIterator>;

TEST(CompiledDictionary, ReadsPlainAndScrambledRecords) {
    for (const bool scrambled : {false, true}) {
        // "nu" is padded with zeros in the file and must come back without them, while "abcdefgh"
        // fills all eight bytes and has no zero to end it.
        const std::string file = compiledLanguageDictionary({{"cat", "nu"}, {"dog", "abcdefgh"}}, scrambled);
        EXPECT_EQ(compiledRecords(file), (Texts{"cat:nu", "dog:abcdefgh"}));
        EXPECT_EQ(file.find("cat") == std::string::npos, scrambled);
    }
    // With its terminator the word takes 70 bytes, of which 65 are kept. Reading "z" after it
    // shows that the rest was skipped and the next record starts in the right place.
    const std::string word(69, 'x');
    EXPECT_EQ(compiledRecords(compiledLanguageDictionary({{word, "n"}, {"z", "v"}}, true)),
              (Texts{word.substr(0, 65) + ":n", "z:v"}));
}

TEST(CompiledDictionary, StopsAtABadRecord) {
    const std::string whole = compiledLanguageDictionary({{"cat", "n"}, {"dog", "n"}, {"eel", "n"}}, false);
    constexpr std::size_t kHeader = 8;
    // Four filler bytes, one length byte, eight bytes of codes and "cat" with its terminator: 4 +
    // 1 + 8 + 4. A file cut to 41 bytes therefore still gives one record, and one of 42 gives two.
    constexpr std::size_t kRecord = 17;
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_EQ(compiledRecords(whole.substr(0, size)).size(),
                  size < kHeader ? 0 : (size - kHeader) / kRecord);
    }
    for (const int length : {-1, 0, 3, 127}) {
        std::string file = whole;
        // This is the length byte of "dog", at 8 + 17 + 4 = 29. A length of 3 leaves no room for
        // the terminator, and 127 runs past the end of the file.
        file[kHeader + kRecord + 4] = static_cast<char>(length);
        EXPECT_EQ(compiledRecords(file), Texts{"cat:n"}) << length;
    }
    // A length of 101 is refused outright, unlike the 70 above, which is only cut.
    EXPECT_EQ(compiledRecords(compiledLanguageDictionary({{std::string(100, 'x'), "n"}}, false)), Texts{});
}

TEST(SourceDictionary, ReadsUpToTheFirstBadEntry) {
    // A carriage return and a missing last line break do no harm, and codes may be empty. A text
    // or codes that are too long, an empty text or a missing colon end the reading, even if good
    // lines follow.
    const std::pair<std::string, Texts> cases[] = {
        {"New York:NN\r\nrun:vn", {"New York:NN", "run:vn"}},
        {"a:n\n" + std::string(100, 'x') + ":n\nb:n\n", {"a:n"}},
        {"a:n\nb:0123456789\nc:n\n", {"a:n"}},
        {"a:n\n:n\nb:n\n", {"a:n"}},
        {"a:\nno colon\n", {"a:"}},
    };
    for (const auto& [file, records] : cases)
        EXPECT_EQ(recordsOf<SourceLanguageDictionnaryTermIterator>(file), records) << file;
}

// Opening a pipe can wait for a writer that never comes, and some devices never end, so a reader
// that took them for files could hang here instead of failing.
TEST(Dictionaries, APipeOrADeviceGivesNoRecords) {
    const TempFolder folder;
    const Watchdog watchdog;
    for (const NotAFile kind : kNotFiles) {
        const std::string path = placeNotAFile(folder.path(describe(kind)), kind);
        EXPECT_FALSE(CompiledLanguageDictionnaryTermIterator(path).next()) << describe(kind);
        EXPECT_FALSE(SourceLanguageDictionnaryTermIterator(path).next()) << describe(kind);
    }
}

struct LanguageDictionnaryTest : testing::Test {
    LanguageDictionnaryTest() { dictionary.borrow(&context, nullptr); }

    // Declared before the dictionary, which borrows a pointer to it, so that it is destroyed after
    // it.
    NormalizationContext context;
    LanguageDictionnary dictionary;
};

TEST_F(LanguageDictionnaryTest, TheFirstCodesOfATextStayUntilARuleRewritesThem) {
    const TempFolder folder;
    // Neither the empty entry nor the one without a text may disturb the others. "run" gets its
    // codes here first, so "run:a" and "RUN:b" from the file change nothing, as case is ignored.
    dictionary.addUserTerms({"run\tvn\t0", "", "\tn", "bare"});
    dictionary.loadDictionary(folder.write("source", "run:a\nRUN:b\nwalk:v\n"), false);
    dictionary.loadDictionary(folder.path("missing"), true);
    EXPECT_EQ(dictionary.find("Run")->partsOfSpeech, "vn");
    EXPECT_EQ(dictionary.find("bare")->partsOfSpeech, "");

    // The rule replaces all the codes of an entry that has an "n", not just that letter: "vn"
    // becomes "x". "walk" has none and keeps its "v".
    dictionary.replacePartOfSpeech('n', 'x');
    EXPECT_EQ(dictionary.find("run")->partsOfSpeech, "x");
    EXPECT_TRUE(dictionary.find("run")->posRewritten);
    EXPECT_EQ(dictionary.find("walk")->partsOfSpeech, "v");
}

TEST_F(LanguageDictionnaryTest, AForcedTermKeepsTheCodesOfTheEntryItMeets) {
    dictionary.addTerm("apple", "n");
    LanguageDictionnary::TermMap terms;
    // "Apple" meets the existing "apple". The entry keeps its "n" rather than taking the "u", but
    // becomes forced and takes the type id.
    terms["Apple"].assign("Apple", "u");
    terms["Apple"].typeId = 7;
    dictionary.addTerms(terms);

    const LanguageDictionnaryTerm& entry = *dictionary.find("apple");
    EXPECT_EQ(std::tuple(entry.partsOfSpeech, entry.forced, entry.typeId), std::tuple("n", true, 7));
}

TEST_F(LanguageDictionnaryTest, ClearingKeepsTheSeparators) {
    dictionary.addTerm("apple", "n");
    dictionary.clear();
    dictionary.borrow(&context, nullptr);
    EXPECT_EQ(dictionary.find("apple"), nullptr);
    EXPECT_EQ(dictionary.find("\n\n")->getMatchType(), kMatchParagraphBreak);
}

TEST(PosPatternSet, AWildcardStandsForUnknownOrNoun) {
    PosPatternSet patterns;
    // Each "m" opens a branch for "u" and one for "n", so this pattern is stored as four paths.
    // "m" itself is no code in the tree, which is why "mZm" is not accepted below.
    EXPECT_TRUE(patterns.addPattern("mZm"));
    EXPECT_FALSE(patterns.addPattern(std::string(40, 'm')));
    const auto accepts = [&](std::string_view codes) {
        const PoSNode* node = &patterns.getRoot();
        for (const char code : codes) node = node != nullptr ? node->findChild(code) : nullptr;
        return node != nullptr && node->endsPattern();
    };
    for (const char* codes : {"uZu", "uZn", "nZu", "nZn"}) EXPECT_TRUE(accepts(codes)) << codes;
    for (const char* codes : {"mZm", "uZ", "uZuu", ""}) EXPECT_FALSE(accepts(codes)) << codes;
    EXPECT_EQ(patterns.getLongestPattern(), 3U);
}

// Every wildcard doubles the paths, so the limit has to hold for the whole set and not just for
// one pattern. Adding "a" or "p" puts one more node on each path, whereas repeating a pattern
// needs none.
TEST(PosPatternSet, WildcardsOpenABoundedNumberOfPathsInAll) {
    PosPatternSet patterns;
    const std::string wildcards(PosPatternSet::kMostWildcards, 'm');
    const auto accepts = [&](const std::string& codes) {
        const PoSNode* node = &patterns.getRoot();
        for (const char code : codes) node = node != nullptr ? node->findChild(code) : nullptr;
        return node != nullptr && node->endsPattern();
    };
    for (const char* last : {"", "a", "p", ""}) EXPECT_TRUE(patterns.addPattern(wildcards + last)) << last;
    // The first would need another node on every path, the second is far too long, and the third
    // has no wildcards but as many nodes as the whole set may hold.
    for (const std::string& more : {wildcards + "s", wildcards + std::string(100'000, 'n'),
                                    std::string(PosPatternSet::kMostNodes, 'a')}) {
        EXPECT_FALSE(patterns.addPattern(more)) << more.size();
    }
    const std::string nouns(PosPatternSet::kMostWildcards, 'n');
    EXPECT_TRUE(accepts(nouns + "p"));
    EXPECT_FALSE(accepts(nouns + "s"));
    // A refused pattern must not leave its beginning behind: the long run of "a" has added no
    // child to the root, and the longest pattern is still the wildcards and one code.
    EXPECT_EQ(patterns.getRoot().findChild('a'), nullptr);
    EXPECT_EQ(patterns.getLongestPattern(), PosPatternSet::kMostWildcards + 1U);
    EXPECT_TRUE(patterns.addPattern(wildcards + "a"));  // takes no new node
}

}  // namespace
}  // namespace OVEX::test

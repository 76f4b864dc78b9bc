// What extract finds, and how it lays the two tables out.

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "tools/extract/ExtractRun.h"

namespace OVEX::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// Both runs write to the fixture's default results folder, so the one-thread tables are held in
// memory before the eight-thread run replaces them.
TEST_F(Extract, FindsWhatTheReviewsSayOnOneThreadAndOnEight) {
    ASSERT_EQ(run(kEnglishResources, kReviews, 1), 0);
    const Lines concepts = table("concepts");
    const Lines relations = table("relations");

    // The header and at least three rows must be there, or the iterator range below would pass the
    // end.
    ASSERT_GT(concepts.size(), 3U);
    // An exact, ordered check of the top of the table: both terms have 3 occurrences, so their
    // order here also pins down how a tie is settled.
    EXPECT_THAT(Lines(concepts.begin(), concepts.begin() + 3),
                ElementsAre("term|type|occurrences|documents", "cold|Negative|3|3", "room|Room|3|3"));
    // Other rows may exist, but each one named must match in full: "waiter|Staff|2|2" is two
    // occurrences spread over two documents.
    EXPECT_THAT(concepts, IsSupersetOf({"waiter|Staff|2|2", "tomato soup|Food|1|1", "old town|Unknown|1|1",
                                        "café|Unknown|1|1", "london|Location|1|1", "2024/03/03|Date|2|2",
                                        "10:30:00 a.m.|Time|1|1", "$120|Currency|2|2", "15%|Percent|2|2",
                                        "www.example.com/offers|url|1|1", "manager@example.com|email|1|1"}));
    // The bar closes the term, so "the|" rejects the term "the" itself and not a longer one that
    // begins with it.
    for (const char* word : {"the|", "very|", "stayed|", "waitress|"})
        EXPECT_THAT(concepts, Not(Contains(StartsWith(word))));
    // Here the count leads the row, where the concepts table has it third.
    EXPECT_THAT(relations,
                IsSupersetOf({"occurrences|term1|type1|term2|type2", "2|waiter|Staff|rude|Negative",
                              "2|staff|Staff|friendly|Positive", "1|staff|Staff|helpful|Positive",
                              "1|room|Room|not clean|Negative"}));

    ASSERT_EQ(run(kEnglishResources, kReviews, 8), 0);
    // Comparing the vectors compares the order of rows too, so ties must also fall the same way on
    // eight threads.
    EXPECT_EQ(table("concepts"), concepts);
    EXPECT_EQ(table("relations"), relations);
}

TEST_F(Extract, ReadsOneFileWithTypographicSigns) {
    const std::string text = "The pool wasn’t clean. Acme Corp. took €30, then 30 euros, at 5pm or 17:00.";
    ASSERT_EQ(run(kEnglishResources, folder.write("note.txt", text)), 0);
    // Different spellings count as one concept: "€30" and "30 euros" make 2 occurrences in 1
    // document, as do "5pm" and "17:00".
    EXPECT_THAT(table("concepts"),
                IsSupersetOf({"€30|Currency|2|1", "05:00:00 p.m.|Time|2|1", "acme corp.|Organization|1|1"}));
    // The negation must be recognised through the curly apostrophe of "wasn’t".
    EXPECT_THAT(table("relations"), Contains("1|pool|Unknown|not clean|Negative"));
}

TEST_F(Extract, KeepsVerbsAdjectivesAndPiecesOfAddressesOutOfTerms) {
    const std::string text =
        "Police arrested the suspect after he posted threats on yelp.com. We were pleased, the tickets were "
        "cheap. Critics blatantly ignored the report. I dont think it was alot better; they didnt say so on "
        "BBC.co.uk, and the thread on rec.arts.movies.current-films ran for weeks. Fans blew whistles and "
        "the "
        "kids swam laps.";
    ASSERT_EQ(run(kEnglishResources, folder.write("news.txt", text)), 0);
    const Lines concepts = table("concepts");
    EXPECT_THAT(concepts, IsSupersetOf({"police|Unknown|1|1", "suspect|Unknown|1|1", "critics|Unknown|1|1",
                                        "report|Unknown|1|1", "whistles|Unknown|1|1", "laps|Unknown|1|1",
                                        "yelp.com|url|1|1", "BBC.co.uk|url|1|1",
                                        "rec.arts.movies.current-films|url|1|1"}));
    // A whole address passes, as "yelp.com|url|1|1" does not start with "yelp|"; only a piece
    // split off as a term of its own fails.
    for (const char* start :
         {"police arrested|", "critics blatantly|", "pleased|", "cheap|", "ignored|", "dont|", "alot|",
          "didnt|", "yelp|", "com|", "co|", "rec|", "arts|", "blew|", "swam|"})
        EXPECT_THAT(concepts, Not(Contains(StartsWith(start))));
}

// The table is written in pieces: one far larger than a piece must come out whole, each line once and in
// rank order.
TEST_F(Extract, WritesATableOfManyPiecesWhole) {
    constexpr int kSites = 8000;
    std::string text;
    // A multiset, since a set would hide a row written twice.
    std::multiset<std::string> expected;
    for (int site = 0; site < kSites; ++site) {
        const std::string address = "www.site" + std::to_string(site) + ".com";
        // Counts cycle through 1, 2 and 3, so rows arrive out of rank order and each rank has
        // thousands of ties.
        const int occurrences = 1 + site % 3;
        for (int time = 0; time < occurrences; ++time) text += "See " + address + " now.\n";
        expected.insert(address + "|url|" + std::to_string(occurrences) + "|1");
    }
    ASSERT_EQ(run(kEnglishResources, folder.write("sites.txt", text)), 0);
    const std::string written = folder.read("out/concepts.tsv");
    // This is 131072 bytes, two of the table writer's 64 KiB pieces; the 8000 rows come to nearly
    // 199000.
    ASSERT_GT(written.size(), std::size_t{64} << 11);
    EXPECT_EQ(written.back(), '\n');

    const Lines concepts = table("concepts");
    Lines sites;
    // The copy keeps the file's order, which the sort check below relies on.
    std::copy_if(concepts.begin(), concepts.end(), std::back_inserter(sites),
                 [](const std::string& line) { return line.starts_with("www.site"); });
    EXPECT_EQ(std::multiset<std::string>(sites.begin(), sites.end()), expected);
    const auto occurrences = [](const std::string& line) {
        return std::stoi(line.substr(line.find("|url|") + 5));
    };
    // Lines of equal rank keep the order of their terms, which is that of the bytes of their forms.
    EXPECT_TRUE(std::is_sorted(sites.begin(), sites.end(), [&](const std::string& a, const std::string& b) {
        return occurrences(a) != occurrences(b) ? occurrences(a) > occurrences(b) : a < b;
    }));
}

}  // namespace
}  // namespace OVEX::test

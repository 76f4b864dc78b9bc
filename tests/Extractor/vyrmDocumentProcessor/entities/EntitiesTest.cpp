/*
 * Checks how a CNonLingEntities set loads its expressions, picks the entity at the start of a text
 * and normalizes what it found. EntitySet builds a resource from a list of names and the text of
 * RegExp.ini, loads the set from it, and turns a match into a "name:text" string for comparison.
 * The order of the names matters throughout: it decides which entity wins and which type id it
 * gets, counted from kFirstTypeId. Later tests compare the set's shortcuts with a plain trial of
 * the entities in turn, on several threads and with two sets in use.
 */
#include <algorithm>
#include <initializer_list>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Extractor/vyrmDocumentProcessor/entities/CNonLingEntities.h"
#include "common/encoding/Windows1252.h"
#include "support/NativeResourceBuilder.h"

namespace OVEX {
namespace {

using testing::ElementsAre;

constexpr int kFirstTypeId = 5000;

/// An English entity set, made of entity names and the text of RegExp.ini.
struct EntitySet {
    // Writes one configuration line per name, in the order given, then opens the resource and
    // loads the set. The members are destroyed in reverse order, so the set goes before the
    // resource it was made from, and the resource before its builder.
    EntitySet(std::initializer_list<std::string_view> names, std::string_view expressions,
              bool extract = true) {
        std::string list;
        for (const std::string_view name : names) list.append(name).append("\t0\tCODE\tn\n");
        builder.preferences.setExtractNonLing(extract);
        builder.file("NonLingEntitiesConf.txt", list).file("RegExp.ini", windows1252(expressions));
        resource = builder.file("nonlingnorm.ini", "[Digit]\nten:num:10\n").open();
        entities = std::make_unique<CNonLingEntities>(*resource);
        entities->load();
    }

    /// Without `document`, the text is a document of its own.
    const CNonLingEntity* entityAt(std::string_view text, NonLingMatch& result,
                                   GivenUpEntities* document = nullptr) const {
        // A fresh record for each call without a document means that nothing given up in one call
        // affects the next. The returned length must agree with the result, or be -1 when no
        // entity is found.
        const CNonLingEntity* entity = nullptr;
        GivenUpEntities alone;
        const int length = entities->match(text.data(), text.data() + text.size(), result, entity,
                                           document ? *document : alone);
        EXPECT_EQ(length, entity ? static_cast<int>(result.length) : -1);
        return entity;
    }

    /// "name:text" of the match, or nothing.
    std::string match(std::string_view utf8, GivenUpEntities* document = nullptr) const {
        // The set works on single-byte text, so the result is Windows-1252 too. A caller that
        // expects accented letters has to convert its expectation as well.
        const std::string text = windows1252(utf8);
        NonLingMatch result;
        const CNonLingEntity* entity = entityAt(text, result, document);
        return entity ? entity->getName() + ':' + text.substr(0, result.length) : "";
    }

    test::NativeResourceBuilder builder;
    std::unique_ptr<IVyrmResource> resource;
    std::unique_ptr<CNonLingEntities> entities;
};

TEST(Entities, TheFirstThatMatchesAtTheStartWins) {
    // The language's own section replaces [Digit], and the last regexp key in it counts: neither
    // "never" nor "replaced" matches. The key "other" is ignored, or "12 apples" would be taken
    // whole. Long would match more of that text but is listed after Digit. The star in regexp2 can
    // match nothing, as at the start of "about 12", and that is no match.
    const EntitySet set({"Range", "Digit", "Long"}, R"([macros]
D=[0-9]
N=$(D)+
[Range]
regexp=$(N)-$(N)
[Digit]
regexp=never
[english/Digit]
other=1.*
regexp1=replaced
regexp2=$(D)*
[Long]
regexp=$(N) apples
)");
    EXPECT_EQ(set.match("12-15 apples"), "Range:12-15");
    EXPECT_EQ(set.match("12 apples"), "Digit:12");
    for (const char* text : {"", "about 12", "never", "replaced"}) EXPECT_EQ(set.match(text), "") << text;
}

TEST(Entities, AMatchShrinksUntilItEndsAtABoundary) {
    const EntitySet set({"N"}, "[N]\nregexp=\\d+( \\d+)*\n");
    // In "10 20th of" the letters after 20 rule out the long match, so it falls back to "10". A
    // hyphen or point blocks only if more follows directly: "10 20- y" keeps "10 20". A letter
    // that ends the text, as in "10 20x", does not block either. "1/2 y" has nothing shorter to
    // fall back on.
    const std::pair<const char*, const char*> cases[] = {
        {"10 20th of", "N:10"}, {"10 20-x y", "N:10"},   {"10 20.5 y", "N:10"},
        {"10 20é y", "N:10"},   {"10 20- y", "N:10 20"}, {"10 20. y", "N:10 20"},
        {"10 20x", "N:10 20"},  {"1/2 y", ""},           {"123abc", ""},
    };
    for (const auto& [text, found] : cases) EXPECT_EQ(set.match(text), found) << text;
}

TEST(Entities, CaseAndAccentsCountOnlyWhenAskedFor) {
    struct Case {
        std::string settings, matching, other;
    };
    // Folding has to reach escapes, quoted parts, classes and negated classes alike. The range
    // [à-ü] accepts the c of "Écu", through ç, but refuses b, so it is folded letter by letter and
    // not widened to a-u. Case and accents are switched separately: with only caseSensitive set,
    // "ete" still matches été.
    const Case cases[] = {
        {"regexp=février", "FEVRIER", "fivrier"},
        {"regexp=fevrier", "FÉVRIER", "fivrier"},
        {"regexp=f\\xE9\\x{E9}\\Q[é\\E", "feè[e", "fee[a"},
        {"regexp=[à-ü]+", "Écu", "b"},
        {"regexp=[[:digit:]é-]+", "1-e", "f"},
        {"regexp=[^é]", "a", "è"},
        {"regexp=été\naccentSensitive=1", "ÉTÉ", "ete"},
        {"regexp=\\w+\naccentSensitive=1", "août_1", "«"},
        {"regexp=été\ncaseSensitive=1", "ete", "Été"},
        {"regexp=[[:upper:]][[:lower:]]\\s[[:punct:]]\ncaseSensitive=1\naccentSensitive=1", "Éé !", "éé !"},
    };
    for (const Case& c : cases) {
        const EntitySet set({"E"}, "[E]\n" + c.settings + "\n");
        EXPECT_EQ(set.match(c.matching), "E:" + windows1252(c.matching)) << c.settings;
        EXPECT_EQ(set.match(c.other), "") << c.settings;
    }
}

TEST(Entities, FaultyDefinitionsAreReportedAndLoadingGoesOn) {
    // A and B name each other, and G doubles with each expansion, so neither can ever be fully
    // expanded. Both are reported with the expression as it was written, not as far as it was
    // expanded. Sound comes last to show that the faults before it do not stop the loading.
    const EntitySet set({"Absent", "Unknown", "Open", "Loop", "Growing", "Sound"}, R"([macros]
A=$(B)
B=$(A)
G=$(G)x$(G)
[Unknown]
regexp=$(Z)
[Open]
regexp=a$(D
[Loop]
regexp=$(A)
[Growing]
regexp=$(G)
[Sound]
regexp=ok
)");
    const test::RecordingCallback& callback = set.builder.callback;
    EXPECT_THAT(callback.texts(1299),
                ElementsAre("Regular expression for non-linguistic entities not found (Absent)"));
    EXPECT_THAT(callback.texts(1300),
                ElementsAre("Regular expression macro for non-linguistic entities not found (Z)"));
    EXPECT_THAT(callback.texts(1301), ElementsAre("Regular expression badly written (a$(D)",
                                                  "Regular expression badly written ($(A))",
                                                  "Regular expression badly written ($(G))"));
    EXPECT_THAT(callback.texts(1302), ElementsAre("Problem compiling non-linguistic entities (Open)"));
    EXPECT_TRUE(set.entities->isEntityType(kFirstTypeId));
    EXPECT_EQ(set.match("ok"), "Sound:ok");
}

TEST(Entities, RunawayBacktrackingIsGivenUp) {
    // A run of a's splits into ones and twos in a number of ways that grows exponentially with its
    // length, and none is followed by b or c. The match has to stop at a limit, after which the
    // next entity gets its turn.
    const EntitySet set({"Slow", "Word"}, "[Slow]\nregexp=(a|aa)+[bc]\n[Word]\nregexp=a+\n");
    const std::string text(100, 'a');
    EXPECT_EQ(set.match(text), "Word:" + text);
    EXPECT_THAT(set.builder.callback.texts(1303),
                ElementsAre("problem matching non-linguistic entity (Slow)"));
}

// Without this, every token of a document would spend the step limit again, and report it again.
TEST(Entities, AnExpressionPastItsLimitIsGivenUpForTheRestOfTheDocument) {
    const EntitySet set({"Slow", "Word"}, "[Slow]\nregexp=(a|aa)+[bc]\n[Word]\nregexp=a+\n");
    const std::string runaway(100, 'a');
    const auto reports = [&] { return set.builder.callback.texts(1303).size(); };
    ASSERT_EQ(set.match("aab"), "Slow:aab");

    // The shared record makes the second and third runaway tokens skip Slow, hence a single
    // report. It also costs Slow the "aab" that it matched a moment before: Word now finds "aa".
    GivenUpEntities document;
    EXPECT_EQ(set.match("aab", &document), "Slow:aab");
    for (int token = 0; token < 3; ++token) EXPECT_EQ(set.match(runaway, &document), "Word:" + runaway);
    EXPECT_EQ(set.match("aab", &document), "Word:aa");
    EXPECT_EQ(reports(), 1U);

    // A new record brings Slow back, and its next runaway is reported again, which makes two in
    // total.
    GivenUpEntities next;
    EXPECT_EQ(set.match("aab", &next), "Slow:aab");
    EXPECT_EQ(set.match(runaway, &next), "Word:" + runaway);
    EXPECT_EQ(reports(), 2U);
}

TEST(Entities, NormalizeByType) {
    const EntitySet set({"Delay", "Email"}, "");
    std::string text = "ten days";
    // Ids go by position in the list, even without expressions: Delay is the first and Email the
    // second, while the third belongs to no entity. The failed calls must leave the text alone,
    // since the same string is both source and target and is used again below.
    EXPECT_EQ(set.entities->normalize(kFirstTypeId + 1, text, text), -1);
    EXPECT_EQ(set.entities->normalize(kFirstTypeId + 2, text, text), -1);
    EXPECT_EQ(set.entities->normalize(kFirstTypeId, text, text), 0);
    EXPECT_EQ(text, "10 days");
}

TEST(Entities, TheSetIsEmptyWhenExtractionIsOff) {
    const EntitySet set({"Digit"}, "[Digit]\nregexp=\\d+\n", /*extract=*/false);
    std::string form;
    EXPECT_EQ(set.match("12"), "");
    EXPECT_FALSE(set.entities->isEntityType(kFirstTypeId));
    EXPECT_EQ(set.entities->normalize(kFirstTypeId, "12", form), -1);
}

// The set skips entities by what it remembers of word beginnings. Trying each in turn must give the same.
TEST(Entities, SkippingNeverChangesAResultOnAnyThread) {
    // These expressions depend on more than the first word: a lookahead, a back reference, a match
    // tied to the end of the text. A skip judged by the word's beginning alone could go wrong on
    // them.
    const EntitySet set({"Mail", "Date", "Ahead", "Twice", "End", "Digit"}, R"([Mail]
regexp=[a-z]+@[a-z]+
[Date]
regexp=(ab|abé) \d+\b
[Ahead]
regexp=b++(?! *a)
caseSensitive=1
[Twice]
regexp=(\w+) \1
accentSensitive=1
[End]
regexp=[ab ]{8,}$
[Digit]
regexp=\d*
)");
    // Each sample is matched first by the entity at the same position in the list, which yields
    // pointers to the entities in order. The assertion below guards this, as the comparison relies
    // on that order.
    std::vector<const CNonLingEntity*> inOrder;
    NonLingMatch unused;
    for (const char* sample : {"a@b", "ab 1", "b", "e e", "a b a b a", "1"})
        inOrder.push_back(set.entityAt(sample, unused));
    for (int i = 0; i < std::ssize(inOrder); ++i) ASSERT_EQ(inOrder[i]->getTypeId(), kFirstTypeId + i);

    const auto compare = [&](unsigned seed) {
        // The second alphabet makes long words that differ only far from their start.
        constexpr std::string_view kAlphabets[] = {{"aaabbb   1@Be\xE9\0", 15}, "aaaaaaaaaaaa@b "};
        std::mt19937 random(seed);
        for (int round = 0; round < 20'000; ++round) {
            // The explicit length of 15 in the first alphabet keeps its final null byte, so texts
            // with embedded nulls are tried too.
            const std::string_view alphabet = kAlphabets[round % 2];
            std::string text(random() % 24, ' ');
            for (char& byte : text) byte = alphabet[random() % alphabet.size()];
            NonLingMatch result;
            // The reference result asks the entities one by one, without the set. Requiring more
            // than 0 leaves out empty matches, which \d* would otherwise give on any text.
            const auto expected = std::ranges::find_if(inOrder, [&](const CNonLingEntity* entity) {
                return entity->match(text.data(), text.data() + text.size(), result) > 0;
            });
            ASSERT_EQ(set.entityAt(text, result), expected == inOrder.end() ? nullptr : *expected) << text;
        }
    };
    // Different seeds give the threads different words to remember while they share one set. A
    // jthread joins when destroyed, and the array is declared last, so the set and the lambda
    // outlive the threads.
    const std::jthread threads[] = {std::jthread(compare, 1), std::jthread(compare, 2),
                                    std::jthread(compare, 3)};
}

// A thread remembers word beginnings for one set at a time: what it learnt from one set must not skip an
// entity of another, whose entities come in another order.
TEST(Entities, ASetNeverSkipsByWhatAThreadLearntFromAnother) {
    constexpr std::string_view kExpressions = R"([Code]
regexp=abcz\d+
[Long]
regexp=abcdefghijklmnop \d
)";
    const EntitySet codeFirst({"Code", "Long"}, kExpressions);
    const EntitySet longFirst({"Long", "Code"}, kExpressions);
    const std::pair<const char*, const char*> cases[] = {
        {"abcdefghijklmnop 1", "Long:abcdefghijklmnop 1"},
        {"abcz12 abcdefghijk", "Code:abcz12"},
    };
    // The second round returns to each set after the other has been used, so leftovers are tested
    // in both directions. Both texts start with "abc", and the same position means Code in one set
    // and Long in the other.
    for (int round = 0; round < 2; ++round) {
        for (const EntitySet* set : {&codeFirst, &longFirst}) {
            for (const auto& [text, found] : cases) EXPECT_EQ(set->match(text), found) << text;
        }
    }
}

}  // namespace
}  // namespace OVEX

/*
 * Checks how pattern text is prepared for compiling: macro references are replaced by their values
 * and the result is tidied, a pattern is cut into its parts, and word lists become compact
 * alternations. The macro and part tests fill a MacroTable first and then hand it to PtnExpansable
 * or Pattern. An expansion that would not end, or would grow too large, has to surface as
 * ExpansionError.
 */
#include <gmock/gmock.h>

#include "Extractor/textlink/patterns/MacroTable.h"
#include "Extractor/textlink/patterns/Pattern.h"
#include "Extractor/textlink/patterns/WordLists.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

TEST(Macros, ExpandInsideOneAnotherAndAreTidied) {
    MacroTable macros;
    macros.addTypeName("left wing");
    macros.addMacro("early", "($two words)", -1);
    macros.addMacro("m", "a|b", -1);
    // The first value of a name stays, so $m still expands to a|b.
    macros.addMacro("m", "ignored", -1);
    macros.addMacro("two words", "$m|c", -1);
    // The name begins with the whole of another one, and the longest has to win: "$two words-more"
    // gives d, not a|b|c-more.
    macros.addMacro("two words-more", "d", -1);
    const std::pair<const char*, const char*> cases[] = {
        {"($m) c", "(a|b) c"},
        {"$x left wing $mm m", "$x left_wing $mm m"},
        {"$early? $two words-more", "(a|b|c)? d"},
        {"$two_words", "a|b|c"},
        {"l'homme", "l homme"},
        {"(a |b  )  c'", "(a|b) c "},
    };
    for (const auto& [text, expanded] : cases)
        EXPECT_EQ(PtnExpansable(macros, text).getExpandedText(), expanded);
}

TEST(Macros, CyclesAndExplosionsAreErrors) {
    MacroTable macros;
    macros.addMacro("ping", "a $pong $pong", -1);
    macros.addMacro("pong", "$ping", -1);
    EXPECT_THROW(PtnExpansable(macros, "$ping").getExpandedText(), ExpansionError);

    // At 1 MiB for each $big, $huge would need about 5 GB, so the limit has to stop the expansion
    // while the text is growing.
    macros.addMacro("big", std::string(1 << 20, 'x'), -1);
    macros.addMacro("huge", join(std::vector<std::string>(5000, "$big"), " "), -1);
    EXPECT_THROW(PtnExpansable(macros, "$huge").getExpandedText(), ExpansionError);
}

/// Macros "d1" to "d22", each twice the one before: "d22" expands to 12 MB.
void addDoublings(MacroTable& macros) {
    // Each step doubles the length and adds a blank (2, 5, 11, ...), which makes "d22" 3 * 2^22 -
    // 1 = 12,582,911 characters.
    macros.addMacro("d0", "ab", -1);
    for (int k = 1; k <= 22; ++k) {
        const std::string half = "$d" + std::to_string(k - 1);
        macros.addMacro("d" + std::to_string(k), half + " " + half, -1);
    }
}

TEST(Macros, AllThatMacrosAddIsBounded) {
    struct Case {
        const char* chain;  // the macros "c1", "c2", ..., where "c0" is "$d22"
        int length;
        bool fits;
    };
    // A link of "x $c" adds two characters, so the text of "c3" would be only 12,582,917 long. It
    // is refused for what the links hold together.
    const Case cases[] = {
        {"$d22 $c", 1, false},  // grows past the limit of one text
        {"$d22 $c", 16, false},
        {"x $c", 3, false},  // each macro keeps a copy
        {"x $c", 1, true},
    };
    for (const auto& [chain, length, fits] : cases) {
        MacroTable macros;
        addDoublings(macros);
        macros.addMacro("c0", "$d22", -1);
        for (int link = 1; link <= length; ++link) {
            macros.addMacro("c" + std::to_string(link), std::string(chain) + std::to_string(link - 1), -1);
        }
        const PtnExpansable text(macros, "$c" + std::to_string(length));
        if (fits) {
            // "x " and $d22 make 12,582,913 characters, one more than 12 << 20.
            EXPECT_GT(text.getExpandedText().size(), 12U << 20) << chain << length;
        } else {
            EXPECT_THROW(text.getExpandedText(), ExpansionError) << chain << length;
        }
    }
}

TEST(Pattern, PartsAreItsTopLevelElements) {
    MacroTable macros;
    macros.addTypeName("Job Title");
    macros.addMacro("org", "$Organization", 42);
    // A question mark is dropped from the text of a part, even inside a group, while "*", "!" and
    // "{1,2}" stay.
    const std::pair<const char*, const char*> cases[] = {
        {"$person (works|worked) for? $org", "$person/(works|worked)/for/$org:42"},
        {"(a b?) c", "(a b)/c"},
        {"(a b)* !(c d) (e){1,2}", "(a b)*/!(c d)/(e){1,2}"},
        {"$Job Title  $org?", "$Job_Title/$org:42"},
    };
    for (const auto& [text, expected] : cases) {
        const Pattern pattern(1, macros, "set", "name", text);
        std::vector<std::string> parts;
        for (const PatternPart& part : pattern.getParts()) {
            parts.push_back(part.typeId == -1 ? part.text : part.text + ':' + std::to_string(part.typeId));
        }
        EXPECT_EQ(join(parts, "/"), expected);
    }
}

TEST(WordLists, EntriesAreNormalizedAndFactoredByFirstWord) {
    std::string words;
    EXPECT_EQ(normalizeListEntry(",,New  York;;", words), "New York");
    EXPECT_EQ(normalizeListEntry("l'homme", words), "l homme");

    // Only whole first words are shared, so "newark" stays outside the group of "new". An entry
    // that ends where another goes on makes the rest optional.
    const std::pair<std::set<std::string>, const char*> cases[] = {
        {{}, ""},
        {{"a", "b", "\xE9t\xE9"}, "a|b|\xE9t\xE9"},
        {{"new jersey", "new york", "newark"}, "(new (jersey|york))|newark"},
        {{"new", "new york"}, "(new (york)?)"},
        {{"a b", "a b c"}, "(a ((b (c)?)))"},
    };
    for (const auto& [entries, factored] : cases) EXPECT_EQ(factorWordList(entries), factored);
}

}  // namespace
}  // namespace OVEX

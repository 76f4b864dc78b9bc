/*
 * Checks how a sentence turns its words into the text that patterns are matched against, with
 * named tokens written as "$" and their name, commas as $SEP and repeats as $DBL. It also covers
 * the plain and display texts, the XML, the limit on tokens, and clearing for another use. The
 * last test builds the same sentence in several ways, from added words, offered words and copied
 * tokens, and requires equal results from all of them.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "Extractor/textlink/sentences/SentenceForPtnmatching.h"

namespace OVEX {
namespace {

// The type 7 stands for any type here. Repeats are managed, so a token may come out as $DBL
// instead of its name.
void addNamed(Sentence& sentence, const char* name, const char* text, const char* lead = "") {
    sentence.addToken(kNamedToken, text, 0, name, lead, 7, /*manageDbl=*/true);
}

TEST(Sentence, PutsBlanksBetweenWordsAndNamesCommas) {
    // A hyphen joins its neighbours and a full stop joins the word before it, but "--" is set
    // between blanks like a word. Text that only begins with a comma, such as ",5", becomes $SEP
    // too.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"a", "b"}, "a b"},
        {{"a", " ", "b"}, "a b"},
        {{"a", "-", "b", "."}, "a-b."},
        {{"a", "--", "b"}, "a -- b"},
        {{"a", ",", "b"}, "a $SEP b"},
        {{",", ",5", "(", ","}, "$SEP $SEP($SEP"},
    };
    SentenceForPtnmatching sentence;
    for (const auto& [words, matching] : cases) {
        sentence.clear();
        for (const char* word : words) sentence.addWord(word, 0);
        EXPECT_EQ(sentence.getFormatchingText(), matching);
    }
}

TEST(Sentence, HasThreeTextsAndFindsTokensInTheMatchingOne) {
    SentenceForPtnmatching sentence;
    addNamed(sentence, "Person", "Smith");
    for (const char* word : {",", "CEO", "\n", "of"}) sentence.addWord(word, 0);
    addNamed(sentence, "Company", "Acme");

    EXPECT_EQ(sentence.getText(), "Smith , CEOof Acme");
    EXPECT_EQ(sentence.getFormatchingText(), "$Person $SEP CEO\nof $Company");
    EXPECT_EQ(sentence.getFormatchingText(MatchingText::Display),
              "$Person[Smith] $SEP[,] CEOof $Company[Acme]");
    // "$Person $SEP " takes the positions 0 to 12, so CEO starts at 13. Only the start of a token
    // finds it: 14 lies inside CEO and gives null.
    EXPECT_EQ(sentence.findTokenAt(13)->text, "CEO");
    EXPECT_EQ(sentence.findTokenAt(14), nullptr);

    sentence.setNumber(3);
    sentence.markForMatching();
    // Clearing has to reset the number, the mark and the texts as well as the tokens, since one
    // object is used for sentence after sentence.
    sentence.clear();
    addNamed(sentence, "N", "x");
    EXPECT_EQ(sentence.getNumber(), 0);
    EXPECT_FALSE(sentence.isMarkedForMatching());
    EXPECT_EQ(sentence.getFormatchingText(MatchingText::Display), "$N[x]");
    std::ostringstream xml;
    sentence.writeXml(xml);
    EXPECT_EQ(xml.str(),
              "<sentence name=\"\"><text>x</text><matching>$N</matching>"
              "<tokens><var name=\"N\" offset=\"0\">x</var></tokens></sentence>");
}

TEST(Sentence, MarksARepeatOfTheNearestNamedToken) {
    SentenceForPtnmatching sentence;
    addNamed(sentence, "P", "Smith");
    sentence.addWord("or", 0);
    addNamed(sentence, "P", "Mr Smith", "Smith");
    sentence.addWord(",", 0);
    // "Mr Smith" repeats "Smith" through its lead term, and so does the "Smith" after it. The last
    // "Smith" follows "Jones", the nearest named token, so it is no repeat although the same name
    // stands further back.
    for (const char* text : {"Smith", "Jones", "Smith"}) addNamed(sentence, "P", text);
    EXPECT_EQ(sentence.getFormatchingText(), "$P or $DBL $SEP $DBL $P $P");
}

TEST(Sentence, DropsWhatComesAfter201Tokens) {
    Sentence sentence;
    for (int i = 0; i < 300; ++i) sentence.addWord(".", i);
    EXPECT_EQ(sentence.getTokens().size(), 201u);
}

// A copy of a sentence that names some of its words must be what adding those words afresh would give,
// and the text written without copying must be the copy's.
TEST(Sentence, APlacedCopyIsTheSentenceAddedAfresh) {
    std::vector<std::vector<const char*>> cases = {
        {"Smith", "met", "Smith", ",", "Jones", "and", "Smith"},
        {",", "Smith", ",", ",", "Smith", "-", "Smith", "."},
        {"Smith", "Jones", "Smith", "Mr", "Smith"},
        {"a", "+", "b", "+", "+", ".", "+", ","},  // a typed punctuation mark is no longer a separator
        {"Smith", " ", ",", " ", "the", "  ", "Jones", "\n", ",5", "--", "Smith"},
        std::vector<const char*>(250, "+"),
        std::vector<const char*>(250, "Smith"),  // past the limit
    };
    // Index 199 is the 200th word, so this unnamed mark falls just inside the 201 tokens that are
    // kept and interrupts the repeats there.
    cases.back()[199] = ".";
    const auto isTyped = [](std::string_view word) {
        return word == "Smith" || word == "Jones" || word == "+";
    };
    const auto nameOf = [](const auto& token) { return token.typeId == 7 ? "P" : ""; };
    for (const auto& words : cases) {
        Sentence analysed;
        Sentence offered;
        for (const char* word : words) {
            const int typeId = isTyped(word) ? 7 : -1;
            // With this lead term, "Jones" next to "Smith" counts as a repeat when repeats are
            // managed.
            const char* lead = word == std::string_view("Jones") ? "Smith" : "";
            analysed.addWord(word, 1, typeId, lead);
            offered.offerWord(word, 1, typeId, lead);
        }
        for (const bool manageDbl : {false, true}) {
            // Offered words give the same text before they are tokens, and the same tokens after.
            std::string fromOffers;
            // The tokens of the offered sentence are not asked for until the loop is over, so both
            // rounds read words that were only offered.
            offered.writePlacedCopyText(nameOf, manageDbl, fromOffers);
            std::string fromTokens;
            analysed.writePlacedCopyText(nameOf, manageDbl, fromTokens);
            EXPECT_EQ(fromOffers, fromTokens);
            SentenceForPtnmatching afresh;
            SentenceForPtnmatching copied;
            // Two copies grow side by side. One places each token with its new name, the other
            // adds the named ones as new tokens and copies the rest.
            for (const VyrmToken& token : analysed.getTokens()) {
                const std::string_view name = token.typeId == 7 ? "P" : "";
                copied.appendPlacedToken(token, name, manageDbl);
                if (name.empty()) {
                    afresh.appendTokenCopy(token, manageDbl);
                } else {
                    afresh.addToken(kNamedToken, token.text, token.offset, name, token.leadTerm, 7,
                                    manageDbl);
                }
            }
            EXPECT_EQ(fromTokens, copied.getFormatchingText());
            EXPECT_EQ(copied.getFormatchingText(MatchingText::Display),
                      afresh.getFormatchingText(MatchingText::Display));
            ASSERT_EQ(copied.getTokens().size(), afresh.getTokens().size());
            for (std::size_t i = 0; i < copied.getTokens().size(); ++i) {
                // Equal texts could still hide shifted tokens, so the positions are compared one
                // by one.
                EXPECT_EQ(copied.getTokens()[i].position, afresh.getTokens()[i].position) << i;
            }
        }
        std::ostringstream fromOffers;
        offered.writeXml(fromOffers);
        std::ostringstream fromWords;
        analysed.writeXml(fromWords);
        EXPECT_EQ(fromOffers.str(), fromWords.str());
        EXPECT_EQ(offered.getTokens().size(), analysed.getTokens().size());
    }
}

}  // namespace
}  // namespace OVEX

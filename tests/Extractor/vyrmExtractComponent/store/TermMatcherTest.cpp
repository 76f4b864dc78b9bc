/*
 * Checks what a term matcher finds in running text and how it stores, walks and visits its terms.
 * A small fixture owns the concepts, files them in the matcher and renders each result as a short
 * string, so that tables of text and expected outcome compare directly. The tables pin single
 * rules of boundaries, wildcards, possessives and marks, while the tests on random phrases hold
 * the matcher against a plain model in a standard set or map. Options stay in force on a matcher
 * once set, so the order of the steps inside a test matters.
 */
#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <mutex>
#include <new>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "Extractor/vyrmDocumentProcessor/NormalizationContext.h"
#include "Extractor/vyrmDocumentProcessor/SpecialCharManager.h"
#include "Extractor/vyrmExtractComponent/store/matcher/TermMatcher.h"
#include "Extractor/vyrmExtractComponent/store/matcher/TokenBoundary.h"
#include "common/eLang.h"
#include "vyrcore/VyrmConcept.h"

namespace OVEX {
namespace {

using Texts = std::vector<std::string>;

struct Matcher {
    explicit Matcher(const Texts& forms = {}, int language = kEnglish) : matcher(language) {
        // Matching reads the language from the context too, so it has to agree with the one the
        // matcher was built for.
        context.language = language;
        for (const std::string& form : forms) add(form);
    }

    // Returns the element that is stored for the form, which is an earlier one if an equal form is
    // already there. The new concept stays in the deque either way.
    MatchedElem* add(const std::string& form, MATCH_TYPE kind = kMatchTerm) {
        return matcher.addTerm(&elements.emplace_back(form, kUnknownTypeId, false, kind));
    }

    /// "matched text=form", or nothing.
    std::string match(std::string_view text, MatchSelection selection = kSelectTerms) const {
        TermMatchResult result;
        matcher.matchText(text, result, selection, &context);
        return result.isFound()
                   ? std::string(result.getMatchedText()) + "=" + result.getMatchedElem()->getForm()
                   : "";
    }

    /// Each token, preceded by the digit of its kind.
    Texts tokens(std::string_view text) const {
        Texts found;
        TermMatchResult result;
        const char* end = text.data() + text.size();
        // The loop has no step of its own: matchRange moves the position past the token it
        // reports, so each call has to consume at least one byte for the loop to end.
        for (const char* position = text.data(); position != end;) {
            matcher.matchRange(position, end, result, kSelectAll, &context);
            // In the tables below, 1 leads a run of blanks, 2 a word or number, 4 a sentence mark
            // and 0 other signs.
            found.push_back(std::to_string(result.getMatchClass()).append(result.getMatchedText()));
        }
        return found;
    }

    TermMatcher matcher;
    NormalizationContext context;
    // A deque leaves its elements in place as it grows. The matcher is handed pointers to them,
    // which a growing vector would leave dangling.
    std::deque<VyrmConcept> elements;
};

// Uses the iterator up: a second call on the same one gives an empty list.
Texts formsOf(const std::unique_ptr<IMatchIterator>& elements) {
    Texts forms;
    while (elements->hasMore()) forms.push_back(elements->next()->getForm());
    return forms;
}

TEST(TermMatcher, FindsTheLongestFormThatEndsOnABoundary) {
    const Matcher dictionary({"new", "new york", "Microsoft Office", "ice-cream", "ice cream", "hot-dog",
                              "credit card", "credit union", "credit-line", "product"});
    // "new yorker" runs on into "new york", but that form would end inside a word, so the match
    // falls back to "new"; "newer" has nothing to fall back to. A blank in the text also meets a
    // hyphen in a form, and "credit line" must find that branch although other forms go on from
    // "credit" with a real blank. Where both spellings are stored, the exact one wins.
    const std::pair<const char*, const char*> cases[] = {
        {"new york city", "new york=new york"},
        {"new yorker", "new=new"},
        {"newer", ""},
        {"MICROSOFT OFFICE.", "MICROSOFT OFFICE=Microsoft Office"},
        {"ice cream", "ice cream=ice cream"},
        {"ice-cream", "ice-cream=ice-cream"},
        {"hot dog", "hot dog=hot-dog"},
        {"credit line", "credit line=credit-line"},
        {"product's", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(dictionary.match(text), expected) << text;
}

TEST(TermMatcher, OptionsDecideWhatAMatchMayCover) {
    Matcher dictionary({"hot-dog", "john", "product"});
    // The options build on each other from here on: strict hyphens and skipped possessives stay
    // switched on to the end of the test.
    dictionary.matcher.setStrictHyphens(true);
    EXPECT_EQ(dictionary.match("hot dog"), "");

    dictionary.matcher.setSkipPossessive(true);
    EXPECT_EQ(dictionary.match("John's car"), "John's=john");
    EXPECT_EQ(dictionary.match("John' car"), "John'=john");

    // Without a normalization manager "(tm)" is not taken as a mark: the token runs up to the
    // closing bracket, which is left as a token of its own.
    EXPECT_EQ(dictionary.tokens("Product(tm) "), (Texts{"2Product(tm", "0)", "1 "}));
    const xt::CLanguage language(kEnglish);
    xt::CNormalizationManager manager(&language);
    manager.init();
    // The context holds a bare pointer, so the manager must live for as long as texts are matched
    // with it.
    dictionary.context.normalizationManager = &manager;
    EXPECT_EQ(dictionary.match("Product(tm) sold"), "Product(tm)=product");
    // A full stop between letters is a token of its own, whereas one between digits stays inside
    // the number.
    EXPECT_EQ(dictionary.tokens("end.Next 3.5"), (Texts{"2end", "4.", "2Next", "1 ", "23.5"}));
    dictionary.matcher.setSkipMarks(false);
    EXPECT_EQ(dictionary.match("Product(tm) sold"), "Product=product");
}

TEST(TermMatcher, DroppedPossessivesAreIgnoredOnBothSides) {
    Matcher dictionary;
    // Set before the form is added, so that the option applies to the stored form as well as to
    // the text. The element still reports its form as it was given, with the possessive.
    dictionary.matcher.setDropPossessive(true);
    dictionary.add("women's day");
    EXPECT_EQ(dictionary.match("women day"), "women day=women's day");
    EXPECT_EQ(dictionary.match("women' day"), "women' day=women's day");
}

TEST(TermMatcher, AWildcardRunsToTheNextBoundary) {
    // A matcher that has matched without wildcards honours the first one added later.
    Matcher later({"micro chip"});
    // This match comes before any wildcard is stored, so that adding one afterwards has something
    // to change.
    EXPECT_EQ(later.match("microscope lens"), "");
    later.add("micro*");
    EXPECT_EQ(later.match("microscope lens"), "microscope=micro*");

    Matcher dictionary({"micro*", "micro chip", "an*", "and"});
    // The star may stand for nothing, as in "micro", and a longer plain form such as "micro chip"
    // beats the wildcard that stops at the blank.
    EXPECT_EQ(dictionary.match("microscope lens"), "microscope=micro*");
    EXPECT_EQ(dictionary.match("micro"), "micro=micro*");
    EXPECT_EQ(dictionary.match("micro chip"), "micro chip=micro chip");
    EXPECT_EQ(dictionary.match("anvil"), "anvil=an*");
    EXPECT_EQ(dictionary.match("and"), "and=and");
    // For "and", the exact form and "an*" cover the same three bytes. The exact form wins until
    // the depth is set to 2, after which the wildcard does, though both are still stored.
    dictionary.matcher.setDepth(2);
    EXPECT_EQ(dictionary.match("and"), "and=an*");
}

TEST(TermMatcher, KeepsOneElementPerFormAndHonoursTheSelection) {
    Matcher dictionary;
    MatchedElem* apple = dictionary.add("apple");
    // Forms that differ only in case share one place, and the first element filed there is kept.
    EXPECT_EQ(dictionary.add("Apple"), apple);
    dictionary.add("apple pie", kMatchExcludedTerm);
    // The longer form is excluded and not selected, so the match falls back to "apple" instead of
    // failing.
    EXPECT_EQ(dictionary.match("apple pie"), "apple=apple");
    EXPECT_EQ(dictionary.match("apple pie", kSelectTermsAndExcluded), "apple pie=apple pie");
    // A whole-text lookup has no such fallback: "apple" covers only part of the text, so nothing
    // is found.
    EXPECT_EQ(dictionary.matcher.findWhole("apple pie", kSelectTerms, &dictionary.context), nullptr);
    EXPECT_EQ(formsOf(dictionary.matcher.createIterator(kSelectTerms)), Texts{"apple"});
}

TEST(TermMatcher, CutsPlainTokensByLanguage) {
    // The same sign is cut differently by language: French ends a token after the apostrophe of
    // "l'homme", English keeps "John's" in one piece, and German keeps the hyphen of "Ein-" where
    // English splits off the two of "c--".
    const struct {
        int language;
        const char* text;
        Texts tokens;
    } cases[] = {
        {kEnglish, "!!!   a,b", {"4!!!", "1   ", "2a,b"}},
        {kEnglish, "John's dogs' don't", {"2John's", "1 ", "2dogs'", "1 ", "2don't"}},
        {kEnglish, "a--b c-- (d)", {"2a--b", "1 ", "2c", "0--", "1 ", "0(", "2d", "0)"}},
        {kEnglish, "R&D c++ </p>", {"2R&D", "1 ", "2c+", "0+", "1 ", "0<", "0/", "2p", "0>"}},
        {kEnglish, "x\x8Ay\xA0", {"2x", "0\x8A", "2y", "1\xA0"}},
        {kFrench, "l'homme aujourd'hui", {"2l'", "2homme", "1 ", "2aujourd'", "2hui"}},
        {kGerman, "Ein- und", {"2Ein-", "1 ", "2und"}},
        {kAllLanguages, "dogs' bone", {"2dogs'", "1 ", "2bone"}},
    };
    // The dictionary is empty, so the cuts come from the token rules alone and not from stored
    // forms.
    for (const auto& [language, text, tokens] : cases)
        EXPECT_EQ(Matcher({}, language).tokens(text), tokens) << text;

    // The byte 0x8A is a letter in windows-1250, so it stays inside the word here, while the table
    // above expects it to cut the word under the context's default encoding.
    Matcher czech;
    czech.context.encoding = "windows-1250";
    EXPECT_EQ(czech.tokens("x\x8Ay"), Texts{"2x\x8Ay"});
}

// The walk tells a blank that plainly ends a form by itself; the full rules must agree, after and
// before any byte (or none), in every language.
TEST(TermMatcher, APlainBlankEndsATokenByTheFullRules) {
    NormalizationContext context;
    for (const int language : {kEnglish, kFrench, kGerman, kAllLanguages}) {
        context.language = language;
        // The value -1 stands for no byte at all, which puts the blank at the very start or end of
        // the text.
        for (int previous = -1; previous < 256; ++previous) {
            for (int next = -1; next < 256; ++next) {
                std::string text = previous < 0 ? " " : std::string{static_cast<char>(previous), ' '};
                if (next >= 0) text += static_cast<char>(next);
                // If the byte before is itself a blank, a search from the start would stop at that
                // one, so it begins at index 1.
                const char* blank = text.data() + text.find(' ', previous < 0 ? 0 : 1);
                // Only one direction is checked: the quick test may decline a blank that the full
                // rules accept, but what it accepts must be a boundary.
                if (!isPlainBlankBoundary(text.data(), blank, text.data() + text.size())) continue;
                ASSERT_EQ(classifyTokenBoundary(context, text.data(), blank, text.data() + text.size()),
                          TokenBoundary::Boundary)
                    << language << " " << previous << " " << next;
            }
        }
    }
}

// In a long run of hyphens or apostrophes, whether one of them ends a word can depend on what
// follows the run. Rules that looked ahead anew from each byte would take quadratic time, and
// recursive ones could use up the stack.
TEST(TermMatcher, SurvivesAMillionHyphensOrApostrophes) {
    for (const int language : {kEnglish, kGerman, kAllLanguages}) {
        for (const char byte : {'-', '\''}) {
            const std::string text = "a" + std::string(1'000'000, byte) + "b";
            std::size_t covered = 0;
            // Leaves out the digit that tokens() puts first, so the sum comes to 1,000,002 only if
            // the tokens together are as long as the text.
            for (const std::string& token : Matcher({}, language).tokens(text)) covered += token.size() - 1;
            EXPECT_EQ(covered, text.size());
        }
    }
}

TEST(TermMatcher, JapaneseLooksUpWholeRangesExactly) {
    // Here a text matches only as a whole and in its own case: "ab c" does not fall back to "ab",
    // and "b" does not find "B".
    const Matcher dictionary({"ab", "abc", "B"}, kJapanese);
    EXPECT_EQ(dictionary.match("abc"), "abc=abc");
    EXPECT_EQ(dictionary.match("ab c", kSelectAll), "");
    EXPECT_EQ(dictionary.match("b"), "");
    EXPECT_EQ(formsOf(dictionary.matcher.createFullIterator()), (Texts{"abc", "ab", "B"}));
}

TEST(TermMatcher, NormalizesTerms) {
    std::string out;
    // The possessives of "dogs'" and "john's" go because a blank follows; the one before the
    // hyphen and the one at the very end stay. The inner hyphen becomes a blank.
    EXPECT_TRUE(TermMatcher::normalizeTerm("men's-wear dogs' john's cats'", out, false, true));
    EXPECT_EQ(out, "men's wear dogs john cats'");
    // The leading hyphen leaves the term as it is: the result is false, and the output still
    // receives the unchanged text in place of its former contents.
    EXPECT_FALSE(TermMatcher::normalizeTerm("-a-b", out, false, true));
    EXPECT_EQ(out, "-a-b");
}

/// Words of a and b, joined by single blanks or hyphens.
std::string randomPhrase(std::mt19937& random) {
    std::string phrase;
    for (auto length = 1 + random() % 7; length > 0; --length) {
        // A separator goes only between two letters, so a phrase never starts or ends with one or
        // holds two in a row. With so few letters, phrases often repeat or share beginnings.
        if (!phrase.empty() && random() % 3 == 0) phrase += " -"[random() % 2];
        phrase += "ab"[random() % 2];
    }
    return phrase;
}

std::size_t longestMatchByScanning(const std::set<std::string>& forms, const std::string& text) {
    // Blank and hyphen are the only bytes below 'a' in these phrases, so they count as equal, just
    // as the matcher treats them without strict hyphens.
    const auto alike = [](char a, char b) { return a == b || (a < 'a' && b < 'a'); };
    std::size_t longest = 0;
    for (const std::string& form : forms) {
        // A form may end where the text ends or before a blank, but not before a hyphen: in "a-b"
        // the form "a" does not count. Being tested first, this also keeps the comparison below
        // within the text.
        const bool endsWord =
            form.size() == text.size() || (form.size() < text.size() && text[form.size()] == ' ');
        if (endsWord && std::equal(form.begin(), form.end(), text.begin(), alike))
            longest = std::max(longest, form.size());
    }
    return longest;
}

TEST(TermMatcher, AgreesWithAScanOfAllForms) {
    // The fixed seed makes each run draw the same phrases, so a failure can be repeated. Round 0
    // covers the empty dictionary.
    std::mt19937 random(7);
    for (int round = 0; round < 30; ++round) {
        Matcher dictionary;
        std::set<std::string> forms;
        // For a phrase drawn twice, insert() returns the entry already in the set, so the matcher
        // is given the duplicate as well and must not list it twice.
        for (int count = 0; count < 10 * round; ++count)
            dictionary.add(*forms.insert(randomPhrase(random)).first);

        // The set sorts by bytes, so this also fixes the order in which the iterators walk.
        EXPECT_EQ(formsOf(dictionary.matcher.createIterator(kSelectAll)), Texts(forms.begin(), forms.end()));
        EXPECT_EQ(formsOf(dictionary.matcher.createReverseIterator(kSelectAll)),
                  Texts(forms.rbegin(), forms.rend()));
        for (int count = 0; count < 100; ++count) {
            const std::string text = randomPhrase(random);
            // The result is "matched=form" with both sides equally long, so halving its size gives
            // the match length: "a b=a-b" has 7 characters and gives 3. No match gives 0.
            ASSERT_EQ(dictionary.match(text).size() / 2, longestMatchByScanning(forms, text)) << text;
        }
    }
}

/// Words of a and B, with possessives, marks, blanks and hyphens in any place.
std::string markedPhrase(std::mt19937& random) {
    const char* pieces[] = {"a", "B", "ab", "'s", "'", "(r)", "[tm]", " ", "-"};
    std::string phrase;
    for (auto count = 1 + random() % 5; count > 0; --count) phrase += pieces[random() % std::size(pieces)];
    return phrase;
}

std::string lowerCased(std::string text) {
    for (char& byte : text) byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
    return text;
}

// The merge of candidates looks a plainly ending form up by its folded spelling alone, and stores it on the
// same walk: that must find what a whole-text match finds, whatever else the trie holds.
TEST(TermMatcher, AFormThatEndsPlainlyMatchesOnlyItsOwnPlace) {
    // A possessive, mark, blank or star at the end makes an ending not plain, while the same signs
    // further in do no harm. The form with a zero byte carries its length, since a bare literal
    // would be cut off there.
    const std::pair<std::string_view, bool> endings[] = {
        {"cat", true},    {"o'reilly", true}, {"(c) cat", true},     {"cat's", false},
        {"cats'", false}, {"cat(r)", false},  {"cat [tm]", false},   {"cat ", false},
        {"cat*", false},  {"", false},        {{"ca\0t", 4}, false},
    };
    for (const auto& [form, plain] : endings) EXPECT_EQ(TermMatcher::endsPlainly(form), plain) << form;

    std::mt19937 random(5);
    const MATCH_TYPE kinds[] = {kMatchTerm, kMatchExcludedTerm, kMatchPseudoTerm, kMatchSentenceBreak};
    for (int round = 0; round < 40; ++round) {
        Matcher dictionary({"cat"});
        dictionary.matcher.setStrictHyphens(true);
        dictionary.matcher.setSkipPossessive(true);
        // The rest of the round relies on this, so it stops the test if these settings do not
        // allow the lookup by folding.
        ASSERT_TRUE(dictionary.matcher.findsPlainFormsByFolding());
        EXPECT_NE(dictionary.matcher.findWhole("cat's", kSelectTerms, &dictionary.context), nullptr);

        // The model: the folded spelling leads to the first element filed under it.
        std::map<std::string, MatchedElem*> filed{{"cat", &dictionary.elements.front()}};
        for (int count = 0; count < 10 * round; ++count) {
            const std::string form = markedPhrase(random);
            MatchedElem* element = &dictionary.elements.emplace_back(form, kUnknownTypeId, false,
                                                                     kinds[random() % std::size(kinds)]);
            std::string folded;
            dictionary.matcher.foldForm(form, folded);
            ASSERT_EQ(folded, lowerCased(form));
            // Plain forms take either way in at random, and the others only addTerm. Both ways
            // must lead to the same place, or a form stored by one would not be found as the
            // duplicate of the other.
            MatchedElem* stored = TermMatcher::endsPlainly(form) && random() % 2 == 0
                                      ? dictionary.matcher.addFoldedTerm(folded, element)
                                      : dictionary.matcher.addTerm(element);
            // emplace leaves an existing entry alone, so for a repeated spelling the first element
            // is expected back, whatever the kind of the new one.
            ASSERT_EQ(stored, filed.emplace(folded, element).first->second) << form;
        }
        for (int count = 0; count < 200; ++count) {
            const std::string text = markedPhrase(random);
            if (!TermMatcher::endsPlainly(text)) continue;
            const auto place = filed.find(lowerCased(text));
            // An element of a kind outside the selection still holds its place, so the lookup is
            // expected to give nothing there.
            MatchedElem* expected =
                place != filed.end() && kSelectTermsAndExcluded[place->second->getMatchType()] ? place->second
                                                                                               : nullptr;
            ASSERT_EQ(dictionary.matcher.findWhole(text, kSelectTermsAndExcluded, &dictionary.context),
                      expected)
                << text;
        }
    }
}

TEST(TermMatcher, AVisitOnManyThreadsMeetsEachSelectedElementOnce) {
    std::mt19937 random(3);
    Matcher dictionary;
    std::multiset<std::string> selected;
    for (int count = 0; count < 2000; ++count) {
        // The number at the end keeps the forms distinct, so none is merged with another; the
        // empty form is there as an edge case.
        const std::string form = count == 0 ? "" : markedPhrase(random) + std::to_string(count);
        const MATCH_TYPE kind = count % 3 == 1 ? kMatchPseudoTerm : kMatchTerm;
        dictionary.add(form, kind);
        if (kSelectTerms[kind]) selected.insert(form);
    }
    for (const int threads : {1, 8}) {
        std::mutex mutex;
        std::multiset<std::string> met;
        dictionary.matcher.visitInParallel(kSelectTerms, threads, [&](MatchedElem& element) {
            // The callback runs on several threads at once, and the multiset cannot take
            // insertions side by side. Being a multiset, it also shows an element that is met
            // twice.
            const std::lock_guard lock(mutex);
            met.insert(element.getForm());
        });
        EXPECT_EQ(met, selected) << threads;
    }

    // A failure on one thread, such as memory running out, reaches the caller instead of ending the process.
    for (const int threads : {1, 8}) {
        EXPECT_THROW(
            dictionary.matcher.visitInParallel(kSelectTerms, threads,
                                               [](MatchedElem& element) {
                                                   // Selected elements must be among those that throw:
                                                   // number 17 is a plain term, whereas number 7 is a
                                                   // pseudo term and is not visited.
                                                   if (std::string_view(element.getForm()).ends_with('7'))
                                                       throw std::bad_alloc();
                                               }),
            std::bad_alloc)
            << threads;
    }
}

// The index pass lays the trie out anew; a caller may still be walking the terms across it.
TEST(TermMatcher, AnIteratorWalksOnAcrossALayoutForMatching) {
    std::mt19937 random(11);
    Matcher dictionary;
    std::set<std::string> forms;
    for (int count = 0; count < 300; ++count) dictionary.add(*forms.insert(randomPhrase(random)).first);

    for (const bool reverse : {false, true}) {
        const std::unique_ptr<IMatchIterator> elements =
            reverse ? dictionary.matcher.createReverseIterator(kSelectAll)
                    : dictionary.matcher.createIterator(kSelectAll);
        Texts walked;
        for (int count = 0; count < 5 && elements->hasMore(); ++count)
            walked.push_back(elements->next()->getForm());
        // The iterator is alive and partly used here. What it gives before and after must add up
        // to the full sorted list, with no form skipped or repeated.
        dictionary.matcher.compact();
        const Texts rest = formsOf(elements);
        walked.insert(walked.end(), rest.begin(), rest.end());
        EXPECT_EQ(walked, reverse ? Texts(forms.rbegin(), forms.rend()) : Texts(forms.begin(), forms.end()));
    }
    // Once no iterator is alive, the layout changes nothing that a walk or a match sees.
    dictionary.matcher.compact();
    EXPECT_EQ(formsOf(dictionary.matcher.createIterator(kSelectAll)), Texts(forms.begin(), forms.end()));
    // A form must find itself even where another differs from it only by a hyphen in place of a
    // blank.
    for (const std::string& form : forms) EXPECT_EQ(dictionary.match(form), form + "=" + form);
}

}  // namespace
}  // namespace OVEX

/*
 * Builds small dictionaries from lists of terms, groups them under given rules and preferences,
 * and compares who leads whom. Resource files and preferences are set first, then fill loads them
 * and creates the dictionary and its grouping, and a run leaves its result as lead terms on the
 * concepts. Most tests read that result as one string, with variants marked by their lead. Others
 * exercise a single piece directly, such as the synonym table, which is checked against a slow
 * model on random rules.
 */
#include <functional>
#include <optional>
#include <random>
#include <set>

#include <gmock/gmock.h>
#include <omp.h>

#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageWordSets.h"
#include "Extractor/vyrmGroupingComponent/GroupingSteps.h"
#include "Extractor/vyrmGroupingComponent/ParallelFor.h"
#include "Extractor/vyrmGroupingComponent/SynoTable.h"
#include "Extractor/vyrmGroupingComponent/rules/SynonymesLoader.h"
#include "common/messages/Reporting.h"
#include "common/strings/Strings.h"
#include "support/ErrorCode.h"
#include "support/NativeResourceBuilder.h"
#include "support/ProjectStandIn.h"
#include "vyrcore/IVyrmGrouping.h"

namespace OVEX::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Term {
    // The pointer is not owned; the tests pass string literals, which outlive the dictionary's
    // filling.
    const char* form;
    int occurrences = 1;
    int typeId = kUnknownTypeId;
};

/// A dictionary of given terms, and its grouping.
struct Grouping : NativeResourceBuilder {
    // The configuration file names the rule file, so both are written. This must come before fill,
    // which is where the resources are loaded.
    void synonyms(std::string_view rules) { file("synonymConf.txt", "rules.add").file("rules.add", rules); }

    // The order matters: the dictionary is built on a project whose resources and type information
    // are loaded, and the grouping is built on the filled dictionary. Strict hyphens apply only
    // while the terms are added and are off again when grouping runs.
    void fill(const std::vector<Term>& terms) {
        project->loadNativeResources(directory());
        project->getResource()->initTypeInfo();
        dico = std::make_unique<VyrmDico>(project.get());
        dico->setStrictHyphens(true);
        for (const Term& term : terms)
            dico->findOrAddTerm(term.form, term.typeId)->setXtrCounter(term.occurrences);
        dico->setStrictHyphens(false);
        grouping.reset(VyrmGroupingFactory::createVyrmGrouping(*dico, 0));
    }

    std::string group(const std::vector<Term>& terms) {
        fill(terms);
        grouping->group();
        return leads();
    }

    /// Each term, followed by ">" and its lead term when that is another.
    std::string leads() const {
        std::vector<std::string> terms;
        for (const VyrmConcept* term : dico->getConcepts(kSelectTerms)) {
            // A term without any lead prints just like one that leads itself, so a bare form in
            // the result means only that no other term leads it.
            const char* lead = term->getLeadTerm();
            terms.push_back(term->getSurface() +
                            (term->isTermLeader() || !lead ? "" : std::string(">") + lead));
        }
        return join(terms, ", ");
    }

    // Members are destroyed in reverse order, so the grouping goes before the dictionary it was
    // created on, and the dictionary before its project. Keep the declarations in this order.
    std::unique_ptr<ProjectStandIn> project = std::make_unique<ProjectStandIn>(callback);
    std::unique_ptr<VyrmDico> dico;
    std::unique_ptr<IVyrmGrouping> grouping;
};

TEST(Grouping, JoinsVariantsAndElectsTheirLeadTerm) {
    // More occurrences win the lead, as "batteries" with 2 does over "battery" with 1 and "data
    // base" with 3 over "database". The tied pairs show the choice at equal counts. Without fuzzy
    // grouping "summer" and "sumer" stay apart, and so do "jobs" and "job", whose known types
    // differ.
    const std::pair<std::vector<Term>, const char*> cases[] = {
        {{{"battery"}, {"batteries", 2}}, "batteries, battery>batteries"},
        {{{"screen"}, {"screens"}}, "screen, screens>screen"},
        {{{"oil crude"}, {"crude oil"}}, "crude oil, oil crude>crude oil"},
        {{{"e-mail"}, {"email"}}, "e-mail>email, email"},
        {{{"data base", 3}, {"database"}}, "data base, database>data base"},
        {{{"summer"}, {"sumer"}}, "sumer, summer"},
        {{{"jobs", 1, kPersonTypeId}, {"job", 1, kProductTypeId}}, "job, jobs"},
    };
    for (const auto& [terms, expected] : cases) EXPECT_EQ(Grouping().group(terms), expected);
}

// Steps that act on few concepts find them on many threads, and must act on them in form order.
TEST(Grouping, WhatThreadsFindComesInOrder) {
    Grouping test;
    test.project->loadNativeResources(test.directory());
    // The number of threads is a setting of the whole process, so the old value is put back for
    // the tests that follow.
    const int threadsBefore = omp_get_max_threads();
    omp_set_num_threads(8);
    const auto found = findInParallel(*test.project->getResource(), 20000, [](std::size_t i) {
        // Uneven work, so that the threads finish out of turn.
        std::string text(i % 97, 'x');
        return i % 3 == 0 ? std::optional(text.size() + i) : std::nullopt;
    });
    omp_set_num_threads(threadsBefore);

    // Of the indices 0 to 19999, those divisible by 3 run from 0 to 19998, which makes 6667.
    ASSERT_EQ(found.size(), 6667U);
    for (std::size_t n = 0; n < found.size(); ++n) {
        // The n-th result must come from index 3n, and its value is that index plus the length of
        // its text. For n = 40 the index is 120, the length is 120 % 97 = 23, and the value is
        // 143.
        EXPECT_EQ(found[n].first, 3 * n);
        EXPECT_EQ(found[n].second, 3 * n + 3 * n % 97);
    }
}

TEST(Grouping, FuzzyKeysJoinMisspellingsUnlessExcluded) {
    Grouping test;
    test.preferences.setFuzzyGrouping(true);
    // The first line keeps "desert" and "dessert" apart, though "desserts" still joins "dessert".
    // The line with two tabs and the line about words that no term has must not disturb the rest.
    test.file("fuzzyexclude.add", "desert\tdessert\nthree\ttabs\there\nunheard\tof");
    EXPECT_EQ(
        test.group({{"balloon", 2}, {"baloon"}, {"desert"}, {"dessert"}, {"desserts"}, {"ball"}, {"bal"}}),
        "bal, ball, balloon, baloon>balloon, desert, dessert, desserts>dessert");
}

TEST(Grouping, SynonymRulesRewriteTerms) {
    struct Case {
        const char* rules;
        std::vector<Term> terms;
        const char* expected;
    };
    // The longest rule wins: "new york pub" becomes "nyc pub", although "new" has a rule too. "^"
    // and "$" tie a rule to the term's ends, so "x y w" keeps its form. A "!" on the left demands
    // the exact word, which spares "cat", and on the right it shields the target from other rules,
    // so "york town" does not become "city town". Where a target repeats its own left side, as in
    // "bank account", the rewriting must stop after one step.
    const Case cases[] = {
        {"colour\tcolor",
         {{"colour"}, {"red colours"}},
         "color, colour>color, red color, red colours>red color"},
        {"^ x y $\tz", {{"x y"}, {"x y w"}}, "x y>z, x y w, z"},
        {"micro*\tmicro", {{"microscope"}, {"micros"}}, "micro, micros>micro, microscope>micro"},
        {"my *ware\tgear\nmy *oft*\tfluff",
         {{"my hardware"}, {"my softer"}},
         "fluff, gear, my hardware>gear, my softer>fluff"},
        // Of the wildcards that fit a word, prefixes are tried from the last in text order, suffixes and
        // infixes from the first.
        {"sel*\ta\nse*\tb\nmy *ling\tc\nmy *ing\td\nmy *lli*\te\nmy *ell*\tf",
         {{"selling"}, {"my sing"}, {"my spelling"}, {"our spilling"}},
         "a, d, my sing>d, my spelling>d, our spilling, selling>a"},
        {"our *lli*\te\nour *ell*\tf",
         {{"our spelling"}, {"our spilling"}},
         "e, f, our spelling>f, our spilling>e"},
        {"!cats\tpets",
         {{"cat"}, {"cats tail"}, {"cat food"}},
         "cat, cat food, cats tail>pets tail, pets tail"},
        {"bank\tbank account", {{"bank"}, {"bank account"}}, "bank>bank account, bank account"},
        {"york\tcity\nnyc\t!york town", {{"nyc"}}, "nyc>york town, york town"},
        {"new\told\nnew york\tnyc", {{"new york pub"}}, "new york pub>nyc pub, nyc pub"},
        {"p\tq\nq\tp", {{"p"}}, "p"},
        {"us\tusa", {{"us $"}}, "us $>usa $, usa $"},
        {"dot\t.", {{"dot"}}, "dot"},
        // A rule's target outweighs a more frequent variant.
        {"auto\tcars", {{"auto"}, {"car", 9}, {"cars"}}, "auto>cars, car>cars, cars"},
    };
    for (const Case& c : cases) {
        Grouping test;
        test.synonyms(c.rules);
        EXPECT_EQ(test.group(c.terms), c.expected) << c.rules;
        // None of these rule sets may raise a warning, not even the pair that turns "p" into "q"
        // and back, where the term simply stays as it is.
        EXPECT_THAT(test.callback.texts(kSynonymRuleMessage), IsEmpty()) << c.rules;
    }
}

TEST(Grouping, SynonymRulesSplitTextAtBlanksAndApostrophes) {
    const std::pair<const char*, const char*> cases[] = {
        {"  red  cats ", "red|cats"},
        {"l'avion", "l|'|avion"},
        {"it's", "it|'|s"},
        {"'' x", "'|'|x"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& [text, words] : cases) {
        std::string_view rest = text;
        std::string split;
        // takeWord cuts the next word off the front of rest and returns an empty one at the end,
        // which stops the loop. An apostrophe is a word by itself, so "'' x" gives three words.
        // Trailing blanks must be used up too, as the check on rest demands.
        for (std::string_view word; !(word = SynoTable::takeWord(rest)).empty();)
            split.append(split.empty() ? "" : "|").append(word);
        EXPECT_EQ(split, words) << text;
        EXPECT_EQ(rest, "") << text;
    }
}

/// The rule table's matching told the slow way: the rules are a plain list of key sequences, and at each
/// word the keys that some rule has next are tried in the table's order of preference.
class RuleListModel {
public:
    // Stems come from outside so that the model can use the very ones that the dictionary gives
    // the table; any other stemming would make the two differ for no fault of the matching.
    explicit RuleListModel(std::function<std::string(std::string_view)> stem) : stem_(std::move(stem)) {}

    void insert(std::string_view left) {
        Rule rule{{}, {}, std::string(left)};
        std::string_view rest = left;
        for (std::string_view token; !(token = SynoTable::takeWord(rest)).empty();) {
            const bool isLiteral = token.starts_with('!');
            // A lone "*" counts as a pattern through its ending. The size check in keyFor then
            // files it as a prefix pattern with empty text, which fits any word.
            const bool isPattern =
                !isLiteral && (token.ends_with('*') || (token.starts_with('*') && token.size() > 1));
            const std::string stem = stem_(token);
            // A literal loses its "!" and is not stemmed, a pattern is kept with its star, and any
            // other word becomes its stem if it has one. So "cats" gives the key "cat", while
            // "!cats" gives "cats".
            rule.keys.emplace_back(isLiteral ? token.substr(1) : isPattern || stem.empty() ? token : stem);
            rule.patterns.push_back(isPattern);
        }
        // Nothing but blanks gives no keys, and such a rule is dropped. The rules in the list
        // therefore have at least one key, which hasLonger relies on for the empty path.
        if (rule.keys.empty()) return;
        // A later rule with the same keys replaces the earlier one, even if its text differs:
        // after "cats" and then "cat", one rule is left and it reports "cat".
        std::erase_if(rules_, [&](const Rule& kept) { return kept.keys == rule.keys; });
        rules_.push_back(std::move(rule));
    }

    /// The left text of the longest rule that starts at the text's first word, and the offset after it.
    std::pair<std::string, std::size_t> match(std::string_view text) const {
        std::pair<std::string, std::size_t> longest;
        std::vector<std::string> path;
        std::string_view rest = text;
        // The walk picks one key for each word and does not go back to try another. With the rules
        // "cat" and "cat dog x", the text "cat dog dog" gets as far as "cat dog" and then finds no
        // key. The result is the shorter rule "cat" with the offset 3, remembered when its path
        // was complete.
        while (hasLonger(path)) {
            const std::string_view word = SynoTable::takeWord(rest);
            const std::optional<std::string> key = word.empty() ? std::nullopt : keyFor(path, word);
            if (!key) break;
            path.push_back(*key);
            for (const Rule& rule : rules_) {
                // Paths only grow, so a later hit is longer and may simply overwrite the earlier
                // one. The offset is the length of what takeWord has consumed so far.
                if (rule.keys == path) longest = {rule.left, text.size() - rest.size()};
            }
        }
        return longest;
    }

private:
    struct Rule {
        std::vector<std::string> keys;
        // Runs parallel to keys. The key's text alone cannot tell a pattern from a literal, since
        // "!ca*" leaves the key "ca*", which must fit only that exact word.
        std::vector<bool> patterns;
        std::string left;
    };

    bool hasLonger(const std::vector<std::string>& path) const {
        return std::ranges::any_of(rules_, [&](const Rule& rule) {
            // The size is compared first because std::equal reads as many keys from the rule as
            // the path has. It must be strictly greater, as a rule that ends here cannot take
            // another word.
            return rule.keys.size() > path.size() && std::equal(path.begin(), path.end(), rule.keys.begin());
        });
    }

    // Collects the keys that rules have next after this path, then tries them in a fixed order:
    // the exact word, prefixes, suffixes, infixes and finally the stem. With the rules "cat" and
    // "c*", the word "cats" therefore takes "c*", because its stem is tried last.
    std::optional<std::string> keyFor(const std::vector<std::string>& path, std::string_view word) const {
        std::set<std::string> keys;
        // The sets are sorted by text, and the loops below depend on that. Walking the prefixes
        // backwards tries "ca*" before "c*", since letters sort after the star, and leaves a lone
        // "*" until last among the three.
        std::set<std::string> prefixes, suffixes, infixes;
        for (const Rule& rule : rules_) {
            if (rule.keys.size() <= path.size() || !std::equal(path.begin(), path.end(), rule.keys.begin()))
                continue;
            const std::string& key = rule.keys[path.size()];
            keys.insert(key);
            if (!rule.patterns[path.size()]) continue;
            const bool openStart = key.starts_with('*') && key.size() > 1;
            (!openStart ? prefixes : key.ends_with('*') ? infixes : suffixes).insert(key);
        }
        // The exact test comes before the wildcards, so a literal rule beats any pattern that
        // would also fit the word.
        if (keys.contains(std::string(word))) return std::string(word);
        for (auto prefix = prefixes.rbegin(); prefix != prefixes.rend(); ++prefix) {
            if (word.starts_with(std::string_view(*prefix).substr(0, prefix->size() - 1))) return *prefix;
        }
        for (const std::string& suffix : suffixes) {
            if (word.ends_with(std::string_view(suffix).substr(1))) return suffix;
        }
        for (const std::string& infix : infixes) {
            // The substring drops the star at each end, so "*at*" looks for "at" anywhere in the
            // word, its start and end included.
            if (word.find(std::string_view(infix).substr(1, infix.size() - 2)) != std::string_view::npos)
                return infix;
        }
        // The marks for a term's start and end have no stem. They are turned away only here, after
        // the wildcards, so a lone "*" may still stand for one of them.
        if (word == "^" || word == "$") return std::nullopt;
        const std::string stem = stem_(word);
        if (stem.empty() || !keys.contains(stem)) return std::nullopt;
        return stem;
    }

    std::function<std::string(std::string_view)> stem_;
    std::vector<Rule> rules_;
};

// Many small rule sets of every kind of token, and texts of the words they are about.
TEST(Grouping, SynonymTableMatchesLikeAPlainListOfRules) {
    Grouping test;
    test.fill({{"cat"}, {"cats"}, {"dog"}, {"dogs"}, {"scats"}});
    // Stems are those of the dictionary's words, as grouping records them.
    LanguageWordSets& wordSets = test.project->getLanguageWordSets();
    const int language = test.project->getResource()->getLanguage();
    // The words must be collected before the stem map is built, as the map is made for the
    // collected words.
    wordSets.collectConceptWords(*test.dico, language);
    wordSets.buildStemMap(*test.dico, language);
    const auto stem = [&](std::string_view word) {
        std::string out;
        wordSets.stemWord(language, word, out);
        return out;
    };
    // If stemming did nothing here, the model and the table could agree without the stem step ever
    // being tried, so the test stops at once.
    ASSERT_EQ(stem("cats"), "cat");

    const std::vector<std::string> tokens = {"cat", "cats", "!cats", "ca*", "c*", "*ts", "*s", "*at*", "*a*",
                                             "*",   "dog",  "!dog",  "do*", "^",  "$",   "'",  "x"};
    // Besides the dictionary's words there are border cases: "ca" is just what "ca*" needs with
    // nothing after it, "s" does the same for "*s", and "catalog" fits only through wildcards.
    const std::vector<std::string> words = {"cat", "cats", "catalog", "scats", "at", "dog", "dogs",
                                            "^",   "$",    "'",       "x",     "ca", "s"};
    // The fixed seed gives the same rule sets in each run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 random(20240611);
    // Draws between one and `most` entries, repeats allowed, and joins them with single blanks.
    // The last blank is removed, which is possible because at least one entry is drawn.
    const auto pick = [&random](const std::vector<std::string>& from, std::size_t most) {
        std::string text;
        for (std::size_t n = std::uniform_int_distribution<std::size_t>(1, most)(random); n > 0; --n)
            text += from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)] + ' ';
        text.pop_back();
        return text;
    };
    for (int set = 0; set < 2000; ++set) {
        SynoTable table(*test.dico);
        RuleListModel model(stem);
        std::string rules;
        for (int n = std::uniform_int_distribution(1, 6)(random); n > 0; --n) {
            const std::string left = pick(tokens, 3);
            // Both sides of the rule are the same text, since only the matching is compared. The
            // two tables get the rules in the same order, which matters because a later rule
            // replaces one with equal keys.
            table.insertRule(left, left);
            model.insert(left);
            rules += left + " | ";
        }
        for (int input = 0; input < 20; ++input) {
            const std::string text = pick(words, 4);
            const SynoTable::Match found = table.match(text);
            const auto [left, end] = model.match(text);
            // Without a match the table's offset is not read but taken as 0, which is what the
            // model returns together with an empty text.
            ASSERT_EQ(found.rule ? std::string(found.rule->left) : "", left) << rules << "on " << text;
            ASSERT_EQ(found.rule ? found.end : 0, end) << rules << "on " << text;
        }
    }
}

TEST(Grouping, SynonymRulesRegroupPseudoTerms) {
    // The rule is tried both as one that may match inside a term and as one tied to the whole
    // term; each must replace the pseudo term's lead, which is itself at first.
    for (const char* rules : {"not clean\tfilthy", "^ not clean $\tfilthy"}) {
        Grouping test;
        test.preferences.setApplyTla(true);  // with fuzzy grouping, two passes
        test.preferences.setFuzzyGrouping(true);
        test.synonyms(rules);
        test.fill({});
        // The rest of the test depends on a run of two passes, so it stops if the preferences did
        // not bring that about.
        ASSERT_FALSE(test.project->getResource()->isOneParseSolution());
        // Outside one-pass runs a pseudo term leads itself from the start; a model puts it in the dictionary.
        VyrmConcept* pseudo = test.dico->addPseudoTerm("not clean", kUnknownTypeId);
        ASSERT_TRUE(pseudo->isTermLeader());
        test.dico->addConcept(pseudo);
        test.grouping->group();
        EXPECT_STREQ(pseudo->getLeadTerm(), "filthy") << rules;
    }
}

TEST(Grouping, WarnsOfBadAndEndlessRules) {
    Grouping test;
    std::string rules = "no tab\n";
    // The twelve rules form a chain from t0 to t12. Rewriting is cut off at t11, so the chain's
    // end is not reached, and the warning names t10.
    for (int i = 0; i < 12; ++i) rules += "t" + std::to_string(i) + "\tt" + std::to_string(i + 1) + "\n";
    test.synonyms(rules);
    test.callback.setVerbose(true);
    EXPECT_EQ(test.group({{"t0"}}), "t0>t11, t11");
    EXPECT_THAT(test.callback.texts(kSynonymRuleMessage),
                ElementsAre("warning: synonym's rule ignored (bad format): 'no tab'",
                            "warning: potential recursive rules detected 't10'"));
}

TEST(Grouping, OnlyWholeTermRulesAreForced) {
    SynonymesForced rules;
    // Each of these is refused: a missing or second tab, a left side that starts with "*" or "-",
    // an empty side, or a side made of nothing but a mark.
    for (const char* line : {"a b", " *a\tb", "-a\tb", "a\t!", "a\tb\tc", "^\tb", "a\t$", "\tb", "a\t "})
        EXPECT_EQ(rules.addRule(line), -1) << line;
    for (const char* line : {"a\tb", "^ a\tb", "^ $\tb", " ^ big apple $ \t !New York"})
        EXPECT_EQ(rules.addRule(line), 0) << line;
    // Only the last accepted rule has both "^" and "$" around some text, so it alone supplies
    // terms. They come without the marks, the "!" and the outer blanks. The rule "^ $" has nothing
    // in between and adds none.
    EXPECT_THAT(rules.getTerms(), ElementsAre("big apple", "New York"));
}

TEST(Grouping, ASurnameFollowsThePersonWhoStandsOut) {
    // John has 5 occurrences throughout. With 3 for Mary the surname goes to John, with 6 to Mary,
    // and with 5 to neither. In the last case the surname is a person already and keeps its own
    // lead.
    const std::tuple<int, int, const char*> cases[] = {
        {3, kUnknownTypeId, "john smith, mary smith, smith>john smith"},
        {6, kUnknownTypeId, "john smith, mary smith, smith>mary smith"},
        {5, kUnknownTypeId, "john smith, mary smith, smith"},
        {3, kPersonTypeId, "john smith, mary smith, smith"}};
    for (const auto& [marys, surnameType, expected] : cases) {
        Grouping test;
        test.fill({{"john smith", 5, kPersonTypeId},
                   {"mary smith", marys, kPersonTypeId},
                   {"smith", 1, surnameType}});
        // The step runs here without the rest of the grouping, so each term is first made its own
        // lead.
        for (VyrmConcept* term : test.dico->getConcepts(kSelectTerms)) term->setLeadTerm(term, false, false);
        groupOnPerson(test.dico->getConcepts(kSelectTerms), kEnglish);
        EXPECT_EQ(test.leads(), expected);
    }
}

TEST(Grouping, DropsExcludedAndRareGroups) {
    Grouping test;
    test.preferences.setXtrFreqThreshold(3);
    // "bank*" reaches the word "banker" within "big banker", and "lender", which the rule puts in
    // that group, is excluded along with it. "of course" is not among the given terms, yet it ends
    // up as an excluded concept.
    test.file("dico.sup", "bank*\nof course\n*'s\n");
    test.synonyms("^ lender $\tbig banker");
    // The threshold applies to the group's total: "car" with 2 and "cars" with 1 reach 3 together
    // and stay, while "bus" with 2 becomes rare. "tram" has only 1 and survives because it is
    // forced.
    test.fill({{"big banker", 5}, {"lender", 5}, {"car", 2}, {"cars"}, {"bus", 2}, {"tram"}});
    test.dico->findTerm("tram")->setForcedTerm(true);
    test.grouping->group();
    EXPECT_EQ(test.leads(), "car, cars>car, tram");
    EXPECT_EQ(test.dico->findTermOfAnyType("bus")->getMatchType(), kMatchRareTerm);
    for (const char* form : {"big banker", "lender", "of course"})
        EXPECT_EQ(test.dico->findTermOfAnyType(form)->getMatchType(), kMatchExcludedTerm) << form;
}

TEST(Grouping, ASecondRunRepeatsTheFirstAndSeesNewOccurrences) {
    Grouping test;
    test.preferences.setXtrFreqThreshold(2);
    test.file("dico.sup", "noise");
    test.synonyms("^ auto $\tcar\ncolour\tcolor");
    const std::string first = test.group({{"auto", 2},
                                          {"cars"},
                                          {"colour", 2},
                                          {"colors", 2},
                                          {"noise", 7},
                                          {"bus"},
                                          {"phones", 3},
                                          {"phone", 1, kProductTypeId}});
    const int occurrences = test.dico->findTerm("phones")->getIdxGroupedCounter();
    // "phones" has 3 occurrences and "phone" adds 1. The second run must arrive at 4 again and not
    // add the variant's count once more.
    EXPECT_EQ(occurrences, 4);
    test.grouping->group();
    EXPECT_EQ(test.leads(), first);
    EXPECT_EQ(test.dico->findTerm("phones")->getIdxGroupedCounter(), occurrences);

    // "bus" had 1 occurrence, below the threshold of 2, and was dropped as rare. One more lifts it
    // to 2, so the next run must bring it back.
    test.dico->findTermOfAnyType("bus")->incrementCounter();
    test.grouping->group();
    EXPECT_NE(test.dico->findTerm("bus"), nullptr);
}

TEST(Grouping, ReportsItsStepsAndCanBeCancelled) {
    Grouping test;
    test.fill({{"e-mail"}, {"email"}});
    // The cancel takes effect after the step at 20 percent, before any variants are joined, so
    // both terms still stand alone.
    test.callback.cancel = true;
    EXPECT_EQ(errorCodeOf([&] { test.grouping->group(); }), 0);
    EXPECT_THAT(test.callback.percents(kPhaseGrouping), ElementsAre(0, 20));
    EXPECT_THAT(test.callback.texts(0), ElementsAre("Grouping/Number of words: 4"));
    EXPECT_EQ(test.leads(), "e-mail, email");

    test.callback.cancel = false;
    // The messages of the cancelled run are removed so that the percentages below belong to the
    // second run alone. That run uses the same grouping object and must go through to the end.
    test.callback.messages.clear();
    test.grouping->group();
    EXPECT_THAT(test.callback.percents(kPhaseGrouping), ElementsAre(0, 20, 30, 60, 90, 100));
    EXPECT_EQ(test.leads(), "e-mail>email, email");
}

TEST(Grouping, WritesAndLoadsGroups) {
    Grouping test;
    test.group({{"car", 2, kProductTypeId}, {"cars"}, {"bus"}});
    test.grouping->writeConcepts(test.folder.path("groups"));
    test.grouping->writeTypes(test.folder.path("types"));
    // Only variants are written, each followed by its lead, so "bus" and "car" have no line of
    // their own. In the types file "cars", added without a type, carries the same type id as its
    // lead "car".
    EXPECT_EQ(test.folder.read("groups"), "cars\tcar\n");
    EXPECT_THAT(test.folder.read("types"), testing::HasSubstr("bus\t\t1\ncar\t\t10002\ncars\t\t10002\n"));

    // Clearing the groups first makes sure that the leads checked below come from the loaded file.
    test.dico->clearGrouping();
    // The first line shows that a carriage return is not taken as part of the lead. Lines without
    // a tab, with an unknown variant or with an empty lead are passed over, and "ghost" is not
    // created. "coach" is new but has a known variant, so it is added as a lead term, even from a
    // last line without a line break.
    test.grouping->loadGroups(
        test.folder.write("groups", "cars\tcar\r\nno tab\nabsent\tghost\ncar\t\nbus\tcoach"));
    EXPECT_EQ(test.leads(), "bus>coach, car, cars>car, coach");
    EXPECT_EQ(test.grouping->findConcept("coach")->getMatchType(), kMatchLeadTerm);
}

}  // namespace
}  // namespace OVEX::test

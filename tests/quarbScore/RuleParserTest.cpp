/*
 * Tests the parser that turns coded rule text into expression trees, and the evaluation of those
 * trees and of bracketed groups. Operands and groups refer to records in the score tables given to
 * the parser, so a test marks a record as matched and then evaluates the tree. The fixture renders
 * trees as text, which lets cases be written as pairs of texts.
 */
#include <sstream>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "quarbScore/rules/RuleParser.h"
#include "quarbScore/rules/ScoreTables.h"

namespace OVEX::qscore {
namespace {

class RuleParserTest : public testing::Test {
protected:
    std::string parsed(std::string_view text) {
        if (!parser_.parse(text)) return "refused";
        std::ostringstream out;
        parser_.expression()->toString(out);
        return out.str();
    }

    Sequence& group(const std::string& text) {
        // The text is also the key in the table, so it must be exactly one group; otherwise at
        // throws.
        EXPECT_TRUE(parser_.parse(text)) << text;
        return tables_.sequences.at(text);
    }

    ScoreTables tables_;
    RuleParser parser_{tables_};
};

TEST_F(RuleParserTest, BuildsTreesByPrecedence) {
    const std::pair<const char*, const char*> cases[] = {
        {"t1|t2&t3", "(t1|(t2&t3))"},
        {"t1&t2|t3", "((t1&t2)|t3)"},
        {"!t1&y2", "(!t1&y2)"},
        {"t1&t2&t3", "((t1&t2)&t3)"},
        {"t1&(t2&t3)", "(t1&(t2&t3))"},
        {"t1&!t2|t3", "((t1&!t2)|t3)"},
        {"t1|(t2)&t3", "(t1|(t2&t3))"},
        {" \t\nt1 & !!t2147483647 ", "(t1&!!t2147483647)"},
        {"t1|[t2&{t3&t4}]", "(t1|s[t2&{t3&t4}])"},
    };
    for (const auto& [text, tree] : cases) EXPECT_EQ(parsed(text), tree) << text;
}

// With no operator between them, the last operand wins. In the second text t2 must not escape, or
// it could become the left side of the & in place of t1.
TEST_F(RuleParserTest, SurplusOperandsStayInsideTheirParenthesis) {
    EXPECT_EQ(parsed("(!(t1t2))"), "!t2");
    EXPECT_EQ(parsed("(t1&(!(t2t3)))"), "(t1&!t3)");
}

TEST_F(RuleParserTest, RefusesMalformedText) {
    for (const char* text :
         {"", "()", "(t1", "t1)", "t1&", "&t1", "!", "t1(&t2)", "t1(!())", "x", "t1\t|t2", "[t1"}) {
        EXPECT_EQ(parsed(text), "refused") << text;
    }
    // Syntax errors make parse return false, whereas a missing or too large number throws.
    // 2147483648 is one above the largest 32-bit int.
    for (const char* text : {"t", "y|t1", "t2147483648", "[t]"}) {
        EXPECT_THROW(parser_.parse(text), boost::bad_lexical_cast) << text;
    }
}

// Duplicates and negated terms are listed, but types and terms inside a group are not. t8 still
// gets its record in the tables.
TEST_F(RuleParserTest, ListsTheTermsOutsideGroups) {
    ASSERT_TRUE(parser_.parse("(t5|t5)&y7&[t8]&!t2"));
    EXPECT_EQ(parser_.termIds(), (std::vector{5, 5, 2}));
    EXPECT_EQ(tables_.terms.find(8)->name, "empty form");
}

// The alternatives form a chain of 99,999 operators in which only the last term is matched, so
// evaluation must get through it without a stack frame per level. Redundant parentheses add no
// nodes and may nest as deep, whereas the same number of negations is refused.
TEST_F(RuleParserTest, LongAndDeepRulesDoNotOverflowTheStack) {
    std::string alternatives = "t0";
    for (int id = 1; id < 100'000; ++id) alternatives += "|t" + std::to_string(id);
    tables_.terms.lookup(99'999).matched = true;
    ASSERT_TRUE(parser_.parse(alternatives));
    int hits = 0;
    EXPECT_TRUE(parser_.expression()->evaluate(hits));
    EXPECT_TRUE(group("[" + alternatives + "]").match({{77'777, 1}}));

    EXPECT_EQ(parsed(std::string(100'000, '(') + "t1" + std::string(100'000, ')')), "t1");
    EXPECT_EQ(parsed(std::string(100'000, '!') + "t1"), "refused");
}

TEST_F(RuleParserTest, RulesCountTheHitsThatMakeThemHold) {
    const auto mark = [](Operand& operand, int hits) {
        operand.matched = true;
        operand.hits = hits;
    };
    mark(tables_.terms.lookup(1), 2);
    mark(tables_.terms.lookup(2), 3);
    mark(tables_.terms.lookup(3), 0);
    mark(tables_.types.lookup(1), 7);
    // Groups are shared by their text, so this mark also reaches the [t1] parsed in the last case.
    group("[t1]").matched = true;

    // A matched operand counts at least 1, so t3 with 0 hits gives 1. Sides that hold add their
    // hits, as in 2 + 7 = 9, while the failing side of (t1&t9)|t2 adds nothing and leaves 3. A
    // negation adds 0 and a group 1.
    const struct {
        const char* text;
        bool holds;
        int hits;
        const char* values;
    } cases[] = {
        {"t3", true, 1, "true"},
        {"t1&y1", true, 9, "(true&true)"},
        {"t1&t9", false, 0, "(true&false)"},
        {"t1|t9|t2", true, 5, "((true|false)|true)"},
        {"(t1&t9)|t2", true, 3, "((true&false)|true)"},
        {"!t9", true, 0, "!false"},
        {"!!t1", true, 0, "!!true"},
        {"t1&!y2", true, 2, "(true&!false)"},
        {"[t1]|[t2]", true, 1, "(true|false)"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        ASSERT_TRUE(parser_.parse(test.text));
        int hits = 0;
        EXPECT_EQ(parser_.expression()->evaluate(hits), test.holds);
        EXPECT_EQ(hits, test.hits);
        std::ostringstream values;
        parser_.expression()->toValueString(values);
        EXPECT_EQ(values.str(), test.values);
    }
}

TEST_F(RuleParserTest, GroupsMatchWithinOneRelation) {
    const RelationElements relation = {{1, 10}, {2, 20}, {3, 20}};
    const std::pair<const char*, bool> cases[] = {
        {"{t1&y20&t3}", true},
        {"{t2&t1&t3}", false},
        {"{t1&t2}", false},           // An ordered group names every element.
        {"[t1&{t3&t2}]", false},      // An inner brace orders the whole group.
        {"{(t1&t2)&(t9|t3)}", true},  // Conjunctions are flattened.
        {"[t3&t1]", true},
        {"[t1&y10]", false},  // Two conjuncts need two elements.
        {"[y20&y20]", true},
        {"[t1&t9]", false},
        {"[t1&t2&t3&!t9]", true},  // A negation needs no element of its own.
        {"{!t2&t2&t3}", false},    // It speaks of the whole relation.
        {"[(t1&t2)|t3]", false},   // A conjunction cannot be an alternative.
        {"[t9t2]", true},
        {"[()]", true},
        {"[t1&]", false},
        {"[!()]", false},
    };
    // group also expects the parse to succeed, so [t1&] is accepted as text and simply does not
    // match.
    for (const auto& [text, matches] : cases) EXPECT_EQ(group(text).match(relation), matches) << text;
}

TEST_F(RuleParserTest, TextLinkNodesWriteTheirOwnBrackets) {
    TLRuleParser parser(tables_);
    // Text link nodes do not show this mark: t1 is written as false although its record is
    // matched.
    tables_.terms.lookup(1).matched = true;
    ASSERT_TRUE(parser.parse("t1&(y2|!t3)"));
    std::ostringstream out;
    parser.expression()->toString(out);
    parser.expression()->toValueString(out << ' ');
    EXPECT_EQ(out.str(), "(t1&[y2|!t3]) [false&[false|!false]]");
}

}  // namespace
}  // namespace OVEX::qscore

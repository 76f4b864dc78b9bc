/*
 * Compares the indexed rule matcher with a plain evaluation of each rule on random rules and
 * documents. Dice produces both inputs, addRule fills two separate tables with the same rules, and
 * the two evaluation functions return the positions and hits of the rules that hold. The outcomes
 * are compared as vectors, so the matcher must also report rules in position order.
 */
#include <random>

#include <gtest/gtest.h>

#include "quarbScore/rules/RuleMatcher.h"
#include "quarbScore/rules/RuleParser.h"

namespace OVEX::qscore {
namespace {

constexpr int kTerms = 12;
constexpr int kTypes = 4;

struct Occurrence {
    int termId;
    int typeId;
    int count;
};

struct Document {
    std::vector<Occurrence> terms;
    std::vector<RelationElements> relations;
};

/// The positions and hits of the rules that hold.
using Outcome = std::vector<std::pair<std::size_t, int>>;

class Dice {
public:
    // The bound must be positive, and the result runs from 0 to bound - 1.
    int below(int bound) { return static_cast<int>(random_() % static_cast<unsigned>(bound)); }

    std::string rule(int depth) {
        // At depth 0 only the two operand cases remain, which ends the recursion.
        switch (depth == 0 ? below(2) : below(9)) {
            case 0: return "t" + std::to_string(below(kTerms));
            case 1: return "y" + std::to_string(below(kTypes));
            case 2: return "!" + rule(depth - 1);
            case 3: return "[" + rule(depth - 1) + "]";
            case 4: return "{" + rule(depth - 1) + "&" + rule(depth - 1) + "}";
            case 5:
            case 6: return "(" + rule(depth - 1) + "&" + rule(depth - 1) + ")";
            default: return "(" + rule(depth - 1) + "|" + rule(depth - 1) + ")";
        }
    }

    Document document() {
        Document document;
        for (int n = below(5); n > 0; --n)
            document.terms.push_back({below(kTerms), below(kTypes), 1 + below(3)});
        document.relations.resize(static_cast<std::size_t>(below(3)));
        for (RelationElements& relation : document.relations) {
            for (int n = 1 + below(3); n > 0; --n) relation.emplace_back(below(kTerms), below(kTypes));
        }
        return document;
    }

private:
    // The fixed seed gives the same random numbers on each run, so a failure can be repeated.
    std::mt19937 random_{42};
};

void addRule(ScoreTables& tables, const std::string& text) {
    RuleParser parser(tables);
    ASSERT_TRUE(parser.parse(text)) << text;
    Rule& rule = tables.rules.emplace_back();
    rule.position = tables.rules.size() - 1;
    rule.expression = parser.expression();
    rule.categories = {&tables.categories.lookup(1)};
}

Outcome evaluateEveryRule(ScoreTables& tables, const Document& document) {
    // The member pointer selects termId or typeId, so one function serves both tables. Repeated
    // ids add up: counts 2 and 1 for the same term make 3 hits. Hits start at 0 because the tables
    // are reused from document to document.
    const auto mark = [&](Lexical& record, int Occurrence::*id) {
        record.hits = 0;
        for (const Occurrence& term : document.terms) record.hits += term.*id == record.id ? term.count : 0;
        record.matched = record.hits > 0;
    };
    for (int id = 0; id < kTerms; ++id) mark(tables.terms.lookup(id), &Occurrence::termId);
    for (int id = 0; id < kTypes; ++id) mark(tables.types.lookup(id), &Occurrence::typeId);
    for (auto& [text, sequence] : tables.sequences) {
        sequence.matched = false;
        for (const RelationElements& relation : document.relations)
            sequence.matched |= sequence.match(relation);
    }

    Outcome outcome;
    for (const Rule& rule : tables.rules) {
        if (int hits = 0; rule.expression->evaluate(hits)) outcome.emplace_back(rule.position, hits);
    }
    return outcome;
}

Outcome askMatcher(RuleMatcher& matcher, const Document& document) {
    // Marks belong to one document, so the matcher is reset before new ones are set, and the
    // matches are asked for last.
    matcher.reset();
    for (const Occurrence& term : document.terms) matcher.markTerm(term.termId, term.typeId, term.count);
    for (const RelationElements& relation : document.relations) matcher.markRelation(relation);

    Outcome outcome;
    for (const auto& [rule, hits] : matcher.findMatches()) outcome.emplace_back(rule->position, hits);
    return outcome;
}

TEST(RuleMatcher, AgreesWithEvaluatingEveryRule) {
    Dice dice;
    ScoreTables plain;
    ScoreTables indexed;
    for (int n = 0; n < 600; ++n) {
        const std::string text = n == 0 ? "[]" : dice.rule(1 + n % 4);
        addRule(plain, text);
        addRule(indexed, text);
    }
    // Built once all rules are in the table and then used for the 500 documents, so marks left
    // over from one could upset the next comparison.
    RuleMatcher matcher(indexed);

    for (int n = 0; n < 500; ++n) {
        const Document document = dice.document();
        ASSERT_EQ(askMatcher(matcher, document), evaluateEveryRule(plain, document)) << "document " << n;
    }
}

}  // namespace
}  // namespace OVEX::qscore

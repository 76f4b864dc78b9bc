// Input: coded category rules, one a line.

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "Fuzzer.h"
#include "quarbScore/rules/RuleMatcher.h"
#include "quarbScore/rules/RuleParser.h"

void OVEX::fuzz::readInput(std::string_view input) try {
    qscore::ScoreTables tables;
    qscore::RuleParser parser(tables);
    while (!input.empty()) {
        const std::string text = takeUntil(input, "\n");
        // A refused line adds no rule, so positions count accepted rules and match their index in
        // the table: if the second of three lines is refused, the third gets position 1.
        if (!parser.parse(text)) continue;
        qscore::Rule& rule = tables.rules.emplace_back();
        rule.position = tables.rules.size() - 1;
        rule.expression = parser.expression();
        rule.categories = {&tables.categories.lookup(1)};
    }

    // The matcher is made after the loop, when the tables hold every accepted rule.
    qscore::RuleMatcher matcher(tables);
    for (int id = 1; id <= 3; ++id) {
        matcher.reset();
        matcher.markTerm(id, id + 1, id);
        matcher.markRelation({{id, 1}, {2, id}});
        matcher.findMatches();
    }
} catch (const boost::bad_lexical_cast&) {
    // The parser's way to refuse an id.
}

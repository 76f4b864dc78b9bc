/*
 * Files rules and text-link groups under their triggers once, then evaluates for each document
 * only what its marks make possible. A document goes through reset(), then the mark calls, then
 * findMatches(). The marks live in the shared records of the tables, and marked_ remembers which
 * records to clear and whose rules to try.
 */
#include "quarbScore/rules/RuleMatcher.h"

#include <algorithm>
#include <utility>

namespace OVEX::qscore {
namespace {

/// Enters `entry` in the list `triggered` of each trigger, or in `untriggered`.
template <typename Entry>
void file(Entry& entry, const Triggers& triggers, std::vector<Entry*> Operand::*triggered,
          std::vector<Entry*>& untriggered) {
    if (!triggers) {
        untriggered.push_back(&entry);
        return;
    }
    for (Operand* trigger : *triggers) {
        std::vector<Entry*>& entries = trigger->*triggered;
        // Entries are filed one at a time, so a repeat of this one can only be the last in the
        // list.
        if (entries.empty() || entries.back() != &entry) entries.push_back(&entry);
    }
}

}  // namespace

RuleMatcher::RuleMatcher(ScoreTables& tables) : tables_(tables) {
    for (auto& [text, sequence] : tables.sequences) {
        file(sequence, triggersOfAll(sequence.conjuncts()), &Operand::triggeredSequences,
             untriggeredSequences_);
    }
    for (Rule& rule : tables.rules) {
        // A rule without categories is a nested one.
        if (rule.categories.empty()) continue;
        file(rule, rule.expression->triggers(), &Operand::triggeredRules, untriggeredRules_);
    }
}

void RuleMatcher::reset() {
    for (Operand* operand : marked_) {
        operand->matched = false;
        operand->hits = 0;
    }
    marked_.clear();
}

void RuleMatcher::markTerm(int termId, int typeId, int occurrences) {
    // An occurrence counts for the term and for its type alike, so rules that name either can
    // hold.
    Lexical* const records[] = {&tables_.terms.lookup(termId), &tables_.types.lookup(typeId)};
    for (Lexical* record : records) {
        mark(*record);
        addHits(record->hits, occurrences);
        ++record->seenCount;
    }
}

void RuleMatcher::markRelation(const RelationElements& elements) {
    trySequences(untriggeredSequences_, elements);
    for (const auto& [termId, typeId] : elements) {
        // An element without a record triggers nothing, so find() is enough here.
        if (const Term* term = tables_.terms.find(termId)) trySequences(term->triggeredSequences, elements);
        if (const Type* type = tables_.types.find(typeId)) trySequences(type->triggeredSequences, elements);
    }
}

void RuleMatcher::mark(Operand& operand) {
    if (operand.matched) return;
    // The early return keeps an operand from being listed twice. Listing it before setting the
    // flag means that a failed push_back leaves no mark that reset() would miss.
    marked_.push_back(&operand);
    operand.matched = true;
}

void RuleMatcher::trySequences(const std::vector<Sequence*>& sequences, const RelationElements& elements) {
    for (Sequence* sequence : sequences) {
        // One matching relation settles a group for the document, so later relations skip it.
        if (!sequence->matched && sequence->match(elements)) mark(*sequence);
    }
}

const std::vector<RuleMatcher::Match>& RuleMatcher::findMatches() {
    // Rounds start at 1 while lastRound starts at 0, so a rule that was never evaluated is not
    // mistaken for one already done.
    ++round_;
    matches_.clear();
    tryRules(untriggeredRules_);
    for (const Operand* operand : marked_) tryRules(operand->triggeredRules);
    // Matches arrive in the order of the marks, which varies with the document. Sorting by
    // position restores the order of the rule list.
    std::sort(matches_.begin(), matches_.end(),
              [](const Match& a, const Match& b) { return a.rule->position < b.rule->position; });
    return matches_;
}

void RuleMatcher::tryRules(const std::vector<Rule*>& rules) {
    for (Rule* rule : rules) {
        // The exchange stamps the rule and tests the old stamp in one step, so a rule listed under
        // three marked operands is evaluated once.
        if (std::exchange(rule->lastRound, round_) == round_) continue;
        if (int hits = 0; rule->expression->evaluate(hits)) matches_.push_back({rule, hits});
    }
}

}  // namespace OVEX::qscore

#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "quarbScore/rules/Records.h"
#include "quarbScore/rules/Sequence.h"

namespace OVEX::qscore {

/// Records by id. Looking up an id that the model lacks makes a placeholder, so it never fails.
template <typename Record>
class Table {
public:
    Record& lookup(int id) {
        Record& record = records_[id];
        record.id = id;
        return record;
    }

    /// Null when there is no such record.
    Record* find(int id) {
        const auto found = records_.find(id);
        return found == records_.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<int, Record> records_;
};

class TermTable : public Table<Term> {
public:
    /// A term that exists keeps its name.
    Term& lookup(int id, std::string_view name = "empty form") {
        if (Term* known = find(id)) return *known;
        Term& term = Table::lookup(id);
        term.name = name;
        return term;
    }
};

/// Owns every record of one model.
struct ScoreTables {
    ScoreTables() = default;
    ScoreTables(const ScoreTables&) = delete;
    ScoreTables& operator=(const ScoreTables&) = delete;

    Table<Type> types;
    TermTable terms;
    Table<Concept> concepts;
    /// By group text, brackets included.
    std::map<std::string, Sequence, std::less<>> sequences;
    Table<Category> categories;
    /// By category id.
    Table<DescriptorContainer> containers;
    /// In the order of building, each followed by its nested rules.
    std::deque<Rule> rules;
};

}  // namespace OVEX::qscore

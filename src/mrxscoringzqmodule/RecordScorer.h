#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/encoding/EncodingConverter.h"
#include "mrxscoringzqmodule/MrxScoringSettings.h"
#include "mrxscoringzqmodule/ScoringModel.h"
#include "rulegrader/IModelScorer.h"

namespace OVEX {

/// Turns the text of a record into the component's own values for each of the record's output rows.
class RecordScorer {
public:
    /// One text for each of MrxScoringSettings::outputFields().
    using Row = std::vector<std::string>;

    /// Loads and compiles the model, and throws when that fails. `callback` must outlive this object.
    RecordScorer(const ScoringModel& model, MrxScoringSettings settings, const std::string& resourceRoot,
                 ICallback& callback);

    /// Appends the record's rows.
    void score(std::string_view text, std::deque<Row>& rows);

private:
    /// How a selected category appears in the output.
    struct Selected {
        std::size_t column;
        std::string displayName;
    };

    /// The type and count that are reported for a match.
    struct Evidence {
        std::string_view type = "NULL";
        int count = -1;
    };

    std::unique_ptr<IVyrmScoredDocumentIterator> startPass();
    Row startRow(const IScoredDocument& document) const;
    void addFieldsRow(const IScoredDocument& document, std::deque<Row>& rows);
    void addRecordRows(const IScoredDocument& document, std::deque<Row>& rows);

    const std::optional<Selected>& selectionOf(const IMatchedCategory& category);
    std::string displayName(const IMatchedCategory& category) const;
    Evidence evidenceFor(const IMatchedCategory& category) const;

    const MrxScoringSettings settings_;
    const std::map<int, std::string> typeNames_;
    const std::unique_ptr<IModelScorer> scorer_;
    EncodingConverter converter_;
    /// By category id, for the categories that have matched so far.
    std::unordered_map<int, std::optional<Selected>> selections_;
    std::string text_;
};

}  // namespace OVEX

/*
 * Feeds the text of one record at a time to a model scorer and turns the scored documents into
 * rows of text. score() replaces the scorer's documents, starts a pass and walks its results: in
 * Fields mode each document gives one row, in Records mode each selected category that matched
 * gives one. Whether and how a category is shown is worked out at its first match and kept by id
 * for the life of the object, which is sound because the settings are constant.
 */
#include "mrxscoringzqmodule/RecordScorer.h"

#include <new>

namespace OVEX {

using Mode = MrxScoringSettings::Mode;

RecordScorer::RecordScorer(const ScoringModel& model, MrxScoringSettings settings,
                           const std::string& resourceRoot, ICallback& callback)
    : settings_(std::move(settings)),
      typeNames_(model.typeNames),
      scorer_(ModelScorerFactory::createModelScorer(callback)) {
    // Reaches the host as an out-of-memory status through reportFailure().
    if (!scorer_) throw std::bad_alloc();
    scorer_->setRoodir(resourceRoot);
    scorer_->setResourceWithXMLBuffer(model.xml);
    startPass();  // The first pass compiles the rules: a bad one is to fail now, not at the first record.
}

std::unique_ptr<IVyrmScoredDocumentIterator> RecordScorer::startPass() {
    // text_ is a member, not a local, so its buffer outlives the iterator returned here.
    return std::unique_ptr<IVyrmScoredDocumentIterator>{
        scorer_->score(0, settings_.mode == Mode::Records, text_.c_str())};
}

void RecordScorer::score(std::string_view text, std::deque<Row>& rows) {
    // An empty record is scored as a single space.
    text_ = text.empty() ? " " : text;
    // The scorer is kept between records, so the last record's documents are cleared before new
    // text is added.
    scorer_->clearDocuments();
    // A record may name files to be read only when the data flow says that it does.
    if (settings_.readPath) {
        scorer_->addText(text_);
    } else {
        scorer_->addPlainText(text_);
    }

    for (const auto documents = startPass(); documents->hasMore();) {
        const IScoredDocument& document = *documents->next();
        if (settings_.mode == Mode::Fields) {
            addFieldsRow(document, rows);
        } else {
            addRecordRows(document, rows);
        }
    }
}

// Begins a row with the id columns, under the same conditions and in the same order as
// outputFields().
RecordScorer::Row RecordScorer::startRow(const IScoredDocument& document) const {
    Row row;
    if (settings_.readPath) row.push_back(std::to_string(document.getDocumentId()));
    if (settings_.paragraphIds) row.push_back(std::to_string(document.getSegmentNumber()));
    return row;
}

void RecordScorer::addFieldsRow(const IScoredDocument& document, std::deque<Row>& rows) {
    Row& row = rows.emplace_back(startRow(document));
    const std::size_t firstColumn = row.size();
    // Each category column starts as no match, and the loop overwrites those that matched. With
    // readPath, document 7, three selected paths and a match in column 1, firstColumn is 1, so
    // row[2] is set and the row is 7, F, T, F.
    row.resize(firstColumn + settings_.selectedPaths.size(), settings_.counts ? "0" : settings_.falseValue);

    for (auto& categories = *document.getMatchedCategories(); categories.hasMore();) {
        const IMatchedCategory& category = *categories.next();
        if (const auto& selected = selectionOf(category)) {
            row[firstColumn + selected->column] =
                settings_.counts ? std::to_string(evidenceFor(category).count) : settings_.trueValue;
        }
    }
}

void RecordScorer::addRecordRows(const IScoredDocument& document, std::deque<Row>& rows) {
    for (auto& categories = *document.getMatchedCategories(); categories.hasMore();) {
        const IMatchedCategory& category = *categories.next();
        const auto& selected = selectionOf(category);
        if (!selected) continue;

        Row& row = rows.emplace_back(startRow(document));
        row.push_back(selected->displayName);
        // A category model has the single field "Category"; the type and count below fill the two
        // further fields of a concept model.
        if (settings_.categoryModel) continue;
        const Evidence evidence = evidenceFor(category);
        row.emplace_back(evidence.type);
        row.push_back(std::to_string(evidence.count));
    }
}

const std::optional<RecordScorer::Selected>& RecordScorer::selectionOf(const IMatchedCategory& category) {
    // The entry starts as nullopt and stays so for a category that is not selected, so the path is
    // converted and looked up once per id in both cases. The returned reference stays valid as the
    // map grows, because unordered_map does not move its elements.
    const auto [entry, isNew] = selections_.try_emplace(category.getId());
    if (isNew) {
        const char* const encoding = settings_.modelEncoding();
        // The settings are UTF-8, so the model's path is converted before it is compared.
        const auto selection = settings_.selections.find(converter_.toUtf8(encoding, category.getPath()));
        if (selection != settings_.selections.end()) {
            entry->second = {selection->second.position, converter_.toUtf8(encoding, displayName(category))};
        }
    }
    return entry->second;
}

std::string RecordScorer::displayName(const IMatchedCategory& category) const {
    using CategoryPath = MrxScoringSettings::CategoryPath;
    std::string name;
    if (settings_.categoryCodes == MrxScoringSettings::CategoryCodes::PrefixToCategoryName &&
        !category.getCode().empty()) {
        name = category.getCode() + '_';
    }
    if (settings_.categoryPath == CategoryPath::Abbreviated) {
        // One "../" for each '/': a category at "Animals/Pets/Cats" gets "../../" before its name.
        for (const char c : category.getPath()) name += c == '/' ? "../" : "";
    }
    return name + (settings_.categoryPath == CategoryPath::Full ? category.getPath() : category.getName());
}

// The first contributor that occurs in the document speaks for the match; failing that, the very first.
RecordScorer::Evidence RecordScorer::evidenceFor(const IMatchedCategory& category) const {
    std::optional<int> typeId;
    int count = 0;
    const std::unique_ptr<IContributorsIterator> contributors{category.createContributorsIterator()};
    // Stops at the first count that is not zero. Contributors of type 5 with count 0 and type 8
    // with count 3 give type 8 and 3; if both counts were 0, type 5 would stay and the count be
    // reported as 1.
    while (count == 0 && contributors->hasMore()) {
        const IContributor& contributor = *contributors->next();
        count = contributor.getCount();
        if (!typeId || count != 0) typeId = contributor.getTypeId();
    }

    Evidence evidence;
    // A match without contributors keeps the defaults, "NULL" and -1.
    if (!typeId) return evidence;
    // evidence.type is a view into typeNames_, which is constant and lives as long as this object.
    // An id without a name leaves "NULL" but still gets its count.
    if (const auto type = typeNames_.find(*typeId); type != typeNames_.end()) evidence.type = type->second;
    evidence.count = count == 0 ? 1 : count;
    return evidence;
}

}  // namespace OVEX

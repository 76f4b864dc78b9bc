/*
 * Turns the host's named settings into typed members and derives the output fields from them. The
 * constructor does all the reading, and select() splits each chosen category into code and path.
 * outputFields() lists the columns in the order in which RecordScorer fills its rows: document and
 * paragraph ids first, then the columns of the mode. A change to either side must be matched in
 * the other.
 */
#include "mrxscoringzqmodule/MrxScoringSettings.h"

#include <algorithm>
#include <cassert>

#include "common/encoding/EncodingConverter.h"
#include "common/strings/Strings.h"
#include "common/words/Languages.h"

namespace OVEX {
namespace {

// A setting that the constructor reads must be listed here: knows() searches this table, the
// constructor asserts on it, and names not in it are reported to the user as ignored.
constexpr std::string_view kSettingNames[] = {
    "text",
    "scoring_mode",
    "field_values",
    "selected_categories",
    "true_value",
    "false_value",
    "category_path",
    "category_codes",
    "fix_punctuation",
    "debug_on",
    "method",
    "unity",
    "model_type",
    "extension_category",
    "extension_concept",
    "add_as",
    "excluded_subcategories_descriptors",
    "language",
};

}  // namespace

using WQZQ_940::FieldInfo;

bool MrxScoringSettings::knows(std::string_view name) {
    return std::ranges::find(kSettingNames, name) != std::end(kSettingNames);
}

MrxScoringSettings::MrxScoringSettings(const WQXML_940::WQSettings& source) {
    const auto setting = [&source](std::string_view key, std::string value = {}) {
        assert(knows(key));
        source.GetSettingValByName(key, value);
        return value;
    };
    // Guarantees that trueValue and falseValue have a first character, which outputFields() looks
    // at without checking.
    const auto nonEmpty = [](const std::string& value, const char* fallback) {
        return value.empty() ? fallback : value;
    };

    textField = setting("text");
    mode = setting("scoring_mode") == "Records" ? Mode::Records : Mode::Fields;
    counts = setting("field_values") == "Counts";

    std::vector<std::string> items;
    // Read as a list and so not through `setting`, which means the assertion does not cover this
    // name.
    source.GetSettingValByName("selected_categories", items);
    for (const std::string& item : items) select(item);

    trueValue = nonEmpty(setting("true_value"), "T");
    falseValue = nonEmpty(setting("false_value"), "F");

    const std::string path = setting("category_path");
    // Any other text leaves the defaults of the member declarations, Full here and NotUsed for the
    // codes below.
    if (path == "Abbreviated") categoryPath = CategoryPath::Abbreviated;
    if (path == "BottomLevel") categoryPath = CategoryPath::BottomLevel;
    const std::string codes = setting("category_codes");
    if (codes == "FieldNameExtension") categoryCodes = CategoryCodes::FieldNameExtension;
    if (codes == "PrefixToCategoryName") categoryCodes = CategoryCodes::PrefixToCategoryName;

    fixPunctuation = setting("fix_punctuation") == "true";
    debugOn = setting("debug_on") == "true";
    readPath = setting("method") == "ReadPath";
    // Paragraph ids exist only along with document ids, because readPath is required as well.
    paragraphIds = readPath && setting("unity") == "0";
    categoryModel = setting("model_type") == "Categories";
    // Depends on categoryModel, which must be set first; the extension for the other model type is
    // not read.
    extension = setting(categoryModel ? "extension_category" : "extension_concept");
    addAsPrefix = setting("add_as", "Prefix") == "Prefix";
    rollUpToParent = setting("excluded_subcategories_descriptors") == "RollUpToParent";
    language = setting("language", "en");
}

void MrxScoringSettings::select(const std::string& item) {
    constexpr std::string_view kCodeEnd = "::";
    // "A1::Animals/Cats" gives the code "A1" and the path "Animals/Cats". The first "::" splits,
    // so a later one stays in the path; without any, the whole item is the path and the code is
    // empty.
    const std::size_t codeEnd = item.find(kCodeEnd);
    const bool hasCode = codeEnd != std::string::npos;
    const std::string path = hasCode ? item.substr(codeEnd + kCodeEnd.size()) : item;

    // size() is taken before the push, so it is the index of this path. For A, B, A the second A
    // leaves the entry with position 0 and its first code alone, while selectedPaths still grows
    // to three.
    selections.try_emplace(path, Selection{selectedPaths.size(), hasCode ? item.substr(0, codeEnd) : ""});
    selectedPaths.push_back(path);
}

std::vector<FieldInfo> MrxScoringSettings::outputFields() const {
    std::vector<FieldInfo> fields;
    if (readPath) fields.emplace_back("Doc ID", FieldInfo::STORAGE_INTEGER);
    if (paragraphIds) fields.emplace_back("Paragraph ID", FieldInfo::STORAGE_INTEGER);

    if (mode == Mode::Fields) {
        // The first characters decide: "1" and "0" make integer columns, "T" and "F" string
        // columns. Counts are integers whatever the two values are.
        const bool numeric = counts || (isAsciiDigit(trueValue.front()) && isAsciiDigit(falseValue.front()));
        for (const std::string& path : selectedPaths) {
            fields.emplace_back(fieldName(path),
                                numeric ? FieldInfo::STORAGE_INTEGER : FieldInfo::STORAGE_STRING);
        }
    } else if (categoryModel) {
        fields.emplace_back("Category", FieldInfo::STORAGE_STRING);
    } else {
        fields.emplace_back("Concept", FieldInfo::STORAGE_STRING);
        fields.emplace_back("Type", FieldInfo::STORAGE_STRING);
        fields.emplace_back("Count", FieldInfo::STORAGE_INTEGER);
    }
    return fields;
}

std::string MrxScoringSettings::fieldName(const std::string& path) const {
    if (categoryCodes == CategoryCodes::FieldNameExtension) {
        // at() finds every path passed in, since select() fills selections and selectedPaths
        // together.
        const std::string& code = selections.at(path).code;
        if (code.empty()) return path;
        // Code "A1" and path "Cats" give "A1_Cats" as a prefix, otherwise "Cats_A1". The extension
        // plays no part in this branch.
        return addAsPrefix ? code + '_' + path : path + '_' + code;
    }
    const std::string name = addAsPrefix ? extension + path : path + extension;
    // The two names are compared after the extension is added, so "id" with a non-empty extension
    // is not renamed.
    return name == "id" ? "_id" : name == "msg" ? "_msg" : name;
}

const char* MrxScoringSettings::modelEncoding() const {
    return langCodeToId(language) == kJapanese ? kShiftJisName : kDefaultEncodingName;
}

}  // namespace OVEX

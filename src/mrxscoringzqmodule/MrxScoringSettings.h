#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/server/helper/FieldInfo.h"
#include "hosts/server/helper/WQSettings.h"

namespace OVEX {

/// The settings of the scoring component; docs/server-host.md describes them. Texts are UTF-8.
struct MrxScoringSettings {
    /// Fields: a row for each segment, a column for each category. Records: a row for each match.
    enum class Mode { Fields, Records };
    enum class CategoryPath { Full, Abbreviated, BottomLevel };
    enum class CategoryCodes { NotUsed, FieldNameExtension, PrefixToCategoryName };

    struct Selection {
        /// The first place of the path in `selectedPaths`.
        std::size_t position = 0;
        std::string code;
    };

    explicit MrxScoringSettings(const WQXML_940::WQSettings& source);
    /// Whether the component reads a setting of that name.
    static bool knows(std::string_view name);

    /// The fields that follow the input's in every output row.
    std::vector<WQZQ_940::FieldInfo> outputFields() const;
    /// The encoding in which the model's strings are taken to be.
    const char* modelEncoding() const;

    std::string textField;
    Mode mode = Mode::Fields;
    bool counts = false;
    std::vector<std::string> selectedPaths;
    std::map<std::string, Selection, std::less<>> selections;
    std::string trueValue;
    std::string falseValue;
    CategoryPath categoryPath = CategoryPath::Full;
    CategoryCodes categoryCodes = CategoryCodes::NotUsed;
    bool fixPunctuation = false;
    bool debugOn = false;
    /// The text field holds a document list rather than the text itself.
    bool readPath = false;
    bool paragraphIds = false;
    bool categoryModel = false;
    std::string extension;
    bool addAsPrefix = true;
    bool rollUpToParent = false;
    std::string language;

private:
    void select(const std::string& item);
    std::string fieldName(const std::string& path) const;
};

}  // namespace OVEX

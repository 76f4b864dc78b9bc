/*
 * Parses a data model document, appends one Field element for each given field to its first Fields
 * list, brings the list's count up to date and writes the document back to text.
 */
#include "mrxscoringzqmodule/MrxDataModel.h"

#include "common/strings/Strings.h"

namespace OVEX {

using ZqCppHelperV1::HostHelper;

std::optional<std::string> MrxDataModel::addFields(std::string_view dataModel,
                                                   const std::vector<WQZQ_940::FieldInfo>& fields) {
    auto document = HostHelper::createFromContents(dataModel);
    const auto lists = document.getElementsDirect("Fields");
    if (lists.empty()) return std::nullopt;

    auto& list = *lists.front();
    const std::string* stated = list.findAttribute("count");
    // A stated count takes precedence over the elements present: "3" with two fields added becomes
    // "5". Without the attribute, the Field children are counted before any is added.
    long long count = stated ? stringToInt(*stated) : std::ssize(list.getElementsDirect("Field"));
    for (const auto& field : fields) {
        list.addElement("Field")
            .addAttribute("name", field.GetFieldName())
            .addAttribute("storage", field.GetStorageName())
            .addAttribute("measure", "unknown");
        ++count;
    }
    list.addAttribute("count", std::to_string(count));
    return HostHelper::doc2string(document);
}

}  // namespace OVEX

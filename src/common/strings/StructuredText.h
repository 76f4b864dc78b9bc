#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Structured text is a sequence of labelled lines, "Title: ..." or "<title>...". Only the values of the
// fields that the project names are analysed.
namespace OVEX {

/// One definition: the name and ":", then optionally a value delimiter, a type name and a number.
struct StructuredField {
    static constexpr char kNoDelimiter = '.';

    std::string name;
    std::string endTag;  ///< "</title>" for the name "<title>"; empty when the name is no tag.
    char delimiter = kNoDelimiter;
    int number = 0;  ///< How often a value must occur to become a term; 0 leaves that to the resource.
    std::string typeName;
};

/// A field value that was taken out of the text.
struct StructuredValue {
    int count = 0;
    StructuredField field;  ///< The field in which it was first seen.
};

using StructuredValues = std::map<std::string, StructuredValue>;

struct StructuredTextSettings {
    static constexpr int kCollectValues = 1;
    static constexpr int kBlankPunctuation = 2;

    int language = 0;
    std::vector<StructuredField> fields;
    StructuredValues values;   ///< Filled in mode `kCollectValues`; survives a new configuration.
    int mode = 0;              ///< What happens to the values of fields that have a delimiter.
    char separator = ':';      ///< ">" as soon as one field is a tag.
    bool postProcess = false;  ///< Whether any definition names a delimiter.
    int state = -1;            ///< After a conversion: 0 when the text held a named field, else -1.
};

void configureStructuredFields(StructuredTextSettings& settings, int language,
                               const std::vector<std::string>& definitions, int mode,
                               const std::set<std::string>& knownTypes);

/// Keeps the values of the named fields and drops the other fields. Lines end with CR, and the text
/// carries no end mark.
void convertStructuredText(StructuredTextSettings& settings, std::string& text);

/// Where `pattern` first occurs with its own first byte and the others in any case, or `npos`.
std::size_t findTextNoCase(std::string_view text, std::string_view pattern);

/// The type names that field definitions refer to.
std::vector<std::string> splitColonFields(const std::vector<std::string>& lines,
                                          const std::set<std::string>& knownTypes);

}  // namespace OVEX

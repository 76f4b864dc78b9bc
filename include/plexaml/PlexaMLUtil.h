#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "plexaml/Object.h"

namespace OVEX {

class defGroup_;
class lexGroup_;
class ParameterContainer_;
class Report_;
class TypeContainer_;

/// The conversions, print operations and list merges of the text model. None of them keeps state.
class OVEX_API PlexaMLUtil {
public:
    PlexaMLUtil() = delete;

    // The words of the enumerations. Case is ignored; an unlisted word or value gives the default one.

    static TextModelRole TextModelRoleFromStr(const std::string& word);
    static std::string TextModelRoleToStr(TextModelRole value);
    static BoolOp boolOpFromStr(const std::string& word);
    static std::string boolOpToStr(BoolOp value);
    static BoolQualifier boolQualifierFromStr(const std::string& word);
    static std::string boolQualifierToStr(BoolQualifier value);
    static BoolStat boolStatFromStr(const std::string& word);
    static std::string boolStatToStr(BoolStat value);
    static Scope scopeFromStr(const std::string& word);
    static std::string scopeToStr(Scope value);
    static TypeAnchor typeAnchorFromStr(const std::string& word);
    static std::string typeAnchorToStr(TypeAnchor value);
    static WildcardPos wildcardPosFromStr(const std::string& word);
    static std::string wildcardPosToStr(WildcardPos value);
    static ObjectType elemTypeFromStr(const std::string& word);
    static std::string elemTypeToStr(ObjectType value);
    /// As boolOpToStr(), but with a word for BoolOp::NONE, which the format lacks.
    static std::string boolOpToString(BoolOp value);

    // Ids and numbers. The text of an id is its kind's prefix and the number, such as "t12".

    static std::string objectTypeToPrefix(ObjectType kind);
    static void setIDToString(ObjectType kind, int id, std::string& out);
    static void setIDToString(ObjectType kind, int id, std::u16string& out);
    static void setIDToString(const std::string& prefix, int id, std::string& out);
    static void setIDToString(const std::string& prefix, int id, std::u16string& out);
    /// kNoId for "-1", with or without a prefix; else the number that all the digits form.
    static int getIDFromString(const std::string& text);
    /// The number that all the digits form: this form knows no kNoId.
    static int getIDFromString(const std::u16string& text);
    static void intToString(int number, std::string& out);
    static void intToString(int number, std::u16string& out);
    static void intToString(const std::u16string& prefix, int number, std::u16string& out);
    /// Appends the whitespace-separated ids, or plain numbers, of a list.
    static void breakApartTuple(std::vector<int>& out, bool ids, const std::string& text);
    static void breakApartTuple(std::vector<int>& out, bool ids, const std::u16string& text);

    // Markup. `context` points at a PlexaMLOutput.

    /// `<name`
    static void printStartElement(std::string_view name, std::ostream& os, void* context);
    /// An empty value is left out unless forced. `raw` escapes the bytes without converting them to UTF-8.
    static void printAttribute(std::string_view name, std::string_view value, std::ostream& os, void* context,
                               bool force, bool raw);
    static void printAttribute(std::string_view name, bool flag, std::ostream& os, void* context);
    /// `>`
    static void printCloseTag(std::ostream& os, void* context);
    /// `/>`
    static void printEndElement(std::ostream& os, void* context);
    /// `</name>`
    static void printEndElement(std::string_view name, std::ostream& os, void* context);
    /// These two escape nothing.
    static void printValue(std::string_view text, std::ostream& os, void* context);
    static void printComment(std::string_view text, std::ostream& os, void* context);
    /// Replaces the five markup characters by their entities.
    static std::string encodeForXml(const std::string& text);

    // List merges. Each merges an object into the first of the list that matches it, or else appends the
    // object itself. Names and roles are compared without regard to case.

    /// Matches by name, role, type, language and element kind. Synonym, fuzzy-exclusion and forced-term
    /// groups are always appended. A group is dropped if all its matches hold elements of another class than
    /// its own.
    static void testLexGroupMerge(boost::shared_ptr<lexGroup_> group, SharedList<lexGroup_>& list);
    /// Renumbers the types of the list's groups once, then matches by name, role, language and type ids.
    static void testDefGroupMerge(boost::shared_ptr<defGroup_> group, SharedList<defGroup_>& list,
                                  const IdMap& typeIdRemap);
    /// These two match by name.
    static void testParameterContainerMerge(boost::shared_ptr<ParameterContainer_> container,
                                            SharedList<ParameterContainer_>& list);
    static void testReportMerge(boost::shared_ptr<Report_> report, SharedList<Report_>& list);
    /// Matches by role and user-defined flag.
    static void testTypeContainerMerge(boost::shared_ptr<TypeContainer_> container,
                                       SharedList<TypeContainer_>& list, IdMap& typeIdRemap);
};

}  // namespace OVEX

#pragma once

// The attributes of every element of the format, described once for the reader and the writer.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "plexaml/PlexaML.h"

namespace OVEX {

template <class T>
struct Attribute {
    std::string_view name;
    /// Gives the value to write. An empty one, or no function, leaves the attribute out.
    std::function<std::string(const T&)> write;
    /// Stores a value. Without a function the attribute is not read.
    std::function<void(T&, const std::string&)> read;
};

/// In the order of writing.
template <class T>
using AttributeTable = std::vector<Attribute<T>>;

/// An element whose name tells the kind of object that it refers to.
struct ReferenceElement {
    ObjectType kind;
    std::string_view name;
};

inline constexpr ReferenceElement kOperandElements[] = {
    {OBJ_TERM, "td"}, {OBJ_CONCEPT, "cd"}, {OBJ_TYPE, "yd"}, {OBJ_CLUSTER, "ld"}, {OBJ_SUBSTRING, "sd"}};
inline constexpr ReferenceElement kOccurrenceElements[] = {
    {OBJ_TERM, "t"}, {OBJ_CONCEPT, "c"}, {OBJ_TYPE, "y"}, {OBJ_TERM_VECTOR, "r"}, {OBJ_DOCUMENT, "doc"}};

/// The arity of a "cv" element that names none.
inline constexpr int kImpliedConceptArity = 2;

/// The table of a model class, or of the root for PlexaML.
template <class T>
const AttributeTable<T>& attributesOf();

template <>
const AttributeTable<PlexaML>& attributesOf();
template <>
const AttributeTable<TextModel_>& attributesOf();
template <>
const AttributeTable<TextScore_>& attributesOf();
template <>
const AttributeTable<TextService_>& attributesOf();
template <>
const AttributeTable<TypeContainer_>& attributesOf();
template <>
const AttributeTable<Type_>& attributesOf();
template <>
const AttributeTable<ParameterContainer_>& attributesOf();
template <>
const AttributeTable<Parameter_>& attributesOf();
template <>
const AttributeTable<Report_>& attributesOf();
template <>
const AttributeTable<defGroup_>& attributesOf();
template <>
const AttributeTable<Def_>& attributesOf();
template <>
const AttributeTable<lexGroup_>& attributesOf();
template <>
const AttributeTable<Term_>& attributesOf();
template <>
const AttributeTable<Concept_>& attributesOf();
template <>
const AttributeTable<TermVector_>& attributesOf();
template <>
const AttributeTable<ConceptVector_>& attributesOf();
template <>
const AttributeTable<Cluster_>& attributesOf();
template <>
const AttributeTable<Category_>& attributesOf();
template <>
const AttributeTable<DescriptorContainer_>& attributesOf();
template <>
const AttributeTable<Descriptor_>& attributesOf();
template <>
const AttributeTable<Index_>& attributesOf();
template <>
const AttributeTable<File_>& attributesOf();
template <>
const AttributeTable<Document_>& attributesOf();
template <>
const AttributeTable<Segment_>& attributesOf();
template <>
const AttributeTable<Match_>& attributesOf();
template <>
const AttributeTable<LocalRefObject_>& attributesOf();

}  // namespace OVEX

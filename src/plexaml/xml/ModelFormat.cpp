// The attributes of a text model, and of the groups and what they hold.

#include "plexaml/xml/AttributeForms.h"
#include "plexaml/xml/Format.h"

namespace OVEX {

namespace {

/// A lead term's count over all its followers. Reading the local count sets it as well, so it is left out
/// only when both are 1.
Attribute<Term_> globalCount(std::string_view name, int (Term_::*get)() const, void (Term_::*set)(int),
                             int (Term_::*getLocal)() const) {
    using Form = AttributeForms<Term_>;
    // A follower, which names a lead term, does not get this attribute. For a lead term with a
    // global count of 1 and a local count of 3 it is written as 1, because reading the local 3
    // alone would set the global count to 3 too. The captures are copies, since the row outlives
    // this call.
    const auto isNeeded = [=](const Term_& term) {
        return term.getLeadTerm() == kNoId && ((term.*get)() != 1 || (term.*getLocal)() != 1);
    };
    // The inner condition is always(), so isNeeded alone decides.
    return Form::writtenIf(isNeeded, Form::number(name, get, set, always()));
}

/// The id of an operand. Its kind decides which of the attributes is written; any of them is read.
Attribute<Descriptor_> operandId(std::string_view name, ObjectType kind) {
    using Form = AttributeForms<Descriptor_>;
    // The four rows made here have different kinds, so at most one id is written for an operand,
    // and a substring operand gets none: its text stands in "s". Reading stores the id only; the
    // kind has to come from the element's name, as in kOperandElements.
    return Form::writtenIf(
        [kind](const Descriptor_& operand) { return operand.getRefObjectType() == kind; },
        Form::id(name, kind, &Descriptor_::getRefObjectID, &Descriptor_::setRefObjectID, always()));
}

}  // namespace

template <>
const AttributeTable<TextModel_>& attributesOf() {
    using T = TextModel_;
    using Form = AttributeForms<T>;
    // Built at the first call and shared from then on; C++ guarantees a single initialization even
    // when threads meet here. The class and the format differ in names: "nbTermsSeen" is what
    // getNbTermsInView returns. Both counts leave out -1, so a count of 0 is still written.
    static const AttributeTable<T> kTable{
        Form::word("role", &T::getRole, &T::setRole, PlexaMLUtil::TextModelRoleToStr,
                   PlexaMLUtil::TextModelRoleFromStr, TextModelRole::SUMMARY),
        Form::number("nbTermsSeen", &T::getNbTermsInView, &T::setNbTermsInView, unless(-1)),
        Form::number("nbTermsOccTotal", &T::getNbTermsOccTotal, &T::setNbTermsOccTotal, unless(-1)),
        Form::flag("bOntologyLinksAvailable", &T::getbOntologyLinksAvailable, &T::setbOntologyLinksAvailable,
                   leadingOne),
    };
    return kTable;
}

template <>
const AttributeTable<lexGroup_>& attributesOf() {
    using T = lexGroup_;
    using Form = AttributeForms<T>;
    // "type" has the bound 0 where the counts have 1, so that an id of 0 is written. The taxonomy
    // test on "nbRecursElements" limits the writing alone. "elem" names no value to leave out,
    // unlike "mElem" of a match.
    static const AttributeTable<T> kTable{
        Form::name(),
        Form::role(),
        Form::language("lang", &T::getLanguage, &T::setLanguage),
        Form::id("type", OBJ_TYPE, &T::getType, &T::setType, atLeast(0)),
        Form::flag("userDefined", &T::getUserDefined, &T::setUserDefined),
        Form::flag("ordered", &T::getOrdered, &T::setOrdered),
        Form::number("nbElements", &T::getNumOfElements, &T::setNumOfElements, atLeast(1)),
        Form::writtenIf(&T::isTaxonomy, Form::number("nbRecursElements", &T::getNumOfRecursElements,
                                                     &T::setNumOfRecursElements, atLeast(1))),
        Form::text("origin", &T::getOrigin, &T::setOrigin),
        Form::text("prop", &T::getProp, &T::setProp),
        Form::word("elem", &T::getGroupObjectType, &T::setGroupObjectType, PlexaMLUtil::elemTypeToStr,
                   PlexaMLUtil::elemTypeFromStr),
    };
    return kTable;
}

template <>
const AttributeTable<Term_>& attributesOf() {
    using T = Term_;
    using Form = AttributeForms<T>;
    // Held in a variable because the row is used twice: inside the row of the local count, whose
    // reading sets it as well, and as a row of its own. It must be initialized before kTable,
    // which uses it.
    static const auto kGlobalOccurrences =
        globalCount("gOcc", &T::getGlobalOccurrences, &T::setGlobalOccurrences, &T::getOccurrences);
    // The same pairing for the counts of documents.
    static const auto kGlobalDocuments =
        globalCount("gNbD", &T::getGlobalDocuments, &T::setGlobalDocuments, &T::getDocuments);
    // Keep the rows of the local counts ahead of the global ones. A local count of 4 sets the
    // global count to 4, and a "gOcc" of 9 that follows makes it 9; read in the other order, the 9
    // would be lost.
    static const AttributeTable<T> kTable{
        Form::ownId(OBJ_TERM),
        Form::text("f", &T::getForm, &T::setForm),
        Form::anchor(),
        Form::inflect(),
        Form::id("l", OBJ_TERM, &T::getLeadTerm, &T::setLeadTerm),
        Form::text("poses", &T::getPoses, &T::setPoses),
        Form::alsoSetting(kGlobalOccurrences, Form::occurrences()),
        Form::alsoSetting(kGlobalDocuments, Form::documents()),
        kGlobalOccurrences,
        kGlobalDocuments,
        Form::number("sn", &T::getSenseNumber, &T::setSenseNumber, unless(1)),
        Form::flag("used", &T::getUsed, &T::setUsed, yesOrNo),
        Form::number("idx", &T::getIdx, &T::setIdx, unless(1)),
        Form::xtr(),
    };
    return kTable;
}

template <>
const AttributeTable<Concept_>& attributesOf() {
    using T = Concept_;
    using Form = AttributeForms<T>;
    // The sense numbers pass OBJ_NONE because they are plain numbers, not ids of some kind as in
    // "ts".
    static const AttributeTable<T> kTable{
        Form::ownId(OBJ_CONCEPT),
        Form::name(),
        Form::list("ts", OBJ_TERM, &T::termIds),
        Form::list("sns", OBJ_NONE, &T::senseNumbers),
        Form::occurrences(),
        Form::documents(),
    };
    return kTable;
}

template <>
const AttributeTable<TermVector_>& attributesOf() {
    using T = TermVector_;
    using Form = AttributeForms<T>;
    // No arity is implied here, unlike for a concept vector: an arity of 2 is written out.
    static const AttributeTable<T> kTable{
        Form::ownId(OBJ_TERM_VECTOR),
        Form::list("ts", OBJ_TERM, &T::termIds),
        Form::number("value", &T::getValue, &T::setValue, unless(0)),
        Form::number("arity", &T::getArity, &T::setArity, atLeast(1)),
        Form::occurrences(),
        Form::documents(),
        Form::flag("used", &T::getUsed, &T::setUsed, yesOrNo),
    };
    return kTable;
}

template <>
const AttributeTable<ConceptVector_>& attributesOf() {
    using T = ConceptVector_;
    using Form = AttributeForms<T>;
    // An arity of 2 equals kImpliedConceptArity and is left out; 3 is written, and so is 0.
    // Whoever reads the element has to supply the 2 when the attribute is missing, so changing the
    // constant would change the meaning of texts already written.
    static const AttributeTable<T> kTable{
        Form::ownId(OBJ_CONCEPT_VECTOR),
        Form::list("cs", OBJ_CONCEPT, &T::conceptIds),
        Form::number("value", &T::getValue, &T::setValue, unless(0)),
        Form::number("arity", &T::getArity, &T::setArity, unless(kImpliedConceptArity)),
        Form::occurrences(atLeast(2)),
        Form::documents(atLeast(2)),
    };
    return kTable;
}

template <>
const AttributeTable<Cluster_>& attributesOf() {
    using T = Cluster_;
    using Form = AttributeForms<T>;
    // A threshold of -1 is left out, while 0 counts as a set threshold and is written.
    static const AttributeTable<T> kTable{
        Form::ownId(OBJ_CLUSTER),
        Form::name(),
        Form::number("threshold", &T::getThreshold, &T::setThreshold, unless(-1), anyNumber),
        Form::flag("saturated", &T::getSaturated, &T::setSaturated, digitsOrTrue),
    };
    return kTable;
}

template <>
const AttributeTable<Category_>& attributesOf() {
    using T = Category_;
    using Form = AttributeForms<T>;
    // The number of documents is for output only: reading a text that holds it does not restore
    // it. A count of 0 is left out.
    static const AttributeTable<T> kTable{
        Form::ownId(OBJ_CATEGORY),
        Form::text("creationTime", &T::getCreationTime, &T::setCreationTime),
        Form::text("modificationTime", &T::getModificationTime, &T::setModificationTime),
        Form::text("annotation", &T::getAnnotation, &T::setAnnotation),
        Form::flag("validated", &T::getValidated, &T::setValidated),
        Form::name(),
        Form::flag("userDefinedParent", &T::getUserDefinedParent, &T::setUserDefinedParent),
        Form::flag("sel", &T::getSelected, &T::setSelected),
        Form::text("iCode", &T::getCode, &T::setCode),
        Form::writeOnly(Form::documents(unless(0))),
        Form::text("label", &T::getLabel, &T::setLabel),
        Form::flag("displayLabel", &T::getDisplayLabel, &T::setDisplayLabel, anyNumber),
    };
    return kTable;
}

template <>
const AttributeTable<DescriptorContainer_>& attributesOf() {
    using T = DescriptorContainer_;
    using Form = AttributeForms<T>;
    // "scope" leaves out Scope::TU, which is also what scopeFromStr makes of an unknown word,
    // while "op" names no value to leave out. The number of documents is written but not read.
    static const AttributeTable<T> kTable{
        Form::ownId(OBJ_DESCRIPTOR_CONTAINER),
        Form::text("creationTime", &T::getCreationTime, &T::setCreationTime),
        Form::text("modificationTime", &T::getModificationTime, &T::setModificationTime),
        Form::word("op", &T::getBoolOp, &T::setBoolOp, PlexaMLUtil::boolOpToStr, PlexaMLUtil::boolOpFromStr),
        Form::word("scope", &T::getScope, &T::setScope, PlexaMLUtil::scopeToStr, PlexaMLUtil::scopeFromStr,
                   Scope::TU),
        Form::flag("userDefined", &T::getUserDefined, &T::setUserDefined),
        Form::flag("validated", &T::getValidated, &T::setValidated),
        Form::flag("displayAsRule", &T::getDisplayAsRule, &T::setDisplayAsRule),
        Form::xtr(),
        Form::writeOnly(Form::documents(unless(0))),
    };
    return kTable;
}

template <>
const AttributeTable<Descriptor_>& attributesOf() {
    using T = Descriptor_;
    using Form = AttributeForms<T>;
    // "aStar" and "wStar" share the words of WildcardPos and both leave out NONE, so an operand
    // without wildcards shows neither.
    static const AttributeTable<T> kTable{
        operandId("t", OBJ_TERM),
        operandId("c", OBJ_CONCEPT),
        operandId("y", OBJ_TYPE),
        operandId("l", OBJ_CLUSTER),
        Form::word("boolStat", &T::getBoolStat, &T::setBoolStat, PlexaMLUtil::boolStatToStr,
                   PlexaMLUtil::boolStatFromStr, BoolStat::NONE),
        Form::occurrences(),
        Form::flag("unique", &T::getUnique, &T::setUnique),
        Form::number("w", &T::getWeight, &T::setWeight, unless(kFullWeight)),
        Form::flag("locked", &T::getLocked, &T::setLocked),
        Form::flag("sel", &T::getSelected, &T::setSelected),
        Form::text("s", &T::getSubstring, &T::setSubstring),
        Form::word("aStar", &T::getAStar, &T::setAStar, PlexaMLUtil::wildcardPosToStr,
                   PlexaMLUtil::wildcardPosFromStr, WildcardPos::NONE),
        Form::word("wStar", &T::getWStar, &T::setWStar, PlexaMLUtil::wildcardPosToStr,
                   PlexaMLUtil::wildcardPosFromStr, WildcardPos::NONE),
    };
    return kTable;
}

}  // namespace OVEX

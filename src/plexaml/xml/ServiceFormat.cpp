// The attributes of the root, and of a text service and what it holds.

#include "plexaml/xml/AttributeForms.h"
#include "plexaml/xml/Format.h"

namespace OVEX {

// Both directions go through this table: Writer::startTag writes the rows in the order given, and
// SaxHandler::readAttributes looks a name up in it. A new attribute therefore needs just a row
// here, and moving a row changes the order in the output. The return type alone tells which class
// is specialized.
template <>
const AttributeTable<PlexaML>& attributesOf() {
    using T = PlexaML;
    using Form = AttributeForms<T>;
    // Built ahead of the table because two rows use it: it is wrapped into the row for "lang", and
    // follows that as a row of its own.
    static const auto kLocale = Form::readOnly(Form::language("locale", &T::getLocale, &T::setLocale));
    // The table is built once, on the first call. Its first two rows write fixed strings without
    // looking at the object, and their read function is null, so readAttributes passes over them.
    static const AttributeTable<T> kTable{
        {"xmlns:xsi", [](const T&) { return "http://www.w3.org/2001/XMLSchema-instance"; }, nullptr},
        {"xsi:noNamespaceSchemaLocation", [](const T&) { return "plexaml.xsd"; }, nullptr},
        Form::text("copyright", &T::getCopyright, &T::setCopyright),
        Form::text("applicationName", &T::getApplicationName, &T::setApplicationName),
        Form::text("applicationVersion", &T::getApplicationVersion, &T::setApplicationVersion),
        Form::text("createdBy", &T::getCreatedBy, &T::setCreatedBy),
        Form::text("projectName", &T::getProjectName, &T::setProjectName),
        Form::text("referenceTime", &T::getReferenceTime, &T::setReferenceTime),
        Form::flag("debug", &T::getDebug, &T::setDebug, anyNumber),
        Form::flag("sslEnabled", &T::getSSLEnabled, &T::setSSLEnabled, anyNumber),
        Form::alsoSetting(kLocale, Form::language("lang", &T::getLanguage, &T::setLanguage, std::nullopt)),
        kLocale,
        Form::text("sessionId", &T::getSessionID, &T::setSessionID),
        Form::text("sessionHost", &T::getSessionHost, &T::setSessionHost),
        Form::number("sessionPort", &T::getSessionPort, &T::setSessionPort, atLeast(0)),
        Form::number("statusPort", &T::getStatusPort, &T::setStatusPort, atLeast(0)),
        Form::text("sessionUser", &T::getSessionUser, &T::setSessionUser),
        Form::text("sessionPassword", &T::getSessionPassword, &T::setSessionPassword),
        Form::flag("extracted", &T::getExtracted, &T::setExtracted, anyNumber),
    };
    return kTable;
}

// Just the name is an attribute; the containers, groups and reports of a service are child
// elements, which TextService_::toXML writes.
template <>
const AttributeTable<TextService_>& attributesOf() {
    static const AttributeTable<TextService_> kTable{AttributeForms<TextService_>::name()};
    return kTable;
}

// Serves both "parameters" and "view", as the reader makes a ParameterContainer_ for either.
template <>
const AttributeTable<ParameterContainer_>& attributesOf() {
    static const AttributeTable<ParameterContainer_> kTable{AttributeForms<ParameterContainer_>::name()};
    return kTable;
}

// The values have no row: they are "val" children, read by SaxHandler::readValue and written one
// by one by the Writer.
template <>
const AttributeTable<Parameter_>& attributesOf() {
    static const AttributeTable<Parameter_> kTable{AttributeForms<Parameter_>::name()};
    return kTable;
}

// As with Parameter_, the values travel as "val" children.
template <>
const AttributeTable<Def_>& attributesOf() {
    static const AttributeTable<Def_> kTable{AttributeForms<Def_>::name()};
    return kTable;
}

template <>
const AttributeTable<TypeContainer_>& attributesOf() {
    using T = TypeContainer_;
    using Form = AttributeForms<T>;
    static const AttributeTable<T> kTable{
        Form::flag("userDefined", &T::getUserDefined, &T::setUserDefined),
        Form::role(),
        Form::language("lang", &T::getLanguage, &T::setLanguage),
    };
    return kTable;
}

// A Type_ is written as an empty element, so what has no row here does not get into the XML.
template <>
const AttributeTable<Type_>& attributesOf() {
    using T = Type_;
    using Form = AttributeForms<T>;
    static const AttributeTable<T> kTable{
        Form::ownId(OBJ_TYPE),
        Form::text("code", &T::getCode, &T::setCode),
        Form::text("color", &T::getColor, &T::setColor),
        Form::name(),
        Form::anchor(),
        Form::inflect(),
        Form::text("poses", &T::getPoses, &T::setPoses),
        Form::occurrences(),
        Form::documents(),
        Form::flag("used", &T::getUsed, &T::setUsed, yesOrNo),
        Form::xtr(),
    };
    return kTable;
}

template <>
const AttributeTable<Report_>& attributesOf() {
    using T = Report_;
    using Form = AttributeForms<T>;
    static const AttributeTable<T> kTable{
        Form::name(),
        Form::number("cpu", &T::getCPU, &T::setCPU, atLeast(0)),
        Form::number("memPeak", &T::getMemPeak, &T::setMemPeak, atLeast(0)),
        Form::number("value", &T::getWarningValue, &T::setWarningValue, atLeast(0)),
    };
    return kTable;
}

// The types are held as a list of ids of kind OBJ_TYPE, while defs and nested groups are children.
// The two boolOp functions must undo each other, or the operator would change when a document is
// written and read again.
template <>
const AttributeTable<defGroup_>& attributesOf() {
    using T = defGroup_;
    using Form = AttributeForms<T>;
    static const AttributeTable<T> kTable{
        Form::name(),
        Form::role(),
        Form::list("types", OBJ_TYPE, &T::typeIds),
        Form::word("typesOp", &T::getBoolOp, &T::setBoolOp, PlexaMLUtil::boolOpToStr,
                   PlexaMLUtil::boolOpFromStr),
        Form::flag("ordered", &T::getOrdered, &T::setOrdered),
        Form::language("lang", &T::getLanguage, &T::setLanguage, std::nullopt),
    };
    return kTable;
}

}  // namespace OVEX

/*
 * Turns the SAX events of one XML text into objects of a document. parseInput opens the target
 * encoding first, since transcode needs it, and then runs the parser with this handler as its
 * callback. For a start tag, readElement picks a reader by element name; a typical reader makes an
 * object, attaches it to the top of parents_, fills it from the attributes and returns the parent
 * for what is nested inside. startElement pushes that parent and endElement pops it. Character
 * data is not read, as characters() is not overridden.
 */
#include "plexaml/xml/SaxHandler.h"

#include <algorithm>
#include <type_traits>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "common/CException.h"
#include "common/encoding/Unicode.h"
#include "common/strings/Strings.h"
#include "common/xml/XmlReader.h"
#include "plexaml/xml/Attach.h"
#include "plexaml/xml/Format.h"

namespace OVEX {
namespace {

constexpr char kSource[] = "src/SaxHandler";

// Names match without regard to ASCII case, and over their whole length: "VAL" matches "val",
// "value" does not. The test against 0x80 must come before the cast, which would keep just the low
// byte and take U+0176 for "v".
bool isNamed(std::u16string_view name, std::string_view word) {
    return std::equal(name.begin(), name.end(), word.begin(), word.end(), [](char16_t unit, char letter) {
        return unit < 0x80 && toAsciiLower(static_cast<char>(unit)) == toAsciiLower(letter);
    });
}

}  // namespace

int SaxHandler::parseInput(const xercesc::InputSource& source) {
    encoding_ = TargetEncoding::open(document_.getToEncoding());
    if (!encoding_) {
        throw CException(kXmlReaderError,
                         "Cannot convert to the encoding '" + document_.getToEncoding() + "'", kSource,
                         __LINE__);
    }
    // Objects attached before a throw stay in document_, and parents_ keeps its entries, so use a
    // new handler for the next text.
    try {
        const auto reader = createXmlReader();
        reader->setContentHandler(this);
        reader->setErrorHandler(this);
        reader->parse(source);
        return static_cast<int>(reader->getErrorCount());
    } catch (const xercesc::SAXException& exception) {
        throw CException(kXmlError, utf16BytesToString(exception.getMessage()), kSource, __LINE__);
    } catch (const xercesc::XMLException& exception) {
        throw CException(kXmlReaderError, utf16BytesToString(exception.getMessage()), kSource, __LINE__);
    } catch (const xercesc::OutOfMemoryException& exception) {
        // Xerces does not derive this type from XMLException, so it needs a handler of its own.
        throw CException(kXmlReaderError, utf16BytesToString(exception.getMessage()), kSource, __LINE__);
    }
}

// Throwing from the callback ends the parse at the first error, even a recoverable one.
void SaxHandler::error(const xercesc::SAXParseException& exception) {
    throw CException(kXmlError, utf16BytesToString(exception.getMessage()), kSource, __LINE__);
}

void SaxHandler::fatalError(const xercesc::SAXParseException& exception) {
    throw CException(kXmlFatalError, utf16BytesToString(exception.getMessage()), kSource, __LINE__);
}

void SaxHandler::startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qualifiedName*/,
                              const xercesc::Attributes& attributes) {
    // parents_ starts with one null entry, so its size here is one more than the number of open
    // elements: the 1000th nested element finds 1000 and passes, the 1001st finds 1001 and throws.
    if (parents_.size() > kMaxDepth) {
        throw CException(kXmlFatalError,
                         "Elements are nested more than " + std::to_string(kMaxDepth) + " deep", kSource,
                         __LINE__);
    }
    // The attributes belong to the parser and last for this callback, so the pointer must not be
    // used later.
    attributes_ = &attributes;
    parents_.push_back(readElement(localName));
}

void SaxHandler::endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/,
                            const XMLCh* /*qualifiedName*/) {
    // startElement pushes an entry for unknown elements too, which keeps this pop balanced and the
    // null entry at the bottom.
    parents_.pop_back();
}

SaxHandler::ObjectPtr SaxHandler::readElement(std::u16string_view name) {
    struct Element {
        std::string_view name;
        ObjectPtr (SaxHandler::*read)();
    };
    static constexpr Element kElements[] = {
        {"tm", &SaxHandler::readLeaf<Term_>},
        {"ct", &SaxHandler::readLeaf<Concept_>},
        {"tv", &SaxHandler::readLeaf<TermVector_>},
        {"cv", &SaxHandler::readLeaf<ConceptVector_>},
        {"type", &SaxHandler::readLeaf<Type_>},
        {"report", &SaxHandler::readLeaf<Report_>},
        {"val", &SaxHandler::readValue},
        {"plexaml", &SaxHandler::readHeader},
        {"textModel", &SaxHandler::readContainer<TextModel_>},
        {"textService", &SaxHandler::readContainer<TextService_>},
        {"textScore", &SaxHandler::readContainer<TextScore_>},
        {"types", &SaxHandler::readContainer<TypeContainer_>},
        {"parameters", &SaxHandler::readContainer<ParameterContainer_>},
        {"view", &SaxHandler::readContainer<ParameterContainer_>},
        {"param", &SaxHandler::readContainer<Parameter_>},
        {"defGroup", &SaxHandler::readContainer<defGroup_>},
        {"def", &SaxHandler::readContainer<Def_>},
        {"lexGroup", &SaxHandler::readContainer<lexGroup_>},
        {"cluster", &SaxHandler::readContainer<Cluster_>},
        {"category", &SaxHandler::readContainer<Category_>},
        {"descriptors", &SaxHandler::readContainer<DescriptorContainer_>},
        {"index", &SaxHandler::readContainer<Index_>},
        {"file", &SaxHandler::readContainer<File_>},
        {"doc", &SaxHandler::readContainer<Document_>},  // Even where it was written as a reference.
        {"seg", &SaxHandler::readContainer<Segment_>},
        {"match", &SaxHandler::readContainer<Match_>},
    };
    for (const auto& element : kElements) {
        if (isNamed(name, element.name)) return (this->*element.read)();
    }
    for (const auto& element : kOperandElements) {
        if (isNamed(name, element.name)) return readOperand(element.kind);
    }
    for (const auto& element : kOccurrenceElements) {
        if (isNamed(name, element.name)) return readOccurrence(element.kind);
    }
    // An unknown element is transparent: a view inside an unknown element of a textModel still
    // attaches to the textModel.
    return parents_.back();
}

template <class T>
SaxHandler::ObjectPtr SaxHandler::readContainer() {
    const auto object = boost::make_shared<T>();
    if constexpr (std::is_same_v<T, ConceptVector_>) object->setArity(kImpliedConceptArity);
    // The object is returned even if its parent does not take it, so its children attach to it and
    // not to an outer container, and go when its end tag releases it.
    attach(object, {document_, parents_.back().get()});
    readAttributes(*object);
    return object;
}

template <class T>
SaxHandler::ObjectPtr SaxHandler::readLeaf() {
    // The new object is not returned, so elements nested in a leaf attach to the container around
    // it.
    readContainer<T>();
    return parents_.back();
}

SaxHandler::ObjectPtr SaxHandler::readHeader() {
    readAttributes(document_);
    return parents_.back();
}

SaxHandler::ObjectPtr SaxHandler::readValue() {
    const Place place{document_, parents_.back().get()};
    for (XMLSize_t i = 0; i < attributes_->getLength(); ++i) {
        if (!isNamed(attributes_->getLocalName(i), "v")) continue;
        // The reference is to value_, which the next transcode overwrites, so both appends come
        // before the loop goes on.
        const std::string& value = transcode(attributes_->getValue(i));
        place.append(&Parameter_::values, value);
        place.append(&Def_::values, value);
    }
    return parents_.back();
}

SaxHandler::ObjectPtr SaxHandler::readOperand(ObjectType kind) {
    // The downcast holds because readContainer has just made a Descriptor_. The temporary pointer
    // keeps the object alive for this call even if its parent did not take it.
    static_cast<Descriptor_&>(*readContainer<Descriptor_>()).setRefObjectType(kind);
    return parents_.back();
}

SaxHandler::ObjectPtr SaxHandler::readOccurrence(ObjectType kind) {
    const auto reference = boost::make_shared<LocalRefObject_>(kind, kNoId, 1);
    attach(reference, {document_, parents_.back().get()});
    readAttributes(*reference);
    // The format makes a container of "r" alone, though nothing attaches to it.
    return kind == OBJ_TERM_VECTOR ? reference : parents_.back();
}

template <class T>
void SaxHandler::readAttributes(T& object) {
    const auto& table = attributesOf<T>();
    for (XMLSize_t i = 0; i < attributes_->getLength(); ++i) {
        const std::u16string_view name = attributes_->getLocalName(i);
        const auto row = std::find_if(table.begin(), table.end(), [name](const auto& candidate) {
            return isNamed(name, candidate.name);
        });
        // A name without a row, or whose row has a null read, is skipped. Values are set in the
        // order of the tag, not of the table.
        if (row != table.end() && row->read) row->read(object, transcode(attributes_->getValue(i)));
    }
}

const std::string& SaxHandler::transcode(const XMLCh* text) {
    encoding_->encode(text, value_);
    return value_;
}

}  // namespace OVEX

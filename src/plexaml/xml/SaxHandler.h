#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "plexaml/PlexaML.h"
#include "plexaml/xml/TargetEncoding.h"

namespace OVEX {

/// Reads one XML text into a document. It is lenient: what is outside the vocabulary is passed over, and an
/// element under the wrong parent is dropped with all that it holds.
class SaxHandler : public xercesc::DefaultHandler {
public:
    /// Categories, rules and groups are walked, written and destroyed by recursion, so this bounds the stack.
    static constexpr std::size_t kMaxDepth = 1000;

    explicit SaxHandler(PlexaML& document) : document_(document) {}

    /// Returns the parser's count of errors. Throws CException 101, 102 or 103.
    int parseInput(const xercesc::InputSource& source);

    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName) override;
    void error(const xercesc::SAXParseException& exception) override;
    void fatalError(const xercesc::SAXParseException& exception) override;

private:
    using ObjectPtr = boost::shared_ptr<Object_>;

    // Each of these reads one start tag, and returns the parent for the elements inside it.
    ObjectPtr readElement(std::u16string_view name);
    template <class T>
    ObjectPtr readContainer();
    template <class T>
    ObjectPtr readLeaf();
    ObjectPtr readHeader();
    ObjectPtr readValue();
    ObjectPtr readOperand(ObjectType kind);
    ObjectPtr readOccurrence(ObjectType kind);

    template <class T>
    void readAttributes(T& object);
    const std::string& transcode(const XMLCh* text);

    PlexaML& document_;
    std::unique_ptr<TargetEncoding> encoding_;
    /// For each open element, the innermost container at or around it; null outside all containers.
    std::vector<ObjectPtr> parents_{nullptr};
    /// Those of the start tag that is being read.
    const xercesc::Attributes* attributes_ = nullptr;
    std::string value_;
};

}  // namespace OVEX

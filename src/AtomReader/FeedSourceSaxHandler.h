#pragma once

#include <string>
#include <variant>
#include <vector>

#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/XMLFormatter.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "atomreader/AtomReader.h"

namespace OVEX {

/// Fills a reader during one parse. Elements are known by their local names, in any case, and by their
/// namespace: Atom's or none. Inside an entry, an element of another namespace is an extension that this
/// reader does not know, so it is passed over with all that it holds: a media group's title and content are
/// not the entry's.
///
/// Inside an element whose text is kept, every other element is mere markup: its text counts and its
/// name does not, so the "summary" or "title" of an XHTML content replaces nothing.
class FeedSourceSaxHandler : public xercesc::DefaultHandler {
public:
    enum class Element {
        Other,
        Foreign,
        Entry,
        Author,
        Contributor,
        Source,
        Name,
        Title,
        Summary,
        Content,
        Published,
        Updated,
        ProblemMessage,
        ProblemType,
    };

    /// Throws XMLException when the reader's encoding is unknown.
    explicit FeedSourceSaxHandler(AtomReader& reader);

    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName) override;
    void characters(const XMLCh* text, XMLSize_t length) override;
    void error(const xercesc::SAXParseException& error) override;

private:
    struct Context {
        std::variant<Entry*, Name> object;
        Element element;
        int openSources = 0;
    };

    bool keepsTextOf(Element element) const;
    std::string transcodedText();
    void addName(const std::string& name);
    void setField(Element element, const std::string& text);

    AtomReader& reader_;
    std::vector<Context> contexts_;
    xercesc::MemBufFormatTarget target_;
    xercesc::XMLFormatter formatter_;
    /// Transcoded as a whole, since the parser may cut a surrogate pair in two.
    std::u16string text_;
    std::size_t depth_ = 0;
    /// The open elements from the one whose text is being kept; 0 outside such an element.
    std::size_t textDepth_ = 0;
    std::size_t openEntries_ = 0;
    /// The open elements from the foreign one that is being passed over; 0 outside such an element.
    std::size_t foreignDepth_ = 0;
};

}  // namespace OVEX

#include "hosts/common/XmlElement.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "common/encoding/Unicode.h"
#include "common/strings/XmlText.h"
#include "common/xml/XmlReader.h"

namespace OVEX::hosts {
namespace {

const XmlPlatform xmlPlatform;

// Elements are written, searched and destroyed recursively.
constexpr std::size_t kMaxDepth = 256;

class TreeBuilder : public xercesc::DefaultHandler {
public:
    void startElement(const XMLCh*, const XMLCh*, const XMLCh* name,
                      const xercesc::Attributes& attributes) override {
        if (open_.size() > kMaxDepth) throw XmlError("elements are nested too deeply");
        XmlElement& element = open_.back()->addElement(utf16ToUtf8(name));
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            element.attributes.emplace_back(utf16ToUtf8(attributes.getQName(i)),
                                            utf16ToUtf8(attributes.getValue(i)));
        }
        open_.push_back(&element);
    }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override { open_.pop_back(); }

    void characters(const XMLCh* text, XMLSize_t length) override {
        open_.back()->text += utf16ToUtf8({text, length});
    }

    XmlElement takeRoot() { return std::move(document_.children.front()); }

private:
    XmlElement document_{""};
    std::vector<XmlElement*> open_{&document_};
};

// As references, tabs and line ends survive the parser's normalisation of white space. XML can hold no
// other control character, even as a reference, so each becomes a blank rather than spoil the document.
void appendEscaped(std::string& xml, std::string_view text) {
    for (const char c : escapeXmlText(text, XmlEscape::MarkupOnly)) {
        if (c == '\t' || c == '\n' || c == '\r') {
            xml += "&#" + std::to_string(c) + ';';
        } else {
            xml += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
        }
    }
}

void appendElement(std::string& xml, const XmlElement& element) {
    xml += '<' + element.name;
    for (const auto& [name, value] : element.attributes) {
        xml += ' ' + name + "=\"";
        appendEscaped(xml, value);
        xml += '"';
    }
    if (element.text.empty() && element.children.empty()) {
        xml += "/>";
        return;
    }
    xml += '>';
    appendEscaped(xml, element.text);
    for (const XmlElement& child : element.children) appendElement(xml, child);
    xml += "</" + element.name + '>';
}

}  // namespace

XmlError::~XmlError() = default;

XmlElement XmlElement::parse(std::string_view xml) {
    TreeBuilder builder;
    const auto reader = createXmlReader();
    reader->setContentHandler(&builder);
    reader->setErrorHandler(&builder);
    try {
        reader->parse(
            xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "text"));
    } catch (const xercesc::SAXException& error) {
        throw XmlError(utf16ToUtf8(error.getMessage()));
    } catch (const xercesc::XMLException& error) {
        throw XmlError(utf16ToUtf8(error.getMessage()));
    }
    return builder.takeRoot();
}

std::string XmlElement::toString() const {
    std::string xml;
    appendElement(xml, *this);
    return xml;
}

const std::string* XmlElement::findAttribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) return &value;
    }
    return nullptr;
}

std::string XmlElement::getAttribute(std::string_view attributeName) const {
    const std::string* value = findAttribute(attributeName);
    return value ? *value : std::string();
}

XmlElement& XmlElement::addAttribute(std::string_view attributeName, std::string_view value) {
    for (auto& [key, present] : attributes) {
        if (key != attributeName) continue;
        present = value;
        return *this;
    }
    attributes.emplace_back(attributeName, value);
    return *this;
}

std::vector<XmlElement*> XmlElement::getElementsDirect(std::string_view elementName) {
    std::vector<XmlElement*> found;
    for (XmlElement& child : children) {
        if (child.name == elementName) found.push_back(&child);
    }
    return found;
}

XmlElement* XmlElement::getElement(std::string_view elementName) {
    if (name == elementName) return this;
    for (XmlElement& child : children) {
        if (XmlElement* found = child.getElement(elementName)) return found;
    }
    return nullptr;
}

}  // namespace OVEX::hosts

#pragma once

#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Export.h"

namespace OVEX::hosts {

class OVEX_API XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~XmlError() override;
};

/// An element of the small XML documents that hosts and plug-ins exchange. All text is UTF-8.
struct OVEX_API XmlElement {
    explicit XmlElement(std::string_view elementName) : name(elementName) {}

    /// The root of a document. Throws XmlError when it is malformed or nested unreasonably deep.
    static XmlElement parse(std::string_view xml);
    /// The element as XML, without a declaration.
    std::string toString() const;

    /// Null when there is no such attribute.
    const std::string* findAttribute(std::string_view attributeName) const;
    /// Empty when there is no such attribute.
    std::string getAttribute(std::string_view attributeName) const;
    /// Replaces an attribute of the same name. Returns this element.
    XmlElement& addAttribute(std::string_view attributeName, std::string_view value);

    /// Appends a child, which keeps its address for as long as it exists.
    XmlElement& addElement(std::string_view elementName) { return children.emplace_back(elementName); }
    /// The children of that name.
    std::vector<XmlElement*> getElementsDirect(std::string_view elementName);
    /// This element or its first descendant of that name; null when there is none.
    XmlElement* getElement(std::string_view elementName);

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    /// The character data directly inside the element. It is written before the children.
    std::string text;
    std::list<XmlElement> children;
};

}  // namespace OVEX::hosts

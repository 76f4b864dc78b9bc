#pragma once

// The tests state models, and what they expect of them, as XML.

#include <string>

#include "common/encoding/Encodings.h"
#include "common/strings/Strings.h"
#include "plexaml/PlexaML.h"

namespace OVEX::test {

/// A document with the given content under its root.
inline PlexaML documentOf(const std::string& content, int encoding = kEncodingUtf8) {
    PlexaML document;
    document.parseFromString("<plexaml>" + content + "</plexaml>", encoding);
    return document;
}

inline PlexaML modelOf(const std::string& groups) {
    return documentOf("<textModel>" + groups + "</textModel>");
}

inline std::string xmlOf(PlexaML& document) {
    std::string xml;
    document.writeToString(xml);
    return xml;
}

/// What is written under the root, on one line and with single quotes.
inline std::string contentOf(PlexaML document) {
    std::string xml = xmlOf(document);
    xml.erase(xml.rfind("</plexaml>"));
    xml.erase(0, xml.find('\n', xml.find("<plexaml")));
    replaceAll(xml, "\n", "");
    replaceAll(xml, "\"", "'");
    return xml;
}

template <class T>
boost::shared_ptr<T> find(PlexaML& document, const std::string& id) {
    return boost::dynamic_pointer_cast<T>(document.findObjectByID(id));
}

}  // namespace OVEX::test

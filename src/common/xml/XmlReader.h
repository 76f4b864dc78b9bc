#pragma once

#include <memory>

#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace OVEX {

/// Keeps Xerces initialised while it lives. A library that uses Xerces holds one at namespace scope.
class XmlPlatform {
public:
    XmlPlatform();
    ~XmlPlatform();
    XmlPlatform(const XmlPlatform&) = delete;
    XmlPlatform& operator=(const XmlPlatform&) = delete;
};

/// A namespace-aware, non-validating reader that is safe on outside input: it fetches no external
/// entity, DTD or schema, and bounds the expansion of internal entities. It serves one document. Do
/// not give it an entity resolver or a declaration handler.
std::unique_ptr<xercesc::SAX2XMLReader> createXmlReader();

}  // namespace OVEX

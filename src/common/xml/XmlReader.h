#pragma once

#include <cstddef>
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

/// Bounds on what a document's own DTD may make of it, in UTF-16 characters unless they say otherwise.
struct XmlReaderLimits {
    /// The text of one entity, with the entities that it refers to.
    static constexpr std::size_t kMaxEntitySize = 10'000;
    /// One attribute default, once its entities are expanded.
    static constexpr std::size_t kMaxAttributeDefaultSize = 10'000;
    /// The names and values of all defaulted attributes of the document's elements together.
    static constexpr std::size_t kMaxDefaultedText = 1'000'000;
    /// How often the DTD may bring in an entity by reference: a parameter entity, or one in a default.
    static constexpr std::size_t kMaxDoctypeExpansions = 1'000;
    /// How often the content may bring in an entity. Far more than an honest document needs: the predefined
    /// entities and character references do not count.
    static constexpr std::size_t kMaxEntityExpansions = 1'000;
    /// The largest block, in bytes, that the reader takes while it reads the DTD. No buffer there needs
    /// more: its entities and defaults are far shorter, and the reader of an entity, which holds fixed
    /// buffers of its own, takes about a sixth of it.
    static constexpr std::size_t kMaxDtdAllocation = 1 << 20;
};

/// A namespace-aware, non-validating reader that is safe on outside input: it fetches no external
/// entity, DTD or schema, and holds internal entities and attribute defaults to the limits above. Past
/// one, the error handler hears of a fatal error and the parse ends with a SAXParseException. The reader
/// serves one document. Do not give it an entity resolver or a declaration handler.
std::unique_ptr<xercesc::SAX2XMLReader> createXmlReader();

}  // namespace OVEX

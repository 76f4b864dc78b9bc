#include "common/xml/XmlReader.h"

#include <map>
#include <string>

#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace OVEX {
namespace {

using xercesc::XMLUni;

// Far more than an honest document needs: the predefined entities and character references do not count.
constexpr XMLSize_t kMaxEntityExpansions = 1000;
constexpr std::size_t kMaxEntitySize = 10'000;

struct ExpansionLimit : xercesc::SecurityManager {
    ExpansionLimit() { fEntityExpansionLimit = kMaxEntityExpansions; }
};

/// Xerces counts no expansions inside a DTD, where parameter entities and attribute defaults have them. So
/// each entity is measured as it is declared, with all the entities that it refers to.
class EntitySizeLimit : public xercesc::DefaultHandler {
public:
    explicit EntitySizeLimit(const xercesc::SAX2XMLReader& reader) : reader_(reader) {}

    /// Called for the first declaration of a name only. That of a parameter entity begins with "%".
    void internalEntityDecl(const XMLCh* name, const XMLCh* value) override {
        const std::size_t size = expandedSize(value);
        if (size > kMaxEntitySize) refuse(u"An entity expands to too much text");
        if (!sizes_.try_emplace(name, size).second) refuse(u"An entity is used before it is declared");
    }

private:
    std::size_t expandedSize(std::u16string_view value) {
        std::size_t size = value.size();
        for (std::size_t start = 0; (start = value.find_first_of(u"&%", start)) != value.npos; ++start) {
            const std::size_t end = value.find_first_of(u"&%;", start + 1);
            if (end == value.npos || value[end] != ';') continue;
            const std::size_t name = value[start] == '%' ? start : start + 1;
            size += sizes_[std::u16string(value.substr(name, end - name))];
        }
        return size;
    }

    [[noreturn]] void refuse(const XMLCh* reason) const {
        const xercesc::SAXParseException error(reason, nullptr, nullptr, 0, 0);
        if (xercesc::ErrorHandler* const handler = reader_.getErrorHandler()) handler->fatalError(error);
        throw error;
    }

    const xercesc::SAX2XMLReader& reader_;
    /// A name that was referred to but not declared has the size 0.
    std::map<std::u16string, std::size_t> sizes_;
};

class BoundedReader : public xercesc::SAX2XMLReaderImpl {
public:
    BoundedReader() { setDeclarationHandler(&entitySizes_); }

private:
    EntitySizeLimit entitySizes_{*this};
};

}  // namespace

XmlPlatform::XmlPlatform() { xercesc::XMLPlatformUtils::Initialize(); }

XmlPlatform::~XmlPlatform() { xercesc::XMLPlatformUtils::Terminate(); }

std::unique_ptr<xercesc::SAX2XMLReader> createXmlReader() {
    static ExpansionLimit limit;
    auto reader = std::make_unique<BoundedReader>();
    for (const XMLCh* feature : {XMLUni::fgSAX2CoreValidation, XMLUni::fgXercesSchema,
                                 XMLUni::fgXercesLoadSchema, XMLUni::fgXercesLoadExternalDTD}) {
        reader->setFeature(feature, false);
    }
    reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader->setProperty(XMLUni::fgXercesSecurityManager, static_cast<xercesc::SecurityManager*>(&limit));
    return reader;
}

}  // namespace OVEX

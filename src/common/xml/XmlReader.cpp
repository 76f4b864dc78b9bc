#include "common/xml/XmlReader.h"

#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace OVEX {
namespace {

using xercesc::XMLUni;

// Far more than an honest document needs: the predefined entities and character references do not count.
constexpr XMLSize_t kMaxEntityExpansions = 1000;

struct ExpansionLimit : xercesc::SecurityManager {
    ExpansionLimit() { fEntityExpansionLimit = kMaxEntityExpansions; }
};

}  // namespace

XmlPlatform::XmlPlatform() { xercesc::XMLPlatformUtils::Initialize(); }

XmlPlatform::~XmlPlatform() { xercesc::XMLPlatformUtils::Terminate(); }

std::unique_ptr<xercesc::SAX2XMLReader> createXmlReader() {
    static ExpansionLimit limit;
    std::unique_ptr<xercesc::SAX2XMLReader> reader{xercesc::XMLReaderFactory::createXMLReader()};
    for (const XMLCh* feature : {XMLUni::fgSAX2CoreValidation, XMLUni::fgXercesSchema,
                                 XMLUni::fgXercesLoadSchema, XMLUni::fgXercesLoadExternalDTD}) {
        reader->setFeature(feature, false);
    }
    reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader->setProperty(XMLUni::fgXercesSecurityManager, static_cast<xercesc::SecurityManager*>(&limit));
    return reader;
}

}  // namespace OVEX

#include "atomreader/AtomReader.h"

#include <cstring>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "AtomReader/FeedSourceSaxHandler.h"
#include "common/encoding/Unicode.h"
#include "common/messages/Messages.h"
#include "common/xml/XmlReader.h"
#include "platform/FileSystem.h"

namespace OVEX {
namespace {

constexpr const char* kSource = "src/FeedSourceNode/AtomReader/AtomReader";
constexpr int kFeedError = 0;

const XmlPlatform xmlPlatform;

}  // namespace

AtomReader::AtomReader() = default;
AtomReader::AtomReader(const AtomReader&) = default;
AtomReader& AtomReader::operator=(const AtomReader&) = default;
AtomReader::~AtomReader() = default;

std::string& AtomReader::getToEncoding() { return toEncoding_; }

void AtomReader::setToEncoding(const std::string& name) { toEncoding_ = name; }

void AtomReader::parseFromFile(const std::string& path) {
    const auto content = platform::readFile(path);
    if (!content || content->empty()) throw makeError(kFeedError, "Invalid input file", kSource);
    parseFromString(*content);
}

void AtomReader::parseFromString(const std::string& text) {
    try {
        const xercesc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(text.data()),
                                               std::strlen(text.c_str()), "XSECMem");
        FeedSourceSaxHandler handler(*this);
        const auto parser = createXmlReader();
        parser->setContentHandler(&handler);
        parser->setErrorHandler(&handler);
        parser->parse(input);
    } catch (const xercesc::SAXException& error) {
        throw makeError(kFeedError, utf16BytesToString(error.getMessage()), kSource);
    } catch (const xercesc::XMLException& error) {
        throw makeError(kFeedError, utf16BytesToString(error.getMessage()), kSource);
    } catch (const xercesc::OutOfMemoryException& error) {
        throw makeError(kFeedError, utf16BytesToString(error.getMessage()), kSource);
    }
}

}  // namespace OVEX

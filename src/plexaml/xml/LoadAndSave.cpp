// A document's way in and out: texts and files.

#include <cstring>
#include <fstream>
#include <sstream>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/util/XMLException.hpp>

#include "common/CException.h"
#include "common/encoding/EncodingConverter.h"
#include "common/encoding/Encodings.h"
#include "common/encoding/Unicode.h"
#include "common/xml/XmlReader.h"
#include "platform/FileSystem.h"
#include "plexaml/PlexaML.h"
#include "plexaml/PlexaMLOutput.h"
#include "plexaml/xml/SaxHandler.h"

namespace OVEX {
namespace {

constexpr char kSource[] = "src/PlexaML";

/// The errors of a text that is no well-formed document, as against those of what it holds.
bool isReaderError(int code) { return code >= kXmlError && code <= kXmlInputError; }

XmlPlatform startXmlPlatform() {
    try {
        return {};
    } catch (const xercesc::XMLException& exception) {
        throw CException(kXmlPlatformError, utf16BytesToString(exception.getMessage()), kSource, __LINE__);
    }
}

// Starting and stopping Xerces is not thread-safe, so it runs from the library's load to its unload.
const XmlPlatform kXmlPlatform = startXmlPlatform();

}  // namespace

void PlexaML::parseFromString(const std::string& xml, int encodingId) {
    setIdMapOutOfDate();
    toEncoding_ = encodingId == kEncodingWindows1252 ? readDefaultEncoding() : encodingIdToName(encodingId);
    try {
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.c_str()),
                                          std::strlen(xml.c_str()), "XSECMem");
        source.setCopyBufToStream(false);
        SaxHandler(*this).parseInput(source);
    } catch (const xercesc::XMLException& exception) {
        throw CException(kXmlInputError, utf16BytesToString(exception.getMessage()), kSource, __LINE__);
    }
}

void PlexaML::parseFromFile(const std::string& path, int encodingId) {
    const auto xml = platform::readFile(path);
    if (!xml || xml->empty()) {
        throw CException(kModelFileError, "The file is missing, unreadable or empty: " + utf8ToDefault(path),
                         kSource, __LINE__);
    }
    // The text ends at its first zero byte, so a file in UTF-16 reads as a broken document: the reader's
    // error keeps its code and place, and names the file for what it is. A document that ends before its
    // zero bytes still reads, and an error of its content passes as it is.
    const std::size_t zero = xml->find('\0');
    if (zero == std::string::npos) return parseFromString(*xml, encodingId);
    try {
        parseFromString(*xml, encodingId);
    } catch (const CException& error) {
        if (!isReaderError(error.getErrorCode())) throw;
        throw CException(error.getErrorCode(),
                         "The file holds zero bytes, from byte " + std::to_string(zero) +
                             " on, and is not a UTF-8 document (UTF-16?): " + utf8ToDefault(path),
                         error.getFileName(), error.getLineNumber());
    }
}

void PlexaML::writeToString(std::string& xml) {
    PlexaMLOutput output(toEncoding_);
    std::ostringstream stream;
    // A stream would otherwise swallow a failed allocation, and cut the text short.
    stream.exceptions(std::ios::badbit);
    generateXML(stream, &output);
    xml = std::move(stream).str();
}

void PlexaML::writeToFile(const std::string& path) {
    // The context comes first: if it cannot be made, an existing file stays whole.
    PlexaMLOutput output(toEncoding_);
    std::ofstream file(path, std::ios::binary);
    if (file) generateXML(file, &output);
    file.close();
    if (!file)
        throw CException(kXmlOutputError, "Cannot write the file " + utf8ToDefault(path), kSource, __LINE__);
}

}  // namespace OVEX

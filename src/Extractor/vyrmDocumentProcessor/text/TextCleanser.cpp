/*
 * Prepares one document in steps whose order matters: wide encodings become UTF-8, markup is
 * removed, the text is converted, and references are decoded. Registered tags persist from one
 * clean() to the next until clearTags(), and they decide which way removeMarkup() takes.
 */
#include "Extractor/vyrmDocumentProcessor/text/TextCleanser.h"

#include "Extractor/vyrmDocumentProcessor/DocumentMessages.h"
#include "Extractor/vyrmDocumentProcessor/text/CharacterReferences.h"
#include "common/encoding/Unicode.h"
#include "common/encoding/WideEncodings.h"
#include "common/strings/Strings.h"

namespace OVEX {

void TextCleanserImp::addStructuredTag(std::string_view tag) {
    structured_ = true;
    // The end tag is the same tag with a slash: "<title>" is closed by "</title>".
    if (tag.starts_with('<')) structuredTags_.emplace(tag, std::string(tag).insert(1, "/"));
}

void TextCleanserImp::addXmlElement(std::string_view element) {
    // The ">" goes so that attributes may follow the name: "<doc>" is stored as "<doc" with the
    // end "</doc>". "<doc type=a>" keeps its attribute in the beginning but has the same end.
    if (element.ends_with('>')) element.remove_suffix(1);
    const std::string_view name = element.substr(0, element.find(' '));
    if (name.size() <= 1 || startsWithNoCase(name, "<?xml")) return;
    xmlElements_.emplace(element, std::string(name).insert(1, "/") + '>');
}

void TextCleanserImp::clearTags() {
    xmlElements_.clear();
    structuredTags_.clear();
    structured_ = false;
}

bool TextCleanserImp::clean(std::string& text, int encoding) {
    // Must come first, because the markup search compares single bytes.
    if (const char* wideName = wideEncodingName(encoding, text)) {
        text = converter_.toUtf8(wideName, text);
        encoding = kEncodingUtf8;
    }
    if (!removeMarkup(text)) return false;
    // Decoding comes after the markup is gone, so that a "<" written as a reference is not taken
    // for a tag.
    decodeEntities(text, convert(text, encoding));
    return true;
}

bool TextCleanserImp::removeMarkup(std::string& text) {
    // XML elements take precedence; structured tags registered beside them are not looked at.
    if (!xmlElements_.empty()) return extractXmlElements(text, xmlElements_);
    if (!structuredTags_.empty()) return extractStructuredTags(text, structuredTags_);
    // A label is recognised only after a line end.
    if (structured_) text.insert(0, 1, '\n');
    stripMarkup(text, scratch_);
    return true;
}

int TextCleanserImp::convert(std::string& text, int encoding) {
    const bool convertible = encoding == kEncodingUtf8 || encoding == kEncodingLatin2;
    if (!convertible || charset_ == kEncodingUnknown || charset_ == encoding) return encoding;
    try {
        // Pure ASCII needs no conversion but still counts as being in the target charset.
        if (!isAscii(text)) {
            const std::string converted = encoding == kEncodingUtf8
                                              ? converter_.utf8ToDefault(text)
                                              : converter_.toDefault(encodingIdToName(encoding), text);
            text = converted;  // A copy keeps the room of `text` for the next document.
        }
    } catch (const CException& error) {
        reportDocumentMessage(callback_, kConversionProblem, StatusMessage::kInformation,
                              " (" + error.getMessage() + ")");
        // The text is assigned only after a conversion succeeds, so here it is still in its old
        // encoding.
        return encoding;
    }
    // A byte-order mark may have become a blank.
    if (text.starts_with(' ')) text.erase(0, 1);
    return charset_;
}

}  // namespace OVEX

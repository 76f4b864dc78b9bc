/*
 * Escapes a text byte by byte, or wraps it whole in CDATA, as the mode asks.
 */
#include "common/strings/XmlText.h"

#include <cstdio>

#include "common/encoding/Windows1252.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

void appendHighByte(std::string& out, unsigned char byte, XmlEscape mode) {
    char reference[sizeof "&#xFFFF;"];
    // Byte 0x80 gives "&#x80;" here and "&#x20AC;" below, the longest form that the buffer has to
    // hold.
    if (mode == XmlEscape::HighBytes) {
        std::snprintf(reference, sizeof reference, "&#x%X;", byte);
    } else {
        std::snprintf(reference, sizeof reference, "&#x%04X;", windows1252CodePoint(byte));
    }
    out += reference;
}

// The byte is unsigned, as a signed char above 127 would be negative and pass for one below 0x80.
void escapeXmlChar(std::string& out, unsigned char byte, XmlEscape mode) {
    if (const std::string_view entity = xmlEntityFor(static_cast<char>(byte)); !entity.empty()) {
        out += entity;
    } else if (byte < 0x80 || mode == XmlEscape::MarkupOnly) {
        out += static_cast<char>(byte);
    } else {
        appendHighByte(out, byte, mode);
    }
}

std::string inCData(std::string_view text) {
    std::string content(text);
    // "]]>" would end the section, so it is split over two: "a]]>b" is read back as "a]]" and
    // ">b".
    replaceAll(content, "]]>", "]]]]><![CDATA[>");
    return "<![CDATA[" + content + "]]>";
}

}  // namespace

std::string escapeXmlText(std::string_view text, XmlEscape mode) {
    if (text.empty()) return {};
    if (mode == XmlEscape::CData) return inCData(text);
    std::string escaped;
    escaped.reserve(text.size());
    for (const char byte : text) escapeXmlChar(escaped, byte, mode);
    return escaped;
}

}  // namespace OVEX

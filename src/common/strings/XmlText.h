#pragma once

#include <string>
#include <string_view>

namespace OVEX {

/// How `escapeXmlText` protects a text.
enum class XmlEscape {
    Windows1252,  ///< Bytes above 127 become references to their windows-1252 code points.
    HighBytes,    ///< Bytes above 127 become references to their own values.
    MarkupOnly,   ///< Bytes above 127 stay, as UTF-8 needs.
    CData,        ///< The text is wrapped in a CDATA section.
};

/// An empty text stays empty in every mode.
std::string escapeXmlText(std::string_view text, XmlEscape mode);

/// The predefined entity of a markup character; empty for any other.
constexpr std::string_view xmlEntityFor(char c) {
    switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '"': return "&quot;";
        case '\'': return "&apos;";
        default: return {};
    }
}

}  // namespace OVEX

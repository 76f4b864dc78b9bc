// The write context, and the print operations that move its bytes to a stream.

#include "plexaml/PlexaMLOutput.h"

#include <algorithm>
#include <ostream>

#include "common/CException.h"
#include "common/encoding/Unicode.h"
#include "common/strings/XmlText.h"
#include "plexaml/PlexaML.h"
#include "plexaml/PlexaMLUtil.h"
#include "plexaml/xml/TargetEncoding.h"

namespace OVEX {
namespace {

/// Gives the reference that stands for a character, or nothing if it stands for itself.
using Escape = std::string_view (*)(char);

std::string_view escapeNothing(char /*c*/) { return {}; }

/// A parser reads a literal CR as a line feed.
std::string_view escapeText(char c) { return c == '\r' ? "&#xD;" : xmlEntityFor(c); }

/// In an attribute it reads tabs and line breaks as blanks.
std::string_view escapeAttribute(char c) {
    // Only tab and line feed are handled here; a CR goes on to escapeText, and so do the markup
    // characters.
    if (c == '\t') return "&#x9;";
    return c == '\n' ? "&#xA;" : escapeText(c);
}

void appendEscaped(std::string& out, std::string_view text, Escape escape) {
    for (const char c : text) {
        if (const std::string_view reference = escape(c); reference.empty()) {
            out += c;
        } else {
            out += reference;
        }
    }
}

// Surrogates pass, so characters beyond 0xFFFF, which arrive as two units, stay whole; 0xFFFE and
// 0xFFFF do not pass.
bool isForbiddenInXml(char16_t c) {
    constexpr char16_t kLastCharacter = 0xFFFD;
    return (c < ' ' && c != '\t' && c != '\n' && c != '\r') || c > kLastCharacter;
}

// Plain text skips the conversion. Other text is decoded to UTF-16, where forbidden characters can
// be replaced unit by unit, and is escaped only once it is UTF-8, whose multi-byte characters
// contain no ASCII byte that could pass for markup.
void appendAsUtf8(std::string& out, std::string_view text, TargetEncoding& encoding, Escape escape) {
    if (encoding.isPlain(text)) {
        appendEscaped(out, text, escape);
        return;
    }
    std::u16string units = encoding.decode(text);
    std::replace_if(units.begin(), units.end(), isForbiddenInXml, u'?');
    appendEscaped(out, utf16ToUtf8(units), escape);
}

// The context must have started as a PlexaMLOutput pointer, as in PlexaML::writeToString; the cast
// checks nothing.
PlexaMLOutput& outputOf(void* context) { return *static_cast<PlexaMLOutput*>(context); }

// Empties the buffer after writing, so that no byte goes out twice and text sent straight to the
// stream next lands behind it.
void flush(PlexaMLOutput& output, std::ostream& os) {
    os.write(output.bytes().data(), static_cast<std::streamsize>(output.bytes().size()));
    output.reset();
}

}  // namespace

// Fails here, before there is any output, if the encoding cannot be opened; the other methods use
// encoding_ without a test.
PlexaMLOutput::PlexaMLOutput(const std::string& encoding) : encoding_(TargetEncoding::open(encoding)) {
    if (!encoding_) {
        throw CException(kXmlOutputError, "Cannot convert from the encoding '" + encoding + "'",
                         "src/PlexaMLOutput", __LINE__);
    }
}

PlexaMLOutput::~PlexaMLOutput() = default;

PlexaMLOutput& PlexaMLOutput::operator<<(std::string_view text) {
    formatValue(text, false);
    return *this;
}

void PlexaMLOutput::formatAttribute(std::string_view name, std::string_view value, bool escape, bool force) {
    if (value.empty() && !force) return;
    bytes_ += ' ';
    *this << name;
    bytes_ += "=\"";
    appendAsUtf8(bytes_, value, *encoding_, escape ? escapeAttribute : escapeNothing);
    bytes_ += '"';
}

void PlexaMLOutput::formatValue(std::string_view text, bool escape) {
    appendAsUtf8(bytes_, text, *encoding_, escape ? escapeText : escapeNothing);
}

std::u16string PlexaMLOutput::toXMLCh(std::string_view text) { return encoding_->decode(text); }

void PlexaMLUtil::printStartElement(std::string_view name, std::ostream& os, void* context) {
    flush(outputOf(context) << "<" << name, os);
}

void PlexaMLUtil::printAttribute(std::string_view name, std::string_view value, std::ostream& os,
                                 void* context, bool force, bool raw) {
    if (value.empty() && !force) return;
    // Raw output bypasses the context, so the value is not converted from the target encoding. It
    // relies on an empty buffer, which the other print functions leave behind.
    if (raw) {
        os << ' ' << encodeForXml(std::string(name)) << "=\"" << encodeForXml(std::string(value)) << '"';
        return;
    }
    outputOf(context).formatAttribute(name, value, true, force);
    flush(outputOf(context), os);
}

// A false flag is written as "0" and not left out, since "0" is not an empty value.
void PlexaMLUtil::printAttribute(std::string_view name, bool flag, std::ostream& os, void* context) {
    printAttribute(name, flag ? "1" : "0", os, context, false, false);
}

// Must flush before writing to the stream, or the bracket would come ahead of the buffered name;
// the named printEndElement and printComment rely on this.
void PlexaMLUtil::printCloseTag(std::ostream& os, void* context) {
    flush(outputOf(context), os);
    os << ">\n";
}

void PlexaMLUtil::printEndElement(std::ostream& os, void* context) {
    flush(outputOf(context), os);
    os << "/>\n";
}

void PlexaMLUtil::printEndElement(std::string_view name, std::ostream& os, void* context) {
    outputOf(context) << "</" << name;
    printCloseTag(os, context);
}

// The text is converted but not escaped, so the caller must escape any markup in it.
void PlexaMLUtil::printValue(std::string_view text, std::ostream& os, void* context) {
    flush(outputOf(context) << text, os);
}

// The two dashes added here and the bracket from printCloseTag end the comment. XML allows no
// double dash within the text, so the caller must keep it out.
void PlexaMLUtil::printComment(std::string_view text, std::ostream& os, void* context) {
    if (text.empty()) return;
    outputOf(context) << "<!--" << text << "--";
    printCloseTag(os, context);
}

std::string PlexaMLUtil::encodeForXml(const std::string& text) {
    return escapeXmlText(text, XmlEscape::MarkupOnly);
}

}  // namespace OVEX

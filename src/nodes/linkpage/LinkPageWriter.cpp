#include "nodes/linkpage/LinkPageWriter.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "common/files/Paths.h"
#include "common/strings/Strings.h"
#include "common/strings/XmlText.h"

namespace OVEX::nodes {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string escapeHtml(std::string_view text) { return escapeXmlText(text, XmlEscape::MarkupOnly); }

std::string percentEncoded(std::string_view path) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : path) {
        if (isAsciiLetter(c) || isAsciiDigit(c) || containsChar("-._~/:", c)) {
            encoded += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return encoded;
}

std::string fileUrl(std::string_view path) {
    // After a leading slash, a backslash is part of a name; in any other path it is a separator.
    if (path.starts_with('/')) return "file:///" + percentEncoded(trimLeft(path, "/"));
    return "file:///" + percentEncoded(toPortablePath(path));
}

}  // namespace

LinkPageWriter::LinkPageWriter(const std::string& path, std::string_view title)
    : path_(path), out_(path, std::ios::binary) {
    const std::string heading = escapeHtml(title);
    out_ << R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">)" << kLineEnd
         << R"(<html><head><meta http-equiv=content-type content="text/html; charset=UTF-8"><title>)"
         << heading
         << R"(</title></head><body bgcolor="#ffffff"><table border=0><tr><td><b><font face=Arial size=4>)"
         << heading << "</font></b></td></tr></table><p><font face=Arial size=2>" << std::flush;
    check();
}

void LinkPageWriter::addLink(std::string_view documentPath) {
    out_ << kLineEnd << std::to_string(++linkCount_) << " - <b><a href=\"" << fileUrl(documentPath) << "\">"
         << escapeHtml(documentPath) << "</a></b><br>&nbsp;<br>" << std::flush;
    check();
}

void LinkPageWriter::finish() {
    out_ << kLineEnd << "</font></p></body></html>";
    out_.close();
    check();
}

void LinkPageWriter::check() const {
    if (!out_) throw std::runtime_error("Cannot write the link page " + path_ + ": " + std::strerror(errno));
}

}  // namespace OVEX::nodes

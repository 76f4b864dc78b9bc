/*
 * Settles the encoding of a text and cuts it into chunks at each occurrence of a prefix.
 * setDocIdMarker() splits the marker into that prefix and the byte that ends an id, and prefixOf()
 * supplies the prefix, from the marker or from the text itself. cutAt() then records offsets into
 * the text, so the chunks have meaning only together with the string given to chunk().
 */
#include "Extractor/vyrmDocumentProcessor/text/TextChunker.h"

#include <cstdio>
#include <cstring>

#include "common/strings/Strings.h"
#include "docfilter/LanguageIdentifier.h"

namespace OVEX {
namespace {

constexpr int kEnglishLanguageModel = 20;

std::string_view firstTag(std::string_view text) {
    const std::size_t start = text.find('<');
    // Without a "<" this search starts at npos and finds nothing either, so one test covers both
    // cases.
    const std::size_t end = text.find('>', start);
    return end == text.npos ? std::string_view() : text.substr(start, end + 1 - start);
}

std::string_view firstLabel(std::string_view text) {
    // Without a colon npos + 1 wraps to 0, which makes the head and the label empty. Otherwise
    // "x\nFrom: a" gives "From:".
    const std::string_view head = text.substr(0, text.find(':') + 1);
    return head.substr(head.rfind('\n') + 1);
}

/// The prefix may come from the text and be of any length, which a plain search would multiply by.
std::size_t findLinear(std::string_view text, std::string_view prefix, std::size_t from) {
    const void* found = memmem(text.data() + from, text.size() - from, prefix.data(), prefix.size());
    return found ? static_cast<const char*>(found) - text.data() : text.npos;
}

}  // namespace

void TextChunkerImp::setEncoding(int encoding) {
    // Both are set so that getDetectedEncoding() answers correctly even before the next chunk().
    fixedEncoding_ = detectedEncoding_ = encoding;
    detectEncoding_ = false;
}

void TextChunkerImp::setEncodingDetection(bool detect, int fallback) {
    detectEncoding_ = detect;
    fallbackEncoding_ = fallback;
}

void TextChunkerImp::setDocIdMarker(std::string_view marker) {
    marker_ = marker;
    idEnd_ = '\0';
    if (const std::size_t percent = marker.find('%'); percent != marker.npos) {
        const std::size_t conversion = marker.find_first_of("ds", percent);
        // In "<id>%s</id>" the id ends at "<". A blank ends it when the conversion is the marker's
        // last byte or is missing.
        idEnd_ = conversion < marker.size() - 1 ? marker[conversion + 1] : ' ';
    }
}

void TextChunkerImp::chunk(const std::string& text, bool markupHint, bool xmlHint) {
    chunks_.clear();
    detectedEncoding_ = detectEncoding_ ? identifyEncoding(text, markupHint, xmlHint) : fixedEncoding_;
    // An empty prefix must not reach cutAt(), whose search would match it without ever moving on.
    if (const std::string_view prefix = prefixOf(text); !prefix.empty()) cutAt(prefix, text);
    if (chunks_.empty()) chunks_.push_back({0, text.size()});
}

int TextChunkerImp::identifyEncoding(const std::string& text, bool markupHint, bool xmlHint) const {
    int language = kEnglishLanguageModel;
    int encoding = kEncodingUnknown;
    LanguageIdentifier().getTextProperties(text, language, encoding, markupHint);
    if (encoding > kEncodingUnknown) return encoding;

    // The lower-case declaration counts only with the hint, the upper-case one without it too.
    const bool isXml = contains(text, "<?XML") || (xmlHint && contains(text, "<?xml"));
    if (encoding == kEncodingUnknown && isXml) return kEncodingUtf8;
    return fallbackEncoding_ == kEncodingUnsupported ? kEncodingUnknown : fallbackEncoding_;
}

std::string_view TextChunkerImp::prefixOf(std::string_view text) const {
    if (idEnd_ != '\0') return std::string_view(marker_).substr(0, marker_.find('%'));
    if (marker_ == "<") return firstTag(text);
    if (marker_ == ":") return firstLabel(text);
    return {};
}

void TextChunkerImp::cutAt(std::string_view prefix, std::string_view text) {
    std::size_t position = 0;
    for (std::size_t start; (start = findLinear(text, prefix, position)) != text.npos;) {
        // A chunk runs to the end of the text until the next marker shortens it, less one space
        // byte: "<id>7</id> a\n<id>8</id> b" gives a first chunk from 0 to 12. Here `start` is
        // above zero, as an earlier marker lies before it.
        if (!chunks_.empty()) chunks_.back().end = isAsciiSpace(text[start - 1]) ? start - 1 : start;
        TextChunk& chunk = chunks_.emplace_back(TextChunk{start, text.size()});
        position = start + prefix.size();
        if (idEnd_ == '\0') continue;

        const std::size_t idEnd = text.find(idEnd_, position);
        if (idEnd == text.npos) {
            std::fputs("Can't find doc id\n", stderr);
            // Without a single good marker, nothing shows that the text before it is a mere preamble.
            if (chunks_.size() == 1) chunk.start = 0;
            return;
        }
        chunk.docId = text.substr(position, idEnd - position);
        // The search goes on behind the id, so a marker inside an id starts no chunk.
        position = idEnd;
    }
}

}  // namespace OVEX

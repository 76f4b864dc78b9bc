#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/encoding/Encodings.h"

namespace OVEX {

/// One document within the text of an input.
struct TextChunk {
    std::size_t start = 0;
    std::size_t end = 0;
    std::string docId = {};
};

/// Cuts the text of an input into documents, each begun by a marker, and settles the text's encoding.
class TextChunkerImp {
public:
    /// The encoding of every text from now on.
    void setEncoding(int encoding);
    /// Identifies the encoding of each text instead, with `fallback` for those that give no sign.
    void setEncodingDetection(bool detect, int fallback);

    /// "<" stands for the text's first tag and ":" for its first label. A format such as "<id>%s</id>"
    /// also says where the document's id is. With any other marker a text is one document.
    void setDocIdMarker(std::string_view marker);

    /// Replaces the chunks with those of `text`; there is always at least one. What precedes the first
    /// marker belongs to none.
    void chunk(const std::string& text, bool markupHint, bool xmlHint);
    const std::vector<TextChunk>& getTextChunks() const { return chunks_; }
    int getDetectedEncoding() const { return detectedEncoding_; }
    void clean() { chunks_.clear(); }

private:
    int identifyEncoding(const std::string& text, bool markupHint, bool xmlHint) const;
    std::string_view prefixOf(std::string_view text) const;
    void cutAt(std::string_view prefix, std::string_view text);

    std::string marker_;
    char idEnd_ = '\0';  ///< The byte that ends a document's id; zero when documents carry none.
    bool detectEncoding_ = false;
    int fallbackEncoding_ = kEncodingUnknown;
    int fixedEncoding_ = kEncodingUtf8;
    int detectedEncoding_ = kEncodingUnknown;
    std::vector<TextChunk> chunks_;
};

}  // namespace OVEX

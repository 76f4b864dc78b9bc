#pragma once

#include <string>
#include <string_view>

#include "Extractor/vyrmDocumentProcessor/text/Markup.h"
#include "common/encoding/EncodingConverter.h"
#include "common/encoding/Encodings.h"

namespace OVEX {

class ICallback;

/// Turns the text of a document into plain text in the default encoding: it keeps the registered
/// elements, or strips the markup when there are none, then converts, then decodes references.
class TextCleanserImp {
public:
    /// The callback hears of failed conversions. It may be null.
    explicit TextCleanserImp(ICallback* callback = nullptr) : callback_(callback) {}

    void setCallback(ICallback* callback) { callback_ = callback; }
    /// A text that is in this encoding already is not converted.
    void setCharset(int encoding) { charset_ = encoding; }
    /// Declares the text structured, and keeps the elements of `tag` when that begins with "<".
    void addStructuredTag(std::string_view tag);
    /// Keeps the content of elements that begin like `element`: "<doc>" or "<doc type=a>".
    void addXmlElement(std::string_view element);
    void clearTags();

    /// False when the registered elements are absent or not closed.
    bool clean(std::string& text, int encoding);

private:
    bool removeMarkup(std::string& text);
    /// Gives the encoding that the text is in afterwards.
    int convert(std::string& text, int encoding);

    ICallback* callback_;
    int charset_ = kEncodingWindows1252;
    TagPairs xmlElements_;
    TagPairs structuredTags_;
    bool structured_ = false;
    EncodingConverter converter_;
    std::string scratch_;
};

}  // namespace OVEX

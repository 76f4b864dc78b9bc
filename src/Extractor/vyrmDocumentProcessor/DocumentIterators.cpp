/*
 * Turns the items of a document pass into numbered CDATA sections, and lists the languages that
 * documents were found in. The text iterator pulls an item from the iterator it owns, cuts its
 * text to a limit, converts it to UTF-8 and removes what would break the XML around it.
 */
#include "Extractor/vyrmDocumentProcessor/DocumentIterators.h"

#include <algorithm>

#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr std::size_t kBytesPerKiB = 1024;

}  // namespace

// A negative limit counts as 0, for which a section holds just an ellipsis; a limit of 2 becomes
// 2048 bytes.
DocumentProcessorTextIteratorImp::DocumentProcessorTextIteratorImp(
    std::unique_ptr<IDocumentProcessorItemIterator> items, ICallback* callback, bool render, int limitKiB)
    : items_(std::move(items)),
      callback_(callback),
      render_(render),
      limit_(std::max(limitKiB, 0) * kBytesPerKiB) {}

void DocumentProcessorTextIteratorImp::next(int& sequenceNumber, std::string& text) {
    items_->next(&item_);
    sequenceNumber = item_.getSequenceNumber();
    if (render_) text = "<![CDATA[" + sectionContent() + "]]>";
}

std::string DocumentProcessorTextIteratorImp::sectionContent() try {
    if (limit_ == 0) return "...";
    const std::string_view source = item_.getText();
    // The limit counts bytes of the source before conversion, so the UTF-8 result can be longer
    // than the limit.
    std::string content = converter_.toUtf8(
        item_.getLanguage() == kJapanese ? kShiftJisName : kDefaultEncodingName, source.substr(0, limit_));
    // XML 1.0 forbids these control characters, even inside a CDATA section.
    std::replace_if(
        content.begin(), content.end(), [](char byte) { return containsChar("\x01\x02\x1E", byte); }, ' ');
    // A closing mark within the text would end the section early, so its first bracket becomes a
    // space.
    replaceAll(content, "]]>", " ]>");
    if (source.size() > limit_) content += "...";
    return content;
} catch (const CException& error) {
    // A failed conversion is reported and yields an empty section, so the iteration can go on.
    reportDocumentMessage(
        callback_, kConversionProblem, StatusMessage::kInformation,
        " (" + error.getMessage() + ") - Document id = " + std::to_string(item_.getSequenceNumber()));
    return {};
}

bool DocumentProcessorDetectedLanguageIterator::hasMore() {
    while (nextLanguage_ < std::ssize(counts_) && counts_[nextLanguage_] == 0) ++nextLanguage_;
    return nextLanguage_ < std::ssize(counts_);
}

// Counts of 0, 3, 0, 5 give language 1 with 3, then language 3 with 5, then null.
IDocumentProcessorDetectedLanguage* DocumentProcessorDetectedLanguageIterator::next() {
    if (!hasMore()) return nullptr;
    current_.language = nextLanguage_;
    current_.count = counts_[nextLanguage_++];
    return &current_;
}

}  // namespace OVEX

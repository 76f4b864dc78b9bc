#include "Extractor/vyrmDocumentProcessor/text/HtmlLayout.h"

#include <algorithm>

#include "Extractor/vyrmDocumentProcessor/text/MailAttachments.h"
#include "Extractor/vyrmDocumentProcessor/text/Scanning.h"

namespace OVEX {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// These overwrite the tag from its first byte; what a shorter replacement does not reach stays.
constexpr Replacement kLinks[] = {{"</A>", "\r\r\r\r"}, {"<A HREF=", "\r\r\r\r<"}};
constexpr Replacement kBreaks[] = {
    {"</P>", "\r\r\r\r"},
    {"<BR><BR>", "\r\r\r\r;   "},
    {"<BR> <BR>", "\r\r\r\r;    "},
    {"<BR>\n", "\r\r  "},
    {"<BR>", "    "},
    {"<P>", "\r\r\r"},
};
constexpr Replacement kInlineTags[] = {{"<b>", ""}, {"</b>", ""}, {"</font>", ""}};

constexpr std::size_t kLongestTag = 1500;
constexpr std::size_t kOptionTagWindow = 200;
constexpr std::size_t kOptionTextWindow = 300;

class Layout {
public:
    Layout(std::string& text, bool breakAtLinks) : text_(text), view_(text), breakAtLinks_(breakAtLinks) {}

    void apply() {
        ForwardFinder tags(view_, "<");
        std::size_t attachment = findAttachment(0);
        for (std::size_t position = 0;;) {
            if (attachment < position) attachment = findAttachment(position);
            const std::size_t tag = tags.next(position);
            if (tag == kNone && attachment == kNone) return;
            position = attachment < tag ? blankAttachment(attachment) : rewriteTag(tag);
        }
    }

private:
    /// An element whose content is not text.
    struct HiddenElement {
        std::string_view opening;
        ForwardFinder closings;
    };

    // These give the position at which the scan goes on.

    std::size_t blank(std::size_t from, std::size_t to) {
        to = std::min(to, view_.size());
        std::fill(text_.data() + from, text_.data() + to, ' ');
        return to;
    }

    std::size_t blankAttachment(std::size_t at) { return blank(at, attachmentEnd_); }

    std::size_t rewriteTag(std::size_t at) {
        const std::string_view rest = view_.substr(at);
        if (!beginsTag(rest)) return at + 1;
        const Replacement* rule = findTagRule(rest, kBreaks);
        if (!rule && breakAtLinks_) rule = findTagRule(rest, kLinks);
        if (rule) return at + rule->to.copy(&text_[at], rule->to.size());

        for (HiddenElement& element : hidden_) {
            if (startsWithNoCase(rest, element.opening)) return blankContent(at, element);
        }
        if (rest.starts_with("<o") && startsWithNoCase(rest, "<option value=")) joinOptionText(at);
        return at + 1;
    }

    std::size_t blankContent(std::size_t at, HiddenElement& element) {
        const std::size_t closingLength = element.opening.size() + std::string_view("/>").size();
        const std::size_t barrier = barriers_.next(at);
        const std::size_t tagEnd = view_.substr(0, std::min(barrier, at + kLongestTag)).find('>', at);
        if (tagEnd == kNone) return blank(at, at + closingLength);
        const std::size_t closing = element.closings.next(tagEnd);
        return blank(tagEnd + 1, closing < barrier ? closing : tagEnd + 1 + closingLength);
    }

    /// Blanks the brackets around an option's text, which makes the text a part of the tag.
    void joinOptionText(std::size_t at) {
        const std::size_t tagEnd = view_.substr(0, at + kOptionTagWindow).find('>', at);
        const std::size_t nextTag = view_.substr(0, at + kOptionTextWindow).find('<', at + 1);
        if (tagEnd < nextTag && nextTag != kNone) text_[tagEnd] = text_[nextTag] = ' ';
    }

    /// A mail attachment, blanked from its header to the boundary line that ends its part, and only where
    /// that line comes before the next barrier.
    std::size_t findAttachment(std::size_t from) {
        for (MailAttachments::Span span = attachments_.next(from); span.begin != kNone;
             span = attachments_.next(span.begin + 1)) {
            if (attachmentBarriers_.next(span.begin) >= span.end) {
                attachmentEnd_ = span.end;
                return span.begin;
            }
        }
        return kNone;
    }

    std::string& text_;
    const std::string_view view_;
    const bool breakAtLinks_;
    /// No search for the end of something to blank goes past this byte.
    ForwardFinder barriers_{view_, "\xFE"};
    /// The attachments are looked for ahead of the tags, so they have barriers of their own.
    ForwardFinder attachmentBarriers_{view_, "\xFE"};
    const MailAttachments attachments_{view_};
    std::size_t attachmentEnd_ = 0;
    HiddenElement hidden_[4] = {
        {"<SCRIPT", {view_, "</SCRIPT"}},
        {"<SELECT", {view_, "</SELECT"}},
        {"<STRONG", {view_, "</STRONG"}},
        {"<STYLE", {view_, "</STYLE"}},
    };
};

}  // namespace

void applyHtmlLayout(std::string& text, bool breakAtLinks) { Layout(text, breakAtLinks).apply(); }

void removeInlineTags(std::string& text) {
    Rewriter rewriter(text);
    for (std::size_t at = 0; (at = text.find('<', at)) != kNone;) {
        const Replacement* tag = findTagRule(std::string_view(text).substr(at), kInlineTags);
        if (tag) rewriter.replace(at, tag->from.size());
        at += tag ? tag->from.size() : 1;
    }
}

void blankTags(std::string& text) {
    for (std::size_t at = 0; (at = text.find('<', at)) != kNone;) {
        const std::size_t end = text.find('>', at);
        if (end == kNone) return;
        std::fill(&text[at], &text[end + 1], ' ');
    }
}

}  // namespace OVEX

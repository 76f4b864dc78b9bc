#include "Extractor/vyrmDocumentProcessor/text/MailAttachments.h"

#include <algorithm>
#include <limits>

#include "common/Strings.h"

namespace OVEX {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kContentType = "content-type:";
constexpr std::string_view kDisposition = "content-disposition:";
constexpr std::string_view kAttachment = "attachment";
constexpr std::string_view kBoundary = "boundary=";
constexpr std::string_view kDashes = "--";

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t lineEnd(std::string_view text, std::size_t from) {
    const std::size_t end = text.find_first_of("\r\n", from);
    return end == kNone ? text.size() : end;
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && isBlank(text[at])) ++at;
    return at;
}

/// "Content-Disposition: attachment", and not "attachments" or another word that begins so.
bool isAttachmentHeader(std::string_view line) {
    if (!startsWithNoCase(line, kDisposition)) return false;
    const std::string_view value = line.substr(skipBlanks(line, kDisposition.size()));
    if (!startsWithNoCase(value, kAttachment)) return false;
    return value.size() == kAttachment.size() || value[kAttachment.size()] == ';' ||
           isBlank(value[kAttachment.size()]);
}

/// What may follow the boundary on its line: the two dashes of the last part, padding, the line end.
bool endsDelimiter(std::string_view rest) {
    return rest.empty() || isLineEnd(rest.front()) || isBlank(rest.front()) || rest.starts_with(kDashes);
}

}  // namespace

MailAttachments::MailAttachments(std::string_view text) : text_(text) {
    for (std::size_t at = 0; at < text_.size(); at = lineEnd(text_, at) + 1) readLine(at);
    matchDelimiters();
    std::size_t leaves = 1;
    while (leaves < delimiters_.size()) leaves *= 2;
    earliest_.assign(2 * leaves, std::numeric_limits<std::size_t>::max());
    for (std::size_t i = 0; i < delimiters_.size(); ++i) earliest_[leaves + i] = delimiters_[i].declaredAt;
    for (std::size_t node = leaves - 1; node > 0; --node)
        earliest_[node] = std::min(earliest_[2 * node], earliest_[2 * node + 1]);
}

void MailAttachments::readLine(std::size_t at) {
    const std::string_view line = text_.substr(at, lineEnd(text_, at) - at);
    if (line.starts_with(kDashes)) {
        delimiters_.push_back({at, std::numeric_limits<std::size_t>::max()});
    } else if (startsWithNoCase(line, kContentType)) {
        declareBoundary(at);
    } else if (isAttachmentHeader(line)) {
        headers_.push_back(at);
    }
}

// The header's folded lines lose their leading blank in the text control, so the boundary is looked for
// in the header's first bytes, up to an empty line.
void MailAttachments::declareBoundary(std::size_t header) {
    const std::string_view window = text_.substr(header, kMaxMailHeaderLength);
    std::size_t found = kNone;
    for (std::size_t at = 0; at + kBoundary.size() <= window.size(); ++at) {
        if (isLineEnd(window[at]) && at + 1 < window.size() && isLineEnd(window[at + 1])) return;
        if (startsWithNoCase(window.substr(at), kBoundary)) {
            found = at + kBoundary.size();
            break;
        }
    }
    if (found == kNone) return;
    // A quoted value has lost its quotes to blanks by now; either way it ends at a blank or a ";".
    const std::size_t begin = skipBlanks(window, found);
    std::size_t end = begin;
    while (end < window.size() && !isBlank(window[end]) && !isLineEnd(window[end]) && window[end] != ';' &&
           window[end] != '"')
        ++end;
    const std::string_view boundary = window.substr(begin, end - begin);
    if (boundary.empty() || boundary.size() > kMaxMailBoundaryLength) return;
    if (std::ranges::find(boundaries_, boundary) != boundaries_.end()) return;
    if (boundaries_.size() == kMaxMailBoundaries) return;
    boundaries_.push_back(boundary);
    declaredAt_.push_back(header);
}

// Every "--" line is matched against every boundary once the whole text is read; which of them may end
// an attachment depends on where the attachment's header lies, and is settled by endOf().
void MailAttachments::matchDelimiters() {
    for (DelimiterLine& line : delimiters_) {
        const std::string_view rest = text_.substr(line.at + kDashes.size());
        for (std::size_t i = 0; i < boundaries_.size(); ++i) {
            if (rest.starts_with(boundaries_[i]) && endsDelimiter(rest.substr(boundaries_[i].size())))
                line.declaredAt = std::min(line.declaredAt, declaredAt_[i]);
        }
    }
}

MailAttachments::Span MailAttachments::next(std::size_t from) const {
    for (auto header = std::ranges::lower_bound(headers_, from); header != headers_.end(); ++header) {
        if (const std::size_t end = endOf(*header); end != kNone) return {*header, end};
    }
    return {kNone, kNone};
}

std::size_t MailAttachments::endOf(std::size_t header) const {
    const auto first = std::ranges::lower_bound(delimiters_, header, {}, &DelimiterLine::at);
    const auto index = static_cast<std::size_t>(first - delimiters_.begin());
    if (index == delimiters_.size()) return kNone;
    const std::size_t leaves = earliest_.size() / 2;
    const std::size_t found = firstDeclaredBefore(index, 1, 0, leaves, header);
    return found == kNone ? kNone : delimiters_[found].at;
}

/// The first delimiter line from `index` on whose boundary was declared before `header`.
std::size_t MailAttachments::firstDeclaredBefore(std::size_t index, std::size_t node, std::size_t low,
                                                 std::size_t high, std::size_t header) const {
    if (high <= index || earliest_[node] >= header) return kNone;
    if (high - low == 1) return low;
    const std::size_t middle = (low + high) / 2;
    const std::size_t left = firstDeclaredBefore(index, 2 * node, low, middle, header);
    return left != kNone ? left : firstDeclaredBefore(index, 2 * node + 1, middle, high, header);
}

}  // namespace OVEX

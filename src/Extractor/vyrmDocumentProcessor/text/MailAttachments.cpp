#include "Extractor/vyrmDocumentProcessor/text/MailAttachments.h"

#include <algorithm>
#include <limits>

#include "common/strings/Strings.h"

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
    const auto end = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), isLineEnd);
    return static_cast<std::size_t>(end - text.begin());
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
    findAttachmentHeaders();
    // Most texts hold no attachment, and need nothing more than that look at their colons.
    if (headers_.empty()) return;
    for (std::size_t at = 0; at < text_.size(); at = lineEnd(text_, at) + 1) readLine(at);
    matchDelimiters();
    indexDeclarations();
}

// A header is found by its colon, which is quicker to look for than the start of every line.
void MailAttachments::findAttachmentHeaders() {
    const std::size_t nameLength = kDisposition.size() - 1;
    for (std::size_t colon = text_.find(':', nameLength); colon != kNone;
         colon = text_.find(':', colon + 1)) {
        const std::size_t at = colon - nameLength;
        if (at != 0 && !isLineEnd(text_[at - 1])) continue;
        if (!startsWithNoCase(text_.substr(at), kDisposition)) continue;
        if (isAttachmentHeader(text_.substr(at, lineEnd(text_, at) - at))) headers_.push_back(at);
    }
}

void MailAttachments::readLine(std::size_t at) {
    const std::string_view line = text_.substr(at, lineEnd(text_, at) - at);
    if (line.starts_with(kDashes)) {
        delimiters_.push_back({at, std::numeric_limits<std::size_t>::max()});
    } else if (startsWithNoCase(line, kContentType)) {
        declareBoundary(at);
    }
}

// The header's folded lines lose their leading blank in the text control, so the boundary is looked for
// in the header's first bytes, up to an empty line. The headers come in text order, so the two searches
// only go forward: a text of many headers is read once.
void MailAttachments::declareBoundary(std::size_t header) {
    const std::size_t parameter = nextBoundaryParameter(header);
    if (parameter == kNone || parameter + kBoundary.size() - header > kMaxMailHeaderLength) return;
    if (nextEmptyLine(header) < parameter) return;
    // A quoted value has lost its quotes to blanks by now; either way it ends at a blank or a ";".
    const std::string_view window = text_.substr(0, header + kMaxMailHeaderLength);
    const std::size_t begin = skipBlanks(window, parameter + kBoundary.size());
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

std::size_t MailAttachments::nextBoundaryParameter(std::size_t from) {
    if (boundaryParameter_ != kNotSearched && (boundaryParameter_ >= from || boundaryParameter_ == kNone))
        return boundaryParameter_;
    std::size_t at = text_.find_first_of("bB", from);
    while (at != kNone && !startsWithNoCase(text_.substr(at), kBoundary))
        at = text_.find_first_of("bB", at + 1);
    return boundaryParameter_ = at;
}

std::size_t MailAttachments::nextEmptyLine(std::size_t from) {
    if (emptyLine_ != kNotSearched && (emptyLine_ >= from || emptyLine_ == kNone)) return emptyLine_;
    std::size_t at = text_.find_first_of("\r\n", from);
    while (at != kNone && !(at + 1 < text_.size() && isLineEnd(text_[at + 1])))
        at = text_.find_first_of("\r\n", at + 1);
    return emptyLine_ = at;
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

// A tree over the delimiter lines that holds, for each range of them, the earliest declaration of the
// boundaries that they end: the first line that may end a given attachment is found in a few steps.
void MailAttachments::indexDeclarations() {
    std::size_t leaves = 1;
    while (leaves < delimiters_.size()) leaves *= 2;
    earliest_.assign(2 * leaves, std::numeric_limits<std::size_t>::max());
    for (std::size_t i = 0; i < delimiters_.size(); ++i) earliest_[leaves + i] = delimiters_[i].declaredAt;
    for (std::size_t node = leaves - 1; node > 0; --node)
        earliest_[node] = std::min(earliest_[2 * node], earliest_[2 * node + 1]);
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

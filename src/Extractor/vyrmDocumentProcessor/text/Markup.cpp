/*
 * Takes text out of markup either by collecting registered elements or by stripping tags. The
 * extract functions walk from element to element with findElement() and findEndTag() and gather
 * what they keep in a separate string, so that an unclosed element can stop them with the input
 * still whole. stripMarkup() first cuts comments, scripts and styles out in place, then
 * replaceTags() builds the remaining text in the scratch string and swaps the two.
 */
#include "Extractor/vyrmDocumentProcessor/text/Markup.h"

#include <algorithm>
#include <cstdio>

#include "Extractor/vyrmDocumentProcessor/text/Scanning.h"

namespace OVEX {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
/// A "<" whose ">" is this far away is a sign of the text, not the start of a tag.
constexpr std::size_t kTagLengthLimit = 1500;

/// By the beginning of the tag. "<br>" depends on what follows it; every other tag leaves nothing.
constexpr Replacement kBreaks[] = {
    {"<p>", "\n\n\n"},    {"<li>", ".\n"},      {"<a href=", "\n\n\n\n"}, {"<a href", " "},
    {"</p>", "\n\n\n\n"}, {"</a>", "\n\n\n\n"}, {"</head>", ".\n"},       {"</title>", " "},
    {"</noscript>", " "}, {"</meta>", " "},     {"</h1>", ".\n"},         {"</h2>", ".\n"},
    {"</h3>", ".\n"},     {"</h4>", ".\n"},     {"</h5>", ".\n"},         {"</h6>", ".\n"},
    {"</link>", " "},
};
constexpr std::string_view kLineBreakTag = "<br>";

/// Moves `position` to the next "<" at which one of `tags` begins and `endsName` accepts the byte behind.
template <class Predicate>
const TagPairs::value_type* findElement(std::string_view text, std::size_t& position, const TagPairs& tags,
                                        Predicate endsName) {
    for (; (position = text.find('<', position)) != kNone; ++position) {
        const std::string_view rest = text.substr(position);
        if (rest.starts_with("</")) continue;
        for (const auto& pair : tags) {
            const std::size_t length = pair.first.size();
            // The zero byte stands for the end of the text. With the name test of
            // extractXmlElements(), "<doc" fits "<doc>" and "<doc id=1>" but not "<docs>".
            if (rest.starts_with(pair.first) && endsName(length < rest.size() ? rest[length] : '\0'))
                return &pair;
        }
    }
    return nullptr;
}

std::size_t findEndTag(std::string_view text, const std::string& endTag, std::size_t from) {
    // Takes the first end tag, without counting nested elements of the same name.
    const std::size_t found = text.find(endTag, from);
    if (found == kNone) std::fprintf(stderr, "Can't find end of tag: %s\n", endTag.c_str());
    return found;
}

void parenthesizeTags(std::string& text) {
    Rewriter rewriter(text);
    ForwardFinder tagEnds(text, ">");
    // "<>" is the shortest tag, and as long as its replacement.
    for (std::size_t at; (at = text.find('<', rewriter.position())) != kNone;) {
        if (const std::size_t end = tagEnds.next(at); end == kNone) {
            // A "<" with no ">" behind it is dropped alone, and the text after it stays.
            rewriter.replace(at, 1);
        } else {
            // "a<b>c</b>d" becomes "a (c) d". Reading text[at + 1] is within bounds because a ">"
            // was found behind `at`.
            rewriter.replace(at, end + 1 - at, text[at + 1] == '/' ? ") " : " (");
        }
    }
}

void removeComments(std::string& text) {
    constexpr std::string_view kEnd = "-->";
    Rewriter rewriter(text);
    for (std::size_t at; (at = text.find("<!--", rewriter.position())) != kNone;) {
        // The search starts at the opening itself, so "<!-->" is a whole comment. A comment
        // without an end takes the rest of the text with it.
        const std::size_t end = text.find(kEnd, at);
        rewriter.replace(at, (end == kNone ? text.size() : end + kEnd.size()) - at);
    }
}

// Cuts from each opening through the byte behind the closing, normally its ">". With "<script" as
// the opening, "<scr<script></script>ipt>" leaves "<script>", which is found in turn because the
// bytes before the cut are read again.
void removeElements(std::string& text, std::string_view opening, std::string_view closing) {
    Rewriter rewriter(text);
    for (std::size_t at; (at = text.find(opening, rewriter.position())) != kNone;) {
        const std::size_t end = ForwardFinder(text, closing).next(at);
        // Without a closing the element's content stays, and only its tags are left for
        // replaceTags().
        if (end == kNone) return;
        rewriter.replace(at, std::min(end + closing.size() + 1, text.size()) - at);
        // What stood on both sides may now join into another opening.
        rewriter.unread(opening.size() - 1);
    }
}

/// What "<br>" becomes, given the text behind it and its blanks.
std::string_view lineBreakBefore(std::string_view following) {
    if (following.starts_with('\r')) return "\n\n ";
    if (startsWithNoCase(following, kLineBreakTag)) return "\n\n\n\n.  ";
    return following.starts_with('<') ? "  " : " ";
}

void replaceTags(std::string& markup, std::string& out) {
    const std::string_view text = markup;
    out.clear();
    ForwardFinder tagEnds(text, ">");
    std::size_t copied = 0;
    for (std::size_t at = text.find('<'); at != kNone; at = text.find('<', at)) {
        const std::size_t end = tagEnds.next(at);
        if (end == kNone) break;
        if (end - at >= kTagLengthLimit) {
            // Resumes at the first place from which this ">" is near enough: with `end` at 5000
            // that is 3501, 1499 bytes before it. The text passed over is kept, as `copied` does
            // not move.
            at = end + 1 - kTagLengthLimit;
            continue;
        }
        out.append(text.substr(copied, at - copied));
        const std::string_view tag = text.substr(at, end + 1 - at);
        at = end + 1;
        if (equalsNoCase(tag, kLineBreakTag)) {
            // Blanks and line feeds behind the tag are swallowed first, so "<br> <br>x" counts as
            // two breaks in a row. At the end of the text the search gives npos, hence the
            // minimum.
            at = std::min(text.find_first_not_of(" \n", at), text.size());
            out.append(lineBreakBefore(text.substr(at)));
        } else if (const Replacement* rule = findTagRule(tag, kBreaks)) {
            // The first rule that fits wins, which is why "<a href=" must stand before "<a href"
            // in the table. Rules are prefixes, so "<p class=x>" does not fit "<p>" and leaves
            // nothing.
            out.append(rule->to);
        }
        copied = at;
    }
    // Still zero only when no tag was taken out, and then the text stays as it is.
    if (copied == 0) return;
    // The rest is mostly shorter than what was rewritten; the old room becomes the next one's scratch.
    out.append(text.substr(copied));
    markup.swap(out);
}

}  // namespace

bool extractXmlElements(std::string& text, const TagPairs& elements) {
    const auto endsName = [](char byte) { return byte == '=' || byte == '>' || byte == ' '; };
    std::string out;
    std::size_t position = 0;
    while (const auto* element = findElement(text, position, elements, endsName)) {
        const std::size_t tagEnd = text.find('>', position);
        if (tagEnd == kNone) return false;
        // Stops in front of the end tag, which findElement() passes over. A registered element
        // inside another is therefore not extracted a second time.
        position = findEndTag(text, element->second, tagEnd + 1);
        if (position == kNone) return false;
        out.append(text, tagEnd + 1, position - tagEnd - 1).append(" .\n");
    }
    parenthesizeTags(out);
    text = std::move(out);
    return !text.empty();
}

bool extractStructuredTags(std::string& text, const TagPairs& tags) {
    // This line feed is always there, so a result of one byte means that no element was found.
    std::string out = "\n";
    std::size_t position = 0;
    while (const auto* element = findElement(text, position, tags, [](char) { return true; })) {
        const std::size_t endTag = findEndTag(text, element->second, position);
        if (endTag == kNone) return false;
        const std::size_t end = endTag + element->second.size();
        out.append(text, position, end - position).append("\r\n");
        position = end;
    }
    text = std::move(out);
    return text.size() > 1;
}

void stripMarkup(std::string& text, std::string& scratch) {
    if (!containsChar(text, '<')) return;
    // The order matters: replaceTags() removes only the tags themselves, so scripts and styles
    // left until then would stay behind as text.
    removeComments(text);
    for (const char* opening : {"<script", "<SCRIPT"}) removeElements(text, opening, "</script");
    for (const char* opening : {"<style", "<STYLE"}) removeElements(text, opening, "</style");
    replaceTags(text, scratch);
}

}  // namespace OVEX

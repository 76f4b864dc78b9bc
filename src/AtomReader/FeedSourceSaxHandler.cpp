/*
 * Turns the events of a SAX parse into entries of the reader. The start tag of an entry or a
 * person pushes a context and its end tag pops it; the text of a wanted element is gathered
 * between its tags, converted to the reader's encoding and stored in an entry at the end tag. Two
 * counters decide whether a tag is looked at: one runs inside kept text, the other inside a
 * passed-over extension, and they are never above zero together. Start and end must change them in
 * step, or contexts would be popped that were never pushed.
 */
#include "AtomReader/FeedSourceSaxHandler.h"

#include <algorithm>

#include <boost/make_shared.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include "common/encoding/Unicode.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

using Element = FeedSourceSaxHandler::Element;
using xercesc::XMLFormatter;

// Atom 1.0's, and the draft's that older feeds still carry.
constexpr std::u16string_view kAtomNamespaces[] = {u"http://www.w3.org/2005/Atom",
                                                   u"http://purl.org/atom/ns#"};

constexpr std::pair<std::string_view, Element> kElements[] = {
    {"entry", Element::Entry},
    {"author", Element::Author},
    {"contributor", Element::Contributor},
    {"source", Element::Source},
    {"name", Element::Name},
    {"title", Element::Title},
    {"summary", Element::Summary},
    {"content", Element::Content},
    {"published", Element::Published},
    {"updated", Element::Updated},
    {"problem_msg", Element::ProblemMessage},
    {"problem_type", Element::ProblemType},
};

/// The feed service writes its problem reports into entries in whatever namespace; every other element is
/// Atom's only in Atom's namespace or in none.
Element elementNamed(const XMLCh* uri, const XMLCh* localName) {
    const std::string name = narrowFromUtf16(localName);
    const auto known = std::find_if(std::begin(kElements), std::end(kElements),
                                    [&](const auto& entry) { return equalsNoCase(name, entry.first); });
    const Element element = known == std::end(kElements) ? Element::Other : known->second;
    if (element == Element::ProblemMessage || element == Element::ProblemType) return element;
    const std::u16string_view space = uri;
    const bool atoms =
        space.empty() || std::ranges::find(kAtomNamespaces, space) != std::end(kAtomNamespaces);
    // An unlisted element of Atom's stays Other, so its children are still looked at, while in
    // another namespace even a listed name such as "title" becomes Foreign.
    return atoms ? element : Element::Foreign;
}

}  // namespace

// The formatter writes into target_, which is declared before it and so outlives it. A character
// that the reader's encoding lacks is replaced, not escaped.
FeedSourceSaxHandler::FeedSourceSaxHandler(AtomReader& reader)
    : reader_(reader),
      formatter_(reader.getToEncoding().c_str(), &target_, XMLFormatter::NoEscapes,
                 XMLFormatter::UnRep_Replace) {}

void FeedSourceSaxHandler::startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh*,
                                        const xercesc::Attributes&) {
    // An element at depth kMaxDepth still passes; one level deeper ends the parse.
    if (++depth_ > AtomReader::kMaxDepth) {
        const std::u16string message =
            widenToUtf16("Elements are nested more than " + std::to_string(AtomReader::kMaxDepth) + " deep");
        throw xercesc::SAXParseException(message.c_str(), nullptr, nullptr, 0, 0);
    }
    // A content holding a div with a p takes textDepth_ to 1, 2 and 3. Two end tags bring it back
    // to 1, and the third stores the text.
    if (textDepth_ > 0) {
        ++textDepth_;
        return;
    }
    if (foreignDepth_ > 0) {
        ++foreignDepth_;
        return;
    }
    switch (const Element element = elementNamed(uri, localName)) {
        case Element::Entry:
            // The entry joins the reader at its start tag, before its fields are known. The raw
            // pointer stays good when the list grows, since only the shared pointers move.
            contexts_.push_back({reader_.entries.emplace_back(boost::make_shared<Entry>()).get(), element});
            ++openEntries_;
            break;
        case Element::Author:
        case Element::Contributor: contexts_.push_back({Name(), element}); break;
        case Element::Source:
            if (!contexts_.empty()) ++contexts_.back().openSources;
            break;
        case Element::Foreign:
            // Outside entries a foreign wrapper is not passed over, so an entry inside it is still
            // found.
            if (openEntries_ > 0) foreignDepth_ = 1;
            break;
        case Element::Other: break;
        default:
            text_.clear();
            if (keepsTextOf(element)) textDepth_ = 1;
    }
}

void FeedSourceSaxHandler::endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh*) {
    --depth_;
    if (textDepth_ > 1) {
        --textDepth_;
        return;
    }
    if (foreignDepth_ > 0) {
        --foreignDepth_;
        return;
    }
    const Element element = elementNamed(uri, localName);
    // Tags nest, so the one that ends at depth 1 is the one that began the text, and its name says
    // where the text goes.
    if (textDepth_ == 1) {
        textDepth_ = 0;
        element == Element::Name ? addName(transcodedText()) : setField(element, transcodedText());
    } else if (element == Element::Entry || element == Element::Author || element == Element::Contributor) {
        if (element == Element::Entry) --openEntries_;
        contexts_.pop_back();
    } else if (element == Element::Source && !contexts_.empty()) {
        --contexts_.back().openSources;
    }
}

void FeedSourceSaxHandler::characters(const XMLCh* text, XMLSize_t length) {
    // The parser may deliver one text in several pieces, so each is appended.
    if (textDepth_ > 0) text_.append(text, length);
}

// The base class ignores recoverable errors; throwing makes them end the parse too.
void FeedSourceSaxHandler::error(const xercesc::SAXParseException& error) { throw error; }

// Decides what addName and setField may rely on: a name needs a person directly above an entry in
// the stack, and a field needs an entry on top. Without this their std::get and the index -2 could
// fail. The feed's own title finds no context and is not kept.
bool FeedSourceSaxHandler::keepsTextOf(Element element) const {
    if (contexts_.empty()) return false;
    const bool inEntry = contexts_.back().element == Element::Entry;
    if (element == Element::Name) {
        return !inEntry && contexts_.size() > 1 && contexts_.end()[-2].element == Element::Entry;
    }
    // A source describes the feed that the entry was copied from.
    return inEntry && contexts_.back().openSources == 0;
}

std::string FeedSourceSaxHandler::transcodedText() {
    // The target still holds what the last call wrote, so it is emptied first.
    target_.reset();
    formatter_.formatBuf(text_.data(), text_.size());
    return reinterpret_cast<const char*>(target_.getRawBuffer());
}

void FeedSourceSaxHandler::addName(const std::string& name) {
    if (name.empty()) return;
    Entry& entry = *std::get<Entry*>(contexts_.end()[-2].object);
    (contexts_.back().element == Element::Author ? entry.authors : entry.contributors).push_back(name);
}

// A repeated element overwrites the earlier value, even with empty text, except for the problem
// type.
void FeedSourceSaxHandler::setField(Element element, const std::string& text) {
    Entry& entry = *std::get<Entry*>(contexts_.back().object);
    switch (element) {
        case Element::Title: return entry.setTitle(text);
        case Element::Summary: return entry.setShortDescription(text);
        case Element::Content: return entry.setDescription(text);
        case Element::Published: return entry.setPublishedDate(text);
        case Element::Updated: return entry.setModifiedDate(text);
        case Element::ProblemMessage: return entry.setProblemMessage(text);
        case Element::ProblemType:
            // Text that does not begin with a digit, such as "-1" or "none", leaves the type as it
            // was.
            if (!text.empty() && isAsciiDigit(text.front())) entry.setProblemType(stringToInt(text));
            return;
        default: return;
    }
}

}  // namespace OVEX

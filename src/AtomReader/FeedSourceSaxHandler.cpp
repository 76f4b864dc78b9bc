#include "AtomReader/FeedSourceSaxHandler.h"

#include <boost/make_shared.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include "common/Strings.h"
#include "common/Unicode.h"

namespace OVEX {
namespace {

using Element = FeedSourceSaxHandler::Element;
using xercesc::XMLFormatter;

constexpr std::pair<std::string_view, Element> kElements[] = {
    {"entry", Element::kEntry},
    {"author", Element::kAuthor},
    {"contributor", Element::kContributor},
    {"source", Element::kSource},
    {"name", Element::kName},
    {"title", Element::kTitle},
    {"summary", Element::kSummary},
    {"content", Element::kContent},
    {"published", Element::kPublished},
    {"updated", Element::kUpdated},
    {"problem_msg", Element::kProblemMessage},
    {"problem_type", Element::kProblemType},
};

Element elementNamed(const XMLCh* localName) {
    const std::string name = narrowFromUtf16(localName);
    for (const auto& [known, element] : kElements) {
        if (equalsNoCase(name, known)) return element;
    }
    return Element::kOther;
}

}  // namespace

FeedSourceSaxHandler::FeedSourceSaxHandler(AtomReader& reader)
    : reader_(reader),
      formatter_(reader.getToEncoding().c_str(), &target_, XMLFormatter::NoEscapes,
                 XMLFormatter::UnRep_Replace) {}

void FeedSourceSaxHandler::startElement(const XMLCh*, const XMLCh* localName, const XMLCh*,
                                        const xercesc::Attributes&) {
    if (textDepth_ > 0) {
        ++textDepth_;
        return;
    }
    switch (const Element element = elementNamed(localName)) {
        case Element::kEntry:
            contexts_.push_back({reader_.entries.emplace_back(boost::make_shared<Entry>()).get(), element});
            break;
        case Element::kAuthor:
        case Element::kContributor: contexts_.push_back({Name(), element}); break;
        case Element::kSource:
            if (!contexts_.empty()) ++contexts_.back().openSources;
            break;
        case Element::kOther: break;
        default:
            text_.clear();
            if (keepsTextOf(element)) textDepth_ = 1;
    }
}

void FeedSourceSaxHandler::endElement(const XMLCh*, const XMLCh* localName, const XMLCh*) {
    if (textDepth_ > 1) {
        --textDepth_;
        return;
    }
    const Element element = elementNamed(localName);
    if (textDepth_ == 1) {
        textDepth_ = 0;
        element == Element::kName ? addName(transcodedText()) : setField(element, transcodedText());
    } else if (element == Element::kEntry || element == Element::kAuthor ||
               element == Element::kContributor) {
        contexts_.pop_back();
    } else if (element == Element::kSource && !contexts_.empty()) {
        --contexts_.back().openSources;
    }
}

void FeedSourceSaxHandler::characters(const XMLCh* text, XMLSize_t length) {
    if (textDepth_ > 0) text_.append(text, length);
}

void FeedSourceSaxHandler::error(const xercesc::SAXParseException& error) { throw error; }

bool FeedSourceSaxHandler::keepsTextOf(Element element) const {
    if (contexts_.empty()) return false;
    const bool inEntry = contexts_.back().element == Element::kEntry;
    if (element == Element::kName) {
        return !inEntry && contexts_.size() > 1 && contexts_.end()[-2].element == Element::kEntry;
    }
    // A source describes the feed that the entry was copied from.
    return inEntry && contexts_.back().openSources == 0;
}

std::string FeedSourceSaxHandler::transcodedText() {
    target_.reset();
    formatter_.formatBuf(text_.data(), text_.size());
    return reinterpret_cast<const char*>(target_.getRawBuffer());
}

void FeedSourceSaxHandler::addName(const std::string& name) {
    if (name.empty()) return;
    Entry& entry = *std::get<Entry*>(contexts_.end()[-2].object);
    (contexts_.back().element == Element::kAuthor ? entry.authors : entry.contributors).push_back(name);
}

void FeedSourceSaxHandler::setField(Element element, const std::string& text) {
    Entry& entry = *std::get<Entry*>(contexts_.back().object);
    switch (element) {
        case Element::kTitle: return entry.setTitle(text);
        case Element::kSummary: return entry.setShortDescription(text);
        case Element::kContent: return entry.setDescription(text);
        case Element::kPublished: return entry.setPublishedDate(text);
        case Element::kUpdated: return entry.setModifiedDate(text);
        case Element::kProblemMessage: return entry.setProblemMessage(text);
        case Element::kProblemType:
            if (!text.empty() && isAsciiDigit(text.front())) entry.setProblemType(stringToInt(text));
            return;
        default: return;
    }
}

}  // namespace OVEX

/*
 * Holds the text of one feed entry as plain values, with copying and destruction left to the
 * compiler. A setter replaces the whole value and checks nothing, so dates too are kept as
 * whatever text is handed in.
 */
#include "atomreader/Entry.h"

namespace OVEX {

Entry::Entry() = default;
Entry::Entry(const Entry&) = default;
Entry& Entry::operator=(const Entry&) = default;
Entry::~Entry() = default;

// The text getters hand out the member itself, not a copy: a caller can change the entry through
// the reference, which lasts only as long as the entry.
std::string& Entry::getTitle() { return title_; }
void Entry::setTitle(const std::string& text) { title_ = text; }
std::string& Entry::getShortDescription() { return shortDescription_; }
void Entry::setShortDescription(const std::string& text) { shortDescription_ = text; }
std::string& Entry::getDescription() { return description_; }
void Entry::setDescription(const std::string& text) { description_ = text; }
std::string& Entry::getPublishedDate() { return publishedDate_; }
void Entry::setPublishedDate(const std::string& text) { publishedDate_ = text; }
std::string& Entry::getModifiedDate() { return modifiedDate_; }
void Entry::setModifiedDate(const std::string& text) { modifiedDate_ = text; }
std::string& Entry::getProblemMessage() { return problemMessage_; }
void Entry::setProblemMessage(const std::string& text) { problemMessage_ = text; }
int Entry::getProblemType() const { return problemType_; }
void Entry::setProblemType(int type) { problemType_ = type; }

Name::Name() = default;
Name::Name(const Name&) = default;
Name& Name::operator=(const Name&) = default;
Name::~Name() = default;

}  // namespace OVEX

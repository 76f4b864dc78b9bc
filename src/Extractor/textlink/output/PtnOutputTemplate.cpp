/*
 * Keeps a template's text and cuts it into words once; text_ is set first because words_ is cut
 * from it.
 */
#include "Extractor/textlink/output/PtnOutputTemplate.h"

#include "Extractor/textlink/patterns/WordLists.h"

namespace OVEX {

PtnOutputTemplate::PtnOutputTemplate(std::string text)
    : text_(std::move(text)), words_(splitKeepingSeparators(text_, "\t ")) {}

bool PtnOutputTemplate::isNull() const { return text_.empty() || text_ == kNullField; }

}  // namespace OVEX

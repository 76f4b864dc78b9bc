/*
 * Fills one type with words and keywords, and decides whether its keywords fit a term. Words come
 * from a compiled dictionary or from the resource's added terms and share one set; keywords are
 * kept in a map with the anchor that limits their place. A word is looked up whole, while keywords
 * are compared with the pieces of a term. The load methods only add, so several of them can fill
 * the same object.
 */
#include "Extractor/vyrmExtractComponent/store/types/CType.h"

#include <utility>
#include <vector>

#include "Extractor/inflection/Flexion.h"
#include "Extractor/vyrmExtractComponent/store/language/CompiledFile.h"
#include "Extractor/vyrmExtractComponent/store/types/TermPieces.h"
#include "vyrcore/IVyrmResourceItems.h"

namespace OVEX {
namespace {

constexpr std::size_t kLengthOffset = 5;
constexpr std::size_t kFixedRecordSize = 9;

}  // namespace

CType::CType() : id_(kAntiLinkTypeId), name_("AntiLink"), color_("0") {}

CType::CType(const IVyrmResourceType& type, std::string code)
    : id_(type.getId()),
      name_(type.getName()),
      code_(std::move(code)),
      color_(type.getColor()),
      poses_(type.getPoses()),
      userDefined_(type.isUserDefined()),
      nonLing_(type.isNonLing()) {}

void CType::readCompiledDictionary(const std::string& path) {
    CompiledFile file(path);
    // The fixed part has 9 bytes. Its last four, at offsets 5 to 8, hold the length of the
    // scrambled word that follows.
    while (const auto fixed = file.beginRecord(kFixedRecordSize)) {
        const auto bytes = file.take(CompiledFile::readInt32(fixed->substr(kLengthOffset)));
        if (bytes) words_.insert(unscrambleWord(*bytes));
    }
}

void CType::loadAddedTerms(const IVyrmResourceType& type) {
    std::vector<VyrmResourceTypeTerm> entries;
    type.getAddedTerms(entries);
    for (const VyrmResourceTypeTerm& entry : entries) {
        // Several types may share a list, in which "term,X" belongs to the one with the code X.
        const std::string& text = entry.term;
        // In "Paris,L" the comma is at 5 and the size is 7, so "L" is a code. The size test must
        // come first: for a one-letter text size() - 2 wraps to npos, which rfind also returns
        // when there is no comma.
        const bool hasCode = text.size() >= 2 && text.rfind(',') == text.size() - 2;
        if (!hasCode) {
            words_.insert(text);
        } else if (text.substr(text.size() - 1) == code_) {
            words_.insert(text.substr(0, text.size() - 2));
        }
    }
}

void CType::loadKeywordTerms(const IVyrmResourceType& type, int language) {
    std::vector<VyrmResourceTypeTerm> entries;
    type.getKeywordTerms(entries);
    std::vector<std::string> forms;
    for (const VyrmResourceTypeTerm& entry : entries) {
        // emplace leaves an existing entry alone, so the first anchor stored for a keyword or form
        // wins.
        keywords_.emplace(entry.term, entry.anchor);
        if (entry.inflect == 0) continue;
        flexion(static_cast<eLang>(language), entry.term, forms, entry.inflect);
        for (const std::string& form : forms) keywords_.emplace(form, entry.anchor);
    }
}

bool CType::anchorAllows(TypeAnchor anchor, bool first, bool last) {
    switch (anchor) {
        case TypeAnchor::S:
        case TypeAnchor::ENT_S: return first;
        case TypeAnchor::E:
        case TypeAnchor::ENT_E: return last;
        case TypeAnchor::S_OR_E:
        case TypeAnchor::ENT_S_OR_E: return first || last;
        default: return true;
    }
}

bool CType::matchesKeywords(std::string_view text) const {
    if (keywords_.empty()) return false;
    TermPieces pieces(text);
    for (bool first = true; pieces.hasMore(); first = false) {
        const std::string_view piece = pieces.next();
        const bool last = !pieces.hasMore();
        if (first && last) return false;
        const auto keyword = keywords_.find(piece);
        // A keyword in a place its anchor refuses does not end the search, since a later piece may
        // still match.
        if (keyword != keywords_.end() && anchorAllows(keyword->second, first, last)) return true;
    }
    return false;
}

}  // namespace OVEX

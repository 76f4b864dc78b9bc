/*
 * Loads the types of a resource and finds the type of a term by one of two ways, chosen by the
 * mode. load() stores each type in a map by name, whose elements never move, so the lists and
 * indexes can hold pointers and views into it. With the resource's lists, getWordType() tries
 * forced terms and then two indexes over all words and keywords. In the other modes it asks four
 * well-known types in a fixed order. The indexes are built after the last type has its words.
 */
#include "Extractor/vyrmExtractComponent/store/types/CTypeSet.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "Extractor/inflection/Flexion.h"
#include "Extractor/vyrmExtractComponent/store/types/TermPieces.h"
#include "common/encoding/Windows1252.h"
#include "common/files/Paths.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

using TypesByName = std::multimap<std::string, CType, std::less<>>;

// Walks the types in name order and passes over a run of types with the same code. The skipping is
// done in hasMore(), which also records the code, so it must be called exactly once before each
// next().
class CTypeIterator final : public IVyrmTypeIterator {
public:
    explicit CTypeIterator(TypesByName& types) : position_(types.begin()), end_(types.end()) {}

    bool hasMore() override {
        // Types without a code are never taken for repeats, because an empty lastCode_ turns the
        // skipping off.
        while (position_ != end_ && !lastCode_.empty() && position_->second.getCode() == lastCode_)
            ++position_;
        if (position_ == end_) return false;
        lastCode_ = position_->second.getCode();
        return true;
    }

    IVyrmType* next() override { return position_ != end_ ? &position_++->second : nullptr; }

private:
    TypesByName::iterator position_;
    TypesByName::iterator end_;
    std::string lastCode_;
};

// The mark must follow some text: "Acme(tm)" counts, "(tm)" alone does not. Only a lone "®" is
// accepted by itself.
bool endsWithTradeMark(std::string_view word) {
    constexpr std::string_view kMarks[] = {"(tm)", "[tm]", "(r)", "(c)", "[r]",
                                           "[c]",  "™"_w,  "®"_w, "©"_w, "&#8482;"};
    const auto endsWord = [word](std::string_view mark) {
        return word.size() > mark.size() && word.ends_with(mark);
    };
    return word == "®"_w || std::any_of(std::begin(kMarks), std::end(kMarks), endsWord);
}

bool knows(const CType* type, std::string_view word) {
    return type != nullptr && (type->hasWord(word) || type->matchesKeywords(word));
}

}  // namespace

void CTypeSet::load(const std::string& rootDir) {
    // The built-in type goes in first, so it stays the first of its name and keeps its id. It is
    // not added to types_, so the word and keyword lists never yield it, but a forced term with
    // its id can.
    const CType antiLink;
    typesById_.emplace(antiLink.getId(), &typesByName_.emplace(antiLink.getName(), antiLink)->second);

    const std::unique_ptr<IVyrmResourceTypeIterator> resourceTypes{resource_->createTypeIterator()};
    while (resourceTypes->hasMore()) addType(*resourceTypes->next(), rootDir);
    // The index holds views of the types' own strings and ranks from types_, so no type may gain
    // words or change place after this.
    if (mode_ == kResourceTerms) {
        loadForcedTerms();
        indexLists();
    }
    organization_ = findType("Organization");
    product_ = findType("Product");
    person_ = findType("Person");
    location_ = findType("Location");
}

void CTypeSet::addType(const IVyrmResourceType& resourceType, const std::string& rootDir) {
    const std::string& name = resourceType.getName();
    // A type without a code takes that of the first type with its name. The code must be known
    // before the terms are loaded, because loadAddedTerms() compares it with the "X" of "term,X".
    const CType* namesake = resourceType.getCode().empty() ? findFirst(name) : nullptr;
    CType& type = typesByName_
                      .emplace(name, CType(resourceType, namesake != nullptr ? namesake->getCode()
                                                                             : resourceType.getCode()))
                      ->second;
    // The place in types_ is the type's rank when several types claim a word. Where two types
    // share an id, typesById_ keeps the first.
    types_.push_back(&type);
    typesById_.emplace(type.getId(), &type);
    // Such a type can still be found by name or id, but has no words.
    if (type.isNonLing()) return;

    if ((mode_ == kCompiledDictionaries || mode_ == kAllWords) && !type.isUserDefined()) {
        type.readCompiledDictionary(
            findIgnoringCase(IVyrmResource::getCompiledTypeDictionary(rootDir, name)));
    }
    if (mode_ == kResourceTerms || mode_ == kAllWords) {
        type.loadAddedTerms(resourceType);
        type.loadKeywordTerms(resourceType, resource_->getLanguage());
    }
}

void CTypeSet::loadForcedTerms() {
    const std::unique_ptr<IVyrmResourceForcedTypeTermIterator> terms{
        resource_->createForcedTypeTermIterator()};
    std::vector<std::string> forms;
    while (terms->hasMore()) {
        const IVyrmResourceForcedTypeTerm& term = *terms->next();
        // The first entry for a term wins, so a form that an earlier term already produced keeps
        // that term's type id.
        forcedTerms_.emplace(term.getTerm(), term.getTypeId());
        flexion(resource_->getLanguage(), term.getTerm(), forms, 1);
        for (const std::string& form : forms) forcedTerms_.emplace(form, term.getTypeId());
    }
}

void CTypeSet::indexLists() {
    // Types are visited by rising index. A word listed by types 2 and 5 therefore stays with 2,
    // and the holders of each keyword end up sorted, on which typeByLists() relies to stop early.
    for (std::uint32_t index = 0; index < types_.size(); ++index) {
        const CType& type = *types_[index];
        if (type.isNonLing()) continue;
        for (const std::string& word : type.words()) firstTypeByWord_.emplace(word, index);
        for (const auto& [keyword, anchor] : type.keywords())
            typesByKeyword_[keyword].push_back({index, anchor});
    }
}

// Equal keys of a multimap keep their order of insertion, so lower_bound gives the type that was
// added first.
const CType* CTypeSet::findFirst(std::string_view name) const {
    const auto first = typesByName_.lower_bound(name);
    return first != typesByName_.end() && first->first == name ? &first->second : nullptr;
}

const CType* CTypeSet::findType(std::string_view name) const {
    const CType* type = findFirst(name);
    return type != nullptr && !type->isUserDefined() ? type : nullptr;
}

const CType* CTypeSet::getWordType(std::string_view word) const {
    return mode_ == kResourceTerms ? typeByLists(word) : typeHeuristically(word);
}

/// The first type, in the resource's order, that lists the word or one of its keywords in a place that its
/// anchor allows.
const CType* CTypeSet::typeByLists(std::string_view word) const {
    // A forced term whose type id is unknown is not an error; the word goes on to the lists.
    if (const auto forced = forcedTerms_.find(word); forced != forcedTerms_.end()) {
        if (const auto type = typesById_.find(forced->second); type != typesById_.end()) return type->second;
    }
    constexpr auto kNone = std::numeric_limits<std::uint32_t>::max();
    const auto listed = firstTypeByWord_.find(word);
    // This is the lowest rank found so far, and keywords can only lower it. kNone is above every
    // index, so any holder beats it, and at rank 0 the loop can stop.
    std::uint32_t first = listed != firstTypeByWord_.end() ? listed->second : kNone;

    // Keywords count only in a text of several pieces.
    TermPieces pieces(word);
    for (bool firstPiece = true; pieces.hasMore() && first != 0; firstPiece = false) {
        const std::string_view piece = pieces.next();
        const bool lastPiece = !pieces.hasMore();
        if (firstPiece && lastPiece) break;
        const auto holders = typesByKeyword_.find(piece);
        if (holders == typesByKeyword_.end()) continue;
        for (const KeywordHolder& holder : holders->second) {
            // The holders are sorted, so none after this one can improve the result. If the word
            // itself is listed by type 4 and a piece is held by types 2 and 3, 2 is tried first;
            // if its anchor refuses, 3 is tried and wins.
            if (holder.type >= first) break;
            if (CType::anchorAllows(holder.anchor, firstPiece, lastPiece)) first = holder.type;
        }
    }
    return first != kNone ? types_[first] : nullptr;
}

// The order of the tests decides between types: web host, trade mark, Organization, Product,
// Person, Location. The first two return at once, even with null when the type is absent or
// user-defined.
const CType* CTypeSet::typeHeuristically(std::string_view word) const {
    TermPieces pieces(word);
    const std::string_view firstPiece = pieces.next();
    const bool severalPieces = pieces.hasMore();

    if (!severalPieces && word.starts_with("www.") && !containsChar(word, '/')) return organization_;
    if (endsWithTradeMark(word)) return product_;
    for (const CType* type : {organization_, product_}) {
        if (knows(type, word)) return type;
    }

    // A person needs several pieces and no "'s". "Mary's" splits into "Mary" and "s", so without
    // the second test it would pass as a name of two pieces.
    const CType* person = severalPieces && !contains(word, "'s") ? person_ : nullptr;
    // A known first piece is enough: "John Smith" is a person if "John" is one of the words.
    if (person != nullptr && (person->hasWord(firstPiece) || knows(person, word))) return person;

    // Hyphens become blanks in a copy, so "Stratford-upon-Avon" is looked up as "Stratford upon
    // Avon" and its parts can match keywords.
    std::string place(word);
    std::replace(place.begin(), place.end(), '-', ' ');
    return knows(location_, place) ? location_ : nullptr;
}

void CTypeSet::mapDuplicateTypeIds(std::map<int, int>& firstIds) const {
    for (const auto& [name, type] : typesByName_) {
        // With ids 3, 7 and 9 under one name, 7 and 9 map to 3, and 3 gets no entry.
        if (const CType* first = findFirst(name); first != &type)
            firstIds.emplace(type.getId(), first->getId());
    }
}

// The iterator walks the set's own map, so the set must outlive it.
IVyrmTypeIterator* CTypeSet::createTypeIterator() { return new CTypeIterator(typesByName_); }

}  // namespace OVEX

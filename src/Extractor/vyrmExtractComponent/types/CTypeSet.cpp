/*
 * Gathers the types of a resource with their words and gives a term its type. load() adds the
 * built-in type, then those of the resource in order, and reads words from compiled dictionaries,
 * resource lists or both, depending on the mode. With resource lists alone, a term is looked up
 * among the forced terms and then in one type after another. Otherwise a fixed sequence of tests
 * on a few named types decides. load() must run first, since every lookup reads what it stored.
 */
#include "Extractor/vyrmExtractComponent/types/CTypeSet.h"

#include <algorithm>
#include <memory>

#include "Extractor/inflection/Flexion.h"
#include "Extractor/vyrmExtractComponent/types/TermPieces.h"
#include "common/Paths.h"
#include "common/Windows1252.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

using TypesByName = std::multimap<std::string, CType, std::less<>>;

// Goes through the types by name and leaves out one whose code equals that of the type before it.
// hasMore() does the skipping and remembers the code, so each next() needs exactly one call of it
// beforehand.
class CTypeIterator final : public IVyrmTypeIterator {
public:
    explicit CTypeIterator(TypesByName& types) : position_(types.begin()), end_(types.end()) {}

    bool hasMore() override {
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

// A mark counts only after other text, as in "Acme(r)"; the single word "®" is the one exception.
bool endsWithTradeMark(std::string_view word) {
    constexpr std::string_view kMarks[] = {"(tm)", "[tm]", "(r)", "(c)", "[r]",
                                           "[c]",  "™"_w,  "®"_w, "©"_w, "&#8482;"};
    const auto endsWord = [word](std::string_view mark) {
        return word.size() > mark.size() && word.ends_with(mark);
    };
    return word == "®"_w || std::any_of(std::begin(kMarks), std::end(kMarks), endsWord);
}

// Accepts a missing type, so callers can pass the result of findType() unchecked.
bool knows(const CType* type, std::string_view word) {
    return type != nullptr && (type->hasWord(word) || type->matchesKeywords(word));
}

}  // namespace

void CTypeSet::load(const std::string& rootDir) {
    const CType antiLink;
    // The map's elements stay at their address when others are added, so pointers to them can be
    // kept. This type is absent from types_, and so only a forced term can lead typeByLists() to
    // it.
    typesById_.emplace(antiLink.getId(), &typesByName_.emplace(antiLink.getName(), antiLink)->second);

    const std::unique_ptr<IVyrmResourceTypeIterator> resourceTypes{resource_->createTypeIterator()};
    while (resourceTypes->hasMore()) addType(*resourceTypes->next(), rootDir);
    if (mode_ == kResourceTerms) loadForcedTerms();
}

void CTypeSet::addType(const IVyrmResourceType& resourceType, const std::string& rootDir) {
    const std::string& name = resourceType.getName();
    // The lookup comes before the insertion, so it can only find an earlier type of that name. Its
    // code is handed down to a type that has none, and then selects the "term,X" entries the type
    // accepts.
    const CType* namesake = resourceType.getCode().empty() ? findFirst(name) : nullptr;
    CType& type = typesByName_
                      .emplace(name, CType(resourceType, namesake != nullptr ? namesake->getCode()
                                                                             : resourceType.getCode()))
                      ->second;
    // This order settles which type wins when several know a word.
    types_.push_back(&type);
    typesById_.emplace(type.getId(), &type);
    if (type.isNonLing()) return;

    // A user-defined type gets no words from a compiled dictionary, and in that mode stays empty.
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
        forcedTerms_.emplace(term.getTerm(), term.getTypeId());
        flexion(resource_->getLanguage(), term.getTerm(), forms, 1);
        // Inflected forms carry the type id of their base term, unless the form is already there
        // with an id of its own.
        for (const std::string& form : forms) forcedTerms_.emplace(form, term.getTypeId());
    }
}

// lower_bound stops at the earliest inserted of several types with one name, or at a greater name
// when there is none, hence the comparison.
const CType* CTypeSet::findFirst(std::string_view name) const {
    const auto first = typesByName_.lower_bound(name);
    return first != typesByName_.end() && first->first == name ? &first->second : nullptr;
}

const CType* CTypeSet::findType(std::string_view name) const {
    const CType* type = findFirst(name);
    return type != nullptr && !type->isUserDefined() ? type : nullptr;
}

// Forced terms are loaded in kResourceTerms only, so the other modes never consult them.
const CType* CTypeSet::getWordType(std::string_view word) const {
    return mode_ == kResourceTerms ? typeByLists(word) : typeHeuristically(word);
}

const CType* CTypeSet::typeByLists(std::string_view word) const {
    if (const auto forced = forcedTerms_.find(word); forced != forcedTerms_.end()) {
        // If no type has the forced id, the search continues with the lists.
        if (const auto type = typesById_.find(forced->second); type != typesById_.end()) return type->second;
    }
    // The first type that knows the word wins, by whichever means. If type 1 matches only a
    // keyword of "Bank of England" and type 2 lists the whole text, the result is type 1.
    for (const CType* type : types_) {
        if (!type->isNonLing() && knows(type, word)) return type;
    }
    return nullptr;
}

const CType* CTypeSet::typeHeuristically(std::string_view word) const {
    TermPieces pieces(word);
    const std::string_view firstPiece = pieces.next();
    const bool severalPieces = pieces.hasMore();

    if (!severalPieces && word.starts_with("www.") && !containsChar(word, '/'))
        return findType("Organization");
    // A trade mark ends the search, even when there is no usable Product type and the result is
    // null.
    if (endsWithTradeMark(word)) return findType("Product");
    for (const std::string_view name : {"Organization", "Product"}) {
        if (const CType* type = findType(name); knows(type, word)) return type;
    }

    // The possessive test is needed because an apostrophe separates pieces, so "Anna's" would
    // otherwise count as two.
    const CType* person = severalPieces && !contains(word, "'s") ? findType("Person") : nullptr;
    // The first piece alone can decide: "Anna Miller" is a person when "Anna" is a listed word.
    if (person != nullptr && (person->hasWord(firstPiece) || knows(person, word))) return person;

    // Places are compared with blanks for hyphens, so "Baden-Baden" is looked up as "Baden Baden".
    // That also makes two pieces of it, which keyword matching requires.
    std::string place(word);
    std::replace(place.begin(), place.end(), '-', ' ');
    const CType* location = findType("Location");
    return knows(location, place) ? location : nullptr;
}

void CTypeSet::mapDuplicateTypeIds(std::map<int, int>& firstIds) const {
    for (const auto& [name, type] : typesByName_) {
        // Addresses are compared, so only the first type of a name is left out. Ids 4 and 8 under
        // one name give the single entry 8 to 4.
        if (const CType* first = findFirst(name); first != &type)
            firstIds.emplace(type.getId(), first->getId());
    }
}

// The iterator refers to this set's map and must not be used after the set is gone.
IVyrmTypeIterator* CTypeSet::createTypeIterator() { return new CTypeIterator(typesByName_); }

}  // namespace OVEX

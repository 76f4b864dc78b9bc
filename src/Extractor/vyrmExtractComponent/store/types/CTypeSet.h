#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Extractor/vyrmExtractComponent/store/types/CType.h"
#include "vyrcore/IVyrmTypeIterator.h"

namespace OVEX {

class IVyrmResource;

/// The types of a resource, and the rules that give one to a term. Once loaded it is only read,
/// and may be used by many threads at once.
class CTypeSet {
public:
    /// Where the types' words come from, and how a term is typed.
    enum Mode : int {
        kResourceTerms = 0,         ///< the resource's lists; typed by forced terms, words and keywords
        kCompiledDictionaries = 1,  ///< the compiled type dictionaries; typed heuristically
        kAllWords = 2,              ///< both; typed heuristically
    };

    /// The resource is borrowed, and used only by load().
    CTypeSet(IVyrmResource* resource, int mode) : resource_(resource), mode_(mode) {}
    CTypeSet(const CTypeSet&) = delete;
    CTypeSet& operator=(const CTypeSet&) = delete;

    /// Reads the types and their words, once. Missing compiled dictionaries are no error.
    void load(const std::string& rootDir);
    int getMode() const { return mode_; }

    /// The first type of that name, unless it is user-defined; else null.
    const CType* findType(std::string_view name) const;
    /// Null when no type applies.
    const CType* getWordType(std::string_view word) const;
    /// Maps the id of every later type of a name to the id of the first.
    void mapDuplicateTypeIds(std::map<int, int>& firstIds) const;
    /// In name order, without the types that repeat the code before them. The caller deletes it.
    IVyrmTypeIterator* createTypeIterator();

private:
    const CType* findFirst(std::string_view name) const;
    void addType(const IVyrmResourceType& resourceType, const std::string& rootDir);
    void loadForcedTerms();
    void indexLists();
    const CType* typeByLists(std::string_view word) const;
    const CType* typeHeuristically(std::string_view word) const;

    /// A type that holds a keyword, by its place in types_.
    struct KeywordHolder {
        std::uint32_t type;
        TypeAnchor anchor;
    };

    IVyrmResource* resource_;
    int mode_;
    std::multimap<std::string, CType, std::less<>> typesByName_;
    std::map<int, const CType*> typesById_;
    std::vector<const CType*> types_;  ///< in the resource's order
    StringMap<int> forcedTerms_;       ///< to their type ids
    /// The lists of all types at once, so that a word is looked up once rather than once per type: each
    /// word to the first type that lists it, each keyword to the types that list it, in their order. The
    /// views point into the types' own lists.
    std::unordered_map<std::string_view, std::uint32_t> firstTypeByWord_;
    std::unordered_map<std::string_view, std::vector<KeywordHolder>> typesByKeyword_;
    /// The types that typing by heuristics asks for, found once.
    const CType* organization_ = nullptr;
    const CType* product_ = nullptr;
    const CType* person_ = nullptr;
    const CType* location_ = nullptr;
};

}  // namespace OVEX

#pragma once

#include <string>
#include <vector>

#include "Extractor/vyrmExtractComponent/store/language/LanguageDictionnary.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {

class IProjectServices;
class PosPatternSet;
class VyrmDico;

/// Prepares a pass: turns the resource's lists into a language dictionary and patterns, and gives
/// the extraction dictionary its typed terms and its type sets.
class ResourceLoader {
public:
    ResourceLoader(VyrmDico& dico, LanguageDictionnary& dictionary, PosPatternSet& patterns);

    void load();

private:
    using TypeTermList = void (IVyrmResourceType::*)(std::vector<VyrmResourceTypeTerm>&) const;

    void loadUserTerms();
    LanguageDictionnary::TermMap collectTypeTerms(TypeTermList list) const;
    LanguageDictionnary::TermMap collectForcedSynonyms() const;
    void addTypedConcepts(const LanguageDictionnary::TermMap& typeTerms);
    void loadKnownWords();
    void loadPatterns();
    void loadPatternLine(const std::string& line);
    void applyForcedTypes();

    VyrmDico& dico_;
    IProjectServices& project_;
    IVyrmResource& resource_;
    LanguageDictionnary& dictionary_;
    PosPatternSet& patterns_;
};

}  // namespace OVEX

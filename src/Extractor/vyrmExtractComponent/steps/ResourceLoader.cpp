// The order matters throughout: of two entries with one text the language dictionary keeps the
// first, so the user's terms go in before the compiled dictionary, and plain words last.
#include "Extractor/vyrmExtractComponent/steps/ResourceLoader.h"

#include <memory>

#include "Extractor/inflection/Flexion.h"
#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/store/language/PosPatternSet.h"
#include "Extractor/vyrmExtractComponent/store/matcher/StrictHyphensScope.h"
#include "Extractor/vyrmExtractComponent/store/types/CTypeSet.h"
#include "Extractor/vyrmGroupingComponent/rules/SynonymesLoader.h"
#include "common/files/Paths.h"
#include "common/messages/Reporting.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

// The length is given by hand because a single char has no terminating null to measure by.
constexpr std::string_view kUnknownCode{&kPosUnknown, 1};
constexpr std::string_view kStopCode{&kPosStop, 1};

/// A rewrite rule reads "*a->b": the code at the first place becomes the one at the second.
constexpr char kRewriteMark = '*';
// In "*a->b" the mark is at 0, the old code at 1, the arrow at 2 and 3, and the new code at 4.
constexpr std::size_t kRewriteFrom = 1;
constexpr std::size_t kRewriteTo = 4;

LanguageDictionnaryTerm forcedTerm(const std::string& text, std::string_view codes, int typeId,
                                   bool inflected) {
    LanguageDictionnaryTerm term;
    term.assign(text, codes);
    term.typeId = typeId;
    term.forced = true;
    term.inflected = inflected;
    return term;
}

/// A phrase must stand by itself, while a word may still join a longer term.
std::string_view codesOfForm(const std::string& form) {
    return containsChar(form, ' ') ? kStopCode : kUnknownCode;
}

}  // namespace

ResourceLoader::ResourceLoader(VyrmDico& dico, LanguageDictionnary& dictionary, PosPatternSet& patterns)
    : dico_(dico),
      project_(*dico.getProject()),
      resource_(*project_.getResource()),
      dictionary_(dictionary),
      patterns_(patterns) {}

// Forced types are applied last because that step only changes entries and concepts that already
// exist, and it has to override the types set by the earlier steps.
void ResourceLoader::load() {
    // Null stands in for the non-linguistic entities when their extraction is off.
    dictionary_.borrow(project_.getNormalizationContext(),
                       resource_.isExtractNonLing() ? project_.getNonLingEntities() : nullptr);
    loadUserTerms();
    const std::string compiled =
        IVyrmResource::getCompiledLanguageDictionary(project_.getRootDir(), resource_.getLanguage());
    dictionary_.loadDictionary(findIgnoringCase(compiled), true);

    // Used twice: as entries of the language dictionary and, through addTypedConcepts, as concepts
    // of the extraction dictionary.
    const LanguageDictionnary::TermMap typeTerms = collectTypeTerms(&IVyrmResourceType::getAddedTerms);
    dictionary_.addTerms(typeTerms);
    dictionary_.addTerms(collectForcedSynonyms());
    dico_.setSkipMarks(false);
    addTypedConcepts(typeTerms);

    loadKnownWords();
    loadPatterns();

    std::unique_ptr<CTypeSet> listedTypes{project_.createTypes(CTypeSet::kResourceTerms)};
    std::unique_ptr<CTypeSet> guessedTypes{project_.createTypes(CTypeSet::kCompiledDictionaries)};
    dico_.setTypeSets(std::move(listedTypes), std::move(guessedTypes));
    applyForcedTypes();
}

void ResourceLoader::loadUserTerms() {
    std::vector<std::string> lines;
    resource_.getUserAddedTerms(lines);
    dictionary_.addUserTerms(lines);
    resource_.getLanguageUserAddedTerms(lines);
    dictionary_.addUserTerms(lines);

    // A stop word with a 1 in its third field brings its inflected forms along.
    std::vector<std::string> forms;
    // A line needs at least three tab-separated fields: a text, the stop code alone, and exactly
    // "1". A second field that holds further codes does not qualify.
    for (const std::string& line : lines) {
        const std::vector<std::string_view> fields = splitFields(line, '\t');
        if (fields.size() < 3 || fields[0].empty() || fields[1] != kStopCode || fields[2] != "1") continue;
        flexion(resource_.getLanguage(), std::string(fields[0]), forms, 1);
        for (const std::string& form : forms) dictionary_.addTerm(form, kStopCode);
    }
}

// `list` selects which of a type's term lists is read, so that added terms and keywords share this
// code.
LanguageDictionnary::TermMap ResourceLoader::collectTypeTerms(TypeTermList list) const {
    LanguageDictionnary::TermMap terms;
    std::vector<VyrmResourceTypeTerm> entries;
    std::vector<std::string> forms;
    for (const std::unique_ptr<IVyrmResourceTypeIterator> types{resource_.createTypeIterator()};
         types->hasMore();) {
        const IVyrmResourceType& type = *types->next();
        if (!type.hasTerms()) continue;
        (type.*list)(entries);
        for (const VyrmResourceTypeTerm& entry : entries) {
            if (entry.term.empty()) continue;
            // A listed term outranks an inflected form, whatever the order. If type 5 lists "cat"
            // and inflection yields "cats", an entry "cats" under type 7 later turns it into type
            // 7, not inflected; had it come first, try_emplace would drop the inflected form. If
            // two types list the same text, the later one gives the type.
            LanguageDictionnaryTerm& term =
                terms.try_emplace(entry.term, forcedTerm(entry.term, kUnknownCode, type.getId(), false))
                    .first->second;
            term.typeId = type.getId();
            term.inflected = false;

            if (entry.inflect == 0) continue;
            flexion(resource_.getLanguage(), entry.term, forms, entry.inflect);
            for (const std::string& form : forms)
                terms.try_emplace(form, forcedTerm(form, codesOfForm(form), type.getId(), true));
        }
    }
    return terms;
}

LanguageDictionnary::TermMap ResourceLoader::collectForcedSynonyms() const {
    SynonymesForced synonyms;
    synonyms.load(resource_);
    LanguageDictionnary::TermMap terms;
    // A text that comes up more than once is entered once; a phrase gets the stop code and a
    // single word the unknown code.
    for (const std::string& text : synonyms.getTerms())
        terms.try_emplace(text, forcedTerm(text, codesOfForm(text), kNoTypeId, false));
    return terms;
}

void ResourceLoader::addTypedConcepts(const LanguageDictionnary::TermMap& typeTerms) {
    const StrictHyphensScope strictHyphens(dico_);
    for (const auto& [text, entry] : typeTerms) {
        // An existing concept is looked up first and retyped, so that the type from the lists wins
        // over the one it had.
        VyrmConcept* term = dico_.findTerm(text);
        if (term != nullptr) {
            term->setTypeId(entry.typeId);
        } else {
            term = dico_.findOrAddTerm(text, entry.typeId);
        }
        // No concept came of the text, so there is nothing to mark.
        if (term == nullptr) continue;
        term->setInflectedTerm(entry.inflected);
        term->setForcedTerm(entry.forced);
    }
}

/// Abbreviations and the types' keywords, which must not be cut or taken for anything else.
void ResourceLoader::loadKnownWords() {
    std::vector<std::string> abbreviations;
    resource_.getAbbreviations(abbreviations);
    for (const std::string& text : abbreviations) dictionary_.addTerm(text, kUnknownCode);
    // Only the texts matter here; the type ids and flags that collectTypeTerms fills in are
    // dropped.
    for (const auto& [text, entry] : collectTypeTerms(&IVyrmResourceType::getKeywordTerms))
        dictionary_.addTerm(text, kUnknownCode);
}

void ResourceLoader::loadPatterns() {
    patterns_.setCallback(resource_.getCallback());
    std::vector<std::string> lines;
    resource_.getDynamicPosPatterns(lines);
    for (const std::string& line : lines) loadPatternLine(line);

    // This one-code pattern goes in whatever the settings, while the groups below each depend on a
    // switch.
    patterns_.addPattern({&kPosEntity, 1});
    if (resource_.isExtractUniterms()) {
        for (const char* pattern : {"u", "n"}) patterns_.addPattern(pattern);
    }
    if (resource_.isUpperCase()) {
        for (const char* pattern : {"Z", "ZZ", "ZZZ", "ZZZZ"}) patterns_.addPattern(pattern);
    }
}

void ResourceLoader::loadPatternLine(const std::string& line) {
    if (line.empty()) return;
    if (line.front() == kRewriteMark) {
        // "*a->b" has 5 bytes and passes; a rule of 4 bytes or fewer has no target code and is
        // skipped without a message. The arrow itself is not checked.
        if (line.size() > kRewriteTo) dictionary_.replacePartOfSpeech(line[kRewriteFrom], line[kRewriteTo]);
    } else if (!patterns_.addPattern(line)) {
        // A refused pattern is reported as a warning, and loading goes on with the next line.
        reportMessage(resource_.getCallback(), 0, StatusMessage::kWarning,
                      "part-of-speech pattern ignored (too many wildcards or codes): '" + line + "'");
    }
}

void ResourceLoader::applyForcedTypes() {
    for (const std::unique_ptr<IVyrmResourceForcedTypeTermIterator> terms{
             resource_.createForcedTypeTermIterator()};
         terms->hasMore();) {
        const IVyrmResourceForcedTypeTerm& forced = *terms->next();
        // Both stores are updated independently, since a term may be present in one and not the
        // other; a term found in neither is not added.
        if (LanguageDictionnaryTerm* entry = dictionary_.find(forced.getTerm()))
            entry->typeId = forced.getTypeId();
        if (VyrmConcept* term = dico_.findTerm(forced.getTerm())) term->setTypeId(forced.getTypeId());
    }
}

}  // namespace OVEX

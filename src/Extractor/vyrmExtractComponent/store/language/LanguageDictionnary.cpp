/*
 * Fills one matcher with separators and terms, whose storage belongs to the term factory. File
 * records pass through merge, user lines through addTerm, and both end in addCopy, which makes the
 * lasting entry. Loading and addTerms look up existing entries with the borrowed normalization
 * context, so borrow comes before them. Parsers get plain pointers to the matcher and the borrowed
 * objects.
 */
#include "Extractor/vyrmExtractComponent/store/language/LanguageDictionnary.h"

#include "Extractor/vyrmExtractComponent/store/language/LanguageDictionnaryTermIterator.h"
#include "Extractor/vyrmExtractComponent/store/matcher/Separators.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr std::uint16_t kMatcherDepth = 10;
constexpr std::size_t kLongestUserTerm = 999;
constexpr std::size_t kMostUserCodes = 9;

}  // namespace

LanguageDictionnary::LanguageDictionnary() {
    matcher_.setDepth(kMatcherDepth);
    matcher_.setStrictHyphens(true);
    matcher_.setSkipPossessive(true);
    addSeparators();
}

void LanguageDictionnary::addSeparators() {
    for (const Separator& separator : kSeparators) {
        // Separators come from the same factory as terms, which is what makes the downcast in find
        // valid for them too.
        LanguageDictionnaryTerm* entry = termFactory_.createTerm();
        entry->setMatchType(separator.kind);
        entry->text = separator.form;
        matcher_.addTerm(entry);
    }
}

void LanguageDictionnary::borrow(const NormalizationContext* context, CNonLingEntities* nonLingEntities) {
    normalizationContext_ = context;
    nonLingEntities_ = nonLingEntities;
}

void LanguageDictionnary::loadDictionary(const std::string& path, bool compiled) {
    const auto mergeAll = [this](ILanguageDictionnaryTermIterator&& records) {
        while (records.next()) merge(records.current());
    };
    if (compiled) {
        mergeAll(CompiledLanguageDictionnaryTermIterator(path));
    } else {
        mergeAll(SourceLanguageDictionnaryTermIterator(path));
    }
}

void LanguageDictionnary::merge(const LanguageDictionnaryTerm& term) {
    LanguageDictionnaryTerm* entry = find(term.text);
    // The look-up can also return an entry in another letter case, so the texts are compared byte
    // for byte. An exact duplicate passes on its two flags, while the parts of speech and the type
    // of the first entry stay.
    if (entry != nullptr && entry->text == term.text) {
        entry->inflected = term.inflected;
        entry->forced = term.forced;
    } else {
        addCopy(term);
    }
}

void LanguageDictionnary::addCopy(const LanguageDictionnaryTerm& term) {
    if (term.text.empty()) return;
    // The matcher gets a pointer, so the caller's term, often a temporary or an iterator's reused
    // record, is copied to a fixed address first.
    LanguageDictionnaryTerm* entry = termFactory_.createTerm();
    *entry = term;
    matcher_.addTerm(entry);
}

void LanguageDictionnary::addUserTerms(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::vector<std::string_view> fields = splitFields(line, '\t');
        // A line without a tab gets empty codes, and fields after the second are dropped. An empty
        // line gives an empty text, which addCopy ignores.
        fields.resize(2);
        addTerm(fields[0].substr(0, kLongestUserTerm), fields[1].substr(0, kMostUserCodes));
    }
}

void LanguageDictionnary::addTerm(std::string_view text, std::string_view codes) {
    LanguageDictionnaryTerm term;
    term.assign(text, codes);
    addCopy(term);
}

void LanguageDictionnary::addTerms(const TermMap& terms) {
    for (const auto& [text, term] : terms) {
        if (LanguageDictionnaryTerm* entry = find(text)) {
            entry->forced = true;
            // The parts of speech already there are kept; those of the given term are not used.
            entry->typeId = term.typeId;
        } else {
            addCopy(term);
        }
    }
}

void LanguageDictionnary::replacePartOfSpeech(PartOfSpeech from, PartOfSpeech to) {
    for (const auto entries = matcher_.createIterator(kSelectPlainTerms); entries->hasMore();) {
        auto& entry = static_cast<LanguageDictionnaryTerm&>(*entries->next());
        if (!entry.hasPartOfSpeech(from)) continue;
        // Assigning one character drops the other codes: with n to s, an entry "nv" becomes "s".
        entry.partsOfSpeech = to;
        entry.posRewritten = true;
    }
}

LanguageDictionnaryTerm* LanguageDictionnary::find(std::string_view text) {
    return static_cast<LanguageDictionnaryTerm*>(matcher_.findWhole(text, kSelectAll, normalizationContext_));
}

std::unique_ptr<LanguageDictionnaryParser> LanguageDictionnary::createParser(int maxWordLength) const {
    auto parser = std::make_unique<LanguageDictionnaryParser>();
    parser->matcher = &matcher_;
    // The pointer is copied as it is now, so a later borrow does not reach parsers already made.
    parser->normalizationContext = normalizationContext_;
    parser->nonLingEntities = nonLingEntities_;
    parser->maxWordLength = maxWordLength;
    return parser;
}

void LanguageDictionnary::clear() {
    // The matcher points at the factory's entries, so it is emptied before they are destroyed.
    matcher_.clear();
    termFactory_.reset();
    borrow(nullptr, nullptr);
    addSeparators();
}

}  // namespace OVEX

// The normal forms and grouping keys of a concept. A key is put together from one part per word, so
// that plurals, accents, inner articles and, in a sorted key, the order of the words do not count.
#include "Extractor/vyrmExtractComponent/store/concepts/ConceptKeys.h"

#include <algorithm>
#include <span>

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/ThreadScratch.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/store/concepts/WordRules.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageWordSets.h"
#include "Extractor/vyrmGroupingComponent/rules/FuzzyKeyBuilder.h"
#include "vyrcore/IVyrmResource.h"
#include "vyrcore/VyrmConcept.h"

namespace OVEX {
namespace {

constexpr std::string_view kHyphen = "-";

void appendWord(std::string& text, std::string_view word) {
    if (word.empty()) return;
    if (!text.empty()) text += ' ';
    text += word;
}

std::string joinNormalForms(const std::vector<VyrmWord>& words, const WordRules& rules, bool typed) {
    std::string joined;
    std::string normalForm;
    for (const VyrmWord& word : words) {
        rules.normalize(word.getForm(), normalForm, typed);
        appendWord(joined, normalForm);
    }
    return joined;
}

/// Words glued end to end. While it holds one word it is a view of that word, so that the glued text of a
/// long word is not a copy of it.
class GluedText {
public:
    void append(std::string_view word) {
        if (word.empty()) return;
        if (text_.empty() && view_.empty()) {
            view_ = word;
            return;
        }
        if (text_.empty()) text_ = view_;
        text_ += word;
    }
    std::string_view view() const { return text_.empty() ? view_ : std::string_view(text_); }

private:
    std::string_view view_;
    std::string text_;
};

/// Builds one key of one concept.
class KeyBuilder {
public:
    /// With `disambiguate`, a fuzzy key heeds the minimum length and the exclusion list.
    KeyBuilder(VyrmDico& dico, VyrmConcept& term, bool fuzzy, bool disambiguate)
        : KeyBuilder(WordRules(dico, term.getTypeName()), term, fuzzy, disambiguate) {}

    KeyBuilder(const WordRules& rules, VyrmConcept& term, bool fuzzy, bool disambiguate)
        : words_(term.getWordsList()), rules_(rules), fuzzy_(fuzzy), disambiguate_(fuzzy && disambiguate) {
        term_.nonLingType = term.isNonLingEntity();
        if (disambiguate_) {
            term_.singleWord = term.isSingle();
            term_.normalizedLength = term.getNormalizedLength();
        }
    }

    /// For a concept whose words and key facts are known already.
    KeyBuilder(const WordRules& rules, const std::vector<VyrmWord>& words, const WordRules::Term& term,
               bool fuzzy, bool disambiguate)
        : words_(words), rules_(rules), term_(term), fuzzy_(fuzzy), disambiguate_(fuzzy && disambiguate) {}

    /// `normalForms`, when given, are those of the words as normalize gives them for this key.
    void appendKey(std::string& key, bool sorted,
                   const std::vector<std::string>* normalForms = nullptr) const {
        // Keys are made for every concept, on many threads: each keeps the memory of its parts.
        thread_local std::vector<Part> scratch;
        std::vector<Part>& parts = scratch;
        parts.resize(words_.size());
        for (std::size_t i = 0; i < words_.size(); ++i) {
            parts[i].word = &words_[i];
            if (normalForms) {
                parts[i].text = (*normalForms)[i];
            } else {
                parts[i].text.clear();
            }
        }
        const bool sortedParts = sorted && parts.size() > 1;
        if (sortedParts && !normalForms) normalizeParts(parts);
        if (sortedParts) sortByNormalForm(parts);
        const bool normalized = sortedParts || normalForms;
        for (Part& part : parts) computePart(*part.word, part.text, normalized);
        finalizeKey(parts, key);
        for (Part& part : parts) releaseIfLong(part.text);
    }

    /// Returns whether some word has an empty key.
    bool computeStickedKey(std::string& key, bool dropEmptyWords, bool typedNormalization) const {
        bool hasEmptyKey = false;
        std::string glued;
        std::string wordKey;
        for (const VyrmWord& word : words_) {
            rules_.computeKey(word.getForm(), wordKey, term_, fuzzy_, false);
            hasEmptyKey = hasEmptyKey || wordKey.empty();
            if (wordKey == kHyphen && rules_.typeName != "url") continue;
            if (wordKey.empty() && dropEmptyWords && (!isOuter(word) || isKeyword(word))) continue;
            glued += word.getForm();
        }
        rules_.normalize(glued, key, typedNormalization);
        return hasEmptyKey;
    }

    /// The glued keys without the surface standing in for an empty one. Returns whether some word has
    /// an empty key, else `shortened` stays as it was.
    /// `normalForms`, when given, are those of the words as normalize gives them for this key.
    bool computeGluedWords(GluedText& whole, GluedText& shortened,
                           const std::vector<std::string>* normalForms = nullptr) const {
        bool hasEmptyKey = false;
        std::string wordKey;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            const VyrmWord& word = words_[i];
            if (normalForms) {
                // Only whether a word's key is empty or a hyphen counts here, and a fuzzy key is either
                // exactly when the normal form it is made from is.
                wordKey = (*normalForms)[i];
                rules_.computeKeyOfNormalForm(word.getForm(), wordKey, term_, false, false);
            } else {
                rules_.computeKey(word.getForm(), wordKey, term_, fuzzy_, false);
            }
            hasEmptyKey = hasEmptyKey || wordKey.empty();
            if (wordKey == kHyphen && rules_.typeName != "url") continue;
            whole.append(word.getForm());
            if (wordKey.empty() && (!isOuter(word) || isKeyword(word))) continue;
            shortened.append(word.getForm());
        }
        releaseIfLong(wordKey);
        return hasEmptyKey;
    }

    /// The glued text normalized, or the surface when nothing is left of it.
    void normalizeGlued(std::string_view glued, std::string& key, bool typed,
                        const std::string& surface) const {
        rules_.normalize(glued, key, typed);
        if (key.empty()) key = surface;
    }

private:
    struct Part {
        const VyrmWord* word;
        std::string text;
    };

    bool isOuter(const VyrmWord& word) const { return &word == &words_.front() || &word == &words_.back(); }
    bool isKeyword(const VyrmWord& word) const {
        return rules_.wordSets.isSubstitutionKeyword(word.getForm());
    }

    void normalizeParts(std::vector<Part>& parts) const {
        for (Part& part : parts) rules_.normalize(part.word->getForm(), part.text, fuzzy_);
    }

    static void sortByNormalForm(std::vector<Part>& parts) {
        std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) {
            const int order = a.text.compare(b.text);
            return order != 0 ? order < 0 : a.word < b.word;
        });
    }

    /// With `normalized`, `part` holds the word's normal form already.
    void computePart(const VyrmWord& word, std::string& part, bool normalized) const {
        const bool outerEmptyWord =
            isOuter(word) && rules_.wordSets.isEmptyWord(rules_.language, word.getForm());
        if (outerEmptyWord || (words_.size() == 1 && isKeyword(word))) {
            part = word.getForm();
        } else if (normalized) {
            rules_.computeKeyOfNormalForm(word.getForm(), part, term_, fuzzy_, disambiguate_);
        } else {
            rules_.computeKey(word.getForm(), part, term_, fuzzy_, disambiguate_);
        }
    }

    /// Takes the parts' texts: the first is moved rather than copied, so a key of one long word costs no
    /// copy.
    void finalizeKey(std::span<Part> parts, std::string& key) const {
        while (!parts.empty()) {
            const std::size_t used = disambiguate_ ? appendDisambiguated(parts, key) : 0;
            if (used == 0 && (disambiguate_ || parts.front().text != kHyphen)) {
                if (key.empty()) {
                    key = std::move(parts.front().text);
                } else {
                    key += parts.front().text;
                }
            }
            parts = parts.subspan(std::max<std::size_t>(used, 1));
        }
    }

    /// Appends the shortest run of leading parts whose key the exclusion list splits, with the number
    /// of its group. Returns the length of the run, 0 when there is none.
    std::size_t appendDisambiguated(std::span<const Part> parts, std::string& key) const {
        std::string joined;
        for (std::size_t count = 1; count <= parts.size(); ++count) {
            joined += parts[count - 1].text;
            if (!rules_.fuzzyKeys.hasKeyGroupsStartingWith(joined)) break;
            if (!rules_.fuzzyKeys.hasKeyGroups(joined)) continue;
            const std::string result = rules_.fuzzyKeys.disambiguateKey(joined, spanForm(parts.first(count)));
            if (result != joined) {
                key += result;
                return count;
            }
        }
        return 0;
    }

    /// The words as the exclusion list would spell them: without empty words and plural s.
    std::string spanForm(std::span<const Part> parts) const {
        std::string form;
        std::string stem;
        for (const Part& part : parts) {
            const std::string& word = part.word->getForm();
            rules_.normalize(word, stem, false);
            if (!stem.empty()) appendWord(form, stem + 's' == word ? stem : word);
        }
        LanguageWordSets::foldSpelling(rules_.language, form);
        return form;
    }

    const std::vector<VyrmWord>& words_;
    WordRules rules_;
    WordRules::Term term_;
    bool fuzzy_;
    bool disambiguate_;
};

/// The words' stems and normal forms, whose memory each thread keeps from one concept to the next.
struct WordForms {
    std::vector<std::string> stems;
    std::vector<std::string> normalForms;
};

WordForms& threadWordForms() {
    thread_local WordForms forms;
    return forms;
}

}  // namespace

/// The keys of a concept, with its words stemmed once for the word count, the choice between a sorted and
/// a plain key, and every key that is not fuzzy, and normalized once for the fuzzy keys and the length.
/// It keeps these in its thread's WordForms, so a thread has one at a time.
class TermKeys {
public:
    /// Only with `fuzzy` can fuzzy keys be asked for.
    TermKeys(IProjectServices& project, VyrmConcept& term, bool fuzzy)
        : term_(term),
          words_(term.getWordsList()),
          rules_(project, term.getTypeName()),
          fuzzy_(fuzzy),
          stems_(threadWordForms().stems),
          normalForms_(threadWordForms().normalForms) {
        unsigned stemmedWords = 0;
        stems_.resize(words_.size());
        for (std::size_t i = 0; i < words_.size(); ++i) {
            rules_.normalize(words_[i].getForm(), stems_[i], false);
            if (!stems_[i].empty()) ++stemmedWords;
        }
        const int mostPermutedWords = project.getResource()->getNbPlainPermutedWords();
        sorted_ = term.isAlpha() && (std::ssize(stems_) <= mostPermutedWords ||
                                     static_cast<int>(stemmedWords) <= mostPermutedWords);
        facts_.nonLingType = term.isNonLingEntity();
        normalForms_.resize(fuzzy ? words_.size() : 0);
        if (fuzzy) {
            for (std::size_t i = 0; i < words_.size(); ++i)
                rules_.normalize(words_[i].getForm(), normalForms_[i], true);
            facts_.singleWord = stemmedWords == 1;
            facts_.normalizedLength = term.getNormalizedLength(normalForms_);
        }
    }

    std::string get(bool fuzzy) const {
        std::string key;
        if (fuzzy) {
            KeyBuilder(rules_, words_, facts_, true, true).appendKey(key, sorted_, &normalForms_);
        } else {
            KeyBuilder(rules_, words_, plainFacts(), false, true).appendKey(key, sorted_, &stems_);
        }
        return key;
    }

    /// The glued keys, each handed to `sink` as soon as it is made, in `key`.
    void handGlued(GroupingKeySink& sink, std::string& key) const {
        const KeyBuilder builder(rules_, words_, plainFacts(), fuzzy_, false);
        GluedText whole;
        GluedText shortened;
        const bool hasEmptyKey =
            builder.computeGluedWords(whole, shortened, fuzzy_ ? &normalForms_ : &stems_);
        for (const bool typed : {true, false}) {
            normalizeGlued(builder, whole.view(), key, typed);
            sink.take(typed ? GroupingKeySink::kGluedTyped : GroupingKeySink::kGlued, key, false);
            const auto shortKind = typed ? GroupingKeySink::kGluedTypedShort : GroupingKeySink::kGluedShort;
            key.clear();
            if (hasEmptyKey) normalizeGlued(builder, shortened.view(), key, typed);
            sink.take(shortKind, key, !hasEmptyKey);
        }
    }

    /// Lets the thread's word forms go when they hold a long word.
    ~TermKeys() {
        for (std::string& stem : stems_) releaseIfLong(stem);
        for (std::string& form : normalForms_) releaseIfLong(form);
    }

private:
    /// A glued text that is the only word has its normal forms at hand.
    void normalizeGlued(const KeyBuilder& builder, std::string_view glued, std::string& key,
                        bool typed) const {
        const bool onlyWord = words_.size() == 1 && glued == words_.front().getForm();
        if (onlyWord && (fuzzy_ || !typed)) {
            key = typed ? normalForms_.front() : stems_.front();
            if (key.empty()) key = term_.getSurface();
        } else {
            builder.normalizeGlued(glued, key, typed, term_.getSurface());
        }
    }

    /// What a key that does not heed the fuzzy minimum knows of the concept.
    WordRules::Term plainFacts() const { return {.nonLingType = facts_.nonLingType}; }

    VyrmConcept& term_;
    const std::vector<VyrmWord>& words_;
    WordRules rules_;
    bool fuzzy_;
    std::vector<std::string>& stems_;
    std::vector<std::string>& normalForms_;
    WordRules::Term facts_;
    bool sorted_ = false;
};

void computeGroupingKeys(IProjectServices& project, VyrmConcept& term, bool fuzzy, GroupingKeySink& sink) {
    const TermKeys keys(project, term, fuzzy);
    // Keys are made for every concept, on many threads: each keeps the memory of one key.
    thread_local std::string key;
    key = keys.get(false);
    sink.take(GroupingKeySink::kPlain, key, false);
    key.clear();
    if (fuzzy) key = keys.get(true);
    sink.take(GroupingKeySink::kFuzzy, key, false);
    keys.handGlued(sink, key);
    releaseIfLong(key);
}

unsigned VyrmConcept::getNbWords() {
    const WordRules rules(dictionary(), {});
    unsigned count = 0;
    std::string stem;
    for (const VyrmWord& word : getWordsList()) {
        rules.normalize(word.getForm(), stem, false);
        if (!stem.empty()) ++count;
    }
    return count;
}

const char* VyrmConcept::getNormalizedForm(std::string& out) {
    out = joinNormalForms(getWordsList(), WordRules(dictionary(), {}), false);
    return out.c_str();
}

int VyrmConcept::getNormalizedLength() {
    if (normalizedLength_ == 0) {
        const WordRules rules(dictionary(), getTypeName());
        normalizedLength_ = static_cast<int>(joinNormalForms(getWordsList(), rules, true).size());
    }
    return normalizedLength_;
}

int VyrmConcept::getNormalizedLength(const std::vector<std::string>& normalForms) {
    if (normalizedLength_ == 0) {
        std::size_t length = 0;
        for (const std::string& form : normalForms) {
            if (!form.empty()) length += (length == 0 ? 0 : 1) + form.size();
        }
        normalizedLength_ = static_cast<int>(length);
    }
    return normalizedLength_;
}

std::string VyrmConcept::getKey(bool fuzzy) {
    return TermKeys(*dictionary().getProject(), *this, fuzzy).get(fuzzy);
}

void VyrmConcept::computeKey(std::string& key, bool fuzzy, bool disambiguate) {
    KeyBuilder(dictionary(), *this, fuzzy, disambiguate).appendKey(key, false);
}

void VyrmConcept::computeSortedKey(std::string& key, bool fuzzy, bool disambiguate) {
    KeyBuilder(dictionary(), *this, fuzzy, disambiguate).appendKey(key, true);
}

bool VyrmConcept::computeStickedKey(std::string& key, bool fuzzy, bool dropEmptyWords,
                                    bool typedNormalization) {
    const bool hasEmptyKey = KeyBuilder(dictionary(), *this, fuzzy, false)
                                 .computeStickedKey(key, dropEmptyWords, typedNormalization);
    if (key.empty()) key = surface_;
    return hasEmptyKey;
}

}  // namespace OVEX

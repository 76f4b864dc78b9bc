// A hit is rendered in two passes. The first fills the template with the parts' texts and types; the
// second looks each value up in the dictionary, whose lead terms and types win over the template's.

#include "Extractor/textlink/sentences/PtnMatch.h"

#include "Extractor/textlink/patterns/TlaPatternSet.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "common/encoding/CharClassTable.h"
#include "common/strings/Strings.h"
#include "vyrcore/IVyrmResource.h"
#include "vyrcore/VyrmConcept.h"

namespace OVEX {
namespace {

// Good for one render() only, since the row and the column count are not reset. It keeps
// references to its arguments, so it must not outlive the call that creates it.
class Renderer {
public:
    Renderer(const TlaPatternSet& patterns, const std::vector<PtnMatchPart>& parts, TermForm terms,
             TypeForm types)
        : patterns_(patterns),
          resource_(patterns.getResource()),
          dico_(patterns.getDico()),
          parts_(parts),
          terms_(terms),
          types_(types) {}

    void render(const PtnOutputTemplate& output, std::string& result) {
        result.clear();
        for (const std::string& word : output.getWords()) {
            // The result is written only after this loop, so leaving early returns it empty.
            if (!fillIn(word)) return;
        }
        normalizeColumns(result);
        if (result == "NULL" || result == kNullField || result == "null") result.clear();
        // A template with one tab ends with columnCount_ at 2, which is one pair, and five "Null"
        // pairs follow.
        for (std::size_t pairs = columnCount_ / 2; pairs < kOutputPairs; ++pairs) result += "\tNull\tNull";
    }

private:
    /// False when the hit has no output.
    bool fillIn(const std::string& word) {
        if (word.starts_with('$') || word.starts_with('#')) return fillInReference(word);
        if (word == "\t") {
            endColumn();
        } else if (columnCount_ % 2 == 1) {
            // Value columns are collected in both forms and reach row_ only at the next tab, when
            // endColumn() can choose between them. Type columns go to row_ at once.
            surface_ += word;
            requested_ += word;
        } else {
            // Only a single character is looked up as the sign of a type; longer text is copied as
            // it stands.
            const int typeId = word.size() == 1 ? resource_.getUniqTypeId(word) : kNoTypeId;
            row_ += typeId == kNoTypeId ? word : typeText(typeId);
        }
        return true;
    }

    bool fillInReference(std::string_view reference) {
        const PtnMatchPart* part = findPart(reference.substr(1));
        if (!part) {
            row_ += types_ == TypeForm::Name ? kUnknownTypeName : "1";
        } else if (reference.starts_with('#')) {
            row_ += typeText(part->typeId == kNoTypeId ? kUnknownTypeId : part->typeId);
        } else {
            // Only an empty part at the opening of a column cancels the hit. Once the column has
            // text, an empty part adds nothing and rendering goes on.
            if (part->surfaceText.empty() && surface_.empty()) return false;
            surface_ += part->surfaceText;
            requested_ += part->getText(terms_);
        }
        return true;
    }

    // Numbers count from 1. Null also stands for a number beyond the parts that were added: with
    // two parts, "#3" is rendered as the unknown type.
    const PtnMatchPart* findPart(std::string_view number) const {
        if (number.empty() || number.front() < '1' || number.front() > '9') return nullptr;
        const std::size_t position = stringToInt(number);
        return position <= parts_.size() ? &parts_[position - 1] : nullptr;
    }

    // Words that form a known term as they stand are not replaced by their lead terms one by one.
    void endColumn() {
        // Keeping the known surface text lets normalizeValue() find the whole term later and put
        // the lead of that term in its place, rather than a row of single leads.
        row_ += requested_ == surface_ || dico_.findTerm(surface_) ? surface_ : requested_;
        row_ += '\t';
        surface_.clear();
        requested_.clear();
        ++columnCount_;
    }

    // Fields come in pairs of value and type, and a last value without a type is written alone.
    // With leads and type ids, "cats\t1" becomes "cat\t5" if the dictionary leads "cats" to "cat"
    // and that leader has type 5.
    void normalizeColumns(std::string& result) const {
        const std::vector<std::string_view> fields = splitFields(row_, '\t');
        for (std::size_t i = 0; i < fields.size(); i += 2) {
            if (i > 0) result += '\t';
            std::string value(fields[i]);
            const VyrmConcept* term = normalizeValue(value);
            result += value;
            if (i + 1 == fields.size()) break;
            result += '\t';
            // The dictionary's type comes first, then that of a pseudo term, then the template's.
            // Pseudo terms are looked up in lower case.
            const int typeId = term ? term->getTypeId() : patterns_.getPseudoTermType(toLowerCopy(value));
            result += term || typeId != kNoTypeId ? typeText(typeId) : std::string(fields[i + 1]);
        }
    }

    /// Gives the concept whose type the value has, if there is one.
    const VyrmConcept* normalizeValue(std::string& value) const {
        const VyrmConcept* term = value.empty() || value == kNullField ? nullptr : dico_.findTerm(value);
        // A lead is written as the dictionary has it, and the type is then the leader's. Without a
        // leader the caller falls back to pseudo terms and the template.
        if (const char* lead = term && terms_ == TermForm::Lead ? term->getLeadTerm() : nullptr) {
            value = lead;
            return term->getTermLeader();
        }
        value = std::string(trim(value, " "));
        // The null field keeps its spelling; other values without a lead are put in lower case.
        if (value != kNullField) CharClassTable::instance().toLowerString(value);
        return term;
    }

    std::string typeText(int typeId) const {
        return types_ == TypeForm::Name ? resource_.getTypeName(typeId) : std::to_string(typeId);
    }

    const TlaPatternSet& patterns_;
    const IVyrmResource& resource_;
    const VyrmDico& dico_;
    const std::vector<PtnMatchPart>& parts_;
    TermForm terms_;
    TypeForm types_;

    std::string row_;
    std::size_t columnCount_ = 1;  // odd in a value column
    std::string surface_;          // the open column as the sentence has it
    std::string requested_;        // the same in the form that was asked for
};

}  // namespace

PtnMatch::PtnMatch(const TlaPatternSet& patterns, const Pattern& pattern, PtnMatchedToken tokens)
    : PtnMatchedToken(tokens), patterns_(&patterns), pattern_(&pattern) {
    parts_.reserve(pattern.getParts().size());
}

void PtnMatch::addPart(PtnMatchedToken tokens, const Sentence& sentence) {
    // Read before the part is appended, while the size of parts_ is still the index of the new
    // part.
    const int macroTypeId = pattern_->getParts()[parts_.size()].typeId;
    PtnMatchPart& part = parts_.emplace_back(PtnMatchPart{tokens, {}, {}, macroTypeId});
    // A part without tokens still takes its place in the list, so that the numbers in templates
    // keep pointing to the right parts.
    if (tokens.first < 0) return;

    const auto all = sentence.getTokens();
    for (int index = tokens.first; index <= tokens.last; ++index) {
        if (all[index].kind != kSeparatorToken) {
            part.surfaceText += all[index].text;
            // A run of separators becomes one blank, written at its last separator: "New", two
            // separators and "York" give "New York". Separators that end the part add nothing, and
            // the test against `last` keeps the look ahead inside the part.
            part.leadText += all[index].getLeadTermOrText();
        } else if (index < tokens.last && all[index + 1].kind != kSeparatorToken) {
            part.surfaceText += ' ';
            part.leadText += ' ';
        }
    }
    // Only a single token passes on its own type; a part of several tokens, or of one without a
    // type, keeps the type from the pattern.
    if (tokens.first == tokens.last && all[tokens.first].typeId != kNoTypeId) {
        part.typeId = all[tokens.first].typeId;
    }
}

const std::string& PtnMatch::renderOutput(const PtnOutputTemplate& output, std::string& result,
                                          TermForm terms, TypeForm types) const {
    Renderer(*patterns_, parts_, terms, types).render(output, result);
    return result;
}

}  // namespace OVEX

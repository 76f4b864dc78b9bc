/*
 * Rewrites a concept's text word by word. The text is put between anchors, which a rule's left
 * side can cover too, and at each word the longest matching rule either writes its target or is
 * held back and lets its words through. mayRewrite() asks the same table whether a rule starts at
 * some word, so that callers can spare the full pass. Rules have to be in the table before threads
 * call either method, since both read it without a lock.
 */
#include "Extractor/vyrmGroupingComponent/Synonymes.h"

#include "Extractor/vyrmExtractComponent/store/ThreadScratch.h"
#include "common/strings/Strings.h"
#include "vyrcore/VyrmConcept.h"

namespace OVEX {
namespace {

constexpr std::string_view kEscapedDollar = " \\$";

/// Keeps a final dollar sign from being read as the end anchor.
std::string escapeFinalDollar(std::string_view form) {
    if (!form.ends_with(kEndAnchor)) return std::string(form);
    return std::string(form.substr(0, form.size() - kEndAnchor.size())).append(kEscapedDollar);
}

std::string withAnchors(std::string_view form) {
    return std::string(kStartAnchor).append(escapeFinalDollar(form)).append(kEndAnchor);
}

void removeAnchors(std::string& text) {
    if (text.starts_with(kStartAnchor)) text.erase(0, kStartAnchor.size());
    if (text.ends_with(kEndAnchor)) text.resize(text.size() - kEndAnchor.size());
    // Checked only now, because an escaped dollar sign lies before the end anchor and reaches the
    // end of the text once that is gone.
    if (text.ends_with(kEscapedDollar))
        text.replace(text.size() - kEscapedDollar.size(), kEscapedDollar.size(), kEndAnchor);
}

/// Moves words, each with the separator that follows it, from the front of `work` to `out`.
void copyWords(std::string_view& work, int count, std::string& out) {
    for (; count > 0 && !work.empty(); --count) {
        // The search starts at 1 because what a rule leaves begins with a blank: from " b c" the
        // first piece taken is " b ".
        const std::size_t separator = work.find_first_of(SynoTable::kSeparators, 1);
        const std::string_view word = separator == work.npos ? work : work.substr(0, separator + 1);
        out += word;
        work.remove_prefix(word.size());
    }
}

bool endsWithHyphenWord(std::string_view text) {
    return text == "-" || text.ends_with(" -") || text.ends_with("'-");
}

}  // namespace

void Synonymes::addNonLingRules(const std::vector<VyrmConcept*>& terms) {
    std::string normalForm;
    for (const VyrmConcept* term : terms) {
        if (term->getMatchType() == kMatchPseudoTerm || !term->isNonLingEntity()) continue;
        term->getNonLingNormalizedForm(normalForm);
        if (normalForm.empty()) continue;
        // The surface gets the same escape as in withAnchors(), or a rule for a text with a final
        // dollar sign would not match it.
        table_.insertRule("!" + escapeFinalDollar(term->getSurface()), normalForm,
                          SynoTable::Tokens::AsTheyStand);
    }
}

bool Synonymes::mayRewrite(std::string_view form) const {
    // Asked of every concept, on the threads of the scan: each keeps one text to anchor forms in.
    thread_local std::string anchored;
    anchored.reserve(kStartAnchor.size() + form.size() + kEscapedDollar.size() + kEndAnchor.size());
    // Has to build the same text as withAnchors(), or the answer would not hold for rewrite().
    anchored.assign(kStartAnchor);
    if (form.ends_with(kEndAnchor)) {
        anchored.append(form.substr(0, form.size() - kEndAnchor.size())).append(kEscapedDollar);
    } else {
        anchored.append(form);
    }
    anchored.append(kEndAnchor);
    const bool found = table_.matchesAnywhere(anchored);
    releaseIfLong(anchored);
    return found;
}

int Synonymes::rewrite(std::string_view form, std::string& out, RewriteMemo& memo,
                       bool& fullySubstituted) const {
    const std::string anchored = withAnchors(form);
    out.clear();
    int applied = 0;
    int position = 0;
    for (std::string_view work = anchored; !work.empty();) {
        const auto [rule, end] = table_.match(work);
        // Position 0 is the start anchor, so a match from there to the end covers everything; at
        // position 1 a rule without anchors must equal the form. The flag is only raised, even for
        // a rule held back below, so the caller sets it to false first.
        if (rule && ((position == 0 && end == work.size()) || (position == 1 && rule->left == form)))
            fullySubstituted = true;

        if (!rule || memo.contains({rule->left, position}) || endsWithHyphenWord(work.substr(0, end))) {
            copyWords(work, rule ? countWords(rule->left) : 1, out);
            ++position;
            continue;
        }
        ++applied;
        std::string_view target = rule->target;
        for (int i = 0; !SynoTable::takeWord(target).empty(); ++i) memo.emplace(rule->left, position + i);
        // A match ends before the blank that follows it, and the next match steps over that blank,
        // so it is written here.
        if (work.starts_with(' ')) out += ' ';
        out += rule->target;
        work.remove_prefix(end);
    }
    removeAnchors(out);
    return applied;
}

}  // namespace OVEX

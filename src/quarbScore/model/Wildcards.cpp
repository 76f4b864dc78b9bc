/*
 * Translates a descriptor's substring and stars into a regular expression and picks terms with it.
 * matchWildcard() filters a list such as the one from wildcardCandidates(), and the ids come out
 * in the order of that list.
 */
#include "quarbScore/model/Wildcards.h"

#include <boost/regex.hpp>

#include "common/strings/Strings.h"
#include "quarbScore/model/ModelGroups.h"

namespace OVEX::qscore {
namespace {

void addStars(std::string& pattern, WildcardPos position, std::string_view before, std::string_view after) {
    if (position == WildcardPos::START || position == WildcardPos::START_AND_END) pattern.insert(0, before);
    if (position == WildcardPos::END || position == WildcardPos::START_AND_END) pattern.append(after);
}

}  // namespace

void escapeRegexChars(std::string& text) {
    static constexpr ByteSet kSpecial("$()*.?[]^+{}|\\");
    std::string escaped;
    for (const char c : text) {
        if (kSpecial.contains(c)) escaped += '\\';
        escaped += c;
    }
    text = std::move(escaped);
}

std::string substringToRegex(const Descriptor_& descriptor) {
    std::string pattern = descriptor.getSubstring();
    // Escaping has to come before the stars are added, or their own brackets and dots would be
    // matched literally.
    escapeRegexChars(pattern);
    addStars(pattern, descriptor.getAStar(), "([^ ]*)?", "([^ ]*)?");
    // The word star is added last so that it lies outside the attached one: loan with an attached
    // star at the end and a word star at the start gives ((.*) )?loan([^ ]*)?, which matches "car
    // loans".
    addStars(pattern, descriptor.getWStar(), "((.*) )?", "( (.*))?");
    return pattern;
}

SharedList<Term_> wildcardCandidates(const PlexaML& model) {
    const auto holdsCandidates = [](const lexGroup_& group) {
        return group.hasRole(kLeadTermsRole) || group.hasRole(kPseudoTermsRole);
    };
    SharedList<Term_> candidates;
    for (const auto& group : groupsOf(model, holdsCandidates)) {
        for (auto& term : objectsOf<Term_>(group->elements)) candidates.push_back(std::move(term));
    }
    return candidates;
}

std::vector<int> matchWildcard(const Descriptor_& descriptor, const SharedList<Term_>& candidates) {
    const boost::regex pattern(substringToRegex(descriptor));
    std::vector<int> ids;
    for (const auto& term : candidates) {
        const std::string& form = term->getForm();
        // Whatever the pattern matches contains the substring, so the plain search loses no match
        // and spares other terms the costlier regex.
        if (contains(form, descriptor.getSubstring()) && boost::regex_match(form, pattern)) {
            ids.push_back(term->getID());
        }
    }
    return ids;
}

}  // namespace OVEX::qscore

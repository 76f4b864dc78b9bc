/*
 * Recognises one kind of text at the start of a span, by an expression that comes from the
 * resource. init() reads the entity's settings, expands the macros in its expression through the
 * owner and compiles the result; it has to run before match(), which relies on the compiled
 * pattern. match() then retries on shorter spans while a match ends in the middle of a word or
 * number. Faults on both paths go through report() to the callback that init() stores.
 */
#include "Extractor/vyrmDocumentProcessor/entities/CNonLingEntity.h"

#include <algorithm>
#include <utility>

#include "Extractor/vyrmDocumentProcessor/entities/AccentFolding.h"
#include "Extractor/vyrmDocumentProcessor/entities/CNonLingEntities.h"
#include "Extractor/vyrmDocumentProcessor/entities/EntityPattern.h"
#include "common/encoding/CharClassTable.h"
#include "common/messages/Messages.h"
#include "common/messages/Reporting.h"
#include "common/strings/Strings.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

constexpr int kExpressionNotFound = 1299;
constexpr int kMacroNotFound = 1300;
constexpr int kBadlyWritten = 1301;
constexpr int kCompileFailed = 1302;
constexpr int kMatchFailed = 1303;

// Only a macro that refers to itself gets this far: PCRE2 compiles nothing near that size.
constexpr int kMaxExpansions = 50'000;
// The two limits stop different loops: a macro defined as itself never lengthens the text and runs
// into the count, while one that adds 2,000 bytes per round passes this length after some 525
// rounds.
constexpr std::size_t kMaxExpressionLength = 1 << 20;

constexpr std::string_view kMacroOpening = "$(";

/// Whether a match of this length would cut a word or a number in two: "12|th", "12|-13", "12|.5".
bool endsInsideToken(std::string_view text, std::size_t length) {
    // It takes two bytes after the match to judge it, so a match with fewer behind it counts as
    // whole.
    if (length + 1 >= text.size()) return false;
    const char next = text[length];
    const char afterNext = text[length + 1];
    // "12:30" goes on after "12", but in "12: " the colon is punctuation. A point counts only
    // before a digit, so a number may end a sentence.
    return CharClassTable::instance().isAlphaNumeric(next) ||
           (containsChar("-/:", next) && afterNext != ' ') || (next == '.' && isAsciiDigit(afterNext));
}

}  // namespace

bool GivenUpEntities::contains(const CNonLingEntity* entity) const {
    return std::ranges::find(entities_, entity) != entities_.end();
}

CNonLingEntity::CNonLingEntity(const CNonLingEntities& owner, std::string name, eLang language, int typeId,
                               std::string poses, NonLingEntityNormalizer* normalizer)
    : owner_(owner),
      name_(std::move(name)),
      language_(language),
      typeId_(typeId),
      poses_(std::move(poses)),
      normalizer_(normalizer),
      pattern_(std::make_unique<EntityPattern>()) {}

CNonLingEntity::~CNonLingEntity() = default;

void CNonLingEntity::init(const IVyrmResource& resource) {
    callback_ = resource.getCallback();
    // The settings for all languages are a fallback and are not merged: a single setting in the
    // entity's own language, even one that applySetting() ignores, keeps them from being read.
    if (!applySettings(resource, language_) && !applySettings(resource, kAllLanguages)) {
        report(kExpressionNotFound, name_);
    } else if (!pattern_->compile()) {
        report(kCompileFailed, name_);
    }
}

bool CNonLingEntity::applySettings(const IVyrmResource& resource, eLang language) {
    const std::unique_ptr<IVyrmResourceNonLingRegexpIterator> settings{
        resource.createNonLingRegexpIterator(language, name_)};
    bool found = false;
    for (; settings->hasMore(); found = true) applySetting(*settings->next());
    return found;
}

void CNonLingEntity::applySetting(const IVyrmResourceNonLingRegexp& setting) {
    const std::string key = setting.getName();
    if (key.starts_with("regexp")) {
        // The owner must know its macros by now, since they are expanded here and not at match
        // time.
        pattern_->setExpression(expandMacros(setting.getValue()));
    } else if (key.starts_with("caseSensitive")) {
        pattern_->setCaseSensitive(stringToInt(setting.getValue()) == 1);
    } else if (key.starts_with("accentSensitive")) {
        pattern_->setAccentSensitive(stringToInt(setting.getValue()) == 1);
    }
}

std::string CNonLingEntity::expandMacros(const std::string& written) const {
    std::string expression = written;
    int expansions = 0;
    // The search resumes at the inserted text, which may use macros itself.
    for (std::size_t at = 0; (at = expression.find(kMacroOpening, at)) != expression.npos;) {
        // A runaway gives back the expression as written, whereas the two faults below return it
        // with the macros expanded so far.
        if (++expansions > kMaxExpansions || expression.size() > kMaxExpressionLength) {
            report(kBadlyWritten, written);
            return written;
        }
        const std::size_t nameStart = at + kMacroOpening.size();
        const std::size_t closing = expression.find(')', nameStart);
        if (closing == expression.npos) {
            report(kBadlyWritten, expression);
            break;
        }
        const std::string name = expression.substr(nameStart, closing - nameStart);
        const std::string* text = owner_.findMacro(name);
        if (!text) {
            report(kMacroNotFound, name);
            break;
        }
        expression.replace(at, closing + 1 - at, *text);
    }
    return expression;
}

int CNonLingEntity::match(const char* begin, const char* end, NonLingMatch& result) const {
    const std::string_view text(begin, end);
    std::string buffer;
    GivenUpEntities alone;
    return match(text, foldAccents(text, buffer), result, alone);
}

int CNonLingEntity::match(std::string_view text, std::string_view folded, NonLingMatch& result,
                          GivenUpEntities& givenUp) const {
    // `folded` must be as long as `text`, because the loop cuts both at the same offset.
    if (givenUp.contains(this)) return kNoMatch;
    int length = kNoMatch;
    // With `\d+( k)?` on "5 kg x", the first round finds "5 k", 3 bytes, which cuts "kg" in two.
    // The next round sees only "5 " and finds "5", which a blank follows, so 1 is returned. The
    // check reads the full text, as the shortened span would hide the byte that follows.
    for (std::size_t spanLength = text.size();; spanLength = length - 1) {
        const int found = pattern_->match(text.substr(0, spanLength), folded.substr(0, spanLength));
        if (found == EntityPattern::kNoMatch) return kNoMatch;
        if (found == EntityPattern::kFailed) {
            givenUp.add(this);
            report(kMatchFailed, name_);
            return length;
        }
        // Set even for a match that is then turned down, so callers must go by the return value.
        result.length = length = found;
        if (!endsInsideToken(text, result.length)) return length;
    }
}

bool CNonLingEntity::canStartWith(std::string_view prefix) const { return pattern_->canStartWith(prefix); }

bool CNonLingEntity::canStartWith(std::string_view prefix, std::string_view folded) const {
    return pattern_->canStartWith(prefix, folded);
}

void CNonLingEntity::report(int code, std::string_view subject) const {
    const std::string text = getEngineMessage(code) + " (" + std::string(subject) + ")";
    reportMessage(callback_, code, StatusMessage::kInformation, text);
}

}  // namespace OVEX

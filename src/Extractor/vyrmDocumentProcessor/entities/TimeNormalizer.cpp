// Numbers fill the hour, the minutes and the seconds in that order. The words in between correct this:
// "past" and "to" show that the number before them was the minutes.

#include "Extractor/vyrmDocumentProcessor/entities/TimeNormalizer.h"

#include <optional>
#include <utility>

#include "Extractor/vyrmDocumentProcessor/entities/DigitNormalizer.h"
#include "Extractor/vyrmDocumentProcessor/entities/TwoDigits.h"
#include "common/encoding/Windows1252.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kQuarterHour = 15;
constexpr int kHalfHour = 30;
// Noon and midnight are both stored as this hour at first; twelve_ and the half of the day tell
// them apart.
constexpr int kHalfDay = 12;
constexpr int kDay = 24;

enum class Role { Number, Ignored, Quarter, Half, To, Past, Before, Noon, Midnight, Morning, Afternoon };

// The words of all languages apply at once.
constexpr std::pair<Role, std::string_view> kTimeWords[] = {
    {Role::Ignored,
     ". h o'clock dia e horas minutos as da et heures minutes de du le und uhr minuten las la en uur"},
    {Role::Quarter, "quarter quarto cuarto quart"},
    {Role::Half, "half meia media demi"},
    {Role::To, "to para zu"},
    {Role::Past, "past nach"},
    {Role::Before, "moins menos"},
    {Role::Noon, "noon midday midi middag mittag mediodía mediodia mezzogiorno meiodia meio-dia"_w},
    {Role::Midnight, "midnight minuit middernacht mittnacht medianoche mezzanotte meianoite meia-noite"},
    {Role::Morning, "am a.m. mañana manana noche manha noite matin mat"_w},
    {Role::Afternoon, "pm p.m. tarde soir l'apres-midi l'après-midi l'aprem"_w},
};

// These make one token of "meio dia" and of "vinte e cinco".
constexpr std::pair<std::string_view, std::string_view> kPortugueseCompounds[] = {
    {"meio dia", "meio-dia"}, {"meia noite", "meia-noite"}, {"te e ", "te"}, {"ta e ", "ta"}};

// The first list that holds the token decides, whatever its case. A token in no list counts as a
// number, which is how number words such as "five" reach the digit normalizer.
Role roleOf(std::string_view token) {
    for (const auto& [role, words] : kTimeWords) {
        for (const std::string_view word : splitFields(words, ' ')) {
            if (equalsNoCase(word, token)) return role;
        }
    }
    return Role::Number;
}

/// Cuts at blanks and colons, and wherever digits begin or end: "10h30" gives "10", "h" and "30".
std::vector<std::string> tokenize(std::string_view text) {
    std::string spaced;
    for (const char byte : text) {
        // At this point spaced ends in the previous byte of the text, and the first test keeps
        // back() off an empty string. "12.30" gives "12", "." and "30", and the "." is then
        // ignored.
        if (!spaced.empty() && isAsciiDigit(byte) != isAsciiDigit(spaced.back())) spaced += ' ';
        spaced += byte;
    }
    return splitString(spaced, " :");
}

// Collects the fields in text order. stepBack(), convertHour() and print() come afterwards, once
// each and in that order, and need an hour because they dereference hour_.
class Clock {
public:
    bool hasHour() const { return hour_.has_value(); }

    void readNumber(std::int64_t number) {
        if (!hour_) {
            hour_ = number;
        } else if (!minutes_) {
            // Only "moins" or "menos" can have set before_ here, since "to" sets it only with
            // minutes in place. "5 heures moins 10" stores 50, and stepBack() later turns the 5
            // into 4.
            minutes_ = before_ ? kMinutesPerHour - number : number;
        } else {
            seconds_ = number;
        }
    }

    void readWord(Role role) {
        switch (role) {
            case Role::Quarter: minutes_ = before_ ? kMinutesPerHour - kQuarterHour : kQuarterHour; break;
            // Thirty minutes come out the same counted forward or back, so before_ does not
            // matter.
            case Role::Half: minutes_ = kHalfHour; break;
            case Role::To: readTo(); break;
            case Role::Past: takeHourAsMinutes(); break;
            case Role::Before: before_ = true; break;
            case Role::Noon: readTwelve(role, afternoon_); break;
            case Role::Midnight: readTwelve(role, morning_); break;
            case Role::Morning: morning_ = true; break;
            case Role::Afternoon: afternoon_ = true; break;
            case Role::Number:
            case Role::Ignored: break;
        }
    }

    /// Applies "to" and "moins": the time lies in the hour before the one that the text names.
    void stepBack() {
        if (!before_) return;
        // The hour before noon is in the morning and the one before midnight is not, the opposite
        // of what readTwelve() set. "quarter to midnight" becomes 11 with afternoon_, which prints
        // as "11:45:00 p.m." in English and "23:45:00" otherwise.
        if (hour_ == kHalfDay && twelve_) {
            morning_ = twelve_ == Role::Noon;
            afternoon_ = twelve_ == Role::Midnight;
        }
        hour_ = (hour_ == 0 ? kDay : *hour_) - 1;
    }

    void convertHour(bool isEnglish) {
        std::int64_t& hour = *hour_;
        // Twelve sharp and 24 print without "a.m." or "p.m.": "noon" stays 12:00:00, and
        // "midnight", which set morning_, becomes 00:00:00. With minutes, 12 keeps its half of the
        // day, so "five past midnight" is "12:05:00 a.m." in English.
        if (hour == kDay || (hour == kHalfDay && minutes_.value_or(0) == 0 && seconds_ == 0)) {
            if (hour == kDay || morning_) hour = 0;
            morning_ = afternoon_ = false;
        } else if (isEnglish && hour > kHalfDay && hour < kDay) {
            // "15:30" becomes "03:30:00 p.m."; an hour above twelve overrules a morning word.
            hour -= kHalfDay;
            morning_ = false;
            afternoon_ = true;
        } else if (!isEnglish && hour < kHalfDay && afternoon_) {
            hour += kHalfDay;
        }
    }

    std::string print(bool isEnglish) const {
        std::string text =
            twoDigits(*hour_) + ':' + twoDigits(minutes_.value_or(0)) + ':' + twoDigits(seconds_);
        if (isEnglish && morning_) text += " a.m.";
        if (isEnglish && afternoon_) text += " p.m.";
        return text;
    }

private:
    void takeHourAsMinutes() {
        // Emptying hour_ lets the next number fill it: in "ten past five" the 10 moves to the
        // minutes and 5 becomes the hour. After "half" or "quarter" there is no hour yet, and the
        // minutes stay.
        if (hour_) minutes_ = std::exchange(hour_, std::nullopt);
    }

    void readTo() {
        takeHourAsMinutes();
        if (minutes_) minutes_ = kMinutesPerHour - *minutes_;
        // A "to" with no minutes before it, as in "to five", counts nothing back.
        before_ = minutes_.has_value();
    }

    // Writes the hour directly, so the word in "12 noon" repeats the hour and is not taken for
    // minutes.
    void readTwelve(Role role, bool& halfOfDay) {
        hour_ = kHalfDay;
        twelve_ = role;
        halfOfDay = true;
    }

    std::optional<std::int64_t> hour_;
    // Empty is not the same as 0: in "10:00:30" the "00" fills this field, so the 30 goes on to
    // the seconds.
    std::optional<std::int64_t> minutes_;
    std::int64_t seconds_ = 0;
    std::optional<Role> twelve_;  ///< Noon or Midnight, when the hour came as such a word.
    bool before_ = false;
    bool morning_ = false;
    bool afternoon_ = false;
};

}  // namespace

int TimeNormalizer::normalize(std::string& text) {
    // The work is done on a copy, so text keeps its content when no hour is found.
    std::string words = text;
    if (language() == kPortuguese) {
        // This must precede tokenize(), which cuts at blanks: left apart, "meia noite" would read
        // as a half and a morning word, without an hour.
        for (const auto& [apart, joined] : kPortugueseCompounds) replaceAll(words, apart, joined);
    }
    Clock clock;
    for (const std::string& token : tokenize(words)) {
        if (const Role role = roleOf(token); role != Role::Number) {
            clock.readWord(role);
        } else {
            clock.readNumber(stringToInt(digits().normalizeNumber(token, DecimalComma::Off)));
        }
    }
    if (!clock.hasHour()) return kNotNormalized;

    const bool isEnglish = language() == kEnglish;
    // The conversion needs the final hour. In "vinte para as cinco da tarde" the 20 becomes 40
    // minutes, 5 steps back to 4, and only then are 12 hours added, for "16:40:00".
    clock.stepBack();
    clock.convertHour(isEnglish);
    text = clock.print(isEnglish);
    return kNormalized;
}

}  // namespace OVEX

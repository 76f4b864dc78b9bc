/*
 * Checks the normalizers that turn numbers, quantities, amounts, dates, times and identifiers into
 * standard forms. The fixture writes one shared set of definitions to nonlingnorm.ini, and derived
 * fixtures append lines to it. For each group of cases, expectForms makes a new set of
 * normalizers, picks one by name, gives it a language and then rewrites texts in place. A text may
 * be rewritten, accepted as it stands with 0, or refused with -1, and the tests keep these three
 * apart.
 */
#include <initializer_list>
#include <random>

#include <gtest/gtest.h>

#include "Extractor/vyrmDocumentProcessor/entities/NonLingEntityNormalizers.h"
#include "common/encoding/Windows1252.h"
#include "support/NativeResourceBuilder.h"

namespace OVEX {
namespace {

// A Digit line holds a word, its kind and a number. For powprefix the number is a power of ten, so
// hundred:powprefix:2 stands for 100, and for suffix it is added, so "fourteen" is 4 + 10. In the
// unit, currency and date sections the first name or symbol is the one written out, and the others
// are further spellings. The month names follow the number of the month.
constexpr std::string_view kDefinitions = R"([english/Digit]
one:num:1
two:num:2
three:num:3
four:num:4
five:num:5
ten:num:10
twelve:num:12
twenty:num:20
dozen:num:12
teen:suffix:10
hundred:powprefix:2
thousand:powprefix:3
million:powprefix:6
trillion:powprefix:12
minus:invert:0
about:sub:0
nil:prefix:0
[french/Digit]
un:num:1
deux:num:2
trois:num:3
cinq:num:5
vingt:num:20
cent:powprefix:2
cents:powprefix:2
mille:powprefix:3
millions:powprefix:6
[spanish/Digit]
cinco:num:5
[portuguese/Digit]
cinco:num:5
vinte:num:20
[Percent]
%:percent:per cent:pour cent
[Currency]
$:dollar:dollars
€:euro:euros
c:cent:cents
[Weights-Measures]
km:kilometre:kilometres
m2:square metre
m
mm
[english/Date]
1:January:jan
3:March
4:April
8:August
[french/Date]
1:janvier
5:mai
12:décembre
[german/Date]
5:Mai
)";

// Marks a case that must return -1 and leave the text as it was. A case whose form equals its text
// is different: there the call must return 0.
constexpr std::string_view kFails = "(fails)";

struct Case {
    std::string_view text;
    std::string_view form;
};

class Normalizers : public testing::Test {
protected:
    // resource_ is opened from builder_, so builder_ has to be declared first. The extra
    // definitions come after the shared ones and are appended without conversion, so they must
    // already be in Windows-1252 or plain ASCII.
    explicit Normalizers(std::string_view moreDefinitions = {})
        : resource_(
              builder_.file("nonlingnorm.ini", windows1252(kDefinitions).append(moreDefinitions)).open()) {}

    void expectForms(const std::string& name, eLang language, std::initializer_list<Case> cases) {
        // The set is new for each call, so its definitions are read again and no language carries
        // over. Within a call, one normalizer handles the cases in turn.
        NonLingEntityNormalizers set(*resource_);
        NonLingEntityNormalizer* normalizer = set.getNormalizer(name);
        ASSERT_NE(normalizer, nullptr);
        normalizer->setLanguage(language);
        for (const Case& c : cases) {
            std::string text = windows1252(c.text);
            const bool fails = c.form == kFails;
            EXPECT_EQ(normalizer->normalize(text), fails ? -1 : 0) << c.text;
            EXPECT_EQ(text, windows1252(fails ? c.text : c.form)) << c.text;
        }
    }

    test::NativeResourceBuilder builder_;
    std::unique_ptr<IVyrmResource> resource_;
};

TEST_F(Normalizers, Digits) {
    // When both separators occur, the last is the decimal one: "1.234,50" gives 1234.5 and
    // "1,234.00" gives 1234. A single comma depends on the digits: "3,50" is a decimal, "1,000" is
    // a thousand, and "2,500" is left as it stands. A leading minus is kept, a trailing one
    // dropped.
    expectForms("Digit", kEnglish,
                {{"5", "5"},
                 {"007", "7"},
                 {"000", "0"},
                 {"0.50", "0.5"},
                 {".", "0"},
                 {".5", "0.5"},
                 {"1,000", "1000"},
                 {"1.000", "1000"},
                 {"2,500", "2,500"},
                 {"3,50", "3.5"},
                 {"10.0", "10"},
                 {"1.000.000", "1000000"},
                 {"1.234,50", "1234.5"},
                 {"1,234.00", "1234"},
                 {"+1 200", "1200"},
                 {"-5", "-5"},
                 {"5-", "5"}});
}

TEST_F(Normalizers, NumberWords) {
    // Numbers are added or multiplied according to their neighbours. "Twenty-One" is 20 + 1, but
    // "two dozen" is 2 × 12, although both larger words are plain num entries. In "1.5 million 200
    // thousand" each power takes the number before it: 1500000 + 200000.
    expectForms("Digit", kEnglish,
                {{"Twenty-One", "21"},
                 {"21st", "21"},
                 {"fourteen", "14"},
                 {"two dozen", "24"},
                 {"about five", "5"},
                 {"minus five", "-5"},
                 {"hundred", "100"},
                 {"one hundred and five", "105"},
                 {"two thousand three hundred", "2300"},
                 {"five trillion", "5000000000000"},
                 {"3.5 million", "3500000"},
                 {"1.25 hundred", "125"},
                 {"1.5 million 200 thousand", "1700000"}});
    // "de" is a joiner only as a word of its own.
    expectForms("Digit", kFrench,
                {{"vingt deux", "22"}, {"cent deux", "102"}, {"trois millions de", "3000000"}});
}

TEST_F(Normalizers, PowersNest) {
    // A larger power multiplies the whole sum before it: "two hundred three thousand" is (2 × 100
    // + 3) × 1000 = 203000. A smaller power that follows takes just its own factor, so "four
    // hundred" then adds 400.
    expectForms("Digit", kEnglish,
                {{"two hundred thousand", "200000"},
                 {"two hundred three thousand", "203000"},
                 {"two hundred three thousand five", "203005"},
                 {"two hundred three thousand four hundred", "203400"},
                 {"one million two hundred three thousand", "1203000"},
                 {"two hundred three million four hundred thousand", "203400000"}});
    // A power without a factor counts once: "mille trois cents millions" is (1000 + 3 × 100) ×
    // 1000000.
    expectForms("Digit", kFrench,
                {{"cent trois mille", "103000"},
                 {"mille cent", "1100"},
                 {"mille trois cents millions", "1300000000"}});
}

TEST_F(Normalizers, WhatIsNoNumberStays) {
    // Form and text are the same here, so the call has to return 0 and not -1. Some cases are
    // close to ones that do convert: "five trillion" has a form but "one trillion five" does not.
    // Others are too large or too small, such as three trillions in a row.
    for (const std::string_view text :
         {"", "0th", "twelvish", "minus one", "five nil", "one trillion five", "trillion five",
          "99999999999th", "three thousand million five", "one trillion trillion trillion",
          "0.00000000000000000000000000000001 million"}) {
        expectForms("Digit", kEnglish, {{text, text}});
    }
}

class FaultyDefinitions : public Normalizers {
protected:
    // Three lines are refused: a word that is only a point, a line without a number and an unknown
    // kind. "twin tig." is accepted, and its blank and point do not count, which is how
    // "drieentwintig" can come to 3 + 20. The section names no language but serves Dutch.
    FaultyDefinitions()
        : Normalizers("[Digit]\n.:num:1\nacht:num\ndrie:num:3\ntien:number:10\ntwin tig.:num:20\n") {}
};

TEST_F(FaultyDefinitions, AreReportedOnceAndSkipped) {
    // The capture has to begin before expectForms, which makes the set and thereby reads the
    // definitions. Two texts are then normalized, yet each faulty line is reported once.
    testing::internal::CaptureStderr();
    expectForms("Delay", kDutch, {{"drieentwintig dagen", "23 dagen"}, {"tien dagen", "tien dagen"}});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Badly formatted line: .:num:1 in normalization initialization file: \n"
              "Badly formatted line: acht:num in normalization initialization file: \n"
              "Badly formatted line: tien:number:10 in normalization initialization file: \n");
}

TEST_F(Normalizers, Quantities) {
    // Here a lone comma before three digits is decimal, and the zeros stay: "1,500 hours" becomes
    // "1.500 hours". A unit without a number is refused.
    expectForms("Period", kEnglish,
                {{"ten days", "10 days"}, {"1,500 hours", "1.500 hours"}, {"days", kFails}});
    expectForms("Units", kEnglish,
                {{"five units", "5 units"}, {"12 unit", "12 units"}, {"5 items", "5 items"}});
    expectForms("Percent", kEnglish,
                {{"25 percent", "25%"}, {"2,500 %", "2.500%"}, {"ten per cent-", "10%"}, {"25-", kFails}});
    // A unit counts only as a whole word, so "5 kmh" is not read as km. An unlisted unit is
    // accepted after a blank, as in "3,5 yards", but refused when it is joined to the number, as
    // in "5ft".
    expectForms("Weights-Measures", kEnglish,
                {{"12 kilometres", "12km"},
                 {"twelve mm", "12mm"},
                 {"05mm", "5mm"},
                 {"two square-metre", "2m2"},
                 {"3,5 yards", "3.5 yards"},
                 {"5 kmh", "5 kmh"},
                 {"5 km", "5km"},
                 {"20 m", "20m"},
                 {"5ft", kFails}});
}

TEST_F(Normalizers, Amounts) {
    // English puts the symbol before the amount and French, below, after it. The currency must be
    // a whole word: "petrodollars" is not taken for dollars. An unlisted unit stays behind its
    // number, and a text lacking either part is refused.
    expectForms("Currency", kEnglish,
                {{"25 dollars", "$25"},
                 {"$ 1,000.00", "$1000"},
                 {"two million euros", "€2000000"},
                 {"ten petrodollars", "10 petrodollars"},
                 {"025zl", "25 zl"},
                 {"zl25", kFails},
                 {"25", kFails}});
    // In French, "cent" and "cents" are both powers of ten and names of a currency. "cent
    // centimes" starts with the number 100, whereas "trois cents" stays 3 cents and becomes
    // neither 300 nor 3c.
    expectForms("Currency", kFrench,
                {{"25 euros", "25€"}, {"cent centimes", "100 centimes"}, {"trois cents", "3 cents"}});
}

TEST_F(Normalizers, EnglishDates) {
    // Numeric dates are read day first, so "05/06/1998" is 5 June. Day and month change places
    // when only that makes a month: "12/25/1998" is 25 December, while "25/15/1998" fits neither
    // way and stays. Years of two digits are not completed. A month may be shortened, and of April
    // and August, which both begin with "a", the later is taken.
    expectForms("Date", kEnglish,
                {{"January 5, 1998", "1998/01/05"},
                 {"March 3rd, 2004", "2004/03/03"},
                 {"jan5, 98", "98/01/05"},
                 {"3rd of march 1.998", "1998/03/03"},
                 {"five March 2004", "2004/03/05"},
                 {"12/25/1998", "1998/12/25"},
                 {"05/06/1998", "1998/06/05"},
                 {"1998-05-06", "1998/05/06"},
                 {"25/12/98", "98/12/25"},
                 {"1/2/3", "01/02/03"},
                 {"January 5", "January 05"},
                 {"5th jan", "January 05"},
                 {"a 1998", "August 1998"},
                 {"25/15/1998", "25/15/1998"},
                 {"1 2", "1 2"},
                 {"January March", kFails},
                 {"the 5th of March", kFails}});
}

class UsDates : public Normalizers {
protected:
    // This opens the [english/Date] section a second time, so the months defined before must still
    // be known. The setting governs reading as well as writing: "5/6/1998" now means 6 May.
    UsDates() : Normalizers("[english/Date]\nformat:US\n") {}
};

TEST_F(UsDates, PutTheMonthFirst) {
    expectForms(
        "Date", kEnglish,
        {{"January 5, 1998", "01/05/1998"}, {"5/6/1998", "05/06/1998"}, {"25/12/1998", "12/25/1998"}});
}

TEST_F(Normalizers, OtherDates) {
    // French and German dates are written day first. Unlike English, French does not swap
    // "12/25/1998". Without a year the month stays a word, and shortened names are completed: "5
    // Déc" gives "5 décembre".
    expectForms("Date", kFrench,
                {{"5 janvier 1998", "05/01/1998"},
                 {"1er mai", "1 mai"},
                 {"janv 1998", "janvier 1998"},
                 {"5.5.1998", "05/05/1998"},
                 {"5 DÉCEMBRE 1998", "05/12/1998"},
                 {"5 Déc", "5 décembre"},
                 {"12/25/1998", "12/25/1998"},
                 {"1998 2004", "1998 2004"}});
    expectForms("Date", kGerman, {{"5. Mai 1998", "05/05/1998"}});
}

TEST_F(Normalizers, Times) {
    // Minutes before the hour are subtracted: "ten to five" is 5:00 less 10, thus 04:50. English
    // writes "17h" as 5 p.m., while "12 am" and "24:00" both become 00:00:00. An impossible hour
    // such as 25 is still laid out as a time, not refused.
    expectForms("Time", kEnglish,
                {{"10:30 pm", "10:30:00 p.m."},
                 {"17h", "05:00:00 p.m."},
                 {"10.30", "10:30:00"},
                 {"1:02:03", "01:02:03"},
                 {"ten to five", "04:50:00"},
                 {"quarter to five", "04:45:00"},
                 {"ten past five", "05:10:00"},
                 {"half past ten", "10:30:00"},
                 {"12:30 A.M.", "12:30:00 a.m."},
                 {"12 am", "00:00:00"},
                 {"noon", "12:00:00"},
                 {"24:00", "00:00:00"},
                 {"25:10", "25:10:00"},
                 {"half past", kFails},
                 {"", kFails}});
    expectForms("Time", kFrench,
                {{"22h30", "22:30:00"},
                 {"5 heures de l'après-midi", "17:00:00"},
                 {"minuit", "00:00:00"},
                 {"cinq heures moins le quart", "04:45:00"}});
    expectForms("Time", kSpanish, {{"las cinco y media", "05:30:00"}});
    // The Portuguese "e" has two roles: in "cinco e vinte e cinco" the first one parts hour from
    // minutes and the second joins 20 and 5.
    expectForms("Time", kPortuguese,
                {{"meio dia e meia", "12:30:00"}, {"cinco e vinte e cinco", "05:25:00"}});
}

TEST_F(Normalizers, TimesBeforeNoonAndMidnight) {
    // Subtracting from midnight has to wrap round to the day before: 15 minutes earlier is 23:45,
    // written 11:45 p.m. in English. The half of the day is known here, unlike in "ten to five",
    // so it is written.
    expectForms("Time", kEnglish,
                {{"quarter to midnight", "11:45:00 p.m."}, {"ten to noon", "11:50:00 a.m."}});
    expectForms("Time", kFrench,
                {{"midi moins le quart", "11:45:00"},
                 {"minuit moins cinq", "23:55:00"},
                 {"0h moins 10", "23:50:00"}});
}

TEST_F(Normalizers, Identifiers) {
    expectForms("url", kEnglish,
                {{"HTTP://Host/docs/", "Host/docs"},
                 {"https://host/", "host"},
                 {"//host//", "host/"},
                 {"ftp://", ""}});
    // The separator depends on the language: a hyphen for English, a blank for Dutch and a point
    // for French.
    expectForms("PhoneNumber", kEnglish, {{"+1 (800) 555.0199", "+1-800-555-0199"}});
    expectForms("PhoneNumber", kDutch, {{"030.123.456", "030 123 456"}});
    expectForms("PhoneNumber", kFrench, {{"01 23 45", "01.23.45"}});
    expectForms("SocialSecurityNumber", kEnglish, {{"123 45.6789", "123-45.6789"}});
    expectForms("SocialSecurityNumber", kFrench, {{"123 45.6789", "123-45-6789"}});
}

TEST_F(Normalizers, AFailureLeavesAnyTextAlone) {
    // The pieces include the largest 32-bit int, a byte outside ASCII and words that change the
    // number beside them, so chance combinations reach overflows and half-finished phrases.
    const std::string_view pieces[] = {" ",    ".",       ",",          "-",     "/",   ":",
                                       "0",    "7",       "2147483647", "\xFF",  "th",  "twenty",
                                       "teen", "hundred", "trillion",   "minus", "to",  "moins",
                                       "jan",  "%",       "$",          "km",    "unit"};
    NonLingEntityNormalizers set(*resource_);
    std::mt19937 random(1);
    for (const char* name :
         {"Digit", "Currency", "Percent", "Delay", "Weights-Measures", "Date", "Time", "Units", "url"}) {
        // One normalizer serves all rounds for its name, so anything left over from one text would
        // meet the next. The fixed seed makes a failing text come up again in the next run.
        NonLingEntityNormalizer& normalizer = *set.getNormalizer(name);
        normalizer.setLanguage(kEnglish);
        for (int round = 0; round < 3000; ++round) {
            std::string text;
            for (auto count = random() % 8; count > 0; --count) text += pieces[random() % std::size(pieces)];
            std::string form = text;
            // A successful call may produce any form at all. What is checked is that a failed one
            // has not touched the string it was given.
            ASSERT_TRUE(normalizer.normalize(form) == 0 || form == text) << name << ": " << text;
        }
    }
}

}  // namespace
}  // namespace OVEX

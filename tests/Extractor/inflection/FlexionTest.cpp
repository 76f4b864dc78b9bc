/*
 * Checks the inflected forms that flexion gives for words and terms, language by language. A case
 * is one string that lists the expected forms in order; its first form is also the input, so a
 * case states the whole result. formsOf runs flexion and joins its output, and expectForms
 * compares the two in Windows-1252. The later tests cover the minimum length, blanks, a language
 * without rules, and random terms built from very short words.
 */
#include <initializer_list>
#include <random>

#include <gtest/gtest.h>

#include "Extractor/inflection/Flexion.h"
#include "common/encoding/Windows1252.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

// The random test at the end runs each of these. kJapanese is absent because flexion has no rules
// for it.
constexpr eLang kLanguages[] = {kFrench, kEnglish, kGerman, kSpanish, kDutch, kPortuguese, kItalian};

// Takes the term in UTF-8 but returns the joined forms in Windows-1252, so expectations with
// accents must be converted too. Plain ASCII is the same in both and can be compared directly.
std::string formsOf(eLang language, std::string_view term, int minLength = 3) {
    // flexion must replace what the vector holds; if it appended, this text would show up at the
    // front of the result.
    std::vector<std::string> forms{"left over"};
    const std::size_t count = flexion(language, windows1252(term), forms, minLength);
    EXPECT_EQ(count, forms.size());
    return join(forms, "; ");
}

/// Each case lists the forms of a term in their order, and so begins with the term.
void expectForms(eLang language, std::initializer_list<std::string_view> cases) {
    for (const std::string_view forms : cases) {
        // Without a semicolon, find gives npos and substr takes the whole string, so "series" is
        // both the input and the only form expected. The comparison is on the joined text, so a
        // change in the order of forms fails as well as a missing one.
        EXPECT_EQ(formsOf(language, forms.substr(0, forms.find(';'))), windows1252(forms));
    }
}

// The rules work in both directions: city gives cities and cities gives city. The ending decides
// the plural, so day keeps its y after a vowel, and church takes es where month takes s. A word
// without another form, such as united or mp3, still gives itself.
TEST(Flexion, EnglishWords) {
    expectForms(kEnglish, {
                              "city; cities",   "day; days",        "status; statuses", "women; woman",
                              "boxes; box",     "potato; potatoes", "mice; mouse",      "these; this",
                              "classes; class", "church; churches", "bush; bushes",     "month; months",
                              "death; deaths",  "months; month",    "cities; city",     "gases; gas",
                              "graph; graphs",  "series",           "united",           "mp3",
                          });
}

// With "of", both sides vary and the term is also turned round, as in "america banks"; an article
// after "of" may drop out. With "and" before a shared last word, each half also stands alone:
// "sales director", "marketing director". "Bank Of America" shows that the connecting word must be
// in lower case, for only its last word changes.
TEST(Flexion, EnglishTerms) {
    expectForms(kEnglish,
                {
                    "united states; united state",
                    "research and development; research and developments",
                    "sales and marketing director; sales and marketing directors; sales directors; "
                    "sales director; marketing director; marketing directors",
                    "bank of america; bank of americas; banks of americas; banks of america; america banks; "
                    "americas banks; america bank; americas bank",
                    "director of sales; director of sale; directors of sale; directors of sales; "
                    "sale directors; sales directors; sales director; sale director",
                    "bank of the year; bank of the years; banks of the year; banks of the years; "
                    "banks of year; banks of years; bank of years; bank of year; year banks; year bank; "
                    "years bank; years banks",
                    "Bank Of America; Bank Of Americas",
                    "sales and marketing head of europe; sales head of europe; marketing head of europe",
                });
}

// Endings are chosen by spelling, so the noun Hund also gets comparative endings. Words in
// -schaft, -ung and -ie get just a plural. The comparatives of warm and groß take an umlaut, and
// groß adds only te in größte where warm adds ste in wärmste.
TEST(Flexion, German) {
    expectForms(
        kGerman,
        {
            "Freundschaft; Freundschaften",
            "wunderbar; wunderbare; wunderbarem; wunderbaren; wunderbares; wunderbarer; wunderbarere; "
            "wunderbarerem; wunderbareren; wunderbarerer; wunderbareres; wunderbarste; wunderbarstem; "
            "wunderbarsten; wunderbarster; wunderbarstes",
            "warm; warme; warmem; warmen; warmes; warmer; wärmer; wärmere; wärmerem; wärmeren; "
            "wärmerer; wärmeres; wärmste; wärmstem; wärmsten; wärmster; wärmstes",
            "Zeitung; Zeitungen",
            "Hund; Hundeste; Hundestem; Hundesten; Hundester; Hundestes; Hunde; Hundem; Hunden; "
            "Hundes; Hunder; Hundere; Hunderem; Hunderen; Hunderer; Hunderes",
            "Auto; Autoste; Autostem; Autosten; Autoster; Autostes",
            "Mensch; Menscheste; Menschestem; Menschesten; Menschester; Menschestes; Mensche; "
            "Menschem; Menschen; Mensches; Menscher; Menschere; Menscherem; Menscheren; Menscherer; "
            "Menscheres",
            "Linie; Linien",
            "groß; große; großem; großen; großes; großer; größer; größere; größerem; größeren; "
            "größerer; größeres; größte; größtem; größten; größter; größtes",
            "König; Könige; Königem; Königen; Königes; Königer; Königere; Königerem; Königeren; "
            "Königerer; Königeres; Königste; Königstem; Königsten; Königster; Königstes; Königs",
            "Museum; Museums; Museen",
        });
    // A German term of several words gives an empty list, without even the term itself, unlike a
    // single word that has no other form.
    EXPECT_EQ(formsOf(kGerman, "roter Wein"), "");
}

// The stem changes with the ending. A final f or s may turn into v or z (wolf, wolven; huis,
// huizen), a double vowel becomes single (groot, grote), and a consonant after a short vowel
// doubles (dik, dikke). After r the comparative takes der, as in zwaarder. The output may repeat a
// form: lef gives lefst twice.
TEST(Flexion, Dutch) {
    expectForms(kDutch,
                {
                    "kind; kinderen",
                    "kinderen; kind",
                    "braaf; braafst; braafste; brave; braver; bravere",
                    "lief; liefst; liefste; lieve; liever; lievere",
                    "boos; boost; booste; boze; bozer; bozere",
                    "vies; viest; vieste; vieze; viezer; viezere",
                    "wolf; wolven",
                    "duif; duiven",
                    "huis; huizen",
                    "gans; ganzen",
                    "zout; zoute; zouter; zoutere; zoutst; zoutste",
                    "zwaar; zwaarder; zwaardere; zwaarst; zwaarste; zware",
                    "ver; verder; verdere; verst; verste; verre",
                    "groot; grootst; grote; groter; grotere; groten",
                    "sloop; sloops; sloopen; sloope",
                    "dik; dikst; dikke; dikker; dikkere; dikken",
                    "lef; lefst; lefste; leve; lever; levere; lefst; leffe; leffer; leffere; leffen",
                    "chef; chefst; chefste; cheve; chever; chevere; chefs; chefen; chefe",
                    "auto; auto's",
                    "huisje; huisjes",
                    "familie; families; familieën; familiën",
                    "prettig; prettige; prettiger; prettigere; prettigst; prettigste; prettigen",
                    "tafel; tafele; tafels; tafelen; tafeler; tafelere; tafelst; tafelste",
                    "podium; podia; podiums",
                    "hard; hards; harde",
                    "wijd; wijde; wijder; wijdere; wijdst; wijdste",
                    "schoonheid; schoonheide; schoonheider; schoonheidere; schoonheidst; schoonheidste",
                    "museum; museume; museumer; museumere; museumst; museumste",
                    "meer",
                });
    // Called with 2 because the word has two letters; below the minimum a Dutch word gives
    // nothing, as "arm" does with 4 further down. As a whole term, "of" is inflected like an
    // ordinary word.
    EXPECT_EQ(formsOf(kDutch, "of", 2), "of; ofs; ofen; ofe");
    EXPECT_EQ(formsOf(kDutch, "rode wijn"), "");
}

// Plurals come with feminine forms where the ending allows: ami gives amie and amies, acteur gives
// actrice. Words in x or z do not vary, but some in s still get a feminine, such as avise. An
// elided article stays attached (l'eau, l'eaux). In "cheval blanc" both words change together, so
// no form mixes singular and plural.
TEST(Flexion, FrenchWords) {
    expectForms(kFrench, {
                             "cheval; chevaux; chevals; chevale; chevales",
                             "chevaux; cheval",
                             "bateaux; bateau",
                             "boyaux; boyau",
                             "tuyau; tuyaux",
                             "ami; amis; amie; amies",
                             "acteur; acteurs; actrice; actrices",
                             "un; des",
                             "travaux; travail",
                             "coach; coaches",
                             "coaches; coache",
                             "oeil; yeux; œil",
                             "prix",
                             "avis; avise; avises",
                             "virus",
                             "3D",
                             "u; us; ue; ues",
                             "l'eau; l'eaux",
                             "cheval blanc; chevaux blancs",
                             "mois; moise; moises",
                             "quiz",
                             "nez",
                             "mai; maie; maies",
                             "leur; leurs; leuse; leuses",
                         });
}

// The link between the nouns follows the second noun: "du projet" becomes "des projets", "à la
// crème" becomes "aux crèmes", and a vowel calls for "d'" or "de l'". Adjectives agree with their
// noun, as in "salles des mairies centrales". Starting from "chef du projet" or "chef d'un projet"
// gives the same six forms in another order. Six plain words in a row give only themselves.
TEST(Flexion, FrenchCompounds) {
    expectForms(
        kFrench,
        {
            "chef du projet; chef d'un projet; chefs du projet; chefs d'un projet; chefs des projets; "
            "chef des projets",
            "pomme de terre; pommes de terre; pommes des terres; pomme des terres",
            "jus de fruits; jus des fruits; jus de fruit",
            "prix de revient; prix des revients",
            "coup d'oeil; coups d'yeux; coups d'oeil; coups des yeux; coup des yeux",
            "moulin à vent; moulins à vents",
            "carte bancaire internationale; cartes bancaires internationales",
            "livre de l'élève; livre d'élève; livre des élèves; livres des élèves; livres de l'élève; "
            "livres d'élève",
            "verre d'une eau; verre d'eau; verre d'eaux; verre des eaux; verres d'eaux; "
            "verres des eaux; verres d'eau; verres d'une eau",
            "salle de la mairie; salle de mairie; salle d'une mairie; salles de la mairie; "
            "salles de mairie; salles d'une mairie; salles de mairies; salles des mairies; "
            "salle de mairies; salle des mairies",
            "tarte à la crème; tarte de crème; tarte de la crème; tarte d'une crème; tarte aux crèmes; "
            "tartes à la crème; tartes de crème; tartes de la crème; tartes d'une crème; "
            "tartes aux crèmes",
            "chef d'orchestre célèbre; chef de l'orchestre célèbre; chefs de l'orchestre célèbre; "
            "chefs d'orchestre célèbre; chefs des orchestres célèbres; chefs d'orchestres célèbres; "
            "chef des orchestres célèbres; chef d'orchestres célèbres",
            "grand prix de formule; grand prix de formules; grands prix de formule; "
            "grands prix des formules; grand prix des formules",
            "salle de la mairie centrale; salles de mairie centrale; salles des mairies centrales; "
            "salle des mairies centrales",
            "chef de service de garde; chefs de service de garde; chefs des services de garde; "
            "chef des services de garde; chef de service de gardes; chefs de service de gardes",
            "salle des fêtes; salle de fêtes; salle de fête; salle du fête; salle d'un fête; "
            "salles de fête; salles du fête; salles d'un fête; salles des fêtes; salles de fêtes",
            "parc des expositions; parc de l'exposition; parcs de l'exposition; parc d'expositions; "
            "parcs d'expositions; parcs des expositions; parcs d'exposition; parc d'exposition",
            "chiffre d'affaires; chiffres d'affaires; chiffre d'affaire; chiffres d'affaire; "
            "chiffres des affaires; chiffre des affaires",
            "chef d'un projet; chef du projet; chef des projets; chefs des projets; chefs d'un projet; "
            "chefs du projet",
            "pomme de terre nouvelle; pomme de terres nouvelles; pomme des terres nouvelles; "
            "pommes des terres nouvelles; pommes de terres nouvelles; pommes de terre nouvelle",
            "sirop de fruits rouges; sirop des fruits rouges; sirop de fruit rouge; "
            "sirops de fruit rouge; sirops de fruits rouges; sirops des fruits rouges",
            "petite tarte à la crème; petites tartes à la crème; petites tartes aux crèmes; "
            "petite tarte aux crèmes",
            "un deux trois quatre cinq six",
        });
}

// Plurals may change the spelling: canción loses its accent in canciones, and luz turns z into c.
// An article changes with its noun, "del pueblo" to "de los pueblos", but after a bare "de" the
// noun stays, as in "tarjetas de crédito". Four plain words are inflected together, while five
// come back unchanged.
TEST(Flexion, Spanish) {
    expectForms(kSpanish, {
                              "canción; canciones",
                              "motor; motores; motora; motoras",
                              "inglés; ingleses; inglesa; inglesas",
                              "luz; luces",
                              "reloj; relojs",
                              "chip; chips; chipes",
                              "mesa redonda; mesas redondas",
                              "tarjeta de crédito; tarjetas de crédito",
                              "casa del pueblo; casas del pueblo; casas de los pueblos; casa de los pueblos",
                              "café con leche; café con leches; cafés con leches; cafés con leche",
                              "jugo de la fruta; jugos de la fruta; jugos de las frutas; jugo de las frutas",
                              "agua mineral natural fresca; aguas minerales naturales frescas",
                              "uno dos tres cuatro cinco",
                          });
}

// An h keeps the hard sound before e and i, as in laghi and bianche, and città has no other form.
// After "della" only the first noun varies, whereas after "al" both do. The term with an adjective
// after its second noun, "presidente della repubblica italiana", gives only itself.
TEST(Flexion, Italian) {
    expectForms(kItalian, {
                              "uomo; uomini",
                              "amici; amico",
                              "bianco; bianca; bianche; bianchi",
                              "lago; laghi",
                              "casa; case; casi",
                              "città",
                              "computer portatile; computer portatili",
                              "casa della cultura; casi della cultura",
                              "prezzo al consumo; prezzi al consumi",
                              "presidente della repubblica italiana",
                              "ufficio del registro delle imprese; ufficii del registro delle imprese",
                          });
}

// Endings in l, m and ão have plurals of their own: canal, canais; homem, homens; região, regiões.
// Input without the tilde is accepted, so cao leads to cão and cões. As in Spanish, "da moeda"
// varies along with its article, while "de crédito" stays as it is.
TEST(Flexion, Portuguese) {
    expectForms(kPortuguese, {
                                 "canal; canais",
                                 "homem; homens",
                                 "azul; azuis",
                                 "livro; livros; livra; livras",
                                 "lei; leis",
                                 "cao; cão; cões",
                                 "região; regiões",
                                 "carro novo; carros novos",
                                 "cartão de crédito; cartões de crédito",
                                 "casa da moeda; casas da moeda; casas das moedas; casa das moedas",
                                 "ministério das finanças; ministérios das finanças; ministérios da finança; "
                                 "ministério da finança",
                                 "banco de dados central; bancos de dados central; bancos de dado centrais; "
                                 "banco de dado centrais",
                             });
}

// A minimum of 0 switches the limit off, so even "y" is inflected, while 1 and -1 give an empty
// list whatever the word's length.
TEST(Flexion, MinimumLength) {
    EXPECT_EQ(formsOf(kEnglish, "ox", 1), "");
    EXPECT_EQ(formsOf(kEnglish, "ox", 2), "ox; oxes");
    EXPECT_EQ(formsOf(kEnglish, "y", 0), "y; ies");
    EXPECT_EQ(formsOf(kEnglish, "elephant", -1), "");
    // The limit applies word by word: bank has 4 letters and stays singular, while america has 7
    // and varies.
    EXPECT_EQ(formsOf(kEnglish, "bank of america", 5),
              "bank of america; bank of americas; america bank; americas bank");
    // French still inflects a word below the limit, but by fewer rules: cheval, with 6 letters
    // against 10, loses only chevaux from its usual list.
    EXPECT_EQ(formsOf(kFrench, "cheval", 10), "cheval; chevals; chevale; chevales");
    // In these languages a word below the limit gives an empty list, without the word itself.
    for (const eLang language : {kGerman, kSpanish, kDutch, kPortuguese, kItalian}) {
        EXPECT_EQ(formsOf(language, "arm", 4), "") << language;
    }
}

// The first form is the cleaned term, not the raw input, so callers cannot count on finding their
// own string in the list. Blanks alone give no form at all.
TEST(Flexion, SurplusBlanksAreDropped) {
    EXPECT_EQ(formsOf(kEnglish, " big   red  car "), "big red car; big red cars");
    EXPECT_EQ(formsOf(kEnglish, "    "), "");
    // The blank after an apostrophe goes too, which makes the result the same as for "l'eau".
    EXPECT_EQ(formsOf(kFrench, "l' eau"), "l'eau; l'eaux");
}

// On standard error: standard output is the program's own.
TEST(Flexion, LanguageWithoutRulesSaysSo) {
    // Each capture must be ended by its GetCaptured call, or the stream stays redirected for later
    // tests.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(formsOf(kJapanese, "word"), "");
    // The number is the value of kJapanese, so renumbering eLang changes this text.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "\n  ==> Flexion for language=12 not defined <== \n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// Without a minimum length, "s" and "x" switch to the empty word.
TEST(Flexion, DegenerateWordsGiveWellFormedTerms) {
    // These go to flexion without conversion, so \xFF and \xE0 stand for ÿ and à in Windows-1252.
    // The empty word leaves two blanks in a row or one at the start, and the articles and
    // prepositions turn up where a noun would be expected.
    const std::string_view words[] = {"",    "s",  "x",  "y",  "u",   "'",  "\xFF", "de",
                                      "des", "du", "d'", "l'", "la",  "un", "une",  "\xE0",
                                      "del", "da", "di", "of", "the", "and"};
    // The seed is fixed and the standard defines the output of mt19937, so the same terms come on
    // each run. Taking remainders instead of using a distribution keeps that true across standard
    // libraries.
    std::mt19937 random(1);
    // Shared by all rounds, so each call meets the forms of the one before and must clear them.
    std::vector<std::string> forms;
    for (int round = 0; round < 5000; ++round) {
        std::string term;
        // Draws 0 to 6 words, so the term can be empty. Each word is followed by a blank, which
        // leaves one at the end for flexion to remove.
        for (auto count = random() % 7; count > 0; --count)
            term.append(words[random() % std::size(words)]) += ' ';
        for (const eLang language : kLanguages) {
            // The 0 lets the shortest words reach the rules instead of being stopped by a minimum
            // length.
            flexion(language, term, forms, 0);
            for (const std::string& form : forms) {
                // A form that lost a word must not keep the blank beside it, neither at an end nor
                // doubled in the middle. ASSERT ends the test at the first bad form, and the
                // message names the language and term needed to repeat it.
                ASSERT_TRUE(trim(form, " ") == form && !contains(form, "  ")) << language << ": " << term;
            }
        }
    }
}

}  // namespace
}  // namespace OVEX

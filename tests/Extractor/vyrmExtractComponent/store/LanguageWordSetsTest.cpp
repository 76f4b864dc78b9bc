#include "ExtractionTest.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageWordSets.h"
#include "common/encoding/Windows1252.h"

namespace OVEX::test {
namespace {

TEST(LanguageWordSets, StripsAWordToWhatCounts) {
    const struct {
        int language;
        const char* typeName;
        const char* word;
        const char* normalForm;
    } cases[] = {
        {kEnglish, "", "boxes", "box"},
        {kEnglish, "", "cats.", "cat"},
        {kEnglish, "", "the", ""},
        {kEnglish, "", "inc", ""},
        {kEnglish, "", "John's", "John"},
        {kEnglish, "Person", "José's", "Jose's"},
        {kEnglish, "", "Widget™", "Widget"},
        {kEnglish, "", "-", ""},
        {kEnglish, "url", "-", "-"},
        {kEnglish, "", "l'avion", "l'avion"},
        {kFrench, "", "l'avion", "avion"},
        {kFrench, "", "nationaux", "nationau"},
        {kFrench, "", "à", ""},
        {kItalian, "", "l'arco", "arco"},
        {kEnglishFrench, "", "avec", ""},
        {kGerman, "Person", "Straßenmädchenfeuer", "Strassenmadchenfeur"},
        {kGerman, "", "Kindern", "Kind"},
        {kJapanese, "", "and", "and"},
        {99, "", "cats", "cats"},
    };
    LanguageWordSets wordSets;
    wordSets.addWords({"inc"});
    for (const auto& [language, typeName, word, normalForm] : cases) {
        std::string out = "stale";
        wordSets.normalizeWord(windows1252(word), out, language, typeName, true);
        EXPECT_EQ(out, normalForm) << word;
    }
}

using Stemming = ExtractionTest;

TEST_F(Stemming, AStemIsChosenOnlyWhenTheCorpusShowsIt) {
    for (const char* form : {"stories", "short story", "boxes", "box", "news", "Cats of prey"}) term(form);
    term("jones", kPersonTypeId);
    term("jone");

    LanguageWordSets wordSets;
    wordSets.collectConceptWords(dico(), kEnglish);
    EXPECT_EQ(wordSets.buildStemMap(dico(), kEnglish), 11);
    wordSets.clearWordMaps();
    const auto stemOf = [&](const char* word) {
        std::string stem;
        wordSets.stemWord(kEnglish, windows1252(word), stem);
        return stem;
    };
    const std::pair<const char*, const char*> cases[] = {
        {"stories", "story"}, {"boxes", "box"},   {"news", "news"},
        {"of", ""},           {"jones", "jones"}, {"Cafés", "Cafes"},
    };
    for (const auto& [word, stem] : cases) EXPECT_EQ(stemOf(word), stem);
    // Whether a word is its own stem is told without its stem, and must agree with it.
    for (const char* word : {"stories", "story", "news", "of", "Cafés", "cafes", "jones"}) {
        EXPECT_EQ(wordSets.isOwnStem(kEnglish, windows1252(word)), stemOf(word) == windows1252(word)) << word;
    }

    wordSets.clearGroupingMaps();
    EXPECT_EQ(stemOf("boxes"), "boxes");
}

// A word that another word's stem is stays its own stem, even where a shorter word of the corpus would
// otherwise take it further: "losses" and "loss" meet at "loss" although "los angeles" brings "los". A
// shorter term still takes it, as before, so that "miss" stays with the term "mis" (and "bytes" with "byte").
TEST_F(Stemming, AStemsOwnStemIsItself) {
    for (const char* form : {"loss", "losses", "los angeles", "boxes", "box", "stories", "short story",
                             "cats", "bus", "bu", "glasses", "glass", "misses", "miss", "mis"})
        term(form);

    LanguageWordSets wordSets;
    wordSets.collectConceptWords(dico(), kEnglish);
    wordSets.buildStemMap(dico(), kEnglish);
    wordSets.clearWordMaps();
    const std::pair<const char*, const char*> cases[] = {
        {"losses", "loss"}, {"loss", "loss"}, {"los", "los"},       {"angeles", "angeles"},
        {"boxes", "box"},   {"box", "box"},   {"stories", "story"}, {"story", "story"},
        {"cats", "cats"},   {"bus", "bu"},    {"glasses", "glass"}, {"glass", "glass"},
        {"misses", "miss"}, {"miss", "mis"},  {"mis", "mis"},
    };
    for (const auto& [word, stem] : cases) {
        std::string out;
        wordSets.stemWord(kEnglish, word, out);
        EXPECT_EQ(out, stem) << word;
    }
}

}  // namespace
}  // namespace OVEX::test

/*
 * Builds a small resource with keyword lists, word lists, forced terms and compiled dictionaries,
 * and checks which type a word gets from it. The mode passed to getTypes decides which of these
 * sources count, so the same word can be typed in one mode and not in another. The last tests read
 * a compiled dictionary directly and look at types that share a name.
 */
#include "DictionaryWriter.h"
#include "ExtractionTest.h"
#include "Extractor/vyrmExtractComponent/store/types/CTypeSet.h"

namespace OVEX::test {
namespace {

struct CTypeSetTest : ExtractionTest {
    CTypeSetTest() {
        resources.file("TermTypingConf.txt", "F\tFood\tfood\tend\t1\t1\nF\tFood\tfruit\tany\t1\t0\n")
            .file("food.kw", "pie\n")
            .file("food.add", "toast\nsoup,F\nsteel,M\nbank loan\n")
            .file("organization.kw", "bank\n")
            .file("organization.add", "cherry pie\n")
            .file("globalcat.txt", "toast,D\n")
            .file("dic/name.ext", compiledTypeDictionary({"john"}))
            .file("dic/location.ext", compiledTypeDictionary({"saint denis", std::string(70, 'x')}));
    }

    // An empty name in a case means that no type is expected, since a null type is compared as "".
    void expectTypes(int mode, const std::vector<std::pair<std::string, std::string>>& cases) {
        for (const auto& [word, name] : cases) {
            const CType* type = project().getTypes(mode)->getWordType(word);
            EXPECT_EQ(type != nullptr ? type->getName() : "", name) << word;
        }
    }
};

TEST_F(CTypeSetTest, TypesByForcedTermsWordsAndKeywords) {
    // "toast" is listed under Food, but its forced entry makes it a Product, and its plural
    // follows. "pie" types a phrase it ends and "bank" one it opens, as in "bank of york"; in the
    // other position, or as "pie" alone, the keyword gives nothing.
    expectTypes(CTypeSet::kResourceTerms, {{"toast", "Product"},
                                           {"toasts", "Product"},
                                           {"soup", "Food"},
                                           {"steel", ""},
                                           {"apple pie", "Food"},
                                           {"shepherd's pies", "Food"},
                                           {"pie chart", ""},
                                           {"pie", ""},
                                           {"bank of york", "Organization"},
                                           {"river bank", ""},
                                           {"john smith", ""},
                                           {"", ""}});
}

// A word is typed by the first type that lists it or one of its keywords, whichever list it is in.
TEST_F(CTypeSetTest, TheFirstTypeThatKnowsAWordTypesIt) {
    // Food comes before Organization here. So its keyword wins "cherry pie" from the Organization
    // list, and its list wins "bank loan" from the Organization keyword. In "pie bank" both
    // keywords stand in the wrong place, which leaves it untyped.
    expectTypes(CTypeSet::kResourceTerms, {{"cherry pie", "Food"},
                                           {"bank loan", "Food"},
                                           {"bank pie", "Food"},
                                           {"pie bank", ""},
                                           {"old bank pie", "Food"},
                                           {"cherry", ""}});
}

TEST_F(CTypeSetTest, TypesHeuristicallyFromCompiledDictionaries) {
    // The dictionary holds 70 times "x", yet 65 of them match, because a longer word is cut to 65
    // bytes on reading. "john" types the full name but not the bare first name, and "bank of york"
    // needs the keywords, which this mode leaves out.
    expectTypes(CTypeSet::kCompiledDictionaries, {{"www.example.org", "Organization"},
                                                  {"www.example.org/a", ""},
                                                  {"widget(tm)", "Product"},
                                                  {"(tm)", ""},
                                                  {"john smith", "Person"},
                                                  {"john", ""},
                                                  {"john's bakery", ""},
                                                  {"saint-denis", "Location"},
                                                  {std::string(65, 'x'), "Location"},
                                                  {"bank of york", ""}});
    expectTypes(CTypeSet::kAllWords,
                {{"bank of york", "Organization"}, {"john smith", "Person"}, {"soup", ""}});
}

TEST_F(CTypeSetTest, ADamagedDictionaryKeepsTheWordsBeforeTheDamage) {
    // The header announces three words but only "lyon" follows whole; substr(8) drops the header
    // that came with it. The rests then end the file at once, end it within the five bytes before
    // a length, or give a length of -1 or of 2^30 with a single byte behind it.
    const std::string start = "...." + int32Bytes(3) + compiledTypeDictionary({"lyon"}).substr(8);
    for (const std::string& rest :
         Texts{"", "...", "....." + int32Bytes(-1), "....." + int32Bytes(1 << 30) + "x"}) {
        CType type;
        type.readCompiledDictionary(resources.folder.write("damaged", start + rest));
        EXPECT_TRUE(type.hasWord("lyon"));
    }
}

TEST_F(CTypeSetTest, TypesOfOneNameCountAsOne) {
    CTypeSet& types = *project().getTypes(CTypeSet::kAllWords);
    std::map<int, int> firstIds;
    types.mapDuplicateTypeIds(firstIds);
    // Both configuration lines name Food, so the id of the second, 1001, leads to that of the
    // first, 1000, and the iterator below gives Food once.
    EXPECT_EQ(firstIds, (std::map<int, int>{{1001, 1000}}));
    EXPECT_EQ(drain(types.createTypeIterator(), std::mem_fn(&IVyrmType::getName)),
              (Texts{"AntiLink", "Food", "Location", "Organization", "Person", "Product", "Unknown"}));
    EXPECT_EQ(types.findType("Food"), nullptr);
}

}  // namespace
}  // namespace OVEX::test

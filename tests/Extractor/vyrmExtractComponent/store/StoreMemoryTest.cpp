// Its own program, because it counts what operator new hands out.
#include <deque>
#include <random>

#include "ExtractionTest.h"
#include "Extractor/vyrmExtractComponent/store/VyrmConceptFactory.h"
#include "Extractor/vyrmExtractComponent/store/matcher/FormTrie.h"
#include "support/CountedHeap.h"

namespace OVEX::test {
namespace {

constexpr std::size_t kForms = 200'000;

/// Words of a few syllables, as a long word list holds them: they share their beginnings.
std::vector<std::string> wordList() {
    constexpr const char* kSyllables[] = {"ba",  "stre", "lou", "mi", "chand", "pol",  "tra", "ve",
                                          "nor", "sik",  "gai", "du", "ple",   "wost", "ri",  "ken"};
    std::mt19937 random(7);
    std::vector<std::string> words;
    for (std::size_t count = 0; count < kForms; ++count) {
        std::string word;
        for (auto syllables = 2 + random() % 4; syllables > 0; --syllables) word += kSyllables[random() % 16];
        words.push_back(std::move(word));
    }
    return words;
}

// A growing store must not hold its contents twice: at no moment does it hold much more than it
// holds once all is in. Arrays that double and copy hold half again as much while they copy.
TEST(StoreMemory, TrieGrowsWithoutHoldingItsNodesTwice) {
    const std::vector<std::string> words = wordList();
    std::deque<VyrmConcept> elements;
    for (const std::string& word : words) elements.emplace_back(word, kUnknownTypeId, false, kMatchTerm);

    const std::size_t before = heap::held();
    heap::resetPeak();
    {
        FormTrie trie;
        for (std::size_t index = 0; index < words.size(); ++index)
            trie.insert(words[index], &elements[index]);
        const std::size_t held = heap::held() - before;
        const std::size_t peak = heap::peak() - before;
        EXPECT_LE(peak, held + held / 5) << "held " << held << ", peak " << peak;
        EXPECT_EQ(trie.insert(words.front(), nullptr), &elements.front());
    }
}

class ConceptMemoryTest : public ExtractionTest {};

// A concept costs what it holds: its own bytes, and no list or doubled room beside it.
TEST_F(ConceptMemoryTest, FactoryHoldsLittleBesideItsConcepts) {
    VyrmDico& dictionary = dico();
    {
        VyrmConceptFactory factory;
        std::vector<VyrmConcept*> made;
        made.reserve(kForms);
        const std::size_t listed = heap::held();
        heap::resetPeak();
        for (std::size_t count = 0; count < kForms; ++count)
            made.push_back(factory.create(kMatchTerm, dictionary, "short", kUnknownTypeId));
        const std::size_t own = kForms * sizeof(VyrmConcept);
        const std::size_t peak = heap::peak() - listed;
        EXPECT_LE(peak, own + own / 10) << "concepts " << own << ", peak " << peak;
        EXPECT_EQ(made.back()->getId(), static_cast<int>(kForms));
        EXPECT_STREQ(made.front()->getForm(), "short");
    }
}

}  // namespace
}  // namespace OVEX::test

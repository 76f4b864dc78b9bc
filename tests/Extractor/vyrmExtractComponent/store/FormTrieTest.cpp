#include <deque>
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "Extractor/vyrmExtractComponent/store/matcher/FormTrie.h"
#include "vyrcore/VyrmConcept.h"

namespace OVEX {
namespace {

/// The element of the form by walking it byte by byte, or null.
MatchedElem* lookUp(const FormTrie& trie, const std::string& form) {
    FormTrie::Cursor cursor;
    for (const char byte : form)
        if (!trie.advance(cursor, static_cast<unsigned char>(byte))) return nullptr;
    return trie.elementAt(cursor);
}

/// Two first bytes only, so that the nodes below them branch as widely as the alphabet allows.
std::string randomForm(std::mt19937& random, unsigned alphabet) {
    std::string form(1, static_cast<char>(random() % 2));
    for (auto length = random() % 4; length > 0; --length) form += static_cast<char>(random() % alphabet);
    return form;
}

// Nodes of few edges and nodes of many are searched in different ways; every byte value, 0 and 255
// included, must lead where a map says.
TEST(FormTrie, AgreesWithAMapOnNarrowAndWideBranches) {
    std::mt19937 random(11);
    for (const unsigned alphabet : {2U, 15U, 16U, 17U, 40U, 256U}) {
        FormTrie trie;
        std::map<std::string, MatchedElem*> forms;
        std::deque<VyrmConcept> elements;
        // A compacted trie takes more forms as well as a new one.
        for (int count = 0; count < 3000; ++count) {
            const std::string form = randomForm(random, alphabet);
            MatchedElem* element = &elements.emplace_back(form, kUnknownTypeId, false, kMatchTerm);
            EXPECT_EQ(trie.insert(form, element), forms.try_emplace(form, element).first->second);
            if (count == 1500) trie.compact();
        }
        trie.compact();
        for (int count = 0; count < 3000; ++count) {
            const std::string probe = randomForm(random, alphabet);
            const auto found = forms.find(probe);
            ASSERT_EQ(lookUp(trie, probe), found == forms.end() ? nullptr : found->second) << alphabet;
        }
        FormTrie::Walk walk(trie, false);
        for (const auto& [form, element] : forms) ASSERT_EQ(walk.step(), element) << alphabet;
        EXPECT_EQ(walk.step(), nullptr);
    }
}

// Labels short enough to lie in their node and longer ones must split anywhere, and a walk may stop
// inside either: forms of two bytes share prefixes of every length.
TEST(FormTrie, SplitsShortAndLongLabelsAnywhere) {
    std::mt19937 random(5);
    FormTrie trie;
    std::map<std::string, MatchedElem*> forms;
    std::deque<VyrmConcept> elements;
    const auto randomLongForm = [&random] {
        std::string form(random() % 40 + 1, 'a');
        for (char& byte : form) byte = random() % 8 == 0 ? 'b' : 'a';
        return form;
    };
    for (int count = 0; count < 2000; ++count) {
        const std::string form = randomLongForm();
        MatchedElem* element = &elements.emplace_back(form, kUnknownTypeId, false, kMatchTerm);
        EXPECT_EQ(trie.insert(form, element), forms.try_emplace(form, element).first->second);
        if (count == 1000) trie.compact();
    }
    trie.compact();
    for (int count = 0; count < 5000; ++count) {
        const std::string probe = randomLongForm();
        const auto found = forms.find(probe);
        ASSERT_EQ(lookUp(trie, probe), found == forms.end() ? nullptr : found->second) << probe;
    }
    FormTrie::Walk walk(trie, false);
    for (const auto& [form, element] : forms) ASSERT_EQ(walk.step(), element) << form;
    EXPECT_EQ(walk.step(), nullptr);
}

}  // namespace
}  // namespace OVEX

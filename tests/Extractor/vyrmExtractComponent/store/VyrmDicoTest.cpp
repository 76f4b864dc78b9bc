/*
 * Drives the dictionary through its calls for terms, pseudo terms, candidates and relations, and
 * checks what its iterators give back. Terms and relation renderings go in first, and drained
 * iterators are then compared as whole lists, so both content and order count. Several
 * expectations name exact ids, which depend on the order in which concepts are created within a
 * test. The threaded test lets its workers finish before it reads anything.
 */
#include <set>
#include <thread>

#include "ExtractionTest.h"
#include "Extractor/vyrmIndexComponent/record/Document.h"

namespace OVEX::test {
namespace {

constexpr int kThreads = 8;

// The vector of jthreads joins them as it is destroyed, so the call returns only when the work is
// done on all eight. Each thread gets its own copy of the callable, and what that captures by
// reference outlives the threads.
template <typename Work>
void runOnThreads(Work work) {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) threads.emplace_back(work, thread);
}

struct VyrmDicoTest : ExtractionTest {
    /// Counts hits, written with "|" for tabs, in a document of their own.
    void index(int documentNumber, const Texts& renderings, const std::string& pattern = "p") {
        Document document;
        document.reset(documentNumber, "", 0, "", "", 0);
        // Each rendering is taken by value because the loop rewrites its separators, while the
        // caller's list must stay as it was.
        for (std::string rendering : renderings) {
            std::replace(rendering.begin(), rendering.end(), '|', '\t');
            dico().indexRelationHit(&document, rendering, pattern);
        }
    }

    /// "key occurrences documents" of each relation.
    Texts relations() {
        return drain(dico().createIndexedRelationsIterator(), [](const VyrmIndexedRelation& relation) {
            return relation.getStringId() + " " + std::to_string(relation.getNbOcc()) + " " +
                   std::to_string(relation.getNbDocs());
        });
    }

    Texts elements() {
        return drain(dico().createIndexedRelationsIterator(),
                     std::mem_fn(&VyrmIndexedRelation::getElsPairsString));
    }
};

// A real type replaces the one a term has, whereas no type or the unknown type leaves it alone.
// The spelling "Berlin" reaches the same term as "berlin".
TEST_F(VyrmDicoTest, OnlyAKnownTypeReplacesATermsType) {
    VyrmConcept& berlin = term("berlin", kLocationTypeId);
    EXPECT_EQ(berlin.getId(), 13);
    for (const int typeId : {kNoTypeId, kUnknownTypeId})
        EXPECT_EQ(term("Berlin", typeId).getTypeId(), kLocationTypeId);
    // Comparing addresses shows that the type changed in place: a second concept with the same
    // form would pass a check of the form alone.
    EXPECT_EQ(&term("berlin", kOrganizationTypeId), &berlin);
    EXPECT_EQ(berlin.getTypeId(), kOrganizationTypeId);
    EXPECT_EQ(dico().findOrAddTerm("", kUnknownTypeId), nullptr);
    EXPECT_EQ(dico().findTerm("berlin wall"), nullptr);

    // An anti-link term stays in the dictionary but is hidden from findTerm, and the iterator
    // yields it only when created with true.
    term("thing", kAntiLinkTypeId);
    EXPECT_EQ(dico().findTerm("thing"), nullptr);
    EXPECT_EQ(formsOf(dico().createConceptIterator(false)), Texts{"berlin"});
    EXPECT_EQ(formsOf(dico().createConceptIterator(true)), (Texts{"berlin", "thing"}));
}

TEST_F(VyrmDicoTest, ATermAskedForTakesTheTypeOfAPseudoOrRareTermWithItsForm) {
    resources.preferences.setApplyTla(true);  // one pass, so that pseudo terms join the trie
    VyrmConcept* pseudo = dico().addPseudoTerm("wine", kPersonTypeId);
    VyrmConcept& rare = term("rome", kPersonTypeId);
    rare.setMatchType(kMatchRareTerm);
    for (VyrmConcept* held : {pseudo, &rare}) {
        // Asking by form must return the very object already held, now with the new type and an
        // ordinary match type, whether it began as a pseudo term or as a rare one.
        VyrmConcept& asked = term(held->getSurface(), kLocationTypeId);
        EXPECT_EQ(&asked, held);
        EXPECT_EQ(asked.getTypeId(), kLocationTypeId) << asked.getSurface();
        EXPECT_EQ(asked.getMatchType(), kMatchTerm);
    }
}

TEST_F(VyrmDicoTest, SeparatorsNeverBecomeTermsAndOutliveThem) {
    term("berlin");
    // The terms are cleared before the separators are asked for, so finding them afterwards shows
    // that clearing does not remove them. The person type asked for does not turn them into terms
    // either, as the empty list at the end confirms.
    dico().setTermContainerDepth(1);
    dico().clearTerms();
    EXPECT_EQ(term(".", kPersonTypeId).getMatchType(), kMatchSentenceBreak);
    EXPECT_EQ(term("\r\n\r\n", kPersonTypeId).getMatchType(), kMatchParagraphBreak);
    EXPECT_EQ(formsOf(dico().createConceptIterator(true)), Texts{});
}

TEST_F(VyrmDicoTest, NewIdsAvoidImportedOnes) {
    EXPECT_EQ(dico().findOrAddTerm("imported", kUnknownTypeId, 13)->getId(), 13);
    dico().addPseudoTerm("imported too", kUnknownTypeId, 40);
    // The largest int has no successor, so this id must not push the counter up. The next new id
    // follows 40 instead, which gives 41.
    dico().findOrAddTerm("highest", kUnknownTypeId, std::numeric_limits<int>::max());
    EXPECT_EQ(term("new").getId(), 41);
}

TEST_F(VyrmDicoTest, LeadTermsComeInBothOrders) {
    // Here "c" and "a" lead themselves while "b" follows "a", so "b" is missing from both lists.
    // Creating "c" first shows that the order comes from the forms and not from insertion.
    for (const char* form : {"c", "a"}) term(form).setLeadTerm(&term(form), false, false);
    term("b").setLeadTerm(&term("a"), false, false);
    EXPECT_EQ(formsOf(dico().createLeadTermsIterator()), (Texts{"a", "c"}));
    EXPECT_EQ(formsOf(dico().createLeadTermsReverseIterator()), (Texts{"c", "a"}));
}

TEST_F(VyrmDicoTest, RelationsAreKeptByTheirTerms) {
    term("spam").setTypeId(kAntiLinkTypeId);
    // Splitting "a b|1|c|1" and "a|1|b c|1" differently gives two relations with the same string
    // id. The first is met twice here and once in document 2, hence 3 occurrences in 2 documents.
    // The anti-link term, the missing type and the rendering made of nothing but Null slots leave
    // no relation.
    index(1, {"a b|1|c|1", "a b|1|c|1", "a|1|b c|1", "spam|1", "a||b|1",
              "Null|1|Null|1|Null|1|Null|1|Null|1|Null|1"});
    index(2, {"a b|1|c|1"});
    EXPECT_EQ(relations(), (Texts{"tt_a_b_c 1 1", "tt_a_b_c 3 2"}));
}

TEST_F(VyrmDicoTest, SlotsHoldTermsOrPseudoTerms) {
    term("paris", kLocationTypeId);
    term("null");
    // Paris keeps its own location type although the rendering says Product. The first Null
    // becomes the pseudo term "tla_null", distinct from the real term "null", and the trailing
    // Null pair adds no slot. In the second rendering "nice" reuses the concept and type of the
    // first, so its counter reaches 2.
    index(1, {"Null|Person|Paris|Product|nice|10003 vs 10001|Null|Null", "nice|O"});

    const VyrmConcept& nice = *dico().findPseudoTerm("nice");
    const std::string niceSlot = "16 " + std::to_string(nice.getTypeId());
    EXPECT_EQ(elements(), (Texts{"15 10003 13 10004 " + niceSlot, niceSlot}));
    EXPECT_EQ(nice.getXtrCounter(), 2);
    EXPECT_STREQ(nice.getTypeName(), "Person vs Organization");
    EXPECT_EQ(formsOf(dico().createPseudoTermsIterator()), (Texts{"nice", "tla_null"}));
    EXPECT_EQ(drain(dico().createPseudoTypesIterator(), std::mem_fn(&VyrmPseudoType::getName)),
              Texts{"Person vs Organization"});
}

TEST_F(VyrmDicoTest, PseudoTypesAvoidTheResourcesIds) {
    resources.file("TermTypingConf.txt", "F\tFood\tfood\tany\t0\t0\n");
    Texts renderings;
    // The 900 type names differ, so the set of ids must be as large as the list of renderings; a
    // smaller set would mean that two pseudo types share an id.
    for (int count = 0; count < 900; ++count) renderings.push_back("x|type" + std::to_string(count));
    index(1, renderings);
    const Texts ids = drain(dico().createPseudoTypesIterator(),
                            [](const VyrmPseudoType& type) { return std::to_string(type.getId()); });
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), renderings.size());
    EXPECT_THAT(ids, testing::Not(testing::Contains("1000")));
}

TEST_F(VyrmDicoTest, TheEarliestDocumentDecidesWhateverComesFirst) {
    // Document 2 arrives before document 1, so the type and pattern kept first must give way to
    // those of document 1, and document 3 must change nothing.
    index(2, {"x|Person"}, "late");
    index(1, {"x|Location"}, "early");
    index(3, {"x|Product"}, "last");
    EXPECT_EQ(elements(), Texts{"13 10004"});
    EXPECT_EQ(
        drain(dico().createIndexedRelationsIterator(), [](auto& relation) { return relation.getGrpName(); }),
        Texts{"early"});

    // The same rule holds for candidates: document 1 gives no type, and that overrides the person
    // type of document 2 as well as the later product type.
    const VyrmConcept* may = dico().findCandidate("may", kPersonTypeId, 2).term;
    dico().findCandidate("may", kNoTypeId, 1);
    dico().findCandidate("may", kProductTypeId, 3);
    EXPECT_EQ(may->getTypeId(), kUnknownTypeId);
}

TEST_F(VyrmDicoTest, ThreadsShareCandidatesAndRelations) {
    constexpr int kForms = 3000;
    const ExtractedConceptsManager& candidates = dico().getExtractedConcepts();
    dico().holdPseudoTermMerges();
    runOnThreads([&](int thread) {
        for (int count = 0; count < kForms; ++count) {
            // Each thread starts 100 forms after the previous one and wraps round, so it meets
            // every form exactly once while others work on the same forms. Thread 7, for instance,
            // starts at form 700 and ends at form 699. Each counter must therefore end at 8.
            const std::string form = "form " + std::to_string((count + thread * 100) % kForms);
            dico().findCandidate(form, kNoTypeId, thread + 1).term->incrementCounter();
        }
        index(thread + 1, Texts(200, "a|Mood|b|Person"));
    });

    std::set<int> ids{dico().findPseudoTerm("a")->getId(), dico().findPseudoTerm("b")->getId()};
    for (const VyrmConcept* candidate : candidates.getConcepts()) {
        ASSERT_EQ(candidate->getXtrCounter(), kThreads) << candidate->getForm();
        ids.insert(candidate->getId());
    }
    // The 3000 candidates and the pseudo terms "a" and "b" need 3002 different ids; a smaller set
    // means that threads were handed the same one. The relation's 1600 occurrences are 200 from
    // each of 8 documents.
    EXPECT_EQ(ids.size(), kForms + 2U);
    EXPECT_EQ(relations(), Texts{"tt_a_b 1600 8"});
    EXPECT_EQ(dico().findTerm("form 1"), nullptr);
}

TEST_F(VyrmDicoTest, CandidatesComeInFormOrderOnAnyNumberOfThreads) {
    std::set<std::string> forms;
    for (int count = 0; count < 3000; ++count) {
        const char firsts[] = {'a', 'Z', '7', '\xE9', 'q'};
        // Multiplying by 7919 modulo the prime 3001 scatters the numbers without repeating one, so
        // forms arrive unsorted: count 1 gives "Z1917". The set compares chars as unsigned bytes,
        // which puts \xE9 after the letters, and the dictionary must agree.
        std::string form = firsts[count % 5] + std::to_string(count * 7919 % 3001);
        dico().findCandidate(form, kNoTypeId, 1);
        forms.insert(std::move(form));
    }
    const Texts expected(forms.begin(), forms.end());
    for (const int threads : {1, 8}) {
        Texts met;
        for (const VyrmConcept* candidate : dico().getExtractedConcepts().getConcepts(threads))
            met.push_back(candidate->getForm());
        EXPECT_EQ(met, expected) << threads;
    }
}

}  // namespace
}  // namespace OVEX::test

/*
 * Drives the extraction from resource files and texts through to the terms in the dictionary, and
 * checks their types, counts and order. Most tests put files into the resources, add texts to the
 * document processor, call extract() and compare the listing made by terms(). Others call a single
 * step of the driver, such as the merge, forcing or the document iterator. The dictionary and the
 * project are shared by the steps of a test, so tests that repeat a pass clear the terms first.
 * Several of them run the same work with different numbers of threads and demand equal results.
 */
#include <map>

#include <omp.h>

#include "Extractor/vyrmExtractComponent/VyrmExtractImp0.h"
#include "Extractor/vyrmExtractComponent/store/views/VyrmDocumentImp.h"
#include "Extractor/vyrmIndexComponent/record/Document.h"
#include "store/DictionaryWriter.h"
#include "store/ExtractionTest.h"
#include "support/ErrorCode.h"
#include "support/TextLinkPatterns.h"
#include "vyrcore/IDocumentProcessor.h"
#include "vyrcore/IVyrmDocumentIterator.h"

namespace OVEX::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The value has three elements, so $1 and $3 are the words on either side of "in". A test that
// uses it also needs "in" in its word list.
constexpr const char* kInLocationPattern =
    "[set 1]\n[pattern 1]\nname=in\nvalue=$Unknown in $Location\noutput=$1\t#1\t$3\t#3\n";

struct VyrmExtractTest : ExtractionTest {
    // These small lists are the base for the tests. "red" is listed with the letter a, so "red
    // car" fits the pattern "am", and two unlisted words, as in "bank manager", fit "mm".
    VyrmExtractTest() {
        makePatterns = textLinkPatterns();
        resources.file("english.add", "the\ts\t0\nis\ts\t0\nin\ts\t0\nlike\ts\t1\nred\ta\t0\n")
            .file("english.ptr", "am\nmm\n");
    }

    // The driver is made at its first use, so a test can set preferences and write files before it
    // exists. Later calls return the same one.
    VyrmExtractImp0& driver() {
        if (!driver_) driver_ = std::make_unique<VyrmExtractImp0>(dico());
        return *driver_;
    }

    void addText(const std::string& text) { project().getDocumentProcessor()->addText(text); }
    void extract() { driver().extractDocuments({}, kInputFolder); }

    /// "form/type/occurrences" of each term.
    Texts terms() {
        return drain(dico().createConceptIterator(false), [](const VyrmConcept& term) {
            return term.getSurface() + "/" + term.getTypeName() + "/" + std::to_string(term.getXtrCounter());
        });
    }

private:
    std::unique_ptr<VyrmExtractImp0> driver_;
};

TEST_F(VyrmExtractTest, ExtractsTypedTermsByThePatterns) {
    resources.file("location.add", "new york\n")
        .file("organization.kw", "bank\n")
        .file("globalcat.txt", "wine,D\n");
    // "the red car" stands at both ends, which gives the count of 2. One keyword is enough to type
    // the whole of "bank manager", and "New York" finds its entry despite the capitals.
    addText("the red car is in New York. the bank manager likes the wine; the red car");
    extract();
    EXPECT_EQ(terms(), (Texts{"bank manager/Organization/1", "new york/Location/1", "red car/Unknown/2",
                              "wine/Product/1"}));
    EXPECT_THAT(resources.callback.texts(1190),
                ElementsAre("Preprocessing results: 1 documents kept - 0 documents skipped"));
    EXPECT_EQ(resources.callback.percents(kPhaseExtraction).back(), 100);
}

TEST_F(VyrmExtractTest, ListsComeBeforeTheCompiledDictionaryAndRulesAfterIt) {
    // "the" has an entry in both places, s in the list and n in the compiled dictionary, and the
    // term comes out as "driver" without it. "parking" is known only as g, and the rule *g->n then
    // lets it become a term.
    resources
        .file("dic/english.ext",
              compiledLanguageDictionary({{"the", "n"}, {"sees", "v"}, {"parking", "g"}}, true))
        .file("english.ptr", "*g->n\n*g\n\n" + std::string(40, 'm') + "\n");
    addText("the driver sees the parking");
    extract();
    EXPECT_EQ(terms(), (Texts{"driver/Unknown/1", "parking/Unknown/1"}));
    EXPECT_THAT(resources.callback.texts(0), ElementsAre(HasSubstr("too many wildcards")));
}

TEST_F(VyrmExtractTest, TypesOfOneNameGetOneId) {
    // Food stands on two lines with different lists, and "pear" comes from the list of the second.
    // "pears" is in no list: it is made while loading and marked as inflected.
    resources.file("TermTypingConf.txt", "F\tFood\tfood\tany\t1\t0\nG\tFood\tfruit\tany\t1\t1\n")
        .file("fruit.add", "pear\n");
    extract();
    EXPECT_EQ(dico().findTerm("pear")->getTypeId(), 1000);
    EXPECT_FALSE(dico().findTerm("pear")->isInflectedTerm());
    EXPECT_TRUE(dico().findTerm("pears")->isInflectedTerm());
}

TEST_F(VyrmExtractTest, OnlyCandidatesThatLookLikeTermsAreMerged) {
    resources.file("subs.kw", "inc\nltd\n#as\n");
    // The merge is called directly here and not through extractDocuments, so the resources have to
    // be loaded by hand first.
    driver().loadResources();
    // An unclosed bracket, a colon, a possessive without its base word and a form made up entirely
    // of listed words are dropped. "inc co" stays because one of its words is not listed, and
    // "#as" stays although it is listed itself.
    for (const char* form : {"a (b", "a (b)", "a:b", "cat's", "inc ltd", "inc co", "#as"}) {
        dico().findCandidate(form, kAntiLinkTypeId, 0);
    }
    // The two spellings become one term. "Ibm" has both the higher count and the known type, and
    // the result takes its spelling and its type.
    dico().findCandidate("IBM", kUnknownTypeId, 0).term->setXtrCounter(2);
    dico().findCandidate("Ibm", kOrganizationTypeId, 0).term->setXtrCounter(4);
    driver().mergeExtractedConcepts();
    EXPECT_EQ(formsOf(dico().createConceptIterator(true)), (Texts{"#as", "a (b)", "Ibm", "inc co"}));
    EXPECT_EQ(driver().findTerm("ibm")->getTypeId(), kOrganizationTypeId);
}

// Candidates are readied for the merge a run of the listing at a time, on many threads, and merged in the
// order of their forms: the spelling met first stands for both, and a possessive joins the term before it.
TEST_F(VyrmExtractTest, CandidatesMergeInTheOrderOfTheirFormsOnAnyNumberOfThreads) {
    constexpr int kNumbers = 1500;  // enough to put the two cases of a letter in different runs
    const auto meet = [this](const std::string& form, int typeId) {
        dico().findCandidate(form, typeId, 0).term->setXtrCounter(3);
    };
    // The order is that of strings, not numbers: "a10" comes before "a2". The expected count is 6
    // because two candidates with 3 each are joined, and Person wins over Organization.
    std::map<std::string, std::string> byForm;  // by the order of the dictionary
    for (int number = 0; number < kNumbers; ++number) {
        const std::string digits = std::to_string(number);
        byForm.emplace("a" + digits, "A" + digits + "/Person/6");
        byForm.emplace("d" + digits, "D" + digits + "/Person/6");
    }
    Texts expected;
    for (const auto& [form, text] : byForm) expected.push_back(text);
    const int usualThreads = omp_get_max_threads();
    for (const int threads : {1, 8}) {
        omp_set_num_threads(threads);
        // Each round must start from an empty dictionary, or the counts of the round before would
        // be added to its own.
        dico().clearTerms();
        driver().loadResources();
        // Five candidates per number leave two terms: "A" with "a", and "D" with its possessive.
        // The "e" forms hold a colon and are dropped, which leaves gaps in the listing while it is
        // merged.
        for (int number = 0; number < kNumbers; ++number) {
            const std::string digits = std::to_string(number);
            meet("A" + digits, kOrganizationTypeId);
            meet("a" + digits, kPersonTypeId);
            meet("D" + digits, kOrganizationTypeId);
            meet("d" + digits + "'s", kPersonTypeId);
            meet("e" + digits + ":x", kAntiLinkTypeId);
        }
        driver().mergeExtractedConcepts();
        const Texts merged = drain(dico().createConceptIterator(true), [](const VyrmConcept& term) {
            return term.getSurface() + "/" + term.getTypeName() + "/" + std::to_string(term.getXtrCounter());
        });
        EXPECT_EQ(merged, expected) << threads;
    }
    omp_set_num_threads(usualThreads);
}

TEST_F(VyrmExtractTest, FrequentFieldValuesBecomeTerms) {
    // "paris" is a value of the field in two documents and "lyon" in one, and only "paris" becomes
    // a term.
    resources.preferences.setDocumentType(kStructuredText);
    resources.file("mvoxa.txt", "City:;L2\n");
    for (const char* text : {"City: paris; lyon\n", "City: paris\n"}) addText(text);
    extract();
    EXPECT_THAT(terms(), ElementsAre(HasSubstr("paris/Location")));
}

TEST_F(VyrmExtractTest, ForcingAddsListedTermsAndTheirForms) {
    resources.file("dico.pos", "gadget\n")
        .file("location.add", "paris\n")
        .file("synonymConf.txt", "syn.add\n")
        .file("syn.add", "^ big apple $\tnew york\n");
    // The second run must add nothing and fail on nothing, since the terms are already there. No
    // document is read, so the counts stay 0. Both sides of the synonym line become terms, the
    // left one without its ^ and $ marks.
    for (int round = 0; round < 2; ++round) driver().runForcing();
    EXPECT_EQ(terms(), (Texts{"big apple/Unknown/0", "gadget/Unknown/0", "gadgets/Unknown/0",
                              "new york/Unknown/0", "paris/Location/0"}));
    EXPECT_TRUE(dico().findTerm("gadgets")->isForcedTerm());
    EXPECT_THAT(resources.callback.percents(kPhaseForcing), ElementsAre(0, 100, 0, 100));
}

TEST_F(VyrmExtractTest, RefusesJapaneseAndHonoursCancellation) {
    resources.preferences.setLanguage(kJapanese);
    EXPECT_EQ(errorCodeOf([&] { extract(); }), 1305);
    driver().runTyping();
    EXPECT_THAT(resources.callback.percents(kPhaseTyping), ElementsAre(0, 100));

    // The language is still Japanese, so a result of 0 and not 1305 shows that the cancellation
    // takes effect before the language is refused.
    resources.callback.cancel = true;
    EXPECT_EQ(errorCodeOf([&] { extract(); }), 0);
    EXPECT_EQ(errorCodeOf([&] { driver().createDocumentIterator(); }), 0);
}

TEST(VyrmExtract, AFailedPassLeavesNoCountsBehind) {
    struct FailsOnTheFirstSummary : RecordingCallback {
        void reportStatus(const StatusMessage& message) override {
            // The flag is set by the same expression that tests it, so the first summary throws
            // and the second pass gets through. The failure comes late, when documents have
            // already been counted.
            if (message.code == 1190 && !std::exchange(failed, true)) throw std::runtime_error("full disk");
        }
        bool failed = false;
    } callback;
    NativeResourceBuilder resources;
    resources.preferences.setApplyTla(true);
    resources.preferences.setTlaOutputFile(resources.folder.path("links.txt"));
    resources.file("location.add", "paris\n")
        .file("english.add", "in\ts\t0\n")
        .file("ptnmatcher.ini", kInLocationPattern);
    ProjectStandIn project(callback, textLinkPatterns());
    project.loadNativeResources(resources.directory());
    project.getDocumentProcessor()->addText("wine in paris");
    VyrmDico dico(&project);
    VyrmExtractImp0 driver(dico);

    EXPECT_THROW(driver.extractDocuments({}, kInputFolder), std::runtime_error);
    // The same driver and dictionary go into the second pass. Had the first left its counts
    // behind, the terms and the pseudo-term below would stand at 2.
    project.releaseLanguageComponents();
    driver.extractDocuments({}, kInputFolder);
    EXPECT_EQ(dico.findTerm("paris")->getXtrCounter(), 1);
    EXPECT_EQ(dico.findTerm("wine")->getXtrCounter(), 1);
    EXPECT_EQ(dico.findPseudoTerm("wine")->getXtrCounter(), 1);
}

// A count far beyond the processors runs as many threads as there are processors.
TEST_F(VyrmExtractTest, AnyNumberOfThreadsFindsTheSame) {
    for (int number = 0; number < 200; ++number) {
        addText("the red car" + std::to_string(number % 17) + " is in the garage" +
                std::to_string(number % 5));
    }
    // The setting outlives the test, so it is put back at the end for the tests that follow.
    const int usualThreads = omp_get_max_threads();
    std::vector<Texts> results;
    for (const int threads : {1, 8, 100'000}) {
        omp_set_num_threads(threads);
        dico().clearTerms();
        extract();
        results.push_back(terms());
    }
    omp_set_num_threads(usualThreads);
    // The remainders by 17 and by 5 give 17 different cars and 5 different garages, thus 22 terms.
    EXPECT_EQ(results[0].size(), 22U);
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], results[2]);
}

TEST_F(VyrmExtractTest, CountsDoNotDependOnTheOrderInWhichDocumentsAreMet) {
    // The dictionary's phrase "foo bar" is left alone, unless an entity types it.
    resources.file("english.add", "the\ts\t0\nfoo bar\ts\t0\n")
        .file("NonLingEntitiesConf.txt", "Foo\t0\tF\ts")
        .file("RegExp.ini", "[Foo]\nregexp1=foo bar(?= now)");
    // The lookahead keeps " now" out of the match, so the entity has exactly the same form, "foo
    // bar", as the phrase in the other text. The two therefore compete for one dictionary term.
    const std::string words = "the foo bar. ";
    const std::string entity = "the foo bar now. ";
    const std::string file = resources.folder.write("docs.txt", words + entity);
    const auto addDocument = [&](int number, const std::string& text) {
        // Both texts lie in one file, and a document is a slice of it: the first starts at 0 and
        // the second at 13, the length of the first.
        const auto start = static_cast<int>(text == words ? 0 : words.size());
        project().getDocumentProcessor()->addFileInput(file, number, 0, start, static_cast<int>(text.size()),
                                                       nullptr, kEnglish, kEncodingLatin1, 0);
    };
    struct Case {
        std::string first, second;  // the texts of documents 1 and 2
        const char* counted;        // with the type of the first
    };
    // Document 1 decides the type, by its number and not by when it was added. If it holds the
    // plain phrase, the entity in document 2 is not counted either. If it holds the entity, the
    // phrase in document 2 counts too, giving 2 in 2 documents.
    const Case cases[] = {{words, entity, "type 0: 0 in 0/0"}, {entity, words, "type 5000: 2 in 2/2"}};
    const int usualThreads = omp_get_max_threads();
    for (const auto& [first, second, counted] : cases) {
        for (const bool reversed : {false, true}) {
            for (const int threads : {1, 4}) {
                omp_set_num_threads(threads);
                dico().clearTerms();
                // Clearing the terms does not remove the inputs. Without this reset, the documents
                // of earlier rounds would be read again.
                project().getDocumentProcessor()->reset();
                if (reversed) addDocument(2, second);
                addDocument(1, first);
                if (!reversed) addDocument(2, second);
                extract();
                dico().recountGroupDocuments();  // as indexing does after grouping
                const VyrmConcept* term = dico().findTermOfTypes567("foo bar");
                ASSERT_NE(term, nullptr);
                EXPECT_EQ("type " + std::to_string(term->getTypeId()) + ": " +
                              std::to_string(term->getXtrCounter()) + " in " +
                              std::to_string(term->getDocumentCounter()) + "/" +
                              std::to_string(term->getDocumentGroupedCounter()),
                          counted)
                    << first << reversed << threads;
            }
        }
    }
    omp_set_num_threads(usualThreads);
}

TEST_F(VyrmExtractTest, APseudoTermDoesNotDisplaceTheTermWithItsForm) {
    resources.preferences.setApplyTla(true);
    resources.preferences.setTlaOutputFile(resources.folder.path("links.txt"));
    resources.file("location.add", "paris\n").file("ptnmatcher.ini", kInLocationPattern);
    // The pseudo-term has the form of a term still to be found, but another type. The real "wine1"
    // must come out as Unknown with its own 50 occurrences, just like "wine0", which had no such
    // forerunner.
    dico().addPseudoTerm("wine1", kProductTypeId);  // as a model or an earlier pass leaves it
    for (int number = 0; number < 100; ++number)
        addText("the wine" + std::to_string(number % 2) + " in paris");
    extract();
    EXPECT_EQ(formsOf(dico().createPseudoTermsIterator()), (Texts{"wine0", "wine1"}));
    EXPECT_EQ(terms(), (Texts{"paris/Location/100", "wine0/Unknown/50", "wine1/Unknown/50"}));
}

TEST_F(VyrmExtractTest, TheIteratorLoadsTheResourcesAndShowsEveryDocument) {
    for (const char* text : {"the red car", "", "the wine"}) addText(text);
    // The empty second text still takes its sequence number. Walking through the iterator does the
    // extraction as well: the merge that follows already finds the candidates.
    const Texts numbers = drain(driver().createDocumentIterator(), [](const IVyrmDocument& document) {
        return std::to_string(document.getSequenceNumber());
    });
    EXPECT_EQ(numbers, (Texts{"1", "2", "3"}));
    driver().mergeExtractedConcepts();
    EXPECT_EQ(terms(), (Texts{"red car/Unknown/1", "wine/Unknown/1"}));
}

TEST_F(VyrmExtractTest, AViewSumsASegmentsTermsUnderTheirLeads) {
    // "car" is its own lead and also the lead of "cars", while "road" has none and stands for
    // itself.
    VyrmConcept& car = term("car", kProductTypeId);
    car.setLeadTerm(&car, false, false);
    term("cars").setLeadTerm(&car, false, false);
    Document document;
    document.reset(4, "", 0, "a.txt", "", 0);
    for (const char* form : {"cars", "road", "car", "cars"}) dico().addTermOccurrence(&document, &term(form));
    dico().indexRelationHit(&document, "car\t1", "p");
    document.closeSegment();

    const std::unique_ptr<IDocumentProcessorItem> item{project().getDocumentProcessor()->createUserItem()};
    const auto counted = [](const IVyrmDocumentTerm& term) {
        return term.getTerm() + std::to_string(term.getCount());
    };
    const auto slots = std::mem_fn(&IVyrmDocumentRelation::getElsString);
    VyrmDocumentImp view;
    view.show(document, document.getCurrentSegment(), *item);
    // Terms are listed in the order in which they were first met. Under their leads, the two
    // "cars" and the one "car" add up to car3, at the place where "cars" came first.
    EXPECT_EQ(drain(view.createTermIterator(false), counted), (Texts{"cars2", "road1", "car1"}));
    EXPECT_EQ(drain(view.createTermIterator(true), counted), (Texts{"car3", "road1"}));
    EXPECT_EQ(drain(view.createRelationsIterator(), slots), Texts{"13"});

    // The view is used again, now without a segment. The path still comes from the document, but
    // the terms and relations of the previous segment must be gone.
    view.show(document, nullptr, *item);
    EXPECT_EQ(view.getPath(), "a.txt");
    EXPECT_EQ(view.getSegmentNumber(), 0);
    EXPECT_EQ(drain(view.getTermIterator(true), counted), Texts{});
    EXPECT_EQ(drain(view.createRelationsIterator(), slots), Texts{});
}

}  // namespace
}  // namespace OVEX::test

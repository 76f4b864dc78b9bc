/*
 * Checks how texts are cut into terms and relations, first by the extractor from patterns of parts
 * of speech, then by the index from the terms of a ready model. The helpers flatten a document
 * iterator into one string for a segment, so that a case can state its whole result in a line. The
 * extraction tests write small resources, load them and feed in texts. The index tests share a
 * fixture that must load the engine before it hands over the model and the texts. The last test
 * drives a Document directly.
 */
#include <gmock/gmock.h>

#include "Drivers.h"
#include "Extractor/vyrmIndexComponent/record/Document.h"
#include "common/strings/Strings.h"
#include "plexaml/PlexaML.h"
#include "vyrcore/IVyrmDocument.h"
#include "vyrcore/IVyrmDocumentIterator.h"
#include "vyrcore/IVyrmDocumentRelation.h"
#include "vyrcore/IVyrmDocumentRelationsIterator.h"
#include "vyrcore/IVyrmDocumentTerm.h"
#include "vyrcore/IVyrmDocumentTermIterator.h"

namespace OVEX::test {
namespace {

using testing::ElementsAre;

/// A segment's terms with their counts, then one "R" for each of its relations.
std::string segmentOf(IVyrmDocument& document, bool leadTerms = false) {
    Lines entries;
    walk(document.createTermIterator(leadTerms), [&](IVyrmDocumentTerm& term) {
        // A count is shown only from two up, so "car*2|auto" means two cars and one auto.
        entries.push_back(term.getForm() +
                          (term.getCount() > 1 ? "*" + std::to_string(term.getCount()) : ""));
    });
    walk(document.createRelationsIterator(), [&](IVyrmDocumentRelation&) { entries.push_back("R"); });
    return join(entries, "|");
}

Lines segmentsOf(IVyrmDocumentIterator* documents, bool leadTerms = false) {
    Lines segments;
    walk(documents, [&](IVyrmDocument& document) { segments.push_back(segmentOf(document, leadTerms)); });
    return segments;
}

// In the patterns m stands for a code u or n, so "mm" fits two unknown words and "mpm" fits "cost
// of living" through the p of "of". The resources are only written here; they take effect at the
// next load().
void addLanguage(Drivers& engine) {
    engine.file("english.add", "the\ts\t0\nis\ts\t0\nof\tp\t0\nbig\ta\t0\nrun\tvn\t0\nin spite of\ts\t0\n")
        .file("english.ptr", "mm\nmmm\nam\nmpm\n")
        .file("location.add", "new york\n")
        .file("NonLingEntitiesConf.txt", "Code\t0\tC\ts")
        .file("RegExp.ini", "[Code]\nregexp1=[A-Z][0-9]+('s)?");
}

TEST(ExtractionAnalysis, PatternsCutRunsOfWordsIntoTerms) {
    // The longest pattern wins: five unknown words give "one two three" by mmm, then "four five"
    // by mm. "big" has the code a, which needs a noun or unknown word after it, so alone it gives
    // nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"the Battery Life is big", "battery life"},
        {"big screen, big screen; screen", "big screen*2|screen"},
        {"one two three four five", "one two three|four five"},
        {"cost of living", "cost of living"},
        {"test run", "test run"},  // the second part of speech of "run" fits
        {"Big", ""},               // a capital does not make a known adjective a term
        {"the 42 cats", "cats"},
        {"the well-known is over-the-top", "well-known"},
        {"the shop owner's is big", "shop owner"},
        {"the B52's is big", "B52's"},
        {"in spite of rain", "rain"},
        {"x", ""},  // no longer than the minimum
    };
    Drivers engine;
    addLanguage(engine);
    engine.load();
    for (const auto& [text, expected] : cases) {
        engine.extractor().addDocumentList(text, false, false);
        // ElementsAre with one string demands exactly one segment, so the new text must displace
        // the one before it, and a text without terms still yields a segment, an empty one.
        EXPECT_THAT(segmentsOf(engine.extractor().createDocumentIterator()), ElementsAre(expected)) << text;
    }
}

TEST(ExtractionAnalysis, TypesTermsAndExplainsItselfWhenVerbose) {
    Drivers engine;
    addLanguage(engine);
    engine.callback.setVerbose(true);
    engine.load();
    engine.add({"New York is big. The A1 is big road"});
    engine.run();
    // "New York" is found through the lower-case entry of location.add and "A1" through the
    // regular expression, while "big road" fits only a pattern and so stays Unknown.
    EXPECT_THAT(engine.leadTerms(),
                ElementsAre("A1/Code 1 1", "big road/Unknown 1 1", "new york/Location 1 1"));
    // The trace lists the codes tried for a word: u for unknown and Z for its capital. The message
    // below it names the codes that made the term, a for "big" and u for "road".
    EXPECT_THAT(engine.callback.texts(1216), testing::Contains("new york [uZ] is [s] big [a] "));
    EXPECT_THAT(engine.callback.texts(1215), testing::Contains("au\tbig\troad"));
}

// Holds a model with "auto" (113) as a follow term of "car" (112) and "bus stop" (114) on its own,
// and a link rule that joins two products around the word "hit". The tests vary the unit of text
// and the language.
class IndexAnalysis : public testing::Test {
protected:
    IndexAnalysis() {
        model.setTextModel(boost::make_shared<TextModel_>());
        addTerm(kLeadTermsRole, "car", 112, kNoId);
        addTerm(kFollowTermsRole, "auto", 113, 112);
        addTerm(kLeadTermsRole, "bus stop", 114, kNoId);
        engine.preferences.setApplyTla(true);
        engine.file("ptnmatcher.ini",
                    "[pattern 1]\nname=p\nvalue=$Product hit $Product\noutput=$1\t#1\t$3\t#3\n");
    }

    // A term gets a group of its own, and leadId alone ties a follow term to its lead.
    void addTerm(const char* role, const char* form, int id, int leadId) {
        const auto group =
            boost::make_shared<lexGroup_>(kEnglish, "", role, false, false, OBJ_TERM, kProductTypeId);
        group->elements.push_back(boost::make_shared<Term_>(form, 1, leadId, 1, id));
        model.getTextModel()->lexGroups.push_back(group);
    }

    // Can be called again in one test, because engine.load() drops the extractor and the index and
    // the next use builds new ones. The model goes to the project before the index asks for its
    // lead terms, since nothing else here supplies them, and the processor is reset before the
    // texts arrive.
    void load(TextualUnity unity, const Lines& texts) {
        engine.preferences.setTextualUnity(unity);
        engine.load();
        engine.project.setInputModel(&model);
        engine.index().setLeadTermsFromRepository(0, 0);
        engine.project.getDocumentProcessor()->reset();
        for (const std::string& text : texts) engine.index().addDocumentList(text, true, true);
    }

    Lines index(TextualUnity unity, const Lines& texts, bool leadTerms = false) {
        load(unity, texts);
        return segmentsOf(engine.index().createDocumentIterator(), leadTerms);
    }

    /// As the engine switches: the components of the old language go, and are built anew when asked for.
    void switchLanguage(eLang language) {
        engine.project.releaseLanguageComponents();
        engine.project.getResource()->setLanguage(language);
    }

    // Declared before the engine and so destroyed after it, because the project is given a pointer
    // to this model.
    PlexaML model;
    Drivers engine;
};

TEST_F(IndexAnalysis, FindsAModelsTermsSegmentBySegment) {
    const Lines texts = {"A car, the CAR's auto\n\nauto hit bus stop\n\ncar", "nothing here"};
    // Blank lines part the first text into three segments. Case and the possessive do not matter,
    // so "car" and "CAR's" count together, and the text without terms gives one empty segment.
    EXPECT_THAT(index(kUnityParagraph, texts), ElementsAre("car*2|auto", "auto|bus stop|R", "car", ""));
    // Counts documents, not segments: "car" stands in two paragraphs of a single text.
    EXPECT_EQ(engine.extractor().findTerm("car")->getDocumentCounter(), 1);
    EXPECT_EQ(engine.extractor().findTerm("auto")->getLeadTermId(), 112);

    // With lead terms, "auto" counts as "car": three cars and two autos make car*5.
    EXPECT_THAT(index(kUnityDocument, texts, true), ElementsAre("car*5|bus stop|R", ""));
    EXPECT_EQ(engine.extractor().findTerm("car")->getIdxGroupedCounter(), 5);
}

TEST_F(IndexAnalysis, SentencesDoNotReachAcrossBreaks) {
    // In the first text the full stop parts "hit" from "bus stop", so there is no relation. In the
    // second, both sentences link to "bus stop", and as "auto" leads to "car" they are one
    // relation, met twice in one document.
    EXPECT_THAT(index(kUnityDocument, {"car hit. bus stop", "car hit bus stop. auto hit bus stop"}),
                ElementsAre("car|bus stop", "car|bus stop*2|auto|R"));
    EXPECT_THAT(engine.relations(), ElementsAre("car+bus stop 2 1"));
}

TEST_F(IndexAnalysis, ADocumentAfterALanguageSwitchIsCutByTheNewLanguage) {
    // Without a main language, the working language decides whether an apostrophe elides.
    engine.preferences.setLanguage(kAllLanguages);
    load(kUnityDocument, {"l'auto, car", "l'auto, car", "l'auto, car"});
    switchLanguage(kEnglish);
    // The iterator outlives both switches. Documents are cut when next() reaches them, not when
    // they are added, so a switch shows from the following document on.
    const std::unique_ptr<IVyrmDocumentIterator> documents{engine.index().createDocumentIterator()};
    ASSERT_TRUE(documents->hasMore());
    // In English "l'auto" stays one word, which the model does not know. French splits off the
    // article and finds "auto".
    EXPECT_EQ(segmentOf(*documents->next()), "car");

    switchLanguage(kFrench);
    Lines rest;
    while (documents->hasMore()) rest.push_back(segmentOf(*documents->next()));
    EXPECT_THAT(rest, ElementsAre("auto|car", "auto|car"));
}

TEST(Document, ResetForgetsWhatWasNotClosed) {
    VyrmConcept term("term", kUnknownTypeId, false, kMatchTerm);
    Document document;
    document.addSegment(7);
    document.addTermOccurrence(&term);
    // The open segment 7 and its occurrence must vanish here; were they kept, the count checked at
    // the end would not be 1.
    document.reset(2, "", 1, "path", "", 0);
    EXPECT_EQ(document.getCurrentSegmentNumber(), 0);
    EXPECT_EQ(document.getName(), "path");

    document.addSegment(8);
    document.addTermOccurrence(&term);
    document.closeSegment();
    // Closing twice must change nothing: the segment still has one term, counted once.
    document.closeSegment();
    ASSERT_EQ(document.getCurrentSegment()->getTermCount(), 1U);
    EXPECT_EQ(document.getCurrentSegment()->createTermsIterator().next()->getCount(), 1);
}

}  // namespace
}  // namespace OVEX::test

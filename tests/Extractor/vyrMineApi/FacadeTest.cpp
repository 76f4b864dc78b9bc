/*
 * Drives the engine through its public interface: a test loads resources, adds texts or files,
 * runs one phase or a whole run, and reads back lead terms, relations and callback messages.
 * Resources must be loaded before a phase can run. Terms, counts and documents stay in the engine
 * between runs, and several tests turn on what a new load, a new input or a clearing call keeps of
 * them. The OpenMP thread count belongs to the process and not to an engine, so the test that may
 * change it puts it back.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <omp.h>

#include "common/messages/Reporting.h"
#include "support/ErrorCode.h"
#include "support/ModelBuilder.h"
#include "support/NotAFile.h"
#include "support/TestEngine.h"
#include "vyrcore/IVyrmDocument.h"
#include "vyrcore/IVyrmDocumentIterator.h"

namespace OVEX::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

TEST(Facade, NeedsResourcesAndRefusesJapanese) {
    TestEngine engine;
    // With no resource loaded, extraction, preprocessing and grouping fail alike with 1211, and
    // the callback hears nothing.
    EXPECT_EQ(errorCodeOf([&] { engine->extractDocuments(); }), 1211);
    EXPECT_EQ(errorCodeOf([&] { engine->preprocessDocuments(); }), 1211);
    EXPECT_EQ(errorCodeOf([&] { engine->group(); }), 1211);
    EXPECT_THAT(engine.callback.messages, IsEmpty());

    ModelBuilder japanese;
    japanese.parameter("DocumentSettings", "Language", {"jp"});
    engine->loadResourcesFromModel(japanese.model);
    EXPECT_EQ(errorCodeOf([&] { engine->extractDocuments(); }), 1305);
    EXPECT_EQ(errorCodeOf([&] { engine->indexDocuments(false); }), 1305);
    // Unlike extraction and indexing, grouping does not fail on a Japanese resource. It does
    // nothing, which shows in the absence of any progress report.
    engine->group();
    EXPECT_THAT(engine.callback.percents(kPhaseGrouping), IsEmpty());

    // The dictionary was made for Japanese, which is not cut into tokens.
    engine.useTwoPasses();
    engine.load();
    engine.add({"cats, Cats"});
    engine.run();
    // A lead term reads as term, type, occurrences and documents: the two spellings differ only in
    // case and make one term, found twice in one document.
    EXPECT_THAT(engine.leadTerms(), ElementsAre("cats/Unknown 2 1"));
}

// Only a pass over many threads settles the resource's thread count, which becomes the process's too.
TEST(Facade, DocumentIteratorsLeaveTheThreadCountUnsettled) {
    const int usualThreads = omp_get_max_threads();
    TestEngine engine;
    ModelBuilder model;
    // One more than the usual count, so that the setting would show if an iterator passed it on to
    // the process.
    model.parameter("ExtractionSettings", "NbThreads", {std::to_string(usualThreads + 1)});
    engine->loadResourcesFromModel(model.model);
    engine.add({"some text"});
    for (IVyrmDocumentIterator* iterator :
         {engine->createExtractDocumentIterator(), engine->createDocumentIterator()}) {
        // Asking for more is enough to start the iterator. It belongs to the caller, who deletes
        // it without reading to the end.
        iterator->hasMore();
        delete iterator;
    }
    EXPECT_EQ(omp_get_max_threads(), usualThreads);
    // Restores the count even when the expectation above has failed, so that later tests do not
    // inherit it.
    omp_set_num_threads(usualThreads);
}

TEST(Facade, PreprocessingCountsWarnsAndCanBeCancelled) {
    TestEngine engine;
    engine.load();
    // Texts of one size make the progress steps predictable: 0, 50 and 100, with 100 reported once
    // more at the end.
    engine.add(Lines(20, "twenty texts of one size"));
    EXPECT_EQ(engine->preprocessDocuments(), 20);
    EXPECT_THAT(engine.callback.percents(kPhasePreprocessing), ElementsAre(0, 50, 100, 100));

    engine.callback.messages.clear();
    // The inner write returns the path of an empty file, and that path becomes the content of the
    // list file. The empty document is skipped, so the kept count stays at 20 while the summary
    // also names 1 skipped.
    engine->addListFile(engine.folder.write("list", engine.folder.write("bad.txt", "")), 0);
    EXPECT_EQ(engine->preprocessDocuments(), 20);
    EXPECT_THAT(engine.callback.texts(1188),
                ElementsAre(HasSubstr("Skipped document: " + engine.folder.path("bad.txt"))));
    EXPECT_THAT(engine.callback.texts(1190),
                ElementsAre("Preprocessing results: 20 documents kept - 1 documents skipped"));

    engine.callback.messages.clear();
    engine.callback.cancel = true;
    // Cancelling is not an error: the call comes back without a code and without a message, not
    // even the summary.
    EXPECT_EQ(errorCodeOf([&] { engine->preprocessDocuments(); }), 0);
    EXPECT_THAT(engine.callback.messages, IsEmpty());
}

// The engine never names a converter, so office, PDF and HTML files cannot be read: that is said once,
// with what would be needed, and those files are counted apart.
TEST(Facade, PreprocessingTellsOnceThatTheConverterIsMissing) {
    TestEngine engine;
    engine.file("extensio.lst", ".txt\n.html\n.pdf\n");
    engine.load();
    engine.folder.write("docs/a.html", "<p>The owner of the shop came late.</p>");
    engine.folder.write("docs/b.txt", "The shop owner was sorry.");
    engine.folder.write("docs/c.pdf", "%PDF-1.4");
    // The extension is not in the list above, so this file is refused for its type. It is one of
    // the 3 skipped documents but not one of the 2 that wanted the converter.
    engine.folder.write("docs/d.doc", "not admitted");
    engine->addDirectory(engine.folder.path("docs"));
    EXPECT_EQ(engine->preprocessDocuments(), 1);
    EXPECT_THAT(engine.callback.texts(1192),
                ElementsAre(AllOf(StartsWith("Filtering issue: office, PDF and HTML files need the document "
                                             "converter, ovex.docfilter.MultiFormatFileConverter"),
                                  HasSubstr("no Java VM library and jar folder were named"))));
    EXPECT_THAT(engine.callback.texts(1188),
                ElementsAre(HasSubstr("a.html- Bad filtering"), HasSubstr("c.pdf- Bad filtering"),
                            HasSubstr("d.doc- Unauthorized file type")));
    EXPECT_THAT(engine.callback.texts(1190),
                ElementsAre("Preprocessing results: 1 documents kept - 3 documents skipped - 2 of them for "
                            "want of the document converter"));
}

// A file that was listed and is no longer one when it is read: the warning says what stands there, in
// the pass that finds it and in those that pass its item on.
TEST(Facade, ASkippedDocumentSaysWhyItsFileCouldNotBeRead) {
    TestEngine engine;
    engine.preferences.setCheckValidExtension(false);
    engine.load();
    engine.folder.write("docs/a.txt", "The owner of the shop came late.");
    const std::string folder = engine.folder.write("docs/b.txt", "The shop owner was sorry.");
    const std::string pipe = engine.folder.write("docs/c.txt", "The owner of the shop was rude.");
    // The folder must be listed while b.txt is still a file. The entry then stays in the input
    // after a directory has taken its name.
    engine->addDirectory(engine.folder.path("docs"));
    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
    const std::string isAFolder = "Skipped document: " + folder + "- Bad filtering: it is a folder";
    testing::internal::CaptureStderr();
    // a.txt and c.txt are kept here. c.txt is replaced only afterwards, so the next run meets a
    // document that had been read without trouble before.
    EXPECT_EQ(engine->preprocessDocuments(), 2);
    EXPECT_THAT(engine.callback.texts(1188), ElementsAre(isAFolder));

    engine.callback.messages.clear();
    std::filesystem::remove(pipe);
    // Opening a pipe that has no writer can block for ever, so the watchdog has to be there before
    // the pipe is.
    const Watchdog watchdog;
    placeNotAFile(pipe, NotAFile::Pipe);
    engine.run();
    // The capture has to be ended, but its text is not examined: the warnings are checked through
    // the callback.
    testing::internal::GetCapturedStderr();
    EXPECT_THAT(
        engine.callback.texts(1188),
        ElementsAre(isAFolder, "Skipped document: " + pipe + "- Bad filtering: it is not a regular file"));
    // Only a.txt is left to count, hence one occurrence in one document.
    EXPECT_THAT(engine.leadTerms(), testing::Contains("owner/Unknown 1 1"));
}

TEST(Facade, AFileTooLargeForMemoryIsOneSkippedDocument) {
    // Runs the same two small texts, with or without oversized files beside them, and returns the
    // lead terms so that the two outcomes can be compared.
    const auto leadTermsOf = [](const std::vector<std::string>& names) {
        TestEngine engine;
        engine.preferences.setCheckValidExtension(false);
        engine.load();
        engine.folder.write("docs/a.txt", "The owner of the shop came late.");
        engine.folder.write("docs/c.txt", "The shop owner was sorry.");
        Lines warnings;
        for (const std::string& name : names) {
            const std::string huge = placeSparseFile(engine.folder.path("docs/" + name));
            warnings.push_back("Skipped document: " + huge + "- Bad filtering: it is too large to be read");
        }
        engine->addDirectory(engine.folder.path("docs"));
        testing::internal::CaptureStdout();
        engine.run();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(engine.callback.texts(1188), warnings);
        return engine.leadTerms();
    };
    const Lines expected = leadTermsOf({});
    // Makes sure that the reference run found something, since two empty results would also be
    // equal.
    EXPECT_THAT(expected, testing::Contains("owner/Unknown 2 2"));
    // By name, b.txt falls between the two readable files, so the run has to carry on past it.
    EXPECT_EQ(leadTermsOf({"b.txt"}), expected);
}

TEST(Facade, AutomaticLanguageStillExtracts) {
    TestEngine engine;
    engine.preferences.setLanguage(kAllLanguages);
    engine.file("english.add", "the\ts\t0\n");
    engine.load();
    // Extraction without any input is no error and returns 0.
    EXPECT_EQ(engine->extractDocuments(), 0);
    engine.add({"the owner's the owner"});
    engine.run();
    // The possessive form counts as an occurrence of owner, which makes two. The word listed in
    // english.add does not become a term, so that list is used even though no single language was
    // chosen.
    EXPECT_THAT(engine.leadTerms(), ElementsAre("owner/Unknown 2 1"));
}

TEST(Facade, TellsTheLanguageOfTheFirstDocument) {
    TestEngine engine;
    engine.preferences.setLanguage(kFrench);
    engine.file("extensio.lst", ".txt\n");
    engine.load();
    // The answer -1 means that no language could be told, here for want of documents and below for
    // want of the folder.
    EXPECT_EQ(engine->detectLanguage(), -1);
    EXPECT_EQ(engine->detectFolderLanguage(engine.folder.path("missing")), -1);
    engine.folder.write("texts/a.txt", "Un petit texte en bon ordre.");
    // The folder is not part of the engine's input yet: this call looks at the path it is given,
    // while detectLanguage looks at the documents added.
    EXPECT_EQ(engine->detectFolderLanguage(engine.folder.path("texts")), kFrench);
    engine->addDirectory(engine.folder.path("texts"));
    EXPECT_EQ(engine->detectLanguage(), kFrench);
}

TEST(Facade, StoresNothingWithoutAnOutputRepository) {
    // Both engines get the same model and text and differ only in SaveResultInRepository.
    const auto open = [](TestEngine& engine, const char* saveResults) {
        ModelBuilder builder;
        builder.parameter("ExtractionSettings", "SaveResultInRepository", {saveResults});
        builder.parameter("ExtractionSettings", "SaveMatchInRepository", {"0"});
        engine->loadResourcesFromModel(builder.model);
        engine->openOutputRepository(engine.folder.path("out/"));
        engine.add({"cats, dogs, cats"});
        engine.run();
    };
    int errors = 0;
    // Starts at 10 to show that the call adds to the caller's count and does not overwrite it: one
    // document makes 11.
    int documents = 10;
    TestEngine silent;
    open(silent, "0");
    EXPECT_FALSE(silent->storeLanguage(kEnglish));
    silent->fillOutputRepository(0, errors, documents);
    EXPECT_EQ(documents, 11);

    TestEngine saving;
    open(saving, "1");
    // With saving switched on, storing fails with 1217, where the other engine passed over the
    // same call quietly.
    EXPECT_EQ(errorCodeOf([&] { saving->storeTerms(); }), 1217);
    EXPECT_EQ(errorCodeOf([&] { saving->fillOutputRepository(0, errors, documents); }), 1217);
    unsigned occurrences = 0;
    walk(saving->createDocumentIterator(),
         [&](IVyrmDocument& document) { occurrences += saving->storeDocumentMatches(document); });
    // The matches are counted although none is stored: cats, dogs and cats make 3.
    EXPECT_EQ(occurrences, 3U);
    saving->saveResources();
    EXPECT_THAT(saving.folder.read("out/default_plexaml.xml"), HasSubstr("SaveMatchInRepository"));
}

TEST(Facade, ASecondResourceReplacesTheFirstEvenInMidExtraction) {
    TestEngine engine;
    engine.useTwoPasses();
    engine.file("english.add", "near\ts\t0\nbeats\ts\t0\n").file("location.add", "paris\nrome\n");
    engine.file("ptnmatcher.ini",
                "[pattern 1]\nname=p\nvalue=$Location near $Location\noutput=$1\t#1\t$3\t#3\n");
    engine.load();
    engine.add({"paris near rome. rome beats paris"});
    // Extracts through the iterator and stops there, so the second load finds the terms and links
    // of the first resource still in the engine.
    walk(engine->createExtractDocumentIterator(), [](IVyrmDocument&) {});

    engine.file("ptnmatcher.ini",
                "[pattern 1]\nname=p\nvalue=$Location beats $Location\noutput=$1\t#1\t$3\t#3\n");
    engine.load();
    engine.run();
    // The old pattern would have linked paris near rome. The new one fits only rome beats paris,
    // so one relation is left.
    EXPECT_THAT(engine.relations(), ElementsAre("rome+paris 1 1"));

    engine->clearTerms();
    EXPECT_THAT(engine.leadTerms(), IsEmpty());
    // The documents outlive clearTerms, so a run finds the terms again, and with fresh counts:
    // paris and rome stand twice each in the one document.
    engine.run();
    EXPECT_THAT(engine.leadTerms(), ElementsAre("paris/Location 2 1", "rome/Location 2 1"));
    EXPECT_THAT(engine.relations(), ElementsAre("rome+paris 1 1"));
}

TEST(Facade, OnePassCountsEveryOccurrenceAndDocumentOfAGroup) {
    // A document counts once however many forms of the group it holds. For the first case that is
    // 2 + 1 + 1 = 4 occurrences in 3 documents.
    const std::pair<Lines, const char*> cases[] = {
        {{"cat, cats", "cat", "cats"}, "cat/Unknown 4 3"},
        {{"auto", "auto, auto"}, "car/Unknown 3 2"},  // no document holds the lead term
        {{"B52, b52", "b52"}, "b52/Code 3 2"},        // entities keep their case
    };
    for (const auto& [texts, expected] : cases) {
        TestEngine engine;
        engine.file("synonymConf.txt", "words.add").file("words.add", "auto\tcar\n");
        engine.file("NonLingEntitiesConf.txt", "Code\t0\tC\ts").file("RegExp.ini", "[Code]\nregexp1=[Bb]52");
        engine.load();
        // Stops if the resource did not choose the single pass, since the counts would then say
        // nothing about it.
        ASSERT_TRUE(engine->getResource()->isOneParseSolution());
        engine.add(texts);
        engine.run();
        EXPECT_THAT(engine.leadTerms(), ElementsAre(expected));
    }
}

TEST(Facade, LaterInputsAddToTheCountsOrStartThemAfresh) {
    TestEngine engine;
    engine.load();
    for (int round = 0; round < 2; ++round) {
        // Removes the documents but not what was counted from them, so two rounds with one cat
        // each add up to 2 occurrences in 2 documents.
        engine->clearDocuments();
        engine.add({"cat"});
        engine.run();
    }
    EXPECT_THAT(engine.leadTerms(), ElementsAre("cat/Unknown 2 2"));
    EXPECT_EQ(engine->findTerm("cat")->getDocumentCounter(), 2);

    // Passing false starts afresh: the counts of both rounds are gone, and the new text alone
    // gives 1 and 1.
    engine->addExtractDocumentList("cat", false);
    engine.run();
    EXPECT_THAT(engine.leadTerms(), ElementsAre("cat/Unknown 1 1"));
    EXPECT_EQ(engine->findTerm("cat")->getDocumentCounter(), 1);
}

TEST(Facade, TheKeywordsOfAnEarlierResourceNoLongerJoinTerms) {
    TestEngine engine;
    engine.file("english.ptr", "mm\n").file("subs.kw", "inc\n");
    engine.load();
    engine.add({"acme, acme inc"});
    engine.run();
    EXPECT_THAT(engine.leadTerms(), ElementsAre("acme/Unknown 2 1"));

    engine.file("subs.kw", "");
    engine.load();
    // Groups the terms already extracted, without reading the text again. With the keyword gone,
    // acme inc no longer joins acme, and the 2 occurrences split into 1 and 1.
    engine->group();
    EXPECT_THAT(engine.leadTerms(), ElementsAre("acme/Unknown 1 1", "acme inc/Unknown 1 1"));
}

}  // namespace
}  // namespace OVEX::test

/*
 * Runs the writer of pattern hits, and the later rewrite of its file with lead terms, on files in
 * a temporary folder. A test compiles patterns, matches a sentence into the shared prepared
 * sentence and hit list, and hands both to the output under a thread number and a sentence number.
 * Documents reach the file in the order in which they began, so one that is not at the head is
 * held back until those before it have ended. The rewrite tests first write a file, then group
 * terms in the dictionary, and only then rewrite, since the grouping is what changes the terms and
 * types.
 */
#include <mutex>
#include <thread>

#include "Extractor/textlink/output/PatternMatchFile.h"
#include "Extractor/textlink/output/PtnMatcherOutput.h"
#include "TextLinkTest.h"
#include "platform/FileSystem.h"
#include "support/RenameHook.h"

namespace OVEX::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Relations are filled up to six pairs of term and type, so a relation of one pair is followed by
// these five empty pairs.
const std::string kFilling = "\tNull\tNull\tNull\tNull\tNull\tNull\tNull\tNull\tNull\tNull";
const std::string kXmlHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?><ptnmatcher>";

struct PtnMatcherOutputTest : TextLinkTest {
    void open(const char* mode, bool hitOnly = true) {
        output.open(mode, folder.path("out"), hitOnly, "windows-1252", &resources.callback);
    }

    // Matches the sentence anew on each call, which replaces the prepared sentence and the hits of
    // the call before. The patterns must be compiled first. The 5 comes back as the second column
    // of the rows in mode B.
    void write(int thread, int number, const std::string& sentence, const std::string& label = "doc") {
        match(sentence);
        output.writeSentenceHits(thread, patterns, number, prepared, hits, label, 5);
    }

    /// The file after one document of one sentence, with "~" for the filling of each relation.
    std::string written(const char* mode, const std::string& sentence, const std::string& label = "doc") {
        open(mode);
        write(0, 0, sentence, label);
        output.endDocument(0);
        output.close();
        return content();
    }

    /// One pattern that every thread's sentence matches, and the output open in mode C.
    void openForThreads() {
        addVariable("good", "list", "top notch");
        addPattern("$Product is $good");
        // A failed ASSERT only leaves this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(compile(), 0);
        open("C");
        project->getNormalizationContext();  // As a pass does before its threads start.
    }

    std::string content(const char* name = "out") const {
        std::string text = folder.read(name);
        replaceAll(text, kFilling, "~");
        return text;
    }

    TempFolder folder;
    PtnMatcherOutput output;
};

TEST_F(PtnMatcherOutputTest, EachModeLetterHasItsFormat) {
    addVariable("other", "list", "x|y z");
    addPattern("$Person", {"$1\t#1"});
    ASSERT_EQ(compile(), 0);
    const std::string hit =
        "<hit><set>set 0</set><pattern>p1</pattern><output>doc\tzo&#x00E9;\tPerson~</output>";
    const std::string sentence = kXmlHeader + "<sentence formatching=\"a&lt;$Person\">";
    const std::string end = "</hit></sentence></ptnmatcher>\n";
    // Mode C gives the relation twice, with the lead term before the label and the lower-cased
    // word of the sentence after it. Mode B starts with a legend of patterns, types and variables,
    // which lists "other" although no pattern uses it.
    const std::pair<const char*, std::string> cases[] = {
        {"text", "zoé\tPerson~\tset 0/p1\tdoc\ta<<*Zed*>\n"},
        {"C", "zoé\tPerson~\tdoc\tzed\tPerson~\n"},
        {"d", "input : a<Zed\ninputForMatching : a$Person[Zed]\noutput set 0/p1: doc\tzoé\tPerson~\n\n"},
        {"B", "1\tp1\t$1\t#1\n\nPerson\t10003\n\nother\tx\ty z\n\n1\tdoc\n\n1\t5\t1\tzoé\tPerson~\n"},
        {"p", sentence + "<tk type=\"token\">a&lt;</tk>" + hit + "<tk type=\"token\">Zed</tk>" + end},
        {"R", sentence +
                  "<tk type=\"tok\" leadterm=\"a\">a</tk><tk type=\"sep\" leadterm=\"&lt;\">&lt;</tk>" + hit +
                  "<tk type=\"var\" name=\"Person\" leadterm=\"zo&#x00E9;\">Zed</tk>" + end},
    };
    // One output object and one path serve all the modes, and the whole file is compared. Each
    // opening therefore has to replace the old content and number its documents from 1 again.
    for (const auto& [mode, expected] : cases) EXPECT_EQ(written(mode, "a < Zed/P/zo\xE9"), expected) << mode;
}

// Hits arrive set by set: "b c" from set a, then "a", "c d" and "e" from set b. Both "a" and "c d"
// begin before the end of "b c", which is already written, so they are left out. The hit on "e"
// after them must still appear.
TEST_F(PtnMatcherOutputTest, XmlSkipsOverlappingHitsAloneAndEscapesLabels) {
    addSet("set a");
    addPattern("b c", {});
    addSet("set b");
    addPattern("a|(c d)", {});
    addPattern("e", {"$1\tT"});
    ASSERT_EQ(compile(), 0);
    // The control character in the label cannot stand in XML 1.0 and comes out as a blank, while
    // "&" is escaped.
    EXPECT_THAT(written("M", "a b c d e", "R&D/é\x01"),
                EndsWith("<tk type=\"token\">a </tk>"
                         "<hit><set>set a</set><pattern>p1</pattern><tk type=\"token\">b c</tk></hit>"
                         "<tk type=\"token\"> d </tk>"
                         "<hit><set>set b</set><pattern>p3</pattern><output>R&amp;D/é \te\tT~</output>"
                         "<tk type=\"token\">e</tk></hit></sentence></ptnmatcher>\n"));
}

TEST_F(PtnMatcherOutputTest, SentencesWithoutHitsAreWrittenOnRequest) {
    ASSERT_EQ(compile(), 0);
    EXPECT_EQ(written("D", "a"), "");
    open("D", /*hitOnly=*/false);
    write(0, 0, "a");
    output.endDocument(0);
    // The output is still open here, so ending the document has to bring its text into the file
    // without a call to close.
    EXPECT_EQ(content(), "input : a\ninputForMatching : a\n\n");
}

TEST_F(PtnMatcherOutputTest, DocumentsAreWrittenAndNumberedInTheOrderTheyBegan) {
    addPattern("a|b|c", {"$1\tT", "$1\tQ"});
    ASSERT_EQ(compile(), 0);
    open("B");
    output.beginDocument(0);
    output.beginDocument(1);
    // A document that waits for another keeps its records in the order of their numbers.
    write(1, 1, "b", "second");
    write(1, 0, "a", "second");
    // A second record with the number 0: the first one, "a", is kept, and this "c" must not show
    // up under "second".
    write(1, 0, "c", "second");
    output.endDocument(1);
    // Thread 1 has ended its document, but the one of thread 0 began earlier and still holds the
    // head.
    EXPECT_THAT(content(), testing::Not(HasSubstr("second")));
    write(0, 0, "c", "first");
    // Beginning the next document also ends the one that thread 0 had open, which lets "first" and
    // then "second" out. They are numbered 1 and 2 by their beginning, although "second" ended
    // sooner.
    output.beginDocument(0);
    EXPECT_THAT(content(), EndsWith("\n1\tfirst\n\n1\t5\t101\tc\tT~\n1\t5\t102\tc\tQ~\n"
                                    "2\tsecond\n\n2\t5\t101\ta\tT~\n2\t5\t102\ta\tQ~\n"
                                    "2\t5\t101\tb\tT~\n2\t5\t102\tb\tQ~\n"));
}

// What a document kept while it waited is written with its next record, in the order of their numbers.
TEST_F(PtnMatcherOutputTest, ADocumentThatComesToTheHeadKeepsItsOrderAndItsFirstRecords) {
    addPattern("a|b|c", {"$1\tT"});
    ASSERT_EQ(compile(), 0);
    open("C");
    output.beginDocument(0);
    output.beginDocument(1);
    write(1, 2, "b");
    write(1, 4, "c");
    // The first document ends without any record, which brings the document of thread 1 to the
    // head while it holds the records 2 and 4. Record 4 may not go out yet, because 3 is still to
    // come.
    output.endDocument(0);
    write(1, 3, "a");
    // Record 4 was already given as "c" while the document waited, so this later "a" is dropped.
    write(1, 4, "a");
    output.endDocument(1);
    EXPECT_EQ(content(), "b\tT~\tdoc\tb\tT~\na\tT~\tdoc\ta\tT~\nc\tT~\tdoc\tc\tT~\n");
}

TEST_F(PtnMatcherOutputTest, TheFirstDocumentIsWrittenAsItGoesWhileTheNextWaits) {
    ASSERT_NO_FATAL_FAILURE(openForThreads());
    // More than a stream keeps before it writes to the file.
    constexpr int kSentences = 2000;
    // One sentence is matched once and its hits are written thousands of times, so that the volume
    // comes from the output alone.
    Sentence analysed;
    fill(analysed, "tv/D is top notch");
    SentenceForPtnmatching sentence;
    PtnMatchList found;
    patterns.prepareSentence(analysed, sentence, 0);
    patterns.matchSentence(sentence, found, 0);
    const auto writeAll = [&](int thread, const char* label) {
        for (int number = 0; number < kSentences; ++number)
            output.writeSentenceHits(thread, patterns, number, sentence, found, label, 1);
    };
    const std::string line1 = "tv\tProduct~\t1\ttv\tProduct~\n";
    const std::string line2 = "tv\tProduct~\t2\ttv\tProduct~\n";

    output.beginDocument(0);
    output.beginDocument(1);
    writeAll(1, "2");
    // The document of thread 1 is complete in number of records but not at the head, so not even a
    // part of it may be in the file.
    EXPECT_EQ(content(), "");
    writeAll(0, "1");
    const std::string early = content();
    // Half is enough to show that the head is written as it goes, as the stream may still hold
    // back the last records.
    EXPECT_GT(early.size(), kSentences * line1.size() / 2);
    EXPECT_THAT(early, testing::Not(HasSubstr(line2)));
    // Its place has been written: a record numbered below it would come out of order.
    output.writeSentenceHits(0, patterns, 7, sentence, found, "late", 1);
    // The second document ends first and must still come after the first one, which has not ended
    // yet.
    output.endDocument(1);
    output.endDocument(0);

    std::string expected;
    for (const std::string* line : {&line1, &line2})
        for (int number = 0; number < kSentences; ++number) expected += *line;
    EXPECT_EQ(content(), expected);
}

TEST_F(PtnMatcherOutputTest, ARelationHasOneNumberInTheLegendAndTheRows) {
    addPattern("a", {"", "Null", "$1\tT"});
    ASSERT_EQ(compile(), 0);
    // The first two outputs hold no term, and the legend leaves them out, yet the third keeps the
    // number 103 in both places. The row of 102 has an empty first field and twelve "Null", ten of
    // which are shown as "~".
    const std::string file = written("B", "a");
    EXPECT_THAT(file, testing::StartsWith("103\tp1\t$1\tT\n\n"));
    EXPECT_THAT(file, EndsWith("\n1\t5\t102\t~\tNull\tNull\n1\t5\t103\ta\tT~\n"));
}

TEST_F(PtnMatcherOutputTest, ThreadsMatchAndWriteAtOnce) {
    ASSERT_NO_FATAL_FAILURE(openForThreads());
    constexpr int kThreads = 4;
    std::string expected;
    for (int thread = 0; thread < kThreads; ++thread) {
        // All documents begin here, before a thread starts, so their order in the file is fixed
        // however the threads are scheduled.
        output.beginDocument(thread);
        for (int i = 0; i < 100; ++i)
            expected += "tv\tProduct~\t" + std::to_string(thread) + "\ttv\tProduct~\n";
    }
    // Each thread has its own sentence and hits and passes its own number. The pattern set and the
    // output are the only things the threads share.
    const auto work = [&](int thread) {
        Sentence analysed;
        fill(analysed, "tv/D is top notch");
        SentenceForPtnmatching sentence;
        for (int number = 0; number < 100; ++number) {
            PtnMatchList found;
            patterns.prepareSentence(analysed, sentence, thread);
            patterns.matchSentence(sentence, found, thread);
            output.writeSentenceHits(thread, patterns, number, sentence, found, std::to_string(thread), 1);
        }
        output.endDocument(thread);
    };
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) threads.emplace_back(work, thread);
    // Destroying a jthread joins it, so every document has ended before the file is read.
    threads.clear();
    EXPECT_EQ(content(), expected);
}

TEST_F(PtnMatcherOutputTest, EveryEndedDocumentIsWrittenInOrderWhileOthersAreStillAtWork) {
    ASSERT_NO_FATAL_FAILURE(openForThreads());
    constexpr int kThreads = 4;
    constexpr int kDocuments = 400;
    std::mutex beginning;  // as a pass begins its documents, one at a time
    int begun = 0;
    const auto work = [&](int thread) {
        Sentence analysed;
        fill(analysed, "tv/D is top notch");
        SentenceForPtnmatching sentence;
        for (;;) {
            // The label is taken and the document begun under one lock. Otherwise two threads
            // could begin in another order than their labels, and the expected text would not
            // hold. Matching and writing happen after the unlock, so documents end in any order.
            std::unique_lock lock(beginning);
            if (begun == kDocuments) return;
            const std::string label = std::to_string(begun++);
            output.beginDocument(thread);
            lock.unlock();
            PtnMatchList found;
            patterns.prepareSentence(analysed, sentence, thread);
            patterns.matchSentence(sentence, found, thread);
            output.writeSentenceHits(thread, patterns, 0, sentence, found, label, 1);
            output.endDocument(thread);
        }
    };
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) threads.emplace_back(work, thread);
    threads.clear();
    std::string expected;
    for (int document = 0; document < kDocuments; ++document)
        expected += "tv\tProduct~\t" + std::to_string(document) + "\ttv\tProduct~\n";
    // Nothing waits for the output to close.
    EXPECT_EQ(content(), expected);
}

TEST_F(PtnMatcherOutputTest, AFileThatCannotBeOpenedIsOneWarning) {
    addPattern("a");
    ASSERT_EQ(compile(), 0);
    // Only the opening may warn. The write, the end of the document and the rewrite that follow
    // have to pass over the file that is not there without a second message.
    output.open("P", folder.path("missing/out"), true, "windows-1252", &resources.callback);
    write(0, 0, "a");
    output.endDocument(0);
    rewriteWithLeadTerms(*dico, output);
    EXPECT_THAT(resources.callback.texts(0), ElementsAre(HasSubstr("missing/out")));
}

TEST_F(PtnMatcherOutputTest, StdoutNamesStandardOutput) {
    // Capturing starts before the output is opened, so that the header is caught whether it is
    // written on opening or on closing. Closing without a document still has to complete the XML.
    testing::internal::CaptureStdout();
    output.open("F", "stdout", true, "windows-1252", nullptr);
    output.close();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kXmlHeader + "</ptnmatcher>\n");
}

// Adds the grouping of terms and the rewrite to the output tests. The words have no type while the
// file is written, so it says Unknown for them, and only the rewrite brings in what the dictionary
// has learned since.
struct PatternMatchFileTest : PtnMatcherOutputTest {
    void SetUp() override {
        addPattern("ny|nolead|pseudo");
        ASSERT_EQ(compile(), 0);
    }

    /// What a run writes of one sentence before grouping, into the file "out".
    void writeRun(PtnMatcherOutput& run, const char* mode, const std::string& sentence) {
        run.open(mode, folder.path("out"), true, "windows-1252", &resources.callback);
        match(sentence);
        run.writeSentenceHits(0, patterns, 0, prepared, hits, "doc", 5);
        run.endDocument(0);
    }

    /// Grouping comes after the file is written.
    void group() {
        // Three kinds of term: "ny" follows another term, "nolead" has a type but is given no lead
        // term, and "pseudo" leads itself. The rewrite changes the first and the last, while
        // "nolead" stays Unknown in spite of its type.
        addTerm("ny", "cit\xE9", kLocationTypeId);
        dico->findOrAddTerm("nolead", kPersonTypeId);
        VyrmConcept* pseudo = dico->addPseudoTerm("pseudo", kProductTypeId);
        pseudo->setLeadTerm(pseudo, false, false);
    }

    std::string rewritten(const char* mode, const std::string& sentence) {
        writeRun(output, mode, sentence);
        group();
        rewriteWithLeadTerms(*dico, output);
        return content();
    }

    /// Fails the rename onto `name` while the rewrite puts its files in place: the written file is in its
    /// place then and afterwards, and no part is left.
    void expectWrittenFileKeptWhenRenameFails(const char* name) {
        writeRun(output, "text", "ny");
        group();
        const std::string written = folder.read("out");
        std::string meanwhile;
        const RenameHook full(name, [&] {
            // Reads the file at the very moment of the rename. If the written file had been moved
            // away by then, "none" would differ from its text.
            meanwhile = platform::readFile(folder.path("out")).value_or("none");
            return false;
        });
        rewriteWithLeadTerms(*dico, output);
        // Without this check the test would also pass if the rewrite never tried that rename.
        ASSERT_TRUE(full.met());
        EXPECT_EQ(meanwhile, written);
        EXPECT_EQ(folder.read("out"), written);
        EXPECT_THAT(folder.names(), testing::IsSubsetOf({"out", "out.old"}));
    }
};

TEST_F(PatternMatchFileTest, TermsGetTheirLeadTermsAndTheWrittenFileIsKept) {
    // An "out.old" from an earlier run has to give way to the copy of the file just written.
    folder.write("out.old", "stale");
    EXPECT_THAT(rewritten("D", "ny nolead pseudo"), EndsWith("pseudo\n"
                                                             "output set 0/p1: doc\tcité\tLocation~\n"
                                                             "output set 0/p1: doc\tnolead\tUnknown~\n"
                                                             "output set 0/p1: doc\tpseudo\tProduct~\n"));
    EXPECT_THAT(content("out.old"), HasSubstr("doc\tny\tUnknown~\n"));
    EXPECT_FALSE(platform::pathExists(folder.path("new_out")));
}

TEST_F(PatternMatchFileTest, NumberedRowsKeepTheirNumbers) {
    EXPECT_THAT(rewritten("B", "ny"), EndsWith("\n1\t5\t1\tcité\tLocation~\n"));
}

TEST_F(PatternMatchFileTest, XmlStaysAsItWas) {
    // XML is not changed by the rewrite, but the copy is still made, as the comparison with
    // "out.old" shows.
    const std::string xml = rewritten("P", "ny ny");
    EXPECT_THAT(xml, EndsWith("</ptnmatcher>\n"));
    EXPECT_EQ(xml, content("out.old"));
}

TEST_F(PatternMatchFileTest, AResourceThatAsksForSpeedSkipsTheRewrite) {
    ASSERT_TRUE(project->getResource()->isOptimiseSpeed());
    open("D");
    // Obeys the setting of the resource. The other tests call rewriteWithLeadTerms, which does its
    // work although the resource is set in the same way.
    rewritePatternMatchFile(*dico, output);
    EXPECT_FALSE(platform::pathExists(folder.path("out.old")));
}

TEST_F(PatternMatchFileTest, AFailedRewriteLeavesTheWrittenFile) {
    folder.write("out.old/in the way", "");  // a folder, which takes no copy
    EXPECT_EQ(rewritten("text", "ny"), "ny\tUnknown~\tset 0/p1\tdoc\tny\n");
    EXPECT_THAT(folder.names(), ElementsAre("out", "out.old"));
    EXPECT_TRUE(platform::isFolder(folder.path("out.old")));
}

TEST_F(PatternMatchFileTest, AFailedCopyLeavesTheWrittenFile) {
    expectWrittenFileKeptWhenRenameFails("out.old");
}

TEST_F(PatternMatchFileTest, TheWrittenFileKeepsItsPlaceUntilTheRewrittenOneTakesIt) {
    // By this rename the copy may already be in place, so "out.old" is allowed to remain beside
    // the untouched "out".
    expectWrittenFileKeptWhenRenameFails("out");
}

TEST_F(PatternMatchFileTest, TwoRunsAtOnceLeaveTheFilesOfOne) {
    writeRun(output, "text", "ny");
    group();
    const std::string written = content();
    PtnMatcherOutput second;
    // The second run writes and rewrites the same path from start to end just as the first is
    // about to put its copy in place. The first then goes on and finishes last, so both files must
    // be its own: "cité" in "out", its text from before in "out.old", and nothing of "pseudo".
    const RenameHook meeting("out.old", [&] {
        writeRun(second, "text", "pseudo");
        rewriteWithLeadTerms(*dico, second);
        return true;
    });
    rewriteWithLeadTerms(*dico, output);
    ASSERT_TRUE(meeting.met());
    ASSERT_THAT(folder.names(), ElementsAre("out", "out.old"));
    EXPECT_EQ(content(), "cité\tLocation~\tset 0/p1\tdoc\tny\n");
    EXPECT_EQ(content("out.old"), written);
}

}  // namespace
}  // namespace OVEX::test

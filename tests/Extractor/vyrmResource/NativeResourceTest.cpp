/*
 * Checks the resource that createResource builds for kNativeResource by writing small files into a
 * folder, opening a resource on it and comparing its answers with fixed listings. The fixture
 * derives from the builder, so file() and preferences prepare the input, and open() or at() yields
 * the resource. Most reading happens at the first question and not at opening, so the order of
 * writing, asking and capturing stderr matters. Failures come back as error codes through
 * errorCodeOf, while notices and warnings reach the callback.
 */
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <omp.h>

#include "Extractor/vyrmResource/WorkerCount.h"
#include "ResourceListings.h"
#include "common/strings/Strings.h"
#include "common/threads/ThreadBound.h"
#include "platform/FileSystem.h"
#include "support/ErrorCode.h"
#include "support/NativeResourceBuilder.h"
#include "support/NotAFile.h"

namespace OVEX::test {
namespace {

using R = IVyrmResource;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

// GoogleTest makes a new fixture object for each test, so files, preferences and recorded messages
// don't carry over. Tests that need several unrelated folders create further builders of their
// own.
class NativeResource : public testing::Test, protected NativeResourceBuilder {
protected:
    // Unlike open(), this doesn't write vyrmpref.txt from preferences, so a test can leave that
    // file out or supply its own text.
    std::unique_ptr<IVyrmResource> at(const std::string& resourceDir, const std::string& rootDir = {},
                                      const std::string& preferenceFile = {}) {
        auto resource = createResource(&callback, kNativeResource);
        resource->setPaths(resourceDir, rootDir, preferenceFile);
        return resource;
    }
};

// The directory names no count: the engine takes OpenMP's, within the processors.
TEST_F(NativeResource, ThreadCountIsOpenMPsWithinTheProcessors) {
    // The second line is the working language. Elsewhere in these tests 1 reads back as French, 4
    // as German and 5 as Spanish, and 7 is refused.
    file("vyrmpref.txt", "DOCUMENT\n2\n");
    const auto resource = at(folder.path());
    // The OpenMP setting outlives the test, so it is put back at the end. EXPECT rather than
    // ASSERT in the loop makes sure that a mismatch doesn't skip that step.
    const int usualThreads = omp_get_max_threads();
    // 1 lies within any limit and comes back as 1; 100'000 is cut down to mostWorkerThreads().
    for (const int threads : {1, 100'000}) {
        omp_set_num_threads(threads);
        EXPECT_EQ(workerCount(*resource), std::min(threads, mostWorkerThreads())) << threads;
    }
    omp_set_num_threads(usualThreads);
}

// A failed read isn't remembered. The same resource fails with 1101 while there is no file, with
// 1141 while the language is 7, and answers once the file holds 4.
TEST_F(NativeResource, NeedsAPreferenceFileAndTriesAgain) {
    const auto resource = at(folder.path());
    EXPECT_EQ(resource->getFilteringDir(), "");

    // GoogleTest allows one stderr capture at a time, so each capture must be fetched before the
    // next one starts.
    testing::internal::CaptureStderr();
    EXPECT_EQ(errorCodeOf([&] { resource->getNbThreads(); }), 1101);
    // The newline is part of the name given to path(), so that the match covers the very end of
    // the message. The line number after the prefix is left open.
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        AllOf(StartsWith(" Error 1101 : at line number "), EndsWith(" in " + folder.path("vyrmpref.txt\n"))));
    EXPECT_THAT(callback.texts(1101), ElementsAre("No preference file found"));

    // path() without a name is the folder itself. Given as the preference file it can't be read,
    // and the resource folder has no vyrmpref.txt to use instead.
    const std::string unreadable = folder.path();
    EXPECT_EQ(errorCodeOf([&] { at(folder.path(), {}, unreadable)->isUpperCase(); }), 1101);
    file("vyrmpref.txt", "DOCUMENT\n7\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(errorCodeOf([&] { listOf(*resource, &R::getTags); }), 1141);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(StartsWith(" Error 1141 : at line number 2 in "), EndsWith("vyrmpref.txt\n")));
    file("vyrmpref.txt", "DOCUMENT\n4\n");
    EXPECT_EQ(resource->getLanguage(), kGerman);
}

TEST_F(NativeResource, AnswersTheOptionsWithoutAPreferenceLineWithFixedValues) {
    const auto resource = at(folder.path());
    // These need no preference file.
    EXPECT_EQ(resource->getSortDate(), "");
    EXPECT_EQ(resource->getTranslationDirectory(), "");
    EXPECT_EQ(resource->getShowJapaneseNativeResultOutputFile(), "");
    EXPECT_EQ(resource->getTlaJapaneseSenseMode(), "");
    EXPECT_FALSE(resource->isTlaManageDbl());
    EXPECT_TRUE(resource->isCreateMinimalModel());
    EXPECT_TRUE(resource->isOptimiseSpeed());
    EXPECT_FALSE(resource->isShowJapaneseNativeResult());
    // Both getters must leave the caller's list as it was, neither clearing it nor adding to it.
    // An empty list at the start would hide a clear.
    Lines kept{"kept"};
    resource->getTlaJapaneseAlgorithms(kept);
    resource->getGroupJapaneseAlgorithms(kept);
    EXPECT_THAT(kept, ElementsAre("kept"));

    // These read it first.
    using Flag = bool (R::*)() const;
    using Number = int (R::*)() const;
    // The errors are expected, so their text is captured and dropped to keep it out of the test
    // output.
    testing::internal::CaptureStderr();
    for (const Flag flag : {&R::isTlaHitOnly, &R::isPersonGrouping, &R::isSaveResultInRepository,
                            &R::isSaveMatchInRepository}) {
        EXPECT_EQ(errorCodeOf([&] { (*resource.*flag)(); }), 1101);
    }
    for (const Number number : {&R::getTermContainerDepth, &R::getNbThreads}) {
        EXPECT_EQ(errorCodeOf([&] { (*resource.*number)(); }), 1101);
    }
    EXPECT_EQ(errorCodeOf([&] { resource->getParseSolution(); }), 1101);
    testing::internal::GetCapturedStderr();

    // The same resource now answers the questions that failed above, which shows again that the
    // failure wasn't kept.
    file("vyrmpref.txt", "DOCUMENT\n2\n");
    EXPECT_TRUE(resource->isTlaHitOnly());
    EXPECT_FALSE(resource->isPersonGrouping());
    EXPECT_TRUE(resource->isSaveResultInRepository());
    EXPECT_TRUE(resource->isSaveMatchInRepository());
    EXPECT_EQ(resource->getTermContainerDepth(), 5);
    // 0 stands for "no count given"; workerCount then settles the real number, as the first test
    // shows.
    EXPECT_EQ(resource->getNbThreads(), 0);
    EXPECT_EQ(resource->getParseSolution(), "");
    EXPECT_EQ(resource->getMemoryMb(), 150);
}

// The preference file stops after the language, yet the macros are found in ptnmatcher.ini, so
// that name is itself a default.
TEST_F(NativeResource, AShortPreferenceFileLeavesTheOtherOptionsAtTheirDefaults) {
    file("vyrmpref.txt", "DOCUMENT\n2\n").file("ptnmatcher.ini", "[macros]\nname=m\nvalue=x\n");
    const auto resource = at(folder.path());
    EXPECT_THAT(macrosOf(*resource), ElementsAre("m=x -1"));
    EXPECT_EQ(resource->getTlaOutputMode(), "text");
    EXPECT_EQ(resource->getTlaOutputFile(), "ptnmatcher.txt");
}

TEST_F(NativeResource, APipeOrADeviceIsReadAsAnUnreadableFile) {
    // Opening a named pipe for reading can wait forever for a writer, so the watchdog has to live
    // through the whole loop.
    const Watchdog watchdog;
    for (const NotAFile kind : kNotFiles) {
        // A new folder for each kind keeps the previous pipe or device from standing in the way
        // under the same name.
        const TempFolder unreadable;
        placeNotAFile(unreadable.path(Prefer::kFileName), kind);
        testing::internal::CaptureStderr();
        EXPECT_EQ(errorCodeOf([&] { at(unreadable.path())->isUpperCase(); }), 1101) << describe(kind);
        testing::internal::GetCapturedStderr();

        // A list that is there but can't be read would change the results in silence.
        for (const char* name : {"mtag.txt", "my.kw", "globalcat.txt", "NonLingEntitiesConf.txt"}) {
            // One bad file per builder, so that the expected 1289 can't come from another name in
            // the list.
            NativeResourceBuilder resources;
            // This line defines type 1000 with the file stem "my". Without it nothing would ask
            // for my.kw.
            resources.file("TermTypingConf.txt", "X\tMine\tmy\tend\t1\t3\n");
            placeNotAFile(resources.folder.path(name), kind);
            // Each of the four names is read by a different question, so all of them are asked and
            // the one that meets the bad file throws. Opening happens inside the lambda, so an
            // error there would count too.
            EXPECT_EQ(errorCodeOf([&] {
                          const auto resource = resources.open();
                          listOf(*resource, &R::getTags);
                          keywordsOf(*resource, 1000);
                          forcedTermsOf(*resource);
                          entitiesOf(*resource);
                      }),
                      1289)
                << name << " " << describe(kind);
        }
        NativeResourceBuilder resources;
        placeNotAFile(resources.folder.path("RegExp.ini"), kind);
        EXPECT_EQ(errorCodeOf([&] { regexpMacrosOf(*resources.open()); }), 1289) << describe(kind);
    }
}

// A missing ini file costs one line on stderr and gives no entries, but doesn't throw. The next
// test shows the contrast with a file that exists and can't be read.
TEST_F(NativeResource, AMissingIniFileIsAnEmptyOneAndSaysSo) {
    const auto resource = open();
    testing::internal::CaptureStderr();
    EXPECT_THAT(regexpMacrosOf(*resource), IsEmpty());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), EndsWith("RegExp.ini: syntax error line 0\n"));
}

// A list or an ini file that is there and can't be read would change the results in silence.
TEST_F(NativeResource, AFileThatCannotBeReadIsAnErrorThatNamesItAndWhy) {
    // Pairs each file name with a question that makes the resource read it. A new entry needs
    // both, or the loop reports "no error".
    const std::pair<const char*, std::function<void(const IVyrmResource&)>> reads[] = {
        {"english.add", [](const R& resource) { listOf(resource, &R::getLanguageUserAddedTerms); }},
        {"RegExp.ini", [](const R& resource) { regexpMacrosOf(resource); }},
        {"nonlingnorm.ini", [](const R& resource) { normalizationsOf(resource, kAllLanguages, "DATE"); }},
        {"ptnmatcher.ini", [](const R& resource) { macrosOf(resource); }},
        {"LangIdentifier.ini", [](const R& resource) { resource.getNumChars(); }},
    };
    for (const auto& [name, read] : reads) {
        NativeResourceBuilder resources;
        const std::string path = resources.folder.path(name);
        // A folder under the file's name is a portable way to get something that exists but can't
        // be read as a file.
        ASSERT_TRUE(platform::createFolders(path));
        const auto resource = resources.open();
        testing::internal::CaptureStderr();
        // errorCodeOf would give the code alone, and the message must be checked as well, so the
        // exception is caught here. ADD_FAILURE doesn't throw, so the capture below is still
        // fetched.
        try {
            read(*resource);
            ADD_FAILURE() << name << ": no error";
        } catch (const CException& error) {
            EXPECT_EQ(error.getErrorCode(), 1289) << name;
            EXPECT_THAT(error.getMessage(), StartsWith("Error reading file: " + path + ": it is a folder"));
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
    }
}

// For lists, the root directory is searched before the resource directory. For preferences, a
// given file comes first if it exists: own.txt gives 5, Spanish, while missing.txt is passed over
// and root's 1 gives French.
TEST_F(NativeResource, RootDirectoryComesFirstAndAGivenPreferenceFileBeforeIt) {
    file("root/vyrmpref.txt", "\n1\n").file("res/vyrmpref.txt", "\n4\n").file("own.txt", "\n5\n");
    // DOCID.TXT serves the list that the next test writes as docId.txt, so the case of a file name
    // doesn't matter.
    file("root/mtag.txt", "root\n").file("res/mtag.txt", "res\n").file("res/DOCID.TXT", "id\n");

    const auto resource = at(folder.path("res"), folder.path("root"), folder.path("missing.txt"));
    EXPECT_EQ(resource->getLanguage(), kFrench);
    EXPECT_THAT(listOf(*resource, &R::getTags), ElementsAre("root"));
    EXPECT_THAT(listOf(*resource, &R::getDocIdTags), ElementsAre("id"));
    // No directory has this list, and that gives an empty result instead of an error.
    EXPECT_THAT(listOf(*resource, &R::getKeys), IsEmpty());
    EXPECT_EQ(at(folder.path("res"), folder.path("root"), folder.path("own.txt"))->getLanguage(), kSpanish);

    // New paths apply to lists at once, so the tags now come from res. The preferences already
    // read are kept: the language stays French although res/vyrmpref.txt says 4.
    resource->setPaths(folder.path("res/"), {}, {});
    EXPECT_THAT(listOf(*resource, &R::getTags), ElementsAre("res"));
    EXPECT_EQ(resource->getLanguage(), kFrench);
}

TEST_F(NativeResource, ListLinesAreWholeAndUntrimmed) {
    const std::string longLine(300, 'x');
    // Here "#" starts no comment, blanks around the text stay, and the empty line is dropped with
    // the line endings. The last line counts without a newline, and its 300 characters must arrive
    // uncut.
    file("docId.txt", "#id\r\n\r\n a \r\n" + longLine);
    EXPECT_THAT(listOf(*open(), &R::getDocIdTags), ElementsAre("#id", " a ", longLine));
}

// It may run to millions of lines, and grouping wants it once a run: nothing keeps a copy.
TEST_F(NativeResource, ReadsTheExcludedTermsAfreshAtEachCall) {
    file("dico.sup", "old\nterms");
    const auto resource = open();
    EXPECT_THAT(listOf(*resource, &R::getExcludedExtractTerms), ElementsAre("old", "terms"));
    file("dico.sup", "new");
    EXPECT_THAT(listOf(*resource, &R::getExcludedExtractTerms), ElementsAre("new"));
}

TEST_F(NativeResource, SynonymsComeFromTheListedAddFiles) {
    // Of these seven lines three add terms. "#off.add" is a comment even though such a file
    // exists, syn.txt has the wrong ending, missing.add is passed over without an error, and
    // syn.ADD doesn't bring a\tb a second time. A backslash works as a folder separator, and a
    // full path is taken as it is.
    file("synonymConf.txt",
         "#off.add\nsyn.add\nsyn.ADD\nsyn.txt\nmissing.add\nsub\\more.add\n" + folder.path("far/x.add"));
    file("#off.add", "no").file("syn.add", "# note\na\tb\n").file("syn.txt", "no");
    file("sub/more.add", "c\td").file("far/x.add", "e\tf");
    EXPECT_THAT(listOf(*open(), &R::getSynonymTerms), ElementsAre("a\tb", "c\td", "e\tf"));
}

TEST_F(NativeResource, ListsAndEntitiesFollowTheWorkingLanguage) {
    file("english_abbv.txt", "Mr.").file("german_abbv.txt", "Hr.").file("abbv_usr.txt", "etc.");
    // The number is the language: 4 is German and 0 fits every language. Ids count up from 5000
    // over the fitting lines, so DATE is 5000 in English but 5001 in German, where Datum precedes
    // it. An entity id therefore holds for one working language.
    file("NonLingEntitiesConf.txt", "Datum\t4\tG\tn\nDATE\t0\tT\tn\n");
    const auto resource = open();
    EXPECT_THAT(listOf(*resource, &R::getAbbreviations), ElementsAre("Mr.", "etc."));
    EXPECT_THAT(entitiesOf(*resource), ElementsAre("5000 T DATE n"));

    resource->setLanguage(kGerman);
    EXPECT_THAT(callback.texts(1297), ElementsAre("Change working language (de)"));
    EXPECT_THAT(listOf(*resource, &R::getAbbreviations), ElementsAre("Hr.", "etc."));
    EXPECT_THAT(entitiesOf(*resource), ElementsAre("5000 G Datum n", "5001 T DATE n"));
}

// location.add is asked for twice and announced once. mtag.txt exists too, but is read after
// verbose is switched off and so isn't announced.
TEST_F(NativeResource, AnnouncesEachExistingFileOnceWhenVerbose) {
    file("mtag.txt", "a").file("location.add", "Paris");
    callback.setVerbose(true);
    const auto resource = open();
    addedTermsOf(*resource, kLocationTypeId);
    addedTermsOf(*resource, kLocationTypeId);
    callback.setVerbose(false);
    listOf(*resource, &R::getTags);
    EXPECT_THAT(callback.texts(1179), ElementsAre("Native file loaded: " + folder.path("vyrmpref.txt"),
                                                  "Native file loaded: " + folder.path("location.add")));
}

// A callback, told of a file or warned of a setting, may wait for another thread that asks the resource
// a question.
TEST(NativeResourceLocks, ACallbackMayWaitForAThreadThatUsesTheResource) {
    // Runs ask at the first message that contains trigger. The exchange empties ask before the
    // call, so messages caused by the second thread can't start another round.
    struct Asking : RecordingCallback {
        void reportStatus(const StatusMessage& message) override {
            RecordingCallback::reportStatus(message);
            if (ask && contains(message.text, trigger)) std::exchange(ask, nullptr)();
        }
        std::string trigger;
        std::function<void()> ask;
    };
    // An empty file name means that the case adds no file of its own.
    struct Case {
        const char* trigger;
        const char* textLinkOutputFile;
        const char* file;
        const char* content;
    };
    // Each case stops the resource at another point where it reports: loading the preferences,
    // warning of the output path, loading the types and loading the identifier settings.
    for (const auto& [trigger, textLinkOutputFile, file, content] :
         {Case{"vyrmpref.txt", "ptnmatcher.txt", "", ""}, Case{"../links.txt", "../links.txt", "", ""},
          Case{"TermTypingConf.txt", "ptnmatcher.txt", "TermTypingConf.txt", "X\tMine\tmy\tend\t1\t3\n"},
          Case{"LangIdentifier.ini", "ptnmatcher.txt", "LangIdentifier.ini",
               "[IDENTIFIER]\nNUM_CHARS=9\n"}}) {
        NativeResourceBuilder resources;
        // Set before directory() is called, since the preferences reach the resource through the
        // folder which that returns.
        resources.preferences.setTlaOutputFile(textLinkOutputFile);
        if (*file) resources.file(file, content);
        Asking asking;
        asking.setVerbose(true);
        asking.trigger = trigger;
        const auto resource = createResource(&asking, kNativeResource);
        resource->setPaths(resources.file("location.add", "Paris").directory(), {}, {});
        std::promise<void> answer;
        std::thread question;
        bool answered = false;
        // If the resource held a lock while reporting, the second thread would block until this
        // callback returned. The limited wait lets the callback return after ten seconds, so the
        // thread can finish, join() succeeds and the test fails instead of hanging.
        asking.ask = [&] {
            question = std::thread([&] {
                listOf(*resource, &R::getTags);
                resource->getUniqTypeId("X");
                resource->getNumChars();
                answer.set_value();
            });
            answered = answer.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        };
        // Between them these two questions reach all four triggers; the identifier settings are
        // read by getNumChars.
        addedTermsOf(*resource, kLocationTypeId);
        resource->getNumChars();
        // A thread that isn't joinable means the trigger never came up, so the case would have
        // proved nothing.
        ASSERT_TRUE(question.joinable()) << trigger;
        question.join();
        EXPECT_TRUE(answered) << trigger;
    }
}

// The order is user types from 1000, entities from 5000, the predefined types, and then types from
// mvoxa.txt, which continue the user numbering at 1003.
TEST_F(NativeResource, TypesComeInFourPhases) {
    preferences.setDocumentType(kStructuredText);
    // Y lacks its last field and is dropped without using up an id, so XY gets 1001. Two tabs in a
    // row count as one separator. The 1 in the fifth field gives X its "terms" mark; "yes" and 0
    // don't.
    file("TermTypingConf.txt",
         "# "
         "note\nX\t\tMyType\tmy\tSTART\t1\t3\nY\tShort\ty\tend\t1\nXY\tOther\to\tEnd\tyes\t7a\nO\tFirm\tf\t-"
         "\t0\t0\n");
    file("NonLingEntitiesConf.txt", "DATE\t0\tT\tn\n");
    // A final digit is cut off, so Person2 is the known Person and Subject3 becomes Subject. X and
    // the second K are known by then, and 12 yields no type. That leaves two new types, K and
    // Subject, the latter without a code.
    file("mvoxa.txt", "AU: Person2\nTI: X\nKW: K\nK2: K\nSU: Subject3\nNO: 12\n");
    const auto resource = open();
    EXPECT_THAT(typesOf(*resource),
                ElementsAre("1000 X MyType user terms", "1001 XY Other user", "1002 O Firm user",
                            "5000 T DATE nonling", "1 U Unknown", "10001 O Organization terms",
                            "10002 D Product terms", "10003 P Person", "10004 L Location terms",
                            "1003 K K user", "1004  Subject user"));

    EXPECT_EQ(resource->getUniqTypeId("O"), 1002) << "the first type wins";
    // The type exists as 1001, but its two-letter code doesn't find it; its name does.
    EXPECT_EQ(resource->getUniqTypeId("XY"), kNoTypeId);
    EXPECT_EQ(resource->getUniqTypeIdByName("Other"), 1001);
    EXPECT_STREQ(resource->getTypeName(kPersonTypeId), "Person");
    // An unknown id gets the name and code of the Unknown type and no error, so isValidTypeId is
    // the way to tell them apart.
    EXPECT_STREQ(resource->getTypeName(77), "Unknown");
    EXPECT_STREQ(resource->getTypeCode(77), "U");
    EXPECT_FALSE(resource->isValidTypeId(77));
}

TEST_F(NativeResource, TermListsCarryTheirTypesInflectionAndAnchor) {
    // Both types use the stem "my" and so share my.kw, but each gives the terms its own values.
    // For X the term carries inflection 3 and anchor 2 from "end"; for Y, -1 and "-" both become
    // 0.
    file("TermTypingConf.txt", "X\tMine\tmy\tend\t1\t3\nY\tPlain\tmy\t-\t1\t-1\n");
    // The file ".kw" is what an empty stem would lead to. Entity type 5000 has no stem and must
    // not pick it up.
    file("NonLingEntitiesConf.txt", "DATE\t0\tT\tn\n").file(".kw", "never");
    file("my.kw", "#tag\n").file("my.add", "whole\n");
    const auto resource = open();
    EXPECT_THAT(keywordsOf(*resource, 1000), ElementsAre("#tag 3 2"));
    // Whole terms have no anchor, which shows as -1 even though the type says "end".
    EXPECT_THAT(addedTermsOf(*resource, 1000), ElementsAre("whole 3 -1"));
    EXPECT_THAT(keywordsOf(*resource, 1001), ElementsAre("#tag 0 0"));
    EXPECT_THAT(keywordsOf(*resource, 5000), IsEmpty());
}

TEST_F(NativeResource, PredefinedTypesBelongToTheirOwnResource) {
    const auto resource = file("organization.kw", "inc").open();
    const std::unique_ptr<IVyrmResourceTypeIterator> types{resource->createTypeIterator()};
    // The first type is Unknown, as there are no user types or entities here; Organization follows
    // it.
    types->next();
    const IVyrmResourceType* const organization = types->next();
    // A second resource with other keywords is opened and dropped before the first one is asked.
    // If predefined types were shared between resources, "gmbh" could show up below.
    NativeResourceBuilder().file("organization.kw", "gmbh").open();

    std::vector<VyrmResourceTypeTerm> terms;
    organization->getKeywordTerms(terms);
    EXPECT_THAT(terms, ElementsAre(VyrmResourceTypeTerm("inc", 0, TypeAnchor::S)));
}

TEST_F(NativeResource, ForcedTermsEndAtTheirLastComma) {
    // The last comma parts the term from its type code, so "New York, Inc.,O" gives "New York,
    // Inc." with type O, 10001. Lines without a comma or with an unknown code, such as a
    // lower-case "o", are dropped.
    file("globalcat.txt", "# note,O\nno comma\nNew York, Inc.,O\nodd,o\nParis,L\n");
    EXPECT_THAT(forcedTermsOf(*open()), ElementsAre("New York, Inc.=10001", "Paris=10004"));
}

TEST_F(NativeResource, MalformedEntityLinesUseNoId) {
    const std::string longName(200, 'n');
    // The name runs to the first tab and may hold blanks; after it blanks and tabs both separate,
    // and surplus fields are ignored. The next five lines lack a tab, a number, a last field, a
    // name or everything after the name. They use no id, so the long name gets 5001.
    file("NonLingEntitiesConf.txt",
         "Due date\t 2 D  NN_CD more\nA 0 B C\nB\tx\tB\tn\nC\t0\tC\n\t0\tE\tn\nF\t\n" + longName +
             "\t0\tL\tn\n");
    EXPECT_THAT(entitiesOf(*open()), ElementsAre("5000 D Due date NN_CD", "5001 L " + longName + " n"));
}

TEST_F(NativeResource, EntitySectionsMatchByPrefixAndEntriesSort) {
    // Asking for DATE also takes in [DATE_TIME], hence c=5. The first "=" ends the key, so a=x=1
    // means a with "x=1", and the later a=3 loses. Entries under english/ belong to English alone,
    // and French gets none instead of the general ones.
    file("RegExp.ini", "[macros]\nd=[0-9]\n[DATE]\nb=2\na=x=1\na=3\n[english/DATE]\ne=4\n[DATE_TIME]\nc=5\n");
    file("nonlingnorm.ini", "[DATE]\nx = y \n; note\na\na\n");
    const auto resource = open();
    EXPECT_THAT(regexpMacrosOf(*resource), ElementsAre("d=[0-9]"));
    EXPECT_THAT(regexpsOf(*resource, kAllLanguages, "DATE"), ElementsAre("a=x=1", "b=2", "c=5"));
    EXPECT_THAT(regexpsOf(*resource, kEnglish, "DATE"), ElementsAre("e=4"));
    EXPECT_THAT(regexpsOf(*resource, kFrench, "DATE"), IsEmpty());
    EXPECT_THAT(normalizationsOf(*resource, kAllLanguages, "DATE"), ElementsAre("a", "x = y "));
}

TEST_F(NativeResource, VariablesGatherTheirInputSections) {
    preferences.setTlaIniFile("rules.ini");
    file("TermTypingConf.txt", "P\tPeople\tp\t-\t0\t0\n");
    // Both input and input2 sections feed variable 1, in file order, but "variable 10" isn't
    // mistaken for it. Tag P stands for two types, People (1000) and Person (10003), and "?" gives
    // -1. An input or a macro without a value is left out.
    file("rules.ini",
         "[variable 1]\nname=WHO\n[variable 1/input2]\ntype=list\nvalue=John\n[variable "
         "1/input]\ntype=list\nvalue=Ann\n"
         "[variable 1/input]\ntype=tag\nvalue=P\n[variable 1/input]\ntype=tag\nvalue=?\n[variable "
         "1/input]\ntype=list\n"
         "[variable 10/input]\ntype=list\nvalue=no\n[macros]\nname=m\nvalue=a|b\n[macro 2]\nname=empty\n");
    const auto resource = open();
    EXPECT_THAT(variablesOf(*resource), ElementsAre("WHO [John,Ann] [1000,10003,-1]"));
    EXPECT_THAT(macrosOf(*resource), ElementsAre("m=a|b -1"));
}

TEST_F(NativeResource, PatternsBelongToTheSetBeforeThem) {
    // Pattern 1 precedes any set and falls into set 0. Pattern 2 has no value and is skipped. A
    // plain output wins over output(1), and numbered outputs end at the first gap: with no
    // output(3), "four" is dropped.
    file("ptnmatcher.ini",
         "[pattern 1]\nname=a\nvalue=x\noutput=only\noutput(1)=other\n[set 2]\n[pattern 2]\nname=broken\n"
         "[pattern "
         "3]\nname=b\nvalue=y\noutput(1)=one\noutput(2)=two\noutput(4)=four\noutputdic=d\n[settings]\n");
    EXPECT_THAT(setsOf(*open()), ElementsAre("set 0: pattern 1 a=x [only] []",
                                             "set 2: pattern 3 b=y [one,two] [d]", "settings: "));
}

TEST_F(NativeResource, IdentifierSettingsHaveDefaults) {
    const auto plain = file("LangIdentifierConf.txt", "# note\nenglish\tx\n").open();
    EXPECT_TRUE(plain->isUseFirstSupportedLanguage());
    EXPECT_EQ(plain->getFallbackLanguage(), "ignore");
    EXPECT_EQ(plain->getNumChars(), 2048);
    EXPECT_EQ(plain->getLogFile(), "LangIdentifier.log");
    EXPECT_THAT(listOf(*plain, &R::getLangIdentifierConfiguration), ElementsAre("english\tx"));

    // A negative NUM_CHARS falls back to 2048, and CONFIGURATION_FILE replaces
    // LangIdentifierConf.txt, which still lies in the same folder.
    file("LangIdentifier.ini",
         "[ALGORITHM]\nUSE_FIRST_SUPPORTED_LANGUAGE=no\n[IDENTIFIER]\nNUM_CHARS=-1\nCONFIGURATION_FILE=own."
         "txt\n[MISC]\nVERBOSE=yes\n");
    const auto tuned = file("own.txt", "french\ty").open();
    EXPECT_FALSE(tuned->isUseFirstSupportedLanguage());
    EXPECT_EQ(tuned->getNumChars(), 2048);
    EXPECT_FALSE(tuned->isVerbose());
    EXPECT_THAT(listOf(*tuned, &R::getLangIdentifierConfiguration), ElementsAre("french\ty"));
}

// Without a target language, translated text is treated as English; a target that is given but
// unknown is an error.
TEST_F(NativeResource, TranslatedTextNeedsAKnownTargetLanguage) {
    preferences.setLanguage(kTranslated);
    EXPECT_EQ(open()->getLanguage(), kEnglish);
    preferences.setLanguageWeaverTargetLanguage("xyz");
    EXPECT_EQ(errorCodeOf([&] { at(directory())->getLanguage(); }), 1181);
    EXPECT_THAT(callback.texts(1181), Contains(EndsWith("target language (xyz)")));
}

TEST_F(NativeResource, LongestExtractDependsOnLanguageAndPatterns) {
    EXPECT_EQ(open()->getExtractMaxWords(), 6);
    preferences.setLanguage(kItalian);
    EXPECT_EQ(open()->getExtractMaxWords(), 5);
    // The language is still Italian, so dynamic patterns raise the limit from 5 to 10.
    preferences.setExtractionPatterns(kDynamicPatterns);
    EXPECT_EQ(open()->getExtractMaxWords(), 10);
}

TEST_F(NativeResource, FirstUseMayComeFromSeveralThreads) {
    const auto resource = at(file("mtag.txt", "p").directory());
    // Declared after the resource, so the jthreads are destroyed, and thereby joined, before the
    // resource goes away.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            EXPECT_THAT(listOf(*resource, &R::getTags), ElementsAre("p"));
            // The five predefined types: Unknown, Organization, Product, Person and Location.
            EXPECT_EQ(typesOf(*resource).size(), 5U);
        });
    }
}

// Pure name building, with no files needed. An empty root gives a relative path, a final slash
// isn't doubled, and Person maps to name.ext.
TEST(ResourceNames, DictionariesLieInTheDicFolder) {
    EXPECT_EQ(R::getCompiledLanguageDictionary("/root", kEnglish), "/root/dic/english.ext");
    EXPECT_EQ(R::getSourceLanguageDictionary("", kEnglishFrench), "dic/enfr.txt");
    EXPECT_EQ(R::getCompiledTypeDictionary("r/", "Person"), "r/dic/name.ext");
}

TEST(ResourceFactory, KnowsTwoKindsAndSplitsWordLists) {
    EXPECT_EQ(createResource(nullptr, 2), nullptr);
    std::set<std::string> words{"z"};
    // Blank, comma, colon and tab separate words, but a hyphen doesn't. Words are added to the
    // set, so "z" stays and the second "b" changes nothing.
    splitIntoWordSet("b, a:c\td-e b", words);
    EXPECT_THAT(words, ElementsAre("a", "b", "c", "d-e", "z"));
}

}  // namespace
}  // namespace OVEX::test

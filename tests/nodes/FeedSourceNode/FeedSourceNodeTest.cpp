/*
 * Runs the node named "feedsource" against a small server installation in a temporary folder, with
 * a real Java process as the service. Tests steer the service through files laid in the
 * installation, such as "result", "die" or "hang", and learn from the "request.xml" and "pid"
 * files what it was sent and whether it still runs. Sessions are counted in the store below the
 * data folder. Files put there last until the end of the test, so the order of the cases within a
 * test matters.
 */
#include <signal.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "common/encoding/Encodings.h"
#include "common/strings/Strings.h"
#include "nodes/NodeDriver.h"
#include "platform/FileSystem.h"
#include "plexaml/PlexaML.h"
#include "sessionstore/SessionStore.h"
#include "support/TempFolder.h"

namespace OVEX {
namespace {

using hosts::Record;
using test::NodeRun;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using Texts = std::vector<std::string>;

constexpr const char* kFetching = "information: Fetching";

// The title is the first field of a record, whatever name the settings give it.
Texts titlesOf(const NodeRun& run) {
    Texts titles;
    for (const Record& record : run.records) titles.push_back(std::get<std::string>(record.at(0)));
    return titles;
}

// An entry that carries a message instead of an article. The tests expect type 1 as fatal, 2 as a
// warning and 3 as information.
std::string problem(int type, const std::string& message) {
    return "<entry><problem_type>" + std::to_string(type) + "</problem_type><problem_msg>" + message +
           "</problem_msg></entry>";
}

/// A server installation with the stand-in service, in a folder whose name no shell would survive.
struct FeedSourceNode : testing::Test {
    // Java lies in base/jre, three levels above the installation root base/ext/bin/<name>, and the
    // node has to find it from there. The data folder has a non-ASCII name, so its path must come
    // through the configuration file unharmed. A constructor cannot use ASSERT macros, hence
    // EXPECT for the link.
    FeedSourceNode() {
        platform::createFolders(base.path("jre/bin"));
        platform::createFolders(base.path("données"));
        EXPECT_EQ(::symlink(JAVA_PROGRAM, base.path("jre/bin/java").c_str()), 0);
        put("lib/corvane-plexa-mrx-feedsource-2.5.0.jar", platform::readFile(SERVICE_JAR).value());
        put("conf/mrx_server.conf", "pelk_server_data_dir=" + base.path("données"));
    }

    // Paths are relative to the installation root. Without content this makes an empty file,
    // enough where its presence is the signal.
    void put(const std::string& name, const std::string& content = {}) { base.write(server + name, content); }

    // The settings given here replace the former ones as a whole; nothing is merged.
    NodeRun run(std::vector<hosts::Setting> settings = {{"urls", "a"}}) {
        node.setup().settings = std::move(settings);
        return node.run();
    }

    /// The last request: "name: parameter=value ..." for each container.
    Texts request() {
        PlexaML document;
        document.parseFromFile(base.path(server + "request.xml"), kEncodingUtf8);
        // Kept as a side effect for tests that compare sessions, so request() has to follow the
        // run in question before sessionId is read.
        sessionId = document.getSessionID();
        EXPECT_EQ(document.textServices.size(), 1U);
        Texts lines;
        for (const auto& container : document.textServices.at(0)->parameterContainers) {
            // The reference holds until the next emplace_back, which may move the strings; it is
            // used within this round alone.
            std::string& line = lines.emplace_back(container->getName() + ':');
            for (const auto& parameter : container->parameters) {
                line += ' ' + parameter->getName() + '=' + join(parameter->values, "");
            }
        }
        return lines;
    }

    std::size_t sessionCount() {
        // The test reads the same store as the node, so it has to point the session functions at
        // that data folder first.
        SetSessionRootPath(base.path("données"));
        std::vector<IDSession*> sessions = GetAllSessions("");
        const std::size_t count = sessions.size();
        FreeSessionTable(sessions);
        // The store's folder holds one entry besides the sessions. Comparing the two numbers also
        // finds a session folder left on disk that the store no longer lists.
        EXPECT_EQ(platform::listFolder(base.path("données/Session")).size(), count + 1);
        return count;
    }

    // Signal 0 sends nothing and merely asks whether the process exists. A child that has ended
    // but was not waited for still exists, so this also shows that the node collected it.
    bool serviceIsGone() { return ::kill(std::stoi(base.read(server + "pid")), 0) != 0; }

    // Members are initialised in this order: server is built from name, and node needs both base
    // and name.
    test::TempFolder base;
    const std::string name = "ext/bin/a \"b\" $(c);'";
    const std::string server = name + '/';
    test::NodeDriver node{"feedsource", {}, {.installationRoot = base.path(name)}};
    std::string sessionId;
};

TEST_F(FeedSourceNode, RejectsSettingsWithoutUrlsOrWithUnevenLists) {
    node.setup().settings = {{"urls", ""}};
    EXPECT_EQ(node.configure(), kVantoextFailed);
    EXPECT_EQ(node.errorCode(), 3);
    EXPECT_THAT(node.errorText(3), testing::HasSubstr("urls"));
    // Two titles for two URLs, yet error 4 is expected: the last title has no newline behind it.
    // The lists accepted in SendsItsSettingsAsTheRequest close each item with one.
    node.setup().settings = {{"urls", "a\nb"}, {"title", "1\n2"}};
    EXPECT_EQ(node.configure(), kVantoextFailed);
    EXPECT_EQ(node.errorCode(), 4);
}

TEST_F(FeedSourceNode, TurnsEntriesIntoRecords) {
    // The text around the feed element has to be ignored.
    put("result",
        "  junk <feed><entry><title>Été</title><summary>S</summary><content>C</content>"
        "<author><name>Ann</name></author><author><name>Bob</name></author>"
        "<contributor><name>Cy</name></contributor><published>1999</published><updated> -2999</updated>"
        "</entry><entry><published>June</published><updated>12</updated></entry></feed> junk\r\n");
    const NodeRun result = run({{"urls", "a"}, {"title_field", "T"}, {"modified_date_field", "M"}});

    ASSERT_EQ(result.status, kVantoextOk);
    ASSERT_EQ(node.fields().size(), 7U);
    EXPECT_EQ(node.fields().front().name + node.fields().back().name, "TM");
    EXPECT_THAT(node.dataModel(), HasSubstr("timestamp"));
    ASSERT_EQ(result.records.size(), 2U);
    // Times are divided by 1000 and cut towards zero: 1999 gives 1 and -2999 gives -2, not -3.
    // Several authors are joined with a comma.
    EXPECT_EQ(result.records[0], (Record{"Été", "S", "C", "Ann, Bob", "Cy", 1, -2}));
    // "June" is no number and gives 0. The updated time of 12 comes to 0 whole seconds, and for
    // that field the present time is expected instead, give or take a minute.
    EXPECT_EQ(std::get<std::int64_t>(result.records[1][5]), 0);
    EXPECT_NEAR(std::get<std::int64_t>(result.records[1][6]), std::time(nullptr), 60);
    EXPECT_THAT(result.messages, ElementsAre(kFetching));
    EXPECT_EQ(sessionCount(), 0U);
    EXPECT_TRUE(serviceIsGone());
}

TEST_F(FeedSourceNode, SendsItsSettingsAsTheRequest) {
    // The number 4294967297 is 2^32 + 1, whose low 32 bits are the 1 expected as MaxRecordsPerURL,
    // although "ten" follows it. "True" with a capital is not true, so RecentEntries is 0.
    std::vector<hosts::Setting> settings = {{"urls", "b\na\nb"},
                                            {"recent_entries", "True"},
                                            {"limit_entries", "4294967297"},
                                            {"limit_entries", "ten"},
                                            {"use_previous", "true"},
                                            {"discard_words", "true"},
                                            {"discard_tags", "true"},
                                            {"min_words", "2"},
                                            {"min_avg_len", "3"},
                                            {"max_scw", "4"},
                                            {"tags", "<p>"},
                                            {"words", "w"}};
    char mark = 'a';
    for (const char* list : {"title", "short_description", "description", "authors", "contributors",
                             "published_date", "modified_date", "start_record"}) {
        // Each list has one line per URL: an empty one for the first b, a letter for a, and
        // "repeated" for the second b. The channels come out sorted and without duplicates, so
        // Channel1 is a with the letters a to h, and Channel2 is b with the empty values of its
        // first appearance.
        settings.push_back({list, std::string("\n") + mark++ + "\nrepeated\n"});
    }
    // Reuse was asked for without a label, so the run warns and goes on as if it had not been:
    // ReUseFeedSources is 0 and no session stays behind.
    EXPECT_THAT(run(settings).messages,
                ElementsAre("warning: No feed was persisted, since a label was not provided", kFetching));
    EXPECT_THAT(
        request(),
        ElementsAre(
            "Channel1: Url=a Title=a ShortDescription=b Description=c Author=d Contributor=e "
            "PublishedDate=f ModifiedDate=g StartRecord=h",
            StartsWith("Channel2: Url=b Title= ShortDescription= "),
            AllOf(StartsWith("General: RecentEntries=0 MaxRecordsPerURL=1 ReUseFeedSources=0 "
                             "ReUseFeedSourcesLabel=null SessionUserName=Murexa SessionRole=Feed Source "
                             "SessionDir=" +
                             base.path("données/Session/SS_")),
                  EndsWith(" HtmlAlg= DiscardLines=0 DiscardWords=1 DiscardScw=0 MinWords=2 MinAvgLen=3 "
                           "MaxScw=4 DiscardTags=1 DiscardSpecWords=0 Tags=<p> Words=w"))));
    EXPECT_EQ(sessionCount(), 0U);
}

TEST_F(FeedSourceNode, ASecondRunStartsClean) {
    // With no "result" file the service answers with one entry per channel, titled with its URL,
    // so titles show which channels were sent.
    EXPECT_THAT(titlesOf(run({{"urls", "http://é/日本?a&b\na"}, {"html_alg", "None"}})),
                ElementsAre("a", "http://é/日本?a&b"));
    EXPECT_THAT(titlesOf(run({{"urls", "c"}})), ElementsAre("c"));
    EXPECT_THAT(request(), ElementsAre(StartsWith("Channel1: Url=c "), EndsWith(" HtmlAlg=None")));

    // From here on the service ends without an answer. The records of the runs before must not
    // appear in its place.
    put("die");
    const NodeRun failed = run();
    EXPECT_EQ(failed.status, kVantoextExecutionFailed);
    EXPECT_THAT(failed.records, ElementsAre());
}

TEST_F(FeedSourceNode, ProblemEntriesBecomeMessages) {
    // The empty entry at the end gives neither a record nor a message.
    put("result", "<feed>" + problem(2, "slow") + problem(3, "cached") + "<entry><title>T</title></entry>" +
                      problem(1, "broken") + "<entry/></feed>");
    const NodeRun result = run();
    EXPECT_THAT(titlesOf(result), ElementsAre("T"));
    EXPECT_THAT(result.messages,
                ElementsAre(kFetching, "warning: slow", "information: Info: cached", "fatal: broken"));

    // A problem with no article beside it ends as a failure, whereas an empty feed is no error.
    put("result", problem(2, "slow"));
    EXPECT_THAT(run().messages,
                ElementsAre(kFetching, "warning: slow", "fatal: No valid data has been processed"));
    put("result", "<feed/>");
    EXPECT_THAT(run().messages, ElementsAre(kFetching));
}

TEST_F(FeedSourceNode, OnlyPersistentRunsShareASession) {
    SetSessionRootPath(base.path("données"));
    // Same user, label and role as the node uses, but created with a different last argument than
    // a persistent session would need; the node must not pick it up.
    const std::string othersSession = CreateSession("Murexa", "news", "Feed Source", false);
    const auto sessionOf = [&](const char* persist) {
        run({{"urls", "a"}, {"use_previous", persist}, {"use_previous_label", "news"}});
        request();
        return sessionId;
    };
    const std::string kept = sessionOf("true");
    EXPECT_NE(kept, othersSession);
    // A run that does not persist gets a session of its own, and the kept one must still be found
    // after it.
    EXPECT_NE(sessionOf("false"), kept);
    EXPECT_EQ(sessionOf("true"), kept);
    EXPECT_EQ(sessionCount(), 2U);

    // The answer "canceled" makes the run end as cancelled, and one of the two standing sessions
    // goes with it.
    put("result", "canceled");
    EXPECT_EQ(run().status, kVantoextCancelled);
    EXPECT_EQ(sessionCount(), 1U);
}

TEST_F(FeedSourceNode, AFailedFetchIsReportedAndLeavesNoSession) {
    // Each failing case must also clean up after itself, so the sessions are counted here as well
    // as the status checked.
    const auto failure = [&](const std::string& url = "a") {
        const NodeRun result = run({{"urls", url}});
        EXPECT_EQ(result.status, kVantoextExecutionFailed);
        EXPECT_EQ(sessionCount(), 0U);
        return result.messages;
    };
    const auto noResult =
        StartsWith("warning: getBlogData: No Result - Check command line:  \"" + base.path(server));

    put("result", "<feed><entry></feed>");
    EXPECT_THAT(failure(), ElementsAre(kFetching, StartsWith("fatal: expected end of tag")));
    put("result", "no markup");
    EXPECT_THAT(failure(), ElementsAre(kFetching, noResult, StartsWith("fatal: ")));
    // The escape character between the words is expected as a space in the message.
    put("result", "BeginErrorMessageno\033routeEndErrorMessage");
    EXPECT_THAT(failure(), ElementsAre(kFetching, "fatal: no route", noResult, StartsWith("fatal: ")));
    put("die");  // Before it has read a request that is too long for the pipe.
    // Writing to a pipe whose reader has gone raises SIGPIPE, which by default kills the writing
    // process; the node has to come back with an ordinary failure. No fetching message is
    // expected, since the service ends before sending one.
    EXPECT_THAT(failure(std::string(300'000, 'u')), ElementsAre(noResult, StartsWith("fatal: ")));
    // The "die" file is still there but no longer matters: from here on the runs fail before a
    // service starts.
    platform::removeFile(base.path("jre/bin/java"));
    EXPECT_THAT(failure(), ElementsAre(StartsWith("fatal: CreateProcess: \"")));
    // The store's own message does not say where.
    ASSERT_TRUE(platform::removeTree(base.path("données/Session")));
    base.write("données/Session", "a file where the store's folder should be");
    // Calls run() directly, because failure() would count the sessions in a folder that is now a
    // file.
    const NodeRun blocked = run({{"urls", "a"}});
    EXPECT_EQ(blocked.status, kVantoextExecutionFailed);
    EXPECT_THAT(blocked.messages, ElementsAre(StartsWith("fatal: The session store cannot open or create its "
                                                         "folders in " +
                                                         base.path("données/Session"))));
    // Clears the way for failure(), which counts sessions in this data folder again although the
    // node is sent to another one.
    platform::removeFile(base.path("données/Session"));
    put("conf/mrx_server.conf", "pelk_server_data_dir=/où");
    EXPECT_THAT(failure(), ElementsAre("fatal: The specified data directory does not exist:  /où"));
}

TEST_F(FeedSourceNode, AServiceMayWriteMuchBeforeItReadsALongRequest) {
    put("chatter");
    // This is more than a pipe holds. If the node sent the whole request before reading, both
    // sides would wait for each other with full pipes.
    const std::string url(300'000, 'u');
    // Compared inside EXPECT_TRUE, so that a failure does not print the 300,000 characters.
    EXPECT_TRUE(titlesOf(run({{"urls", url}})) == Texts{url});
}

TEST_F(FeedSourceNode, CancellingEndsAServiceThatHangs) {
    put("hang");
    // Cancels from within the message callback, so the service is already running and the node is
    // in the middle of the run.
    node.setup().onMessage = [&](const hosts::NodeMessage&) { node.cancel(); };
    EXPECT_EQ(run().status, kVantoextCancelled);
    EXPECT_TRUE(serviceIsGone());
    EXPECT_EQ(sessionCount(), 0U);
}

}  // namespace
}  // namespace OVEX

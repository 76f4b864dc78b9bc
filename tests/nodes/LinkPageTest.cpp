/*
 * Checks a node that writes an HTML page of numbered links, one for each record whose path is set.
 * The helpers spell out the expected page byte for byte, so tests compare whole files. The fixture
 * aims the node at page.html in its own folder; a test alters the setup or the host's function
 * tables, runs the node, and then looks at the status, the messages or the page. Such changes last
 * for the rest of the test, so the order of its steps matters.
 */
#include <gmock/gmock.h>

#include "nodes/NodeDriver.h"
#include "support/TempFolder.h"

namespace OVEX {
namespace {

using hosts::Record;
using hosts::Storage;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The title goes in twice, in the head and in the heading, and must arrive here already escaped.
std::string page(const std::string& title, const std::string& links) {
    return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
           "<html><head><meta http-equiv=content-type content=\"text/html; charset=UTF-8\"><title>" +
           title +
           "</title></head><body bgcolor=\"#ffffff\"><table border=0><tr><td><b><font face=Arial size=4>" +
           title + "</font></b></td></tr></table><p><font face=Arial size=2>" + links +
           "\r\n</font></p></body></html>";
}

std::string link(int number, const std::string& target, const std::string& text) {
    return "\r\n" + std::to_string(number) + " - <b><a href=\"file:///" + target + "\">" + text +
           "</a></b><br>&nbsp;<br>";
}

// Stands in for a host function of whatever signature, since the arguments after the first are
// deduced from the function pointer it is assigned to.
template <int kStatus, typename... Arguments>
int answer(void*, Arguments...) {
    return kStatus;
}

class LinkPage : public testing::Test {
protected:
    std::string written() const { return folder_.read("page.html"); }

    // Declared before node_, whose initialiser takes the output path from it.
    const test::TempFolder folder_;
    test::NodeDriver node_{"linkpage",
                           {.settings = {{"doc_field", "path"}},
                            .inputFields = {{"path"}},
                            .outputPath = folder_.path("page.html")}};
};

TEST_F(LinkPage, NumbersTheDocumentsAndStartsAfreshOnEachRun) {
    // The second record has no path. It gets no link and uses up no number, so record 3 becomes
    // link 2.
    node_.setInput({{"id", Storage::Integer}, {"path"}}, {{1, "/a.txt"}, {2, {}}, {3, "/b/c.txt"}});
    ASSERT_EQ(node_.run().status, kVantoextOk);
    EXPECT_EQ(written(), page("", link(1, "a.txt", "/a.txt") + link(2, "b/c.txt", "/b/c.txt")));

    // The records are used up by now, so a page without links proves that the file is written anew
    // and not appended to.
    ASSERT_EQ(node_.execute().status, kVantoextOk);
    EXPECT_EQ(written(), page("", ""));
}

TEST_F(LinkPage, NeitherTitleNorPathCanAddMarkup) {
    node_.setup().settings.push_back({"title", "<i>R&D</i>"});
    // The two forms of a path are escaped differently. In the target, é becomes its UTF-8 bytes
    // %C3%A9, while the visible text keeps it and escapes only the markup characters. A backslash
    // turns into a slash in the path with a drive letter, but into %5C in the one that starts with
    // a slash.
    node_.setInput({{"path"}}, {{"/é #1?%\\\"><b>"}, {"C:\\My files\\a.doc"}});
    ASSERT_EQ(node_.run().status, kVantoextOk);
    EXPECT_EQ(written(), page("&lt;i&gt;R&amp;D&lt;/i&gt;",
                              link(1, "%C3%A9%20%231%3F%25%5C%22%3E%3Cb%3E", "/é #1?%\\&quot;&gt;&lt;b&gt;") +
                                  link(2, "C:/My%20files/a.doc", "C:\\My files\\a.doc")));
}

TEST_F(LinkPage, ACancelledRunStillEndsThePage) {
    // This input never ends by itself, so only the cancellation stops the run. The record
    // delivered along with it is still linked.
    node_.setup().readRecord = [&](Record& record) {
        node_.cancel();
        record = {"/a"};
        return true;
    };
    // The second round shows that an earlier cancellation does not carry over into a new run.
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(node_.run().status, kVantoextOk);
        EXPECT_EQ(written(), page("", link(1, "a", "/a")));
    }
    // Here the host itself reports the cancellation before a first record, which still leaves a
    // complete page and a successful run.
    node_.tables().inputTable().nextRecord = answer<kVantoextCancelled>;
    ASSERT_EQ(node_.run().status, kVantoextOk);
    EXPECT_EQ(written(), page("", ""));
}

TEST_F(LinkPage, NeedsAFullyDescribedStringField) {
    // In turn: no field at all, a name that differs in case, a storage other than string, and a
    // field without a direction.
    for (const std::string fields : {"", "<Field name='Path' storage='string' type='set' direction='in'/>",
                                     "<Field name='path' storage='integer' type='range' direction='in'/>",
                                     "<Field name='path' storage='string' type='set'/>"}) {
        node_.setup().inputDataModel = "<DataModel><Fields>" + fields + "</Fields></DataModel>";
        EXPECT_EQ(node_.configure(), kVantoextFailed) << fields;
        EXPECT_EQ(node_.errorCode(), 2) << fields;
        EXPECT_EQ(node_.errorText(2), "doc_field must name a string field of the input: \"path\" does not");
    }
    // A model that lists no fields passes configuration, and the failure shows only on execution.
    // Without doc_field, even this model is refused.
    node_.setup().inputDataModel = "<DataModel/>";
    EXPECT_EQ(node_.configure(), kVantoextOk);
    EXPECT_EQ(node_.execute().status, kVantoextExecutionFailed);
    node_.setup().settings.clear();
    EXPECT_EQ(node_.configure(), kVantoextFailed);
}

TEST_F(LinkPage, AFailedWriteFailsTheRun) {
    // The first path cannot be opened; /dev/full can, but refuses the data written to it.
    for (const std::string& path : {folder_.path("missing/page.html"), std::string("/dev/full")}) {
        node_.setup().outputPath = path;
        const test::NodeRun run = node_.run();
        EXPECT_EQ(run.status, kVantoextExecutionFailed);
        EXPECT_THAT(run.messages, ElementsAre(AllOf(StartsWith("fatal: "), HasSubstr(path))));
    }
}

TEST_F(LinkPage, AFailingInputFailsTheRun) {
    // The record holds no value for the declared field, so asking for the value fails.
    node_.setInput({{"path"}}, {Record{}});
    EXPECT_THAT(node_.run().messages, ElementsAre(StartsWith("fatal: vantoext_iterator_getRecordValue")));

    // The host's own status appears in the message, while the run reports the general execution
    // failure.
    node_.tables().inputTable().nextRecord = answer<42>;
    const test::NodeRun run = node_.run();
    EXPECT_EQ(run.status, kVantoextExecutionFailed);
    EXPECT_THAT(run.messages,
                ElementsAre(StartsWith("fatal: vantoext_iterator_nextRecord failed with status 42")));
}

TEST_F(LinkPage, EachFailingHostCallHasItsStatus) {
    // The faults pile up without being undone. Each new one must strike earlier than those before
    // it, or its status would be hidden by theirs.
    VantoextHostPeer& host = node_.tables().peerTable();
    host.getContainerPath = answer<41>;
    EXPECT_EQ(node_.run().status, 41);
    node_.setup().inputDataModel = "<DataModel";
    EXPECT_EQ(node_.configure(), kVantoextXmlFailure);
    host.getInputDataModel = answer<42>;
    EXPECT_EQ(node_.configure(), 42);
    host.getParameters = answer<43>;
    EXPECT_EQ(node_.configure(), 43);
    node_.servicesTable().getHostInformation = answer<44>;
    EXPECT_EQ(node_.configure(), kVantoextMissingDocument);
}

TEST_F(LinkPage, HasExecutionRequirementsOnceConfiguredAndNeverRecords) {
    const hosts::NodeLibrary& exports = node_.exports();
    char buffer[64];
    std::size_t size = 0;
    // The requirements exist only after configuration; until then the call reports a missing
    // document.
    EXPECT_EQ(exports.getExecutionRequirements(node_.peer(), buffer, sizeof buffer, &size),
              kVantoextMissingDocument);
    ASSERT_EQ(node_.configure(), kVantoextOk);
    ASSERT_EQ(exports.getExecutionRequirements(node_.peer(), buffer, sizeof buffer, &size), kVantoextOk);
    EXPECT_STREQ(buffer, "<ExecutionRequirements/>");

    const void* data = nullptr;
    EXPECT_EQ(exports.getDataModel(node_.peer(), nullptr, buffer, sizeof buffer, &size),
              kVantoextNotSupported);
    EXPECT_EQ(exports.nextRecord(node_.peer(), nullptr), kVantoextNotSupported);
    EXPECT_EQ(exports.getRecordValue(node_.peer(), 0, &data, &size, nullptr), kVantoextNotSupported);
}

}  // namespace
}  // namespace OVEX

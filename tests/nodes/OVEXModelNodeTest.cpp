/*
 * Checks the node that writes a model file, run under the test host, and the callback that passes
 * its status messages on. The fixture keeps an unchanged setup beside the one inside the driver,
 * so tests can alter the driver's and still fall back on the first. The output file starts out as
 * "stale", which tells an untouched file from one that was emptied. The last test puts a minimal
 * peer in place of the node's own, to see what the callback sends to the host.
 */
#include <gmock/gmock.h>

#include "common/encoding/Encodings.h"
#include "nodes/NodeDriver.h"
#include "nodes/ovexmodel/COVEXModelCallback.h"
#include "plexaml/PlexaML.h"
#include "support/TempFolder.h"

namespace OVEX::test {
namespace {

using hosts::Record;
using testing::ElementsAre;
using testing::StartsWith;

class OVEXModelNode : public testing::Test {
protected:
    OVEXModelNode() { node_.setInput({{"id", hosts::Storage::Integer}, {"body"}}, {{1, "one"}, {2, "two"}}); }

    TempFolder folder_;
    // Declared after the folder it writes to and before the driver that copies it. The accent in
    // the file name takes the path through more than ASCII.
    const hosts::NodeSetup setup_{.settings = {{"template_data", "<plexaml/>"}, {"text", "body"}},
                                  .outputPath = folder_.write("modèle.xml", "stale")};
    NodeDriver node_{"ovexmodel", setup_};
};

TEST_F(OVEXModelNode, WritesTheModelFileAndConsumesItsInput) {
    const NodeRun result = node_.run();
    EXPECT_EQ(result.status, kVantoextOk);
    EXPECT_TRUE(result.records.empty());
    EXPECT_EQ(node_.fields(), node_.setup().inputFields);
    // Without interactive output the file is emptied, and no model is written to it.
    EXPECT_EQ(folder_.read("modèle.xml"), "");
    Record unread;
    // No record is left, so the node has read its whole input although it passes none on.
    EXPECT_FALSE(node_.setup().readRecord(unread));

    node_.setup().settings.push_back({"model_output_type", "Interactive"});
    EXPECT_EQ(node_.run().status, kVantoextOk);
    EXPECT_NO_THROW(PlexaML().parseFromFile(setup_.outputPath, kEncodingUtf8));
}

TEST_F(OVEXModelNode, HasTheOptionalExports) {
    // The first export is looked up by its mangled C++ name, the others by plain C names.
    for (const char* name :
         {"_Z36vantoext_peer_getRequiredInputFieldsPvPcmPmPi", "vantoext_peer_beginInteraction",
          "vantoext_peer_endInteraction", "vantoext_peer_request", "vantoext_peer_getRequestReply"}) {
        EXPECT_TRUE(node_.exports().hasExport(name)) << name;
    }
}

TEST_F(OVEXModelNode, ChecksItsSettingsAgainstTheInput) {
    const auto withField = [](const std::string& attributes) {
        return "<DataModel><Fields><Field name='body' type='set' " + attributes + "/></Fields></DataModel>";
    };
    // Without an input model, the host describes the table set in the fixture. A text field must
    // be named, be there, have a direction and not be an integer, whereas unknown storage is
    // accepted. If the model lists no fields, a name cannot be checked and passes, but an empty
    // name still fails.
    const struct {
        hosts::Setting change;
        std::optional<std::string> inputModel;
        int errorCode;
    } cases[] = {
        {{"template_data", "<broken"}, {}, 5},
        {{"text", ""}, "<DataModel/>", 2},
        {{"text", "missing"}, {}, 2},
        {{"text", "id"}, {}, 2},
        {{"text", "body"}, withField("storage='string'"), 2},
        {{"text", "body"}, withField("storage='unknown' direction='in'"), 0},
        {{"text", "missing"}, "<DataModel/>", 0},
    };
    for (const auto& [change, inputModel, errorCode] : cases) {
        SCOPED_TRACE(change.value + " in " + inputModel.value_or("the table"));
        // The valid template comes first and the change second, so a changed template_data
        // overrides it.
        node_.setup().settings = {setup_.settings.front(), change};
        node_.setup().inputDataModel = inputModel;
        EXPECT_EQ(node_.configure(), errorCode ? kVantoextFailed : kVantoextOk);
        if (errorCode) {
            EXPECT_EQ(node_.errorCode(), errorCode);
            EXPECT_THAT(node_.errorText(errorCode),
                        testing::HasSubstr(errorCode == 5 ? "template_data is not" : "text must name"));
        }
    }
}

TEST_F(OVEXModelNode, AModelBuilderIsCreatedButDoesNotRun) {
    // The peer can be created with this kind, but configuring and beginning both fail, and the
    // existing file is left alone.
    NodeDriver builder("ovexmodel", setup_, {.kind = PeerKind::modelBuilder});
    builder.setInput({{"body"}}, {});
    EXPECT_EQ(builder.configure(), kVantoextFailed);
    EXPECT_EQ(builder.errorCode(), 2);
    EXPECT_EQ(builder.errorText(2), "a model builder is not supported");
    EXPECT_EQ(builder.begin(), kVantoextFailed);
    EXPECT_EQ(folder_.read("modèle.xml"), "stale");
}

TEST_F(OVEXModelNode, AFailedWriteOrInputFailsTheRun) {
    // Interactive output gives the node something to write. An empty file would not fail on
    // /dev/full, which refuses only actual data.
    node_.setup().settings.push_back({"model_output_type", "Interactive"});
    // The input would fail too, yet the first two cases report only the write, because the model
    // is written before a record is read. With a good path the exception surfaces as a failed host
    // call.
    node_.setup().readRecord = [](Record&) -> bool { throw std::runtime_error("broken input"); };
    const std::pair<std::string, const char*> cases[] = {
        {folder_.path("missing/model.xml"), "fatal: Could not write"},
        {"/dev/full", "fatal: Could not write"},
        {setup_.outputPath, "fatal: vantoext_iterator_nextRecord failed"},
    };
    for (const auto& [path, message] : cases) {
        node_.setup().outputPath = path;
        const NodeRun result = node_.run();
        EXPECT_EQ(result.status, kVantoextExecutionFailed) << path;
        EXPECT_THAT(result.messages, ElementsAre(StartsWith(message)));
    }
}

TEST_F(OVEXModelNode, CancellationEndsAnEndlessInput) {
    int consumed = 0;
    node_.setup().readRecord = [&](Record&) {
        // Cancelling during the third record means that a fourth is never asked for. Unlike the
        // end of the input, this gives the run the status of a cancellation.
        if (++consumed == 3) node_.cancel();
        return true;
    };
    EXPECT_EQ(node_.run().status, kVantoextCancelled);
    EXPECT_EQ(consumed, 3);
}

// Does the least that a peer must: it accepts every setting and ends its input at once.
struct IdlePeer : nodes::NodePeer {
    explicit IdlePeer(const nodes::PeerContext& context) : NodePeer(context, UnsetFields::Fail) {}
    int configure(int&) override { return kVantoextOk; }
    int onBeginExecution(int&) override { return kVantoextOk; }
    int nextRecord(int&) override { return kVantoextEndOfData; }
    bool knowsSetting(std::string_view) const override { return true; }
};

TEST_F(OVEXModelNode, ItsCallbackWordsMessagesForTheHost) {
    std::vector<std::string> sent;
    node_.setup().onMessage = [&](const hosts::NodeMessage& message) {
        sent.push_back(message.code + "|" + message.severity + "|" + message.text + "|" + message.parameter);
    };
    IdlePeer peer({node_.servicesTable(), node_.tables().peerTable(), PeerKind::modelApplier});
    int errorCode = 0;
    // Hands the peer the host's progress table, through which the messages below reach onMessage.
    peer.beginExecution(nullptr, &node_.tables().progressTable(), errorCode);

    nodes::COVEXModelCallback callback(peer);
    // A progress value travels as a parameter, with {0} holding its place in the text. Message
    // 2215 is dropped, a fatal one passes on its code alone, and verbose ones are sent only after
    // setVerbose(true), as information.
    callback.reportStatus({1, "Reading", 40, "utf-8"});
    callback.reportStatus({2, StatusMessage::kWarning, "odd", "utf-8"});
    callback.reportStatus({2215, StatusMessage::kWarning, "silenced", "utf-8"});
    callback.reportStatus({3, StatusMessage::kFatal, "codes only", "utf-8"});
    callback.reportStatus({4, StatusMessage::kVerbose, "unwanted", "utf-8"});
    callback.setVerbose(true);
    callback.reportStatus({5, StatusMessage::kVerbose, "wanted", "utf-8"});
    EXPECT_THAT(sent, ElementsAre("1|information|Reading {0}%|40", "2|warning|odd|", "3|||",
                                  "5|information|wanted|"));
}

}  // namespace
}  // namespace OVEX::test

// The exports that all nodes share, with the four plug-ins loaded into one process.

#include <gmock/gmock.h>

#include "nodes/NodeDriver.h"

namespace OVEX {
namespace {

// What is expected of a plug-in, next to the driver that loads it. `kinds` must follow the numeric
// order of the peer kinds, because the test collects the accepted ones by counting upwards.
struct PlugIn {
    std::string moduleName;
    std::vector<PeerKind> kinds;
    bool hasRequiredInputFields;
    bool hasInteraction;
    test::NodeDriver node;
};

class SideBySide : public testing::Test {
protected:
    PlugIn plugIns_[4] = {
        {"FeedSource Node", {PeerKind::dataReader}, true, false, test::NodeDriver("feedsource")},
        {"OVEX Model",
         {PeerKind::modelApplier, PeerKind::modelBuilder},
         true,
         true,
         test::NodeDriver("ovexmodel")},
        {"DirListerNode", {PeerKind::dataReader}, false, false, test::NodeDriver("dirlister")},
        {"Link Page", {PeerKind::documentBuilder}, true, false, test::NodeDriver("linkpage")},
    };
};

TEST_F(SideBySide, EachDescribesItselfInABufferOfTheSizeThatItAsksFor) {
    for (const PlugIn& plugIn : plugIns_) {
        const hosts::NodeLibrary& exports = plugIn.node.exports();
        EXPECT_EQ(exports.initialise(nullptr), kVantoextNullArgument);

        // A buffer of one byte is too small, and the "?" shows that it stays untouched while the
        // needed size is still reported.
        std::string text = "?";
        std::size_t needed = 0;
        ASSERT_EQ(exports.getModuleInformation(text.data(), 1, &needed, nullptr), kVantoextBufferTooSmall);
        EXPECT_EQ(text, "?");
        // Filled with "?" so that the first null character found is the one the node wrote. It
        // sits at needed - 1, so the size includes the terminator.
        text.resize(needed, '?');
        ASSERT_EQ(exports.getModuleInformation(text.data(), text.size(), &needed, nullptr), kVantoextOk);
        EXPECT_EQ(text.find('\0'), needed - 1);
        EXPECT_THAT(text, testing::StartsWith("<ModuleInformation><Module name=\"" + plugIn.moduleName +
                                              R"(" provider="Plexa" version="1.0.0.0" copyright=")"));
    }
}

TEST_F(SideBySide, EachAcceptsOnlyItsOwnKindsOfPeer) {
    for (PlugIn& plugIn : plugIns_) {
        const hosts::NodeLibrary& exports = plugIn.node.exports();
        std::vector<PeerKind> accepted;
        // Goes beyond the kinds listed above, down to a negative one, to show that other numbers
        // are refused.
        for (int kind = -1; kind <= 6; ++kind) {
            // A recognisable address that is not null: a refused call must leave it as it is, and
            // a successful one replaces it with the new peer.
            void* peer = &accepted;
            const int status =
                exports.createPeer(&plugIn.node.tables().peerTable(), kind, nullptr, &peer, nullptr);
            if (status == kVantoextOk) {
                accepted.push_back(static_cast<PeerKind>(kind));
                EXPECT_EQ(exports.destroyPeer(peer), kVantoextOk);
            } else {
                EXPECT_EQ(status, kVantoextWrongPeerKind);
                EXPECT_EQ(peer, &accepted);
            }
        }
        EXPECT_EQ(accepted, plugIn.kinds) << plugIn.moduleName;
        EXPECT_EQ(exports.configure(nullptr, nullptr), kVantoextNullArgument);
        EXPECT_EQ(exports.destroyPeer(nullptr), kVantoextNullArgument);
    }
}

TEST_F(SideBySide, EachKeepsItsOwnHostServices) {
    for (PlugIn& broken : plugIns_) {
        // Each plug-in in turn gets a host that cannot create documents. Only that one may report
        // an XML failure. The others get as far as measuring their text, and find the buffer of
        // size 0 too small. Services shared across the process would make all four fail.
        const VantoextHostServices sound = broken.node.servicesTable();
        broken.node.servicesTable().newDocument = [](void*, const char*, VantoextHostElement**) -> int {
            return kVantoextFailed;
        };
        for (const PlugIn& plugIn : plugIns_) {
            std::size_t needed = 0;
            EXPECT_EQ(plugIn.node.exports().getModuleInformation(nullptr, 0, &needed, nullptr),
                      &plugIn == &broken ? kVantoextXmlFailure : kVantoextBufferTooSmall);
        }
        // Put back before the next round, which expects a single broken plug-in.
        broken.node.servicesTable() = sound;
    }
}

// A code that a node gives has a text beside it, which each node's own tests look at.
TEST_F(SideBySide, ErrorDetailEchoesTheHostsCode) {
    for (const PlugIn& plugIn : plugIns_) {
        char text[128];
        std::size_t needed = 0;
        // Goes in as the host's code and must come back in the XML; with no text of the node's own
        // for it, the diagnostic has none.
        int code = 7000;
        ASSERT_EQ(plugIn.node.exports().getErrorDetail(plugIn.node.peer(), text, sizeof text, &needed, &code),
                  kVantoextOk);
        EXPECT_STREQ(text, R"(<ErrorDetail><Diagnostic severity="error" code="7000"/></ErrorDetail>)");
    }
}

TEST_F(SideBySide, OptionalExportsAreOnlyWhereTheyBelong) {
    for (const PlugIn& plugIn : plugIns_) {
        SCOPED_TRACE(plugIn.moduleName);
        const hosts::NodeLibrary& exports = plugIn.node.exports();
        // The name is the mangled C++ one, so the lookup depends on the exact parameter types of
        // the export.
        EXPECT_EQ(exports.hasExport("_Z36vantoext_peer_getRequiredInputFieldsPvPcmPmPi"),
                  plugIn.hasRequiredInputFields);
        EXPECT_EQ(exports.hasExport("vantoext_peer_beginInteraction"), plugIn.hasInteraction);
    }
}

}  // namespace
}  // namespace OVEX

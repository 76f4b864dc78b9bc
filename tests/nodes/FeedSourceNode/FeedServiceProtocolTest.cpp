#include <gmock/gmock.h>

#include "nodes/FeedSourceNode/FeedServiceProtocol.h"
#include "support/RecordingCallback.h"

namespace OVEX::nodes {
namespace {

using namespace std::string_view_literals;

TEST(FeedServiceProtocol, ReadsTheSameFramesHoweverTheOutputIsCut) {
    constexpr auto kOutput =
        "noise BBeginResultMessage<first/>EndResultMessage\0"
        "BeginStatusMessagecaf\xE9 EndStatus EEndStatusMessage\r\n"
        "BeginErrorMessageno\0 routeEndErrorMessage"
        "BeginStatusMessageabandonedBeginResultMessage<last/>EndResultMessage"sv;

    for (std::size_t size = 1; size <= kOutput.size(); ++size) {
        SCOPED_TRACE(size);
        test::RecordingCallback callback;
        FeedServiceProtocol frames(&callback);
        for (std::size_t at = 0; at < kOutput.size(); at += size) frames.read(kOutput.substr(at, size));

        ASSERT_EQ(frames.result(), "<last/>");
        ASSERT_THAT(callback.texts(0), testing::ElementsAre("café EndStatus E", "no route"));
        ASSERT_EQ(callback.messages[0].subCode, StatusMessage::kProgress);
        ASSERT_EQ(callback.messages[1].subCode, StatusMessage::kFatal);
    }
}

TEST(FeedServiceProtocol, AnUnfinishedFrameIsNoResult) {
    FeedServiceProtocol frames(nullptr);
    frames.read("BeginResultMessage<feed/>EndResultMessag");
    EXPECT_EQ(frames.result(), "");
}

}  // namespace
}  // namespace OVEX::nodes

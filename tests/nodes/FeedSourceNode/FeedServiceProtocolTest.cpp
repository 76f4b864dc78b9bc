/*
 * Feeds service output to FeedServiceProtocol in pieces and checks the frames it finds between the
 * Begin and End markers. The last complete result frame is kept for result(), while status and
 * error frames go to the callback as they are read.
 */
#include <gmock/gmock.h>

#include "nodes/FeedSourceNode/FeedServiceProtocol.h"
#include "support/RecordingCallback.h"

namespace OVEX::nodes {
namespace {

using namespace std::string_view_literals;

TEST(FeedServiceProtocol, ReadsTheSameFramesHoweverTheOutputIsCut) {
    // The sv suffix keeps the embedded NULs, at which a plain C string would end. The text holds
    // near misses: a first result that the last one replaces, an "EndStatus" inside a frame, and a
    // status frame cut off by a new Begin marker, which is dropped.
    constexpr auto kOutput =
        "noise BBeginResultMessage<first/>EndResultMessage\0"
        "BeginStatusMessagecaf\xE9 EndStatus EEndStatusMessage\r\n"
        "BeginErrorMessageno\0 routeEndErrorMessage"
        "BeginStatusMessageabandonedBeginResultMessage<last/>EndResultMessage"sv;

    // Size 1 hands over single bytes and the last size the whole text, so the markers get cut at
    // each possible place.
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
    // The end marker lacks its last letter. A null callback is allowed.
    frames.read("BeginResultMessage<feed/>EndResultMessag");
    EXPECT_EQ(frames.result(), "");
}

TEST(FeedServiceProtocol, DropsAFrameThatGrowsTooLong) {
    const std::string block(1 << 20, 'x');
    // Sends the frame in blocks of 1 MiB: 64 of them make 67108864 bytes, and one byte more takes
    // a 65th read.
    const auto sendFrame = [&](FeedServiceProtocol& frames, std::size_t size) {
        frames.read("BeginResultMessage");
        for (std::size_t sent = 0; sent < size; sent += block.size()) {
            frames.read(std::string_view(block).substr(0, std::min(block.size(), size - sent)));
        }
        frames.read("EndResultMessage");
    };
    test::RecordingCallback callback;
    FeedServiceProtocol frames(&callback);
    sendFrame(frames, FeedServiceProtocol::kMaxFrameSize);
    EXPECT_EQ(frames.result().size(), FeedServiceProtocol::kMaxFrameSize);
    EXPECT_TRUE(callback.messages.empty());

    // The same object has just held a full result, which must not survive the dropped frame.
    // Frames after it are read as usual.
    sendFrame(frames, FeedServiceProtocol::kMaxFrameSize + 1);
    frames.read("BeginStatusMessagestill thereEndStatusMessage");
    EXPECT_EQ(frames.result(), "");
    ASSERT_EQ(callback.messages.size(), 2U);
    EXPECT_EQ(callback.messages[0].subCode, StatusMessage::kFatal);
    EXPECT_THAT(callback.messages[0].text, testing::HasSubstr("more than 67108864 bytes"));
    EXPECT_EQ(callback.messages[1].text, "still there");
}

}  // namespace
}  // namespace OVEX::nodes

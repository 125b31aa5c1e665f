/*
 * Plays tiny generated FLV clips and checks decoding first on its own, then streaming against a
 * loop clock that the test moves itself. The decoder tests pull frames directly; the stream tests
 * call play() and then step the loop, which moves the picture on and delivers callbacks. Status
 * codes and completion land in one shared list, so their order is checked along with their number.
 */
#include "engine/media/VideoStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RuntimeLog.h"
#include "engine/media/VideoDecoder.h"
#include "tests/engine/media/MediaFixtures.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

using testing::FlvClip;
using testing::Rgb;

// Each pair differs by at least 170 in some channel, far more than the tolerance of 12 in
// expectColour, so a wrong frame cannot pass for the right one.
const Rgb kRed{220, 30, 30}, kGreen{30, 200, 40}, kBlue{30, 40, 210}, kWhite{235, 235, 235};

// Four frames at 10 per second: 400 ms.
const std::string& fourColourClip() {
  // The initialiser runs on the first call only: the clip is encoded and written once, and later
  // calls return the same path.
  static const std::string path =
      testing::writeTempFile("four.flv", testing::encodeFlv(FlvClip{32, 16, 10, {kRed, kGreen, kBlue, kWhite}}))
          .string();
  return path;
}

void expectColour(const VideoFrame& frame, Rgb want) {
  // Guards the indexing below: a short buffer ends this helper, though not the calling test.
  ASSERT_EQ(frame.rgba.size(), static_cast<size_t>(frame.width * frame.height * 4));
  // Byte offset of the centre pixel, four bytes per pixel. For 32x16 it is 4 * (8 * 32 + 16) =
  // 1088.
  const size_t middle = 4 * static_cast<size_t>((frame.height / 2) * frame.width + frame.width / 2);
  EXPECT_NEAR(frame.rgba[middle], want.r, 12);
  EXPECT_NEAR(frame.rgba[middle + 1], want.g, 12);
  EXPECT_NEAR(frame.rgba[middle + 2], want.b, 12);
  EXPECT_EQ(frame.rgba[middle + 3], 255);
}

// Rewrites the codec of every video tag of an FLV to one no decoder handles (1, JPEG).
std::vector<uint8_t> withUnknownVideoCodec(std::vector<uint8_t> flv) {
  // Skips the 9-byte FLV header and the 4-byte size field that precedes the first tag.
  size_t at = 9 + 4;
  while (at + 11 <= flv.size()) {
    // The payload size is 24 bits, big-endian, in bytes 1 to 3 of the 11-byte tag header: 00 01 02
    // means 258.
    const size_t size = (size_t{flv[at + 1]} << 16) | (size_t{flv[at + 2]} << 8) | flv[at + 3];
    // Tag type 9 is video. The first payload byte holds the frame type in its high half, which is
    // kept, and the codec in its low half: 0x12 becomes 0x11.
    if (flv[at] == 9 && size > 0) flv[at + 11] = static_cast<uint8_t>((flv[at + 11] & 0xF0) | 1);
    // Steps over header, payload and the 4-byte size that trails each tag.
    at += 11 + size + 4;
  }
  return flv;
}

TEST(VideoDecoder, YieldsRgbaFramesByPresentationTime) {
  auto decoder = VideoDecoder::open(fourColourClip());
  ASSERT_TRUE(decoder.ok()) << decoder.status().toString();
  EXPECT_EQ((*decoder)->width(), 32);
  EXPECT_EQ((*decoder)->height(), 16);
  EXPECT_NEAR((*decoder)->frameIntervalMs(), 100, 0.01);
  const Rgb want[] = {kRed, kGreen, kBlue, kWhite};
  VideoFrame frame;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto got = (*decoder)->decodeNext(frame);
    ASSERT_TRUE(got.ok() && *got);
    EXPECT_NEAR(frame.timeMs, 100.0 * i, 0.5);
    expectColour(frame, want[i]);
  }
  // The end of the clip is a successful result holding false, not an error status.
  auto end = (*decoder)->decodeNext(frame);
  ASSERT_TRUE(end.ok());
  EXPECT_FALSE(*end);
}

TEST(VideoDecoder, OpenFailuresSayWhy) {
  const auto text = testing::writeTempFile("text.flv", std::vector<uint8_t>(300, 'x'));
  const auto unknown = testing::writeTempFile(
      "unknown.flv", withUnknownVideoCodec(testing::encodeFlv(FlvClip{32, 16, 10, {kRed, kGreen}})));
  struct Case {
    const char* name;
    std::string path;
    StatusCode want;
  };
  // Each cause has its own code: no file, a file that is not a video, and a well-formed FLV whose
  // codec has no decoder.
  const Case cases[] = {
      {"missing", "/nonexistent/dir/video.flv", StatusCode::NotFound},
      {"not a video", text.string(), StatusCode::DataLoss},
      {"no decoder", unknown.string(), StatusCode::Unavailable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto decoder = VideoDecoder::open(c.path);
    ASSERT_FALSE(decoder.ok());
    EXPECT_EQ(decoder.status().code(), c.want) << decoder.status().toString();
  }
}

class VideoStreamTest : public testing::LoopTest {
 protected:
  // Keeps the subscriptions in the fixture so they outlive this call; watching another stream
  // replaces them.
  void watch(VideoStream& stream) {
    status_ = stream.onStatus([this](std::string_view code) { events.emplace_back(code); });
    done_ = stream.onComplete([this] { events.emplace_back("complete"); });
  }
  std::vector<std::string> events;

 private:
  Subscription status_, done_;
};

TEST_F(VideoStreamTest, FramesFollowTheClockAndTheEndComesOnce) {
  auto stream = VideoStream::create(loop());
  watch(*stream);
  stream->play(fourColourClip());
  ASSERT_TRUE(stream->playing());
  EXPECT_EQ(stream->videoWidth(), 32);
  ASSERT_NE(stream->currentFrame(), nullptr);
  expectColour(*stream->currentFrame(), kRed);
  EXPECT_TRUE(events.empty());  // statuses come on a loop turn

  // Frames are due at 0, 100, 200 and 300 ms, so at 125 ms the second one is showing.
  stepFrames(3);  // 125 ms
  EXPECT_EQ(events, std::vector<std::string>{VideoStream::kPlayStart});
  expectColour(*stream->currentFrame(), kGreen);
  EXPECT_EQ(stream->framesShown(), 2u);
  advanceWithFrames(200);  // 325 ms
  expectColour(*stream->currentFrame(), kWhite);
  EXPECT_EQ(events.size(), 1u);
  // At 425 ms the 400 ms clip is over: the stop status comes first, then completion.
  advanceWithFrames(100);
  EXPECT_EQ(events, (std::vector<std::string>{VideoStream::kPlayStart, VideoStream::kPlayStop, "complete"}));
  EXPECT_FALSE(stream->playing());
  EXPECT_EQ(stream->framesShown(), 4u);
  advanceWithFrames(500);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(VideoStreamTest, SkipEndsAtOnceOnALaterTurn) {
  auto stream = VideoStream::create(loop());
  watch(*stream);
  stream->play(fourColourClip());
  stepFrames(1);
  stream->skip();
  // The second skip must add no further stop or completion.
  stream->skip();
  EXPECT_FALSE(stream->playing());
  // Only the start status has arrived; what skip() causes waits for the next turn.
  EXPECT_EQ(events.size(), 1u);
  EXPECT_TRUE(runUntilIdle());
  EXPECT_EQ(events, (std::vector<std::string>{VideoStream::kPlayStart, VideoStream::kPlayStop, "complete"}));
  advanceWithFrames(500);
  EXPECT_EQ(stream->framesShown(), 1u);
}

TEST_F(VideoStreamTest, UnplayableFilesEndOnTheNextTurnWithTheirStatus) {
  const auto unknown = testing::writeTempFile(
      "unknown2.flv", withUnknownVideoCodec(testing::encodeFlv(FlvClip{32, 16, 10, {kRed}})));
  struct Case {
    const char* name;
    std::string path;
    const char* status;
  };
  const Case cases[] = {
      {"missing", "/nonexistent/video.flv", VideoStream::kStreamNotFound},
      {"no decoder", unknown.string(), VideoStream::kPlayFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    // A fresh capture for each case, so the count below covers one failure only.
    CapturedLog log;
    auto stream = VideoStream::create(loop());
    watch(*stream);
    stream->play(c.path);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(events, (std::vector<std::string>{c.status, "complete"}));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(stream->currentFrame(), nullptr);
  }
}

TEST_F(VideoStreamTest, CloseAndDroppingTheStreamReportNothing) {
  auto stream = VideoStream::create(loop());
  watch(*stream);
  stream->play(fourColourClip());
  // Closed before any turn has run, so even the pending start status must not be delivered.
  stream->close();
  advanceWithFrames(600);
  EXPECT_TRUE(events.empty());

  auto dropped = VideoStream::create(loop());
  dropped->play(fourColourClip());
  dropped.reset();
  advanceWithFrames(600);  // its tick and posts find nothing
}

}  // namespace
}  // namespace rt

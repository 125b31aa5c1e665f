/*
 * Checks the display object that shows a stream: what it paints, and when it dispatches COMPLETE.
 * Painting goes to an off-screen bitmap from which single pixels are read back, while the loop
 * clock is stepped to change frames.
 */
#include "engine/media/Video.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RuntimeLog.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Event.h"
#include "engine/render/BitmapDrawing.h"
#include "engine/value/Bind.h"
#include "tests/engine/media/MediaFixtures.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

using testing::FlvClip;
using testing::Rgb;

// Two frames at 10 per second: red until 100 ms, blue until the end at 200 ms.
const std::string& twoColourClip() {
  static const std::string path =
      testing::writeTempFile("video_two.flv", testing::encodeFlv(FlvClip{32, 16, 10, {{200, 20, 20}, {20, 20, 200}}}))
          .string();
  return path;
}

// Paints the video on a fresh surface and returns the pixel at (x, y) as 0xRRGGBB (0 where nothing was drawn).
uint32_t paintedPixel(const Video& video, int width, int height, int x, int y) {
  auto canvas = BitmapData::create(width, height, true, 0);
  paintBitmap(*canvas, [&](Painter& painter) { video.paintContent(painter); });
  // Drops the alpha byte: 0xFFC81414 gives 0xC81414, which expectNear splits into 200, 20, 20.
  return canvas->pixels().at(x, y) & 0xFFFFFF;
}

void expectNear(uint32_t rgb, Rgb want) {
  EXPECT_NEAR(static_cast<int>((rgb >> 16) & 0xFF), want.r, 12);
  EXPECT_NEAR(static_cast<int>((rgb >> 8) & 0xFF), want.g, 12);
  EXPECT_NEAR(static_cast<int>(rgb & 0xFF), want.b, 12);
}

class VideoTest : public testing::LoopTest {
 protected:
  void listen(Video& video) {
    video.addEventListener(Event::COMPLETE, makeFunction([this] { ++completes; }));
  }
  int completes = 0;
};

TEST_F(VideoTest, PaintsTheCurrentFrameScaledToItsSize) {
  auto video = Video::create(64, 32);
  listen(*video);
  EXPECT_EQ(paintedPixel(*video, 64, 32, 10, 10), 0u);  // nothing before a stream
  video->play(loop(), twoColourClip());
  EXPECT_EQ(video->videoWidth(), 32);
  EXPECT_EQ(video->contentBounds(), Rectangle(0, 0, 64, 32));
  // (60, 30) lies outside the clip's own 32x16, so it is coloured only if the frame is scaled up
  // by two.
  expectNear(paintedPixel(*video, 64, 32, 60, 30), {200, 20, 20});
  // The revision has to grow when a new frame is due, as the picture changes without a call on the
  // video.
  const uint64_t before = video->revision();
  stepFrames(3);  // 125 ms: the second frame
  EXPECT_GT(video->revision(), before);
  expectNear(paintedPixel(*video, 64, 32, 60, 30), {20, 20, 200});
  EXPECT_EQ(paintedPixel(*video, 80, 40, 70, 35), 0u);  // nothing beyond its own size
  // Clearing removes the picture but does not stop the stream: completion still arrives once the
  // 200 ms have passed.
  video->clear();
  EXPECT_EQ(paintedPixel(*video, 64, 32, 10, 10), 0u);
  EXPECT_EQ(completes, 0);
  advanceWithFrames(200);
  EXPECT_EQ(completes, 1);
}

TEST_F(VideoTest, SkipAndUnplayableFilesCompleteOnALaterTurn) {
  auto video = Video::create(32, 16);
  listen(*video);
  video->play(loop(), twoColourClip());
  video->skip();
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(runUntilIdle());
  EXPECT_EQ(completes, 1);

  CapturedLog log;
  video->play(loop(), "/nonexistent/index_video.flv");
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(runUntilIdle());
  EXPECT_EQ(completes, 2);
  EXPECT_TRUE(log.contains("/nonexistent/index_video.flv"));
  // Longer than the skipped clip would have played, so a late second completion from it would be
  // counted.
  advanceWithFrames(500);
  EXPECT_EQ(completes, 2);
}

TEST_F(VideoTest, ReplacedStreamNoLongerReachesTheVideo) {
  auto video = Video::create(32, 16);
  listen(*video);
  video->play(loop(), twoColourClip());
  // Holds the stream past its detachment so that its state can still be asked for.
  auto first = video->stream();
  video->attachStream(nullptr);
  // The clip would have ended by now, so a count of zero shows that the detached stream's
  // completion does not reach the video.
  advanceWithFrames(500);
  EXPECT_FALSE(first->playing());
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(paintedPixel(*video, 32, 16, 5, 5), 0u);
}

}  // namespace
}  // namespace rt

#include "engine/shell/internal/Letterbox.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace rt::internal {
namespace {

constexpr int kStageWidth = 64, kStageHeight = 114;
constexpr uint32_t kBar = 0xFF000000u, kUnwritten = 0x12345678u;

PixelImage noise(std::mt19937& random) {
  PixelImage frame(kStageWidth, kStageHeight);
  for (uint32_t& p : frame.pixels) p = 0xFF000000u | (random() & 0xFFFFFFu);
  return frame;
}

struct Shown {
  int width;
  int height;
};

// Window sizes: the stage at half size, at its own, shrunk with bars at the sides or above and below, and
// grown.
class LetterboxTest : public ::testing::TestWithParam<Shown> {};

TEST_P(LetterboxTest, DrawingWhatTheChangedBoxesReachGivesTheWholeDrawingsPixels) {
  const Shown shown = GetParam();
  Letterbox box;
  box.fit(kStageWidth, kStageHeight, shown.width, shown.height);
  std::mt19937 random(7);
  PixelImage frame = noise(random);
  std::vector<uint32_t> kept(static_cast<size_t>(shown.width) * shown.height, kUnwritten);
  box.draw(frame.view(), box.whole(), kept.data(), shown.width);
  for (int round = 0; round < 40; ++round) {
    // Boxes of one pixel to a third of the stage, some at its edges.
    std::vector<PixelBox> changed;
    for (int n = 0; n < 3; ++n) {
      const int w = 1 + static_cast<int>(random() % (kStageWidth / 3)), h = 1 + static_cast<int>(random() % (kStageHeight / 3));
      const int x = round % 5 == 0 ? kStageWidth - w : static_cast<int>(random() % (kStageWidth - w + 1));
      const int y = round % 7 == 0 ? 0 : static_cast<int>(random() % (kStageHeight - h + 1));
      changed.push_back({x, y, x + w, y + h});
      for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) frame.at(px, py) = 0xFF000000u | (random() & 0xFFFFFFu);
    }
    for (const PixelBox& c : changed) box.draw(frame.view(), box.reach(c), kept.data(), shown.width);
    std::vector<uint32_t> whole(kept.size(), kUnwritten);
    box.draw(frame.view(), box.whole(), whole.data(), shown.width);
    ASSERT_EQ(kept, whole) << "round " << round << " in " << shown.width << "x" << shown.height;
  }
}

TEST_P(LetterboxTest, AWholeDrawingFillsTheBarsAndCentresTheStage) {
  const Shown shown = GetParam();
  Letterbox box;
  box.fit(kStageWidth, kStageHeight, shown.width, shown.height);
  const PixelBox v = box.viewport();
  // Centred, as large as the window lets the whole stage be, the stage's proportions kept.
  EXPECT_TRUE(v.x0 == 0 || v.y0 == 0);
  EXPECT_LE(std::abs(v.x0 - (shown.width - v.x1)), 1);
  EXPECT_LE(std::abs(v.y0 - (shown.height - v.y1)), 1);
  EXPECT_NEAR(static_cast<double>(v.x1 - v.x0) / (v.y1 - v.y0), static_cast<double>(kStageWidth) / kStageHeight, 0.03);
  // A white stage: every window pixel is bar or picture, none left as it was.
  PixelImage frame(kStageWidth, kStageHeight, 0xFFFFFFFFu);
  std::vector<uint32_t> target(static_cast<size_t>(shown.width) * shown.height, kUnwritten);
  box.draw(frame.view(), box.whole(), target.data(), shown.width);
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) {
      const bool inside = x >= v.x0 && x < v.x1 && y >= v.y0 && y < v.y1;
      ASSERT_EQ(target[static_cast<size_t>(y) * shown.width + x], inside ? 0xFFFFFFFFu : kBar) << x << "," << y;
    }
  // The viewport's corners are the stage's.
  EXPECT_NEAR(box.toStage(v.x0, v.y0).x, 0, 1e-9);
  EXPECT_NEAR(box.toStage(v.x1, v.y1).y, kStageHeight, 1e-9);
  // A change the stage never had, or outside it, reaches nothing.
  EXPECT_TRUE(box.reach({}).empty());
  EXPECT_TRUE(box.reach({kStageWidth, 0, kStageWidth + 5, 5}).empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, LetterboxTest,
                         ::testing::Values(Shown{32, 57}, Shown{64, 114}, Shown{90, 114}, Shown{40, 100},
                                           Shown{37, 61}, Shown{150, 200}));

}  // namespace
}  // namespace rt::internal

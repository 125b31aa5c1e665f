#include <gtest/gtest.h>

#include "game/app/StageLayout.h"

namespace app {
namespace {

TEST(StageLayout, DesignSpaceForTheDeviceTable) {
  struct Case {
    double w, h;
    uint32_t H;
    double k, x, y;
    int32_t startX, endX, startY, endY;
  };
  const Case cases[] = {
      {640, 960, 960, 1, 0, 0, 0, 640, 0, 960},          {640, 1136, 1136, 1, 0, 0, 0, 640, 0, 1136},
      {768, 1024, 1024, 1, 64, 0, -64, 768, 0, 1024},    {1536, 2048, 1024, 2, 128, 0, -64, 768, 0, 1024},
      {1080, 1920, 1136, 1.6875, 0, 1, 0, 640, -1, 1138}, {480, 800, 1067, 0.7498, 0, -1, 0, 640, 1, 1065},
      {1024, 768, 853, 0.9004, 223, -1, -248, 1136, 1, 851}, {320, 480, 960, 0.5, 0, 0, 0, 640, 0, 960},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.w)) + "x" + std::to_string(static_cast<int>(c.h)));
    StageGeometry g;
    g.stageHeight = 12345;  // poisoned
    g = designSpaceFor(c.w, c.h);
    EXPECT_EQ(g.stageWidth, 640u);
    EXPECT_EQ(g.stageHeight, c.H);
    EXPECT_DOUBLE_EQ(g.stageScale, c.k);
    EXPECT_EQ(g.layerX, c.x);
    EXPECT_EQ(g.layerY, c.y);
    EXPECT_EQ(g.stageStartX, c.startX);
    EXPECT_EQ(g.stageEndX, c.endX);
    EXPECT_EQ(g.stageStartY, c.startY);
    EXPECT_EQ(g.stageEndY, c.endY);
  }
}

TEST(StageLayout, QualityByDevice) {
  struct Case {
    const char* name;
    const char* type;
    const char* os;
    double w, h;
    bool stop;
    const char* quality;  // nullptr keeps the current one
  };
  const Case cases[] = {
      {"old iPhone sideways", "IOS", "iPhone OS 5.1 iPhone4,1", 960, 640, true, nullptr},
      {"old iPhone upright", "IOS", "iPhone OS 5.1 iPhone4,1", 640, 960, false, nullptr},
      {"first iPad", "IOS", "iPhone OS 5.1 iPad1,1", 768, 1024, false, "low"},
      {"iPod touch 4", "IOS", "iPhone OS 6.0 iPod4,1", 640, 960, false, "low"},
      {"newer iPhone", "IOS", "iPhone OS 8.0 iPhone7,2", 750, 1334, false, "high"},
      {"Android large", "Android", "Android Linux 3.4.0", 720, 1280, false, "high"},
      {"Android middle", "Android", "Android Linux 3.4.0", 480, 800, false, nullptr},
      {"Android small", "Android", "Android Linux 3.4.0", 320, 480, false, "low"},
      {"desktop", "", "Linux 6.1.0", 640, 1136, false, "best"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QualityChoice q = qualityFor(c.type, c.os, c.w, c.h);
    EXPECT_EQ(q.stopLayout, c.stop);
    if (c.quality) EXPECT_EQ(q.quality, std::optional<std::string>(c.quality));
    else EXPECT_FALSE(q.quality.has_value());
  }
}

}  // namespace
}  // namespace app

#pragma once
// Fixtures of the kit's tests: a 640 x 960 stage whose root carries the kit (and is the bridge's root),
// and a folder of picture files that the skins fetch through the framework's HTTP client.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/display/BitmapData.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/ImageDecoder.h"
#include "frame/bridge/ObjBridge.h"
#include "engine/http/HttpClient.h"
#include "lib/http/HTTPBitmapData.h"
#include "tests/support/FrameTest.h"
#include "ui/kit/MuroSkin.h"

namespace ui::testing {

class KitStage : public frame::testing::FrameTest {
 protected:
  KitStage() {
    stage = rt::Stage::create(loop(), 640, 960);
    root = rt::Sprite::create();
    stage->addChild(root);
    frame::g::bridge().setSwfRoot(rt::Value(root));
    EXPECT_TRUE(MuroSkin::init(root).ok());
  }
  ~KitStage() override { MuroSkin::resetForTesting(); }

  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<rt::Sprite> root;
};

// A fresh installation folder with assets/img/ for the skins' pictures; the framework's HTTP client reads
// relative paths from it while the folder lives.
class TestPictures {
 public:
  explicit TestPictures(const std::string& name)
      : dir(std::filesystem::temp_directory_path() /
            (name + "-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "assets/img");
    frame::g::http().setBaseDirectory(dir);
  }
  ~TestPictures() { std::filesystem::remove_all(dir); }

  // A PNG of one colour at that path below the folder.
  void write(const std::string& path, int width, int height, uint32_t argb = 0xFF336699) const {
    auto png = rt::encodePng(*rt::BitmapData::create(width, height, true, argb));
    ASSERT_TRUE(png.ok());
    std::ofstream out(dir / path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
  }

  // Runs frames, without moving the clock, until every fetch has ended: the client reads local files a
  // slice per frame, so a bounded number of frames settles them.
  static bool settle(rt::FrameLoop& loop, const std::vector<std::shared_ptr<lib::HTTPMinBitmapData>>& fetches) {
    for (int frame = 0; frame < 200; ++frame) {
      loop.runFrame();
      bool busy = false;
      for (const auto& f : fetches) busy = busy || f->loading();
      if (!busy) return true;
    }
    return false;
  }

  std::filesystem::path dir;
};

}  // namespace ui::testing

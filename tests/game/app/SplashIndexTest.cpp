#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/display/BitmapData.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Stage.h"
#include "engine/fs/Directories.h"
#include "engine/render/ImageDecoder.h"
#include "engine/tween/TweenManager.h"
#include "frame/g.h"
#include "game/app/SplashIndex.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TempDirectories.h"

namespace app {
namespace {

TEST(SplashScale, FollowsTheStageWidth) {
  EXPECT_DOUBLE_EQ(SplashIndex::scaleFor(640), 1);
  EXPECT_DOUBLE_EQ(SplashIndex::scaleFor(480), 0.75);
  EXPECT_DOUBLE_EQ(SplashIndex::scaleFor(1080), 1.584375);
}

class SplashIndexTest : public frame::testing::FrameTest {
 protected:
  SplashIndexTest() : tweens_(loop()) {
    frame::MinFrame::getInstance().resetForTesting();
    install_ = std::filesystem::temp_directory_path() / ("splash_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(install_);
    std::filesystem::create_directories(install_ / "assets/img");
    rt::Directories d = rt::Directories::current();
    d.application = install_;
    rt::Directories::set(d);
    stage_ = rt::Stage::create(loop(), 640, 1136);
  }
  ~SplashIndexTest() override {
    if (splash_ && splash_->parent()) splash_->parent()->removeChild(splash_);
    splash_.reset();
    frame::MinFrame::getInstance().resetForTesting();
    rt::Directories::resetForTesting();
    std::filesystem::remove_all(install_);
  }
  void picture(const std::string& name, int w, int h) {
    auto png = rt::encodePng(*rt::BitmapData::create(w, h, false, 0xFF336699));
    ASSERT_TRUE(png.ok());
    std::ofstream(install_ / "assets/img" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  }
  void allPictures() {
    picture("loading_bg.jpg", 600, 900);
    picture("logo_top_right.png", 100, 40);
    for (int i = 0; i < 4; ++i) picture("loading_p" + std::to_string(i) + ".png", 348, 347);
    picture("loading_add_top.png", 320, 20);
    picture("logo.png", 300, 100);
  }
  void show() {
    splash_ = SplashIndex::create(loop(), tweens_, [this] {
      ++mains_;
      main_ = rt::Sprite::create();
      return main_;
    });
    stage_->addChild(splash_);
    runUntilIdle();
  }

  std::filesystem::path install_;
  rt::TweenManager tweens_;
  std::shared_ptr<rt::Stage> stage_;
  std::shared_ptr<SplashIndex> splash_;
  std::shared_ptr<rt::Sprite> main_;
  int mains_ = 0;
};

TEST_F(SplashIndexTest, PlacesThePicturesAndStartsTheMainProgramAfterTheBackground) {
  allPictures();
  show();
  EXPECT_EQ(frame::MinFrame::getInstance().swfRoot().asNative<SplashIndex>(), splash_.get()) << "the root is published";
  ASSERT_NE(splash_->mcInfo(), nullptr);
  EXPECT_EQ(splash_->mcInfo()->x(), 320);
  EXPECT_EQ(splash_->mcInfo()->y(), 668);
  EXPECT_EQ(mains_, 1);
  EXPECT_EQ(main_->parent().get(), splash_.get());
  EXPECT_EQ(splash_->getChildIndex(main_), splash_->numChildren() - 1) << "the main program on top";
  ASSERT_NE(splash_->logoTopRight(), nullptr);
  EXPECT_DOUBLE_EQ(splash_->logoTopRight()->scaleX(), 0.7);
  EXPECT_EQ(splash_->logoTopRight()->x(), std::floor(640 - 70 - 10));
  // The animation: registration y −450 drawn at −797 at scale 1, then scale 0.12 without moving the image.
  ASSERT_EQ(splash_->paoNum(), 4);
  auto pao = splash_->pao();
  EXPECT_NEAR(pao->display()->y(), -797, 1e-9);
  EXPECT_NEAR(pao->y(), -797 + 347 * 0.12, 1e-9);
  EXPECT_DOUBLE_EQ(pao->display()->alpha(), 0);
  advanceWithFrames(300);
  EXPECT_NEAR(pao->y(), -130, 1e-6) << "the drop ends at −130";
  EXPECT_DOUBLE_EQ(pao->display()->alpha(), 1);
  advanceWithFrames(3100);
  EXPECT_NEAR(pao->y(), -30, 1e-6);
  EXPECT_DOUBLE_EQ(pao->scale(), 1);
}

TEST_F(SplashIndexTest, AMissingBackgroundStillStartsTheGame) {
  show();
  EXPECT_EQ(mains_, 1);
  EXPECT_EQ(splash_->paoNum(), 0);
}

TEST_F(SplashIndexTest, EachTriggerClearsOnce) {
  struct Trigger {
    const char* name;
    std::function<void()> fire;
    std::function<void()> almost;
  };
  const Trigger triggers[] = {
      {"main's call", [this] { splash_->clearIndex(); }, nullptr},
      {"600 frames", [this] { stepFrames(1); }, [this] { stepFrames(599); }},
      {"25,000 ms",
       [this] {
         advance(100);
         stepFrames(1);
       },
       [this] {
         advance(SplashIndex::kClearAfterMs - 100);
         stepFrames(1);
       }},
      {"tap",
       [this] { splash_->mcInfo()->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK)); },
       nullptr},
  };
  allPictures();
  for (const auto& trigger : triggers) {
    if (splash_ && splash_->parent()) splash_->parent()->removeChild(splash_);
    frame::MinFrame::getInstance().resetForTesting();
    show();
    ASSERT_EQ(mains_ > 0, true);
    if (trigger.almost) trigger.almost();
    EXPECT_FALSE(splash_->isDel()) << trigger.name << " after " << splash_->framesSinceMain() << " frames";
    trigger.fire();
    EXPECT_TRUE(splash_->isDel()) << trigger.name;
    EXPECT_EQ(splash_->mcInfo(), nullptr);
    EXPECT_EQ(splash_->pao(), nullptr);
    EXPECT_EQ(main_->parent().get(), splash_.get()) << "the main program stays";
    splash_->clearIndex();
    stepFrames(2);
    EXPECT_TRUE(splash_->isDel());
  }
}

}  // namespace
}  // namespace app

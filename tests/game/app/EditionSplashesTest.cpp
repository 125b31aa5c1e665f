/*
 * Exercises the start-up splashes and the opening video on a 640 x 1136 stage. Pictures are
 * written into a temporary folder that stands in for the installed application, and the splashes
 * load them from there over several loop turns. What is shown hangs below root_, which is
 * registered with the bridge as the root sprite, so the tests check parents and child counts as
 * well as positions. Time is advanced by hand to see each splash leave. The video test follows one
 * settings flag and a completion callback through four ways of ending.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/ClassWideState.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Stage.h"
#include "engine/fs/Directories.h"
#include "engine/render/ImageDecoder.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "game/app/AllData.h"
#include "game/app/AppKeys.h"
#include "game/app/EditionSplashes.h"
#include "game/app/IndexVideo.h"
#include "game/model/system_root.h"
#include "lib/http/HTTPBitmapData.h"
#include "lib/time/TimePointRun.h"
#include "tests/engine/net/Loopback.h"
#include "tests/support/FrameTest.h"

namespace app {
namespace {

class EditionSplashesTest : public frame::testing::FrameTest {
 protected:
  EditionSplashesTest() {
    // Timers and the picture loader keep state beyond a single test, so both are cleared before
    // and after each one.
    lib::TimePointRun::resetForTesting();
    lib::HTTPBitmapData::resetForTesting();
    install_ = std::filesystem::temp_directory_path() / ("edition_splash_" + std::to_string(::getpid()));
    std::filesystem::remove_all(install_);
    std::filesystem::create_directories(install_ / "assets/language_movie");
    // Starts from the current directories and replaces just the application folder, so relative
    // picture names resolve below install_.
    rt::Directories d = rt::Directories::current();
    d.application = install_;
    rt::Directories::set(d);
    stage_ = rt::Stage::create(loop(), 640, 1136);
    root_ = rt::Sprite::create();
    stage_->addChild(root_);
    frame::g::bridge().setSwfRoot(rt::Value(std::static_pointer_cast<rt::DisplayObject>(root_)));
  }
  ~EditionSplashesTest() override {
    lib::TimePointRun::resetForTesting();
    lib::HTTPBitmapData::resetForTesting();
    rt::resetClassWideState();
    rt::Directories::resetForTesting();
    std::filesystem::remove_all(install_);
  }
  void picture(const std::string& name, int w, int h) {
    auto png = rt::encodePng(*rt::BitmapData::create(w, h, false, 0xFF112233));
    ASSERT_TRUE(png.ok());
    std::ofstream(install_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  }
  // Pictures are read off the loop: turns until `done` (or a bound).
  void until(const std::function<bool()>& done) { EXPECT_TRUE(rt::testing::pumpUntil(loop(), done)); }

  static int countErrors() {
    int n = 0;
    // Counts log entries of the error type, whichever component wrote them.
    for (const auto& e : frame::g::log().entries())
      if (e->type == "错误") ++n;
    return n;
  }

  std::filesystem::path install_;
  std::shared_ptr<rt::Stage> stage_;
  std::shared_ptr<rt::Sprite> root_;
};

TEST_F(EditionSplashesTest, CarrierSplashCoversThenLeavesTheLoadingScreen) {
  picture("telecom_icon.png", 400, 200);
  auto container = rt::Sprite::create();
  auto loading = rt::Sprite::create();
  auto splash = ControlTelecomIcon::create(stage_, container, loading);
  until([&] { return splash->picture() != nullptr; });
  ASSERT_NE(splash->picture(), nullptr);
  // The picture grows to 80% of the stage width: 640 * 0.8 = 512, and 200 * 512 / 400 = 256 keeps
  // its shape. Centring gives x = (640 - 512) / 2 = 64 and y = (1136 - 256) / 2 = 440.
  EXPECT_EQ(splash->picture()->width(), 512);
  EXPECT_EQ(splash->picture()->height(), 256);
  EXPECT_EQ(splash->picture()->x(), 64);
  EXPECT_EQ(splash->picture()->y(), 440);
  EXPECT_EQ(loading->parent().get(), container.get());
  EXPECT_EQ(splash->cover()->parent().get(), root_.get());
  // The extra 50 ms takes the clock past the end of the display time instead of stopping right on
  // it.
  advanceWithFrames(ControlTelecomIcon::kShowMs + 50);
  EXPECT_EQ(splash->cover(), nullptr);
  EXPECT_EQ(root_->numChildren(), 0);
  EXPECT_EQ(loading->parent().get(), container.get()) << "the loading screen stays";
}

TEST_F(EditionSplashesTest, MissingPicturesOnlyLog) {
  expectErrorLine("Telecom开机画面获取失败");
  expectErrorLine("Baidu开机画面获取失败");
  expectErrorLine("UC角标获取失败");
  expectErrorLine("HTTPLoader IO错误");
  auto container = rt::Sprite::create();
  auto loading = rt::Sprite::create();
  auto telecom = ControlTelecomIcon::create(stage_, container, loading);
  // Only one of the two pictures this splash needs is supplied.
  picture("baidu_icon.png", 100, 100);
  auto baidu = ControlBaiduIcon::create(stage_);
  auto uc = ControlUCIcon::create(stage_);
  // Three pictures are missing, and each brings two error lines, one from the loader and one from
  // its splash: six in all. Waiting for the full count ensures that every load has ended before
  // the checks that nothing is shown.
  until([&] { return loading->parent() != nullptr && countErrors() == 6; });
  EXPECT_EQ(loading->parent().get(), container.get()) << "the loading screen is placed all the same";
  EXPECT_EQ(baidu->cover(), nullptr) << "one picture of two: nothing shown";
  EXPECT_EQ(uc->badge(), nullptr);
  EXPECT_EQ(root_->numChildren(), 0);
}

TEST_F(EditionSplashesTest, BadgeAndTwoPictureSplashPlaceAndGo) {
  picture("uc.png", 90, 40);
  picture("baidu_copy.png", 200, 50);
  picture("baidu_icon.png", 100, 100);
  auto uc = ControlUCIcon::create(stage_);
  auto baidu = ControlBaiduIcon::create(stage_);
  until([&] { return uc->badge() != nullptr && baidu->cover() != nullptr; });
  ASSERT_NE(uc->badge(), nullptr);
  // The badge touches the right edge: 640 - 90 = 550.
  EXPECT_EQ(uc->badge()->x(), 550);
  ASSERT_NE(baidu->cover(), nullptr);
  // The order of the children matters here: the copy picture is at index 0, the icon at 1.
  auto copy = std::dynamic_pointer_cast<rt::Bitmap>(baidu->cover()->getChildAt(0));
  auto icon = std::dynamic_pointer_cast<rt::Bitmap>(baidu->cover()->getChildAt(1));
  // The copy is centred across, (640 - 200) / 2 = 220, with its lower edge 20 above the bottom of
  // the stage. The icon is centred in height, (1136 - 100) / 2 = 518.
  EXPECT_EQ(copy->x(), 220);
  EXPECT_EQ(copy->y(), 1136 - 50 - 20);
  EXPECT_EQ(icon->y(), 518);
  advanceWithFrames(ControlBaiduIcon::kShowMs + 50);
  EXPECT_EQ(baidu->cover(), nullptr);
  EXPECT_NE(uc->badge(), nullptr) << "the badge stays 5,000 ms";
  // Both waits together must pass the badge's 5,000 ms, so this figure depends on kShowMs; a
  // shorter splash time needs a longer wait here.
  advanceWithFrames(2100);
  EXPECT_EQ(uc->badge(), nullptr);
}

TEST(IndexVideoFit, LetterboxesWideAndPillarboxesNarrowVideos) {
  // The result is x, y, width, height. The smaller scale wins: 640 / 1280 = 0.5 gives 640 x 360
  // with bars of 388 above and below. The second video already has the stage's height, so it keeps
  // its size and gets bars of 80 at the sides.
  EXPECT_EQ(IndexVideo::fit(1280, 720, 640, 1136), (std::array<double, 4>{0, (1136 - 360) / 2.0, 640, 360}));
  EXPECT_EQ(IndexVideo::fit(480, 1136, 640, 1136), (std::array<double, 4>{80, 0, 480, 1136}));
}

TEST_F(EditionSplashesTest, VideoFinishesOnceOnEveryPath) {
  auto& sys = AllData::getInstance().sys();
  int saves = 0;
  auto owner = rt::Object::create();
  auto save = rt::makeFunction([&saves] {
    ++saves;
    return rt::Value();
  });
  frame::g::event().addEventBridge(rt::Value(owner), keys::kSaveSettings, save).release();
  const std::string url = "assets/language_movie/index_video.flv";
  int calls = 0;
  // Every video gets its own callback, but all add to one counter, so the expected value rises by
  // one per video.
  auto next = [&calls] { return OnceCallback<>("video", [&calls] { ++calls; }); };

  expectErrorLine("视频文件读取错误");
  expectErrorLine("Invalid data found");  // the stand-in file is no video
  expectErrorLine("movie_exit.png");      // nor is there a skip picture
  // The file does not exist yet, so the callback runs before create() returns.
  auto missing = IndexVideo::create(stage_, url, next());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(sys.moviePlay()) << "a missing file leaves the flag";

  std::ofstream(install_ / url) << "not a video";
  sys.setMoviePlay(false);
  auto seen = IndexVideo::create(stage_, url, next());
  EXPECT_EQ(calls, 2) << "already shown: at once";
  EXPECT_EQ(saves, 0);

  sys.setMoviePlay(true);
  auto skipped = IndexVideo::create(stage_, url, next());
  // With the flag cleared and saved first, a start that is cut off during playback does not show
  // the video again.
  EXPECT_FALSE(sys.moviePlay()) << "cleared before playing";
  EXPECT_EQ(saves, 1) << "and saved at once";
  EXPECT_EQ(skipped->container()->parent().get(), root_.get());
  skipped->finish();  // the skip button
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(skipped->container()->parent(), nullptr);
  // The file cannot be decoded, so playback would report a failure during these frames; after
  // finish() that must not run the callback again.
  stepFrames(5);
  EXPECT_EQ(calls, 3) << "later playback events do nothing";

  sys.setMoviePlay(true);
  auto failed = IndexVideo::create(stage_, url, next());
  // Nobody skips this one: the decoding failure alone has to continue the start-up.
  until([&] { return calls == 4; });
  EXPECT_EQ(calls, 4) << "a file that does not play ends the video";
  EXPECT_TRUE(failed->ok());
}

}  // namespace
}  // namespace app

/*
 * Drives ControlSound through the settings: a test writes music and sound percentages to the
 * AllData singleton, then reads the group volumes that result from the loader's sound manager.
 * Those settings live outside the fixture, so a test that checks what creation applies sets them
 * before create(). Entering a user switches music changes from immediate to a fade, which then
 * moves only as stepFrames runs. The last test checks ControlQuality against a stage in the same
 * manner.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/ClassWideState.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/AssetSoundManage.h"
#include "frame/loader/Load.h"
#include "game/app/AllData.h"
#include "game/app/ControlQuality.h"
#include "game/app/ControlSound.h"
#include "game/model/info_user.h"
#include "tests/support/FrameTest.h"

namespace app {
namespace {

class ControlSoundTest : public frame::testing::FrameTest {
 protected:
  // The controller reacts to the settings, so it is released before the state behind them is
  // reset.
  ~ControlSoundTest() override {
    sound_.reset();
    rt::resetClassWideState();
  }
  void create() {
    sound_ = ControlSound::create(loop(), [this] { ++saves_; });
  }
  static double music() { return frame::g::loader().asset().sound().getTeamVolume(kMusicGroup); }
  static double effects() { return frame::g::loader().asset().sound().getTeamVolume(kEffectGroup); }
  static void enterGame() {
    auto user = AllData::getInstance().info().user();
    user.setId(7);
    user.setLevel(3);
  }
  // Frames until the fade ends.
  int fadeFrames() {
    int n = 0;
    // The bound keeps a fade that never ends from hanging the test; a full one takes 50 frames.
    while (sound_->fading() && n < 500) {
      stepFrames(1);
      ++n;
    }
    return n;
  }

  std::shared_ptr<ControlSound> sound_;
  int saves_ = 0;
};

TEST_F(ControlSoundTest, CreationAppliesBothVolumesAndSavesTwice) {
  auto& sys = AllData::getInstance().sys();
  sys.setMusic(0);
  sys.setSound(0);
  create();
  EXPECT_EQ(saves_, 2);
  EXPECT_EQ(music(), 0);
  EXPECT_EQ(effects(), -1);  // stopped and refusing new sounds
  sys.setSound(50);
  EXPECT_EQ(effects(), 0.5);
  EXPECT_EQ(saves_, 3);
  sys.setMusic(100);  // outside the game: at once
  EXPECT_EQ(music(), 1);
  EXPECT_FALSE(sound_->fading());
}

TEST_F(ControlSoundTest, InTheGameTheMusicFadesFrameByFrame) {
  auto& sys = AllData::getInstance().sys();
  sys.setMusic(0);
  create();
  enterGame();
  sys.setMusic(100);
  EXPECT_EQ(sound_->changeVer(), 0.02);
  stepFrames(1);
  EXPECT_NEAR(music(), 0.02, 1e-9);
  // A step of 0.02 covers 0 to 1 in 50 frames, and one of them ran above.
  EXPECT_EQ(fadeFrames() + 1, 50);
  EXPECT_EQ(music(), 1);
  sys.setMusic(30);
  // From 1 down to 0.3 is 0.7, and 0.7 / 0.02 = 35 frames.
  EXPECT_EQ(fadeFrames(), 35);
  EXPECT_NEAR(music(), 0.3, 1e-9);

  // Two changes in one frame: the last target, from the volume reached.
  sys.setMusic(100);
  stepFrames(5);
  const double reached = music();
  sys.setMusic(90);
  sys.setMusic(20);
  // Five frames lifted 0.3 to about 0.4. The target 20 lies below that, so the step is negative;
  // had 90 won, it would be positive.
  EXPECT_EQ(sound_->changeVer(), -0.02);
  stepFrames(1);
  EXPECT_NEAR(music(), reached - 0.02, 1e-9);
  fadeFrames();
  EXPECT_NEAR(music(), 0.2, 1e-9);
}

TEST_F(ControlSoundTest, VoiceDuckingIsNeverSaved) {
  auto& sys = AllData::getInstance().sys();
  create();
  // Creation saves by itself, so the count is taken after it.
  const int saves = saves_;
  sound_->duckMusic(30);
  EXPECT_NEAR(music(), 0.3, 1e-9);
  EXPECT_EQ(sys.music(), 100);
  EXPECT_EQ(saves_, saves);  // nothing written
  sound_->endDuck();
  EXPECT_EQ(music(), 1);
  EXPECT_EQ(sys.music(), 100);
}

TEST_F(ControlSoundTest, BackgroundAndBackRestoresTheSettingsVolumes) {
  auto& sys = AllData::getInstance().sys();
  sys.setMusic(0);
  sys.setSound(0);
  create();
  enterGame();
  sys.setMusic(100);
  stepFrames(10);  // a fade is running
  ControlSound::throttleDo("pause");
  EXPECT_EQ(music(), 0);
  EXPECT_EQ(effects(), -1);
  ControlSound::throttleDo("resume");
  // Ten frames had reached only about 0.2; resuming goes straight to the setting.
  EXPECT_EQ(music(), 1);
  EXPECT_EQ(effects(), 0);  // plays silently, no longer refused
}

TEST_F(ControlSoundTest, QualityFollowsTheSettings) {
  auto stage = rt::Stage::create(loop(), 640, 960);
  stage->setQuality("high");
  auto& sys = AllData::getInstance().sys();
  sys.setStageQuality("low");
  auto quality = ControlQuality::create(stage);
  EXPECT_EQ(stage->quality(), "low");
  sys.setStageQuality("best");
  EXPECT_EQ(stage->quality(), "best");
  EXPECT_TRUE(logged("设置界面品质 : best"));
}

}  // namespace
}  // namespace app

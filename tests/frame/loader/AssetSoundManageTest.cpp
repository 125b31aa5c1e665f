#include <gtest/gtest.h>

#include <cmath>

#include "engine/media/NullAudioDevice.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundChannel.h"
#include "engine/media/SoundMixer.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/AssetSoundManage.h"
#include "tests/engine/media/MediaFixtures.h"
#include "tests/frame/loader/LoaderTest.h"

namespace frame::testing {
namespace {

class AssetSoundManageTest : public LoaderTest {
 protected:
  AssetSoundManageTest() {
    rt::SoundMixer::resetForTesting();
    rt::SoundMixer::setDeviceFactory([] { return std::make_unique<rt::NullAudioDevice>(44100); });
    static const auto bytes = rt::testing::encodeMp3(rt::testing::Tone{44100, 2, 500, 440, 0.5});
    sound_ = *rt::Sound::fromBytes(bytes);
    asset_ = std::make_shared<AssetItem>();
    asset_->name = "tone";
    asset_->data = sound_;
  }
  ~AssetSoundManageTest() override { rt::SoundMixer::resetForTesting(); }
  AssetSoundManage& sounds() { return g::loader().asset().sound(); }

  std::shared_ptr<rt::Sound> sound_;
  std::shared_ptr<AssetItem> asset_;
};

TEST_F(AssetSoundManageTest, PassesThenOneCompletionWithOrWithoutAnEndTime) {
  struct Case {
    const char* name;
    double endTime;
    int32_t loops;
    double playFor;  // ms
  };
  const double length = sound_->length();
  const Case cases[] = {
      {"three passes to the natural end", -1, 3, 3 * length},
      {"two passes to an end time", 200, 2, 2 * 200},
      {"an end time beyond the length ends at the natural end", length + 5000, 2, 2 * length},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int completes = 0;
    auto channel = sounds().playAsset(asset_, "", 0, c.endTime, c.loops, 1, rt::makeFunction([&] { ++completes; }));
    ASSERT_TRUE(channel);
    advanceWithFrames(c.playFor - 100);
    EXPECT_EQ(completes, 0);
    advanceWithFrames(300);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(sounds().liveCount(), 0u);
    advanceWithFrames(2 * length);
    EXPECT_EQ(completes, 1);
  }
  stepFrames(2);
  EXPECT_FALSE(sounds().watcherRunning());
}

TEST_F(AssetSoundManageTest, TeamVolumesMuteScaleAndReport) {
  EXPECT_EQ(sounds().getTeamVolume(""), 1);
  EXPECT_TRUE(std::isnan(sounds().getTeamVolume("背景")));
  auto music = sounds().playAsset(asset_, "背景", 0, -1, 0, 0.5);
  ASSERT_TRUE(music);
  sounds().changeTeamVolume("背景", 0.5);
  EXPECT_DOUBLE_EQ(music->soundTransform().volume, 0.25);
  sounds().changeTeamVolume("音效", -1);
  EXPECT_EQ(sounds().playAsset(asset_, "音效"), nullptr);
  sounds().changeTeamVolume("背景", -1);
  EXPECT_FALSE(music->playing());
}

TEST_F(AssetSoundManageTest, PausedTeamRestartsAtTheStartAndALastPassFinishes) {
  int completes = 0;
  asset_->isOnly = true;
  auto endless = sounds().playAsset(asset_, "背景", 100, -1, 0);
  EXPECT_EQ(sounds().playAsset(asset_, "背景", 100, -1, 0), endless);  // one endless isOnly music
  auto effectAsset = std::make_shared<AssetItem>(*asset_);
  effectAsset->name = "effect";
  auto effect = sounds().playAsset(effectAsset, "背景", 0, -1, 1, 1, rt::makeFunction([&] { ++completes; }));
  // A one-pass isOnly effect may sound several times at once.
  EXPECT_NE(sounds().playAsset(effectAsset, "背景"), effect);
  stepFrames(3);
  sounds().pausedTeam("背景");
  EXPECT_FALSE(endless->playing());
  sounds().playTeam("背景");
  EXPECT_EQ(completes, 1);
  auto playing = sounds().findAssetNameIsPlay("tone");
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_NEAR(playing[0]->position(), 100, 1);
  sounds().stopTeam("背景");
  EXPECT_EQ(sounds().liveCount(), 0u);
}

}  // namespace
}  // namespace frame::testing

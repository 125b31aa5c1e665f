/*
 * Checks playback of sound assets: passes and end times, team volumes, pausing, the limit on
 * channels per sound, and playing from an address while the download is still running. Most tests
 * play a short encoded tone held by an asset that the fixture builds by hand, and move a simulated
 * clock forward to see when channels end. Teams are plain names that group channels, and a team's
 * volume applies to channels already playing as well as to later ones. The last test goes through
 * the loader's queue instead, so it depends on which download currently holds the worker.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/media/NullAudioDevice.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundChannel.h"
#include "engine/media/SoundMixer.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/AssetSoundManage.h"
#include "frame/loader/Item.h"
#include "tests/engine/media/MediaFixtures.h"
#include "tests/frame/loader/LoaderTest.h"

namespace frame::testing {
namespace {

class AssetSoundManageTest : public LoaderTest {
 protected:
  AssetSoundManageTest() {
    // The fixture is built anew for each test, but the static keeps the encoded tone, so encoding
    // happens once per process.
    static const auto bytes = rt::testing::encodeMp3(rt::testing::Tone{44100, 2, 500, 440, 0.5});
    sound_ = *rt::Sound::fromBytes(bytes);
    asset_ = std::make_shared<AssetItem>();
    asset_->name = "tone";
    asset_->data = sound_;
  }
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
  // An end time of -1 means the natural end. playFor is the whole playing time over all passes:
  // two passes to 200 ms make 400, and an end time past the length is cut back to the length,
  // giving 2 * length.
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
    // The checks bracket the expected end. With playFor 400 they fall at 300 ms, where nothing may
    // have completed, and at 600 ms, where exactly one completion is due. The further 2 * length
    // shows that no extra pass or second callback follows.
    advanceWithFrames(c.playFor - 100);
    EXPECT_EQ(completes, 0);
    advanceWithFrames(300);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(sounds().liveCount(), 0u);
    advanceWithFrames(2 * length);
    EXPECT_EQ(completes, 1);
  }
  // The watcher that follows playing channels stops by itself once none is left, but only after
  // frames have run.
  stepFrames(2);
  EXPECT_FALSE(sounds().watcherRunning());
}

TEST_F(AssetSoundManageTest, TeamVolumesMuteScaleAndReport) {
  EXPECT_EQ(sounds().getTeamVolume(""), 1);
  // An unknown team reports NaN, which never equals anything, itself included, so it has to be
  // tested with isnan.
  EXPECT_TRUE(std::isnan(sounds().getTeamVolume("背景")));
  auto music = sounds().playAsset(asset_, "背景", 0, -1, 0, 0.5);
  ASSERT_TRUE(music);
  sounds().changeTeamVolume("背景", 0.5);
  // The channel's own volume and the team's are multiplied: 0.5 * 0.5 = 0.25.
  EXPECT_DOUBLE_EQ(music->soundTransform().volume, 0.25);
  // A volume of -1 mutes a team. New sounds in it are refused with an empty channel, and channels
  // already playing are stopped.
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
  // The copy keeps isOnly but gets its own name, so the later search for "tone" finds the endless
  // channel alone.
  auto effectAsset = std::make_shared<AssetItem>(*asset_);
  effectAsset->name = "effect";
  auto effect = sounds().playAsset(effectAsset, "背景", 0, -1, 1, 1, rt::makeFunction([&] { ++completes; }));
  // A one-pass isOnly effect may sound several times at once.
  EXPECT_NE(sounds().playAsset(effectAsset, "背景"), effect);
  stepFrames(3);
  sounds().pausedTeam("背景");
  EXPECT_FALSE(endless->playing());
  // Resuming treats the two kinds differently. A channel on its last pass is finished and its
  // callback runs, while the endless one starts again at its start time of 100, not at the point
  // where it was paused.
  sounds().playTeam("背景");
  EXPECT_EQ(completes, 1);
  auto playing = sounds().findAssetNameIsPlay("tone");
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_NEAR(playing[0]->position(), 100, 1);
  sounds().stopTeam("背景");
  EXPECT_EQ(sounds().liveCount(), 0u);
}

TEST_F(AssetSoundManageTest, AThirtyThirdChannelStopsTheOneWithMostLeftToPlay) {
  g::loader().isLog = true;
  auto other = std::make_shared<AssetItem>(*asset_);
  other->name = "other";
  std::vector<AssetSoundManage::Channel> channels;
  // The end times run from 100 to 131 and no time passes, so channels[31] has the most left to
  // play and must be the one removed.
  for (int i = 0; i < 32; ++i) channels.push_back(sounds().playAsset(asset_, "", 0, 100 + i, 1));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(sounds().playAsset(other, "", 0, 5000, 1));  // another sound's own count
  for (const auto& c : channels) ASSERT_TRUE(c);
  EXPECT_FALSE(logged("声音超过32个SoundChannel,剔除一个!"));
  auto extra = sounds().playAsset(asset_, "", 0, 50, 1);
  ASSERT_TRUE(extra);
  EXPECT_TRUE(logged("声音超过32个SoundChannel,剔除一个!"));
  EXPECT_EQ(sounds().liveCount(), 32u + 3u);  // the other sound's channels are not touched
  EXPECT_FALSE(channels[31]->playing());  // the latest end time
  for (int i = 0; i < 31; ++i) EXPECT_TRUE(channels[static_cast<size_t>(i)]->playing()) << i;
  sounds().stopAsset(asset_);
  sounds().stopAsset(other);
  ASSERT_EQ(sounds().liveCount(), 0u);
  // Without end times each counts -1 less its position: the one that has played least goes.
  auto old = sounds().playAsset(asset_, "", 0, -1, 0);
  // The old channel now counts -1 - 200 = -201 and the fresh ones -1 - 0 = -1. The larger value
  // goes, so a fresh channel is dropped and the old one survives.
  advanceWithFrames(200);
  for (int i = 1; i < 32; ++i) ASSERT_TRUE(sounds().playAsset(asset_, "", 0, -1, 0));
  ASSERT_TRUE(sounds().playAsset(asset_, "", 0, -1, 0));
  EXPECT_TRUE(old->playing());
  EXPECT_EQ(sounds().findAssetNameIsPlay("tone").size(), 32u);
}

TEST_F(AssetSoundManageTest, PlayURLDownloadsTheSoundAndPlaysItWhileItStreams) {
  expectErrorLine("资源 : sfx/hit.mp3,URL : sfx/hit.mp3 不属于Sound对象!");
  sounds().changeTeamVolume("音效", -1);
  EXPECT_EQ(sounds().playURL("sfx/muted.mp3", "音效"), nullptr);
  EXPECT_FALSE(g::loader().getItem("sfx/muted.mp3"));  // a muted team downloads nothing

  // This item occupies the worker, so the sound's download stays queued until it is answered.
  auto busy = g::loader().addItem("busy.xml");
  busy->setFileType("XML");
  busy->addAsset("busy");
  busy->start();
  ASSERT_EQ(transport->openCount(), 1u);
  // The one worker is busy: the download waits, and this call has no sound to play yet.
  EXPECT_EQ(sounds().playURL("sfx/hit.mp3"), nullptr);
  EXPECT_TRUE(logged("资源 : sfx/hit.mp3,URL : sfx/hit.mp3 不属于Sound对象!"));
  auto item = g::loader().getItem("sfx/hit.mp3");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->fileType(), "Sound");
  EXPECT_FALSE(item->cacheSO());
  EXPECT_FALSE(item->cacheMemory());

  // Answering the busy item frees the worker, which opens the sound's load before this call
  // returns.
  FakeTransport::complete(transport->open(), "<data/>");
  ASSERT_EQ(transport->openCount(), 1u);
  EXPECT_EQ(transport->open()->request.url, "sfx/hit.mp3");
  EXPECT_TRUE(item->fileData().asNative<rt::Sound>());  // held from the moment the transfer starts
  auto channel = sounds().playURL("sfx/hit.mp3");
  ASSERT_TRUE(channel);
  EXPECT_EQ(g::loader().getItem("sfx/hit.mp3"), item);  // the same download, not a second one
  EXPECT_EQ(transport->loads.size(), 2u);

  static const auto bytes = rt::testing::encodeMp3(rt::testing::Tone{44100, 2, 500, 440, 0.5});
  // The channel was handed out before any bytes had arrived, so the playing state and position
  // checked below show that it picks up data delivered later.
  FakeTransport::complete(transport->open(), std::string(bytes.begin(), bytes.end()));
  EXPECT_TRUE(item->isComplete());
  advanceWithFrames(100);
  EXPECT_TRUE(channel->playing());
  EXPECT_GT(channel->position(), 0);
}

}  // namespace
}  // namespace frame::testing

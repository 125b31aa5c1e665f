/*
 * These tests call AudioMixer::mix directly on small in-memory sounds, so no device or clock is
 * involved and the number of frames asked for is the time that passes. Output is interleaved
 * stereo: even indexes are left, odd ones right. Most mixers here run at 1000 Hz with sounds of
 * the same rate, which makes one frame one millisecond; the resampling test uses a 500 Hz source
 * instead.
 */
#include "engine/media/AudioMixer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/media/internal/PcmBuffer.h"

namespace rt {
namespace {

// Builds a finished sound with the same left and right value in every frame. append() counts
// frames, not floats, so 100 frames take 200 samples.
std::shared_ptr<internal::PcmBuffer> constant(int rate, size_t frames, float left, float right) {
  auto pcm = std::make_shared<internal::PcmBuffer>();
  std::vector<float> samples;
  for (size_t i = 0; i < frames; ++i) {
    samples.push_back(left);
    samples.push_back(right);
  }
  pcm->append(rate, samples.data(), frames);
  pcm->markComplete();
  return pcm;
}

TEST(AudioMixer, AppliesVoiceAndMasterGainsPanAndClipping) {
  struct Case {
    const char* name;
    std::vector<SoundTransform> voices;  // each plays a constant 0.6 / 0.6 sound
    SoundTransform master;
    float wantLeft, wantRight;
  };
  // Pan lowers only the side it moves away from: pan 0.5 leaves the right at 0.6 and scales the
  // left by 1 - 0.5 to 0.3. Two voices add up to 1.2, which is cut to 1.0.
  const Case cases[] = {
      {"one voice", {{1, 0}}, {1, 0}, 0.6f, 0.6f},
      {"half volume", {{0.5, 0}}, {1, 0}, 0.3f, 0.3f},
      {"pan right lowers left", {{1, 0.5}}, {1, 0}, 0.3f, 0.6f},
      {"pan full left", {{1, -1}}, {1, 0}, 0.6f, 0.0f},
      {"master volume", {{1, 0}}, {0.5, 0}, 0.3f, 0.3f},
      {"two voices clip", {{1, 0}, {1, 0}}, {1, 0}, 1.0f, 1.0f},
      {"silent", {{0, 0}}, {1, 0}, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AudioMixer mixer(1000);
    mixer.setMasterTransform(c.master);
    for (const auto& t : c.voices) mixer.addVoice({constant(1000, 100, 0.6f, 0.6f), 0, 1, t});
    // Filled with an impossible value, so a sample the mixer leaves unwritten fails the test, the
    // silent case included.
    std::vector<float> out(2 * 10, -9.0f);
    mixer.mix(out.data(), 10);
    EXPECT_FLOAT_EQ(out[0], c.wantLeft);
    EXPECT_FLOAT_EQ(out[1], c.wantRight);
    // Index 18 is the left sample of the tenth and last frame, which shows the whole block was
    // mixed.
    EXPECT_FLOAT_EQ(out[18], c.wantLeft);
  }
}

TEST(AudioMixer, ResamplesLinearlyToTheDeviceRate) {
  // A ramp 0, 0.1, 0.2, ... at 500 Hz played on a 1000 Hz mixer: every second output is a midpoint.
  auto pcm = std::make_shared<internal::PcmBuffer>();
  std::vector<float> ramp;
  for (int i = 0; i < 10; ++i) {
    ramp.push_back(0.1f * static_cast<float>(i));
    // The right side is the negated ramp, so swapped or merged channels would show.
    ramp.push_back(-0.1f * static_cast<float>(i));
  }
  pcm->append(500, ramp.data(), 10);
  pcm->markComplete();
  AudioMixer mixer(1000);
  const uint64_t id = mixer.addVoice({pcm, 0, 1, {}});
  std::vector<float> out(2 * 6);
  mixer.mix(out.data(), 6);
  // Each output frame moves 500 / 1000 = 0.5 source frames: output 3 lies at source position 1.5,
  // halfway between 0.1 and 0.2, giving 0.15.
  const float want[] = {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(out[2 * i], want[i], 1e-6f) << i;
    EXPECT_NEAR(out[2 * i + 1], -want[i], 1e-6f) << i;
  }
  EXPECT_NEAR(*mixer.voicePositionMs(id), 6.0, 1e-9);  // 3 source frames at 500 Hz
}

TEST(AudioMixer, TransformChangeTakesEffectOnTheNextBlock) {
  AudioMixer mixer(1000);
  const uint64_t id = mixer.addVoice({constant(1000, 100, 0.5f, 0.5f), 0, 1, {}});
  std::vector<float> out(2);
  mixer.mix(out.data(), 1);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  // Full right pan silences the left; the right becomes 0.5 * 0.5 = 0.25.
  mixer.setVoiceTransform(id, {0.5, 1});
  mixer.mix(out.data(), 1);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_FLOAT_EQ(out[1], 0.25f);
}

TEST(AudioMixer, FinishedVoicesAreReportedOnceInOrder) {
  AudioMixer mixer(1000);
  const uint64_t longer = mixer.addVoice({constant(1000, 30, 0.1f, 0.1f), 0, 1, {}});
  const uint64_t shorter = mixer.addVoice({constant(1000, 10, 0.1f, 0.1f), 0, 2, {}});  // 20 frames
  // Starts at 50 ms in a sound 10 ms long, so it ends at once whatever its play count of 5.
  const uint64_t pastEnd = mixer.addVoice({constant(1000, 10, 0.1f, 0.1f), 50, 5, {}});
  std::vector<float> out(2 * 20);
  mixer.mix(out.data(), 20);
  auto finished = mixer.takeFinished();
  ASSERT_EQ(finished.size(), 2u);
  // Both voices end in the same block and are expected in the order they were added.
  EXPECT_EQ(finished[0].id, shorter);
  // The position is a place within the sound, not time played: two passes of 10 ms still end at
  // 10.
  EXPECT_DOUBLE_EQ(finished[0].positionMs, 10);
  EXPECT_EQ(finished[1].id, pastEnd);
  EXPECT_TRUE(mixer.takeFinished().empty());
  // A null output still moves the voices on. 20 + 10 frames bring the longer voice exactly to its
  // end, and it must be reported in this very block.
  mixer.mix(nullptr, 10);
  finished = mixer.takeFinished();
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].id, longer);
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

}  // namespace
}  // namespace rt

/*
 * The SoundDecode tests check what comes out of MP3 bytes, fed whole or in pieces; the
 * SoundPlayTest ones play sounds through the fixture's own mixer and drive the loop's clock by
 * hand. Time therefore passes only when a test steps or advances it, and positions can be compared
 * closely. Completion is delivered with frames, so tests that await it advance with frames and
 * allow 50 ms beyond the end, more than one frame at 24 per second. Most of them share a tone that
 * is encoded once.
 */
#include "engine/media/Sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/base/RuntimeLog.h"
#include "engine/display/Event.h"
#include "engine/value/Bind.h"
#include "engine/media/SoundChannel.h"
#include "engine/media/SoundMixer.h"
#include "engine/media/internal/Mp3Decoder.h"
#include "engine/media/internal/PcmBuffer.h"
#include "tests/engine/media/MediaFixtures.h"
#include "tests/engine/media/MediaLoopTest.h"

namespace rt {
namespace {

using testing::encodeMp3;
using testing::Tone;

const std::vector<uint8_t>& oneSecondTone() {
  // Encoded at the first call and then shared by the tests in this process.
  static const std::vector<uint8_t> bytes = encodeMp3(Tone{});
  return bytes;
}

std::shared_ptr<Sound> loadOneSecond() {
  auto sound = Sound::fromBytes(oneSecondTone());
  // A fatal assertion needs a function returning void, so a failure is recorded here and null
  // returned; callers must assert on the pointer before using it.
  EXPECT_TRUE(sound.ok()) << sound.status().toString();
  return sound.ok() ? *sound : nullptr;
}

TEST(SoundDecode, DecodesWholeToneWithItsRateAndLength) {
  struct Case {
    const char* name;
    Tone tone;
  };
  const Case cases[] = {
      {"stereo 44.1 kHz", Tone{44100, 2, 1000, 440, 0.5}},
      {"mono 22.05 kHz", Tone{22050, 1, 500, 300, 0.5}},
      {"stereo 48 kHz short", Tone{48000, 2, 120, 1000, 0.3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bytes = encodeMp3(c.tone);
    auto sound = Sound::fromBytes(bytes);
    ASSERT_TRUE(sound.ok()) << sound.status().toString();
    EXPECT_EQ((*sound)->sampleRate(), c.tone.sampleRate);
    // The gapless header lets the decoder drop the encoder's delay and padding.
    EXPECT_NEAR((*sound)->length(), c.tone.durationMs, 2.0);
    EXPECT_FALSE((*sound)->loading());
    // Counts the encoded input bytes, not the decoded samples.
    EXPECT_EQ((*sound)->bytesLoaded(), bytes.size());
  }
}

TEST(SoundDecode, DecodedSamplesAreTheTone) {
  internal::Mp3Decoder decoder;
  internal::PcmBuffer pcm;
  ASSERT_TRUE(decoder.feed(encodeMp3(Tone{22050, 1, 300, 441, 0.5}), pcm).ok());
  ASSERT_TRUE(decoder.finish(pcm).ok());
  // Held for the whole loop, as the accessors with the Locked suffix read the buffer under it.
  auto lock = pcm.lock();
  float peak = 0;
  int crossings = 0;
  for (size_t i = 1; i < pcm.framesLocked(); ++i) {
    const float* a = pcm.frameLocked(i - 1);
    const float* b = pcm.frameLocked(i);
    EXPECT_EQ(b[0], b[1]);  // mono spread to both sides
    peak = std::max(peak, std::abs(b[0]));
    // Counts sign changes between neighbouring frames; zero is taken as positive, so a sample of
    // exactly 0 cannot count twice.
    if ((a[0] < 0) != (b[0] < 0)) ++crossings;
  }
  EXPECT_NEAR(peak, 0.5f, 0.05f);
  // 441 Hz for 0.3 s is 132.3 periods, so about 264.6 crossings are expected. This checks the
  // pitch, as the peak checks the loudness.
  EXPECT_NEAR(crossings, 2 * 441 * 0.3, 6);  // two zero crossings per period
}

TEST(SoundDecode, InputWithoutAudioIsAnError) {
  const std::string text = "this is not an mp3 file, only some text that goes on and on. ";
  std::vector<uint8_t> garbage;
  for (int i = 0; i < 50; ++i) garbage.insert(garbage.end(), text.begin(), text.end());
  // An ID3v2.4 header announcing 20 bytes of tag, then only those bytes.
  std::vector<uint8_t> id3 = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 20};
  id3.resize(30, 0);
  const auto tone = oneSecondTone();
  std::vector<uint8_t> tagOnly(tone.begin(), tone.begin() + 10);  // the tone's own ID3 header, cut short

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // The inputs fail in different ways (nothing at all, no MP3 frames, a whole tag without audio, a
  // tag cut short), yet all must give the same DataLoss code.
  const Case cases[] = {{"empty", {}}, {"text", garbage}, {"bare ID3 tag", id3}, {"cut ID3 header", tagOnly}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto sound = Sound::fromBytes(c.bytes);
    ASSERT_FALSE(sound.ok());
    EXPECT_EQ(sound.status().code(), StatusCode::DataLoss);
  }
}

TEST(SoundDecode, StreamingGrowsAndEndsLikeWholeDecode) {
  const auto& bytes = oneSecondTone();
  auto whole = loadOneSecond();
  ASSERT_TRUE(whole);
  auto stream = Sound::createStreaming();
  EXPECT_TRUE(stream->loading());
  double lastLength = 0;
  bool grew = false;
  // Pieces of 1000 bytes ignore MP3 frame borders, so the decoder has to carry a partial frame
  // from one call to the next.
  for (size_t at = 0; at < bytes.size(); at += 1000) {
    const size_t n = std::min<size_t>(1000, bytes.size() - at);
    ASSERT_TRUE(stream->appendBytes({bytes.data() + at, n}).ok());
    EXPECT_GE(stream->length(), lastLength);
    // Growth counts only from a length above zero. A sound that became fully decoded in one jump
    // would not pass.
    grew = grew || (stream->length() > lastLength && lastLength > 0);
    lastLength = stream->length();
  }
  EXPECT_TRUE(grew);
  ASSERT_TRUE(stream->finishLoading().ok());
  EXPECT_FALSE(stream->loading());
  EXPECT_DOUBLE_EQ(stream->length(), whole->length());
  // Once loading is finished, more bytes are refused.
  EXPECT_EQ(stream->appendBytes(bytes).code(), StatusCode::FailedPrecondition);
}

class SoundPlayTest : public testing::MediaLoopTest {};

TEST_F(SoundPlayTest, PositionFollowsTheClockAndCompletesOnce) {
  auto sound = loadOneSecond();
  ASSERT_TRUE(sound);
  auto channel = sound->play(mixer());
  ASSERT_TRUE(channel);
  EXPECT_EQ(mixer().deviceName(), "null");
  int completes = 0;
  auto done = channel->onSoundComplete([&] { ++completes; });

  EXPECT_DOUBLE_EQ(channel->position(), 0);
  stepFrames(12);  // 500 ms at 24 frames per second
  EXPECT_NEAR(channel->position(), 500, 0.05);
  EXPECT_TRUE(channel->playing());

  // Stops 1 ms before the end, where completion would be too early; the next 50 ms cross the end
  // and include a frame to deliver it.
  advanceWithFrames(sound->length() - 500 - 1);
  EXPECT_EQ(completes, 0);
  advanceWithFrames(50);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(channel->playing());
  EXPECT_DOUBLE_EQ(channel->position(), sound->length());
  // Running on well past the end shows that completion does not come a second time.
  advanceWithFrames(2000);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(mixer().playingCount(), 0u);
}

TEST_F(SoundPlayTest, CompletionIsAnEventAndAThrowingListenerSparesTheOthers) {
  auto sound = loadOneSecond();
  ASSERT_TRUE(sound);
  // Starting at 900 ms leaves only about 100 ms to play.
  auto a = sound->play(mixer(), 900);
  auto b = sound->play(mixer(), 900);
  int events = 0;
  // The throw must reach neither a's own callback nor b's listener; it ends in the loop's error
  // hook, which receives its message.
  a->addEventListener(Event::SOUND_COMPLETE, makeFunction([] { throw std::runtime_error("listener failed"); }));
  b->addEventListener(Event::SOUND_COMPLETE, makeFunction([&] { ++events; }));
  int callbacks = 0;
  auto doneA = a->onSoundComplete([&] { ++callbacks; });
  std::vector<std::string> errors;
  loop().setErrorHook([&](std::string_view, std::string_view what) { errors.emplace_back(what); });
  advanceWithFrames(sound->length() - 900 + 50);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(errors, std::vector<std::string>{"listener failed"});
  EXPECT_EQ(mixer().playingCount(), 0u);
}

TEST_F(SoundPlayTest, LoopsRestartAtTheStartTime) {
  auto sound = loadOneSecond();
  ASSERT_TRUE(sound);
  // Every pass starts at 200 ms, not only the first, so each lasts the length minus 200.
  const double pass = sound->length() - 200;
  auto channel = sound->play(mixer(), 200, 3);
  int completes = 0;
  double completedAt = -1;
  auto done = channel->onSoundComplete([&] {
    ++completes;
    completedAt = loop().now();
  });
  EXPECT_NEAR(channel->position(), 200, 0.05);
  // 100 ms into a later pass the position is 200 + 100 = 300. Advancing by one more whole pass
  // gives the same place again.
  advance(pass + 100);  // into the second pass
  EXPECT_NEAR(channel->position(), 300, 0.05);
  advance(pass);  // into the third
  EXPECT_NEAR(channel->position(), 300, 0.05);
  EXPECT_TRUE(runUntilIdle());
  EXPECT_EQ(completes, 0);
  // Brings the total to three passes plus 100 ms, enough for a frame after the end.
  advanceWithFrames(pass);
  EXPECT_EQ(completes, 1);
  // Delivered in the first frame at or after the end of the third pass.
  EXPECT_GE(completedAt, 3 * pass);
  // The bounds count from loop time 0, when the sound was started, and allow at most one frame
  // interval of delay.
  EXPECT_LT(completedAt, 3 * pass + loop().frameIntervalMs());
}

TEST_F(SoundPlayTest, StopEndsWithoutCompletionAndKeepsThePlace) {
  auto sound = loadOneSecond();
  ASSERT_TRUE(sound);
  auto a = sound->play(mixer());
  auto b = sound->play(mixer(), 100);
  int completes = 0;
  auto doneA = a->onSoundComplete([&] { ++completes; });
  auto doneB = b->onSoundComplete([&] { ++completes; });
  stepFrames(6);  // 250 ms
  a->stop();
  EXPECT_FALSE(a->playing());
  EXPECT_NEAR(a->position(), 250, 0.05);
  EXPECT_EQ(mixer().playingCount(), 1u);
  stepFrames(6);
  EXPECT_NEAR(a->position(), 250, 0.05);
  // b started at 100 ms and has played 12 frames, 500 ms, while a stayed where it was stopped.
  EXPECT_NEAR(b->position(), 600, 0.05);
  mixer().stopAll();
  EXPECT_FALSE(b->playing());
  EXPECT_NEAR(b->position(), 600, 0.05);
  // Longer than either sound had left, so a completion wrongly kept after stopping would show up.
  advanceWithFrames(3000);
  EXPECT_EQ(completes, 0);
  a->stop();  // stopping again is harmless
}

TEST_F(SoundPlayTest, DroppedChannelPlaysOnAndCompletionCanReplay) {
  auto sound = loadOneSecond();
  ASSERT_TRUE(sound);
  std::shared_ptr<SoundChannel> second;
  Subscription done;
  {
    // The only channel pointer the test holds goes away with this block, yet the sound must still
    // count as playing.
    auto first = sound->play(mixer(), 900);
    // Starts a new sound from inside the completion callback, so the mixer has to accept a new
    // voice while it is delivering completions.
    done = first->onSoundComplete([&] { second = sound->play(mixer()); });
  }
  EXPECT_EQ(mixer().playingCount(), 1u);
  advanceWithFrames(sound->length() - 900 + 50);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->playing());
  // One, not two: the finished sound has left and its replacement has taken over.
  EXPECT_EQ(mixer().playingCount(), 1u);
}

TEST_F(SoundPlayTest, TransformIsClampedAndSettableWhilePlaying) {
  auto sound = loadOneSecond();
  ASSERT_TRUE(sound);
  // Volume is held to 0 to 1 and pan to -1 to 1, so (3, -7) becomes (1, -1). The mixer's own
  // transform follows the same rule below.
  auto channel = sound->play(mixer(), 0, 0, SoundTransform(3, -7));
  EXPECT_EQ(channel->soundTransform(), SoundTransform(1, -1));
  channel->setSoundTransform({0.25, 0.5});
  EXPECT_EQ(channel->soundTransform(), SoundTransform(0.25, 0.5));
  mixer().setSoundTransform({-1, 2});
  EXPECT_EQ(mixer().soundTransform(), SoundTransform(0, 1));
}

TEST_F(SoundPlayTest, StreamingSoundWaitsForDataInsteadOfCompleting) {
  const auto& bytes = oneSecondTone();
  auto sound = Sound::createStreaming();
  const size_t half = bytes.size() / 2;
  ASSERT_TRUE(sound->appendBytes({bytes.data(), half}).ok());
  const double partial = sound->length();
  // Makes sure the first half decoded to something worth playing before the starvation check
  // relies on it.
  ASSERT_GT(partial, 100);
  auto channel = sound->play(mixer());
  int completes = 0;
  auto done = channel->onSoundComplete([&] { ++completes; });
  // Far longer than the decoded part. The channel must wait at its end without completing, because
  // loading is not finished.
  advanceWithFrames(3000);
  EXPECT_EQ(completes, 0);
  EXPECT_NEAR(channel->position(), partial, 0.05);  // starved at the end of what is decoded

  ASSERT_TRUE(sound->appendBytes({bytes.data() + half, bytes.size() - half}).ok());
  ASSERT_TRUE(sound->finishLoading().ok());
  // Playback resumes from where it starved, not from where the clock has got to, so the time still
  // needed is the length minus the decoded part.
  advanceWithFrames(sound->length() - partial + 50);
  EXPECT_EQ(completes, 1);
}

TEST_F(SoundPlayTest, FailedSoundDoesNotPlay) {
  auto sound = Sound::createStreaming();
  // Finishing without a single byte is an error, and play() then returns null instead of a silent
  // channel.
  EXPECT_FALSE(sound->finishLoading().ok());
  EXPECT_EQ(sound->play(mixer()), nullptr);
}

// Refuses to open, with a message the test can look for in the log.
class FailingDevice final : public AudioDevice {
 public:
  Status open(AudioMixer&) override { return unavailable("no sound card here"); }
  std::string_view name() const override { return "failing"; }
};

TEST_F(SoundPlayTest, DeviceThatCannotOpenFallsBackToSilenceWithOneLogLine) {
  mixer().setDeviceFactory([] { return std::make_unique<FailingDevice>(); });
  auto sound = loadOneSecond();
  ASSERT_TRUE(sound);
  // Capturing starts before the first play, which is when the refusal gets logged.
  CapturedLog log;
  auto a = sound->play(mixer());
  auto b = sound->play(mixer());
  // Two plays but one line: after the first refusal the mixer stays on the null device and does
  // not report again.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("no sound card here"));
  EXPECT_EQ(mixer().deviceName(), "null");
  int completes = 0;
  auto done = b->onSoundComplete([&] { ++completes; });
  // The silent fallback still moves playback on, so completion arrives as it would with a real
  // device.
  advanceWithFrames(sound->length() + 50);
  EXPECT_EQ(completes, 1);
}

}  // namespace
}  // namespace rt

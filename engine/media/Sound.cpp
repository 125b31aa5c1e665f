/*
 * Feeds MP3 bytes through a decoder into a PCM buffer that is shared with the voices playing it.
 * The decoder exists only while loading, so its absence marks the end of loading, and status_ then
 * tells success from failure. Playback hands the buffer itself to the mixer's engine, which lets a
 * voice start while later bytes are still being decoded.
 */
#include "engine/media/Sound.h"

#include <algorithm>

#include "engine/media/SoundChannel.h"
#include "engine/media/SoundMixer.h"
#include "engine/media/internal/AudioEngine.h"
#include "engine/media/internal/Mp3Decoder.h"
#include "engine/media/internal/PcmBuffer.h"

namespace rt {

Sound::Sound()
    : pcm_(std::make_shared<internal::PcmBuffer>()), decoder_(std::make_unique<internal::Mp3Decoder>()) {}

Sound::~Sound() = default;

Result<std::shared_ptr<Sound>> Sound::fromBytes(std::span<const uint8_t> mp3) {
  std::shared_ptr<Sound> sound(new Sound());
  RT_RETURN_IF_ERROR(sound->appendBytes(mp3));
  RT_RETURN_IF_ERROR(sound->finishLoading());
  return sound;
}

std::shared_ptr<Sound> Sound::createStreaming() { return std::shared_ptr<Sound>(new Sound()); }

Status Sound::appendBytes(std::span<const uint8_t> bytes) {
  if (!decoder_) return status_.ok() ? failedPrecondition("sound already finished loading") : status_;
  bytesLoaded_ += bytes.size();
  Status status = decoder_->feed(bytes, *pcm_);
  if (!status.ok()) {
    // Marking the buffer complete lets voices that have caught up end instead of waiting for audio
    // that will not come.
    status_ = status;
    decoder_.reset();
    pcm_->markComplete();
  }
  return status;
}

Status Sound::finishLoading() {
  if (!decoder_) return status_;
  status_ = decoder_->finish(*pcm_);
  decoder_.reset();
  return status_;
}

double Sound::length() const { return pcm_->lengthMs(); }

int Sound::sampleRate() const { return pcm_->sampleRate(); }

std::shared_ptr<SoundChannel> Sound::play(SoundMixer& mixer, double startTimeMs, int loops,
                                         const SoundTransform& transform) {
  // A failed load still plays if some frames were decoded before the error.
  if (!status_.ok() && pcm_->frames() == 0) return nullptr;
  return mixer.engine().play(pcm_, startTimeMs, std::max(1, loops), transform);
}

}  // namespace rt

/*
 * Keeps a set of playing voices and renders them block by block into interleaved stereo. Each
 * voice steps through its source at the ratio of source rate to output rate, so one position
 * serves resampling, looping and position queries. A voice that ends leaves the set during the mix
 * and its id and end position wait in a queue until collected. Public calls take the mixer's lock,
 * and a buffer's lock is taken inside it, so code holding a buffer's lock must not call the mixer.
 */
#include "engine/media/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/media/internal/PcmBuffer.h"

namespace rt {

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate) {}

int AudioMixer::sampleRate() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return sampleRate_;
}

void AudioMixer::setSampleRate(int sampleRate) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (sampleRate > 0) sampleRate_ = sampleRate;
}

uint64_t AudioMixer::addVoice(VoiceStart start) {
  Voice voice;
  const int rate = start.pcm ? start.pcm->sampleRate() : 0;
  // Milliseconds become source frames: 500 ms at 44100 Hz is frame 22050. The rate is read before
  // start.pcm is moved away below.
  voice.startFrame = std::max(0.0, start.startMs) * rate / 1000.0;
  voice.position = voice.startFrame;
  voice.passesLeft = std::max<int64_t>(1, start.passes);
  voice.transform = start.transform.clamped();
  voice.pcm = std::move(start.pcm);
  std::lock_guard<std::mutex> guard(mutex_);
  const uint64_t id = nextId_++;
  voices_.emplace(id, std::move(voice));
  order_.push_back(id);
  return id;
}

namespace {

double positionMs(double frames, const internal::PcmBuffer& pcm) {
  const int rate = pcm.sampleRate();
  return rate > 0 ? frames * 1000.0 / rate : 0.0;
}

}  // namespace

// Returns nullopt also for a voice that has ended by itself, since mix() has already removed it.
// Its entry in finished_ stays queued, so the collector can still receive it.
std::optional<double> AudioMixer::stopVoice(uint64_t id) {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = voices_.find(id);
  if (it == voices_.end()) return std::nullopt;
  const double ms = it->second.pcm ? positionMs(it->second.position, *it->second.pcm) : 0.0;
  voices_.erase(it);
  std::erase(order_, id);
  return ms;
}

void AudioMixer::stopAll() {
  std::lock_guard<std::mutex> guard(mutex_);
  voices_.clear();
  order_.clear();
}

void AudioMixer::setVoiceTransform(uint64_t id, const SoundTransform& transform) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (auto it = voices_.find(id); it != voices_.end()) it->second.transform = transform.clamped();
}

std::optional<double> AudioMixer::voicePositionMs(uint64_t id) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = voices_.find(id);
  if (it == voices_.end() || !it->second.pcm) return std::nullopt;
  return positionMs(it->second.position, *it->second.pcm);
}

size_t AudioMixer::voiceCount() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return voices_.size();
}

SoundTransform AudioMixer::masterTransform() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return master_;
}

void AudioMixer::setMasterTransform(const SoundTransform& transform) {
  std::lock_guard<std::mutex> guard(mutex_);
  master_ = transform.clamped();
}

std::vector<AudioMixer::Finished> AudioMixer::takeFinished() {
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<Finished> out;
  out.swap(finished_);
  return out;
}

void AudioMixer::mix(float* out, size_t frames) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (out) std::fill(out, out + 2 * frames, 0.0f);
  // Ended voices are removed after the loop, because erasing from order_ while iterating over it
  // would invalidate the iteration.
  std::vector<uint64_t> ended;
  for (uint64_t id : order_) {
    Voice& voice = voices_.at(id);
    if (!render(voice, out, frames, master_)) {
      finished_.push_back({id, voice.pcm ? positionMs(voice.position, *voice.pcm) : 0.0});
      ended.push_back(id);
    }
  }
  for (uint64_t id : ended) {
    voices_.erase(id);
    std::erase(order_, id);
  }
  // Clipping waits until all voices are summed: two voices at 0.8 add up to 1.6, which is cut to
  // 1.0.
  if (out)
    for (size_t i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// Runs under the mixer's lock, called from mix(). The position advances the same way with or
// without an output buffer, so a silent run ends voices at the same frames as an audible one.
bool AudioMixer::render(Voice& voice, float* out, size_t frames, const SoundTransform& master) {
  if (!voice.pcm) return false;
  const internal::PcmBuffer& pcm = *voice.pcm;
  auto lock = pcm.lock();
  const size_t available = pcm.framesLocked();
  const bool complete = pcm.completeLocked();
  const int rate = pcm.sampleRateLocked();
  if (rate <= 0) return !complete;  // nothing decoded yet: a streaming sound waits
  const double end = static_cast<double>(available);
  // Source frames per output frame: a 22050 Hz sound on a 44100 Hz device moves 0.5 per step.
  const double step = static_cast<double>(rate) / sampleRate_;
  const float left = static_cast<float>(voice.transform.leftGain() * master.leftGain());
  const float right = static_cast<float>(voice.transform.rightGain() * master.rightGain());
  for (size_t f = 0; f < frames; ++f) {
    if (voice.position >= end) {
      if (!complete) return true;  // streaming and starved: hold the place until more arrives
      // A pass is used up only when the sound is complete, so waiting for data costs none. A start
      // at or past the end leaves nothing to repeat, and the fmod below would divide by zero or a
      // negative length.
      if (--voice.passesLeft <= 0 || voice.startFrame >= end) {
        voice.position = end;
        return false;
      }
      // The overshoot carries into the next pass to keep loops in time: with start 100 and end
      // 1000, position 1001.5 becomes 101.5.
      voice.position = voice.startFrame + std::fmod(voice.position - end, end - voice.startFrame);
    }
    if (out) {
      const size_t index = static_cast<size_t>(voice.position);
      const float frac = static_cast<float>(voice.position - static_cast<double>(index));
      const float* a = pcm.frameLocked(index);
      // Position 10.25 mixes three quarters of frame 10 with one quarter of frame 11. The last
      // frame has no successor, so it is blended with itself.
      const float* b = index + 1 < available ? pcm.frameLocked(index + 1) : a;
      out[2 * f] += left * (a[0] + (b[0] - a[0]) * frac);
      out[2 * f + 1] += right * (a[1] + (b[1] - a[1]) * frac);
    }
    voice.position += step;
  }
  // A pass that ends exactly at the end of this block ends now, not on the next block.
  if (complete && voice.position >= end && voice.passesLeft <= 1) {
    voice.passesLeft = 0;
    voice.position = end;
    return false;
  }
  return true;
}

}  // namespace rt

#pragma once
// The mixer between the sounds and the audio device: playing voices, each a position in a decoded sound,
// mixed in float at the device rate (linear resampling), scaled by voice and master transforms, clipped.
// The device's thread calls mix(); the loop thread adds, stops and inspects voices. One lock guards it all,
// and nothing under the lock calls back into the runtime: finished voices are queued for takeFinished().

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/media/SoundTransform.h"

namespace rt {

namespace internal {
class PcmBuffer;
}

class AudioMixer {
 public:
  static constexpr int kDefaultSampleRate = 44100;

  explicit AudioMixer(int sampleRate = kDefaultSampleRate);

  int sampleRate() const;
  // The device's real rate, once it is open. Voices already playing keep their positions.
  void setSampleRate(int sampleRate);

  struct VoiceStart {
    std::shared_ptr<const internal::PcmBuffer> pcm;
    double startMs = 0;
    // Passes through [startMs, end]; each further pass starts again at startMs.
    int64_t passes = 1;
    SoundTransform transform;
  };
  uint64_t addVoice(VoiceStart start);
  // Stops the voice and returns its last position in ms (nullopt when it is not playing).
  std::optional<double> stopVoice(uint64_t id);
  void stopAll();
  void setVoiceTransform(uint64_t id, const SoundTransform& transform);
  // Position of the voice in its sound, in ms (nullopt when it is not playing).
  std::optional<double> voicePositionMs(uint64_t id) const;
  size_t voiceCount() const;

  SoundTransform masterTransform() const;
  void setMasterTransform(const SoundTransform& transform);

  struct Finished {
    uint64_t id;
    double positionMs;  // where the last pass ended
  };
  // Voices that ended their last pass since the previous call, in the order they ended.
  std::vector<Finished> takeFinished();

  // Mixes `frames` stereo frames into `out` (2 floats per frame, overwritten). With a null `out` the voices
  // only advance, as a silent device does.
  void mix(float* out, size_t frames);

 private:
  struct Voice {
    std::shared_ptr<const internal::PcmBuffer> pcm;
    double startFrame = 0;
    double position = 0;  // in source frames
    int64_t passesLeft = 1;
    SoundTransform transform;
  };

  // Advances one voice by `frames` output frames, adding into `out` when given. False when it finished.
  bool render(Voice& voice, float* out, size_t frames, const SoundTransform& master);

  mutable std::mutex mutex_;
  int sampleRate_;
  uint64_t nextId_ = 1;
  std::unordered_map<uint64_t, Voice> voices_;
  std::vector<uint64_t> order_;  // voices in start order, so mixing and completions are deterministic
  SoundTransform master_;
  std::vector<Finished> finished_;
};

}  // namespace rt

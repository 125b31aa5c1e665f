#pragma once
// Decoded audio of one sound: interleaved stereo floats at the sound's own rate, in fixed-size chunks so a
// streaming sound can grow without moving what the audio thread is reading. Shared by the sound and its
// playing voices; every access holds the buffer's lock.

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace rt::internal {

class PcmBuffer {
 public:
  static constexpr size_t kChunkFrames = 16384;

  // Appends `frames` stereo frames (2 floats each). The first append fixes the rate.
  void append(int sampleRate, const float* interleaved, size_t frames);
  // No more frames will come: a voice that reaches the end finishes its pass instead of waiting.
  void markComplete();

  int sampleRate() const;
  size_t frames() const;
  bool complete() const;
  double lengthMs() const;

  // For readers that take many frames at once: hold the lock, then use the *Locked accessors.
  std::unique_lock<std::mutex> lock() const { return std::unique_lock<std::mutex>(mutex_); }
  size_t framesLocked() const { return frames_; }
  bool completeLocked() const { return complete_; }
  int sampleRateLocked() const { return sampleRate_; }
  // Frame `index` (< framesLocked()) as left, right.
  const float* frameLocked(size_t index) const {
    return chunks_[index / kChunkFrames].get() + 2 * (index % kChunkFrames);
  }

 private:
  mutable std::mutex mutex_;
  int sampleRate_ = 0;
  size_t frames_ = 0;
  bool complete_ = false;
  std::vector<std::unique_ptr<float[]>> chunks_;
};

}  // namespace rt::internal

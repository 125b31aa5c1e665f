/*
 * Stores stereo frames in equal chunks that stay where they are once allocated, with frames_ as
 * the total across them. Writers and readers meet at mutex_, which each method here takes for its
 * whole body.
 */
#include "engine/media/internal/PcmBuffer.h"

#include <algorithm>
#include <cstring>

namespace rt::internal {

void PcmBuffer::append(int sampleRate, const float* interleaved, size_t frames) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (sampleRate_ == 0) sampleRate_ = sampleRate;
  while (frames > 0) {
    const size_t inChunk = frames_ % kChunkFrames;
    // A new chunk is due when the total stands on a chunk boundary with no chunk behind it.
    // Appending 20000 frames to an empty buffer fills one chunk with 16384 and puts 3616 in a
    // second.
    if (inChunk == 0 && frames_ / kChunkFrames == chunks_.size())
      chunks_.push_back(std::make_unique<float[]>(2 * kChunkFrames));
    const size_t take = std::min(frames, kChunkFrames - inChunk);
    std::memcpy(chunks_.back().get() + 2 * inChunk, interleaved, take * 2 * sizeof(float));
    interleaved += 2 * take;
    frames -= take;
    frames_ += take;
  }
}

void PcmBuffer::markComplete() {
  std::lock_guard<std::mutex> guard(mutex_);
  complete_ = true;
}

int PcmBuffer::sampleRate() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return sampleRate_;
}

size_t PcmBuffer::frames() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return frames_;
}

bool PcmBuffer::complete() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return complete_;
}

double PcmBuffer::lengthMs() const {
  std::lock_guard<std::mutex> guard(mutex_);
  // 22050 frames at 44100 Hz give 500 ms; before the first append the rate is 0, and the length is
  // 0 too.
  return sampleRate_ > 0 ? static_cast<double>(frames_) * 1000.0 / sampleRate_ : 0.0;
}

}  // namespace rt::internal

#pragma once
// The growing output of a streaming decoder, capped at the caller's limit. The decoder writes straight
// into the spare room, so no chunk is copied twice. The expected size is reserved, not filled: the room is
// opened a step at a time ahead of the decoder, so a guess far above the result costs no pass over memory
// that is never written.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt::internal {

class OutputBuffer {
 public:
  // Room opened ahead of the decoder at a time. Large: zlib copies the last 32 KiB of its output into its
  // window after every call that does not finish the stream, so small steps cost a copy each.
  static constexpr size_t kStep = size_t{16} << 20;

  // `firstGuess` is the expected size; the buffer may grow to `maxSize` + 1 so overflow is detectable.
  OutputBuffer(size_t firstGuess, size_t maxSize) : maxSize_(maxSize) {
    bytes_.reserve(std::min(std::max<size_t>(firstGuess, 4096), roomLimit()));
  }

  // Makes room at the end when none is left: within the reserve first, then growing it to at least `hint`
  // (doubling without one). False when the buffer is already past the limit.
  bool ensureRoom(size_t hint = 0) {
    if (used_ < bytes_.size()) return true;
    if (bytes_.size() >= roomLimit()) return false;
    if (bytes_.size() == bytes_.capacity()) {
      size_t next = bytes_.capacity() < roomLimit() / 2 ? bytes_.capacity() * 2 : roomLimit();
      if (hint > next) next = std::min(hint, roomLimit());
      bytes_.reserve(std::max<size_t>(next, 4096));
    }
    bytes_.resize(std::min({bytes_.capacity(), roomLimit(), bytes_.size() + kStep}));
    return true;
  }
  // Room for at least `count` bytes in all, within the limit; what is written so far moves once.
  void reserve(size_t count) { bytes_.reserve(std::min(count, roomLimit())); }
  size_t capacity() const { return bytes_.capacity(); }
  uint8_t* spare() { return bytes_.data() + used_; }
  size_t spareSize() const { return bytes_.size() - used_; }
  void commit(size_t written) { used_ += written; }
  size_t used() const { return used_; }
  bool overLimit() const { return used_ > maxSize_; }

  std::vector<uint8_t> take() && {
    // A guess far above the result would hold on to the difference for the life of the bytes.
    bool oversized = bytes_.capacity() > 2 * used_ + 4096;
    bytes_.resize(used_);
    if (oversized) bytes_.shrink_to_fit();
    return std::move(bytes_);
  }

 private:
  size_t roomLimit() const { return maxSize_ == SIZE_MAX ? SIZE_MAX : maxSize_ + 1; }

  std::vector<uint8_t> bytes_;
  size_t used_ = 0;
  size_t maxSize_;
};

}  // namespace rt::internal

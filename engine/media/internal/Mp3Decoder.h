#pragma once
// Incremental MP3 decoding with libmpg123: bytes go in as they arrive, stereo float frames come out into a
// PcmBuffer. Mono input is spread to both sides. The first stream format fixes the rate.

#include <cstdint>
#include <memory>
#include <span>

#include "engine/base/Status.h"

namespace rt::internal {

class PcmBuffer;

class Mp3Decoder {
 public:
  Mp3Decoder();
  ~Mp3Decoder();
  Mp3Decoder(const Mp3Decoder&) = delete;
  Mp3Decoder& operator=(const Mp3Decoder&) = delete;

  // Decodes what `bytes` completes and appends it to `out`. A damaged stream is DataLoss.
  Status feed(std::span<const uint8_t> bytes, PcmBuffer& out);
  // No more input: DataLoss when the whole input held no MP3 audio (empty, a bare ID3 tag, other data).
  Status finish(PcmBuffer& out);

  uint64_t bytesFed() const { return bytesFed_; }

 private:
  Status drain(PcmBuffer& out);

  struct Handle;
  std::unique_ptr<Handle> handle_;
  uint64_t bytesFed_ = 0;
  bool failed_ = false;
};

}  // namespace rt::internal

/*
 * Feeds MP3 bytes to an mpg123 feed-mode handle and passes the decoded float samples to a
 * PcmBuffer. feed() queues bytes and calls drain(), which reads until mpg123 wants more input.
 * finish() drains once more, marks the buffer complete and then judges whether there was any
 * audio. An mpg123 error sets failed_, after which feed() refuses input and finish() no longer
 * touches the handle.
 */
#include "engine/media/internal/Mp3Decoder.h"

#include <mpg123.h>

#include <mutex>
#include <vector>

#include "engine/base/RuntimeLog.h"
#include "engine/media/internal/PcmBuffer.h"

namespace rt::internal {
namespace {

void initLibrary() {
  static std::once_flag once;
  // The static flag makes mpg123_init run once per process, even when decoders are constructed on
  // several threads.
  std::call_once(once, [] { mpg123_init(); });
}

}  // namespace

struct Mp3Decoder::Handle {
  mpg123_handle* mh = nullptr;
  int rate = 0;
  int channels = 0;
  int fixedRate = 0;  // the rate of the first format; later changes are not followed
  bool warnedRate = false;
  std::vector<float> scratch;
  std::vector<float> read;
  ~Handle() {
    if (mh) mpg123_delete(mh);
  }
};

Mp3Decoder::Mp3Decoder() : handle_(std::make_unique<Handle>()) {
  initLibrary();
  int error = MPG123_OK;
  handle_->mh = mpg123_new(nullptr, &error);
  if (!handle_->mh) {
    failed_ = true;
    return;
  }
  mpg123_param(handle_->mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // Clears the accepted formats so that the loop below allows 32-bit float output and nothing
  // else. drain() depends on this when it has mpg123 write straight into a float vector.
  mpg123_format_none(handle_->mh);
  const long* rates = nullptr;
  size_t count = 0;
  mpg123_rates(&rates, &count);
  for (size_t i = 0; i < count; ++i)
    mpg123_format(handle_->mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
  if (mpg123_open_feed(handle_->mh) != MPG123_OK) failed_ = true;
}

Mp3Decoder::~Mp3Decoder() = default;

Status Mp3Decoder::feed(std::span<const uint8_t> bytes, PcmBuffer& out) {
  if (failed_) return dataLoss("MP3 decoder is unusable after an earlier error");
  if (bytes.empty()) return okStatus();
  // Counted before the feed, so the byte number in an error message includes the chunk that
  // failed.
  bytesFed_ += bytes.size();
  if (mpg123_feed(handle_->mh, bytes.data(), bytes.size()) != MPG123_OK) {
    failed_ = true;
    return dataLoss("MP3 feed failed at byte {}: {}", bytesFed_, mpg123_strerror(handle_->mh));
  }
  return drain(out);
}

Status Mp3Decoder::drain(PcmBuffer& out) {
  Handle& h = *handle_;
  // mpg123_read, not frame-wise decoding, so the encoder's delay and padding are trimmed (gapless).
  constexpr size_t kReadFloats = 8192;
  if (h.read.size() != kReadFloats) h.read.resize(kReadFloats);
  for (;;) {
    size_t done = 0;
    const int result = mpg123_read(h.mh, reinterpret_cast<unsigned char*>(h.read.data()),
                                   h.read.size() * sizeof(float), &done);
    if (result == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0, encoding = 0;
      mpg123_getformat(h.mh, &rate, &channels, &encoding);
      h.rate = static_cast<int>(rate);
      h.channels = channels;
      if (h.fixedRate == 0) h.fixedRate = h.rate;
      if (h.rate != h.fixedRate && !h.warnedRate) {
        h.warnedRate = true;
        logWarning("MP3 stream changes its rate from {} to {} Hz; playing on at the first rate", h.fixedRate,
                   h.rate);
      }
      continue;
    }
    if (result != MPG123_OK && result != MPG123_NEED_MORE && result != MPG123_DONE) {
      failed_ = true;
      return dataLoss("MP3 decoding failed after {} bytes: {}", bytesFed_, mpg123_strerror(h.mh));
    }
    if (done > 0 && h.channels > 0) {
      const float* samples = h.read.data();
      // mpg123 reports bytes: 32768 bytes are 8192 floats, which make 4096 stereo frames or 8192
      // mono frames.
      const size_t count = done / sizeof(float);
      if (h.channels == 2) {
        out.append(h.fixedRate, samples, count / 2);
      } else {
        h.scratch.resize(count * 2);
        for (size_t i = 0; i < count; ++i) h.scratch[2 * i] = h.scratch[2 * i + 1] = samples[i];
        out.append(h.fixedRate, h.scratch.data(), count);
      }
    }
    // NEED_MORE and DONE may still deliver samples, so they end the loop only after the append
    // above.
    if (result != MPG123_OK) return okStatus();
  }
}

Status Mp3Decoder::finish(PcmBuffer& out) {
  Status status = failed_ ? okStatus() : drain(out);
  // Marked complete even when draining failed, so that voices do not wait for frames that will not
  // come.
  out.markComplete();
  if (!status.ok()) return status;
  if (out.frames() == 0) {
    if (bytesFed_ == 0) return dataLoss("no MP3 data (0 bytes)");
    return dataLoss("no MP3 audio in {} bytes", bytesFed_);
  }
  return okStatus();
}

}  // namespace rt::internal

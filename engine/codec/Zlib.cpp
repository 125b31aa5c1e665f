// zlib and raw deflate through zlib's streaming interface, so output can be capped while decoding.

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "engine/codec/Compression.h"
#include "engine/codec/internal/OutputBuffer.h"

namespace rt {
namespace {

constexpr int kZlibWindowBits = 15;
constexpr int kRawWindowBits = -15;
constexpr size_t kMaxChunk = UINT_MAX;

const char* formatName(int windowBits) { return windowBits < 0 ? "deflate" : "zlib"; }

Result<std::vector<uint8_t>> deflateWith(std::span<const uint8_t> data, int windowBits) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return internalError("{} encoder did not start", formatName(windowBits));
  // deflateBound covers the worst case, so one pass over a single output buffer suffices.
  std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
  size_t readPos = 0;
  size_t writePos = 0;
  int rc = Z_OK;
  while (rc == Z_OK) {
    if (stream.avail_in == 0 && readPos < data.size()) {
      size_t n = std::min(data.size() - readPos, kMaxChunk);
      stream.next_in = const_cast<Bytef*>(data.data() + readPos);
      stream.avail_in = static_cast<uInt>(n);
      readPos += n;
    }
    if (writePos == out.size()) out.resize(out.size() * 2 + 64);
    size_t room = std::min(out.size() - writePos, kMaxChunk);
    stream.next_out = out.data() + writePos;
    stream.avail_out = static_cast<uInt>(room);
    rc = deflate(&stream, readPos == data.size() ? Z_FINISH : Z_NO_FLUSH);
    writePos += room - stream.avail_out;
    if (rc == Z_BUF_ERROR) rc = Z_OK;  // no progress possible only because the output was full
  }
  deflateEnd(&stream);
  if (rc != Z_STREAM_END) return internalError("{} encoder failed ({})", formatName(windowBits), rc);
  out.resize(writePos);
  return out;
}

// deflate expands at most about 1032 times; a stated size beyond that is not believed.
constexpr size_t kMaxRatio = 1032;
// Without a stated size, this much output is decoded first, and the ratio it shows sizes the buffer.
constexpr size_t kProbeSize = size_t{256} << 10;

Result<std::vector<uint8_t>> inflateWith(std::span<const uint8_t> data, int windowBits, size_t maxSize,
                                         size_t expectedSize) {
  z_stream stream{};
  if (inflateInit2(&stream, windowBits) != Z_OK)
    return internalError("{} decoder did not start", formatName(windowBits));
  const size_t believable = std::max(data.size() * kMaxRatio, size_t{1} << 16);
  size_t readPos = 0;
  int rc = Z_OK;
  // One decoder step into [to, to + room): the bytes written.
  auto step = [&](uint8_t* to, size_t room) {
    if (stream.avail_in == 0 && readPos < data.size()) {
      size_t n = std::min(data.size() - readPos, kMaxChunk);
      stream.next_in = const_cast<Bytef*>(data.data() + readPos);
      stream.avail_in = static_cast<uInt>(n);
      readPos += n;
    }
    room = std::min(room, kMaxChunk);
    stream.next_out = to;
    stream.avail_out = static_cast<uInt>(room);
    rc = inflate(&stream, Z_NO_FLUSH);
    // Z_BUF_ERROR with input left means only that the output was full; without input it is the end.
    if (rc == Z_BUF_ERROR && (stream.avail_in > 0 || readPos < data.size())) rc = Z_OK;
    return room - stream.avail_out;
  };
  // The output's expected size: the one stated (the byte past it tells a longer stream), else at least the
  // input's, since a deflate stream never decodes to much less than it takes. Without a stated size the
  // first part of the output is a probe, decoded in place: its output over the input it took, with a
  // margin, foretells the whole, since a stream compresses about evenly and its first window a little
  // worse. An incompressible stream fits the first buffer whole, so nothing is copied.
  const size_t firstGuess = expectedSize > 0 ? std::min(expectedSize, believable) + 1 : data.size();
  internal::OutputBuffer out(firstGuess, maxSize);
  if (expectedSize == 0) {
    while (rc == Z_OK && !out.overLimit() && out.used() < kProbeSize && out.ensureRoom())
      out.commit(step(out.spare(), std::min(out.spareSize(), kProbeSize - out.used())));
    if (rc == Z_OK && stream.total_in > 0) {
      const double foretold = static_cast<double>(out.used()) * static_cast<double>(data.size()) /
                              static_cast<double>(stream.total_in);
      if (foretold > static_cast<double>(out.capacity()))
        out.reserve(static_cast<size_t>(std::min(static_cast<double>(believable), 1.25 * foretold)));
    }
  }
  while (rc == Z_OK && !out.overLimit()) {
    // Short of the guess: grown to what the ratio so far foretells, at least doubled.
    size_t hint = 0;
    if (stream.total_in > 0)
      hint = static_cast<size_t>(std::min(static_cast<double>(believable),
                                          1.25 * static_cast<double>(out.used()) * static_cast<double>(data.size()) /
                                              static_cast<double>(stream.total_in)));
    if (!out.ensureRoom(hint)) break;
    out.commit(step(out.spare(), out.spareSize()));
  }
  const char* message = stream.msg;
  inflateEnd(&stream);
  if (out.overLimit())
    return outOfRange("{} data decodes to more than {} bytes", formatName(windowBits), maxSize);
  if (rc == Z_STREAM_END) return std::move(out).take();
  if (rc == Z_BUF_ERROR || rc == Z_OK)
    return dataLoss("{} data of {} bytes ends before its stream does", formatName(windowBits), data.size());
  return dataLoss("{} data is damaged: {}", formatName(windowBits), message ? message : "unknown error");
}

}  // namespace

Result<std::vector<uint8_t>> zlibCompress(std::span<const uint8_t> data) {
  return deflateWith(data, kZlibWindowBits);
}
Result<std::vector<uint8_t>> zlibUncompress(std::span<const uint8_t> data, size_t maxSize, size_t expectedSize) {
  return inflateWith(data, kZlibWindowBits, maxSize, expectedSize);
}
Result<std::vector<uint8_t>> deflateRaw(std::span<const uint8_t> data) { return deflateWith(data, kRawWindowBits); }
Result<std::vector<uint8_t>> inflateRaw(std::span<const uint8_t> data, size_t maxSize, size_t expectedSize) {
  return inflateWith(data, kRawWindowBits, maxSize, expectedSize);
}

}  // namespace rt

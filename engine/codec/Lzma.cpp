// LZMA in the byte-array form through liblzma's raw LZMA1 coder. The form's 13-byte header is the one of
// the classic .lzma file; decoding it here (rather than with lzma_alone_decoder) lets the dictionary be
// capped, so a header claiming a 4 GiB dictionary cannot claim 4 GiB of memory: the coder allocates its
// whole dictionary when it starts.

#include <lzma.h>

#include <algorithm>
#include <cstdlib>

#include "engine/codec/Compression.h"
#include "engine/codec/internal/OutputBuffer.h"

namespace rt {
namespace {

constexpr size_t kPropertiesSize = 5;
constexpr size_t kHeaderSize = kPropertiesSize + 8;
constexpr uint64_t kUnknownSize = UINT64_MAX;
constexpr uint32_t kMinDictionary = 4096;
// The largest dictionary the strongest preset uses; our own encoder stays far below it.
constexpr uint32_t kMaxDictionary = uint32_t{64} << 20;

struct StreamGuard {
  lzma_stream stream = LZMA_STREAM_INIT;
  ~StreamGuard() { lzma_end(&stream); }
};

// Runs the coder over all of `input` into `out`; returns the last liblzma code.
lzma_ret runCoder(lzma_stream& stream, std::span<const uint8_t> input, internal::OutputBuffer& out) {
  stream.next_in = input.data();
  stream.avail_in = input.size();
  lzma_ret rc = LZMA_OK;
  while (rc == LZMA_OK) {
    if (!out.ensureRoom()) break;
    stream.next_out = out.spare();
    stream.avail_out = out.spareSize();
    size_t room = stream.avail_out;
    rc = lzma_code(&stream, LZMA_FINISH);
    out.commit(room - stream.avail_out);
    if (out.overLimit()) break;
  }
  return rc;
}

}  // namespace

Result<std::vector<uint8_t>> lzmaCompress(std::span<const uint8_t> data) {
  lzma_options_lzma options{};
  if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT)) return internalError("lzma preset unavailable");
  // No end marker: the header carries the size, as the byte-array form expects.
  options.ext_flags = 0;
  options.ext_size_low = static_cast<uint32_t>(data.size());
  options.ext_size_high = static_cast<uint32_t>(static_cast<uint64_t>(data.size()) >> 32);
  // A dictionary larger than the data only costs memory on both sides.
  uint32_t dictionary = data.size() < options.dict_size ? static_cast<uint32_t>(data.size()) : options.dict_size;
  options.dict_size = std::max(dictionary, kMinDictionary);

  lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  lzma_filter header[] = {{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  uint32_t propertiesSize = 0;
  if (lzma_properties_size(&propertiesSize, header) != LZMA_OK || propertiesSize != kPropertiesSize)
    return internalError("lzma properties unavailable");

  StreamGuard guard;
  if (lzma_ret rc = lzma_raw_encoder(&guard.stream, filters); rc != LZMA_OK)
    return internalError("lzma encoder did not start ({})", static_cast<int>(rc));
  internal::OutputBuffer out(kHeaderSize + data.size() / 2 + 64, SIZE_MAX);
  out.commit(kHeaderSize);
  lzma_ret rc = runCoder(guard.stream, data, out);
  if (rc != LZMA_STREAM_END) return internalError("lzma encoder failed ({})", static_cast<int>(rc));

  std::vector<uint8_t> bytes = std::move(out).take();
  if (lzma_properties_encode(&header[0], bytes.data()) != LZMA_OK) return internalError("lzma properties failed");
  uint64_t size = data.size();
  for (size_t i = 0; i < 8; ++i) bytes[kPropertiesSize + i] = static_cast<uint8_t>(size >> (8 * i));
  return bytes;
}

Result<std::vector<uint8_t>> lzmaUncompress(std::span<const uint8_t> data, size_t maxSize) {
  if (data.size() < kHeaderSize) return dataLoss("lzma data of {} bytes is shorter than its header", data.size());
  uint64_t declared = 0;
  for (size_t i = 0; i < 8; ++i) declared |= static_cast<uint64_t>(data[kPropertiesSize + i]) << (8 * i);
  if (declared != kUnknownSize && declared > maxSize)
    return outOfRange("lzma data declares {} bytes, more than {}", declared, maxSize);

  lzma_filter filter{LZMA_FILTER_LZMA1, nullptr};
  if (lzma_properties_decode(&filter, nullptr, data.data(), kPropertiesSize) != LZMA_OK)
    return dataLoss("lzma properties {:02x} are invalid", data[0]);
  auto* options = static_cast<lzma_options_lzma*>(filter.options);
  options->ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
  options->ext_size_low = static_cast<uint32_t>(declared);
  options->ext_size_high = static_cast<uint32_t>(declared >> 32);
  // The window never needs to reach further back than the output can be long.
  uint64_t window = std::min<uint64_t>({options->dict_size, maxSize, kMaxDictionary});
  if (declared != kUnknownSize) window = std::min(window, declared);
  options->dict_size = std::max(static_cast<uint32_t>(window), kMinDictionary);

  lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, options}, {LZMA_VLI_UNKNOWN, nullptr}};
  StreamGuard guard;
  lzma_ret started = lzma_raw_decoder(&guard.stream, filters);
  free(options);  // the coder keeps its own copy
  if (started != LZMA_OK) return dataLoss("lzma decoder rejects the header ({})", static_cast<int>(started));

  // A known size is reserved at once, but not beyond what the input could give (runs of one byte reach
  // about 7,000 to 1), so that a short input with a large declared size fails before it allocates.
  constexpr size_t kMaxRatio = 8192;
  // One byte over the known size lets the coder report its end without the buffer growing.
  size_t guess = declared != kUnknownSize ? static_cast<size_t>(declared) + 1 : data.size() * 4;
  guess = std::min(guess, std::max<size_t>(data.size() * kMaxRatio, size_t{1} << 20));
  internal::OutputBuffer out(guess, maxSize);
  lzma_ret rc = runCoder(guard.stream, data.subspan(kHeaderSize), out);
  if (out.overLimit()) return outOfRange("lzma data decodes to more than {} bytes", maxSize);
  if (rc == LZMA_STREAM_END) {
    if (declared != kUnknownSize && out.used() != declared)
      return dataLoss("lzma data gave {} of its {} bytes", out.used(), declared);
    return std::move(out).take();
  }
  if (rc == LZMA_BUF_ERROR || rc == LZMA_OK)
    return dataLoss("lzma data of {} bytes ends before its stream does", data.size());
  if (rc == LZMA_MEM_ERROR) return internalError("lzma decoder out of memory");
  return dataLoss("lzma data is damaged ({})", static_cast<int>(rc));
}

}  // namespace rt

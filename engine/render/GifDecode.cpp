#include "engine/render/GifDecode.h"

#include <array>
#include <cstring>
#include <vector>

namespace rt {
namespace {

constexpr int kMaxCodes = 4096;  // 12-bit codes

size_t colourTableBytes(uint8_t flags) { return flags & 0x80 ? 3 * (size_t{1} << ((flags & 0x07) + 1)) : 0; }

uint32_t little16(std::span<const uint8_t> b, size_t at) { return b[at] | uint32_t{b[at + 1]} << 8; }

// Codes of `width` bits, least significant bit first, from the image's data.
class CodeReader {
 public:
  explicit CodeReader(const std::vector<uint8_t>& data) : data_(data) {}
  // The next code, or -1 when the data has ended.
  int read(int width) {
    while (bits_ < width) {
      if (at_ >= data_.size()) return -1;
      held_ |= uint32_t{data_[at_++]} << bits_;
      bits_ += 8;
    }
    const int code = static_cast<int>(held_ & ((1u << width) - 1));
    held_ >>= width;
    bits_ -= width;
    return code;
  }

 private:
  const std::vector<uint8_t>& data_;
  size_t at_ = 0;
  uint32_t held_ = 0;
  int bits_ = 0;
};

// The colour indices of `count` pixels from LZW data of `minCodeSize`; pixels the data does not reach stay
// at `fill`.
std::vector<uint16_t> decompress(const std::vector<uint8_t>& data, int minCodeSize, size_t count, uint16_t fill) {
  std::vector<uint16_t> out(count, fill);
  std::array<uint16_t, kMaxCodes> prefix{};
  std::array<uint8_t, kMaxCodes> suffix{};
  std::array<uint8_t, kMaxCodes> first{};
  std::array<uint8_t, kMaxCodes> stack{};
  const int clear = 1 << minCodeSize;
  const int end = clear + 1;
  for (int i = 0; i < clear; ++i) suffix[i] = first[i] = static_cast<uint8_t>(i);
  int width = minCodeSize + 1;
  int next = clear + 2;
  int prev = -1;
  size_t written = 0;
  // The string of `code`, last byte first onto the stack, then out in order. Each entry's prefix is an
  // earlier code, so a chain holds fewer links than the table has entries.
  auto emit = [&](int code) {
    size_t depth = 0;
    while (code >= clear && depth + 1 < stack.size()) {
      stack[depth++] = suffix[code];
      code = prefix[code];
    }
    stack[depth++] = static_cast<uint8_t>(code);
    while (depth > 0 && written < count) out[written++] = stack[--depth];
  };
  CodeReader reader(data);
  while (written < count) {
    const int code = reader.read(width);
    if (code < 0 || code == end) break;
    if (code == clear) {
      width = minCodeSize + 1;
      next = clear + 2;
      prev = -1;
      continue;
    }
    if (prev < 0) {  // the first code after a clear is a root
      if (code > clear) break;
      emit(code);
      prev = code;
      continue;
    }
    uint8_t head;
    if (code < next) {
      head = first[code];
      emit(code);
    } else if (code == next) {  // the string being defined: the previous one and its own first byte
      head = first[prev];
      emit(prev);
      if (written < count) out[written++] = head;
    } else {
      break;  // a code not yet defined: the data is broken here
    }
    if (next < kMaxCodes) {
      prefix[next] = static_cast<uint16_t>(prev);
      suffix[next] = head;
      first[next] = first[prev];
      ++next;
      if (next == (1 << width) && width < 12) ++width;
    }
    prev = code;
  }
  return out;
}

}  // namespace

Result<PixelImage> decodeGif(std::span<const uint8_t> b, int maxSide, int64_t maxPixels) {
  if (b.size() < 13 || (std::memcmp(b.data(), "GIF87a", 6) != 0 && std::memcmp(b.data(), "GIF89a", 6) != 0))
    return dataLoss("not a GIF");
  const uint32_t screenWidth = little16(b, 6), screenHeight = little16(b, 8);
  size_t at = 13;
  std::span<const uint8_t> colours;
  if (const size_t n = colourTableBytes(b[10])) {
    if (n > b.size() - at) return dataLoss("GIF of {} bytes: its colour table runs past the end", b.size());
    colours = b.subspan(at, n);
    at += n;
  }
  // Sub-blocks from `at` to their empty terminator; false when they run past the end.
  auto skipSubBlocks = [&]() {
    while (at < b.size() && b[at] != 0) at += size_t{b[at]} + 1;
    if (at >= b.size()) return false;
    ++at;
    return true;
  };
  int transparent = -1;
  for (;;) {
    if (at >= b.size() || b[at] == 0x3B) return dataLoss("GIF of {} bytes has no image", b.size());
    if (b[at] == 0x21) {  // an extension; a graphic control one names the transparent colour
      if (b.size() - at < 3) return dataLoss("GIF of {} bytes: an extension runs past the end", b.size());
      const uint8_t label = b[at + 1];
      at += 2;
      if (label == 0xF9 && b[at] >= 4 && b.size() - at > 4) transparent = b[at + 1] & 1 ? b[at + 4] : -1;
      if (!skipSubBlocks()) return dataLoss("GIF of {} bytes: an extension runs past the end", b.size());
      continue;
    }
    if (b[at] != 0x2C) return dataLoss("GIF of {} bytes: unknown block {:#x} at {}", b.size(), b[at], at);
    break;
  }
  if (b.size() - at < 10) return dataLoss("GIF of {} bytes: its image descriptor runs past the end", b.size());
  const uint32_t left = little16(b, at + 1), top = little16(b, at + 3);
  const int width = static_cast<int>(little16(b, at + 5)), height = static_cast<int>(little16(b, at + 7));
  const uint8_t flags = b[at + 9];
  at += 10;
  if (width <= 0 || height <= 0 || width > maxSide || height > maxSide || int64_t{width} * height > maxPixels)
    return invalidArgument("GIF image declares {}x{}, past the bitmap size limits", width, height);
  if (left + width > screenWidth || top + height > screenHeight)
    return dataLoss("GIF image of {}x{} at {},{} lies off its {}x{} screen", width, height, left, top, screenWidth,
                    screenHeight);
  if (const size_t n = colourTableBytes(flags)) {
    if (n > b.size() - at) return dataLoss("GIF of {} bytes: its colour table runs past the end", b.size());
    colours = b.subspan(at, n);
    at += n;
  }
  if (colours.empty()) return dataLoss("GIF image has no colour table");
  if (at >= b.size() || b[at] < 1 || b[at] > 8) return dataLoss("GIF image has no valid code size");
  const int minCodeSize = b[at++];
  std::vector<uint8_t> data;
  while (at < b.size() && b[at] != 0) {
    const size_t n = b[at];
    if (n > b.size() - at - 1) return dataLoss("GIF of {} bytes: image data runs past the end", b.size());
    data.insert(data.end(), b.begin() + static_cast<std::ptrdiff_t>(at + 1),
                b.begin() + static_cast<std::ptrdiff_t>(at + 1 + n));
    at += n + 1;
  }
  if (at >= b.size()) return dataLoss("GIF of {} bytes: image data runs past the end", b.size());

  // An index the data never reaches, or one past the table, is transparent, as is the named colour.
  constexpr uint16_t kNone = 0xFFFF;
  const auto indices = decompress(data, minCodeSize, static_cast<size_t>(width) * height, kNone);
  const size_t colourCount = colours.size() / 3;
  std::vector<int> rows;  // the image row of each row of data, interlaced or not
  rows.reserve(static_cast<size_t>(height));
  if (flags & 0x40) {
    for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
      for (int y = start; y < height; y += step) rows.push_back(y);
  } else {
    for (int y = 0; y < height; ++y) rows.push_back(y);
  }
  PixelImage image(width, height);
  for (int r = 0; r < height; ++r) {
    for (int x = 0; x < width; ++x) {
      const uint16_t index = indices[static_cast<size_t>(r) * width + x];
      if (index == kNone || index >= colourCount || index == transparent) continue;
      const uint8_t* c = colours.data() + size_t{index} * 3;
      image.at(x, rows[r]) = 0xFF000000u | uint32_t{c[0]} << 16 | uint32_t{c[1]} << 8 | c[2];
    }
  }
  return image;
}

}  // namespace rt

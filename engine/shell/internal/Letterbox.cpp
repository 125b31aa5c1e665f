/*
 * Scales a stage frame into a window and translates between the two coordinate systems. A fit has
 * to come first: it sets the viewport and builds one table of sample positions per axis, and the
 * other methods work from that shared state. For a changed part of the frame, the tables are
 * searched backwards to find the window box that needs redrawing, and drawing that box reads the
 * same tables forwards. Pointer positions go the opposite way, from window to stage, using the
 * viewport alone.
 */
#include "engine/shell/internal/Letterbox.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rt::internal {
namespace {

constexpr uint32_t kBar = 0xFF000000u;

// `a` and `b` mixed, `weight` of 256 of `b`: two channels at a time.
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t weight) {
  // With a weight of 0 to 255, a channel's product sum is at most 255 * 256 = 65280, which fits
  // the 16 bits between two masked channels, so neighbours never carry into each other. Equal
  // inputs come back unchanged, so opaque pixels stay opaque.
  const uint32_t keep = 256 - weight;
  const uint32_t redBlue = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8) & 0xFF00FFu;
  const uint32_t alphaGreen = (((a >> 8) & 0xFF00FFu) * keep + ((b >> 8) & 0xFF00FFu) * weight) & 0xFF00FF00u;
  return redBlue | alphaGreen;
}

// The mean of four pixels, for a frame shown at half its size.
inline uint32_t mean(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  const uint32_t redBlue = (((a & 0xFF00FFu) + (b & 0xFF00FFu) + (c & 0xFF00FFu) + (d & 0xFF00FFu)) >> 2) & 0xFF00FFu;
  // Shifting left by 6 is the division by 4 (right by 2) combined with the move back up by 8. The
  // largest sum, 4 * 255 = 1020, still fits 32 bits there.
  const uint32_t alphaGreen =
      ((((a >> 8) & 0xFF00FFu) + ((b >> 8) & 0xFF00FFu) + ((c >> 8) & 0xFF00FFu) + ((d >> 8) & 0xFF00FFu)) << 6) &
      0xFF00FF00u;
  return redBlue | alphaGreen;
}

}  // namespace

std::vector<Letterbox::Sample> Letterbox::samples(int frameSize, int shownSize) {
  std::vector<Sample> out(static_cast<size_t>(shownSize));
  // Clamping to the last pixel gives it weight 0, so no sample asks for a pixel past the edge. A
  // frame of 2 shown at 4 yields positions 0, 64, 192 and 256, the last being pixel 1 with weight
  // 0.
  const int64_t last = int64_t{frameSize - 1} * 256;
  for (int t = 0; t < shownSize; ++t) {
    // The pixel's centre, (t + 0.5) * frame / shown - 0.5, in 256ths of a frame pixel.
    const int64_t at = std::clamp((int64_t{2 * t + 1} * frameSize - shownSize) * 128 / shownSize, int64_t{0}, last);
    out[static_cast<size_t>(t)] = {static_cast<int>(at >> 8), static_cast<int>(at & 255)};
  }
  return out;
}

void Letterbox::fit(int stageWidth, int stageHeight, int width, int height) {
  // A stage of at least 1 keeps the divisions below defined, while a window side may be 0 and then
  // yields an empty viewport and an empty table.
  stageWidth_ = std::max(1, stageWidth);
  stageHeight_ = std::max(1, stageHeight);
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  const double scale = std::min(static_cast<double>(width_) / stageWidth_, static_cast<double>(height_) / stageHeight_);
  // A very thin stage could round to nothing, so at least one pixel is shown whenever the window
  // has one.
  const int shownWidth = std::clamp(static_cast<int>(std::lround(stageWidth_ * scale)), std::min(1, width_), width_);
  const int shownHeight =
      std::clamp(static_cast<int>(std::lround(stageHeight_ * scale)), std::min(1, height_), height_);
  // When the spare space is odd, the extra pixel of bar goes to the right or bottom.
  viewport_.x0 = (width_ - shownWidth) / 2;
  viewport_.y0 = (height_ - shownHeight) / 2;
  viewport_.x1 = viewport_.x0 + shownWidth;
  viewport_.y1 = viewport_.y0 + shownHeight;
  columns_ = samples(stageWidth_, shownWidth);
  rows_ = samples(stageHeight_, shownHeight);
}

std::pair<int, int> Letterbox::reached(const std::vector<Sample>& axis, int from, int to) {
  // A sample reads its pixel and, when it weighs it at all, the next one; both only grow along the axis.
  const auto first = std::partition_point(axis.begin(), axis.end(),
                                          [from](const Sample& s) { return s.from + (s.weight > 0 ? 1 : 0) < from; });
  const auto end = std::partition_point(first, axis.end(), [to](const Sample& s) { return s.from < to; });
  return {static_cast<int>(first - axis.begin()), static_cast<int>(end - axis.begin())};
}

PixelBox Letterbox::reach(const PixelBox& changed) const {
  const int x0 = std::max(changed.x0, 0), x1 = std::min(changed.x1, stageWidth_);
  const int y0 = std::max(changed.y0, 0), y1 = std::min(changed.y1, stageHeight_);
  if (x1 <= x0 || y1 <= y0 || viewport_.empty()) return {};
  const auto [c0, c1] = reached(columns_, x0, x1);
  const auto [r0, r1] = reached(rows_, y0, y1);
  // A strong reduction skips frame pixels: 4 shown as 1 reads only pixels 1 and 2, so a change to
  // pixel 0 or 3 touches no window pixel.
  if (c1 <= c0 || r1 <= r0) return {};
  // At half size with 16 pixels of bar above, a change of {0, 0, 10, 10} gives samples 0 to 4 on
  // both axes, hence {0, 16, 5, 21}.
  return {viewport_.x0 + c0, viewport_.y0 + r0, viewport_.x0 + c1, viewport_.y0 + r1};
}

void Letterbox::draw(const PixelView& frame, const PixelBox& box, uint32_t* target, int stride) const {
  const int x0 = std::max(box.x0, 0), x1 = std::min(box.x1, width_);
  const int y0 = std::max(box.y0, 0), y1 = std::min(box.y1, height_);
  if (x1 <= x0 || y1 <= y0) return;
  // Only a frame of the size fitted is scaled; anything else shows as bars until the next fit.
  const bool framed = frame.data != nullptr && frame.width == stageWidth_ && frame.height == stageHeight_;
  const int shownWidth = viewport_.x1 - viewport_.x0, shownHeight = viewport_.y1 - viewport_.y0;
  const bool same = shownWidth == stageWidth_ && shownHeight == stageHeight_;
  const bool half = 2 * shownWidth == stageWidth_ && 2 * shownHeight == stageHeight_;
  // Without a usable frame both ends equal x1, and a box beside the viewport clamps both to the
  // same edge; either way the row loop sees from >= to and paints only bar.
  const int from = framed ? std::clamp(x0, viewport_.x0, viewport_.x1) : x1;
  const int to = framed ? std::clamp(x1, viewport_.x0, viewport_.x1) : x1;
  for (int y = y0; y < y1; ++y) {
    // Rows and columns are absolute window positions, so `target` must point at the window's top
    // left pixel, not at the corner of `box`.
    uint32_t* row = target + static_cast<ptrdiff_t>(y) * stride;
    if (y < viewport_.y0 || y >= viewport_.y1 || from >= to) {
      std::fill(row + x0, row + x1, kBar);
      continue;
    }
    std::fill(row + x0, row + from, kBar);
    std::fill(row + to, row + x1, kBar);
    const Sample& down = rows_[static_cast<size_t>(y - viewport_.y0)];
    const uint32_t* top = frame.data + static_cast<ptrdiff_t>(down.from) * frame.stride;
    // The row below is addressed only when it has weight, which keeps the last frame row from
    // reading past the frame.
    const uint32_t* bottom = down.weight > 0 ? top + frame.stride : top;
    if (same) {
      std::memcpy(row + from, top + (from - viewport_.x0), static_cast<size_t>(to - from) * sizeof(uint32_t));
    } else if (half) {
      // At exactly half size each sample is {2t, 128}, an even mix of two pixels, so the column
      // table is not needed.
      for (int x = from; x < to; ++x) {
        const int at = 2 * (x - viewport_.x0);
        row[x] = mean(top[at], top[at + 1], bottom[at], bottom[at + 1]);
      }
    } else {
      const auto weight = static_cast<uint32_t>(down.weight);
      for (int x = from; x < to; ++x) {
        const Sample& across = columns_[static_cast<size_t>(x - viewport_.x0)];
        const int next = across.from + (across.weight > 0 ? 1 : 0);
        const auto w = static_cast<uint32_t>(across.weight);
        row[x] = mix(mix(top[across.from], top[next], w), mix(bottom[across.from], bottom[next], w), weight);
      }
    }
  }
}

Point Letterbox::toStage(double x, double y) const {
  // The minimum of 1 avoids dividing by zero while the viewport is empty. With 640 x 1136 in 320 x
  // 600, window (160, 300) becomes (320, 568), and y = 0 in the upper bar becomes -32.
  const int shownWidth = std::max(1, viewport_.x1 - viewport_.x0), shownHeight = std::max(1, viewport_.y1 - viewport_.y0);
  return {(x - viewport_.x0) * stageWidth_ / shownWidth, (y - viewport_.y0) * stageHeight_ / shownHeight};
}

}  // namespace rt::internal

#pragma once
// Where the stage's frame stands in a window and how its pixels are scaled there: at the largest size that
// shows it whole, centred between black bars, each window pixel sampled bilinearly from the frame at its
// centre. A window pixel reads only the 2x2 frame pixels around that centre, so the window pixels a changed
// box of the frame reaches are known, and drawing just those gives what drawing the whole window gives.
//
// EXAMPLE:
//   Letterbox box;
//   box.fit(640, 1136, 320, 600);                   // the frame at half size, 16 pixels of bar above and below
//   const PixelBox reached = box.reach({0, 0, 10, 10});
//   box.draw(frame, reached, windowPixels, windowStride);

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/display/Point.h"
#include "engine/display/PixelBox.h"
#include "engine/display/filters/FilterMath.h"

namespace rt::internal {

class Letterbox {
 public:
  // A frame of `stageWidth` x `stageHeight` in a window of `width` x `height` pixels.
  void fit(int stageWidth, int stageHeight, int width, int height);
  bool fits(int stageWidth, int stageHeight, int width, int height) const {
    return stageWidth == stageWidth_ && stageHeight == stageHeight_ && width == width_ && height == height_;
  }

  int stageWidth() const { return stageWidth_; }
  int stageHeight() const { return stageHeight_; }
  int width() const { return width_; }
  int height() const { return height_; }
  PixelBox whole() const { return {0, 0, width_, height_}; }
  // The window pixels the frame covers.
  const PixelBox& viewport() const { return viewport_; }
  // The window pixels that read any frame pixel of `changed`: empty when none does.
  PixelBox reach(const PixelBox& changed) const;
  // Draws `box` of the window from `frame` (the bars black) into `target`, whose rows are `stride` words
  // apart; the words are opaque 0xAARRGGBB.
  void draw(const PixelView& frame, const PixelBox& box, uint32_t* target, int stride) const;
  // A window pixel position in stage pixels (outside the stage where a bar is).
  Point toStage(double x, double y) const;

 private:
  // Per window column (or row) of the viewport: the first frame pixel it reads, and the weight of the next
  // one, out of 256.
  struct Sample {
    int from = 0;
    int weight = 0;
  };
  static std::vector<Sample> samples(int frameSize, int shownSize);
  // The range [first, last) of `axis`'s samples that read a pixel of [from, to).
  static std::pair<int, int> reached(const std::vector<Sample>& axis, int from, int to);

  int stageWidth_ = 0;
  int stageHeight_ = 0;
  int width_ = 0;
  int height_ = 0;
  PixelBox viewport_;
  std::vector<Sample> columns_;
  std::vector<Sample> rows_;
};

}  // namespace rt::internal

#pragma once
// What a display object draws its own content with (DisplayObject::paintContent): fills and strokes of
// paths, bitmaps, laid-out text lines, rectangular clips and transforms, all in the object's content
// coordinates. The renderer implements it over its raster library; RecordingPainter keeps the calls, so a
// test can check what an object paints without looking at pixels.
//
// A painter arrives with the content-to-device transform in place; what an object changes (transform,
// clip) it brackets with save() and restore().
//
// EXAMPLE:
//   void Badge::paintContent(rt::Painter& painter) const {
//     painter.fillRect({0, 0, 20, 20}, 0xFF0000);
//   }

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/display/Graphics.h"
#include "engine/display/Matrix.h"
#include "engine/display/Rectangle.h"
#include "engine/display/text/TextFormat.h"

namespace rt {

class BitmapData;

enum class FillRule : uint8_t { EvenOdd, NonZero };

// Characters of one format within a laid-out line.
struct TextRun {
  std::string text;   ///< UTF-8, as shown (bullets for a password)
  double x = 0;       ///< left edge, from the line's start
  TextFormat format;  ///< the characters' format, every field set
};

// One laid-out line of a text field.
struct TextLine {
  double x = 0;         ///< where the line starts
  double baseline = 0;  ///< its baseline, content coordinates
  std::span<const TextRun> runs;
  // The text engine's shaped form of the line (a PangoLayoutLine*), for a renderer built on the same
  // engine, which draws it as measured; null when there is none. Valid during the call only.
  const void* shaped = nullptr;
};

class Painter {
 public:
  virtual ~Painter() = default;

  virtual void save() = 0;
  virtual void restore() = 0;
  // Content to device.
  virtual Matrix matrix() const = 0;
  virtual void setMatrix(const Matrix& m) = 0;
  // What follows is mapped by `m` first, then by the current matrix.
  virtual void transform(const Matrix& m) = 0;
  // Narrows the clip to `rect` until the matching restore().
  virtual void clipRect(const Rectangle& rect) = 0;

  // Fills the path (open subpaths are closed). A bitmap fill whose bitmap is gone paints nothing.
  virtual void fillPath(std::span<const PathOp> path, const FillStyle& fill, FillRule rule) = 0;
  virtual void strokePath(std::span<const PathOp> path, const LineStyle& line) = 0;
  // A solid rectangle; `rgb` is 0xRRGGBB.
  virtual void fillRect(const Rectangle& rect, uint32_t rgb, double alpha = 1) = 0;
  // The bitmap with its pixel (0, 0) at the content origin, one pixel per content unit, edge pixels padded
  // outward when sampled between pixels.
  virtual void drawBitmap(const BitmapData& bitmap, bool smooth, double alpha = 1) = 0;
  virtual void drawText(const TextLine& line) = 0;
};

}  // namespace rt

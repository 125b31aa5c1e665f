#pragma once
// Renders the stage with cairo into an off-screen ARGB32 surface: the frame the window shell presents
// and headless runs write as PNG. A frame whose stage has not changed since the last one is skipped, so an
// idle frame costs one revision compare; a frame where little changed redraws, into the kept frame, only
// the regions where the changed objects were and are.
// Nothing is installed anywhere: display objects paint through the Painter the renderer hands them, and
// drawing them into a bitmap is drawDisplayObject (BitmapDrawing.h).
//
// EXAMPLE:
//   rt::StageRenderer renderer(640, 960);
//   auto stage = rt::Stage::create(loop, 640, 960);
//   ...
//   renderer.render(*stage);             // draws only when the stage changed
//   renderer.writePng("frame.png");

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Status.h"
#include "engine/display/BitmapData.h"
#include "engine/display/PixelBox.h"
#include "engine/display/filters/FilterMath.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class DisplayObject;
class Stage;

namespace internal {
class DamageTracker;
class TreePainter;
}  // namespace internal

class StageRenderer final {
 public:
  StageRenderer(int width, int height);
  ~StageRenderer();
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // A new size takes effect on the next render, which then always draws.
  void resize(int width, int height);

  // Draws the stage, cleared to its colour, unless nothing changed since the last frame. Returns whether it
  // drew.
  bool render(const Stage& stage);
  // Draws any tree cleared to `backgroundArgb` (0 for transparent), with the same skipping.
  bool render(const DisplayObject& root, uint32_t backgroundArgb);
  // The next render draws even when nothing changed.
  void invalidate() { valid_ = false; }

  // The last frame: premultiplied ARGB32, native endian (SDL_PIXELFORMAT_ARGB8888 on little endian).
  PixelView pixels() const;
  // The last frame's pixel as straight 0xAARRGGBB (0 outside).
  uint32_t pixel(int x, int y) const;
  Result<std::vector<uint8_t>> encodePng() const;
  Status writePng(const std::string& path) const;

  // What the last frame drawn changed of the one before: all of it, or only the boxes (none when nothing
  // that shows changed).
  bool changedWhole() const { return changedWhole_; }
  const std::vector<PixelBox>& changedBoxes() const { return changed_; }

  uint64_t framesDrawn() const { return framesDrawn_; }
  uint64_t framesSkipped() const { return framesSkipped_; }
  // Frames of framesDrawn() that redrew only the changed regions.
  uint64_t framesDrawnInPart() const { return framesInPart_; }
  // The pixels those frames redrew, all regions added up.
  uint64_t pixelsDrawnInPart() const { return pixelsInPart_; }
  size_t cachedRasters() const;
  // Objects left out of the frames drawn: an opaque picture drawn after them covered all they could show.
  uint64_t objectsCovered() const;

 private:
  void ensureSurface();
  static void paintBackground(cairo_t* cr, uint32_t backgroundArgb);
  // Clears `cr`'s target to the background and paints the tree.
  void paintInto(cairo_t* cr, const DisplayObject& root, uint32_t backgroundArgb);

  int width_;
  int height_;
  cairo_surface_t* surface_ = nullptr;
  cairo_surface_t* scratch_ = nullptr;  // where a partial frame's regions are drawn before they are kept
  std::unique_ptr<internal::TreePainter> painter_;
  std::unique_ptr<internal::DamageTracker> damage_;
  std::weak_ptr<const NativeObject> lastRoot_;
  uint64_t lastRevision_ = 0;
  uint32_t lastBackground_ = 0;
  bool valid_ = false;
  bool changedWhole_ = true;
  std::vector<PixelBox> changed_;
  uint64_t framesDrawn_ = 0;
  uint64_t framesSkipped_ = 0;
  uint64_t framesInPart_ = 0;
  uint64_t pixelsInPart_ = 0;
};

}  // namespace rt

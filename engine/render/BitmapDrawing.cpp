/*
 * Draws a display object, or whatever a callback paints, into a bitmap's pixels through a
 * temporary Cairo surface. Both functions skip an unusable target, and both finish the Cairo work
 * before pixelsDrawn() tells the bitmap.
 */
#include "engine/render/BitmapDrawing.h"

#include <cairo.h>

#include "engine/display/DisplayObject.h"
#include "engine/render/internal/CairoPainter.h"
#include "engine/render/internal/TreePainter.h"

namespace rt {

void drawDisplayObject(BitmapData& target, const DisplayObject& source, const DrawOptions& options) {
  if (!target.usable("draw")) return;
  cairo_surface_t* surface = internal::surfaceOver(target.pixels());
  cairo_t* cr = cairo_create(surface);
  if (options.clipRect != nullptr) {
    const Rectangle& c = *options.clipRect;
    // No transform is set on the context yet, so the clip is in the target's pixel coordinates and
    // options.matrix does not move it.
    cairo_rectangle(cr, c.x, c.y, c.width, c.height);
    cairo_clip(cr);
  }
  const ColorTransform ct = options.colorTransform != nullptr ? *options.colorTransform : ColorTransform();
  // A painter of its own: rasters cached for the stage never serve a bitmap draw.
  internal::TreePainter painter(internal::TreePainter::Rasters::NotKept);
  painter.paintReplacing(cr, source, options.matrix != nullptr ? *options.matrix : Matrix(), ct, options.blendMode);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  target.pixelsDrawn();
}

void paintBitmap(BitmapData& target, const std::function<void(Painter&)>& draw) {
  if (!target.usable("draw")) return;
  cairo_surface_t* surface = internal::surfaceOver(target.pixels());
  cairo_t* cr = cairo_create(surface);
  internal::CairoPainter painter(cr);
  draw(painter);
  // The painter uses this context, so it must not be used once draw has returned. The flush
  // completes pending drawing before pixelsDrawn() is called.
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  target.pixelsDrawn();
}

}  // namespace rt

#pragma once
// The display layer's Painter over a cairo context: what display objects draw as their own content.

#include <cairo.h>

#include "engine/display/BlendMode.h"
#include "engine/display/Painter.h"
#include "engine/display/filters/FilterMath.h"

namespace rt::internal {

// A cairo image surface over the pixels of `view` (not copied); destroy it before the pixels go.
cairo_surface_t* surfaceOver(PixelView view);
// The cairo operator that draws with `mode`.
cairo_operator_t operatorFor(BlendMode mode);

class CairoPainter final : public Painter {
 public:
  // Draws into `cr` (not owned), in its current state.
  explicit CairoPainter(cairo_t* cr) : cr_(cr) {}

  void save() override { cairo_save(cr_); }
  void restore() override { cairo_restore(cr_); }
  Matrix matrix() const override;
  void setMatrix(const Matrix& m) override;
  void transform(const Matrix& m) override;
  void clipRect(const Rectangle& rect) override;
  void fillPath(std::span<const PathOp> path, const FillStyle& fill, FillRule rule) override;
  void strokePath(std::span<const PathOp> path, const LineStyle& line) override;
  void fillRect(const Rectangle& rect, uint32_t rgb, double alpha) override;
  void drawBitmap(const BitmapData& bitmap, bool smooth, double alpha) override;
  void drawText(const TextLine& line) override;

 private:
  cairo_t* cr_;
};

}  // namespace rt::internal

/*
 * Turns fills, strokes, bitmaps and shaped text into cairo calls on one borrowed context. A shape
 * goes through in a fixed order: buildPath lays the outline down under the current matrix, a
 * helper sets the source (solid colour, gradient or bitmap), then cairo fills or strokes. The
 * shape and bitmap calls bracket their work in save and restore, so source, clip and line settings
 * do not leak out. The matrix and clip calls, by contrast, alter the context until the caller
 * restores it.
 */
#include "engine/render/internal/CairoPainter.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "engine/display/BitmapData.h"

namespace rt::internal {
namespace {

// Half the side of the box a gradient is defined on.
constexpr double kGradientHalf = 819.2;

// cairo_matrix_init takes xx, yx, xy, yy, x0, y0, so a and b form the image of the x axis and c
// and d that of the y axis. CairoPainter::matrix() reads the fields back in the same order.
cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t c;
  cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return c;
}

// The colour is packed as 0xRRGGBB: 0xFF8000 becomes 1.0, about 0.502 and 0. Bits above the low 24
// are ignored, as opacity comes from `alpha` alone.
void rgba(cairo_t* cr, uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                        std::clamp(alpha, 0.0, 1.0));
}

// A pattern matrix maps user space to pattern space: the inverse of the placement.
void placePattern(cairo_pattern_t* pattern, const Matrix& placement) {
  const cairo_matrix_t m = toCairo(placement.inverted());
  cairo_pattern_set_matrix(pattern, &m);
}

void setGradientSource(cairo_t* cr, const GradientStyle& g) {
  // A linear gradient runs along the x axis. A radial one starts from a zero-radius circle at the
  // focal point and ends on the circle around the origin, so a focal ratio of 0.5 starts it at x =
  // 409.6.
  cairo_pattern_t* pattern =
      g.type == GradientType::Linear
          ? cairo_pattern_create_linear(-kGradientHalf, 0, kGradientHalf, 0)
          : cairo_pattern_create_radial(std::clamp(g.focalPointRatio, -1.0, 1.0) * kGradientHalf, 0, 0, 0, 0,
                                        kGradientHalf);
  // Lists of unequal length are cut to the shortest, so no index runs past an end. Ratios go from
  // 0 to 255: 51 puts a stop at 0.2.
  const size_t n = std::min({g.colors.size(), g.alphas.size(), g.ratios.size()});
  for (size_t i = 0; i < n; ++i) {
    const uint32_t c = g.colors[i];
    cairo_pattern_add_color_stop_rgba(pattern, std::clamp(g.ratios[i], 0.0, 255.0) / 255.0, ((c >> 16) & 0xFF) / 255.0,
                                      ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, std::clamp(g.alphas[i], 0.0, 1.0));
  }
  switch (g.spread) {
    case SpreadMethod::Pad: cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD); break;
    case SpreadMethod::Reflect: cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REFLECT); break;
    case SpreadMethod::Repeat: cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT); break;
  }
  placePattern(pattern, g.matrix);
  cairo_set_source(cr, pattern);
  // The context holds its own reference to the pattern, so this releases only the one taken at
  // creation.
  cairo_pattern_destroy(pattern);
}

// False when the bitmap has no pixels any more.
bool setBitmapSource(cairo_t* cr, const FillStyle& fill) {
  if (!fill.bitmap || !fill.bitmap->valid()) return false;
  cairo_surface_t* surface = surfaceOver(fill.bitmap->pixels());
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
  // The pattern keeps the surface alive, but the surface only borrows the bitmap's pixels, which
  // must stay in place while this source is in use.
  cairo_surface_destroy(surface);
  placePattern(pattern, fill.bitmapMatrix);
  cairo_pattern_set_extend(pattern, fill.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern, fill.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
  return true;
}

// Points are transformed by the matrix in force as they are added, so later matrix changes do not
// move the outline. `open` marks a subpath begun by a Move and not yet closed; with
// `closeSubpaths` it is closed before the next Move and at the end.
void buildPath(cairo_t* cr, std::span<const PathOp> ops, bool closeSubpaths) {
  cairo_new_path(cr);
  bool open = false;
  for (const auto& op : ops) {
    switch (op.kind) {
      case PathOp::Kind::Move:
        if (open && closeSubpaths) cairo_close_path(cr);
        cairo_move_to(cr, op.x, op.y);
        open = true;
        break;
      case PathOp::Kind::Line: cairo_line_to(cr, op.x, op.y); break;
      case PathOp::Kind::Cubic: cairo_curve_to(cr, op.x1, op.y1, op.x2, op.y2, op.x, op.y); break;
      case PathOp::Kind::Close:
        cairo_close_path(cr);
        open = false;
        break;
    }
  }
  if (open && closeSubpaths) cairo_close_path(cr);
}

void applyLine(cairo_t* cr, const LineStyle& s) {
  switch (s.caps) {
    case CapsStyle::None: cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT); break;
    case CapsStyle::Round: cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND); break;
    case CapsStyle::Square: cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE); break;
  }
  switch (s.joints) {
    case JointStyle::Round: cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND); break;
    case JointStyle::Bevel: cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL); break;
    case JointStyle::Miter: cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER); break;
  }
  cairo_set_miter_limit(cr, std::max(1.0, s.miterLimit));
}

}  // namespace

cairo_surface_t* surfaceOver(PixelView view) {
  // The view's stride counts pixels while cairo wants bytes: 100 pixels make 400.
  return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(view.data), CAIRO_FORMAT_ARGB32,
                                             view.width, view.height, view.stride * 4);
}

cairo_operator_t operatorFor(BlendMode mode) {
  return static_cast<cairo_operator_t>(BitmapData::cairoOperator(mode));
}

Matrix CairoPainter::matrix() const {
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void CairoPainter::setMatrix(const Matrix& m) {
  const cairo_matrix_t c = toCairo(m);
  cairo_set_matrix(cr_, &c);
}

void CairoPainter::transform(const Matrix& m) {
  const cairo_matrix_t c = toCairo(m);
  // The new matrix applies to coordinates first, then the one already set, which is how nested
  // placements compose.
  cairo_transform(cr_, &c);
}

void CairoPainter::clipRect(const Rectangle& rect) {
  cairo_rectangle(cr_, rect.x, rect.y, rect.width, rect.height);
  // Clips intersect: this can only narrow the drawable area, and only a restore widens it again.
  // It also consumes the rectangle's path.
  cairo_clip(cr_);
}

void CairoPainter::fillPath(std::span<const PathOp> path, const FillStyle& fill, FillRule rule) {
  cairo_save(cr_);
  buildPath(cr_, path, true);
  cairo_set_fill_rule(cr_, rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  bool painted = true;
  switch (fill.kind) {
    case FillStyle::Kind::Solid: rgba(cr_, fill.color, fill.alpha); break;
    case FillStyle::Kind::Gradient: setGradientSource(cr_, fill.gradient); break;
    case FillStyle::Kind::Bitmap: painted = setBitmapSource(cr_, fill); break;
  }
  // The path is not part of the state cairo_restore brings back. An unpainted outline must be
  // dropped here, or the next fillRect would add its rectangle to it and fill both.
  if (painted) cairo_fill(cr_);
  else cairo_new_path(cr_);
  cairo_restore(cr_);
}

void CairoPainter::strokePath(std::span<const PathOp> path, const LineStyle& line) {
  cairo_save(cr_);
  buildPath(cr_, path, false);
  applyLine(cr_, line);
  if (line.gradient) setGradientSource(cr_, *line.gradient);
  else rgba(cr_, line.color, line.alpha);
  // Hairlines and unscaled lines keep their width in device pixels: the path is already in device space,
  // so it is stroked with an identity transform.
  if (line.thickness <= 0 || line.scaleMode == LineScaleMode::None) {
    cairo_identity_matrix(cr_);
    // Width is at least one pixel here: 0 and 0.5 both give 1, while an unscaled 3 stays 3.
    cairo_set_line_width(cr_, std::max(1.0, line.thickness));
  } else {
    // This width is in user units and scales with the matrix: 2 under a threefold scale strokes 6
    // pixels wide.
    cairo_set_line_width(cr_, line.thickness);
  }
  cairo_stroke(cr_);
  cairo_restore(cr_);
}

void CairoPainter::fillRect(const Rectangle& rect, uint32_t rgb, double alpha) {
  cairo_save(cr_);
  cairo_rectangle(cr_, rect.x, rect.y, rect.width, rect.height);
  rgba(cr_, rgb, alpha);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void CairoPainter::drawBitmap(const BitmapData& bitmap, bool smooth, double alpha) {
  if (!bitmap.valid()) return;
  cairo_save(cr_);
  cairo_surface_t* surface = surfaceOver(bitmap.pixels());
  cairo_set_source_surface(cr_, surface, 0, 0);
  cairo_surface_destroy(surface);
  // Filter and extend belong to the pattern that cairo_set_source_surface just made, so they have
  // to be set after it.
  cairo_pattern_set_filter(cairo_get_source(cr_), smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  // Pad rather than fade the edge pixels when sampled between pixels.
  cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
  cairo_rectangle(cr_, 0, 0, bitmap.width(), bitmap.height());
  if (alpha >= 1) {
    cairo_fill(cr_);
  } else {
    // cairo_fill takes no opacity, so the rectangle becomes a clip and the source is painted
    // through it; the restore below lifts that clip.
    cairo_clip(cr_);
    cairo_paint_with_alpha(cr_, std::max(0.0, alpha));
  }
  cairo_restore(cr_);
}

void CairoPainter::drawText(const TextLine& line) {
  if (line.shaped == nullptr) return;
  // Pango draws from the current point, taken as the left end of the baseline. No colour is set
  // here, so the context's current source applies unless the line carries its own.
  cairo_move_to(cr_, line.x, line.baseline);
  pango_cairo_show_layout_line(cr_, static_cast<PangoLayoutLine*>(const_cast<void*>(line.shaped)));
}

}  // namespace rt::internal

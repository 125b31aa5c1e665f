/*
 * Records drawing calls as commands and turns them into fill and stroke paths only when someone
 * asks. The public calls end in add(), which appends a command, drops the cached layers and boxes
 * and tells the owner. layers() replays the commands with a pen and a current line style;
 * bounds(), rect(), paint() and hitTest() all read its result. The caches are mutable so that
 * const queries can fill them, and whatever changes commands_ has to reset all three. Hit tests
 * flatten the same paths into one shared static buffer, so a flattened path lasts only until the
 * next flatten().
 */
#include "engine/display/Graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/display/Painter.h"

namespace rt {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A path as polylines: cubics cut into chords within about a tenth of a pixel. Flattened into one reused
// buffer, since pointer input hit-tests many shapes a frame.
struct Polylines {
  struct Sub {
    size_t begin, end;  // into points
    bool closed;
  };
  std::vector<Point> points;
  std::vector<Sub> subs;
};

// Returns a reference to the static buffer, so the caller must finish with one result before
// flattening another path. With closeSubpaths each subpath counts as closed, which suits fills;
// strokes pass false and stay open unless a Close op is met.
Polylines& flatten(const std::vector<Graphics::PathOp>& ops, bool closeSubpaths) {
  static Polylines out;
  out.points.clear();
  out.subs.clear();
  Point pen;
  auto start = [&](Point at) {
    // A subpath's end is known only once the next one starts; the last one gets its end after the
    // loop.
    if (!out.subs.empty()) out.subs.back().end = out.points.size();
    out.subs.push_back({out.points.size(), 0, closeSubpaths});
    out.points.push_back(at);
  };
  for (const auto& op : ops) {
    switch (op.kind) {
      case Graphics::PathOp::Kind::Move: start({op.x, op.y}); break;
      case Graphics::PathOp::Kind::Line:
        if (out.subs.empty()) start(pen);
        out.points.push_back({op.x, op.y});
        break;
      case Graphics::PathOp::Kind::Cubic: {
        if (out.subs.empty()) start(pen);
        auto span = [](double dx, double dy) { return std::sqrt(dx * dx + dy * dy); };
        const double reach = span(op.x1 - pen.x, op.y1 - pen.y) + span(op.x2 - op.x1, op.y2 - op.y1) +
                             span(op.x - op.x2, op.y - op.y2);
        // The chord count grows with the square root of the control polygon's length: a length of
        // 80 gives sqrt(100) = 10 chords. The clamp gives a curve of no length one chord and caps
        // the work for huge curves at 64.
        const int chords = std::clamp(static_cast<int>(std::ceil(std::sqrt(reach / 0.8))), 1, 64);
        for (int i = 1; i <= chords; ++i) {
          const double t = double(i) / chords, u = 1 - t;
          const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
          out.points.push_back(
              {a * pen.x + b * op.x1 + c * op.x2 + d * op.x, a * pen.y + b * op.y1 + c * op.y2 + d * op.y});
        }
        break;
      }
      case Graphics::PathOp::Kind::Close:
        if (!out.subs.empty()) out.subs.back().closed = true;
        break;
    }
    if (op.kind != Graphics::PathOp::Kind::Close) pen = {op.x, op.y};
  }
  if (!out.subs.empty()) out.subs.back().end = out.points.size();
  return out;
}

// Even-odd: a ray to the right crosses the outline an odd number of times.
bool insideEvenOdd(const Polylines& lines, const Point& p) {
  bool inside = false;
  for (const auto& sub : lines.subs) {
    const size_t n = sub.end - sub.begin;
    for (size_t i = 0; i < n; ++i) {
      const Point& a = lines.points[sub.begin + i];
      const Point& b = lines.points[sub.begin + (i + 1) % n];
      // The two y tests differ only when the edge spans the ray, so a horizontal edge is skipped
      // and never divides by zero. One strict and one inclusive side make a vertex shared by two
      // edges going the same way count once.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
  }
  return inside;
}

double distanceSquared(const Point& a, const Point& b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// Whether `p` lies on the stroke of width `width`. Joins count as round; caps follow the style.
bool onStroke(const Polylines& lines, const Point& p, double width, CapsStyle caps) {
  const double half = width / 2;
  const double half2 = half * half;
  for (const auto& sub : lines.subs) {
    const size_t n = sub.end - sub.begin;
    // Also guards the n - 1 below, which would wrap round for an unsigned zero.
    if (n == 0) continue;
    // An open subpath has no segment from its last point back to its first, so one point alone
    // gives zero segments.
    const size_t segments = sub.closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
      const Point& a = lines.points[sub.begin + i];
      const Point& b = lines.points[sub.begin + (i + 1) % n];
      const double dx = b.x - a.x, dy = b.y - a.y;
      const double length2 = dx * dx + dy * dy;
      // A repeated point has no direction to project on, and dividing by its length would give
      // NaN.
      if (length2 == 0) continue;
      // Position of p along the segment: 0 at a, 1 at b, outside that range beyond the ends.
      const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
      const bool firstEnd = !sub.closed && i == 0;
      const bool lastEnd = !sub.closed && i + 1 == segments;
      // A square cap reaches half the width past an open end.
      const double reach = caps == CapsStyle::Square ? half / std::sqrt(length2) : 0;
      const double lo = firstEnd ? -reach : 0;
      const double hi = lastEnd ? 1 + reach : 1;
      if (t >= lo && t <= hi) {
        // The cross product is the distance to the line times the segment's length; comparing
        // squares avoids a root. From (0, 0) to (10, 0) with width 2, the point (5, 1) gives 100
        // <= 1 * 100 and is just on the stroke.
        const double cross = (p.x - a.x) * dy - (p.y - a.y) * dx;
        if (cross * cross <= half2 * length2) return true;
      }
      // Joins, and round caps at open ends.
      if ((!firstEnd || caps == CapsStyle::Round) && distanceSquared(p, a) <= half2) return true;
      if ((!lastEnd || caps == CapsStyle::Round) && distanceSquared(p, b) <= half2) return true;
    }
    // A subpath of one point draws a dot with round caps only.
    if (caps == CapsStyle::Round && segments == 0 && distanceSquared(p, lines.points[sub.begin]) <= half2) return true;
  }
  return false;
}

// Extremes of a cubic from p0 with controls p1, p2 to p3, along one axis.
void cubicExtent(double p0, double p1, double p2, double p3, double& lo, double& hi) {
  lo = std::min({lo, p0, p3});
  hi = std::max({hi, p0, p3});
  const double a = -p0 + 3 * p1 - 3 * p2 + p3;
  const double b = 2 * (p0 - 2 * p1 + p2);
  const double c = p1 - p0;
  auto at = [&](double t) {
    if (t <= 0 || t >= 1) return;
    const double u = 1 - t;
    const double v = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  };
  // Without a square term the derivative is linear, and the quadratic formula would divide by
  // zero. Quadratic curves raised to cubics end up here.
  if (std::abs(a) < 1e-12) {
    if (std::abs(b) > 1e-12) at(-c / b);
    return;
  }
  const double disc = b * b - 4 * a * c;
  // No real root means the curve never turns back on this axis, so its end points are the
  // extremes.
  if (disc < 0) return;
  const double sq = std::sqrt(disc);
  at((-b + sq) / (2 * a));
  at((-b - sq) / (2 * a));
}

// Starts inverted, with the low sides at plus infinity, so the first point sets all four sides and
// any() is false until then. An extent without points becomes a default Rectangle.
struct Extent {
  double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
  bool any() const { return l <= r && t <= b; }
  void addPoint(double x, double y) {
    l = std::min(l, x);
    r = std::max(r, x);
    t = std::min(t, y);
    b = std::max(b, y);
  }
  void addPath(const std::vector<Graphics::PathOp>& ops, double grow) {
    // Measured apart, so that grow widens this path only and not what was gathered before. A line
    // from (0, 0) to (10, 0) with grow 2 adds the box from (-2, -2) to (12, 2).
    Extent e;
    double px = 0, py = 0;
    for (const auto& op : ops) {
      if (op.kind == Graphics::PathOp::Kind::Close) continue;
      if (op.kind == Graphics::PathOp::Kind::Cubic) {
        cubicExtent(px, op.x1, op.x2, op.x, e.l, e.r);
        cubicExtent(py, op.y1, op.y2, op.y, e.t, e.b);
      } else {
        e.addPoint(op.x, op.y);
        // A line's start belongs to the outline as well.
        if (op.kind == Graphics::PathOp::Kind::Line) e.addPoint(px, py);
      }
      px = op.x;
      py = op.y;
    }
    if (!e.any()) return;
    addPoint(e.l - grow, e.t - grow);
    addPoint(e.r + grow, e.b + grow);
  }
  Rectangle rect() const { return any() ? Rectangle(l, t, r - l, b - t) : Rectangle(); }
};

}  // namespace

std::shared_ptr<Graphics> Graphics::create(std::weak_ptr<DisplayObject> owner) {
  // The constructor is protected, which std::make_shared could not reach.
  return std::shared_ptr<Graphics>(new Graphics(std::move(owner)));
}

// The single way in for new commands. The caches go before the owner is told, so an owner that
// asks for bounds at once gets fresh ones.
void Graphics::add(Command command) {
  commands_.push_back(std::move(command));
  dropLayers();
  bounds_.reset();
  rect_.reset();
  // The owner is held weakly; if it is gone or was never given, the command is still recorded.
  if (auto owner = owner_.lock()) owner->markChanged();
}

void Graphics::beginFill(uint32_t color, double alpha) {
  // The mask drops a high byte, so 0xFF336699 becomes 0x336699. NaN is handled first because its
  // comparisons are all false and std::clamp would pass it through.
  add(BeginSolid{color & 0xFFFFFF, std::isnan(alpha) ? 1 : std::clamp(alpha, 0.0, 1.0)});
}

void Graphics::beginGradientFill(GradientType type, GradientColors colors, GradientValues alphas,
                                 GradientValues ratios, const Matrix& matrix, SpreadMethod spread,
                                 InterpolationMethod interpolation, double focalPointRatio) {
  FillStyle f;
  f.kind = FillStyle::Kind::Gradient;
  f.gradient = {type, std::move(colors), std::move(alphas), std::move(ratios), matrix, spread, interpolation,
                focalPointRatio};
  // The style is const behind a shared pointer, so copyFrom() can share it between drawings.
  add(BeginFill{std::make_shared<const FillStyle>(std::move(f))});
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat, bool smooth) {
  FillStyle f;
  f.kind = FillStyle::Kind::Bitmap;
  f.bitmap = std::move(bitmap);
  f.bitmapMatrix = matrix;
  f.repeat = repeat;
  f.smooth = smooth;
  add(BeginFill{std::make_shared<const FillStyle>(std::move(f))});
}

void Graphics::endFill() { add(EndFill{}); }

void Graphics::lineStyle(double thickness, uint32_t color, double alpha, bool pixelHinting, LineScaleMode scaleMode,
                         CapsStyle caps, JointStyle joints, double miterLimit) {
  if (std::isnan(thickness)) {
    line_.reset();
  } else {
    // Begins from a fresh style, so a gradient given to the previous line does not carry over.
    LineStyle s;
    s.thickness = std::clamp(thickness, 0.0, 255.0);
    s.color = color & 0xFFFFFF;
    s.alpha = std::isnan(alpha) ? 1 : std::clamp(alpha, 0.0, 1.0);
    s.pixelHinting = pixelHinting;
    s.scaleMode = scaleMode;
    s.caps = caps;
    s.joints = joints;
    s.miterLimit = miterLimit;
    line_ = s;
  }
  add(SetLine{line_ ? std::make_shared<const LineStyle>(*line_) : nullptr});
}

void Graphics::lineGradientStyle(GradientType type, GradientColors colors, GradientValues alphas,
                                 GradientValues ratios, const Matrix& matrix, SpreadMethod spread,
                                 InterpolationMethod interpolation, double focalPointRatio) {
  if (!line_) return;
  // Changes the kept style and records a full copy of it. The SetLine before it keeps its own
  // style, so lines already drawn do not change.
  line_->gradient = GradientStyle{type,   std::move(colors), std::move(alphas), std::move(ratios), matrix,
                                  spread, interpolation,     focalPointRatio};
  add(SetLine{std::make_shared<const LineStyle>(*line_)});
}

void Graphics::moveTo(double x, double y) { add(MoveTo{x, y}); }
void Graphics::lineTo(double x, double y) { add(LineTo{x, y}); }
void Graphics::curveTo(double cx, double cy, double ax, double ay) { add(CurveTo{cx, cy, ax, ay}); }
void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
  add(CubicTo{c1x, c1y, c2x, c2y, ax, ay});
}

void Graphics::drawRect(double x, double y, double width, double height) {
  moveTo(x, y);
  lineTo(x + width, y);
  lineTo(x + width, y + height);
  lineTo(x, y + height);
  // Returns to the start explicitly, since strokes are not closed by themselves and would lack the
  // left side.
  lineTo(x, y);
}

// Angles run from the positive x axis towards positive y. With first false the pen must already be
// at the start point, as drawRoundRect() arranges.
void Graphics::arc(double cx, double cy, double rx, double ry, double start, double sweep, bool first) {
  // Quadratic pieces of at most 45 degrees, as the platform draws ellipses.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kPi / 4) - 1e-9)));
  const double step = sweep / pieces;
  if (first) moveTo(cx + rx * std::cos(start), cy + ry * std::sin(start));
  for (int i = 0; i < pieces; ++i) {
    const double a0 = start + step * i;
    const double a1 = a0 + step;
    const double mid = (a0 + a1) / 2;
    // The control lies where the tangents at both ends meet, beyond the radius by this factor:
    // about 1.082 for 45 degrees.
    const double k = 1 / std::cos(step / 2);
    curveTo(cx + rx * k * std::cos(mid), cy + ry * k * std::sin(mid), cx + rx * std::cos(a1), cy + ry * std::sin(a1));
  }
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
  if (std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
  // Radii are half the ellipse and at most half the side: an ellipse width of 12 on a width of 100
  // gives 6, an ellipse height of 60 on a height of 40 gives 20.
  const double rx = std::clamp(ellipseWidth / 2, 0.0, std::abs(width) / 2);
  const double ry = std::clamp(ellipseHeight / 2, 0.0, std::abs(height) / 2);
  if (rx <= 0 || ry <= 0) {
    drawRect(x, y, width, height);
    return;
  }
  const double r = x + width, b = y + height;
  // Starts on the right side above the lower right corner, then goes through lower right, lower
  // left, upper left and upper right. Each lineTo ends where the next arc begins.
  moveTo(r, b - ry);
  arc(r - rx, b - ry, rx, ry, 0, kPi / 2, false);
  lineTo(x + rx, b);
  arc(x + rx, b - ry, rx, ry, kPi / 2, kPi / 2, false);
  lineTo(x, y + ry);
  arc(x + rx, y + ry, rx, ry, kPi, kPi / 2, false);
  lineTo(r - rx, y);
  arc(r - rx, y + ry, rx, ry, 3 * kPi / 2, kPi / 2, false);
  lineTo(r, b - ry);
}

void Graphics::drawCircle(double x, double y, double radius) { arc(x, y, radius, radius, 0, 2 * kPi, true); }

void Graphics::drawEllipse(double x, double y, double width, double height) {
  arc(x + width / 2, y + height / 2, width / 2, height / 2, 0, 2 * kPi, true);
}

void Graphics::clear() {
  // Clearing a drawing that is already blank does not mark the owner as changed.
  const bool had = !commands_.empty() || line_;
  commands_.clear();
  line_.reset();
  dropLayers();
  bounds_.reset();
  rect_.reset();
  if (had)
    if (auto owner = owner_.lock()) owner->markChanged();
}

void Graphics::copyFrom(const Graphics& other) {
  // Returns early, as copying a drawing onto itself changes nothing and need not notify the owner.
  if (&other == this) return;
  commands_ = other.commands_;
  // Comes along so that lineGradientStyle() continues from the copied line style. The owner stays
  // this drawing's own.
  line_ = other.line_;
  dropLayers();
  bounds_.reset();
  rect_.reset();
  if (auto owner = owner_.lock()) owner->markChanged();
}

void Graphics::dropLayers() const {
  // While nothing is built layers_ is already empty, so a long series of commands pays only for
  // this test.
  if (!layersBuilt_) return;
  layersBuilt_ = false;
  for (Layer& layer : layers_) recycle(std::move(layer));
  layers_.clear();
}

// Clearing the paths keeps their capacity, which is what the next build reuses. Resetting the fill
// releases its bitmap instead of holding it in a spare.
void Graphics::recycle(Layer&& layer) const {
  for (StrokeRun& run : layer.strokes) {
    run.path.clear();
    spareRuns_.push_back(std::move(run));
  }
  layer.strokes.clear();
  layer.fill.reset();
  layer.fillPath.clear();
  spareLayers_.push_back(std::move(layer));
}

Graphics::Layer Graphics::takeLayer() const {
  if (spareLayers_.empty()) return {};
  Layer layer = std::move(spareLayers_.back());
  spareLayers_.pop_back();
  return layer;
}

Graphics::StrokeRun Graphics::takeRun(const LineStyle& style) const {
  if (spareRuns_.empty()) return {style, {}};
  StrokeRun run = std::move(spareRuns_.back());
  spareRuns_.pop_back();
  run.style = style;
  return run;
}

// Built into the buffers of the last build: a drawing redrawn each frame (a bar, a gauge) allocates nothing.
const std::vector<Graphics::Layer>& Graphics::layers() const {
  if (layersBuilt_) return layers_;
  std::vector<Layer>& out = layers_;
  out.clear();
  Layer current = takeLayer();
  std::optional<LineStyle> line;
  double penX = 0, penY = 0;
  bool fillOpen = false;  // the fill path has a current subpath
  bool strokeOpen = false;

  // The line style outlives the layer but its run does not; startStroke() takes a new run when the
  // next layer draws.
  auto flush = [&] {
    if (!current.fillPath.empty() || !current.strokes.empty()) out.push_back(std::move(current));
    else recycle(std::move(current));
    current = takeLayer();
    fillOpen = false;
    strokeOpen = false;
  };
  auto startStroke = [&] {
    if (!line) return;
    if (current.strokes.empty() || !strokeOpen) {
      if (current.strokes.empty()) current.strokes.push_back(takeRun(*line));
      current.strokes.back().path.push_back({PathOp::Kind::Move, 0, 0, 0, 0, penX, penY});
      strokeOpen = true;
    }
  };
  auto segment = [&](PathOp op) {
    if (current.fill) {
      if (!fillOpen) {
        current.fillPath.push_back({PathOp::Kind::Move, 0, 0, 0, 0, penX, penY});
        fillOpen = true;
      }
      current.fillPath.push_back(op);
    }
    if (line) {
      startStroke();
      current.strokes.back().path.push_back(op);
    }
    penX = op.x;
    penY = op.y;
  };

  for (const Command& command : commands_) {
    if (const auto* m = std::get_if<MoveTo>(&command)) {
      // Only ends the open subpaths. Nothing is written until something is drawn, so stray moves
      // leave no trace in the paths or the bounds.
      penX = m->x;
      penY = m->y;
      fillOpen = false;
      strokeOpen = false;
    } else if (const auto* l = std::get_if<LineTo>(&command)) {
      segment({PathOp::Kind::Line, 0, 0, 0, 0, l->x, l->y});
    } else if (const auto* q = std::get_if<CurveTo>(&command)) {
      // The quadratic as a cubic: controls two thirds of the way to the quadratic control.
      segment({PathOp::Kind::Cubic, penX + 2.0 / 3 * (q->cx - penX), penY + 2.0 / 3 * (q->cy - penY),
               q->x + 2.0 / 3 * (q->cx - q->x), q->y + 2.0 / 3 * (q->cy - q->y), q->x, q->y});
    } else if (const auto* c = std::get_if<CubicTo>(&command)) {
      segment({PathOp::Kind::Cubic, c->c1x, c->c1y, c->c2x, c->c2y, c->x, c->y});
    } else if (const auto* solid = std::get_if<BeginSolid>(&command)) {
      flush();
      current.fill.emplace();
      current.fill->color = solid->color;
      current.fill->alpha = solid->alpha;
    } else if (const auto* f = std::get_if<BeginFill>(&command)) {
      flush();
      current.fill = *f->style;
    } else if (std::holds_alternative<EndFill>(command)) {
      flush();
    } else if (const auto* s = std::get_if<SetLine>(&command)) {
      if (s->style) line = *s->style;
      else line.reset();
      // The run is added before it is known whether anything will be drawn with it; unused ones
      // are removed at the end.
      if (line) current.strokes.push_back(takeRun(*line));
      strokeOpen = false;
    }
  }
  // Emits a fill that had no endFill. The flush leaves an unused layer in current, which then goes
  // back to the spares.
  flush();
  recycle(std::move(current));
  // Drop stroke runs that never drew anything, then layers left with nothing.
  auto drew = [](const StrokeRun& run) {
    return std::any_of(run.path.begin(), run.path.end(),
                       [](const PathOp& op) { return op.kind != PathOp::Kind::Move; });
  };
  // Kept entries are swapped forward in their painting order and the dropped ones gather at the
  // tail, so their buffers can be recycled. With the middle of three layers empty, the third moves
  // to index 1 and the last is removed.
  size_t kept = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    Layer& layer = out[i];
    size_t runs = 0;
    for (size_t r = 0; r < layer.strokes.size(); ++r) {
      if (drew(layer.strokes[r])) {
        if (runs != r) std::swap(layer.strokes[runs], layer.strokes[r]);
        ++runs;
      }
    }
    while (layer.strokes.size() > runs) {
      layer.strokes.back().path.clear();
      spareRuns_.push_back(std::move(layer.strokes.back()));
      layer.strokes.pop_back();
    }
    if (layer.fillPath.empty() && layer.strokes.empty()) continue;
    if (kept != i) std::swap(out[kept], out[i]);
    ++kept;
  }
  while (out.size() > kept) {
    recycle(std::move(out.back()));
    out.pop_back();
  }
  layersBuilt_ = true;
  return out;
}

Rectangle Graphics::bounds() const {
  if (bounds_) return *bounds_;
  Extent e;
  // Strokes reach half their thickness beyond the outline: a 100 by 40 rectangle at (0, 0) with a
  // line of 2 gives (-1, -1, 102, 42), where rect() gives (0, 0, 100, 40).
  for (const auto& layer : layers()) {
    e.addPath(layer.fillPath, 0);
    for (const auto& run : layer.strokes) e.addPath(run.path, run.style.thickness / 2);
  }
  bounds_ = e.rect();
  return *bounds_;
}

Rectangle Graphics::rect() const {
  if (rect_) return *rect_;
  Extent e;
  for (const auto& layer : layers()) {
    e.addPath(layer.fillPath, 0);
    for (const auto& run : layer.strokes) e.addPath(run.path, 0);
  }
  rect_ = e.rect();
  return *rect_;
}

void Graphics::paint(Painter& painter) const {
  for (const auto& layer : layers()) {
    // A layer may have a fill but no fill path, or lines and no fill, so both are checked.
    if (layer.fill && !layer.fillPath.empty()) painter.fillPath(layer.fillPath, *layer.fill, FillRule::EvenOdd);
    for (const auto& run : layer.strokes) painter.strokePath(run.path, run.style);
  }
}

// Alpha plays no part here: a fully transparent fill is still hit.
bool Graphics::hitTest(const Point& p) const {
  // The box rejects most points cheaply. A box without width or height, such as that of a
  // horizontal hairline, skips this and goes on to the stroke test.
  if (!bounds().containsPoint(p) && !(bounds().width == 0 || bounds().height == 0)) return false;
  for (const auto& layer : layers()) {
    if (layer.fill && !layer.fillPath.empty() && insideEvenOdd(flatten(layer.fillPath, true), p)) return true;
    // Lines thinner than 1 are tested as 1 wide, so a hairline can be hit up to half a unit to
    // either side.
    for (const auto& run : layer.strokes)
      if (onStroke(flatten(run.path, false), p, std::max(1.0, run.style.thickness), run.style.caps)) return true;
  }
  return false;
}

}  // namespace rt

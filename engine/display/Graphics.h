#pragma once
// Vector drawing for Shape and Sprite (flash.display.Graphics): a list of drawing commands kept until
// clear(), with bounds, painting through a Painter and shape hit tests. As on the platform, a fill runs from
// beginFill to the next beginFill or endFill and closes its open outlines itself; fills use the even-odd
// rule; lines are drawn above the fill they were drawn with. Gradients span the 1638.4-unit box that
// Matrix::createGradientBox maps onto the shape.
//
// EXAMPLE:
//   auto& g = shape->graphics();
//   g.lineStyle(2, 0x000000);
//   g.beginFill(0xFF0000, 0.5);
//   g.drawRoundRect(0, 0, 100, 40, 12);
//   g.endFill();

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/SmallVector.h"
#include "engine/display/Matrix.h"
#include "engine/display/Rectangle.h"
#include "engine/value/NativeObject.h"

namespace rt {

class BitmapData;
class DisplayObject;
class Painter;

// One step of a path: Move and Line go to (x, y), Cubic has controls (x1, y1) and (x2, y2), Close returns
// to the subpath's start.
struct PathOp {
  enum class Kind : uint8_t { Move, Line, Cubic, Close } kind;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x = 0, y = 0;
};

enum class GradientType : uint8_t { Linear, Radial };
enum class SpreadMethod : uint8_t { Pad, Reflect, Repeat };
enum class InterpolationMethod : uint8_t { Rgb, LinearRgb };
enum class CapsStyle : uint8_t { None, Round, Square };
enum class JointStyle : uint8_t { Round, Bevel, Miter };
enum class LineScaleMode : uint8_t { Normal, None, Vertical, Horizontal };

// A gradient's stops: most have two to four, kept in the style itself (a bar redrawn at every hit).
using GradientColors = SmallVector<uint32_t, 4>;
using GradientValues = SmallVector<double, 4>;

struct GradientStyle {
  GradientType type = GradientType::Linear;
  GradientColors colors;  ///< 0xRRGGBB
  GradientValues alphas;  ///< 0..1
  GradientValues ratios;  ///< 0..255, ascending
  Matrix matrix;                 ///< gradient box to shape coordinates
  SpreadMethod spread = SpreadMethod::Pad;
  InterpolationMethod interpolation = InterpolationMethod::Rgb;
  double focalPointRatio = 0;  ///< radial only: -1..1 along the gradient's x axis
};

struct FillStyle {
  enum class Kind : uint8_t { Solid, Gradient, Bitmap };
  Kind kind = Kind::Solid;
  uint32_t color = 0;  ///< 0xRRGGBB
  double alpha = 1;
  GradientStyle gradient;
  std::shared_ptr<BitmapData> bitmap;
  Matrix bitmapMatrix;
  bool repeat = true;
  bool smooth = false;
};

struct LineStyle {
  double thickness = 0;  ///< 0 is a one-pixel hairline
  uint32_t color = 0;
  double alpha = 1;
  bool pixelHinting = false;
  LineScaleMode scaleMode = LineScaleMode::Normal;
  CapsStyle caps = CapsStyle::Round;
  JointStyle joints = JointStyle::Round;
  double miterLimit = 3;
  std::optional<GradientStyle> gradient;
};

class Graphics : public NativeObject {
  RT_CLASS(Graphics, NativeObject, "flash.display.Graphics")

 public:
  // `owner` is told of every change (markChanged); it may be null for a detached drawing.
  static std::shared_ptr<Graphics> create(std::weak_ptr<DisplayObject> owner = {});

  void beginFill(uint32_t color, double alpha = 1);
  void beginGradientFill(GradientType type, GradientColors colors, GradientValues alphas, GradientValues ratios,
                         const Matrix& matrix = Matrix(), SpreadMethod spread = SpreadMethod::Pad,
                         InterpolationMethod interpolation = InterpolationMethod::Rgb, double focalPointRatio = 0);
  void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = Matrix(), bool repeat = true,
                       bool smooth = false);
  void endFill();
  // NaN thickness (the platform's "no argument") turns lines off.
  void lineStyle(double thickness = NAN, uint32_t color = 0, double alpha = 1, bool pixelHinting = false,
                 LineScaleMode scaleMode = LineScaleMode::Normal, CapsStyle caps = CapsStyle::Round,
                 JointStyle joints = JointStyle::Round, double miterLimit = 3);
  // Gives the current line style a gradient; no effect while lines are off.
  void lineGradientStyle(GradientType type, GradientColors colors, GradientValues alphas, GradientValues ratios,
                         const Matrix& matrix = Matrix(), SpreadMethod spread = SpreadMethod::Pad,
                         InterpolationMethod interpolation = InterpolationMethod::Rgb, double focalPointRatio = 0);

  void moveTo(double x, double y);
  void lineTo(double x, double y);
  // A quadratic curve through control (cx, cy) to anchor (ax, ay).
  void curveTo(double cx, double cy, double ax, double ay);
  void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay);
  void drawRect(double x, double y, double width, double height);
  // Corner ellipse of ellipseWidth by ellipseHeight (NaN: same as the width).
  void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                     double ellipseHeight = NAN);
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double width, double height);
  // Removes every command and the current fill and line styles.
  void clear();

  bool empty() const { return commands_.empty(); }
  // Bounds with half the line thickness around strokes.
  Rectangle bounds() const;
  // Bounds of the outlines alone.
  Rectangle rect() const;
  // Each layer's fill (even-odd), then the lines drawn with it.
  void paint(Painter& painter) const;
  // Whether a point lies in a fill or on a stroke.
  bool hitTest(const Point& p) const;

  // Copies another drawing's commands (copyFrom).
  void copyFrom(const Graphics& other);

 private:
  struct MoveTo {
    double x, y;
  };
  struct LineTo {
    double x, y;
  };
  struct CurveTo {
    double cx, cy, x, y;
  };
  struct CubicTo {
    double c1x, c1y, c2x, c2y, x, y;
  };
  // A drawing keeps every command, so a command stays small: a solid fill inline, any other fill and a line
  // style out of line (a dotted line of a hundred rectangles would otherwise cost its size in styles).
  struct BeginSolid {
    uint32_t color;
    double alpha;
  };
  struct BeginFill {
    std::shared_ptr<const FillStyle> style;
  };
  struct EndFill {};
  struct SetLine {
    std::shared_ptr<const LineStyle> style;  // null: lines off
  };
  using Command = std::variant<MoveTo, LineTo, CurveTo, CubicTo, BeginSolid, BeginFill, EndFill, SetLine>;

 public:
  // The commands grouped for painting: each layer is one fill and the lines drawn with it. Exposed for the
  // renderer and tests; built lazily.
  using PathOp = rt::PathOp;
  struct StrokeRun {
    LineStyle style;
    std::vector<PathOp> path;
  };
  struct Layer {
    std::optional<FillStyle> fill;
    std::vector<PathOp> fillPath;
    std::vector<StrokeRun> strokes;
  };
  const std::vector<Layer>& layers() const;

 protected:
  explicit Graphics(std::weak_ptr<DisplayObject> owner) : owner_(std::move(owner)) {}

 private:
  void add(Command command);
  void arc(double cx, double cy, double rx, double ry, double startAngle, double sweep, bool first);

  std::weak_ptr<DisplayObject> owner_;
  std::vector<Command> commands_;
  // Current line style, for lineGradientStyle.
  std::optional<LineStyle> line_;
  // The layers once built; after a change, their buffers wait in the spares for the next build.
  void dropLayers() const;
  void recycle(Layer&& layer) const;
  Layer takeLayer() const;
  StrokeRun takeRun(const LineStyle& style) const;
  mutable std::vector<Layer> layers_;
  mutable bool layersBuilt_ = false;
  mutable std::vector<Layer> spareLayers_;
  mutable std::vector<StrokeRun> spareRuns_;
  mutable std::optional<Rectangle> bounds_;
  mutable std::optional<Rectangle> rect_;
};

}  // namespace rt

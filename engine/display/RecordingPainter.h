#pragma once
// A Painter that keeps every drawing call with the matrix and clip in force, for tests that check what a
// display object paints: which fills, strokes, bitmaps and text, where, in what colour.
//
// EXAMPLE:
//   rt::RecordingPainter painter;
//   field->paintContent(painter);
//   EXPECT_EQ(painter.texts(), std::vector<std::string>{"Hello"});

#include <optional>
#include <string>
#include <vector>

#include "engine/display/Painter.h"

namespace rt {

class RecordingPainter final : public Painter {
 public:
  struct Call {
    enum class Kind : uint8_t { Fill, Stroke, Rect, Bitmap, Text };
    Kind kind;
    Matrix matrix;                  ///< content to device when drawn
    std::optional<Rectangle> clip;  ///< the clip in force, in device coordinates (bounding box)
    std::vector<PathOp> path;       ///< Fill, Stroke
    Rectangle rect;                 ///< Rect; the bounds of the path's points for Fill and Stroke
    std::optional<FillStyle> fill;  ///< Fill
    FillRule rule = FillRule::EvenOdd;
    std::optional<LineStyle> line;  ///< Stroke
    uint32_t color = 0;             ///< Rect
    double alpha = 1;               ///< Rect, Bitmap
    const BitmapData* bitmap = nullptr;
    bool smooth = false;            ///< Bitmap
    TextLine text;                  ///< Text: position only; the runs are in `runs`
    std::vector<TextRun> runs;      ///< Text
  };

  explicit RecordingPainter(const Matrix& start = Matrix()) { state_.matrix = start; }

  const std::vector<Call>& calls() const { return calls_; }
  // The calls of one kind, in order.
  std::vector<Call> callsOf(Call::Kind kind) const;
  // The text of each line drawn, its runs joined, in order.
  std::vector<std::string> texts() const;
  void clear() { calls_.clear(); }

  void save() override { saved_.push_back(state_); }
  void restore() override;
  Matrix matrix() const override { return state_.matrix; }
  void setMatrix(const Matrix& m) override { state_.matrix = m; }
  void transform(const Matrix& m) override { state_.matrix = m.then(state_.matrix); }
  void clipRect(const Rectangle& rect) override;
  void fillPath(std::span<const PathOp> path, const FillStyle& fill, FillRule rule) override;
  void strokePath(std::span<const PathOp> path, const LineStyle& line) override;
  void fillRect(const Rectangle& rect, uint32_t rgb, double alpha) override;
  void drawBitmap(const BitmapData& bitmap, bool smooth, double alpha) override;
  void drawText(const TextLine& line) override;

 private:
  struct State {
    Matrix matrix;
    std::optional<Rectangle> clip;
  };
  Call& add(Call::Kind kind);

  State state_;
  std::vector<State> saved_;
  std::vector<Call> calls_;
};

}  // namespace rt

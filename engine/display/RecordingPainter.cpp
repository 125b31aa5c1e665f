/*
 * Turns each drawing call into a stored record instead of pixels. save(), restore(), transforms
 * and clips change state_, and add() stamps the matrix and clip of that moment onto every new
 * record, so later state changes leave earlier records alone. Each drawing method then fills in
 * the fields for its kind.
 */
#include "engine/display/RecordingPainter.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// Points (2,3) and (10,7) give x 2, y 3, width 8, height 4. With no points l stays above r, and
// the result is a default rectangle. Line width is not added.
Rectangle pointBounds(std::span<const PathOp> path) {
  double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
  for (const PathOp& op : path) {
    if (op.kind == PathOp::Kind::Close) continue;
    l = std::min(l, op.x);
    r = std::max(r, op.x);
    t = std::min(t, op.y);
    b = std::max(b, op.y);
  }
  return l <= r ? Rectangle(l, t, r - l, b - t) : Rectangle();
}

}  // namespace

std::vector<RecordingPainter::Call> RecordingPainter::callsOf(Call::Kind kind) const {
  std::vector<Call> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out), [&](const Call& c) { return c.kind == kind; });
  return out;
}

std::vector<std::string> RecordingPainter::texts() const {
  std::vector<std::string> out;
  for (const Call& c : calls_) {
    if (c.kind != Call::Kind::Text) continue;
    std::string line;
    for (const TextRun& run : c.runs) line += run.text;
    out.push_back(std::move(line));
  }
  return out;
}

// A restore() without a matching save() leaves the state as it is.
void RecordingPainter::restore() {
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
}

void RecordingPainter::clipRect(const Rectangle& rect) {
  // Mapped to device space now, so a later transform does not move the clip; a rotated rectangle
  // becomes its bounding box.
  const Rectangle device = state_.matrix.transformRect(rect);
  state_.clip = state_.clip ? state_.clip->intersection(device) : device;
}

// The reference lasts until the next add(), which may reallocate calls_.
RecordingPainter::Call& RecordingPainter::add(Call::Kind kind) {
  Call& c = calls_.emplace_back();
  c.kind = kind;
  c.matrix = state_.matrix;
  c.clip = state_.clip;
  return c;
}

void RecordingPainter::fillPath(std::span<const PathOp> path, const FillStyle& fill, FillRule rule) {
  Call& c = add(Call::Kind::Fill);
  c.path.assign(path.begin(), path.end());
  c.rect = pointBounds(path);
  c.fill = fill;
  c.rule = rule;
}

void RecordingPainter::strokePath(std::span<const PathOp> path, const LineStyle& line) {
  Call& c = add(Call::Kind::Stroke);
  c.path.assign(path.begin(), path.end());
  c.rect = pointBounds(path);
  c.line = line;
}

void RecordingPainter::fillRect(const Rectangle& rect, uint32_t rgb, double alpha) {
  Call& c = add(Call::Kind::Rect);
  c.rect = rect;
  c.color = rgb;
  c.alpha = alpha;
}

void RecordingPainter::drawBitmap(const BitmapData& bitmap, bool smooth, double alpha) {
  Call& c = add(Call::Kind::Bitmap);
  // Only the address is kept; the bitmap must outlive any use of it through the record.
  c.bitmap = &bitmap;
  c.smooth = smooth;
  c.alpha = alpha;
}

void RecordingPainter::drawText(const TextLine& line) {
  Call& c = add(Call::Kind::Text);
  c.text = line;
  // The shaped line is valid only during the call, so the pointer must not be stored.
  c.text.shaped = nullptr;
  c.text.runs = {};  // kept in c.runs, which the call owns
  c.runs.assign(line.runs.begin(), line.runs.end());
}

}  // namespace rt

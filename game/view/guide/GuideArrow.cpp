#include "game/view/guide/GuideArrow.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/display/Graphics.h"

namespace view::guide {

namespace {

constexpr uint32_t kFill = 0xFF3020, kEdge = 0x7A1008;
constexpr double kEdgeWidth = 2;
// How far the arrow has nudged toward its tip on each frame.
constexpr std::array<double, GuideArrow::kFrames> kNudge{0, 2, 4, 6, 8, 6, 4, 2};
constexpr double kMostNudge = 8;
// The arrow pointing left-up, its tip at the origin, in parts of its size: the head, then the shaft to the
// lower right.
constexpr std::array<std::pair<double, double>, 7> kShape{
    {{0, 0}, {0.55, 0}, {0.38, 0.17}, {1, 0.79}, {0.79, 1}, {0.17, 0.38}, {0, 0.55}}};

constexpr std::array<const char*, 4> kNames{"LeftdownArr", "RightdownArr", "RightupArr", "LeftupArr"};

}  // namespace

GuideArrow::GuideArrow(int32_t dir) : rt::MovieClip(kFrames), dir_(dir) {
  setName(kNames[static_cast<size_t>(dir - 1)]);
  stop();
}

ui::DisplaySource GuideArrow::source(int32_t dir) {
  static const std::array<std::shared_ptr<GuideArrow>, 4> clips = [] {
    std::array<std::shared_ptr<GuideArrow>, 4> out;
    for (int32_t d = 1; d <= 4; ++d) out[static_cast<size_t>(d - 1)] = std::shared_ptr<GuideArrow>(new GuideArrow(d));
    return out;
  }();
  return ui::DisplaySource(clips[dir >= 1 && dir <= 4 ? static_cast<size_t>(dir - 1) : 0]);
}

void GuideArrow::constructFrame(int frame) {
  auto& g = graphics();
  g.clear();
  // The tip's corner: left for 1 and 4, top for 3 and 4; the shape is mirrored from the left-up one.
  const bool tipRight = dir_ == 2 || dir_ == 3, tipDown = dir_ == 1 || dir_ == 2;
  const double away = kMostNudge - kNudge[static_cast<size_t>((frame - 1) % kFrames)];
  auto at = [&](const std::pair<double, double>& p) {
    const double x = away + p.first * kSize, y = away + p.second * kSize;
    const double span = kSize + 2 * kMostNudge;
    return std::pair{tipRight ? span - x : x, tipDown ? span - y : y};
  };
  g.lineStyle(kEdgeWidth, kEdge);
  g.beginFill(kFill);
  const auto first = at(kShape[0]);
  g.moveTo(first.first, first.second);
  for (size_t i = 1; i < kShape.size(); ++i) {
    const auto p = at(kShape[i]);
    g.lineTo(p.first, p.second);
  }
  g.lineTo(first.first, first.second);
  g.endFill();
}

}  // namespace view::guide

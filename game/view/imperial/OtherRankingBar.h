#pragma once
// OtherRankingBar: one entry of the previous exam's ranking (610 x 90): the rank badge, the name with the
// user id, the right answers and the time taken, closed by a dashed line. It takes no touches.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"

namespace ui {
class BitmapText;
}

namespace view::imperial {

// One ranking row as the lobby keeps it, in reply order.
struct ExamRankRow {
  uint32_t UserID = 0;
  std::string trName;
  uint32_t Session = 0, RightNum = 0, Timer = 0, isAwarded = 0;
};

class OtherRankingBar : public rt::Sprite, public ViewObject {
  RT_CLASS(OtherRankingBar, rt::Sprite, "view.imperial.OtherRankingBar")

 public:
  static constexpr double kWidth = 610, kHeight = 90;
  static std::shared_ptr<OtherRankingBar> create() { return std::shared_ptr<OtherRankingBar>(new OtherRankingBar()); }

  void updateView(const ExamRankRow& row, uint32_t rank);
  void removeHandler();

  uint32_t rank() const { return rank_; }

 protected:
  OtherRankingBar();

 private:
  uint32_t rank_ = 0;
  std::shared_ptr<rt::Bitmap> badge_;
  std::shared_ptr<rt::Shape> line_;
  std::shared_ptr<ui::BitmapText> place_, name_, right_, time_;
};

}  // namespace view::imperial

#pragma once
// GoPrizeBar: one row of the daily panel, for one daily activity (kinds 1 to 9): a flag, a text telling the
// uses left today or that the activity is done, and while it is open a go button to where it is done. The
// row reads the models at each updateView().

#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "game/model/rules/progression/DailyPanel.h"
#include "game/view/ViewObject.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}

namespace view::quest {

class GoPrizeBar : public rt::Sprite, public ViewObject {
  RT_CLASS(GoPrizeBar, rt::Sprite, "view.quest.GoPrizeBar")

 public:
  static std::shared_ptr<GoPrizeBar> create(int kind);
  static constexpr double kTextX = 80, kLineY = 62, kLineWidth = 588, kGoX = 520, kGoY = 30;

  int kind() const { return kind_; }
  const model::progression::DailyRow& row() const { return row_; }
  void updateView();
  // The facts the rows read, from the models and the client variables.
  static model::progression::DailyFacts facts();

 protected:
  explicit GoPrizeBar(int kind) : kind_(kind) {}

 private:
  void onGoClick();

  int kind_ = 0;
  model::progression::DailyRow row_;
  std::shared_ptr<rt::Bitmap> flag_;
  std::shared_ptr<ui::BitmapText> text_;
  std::shared_ptr<components::DisplayButton> go_;
  std::shared_ptr<rt::Shape> line_;
};

}  // namespace view::quest

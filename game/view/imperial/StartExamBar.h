#pragma once
// StartExamBar: the lobby's start row (610 x 130): the exam's number, the prize of an attempt in honour and
// silver, whether and how an attempt may start with its cost, and the mark of a result today. The lobby
// listens for a tap on the whole row, which runs its start decision; the row holds no handler of its own.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "game/model/rules/ImperialRules.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::imperial {

class StartExamBar : public components::ComponentBar {
  RT_CLASS(StartExamBar, components::ComponentBar, "view.imperial.StartExamBar")

 public:
  static constexpr double kWidth = 610, kHeight = 130;
  static std::shared_ptr<StartExamBar> create() { return made(new StartExamBar()); }

  // `canStart` false draws the row that cannot start; `cost` 0 the free start.
  void updateView(bool canStart, const std::vector<model::rules::PackItem>& packItems, uint32_t cost = 0,
                  bool todayMark = false);
  void removeHandler();

 protected:
  StartExamBar() = default;
  void onCreated() override;

 private:
  std::shared_ptr<rt::Bitmap> icon_, band_, silverIcon_, ingotIcon_;
  std::shared_ptr<ui::BitmapText> title_, honour_, silver_, status_, cost_, today_;
};

}  // namespace view::imperial

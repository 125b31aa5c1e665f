#pragma once
// WeekBar: the seven-day login strip at the head of the daily panel: the weekday pictures (the days ahead
// greyed), a tile on every day reached with the current one raised, the day labels, a progress bar through
// the week, today's showcase text with a button that opens the task reward screen, and the week's
// highlighted days. show() builds it all from one group of the daily showcase table; hide() drops it.

#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/DailyPanel.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/ViewObject.h"
#include "game/view/components/GreenBar.h"

namespace view::quest {

class WeekBar : public rt::Sprite, public ViewObject {
  RT_CLASS(WeekBar, rt::Sprite, "view.quest.WeekBar")

 public:
  static std::shared_ptr<WeekBar> create() { return std::shared_ptr<WeekBar>(new WeekBar()); }
  static constexpr double kColumn = 84, kColumnsX = 14, kPicturesY = 0, kBarY = 40, kTilesY = 60, kBoxY = 170;
  static constexpr double kBoxWidth = 580, kBoxHeight = 170, kSpecialTop = 150, kSpecialStep = 120;

  // The group's rows in table order (seven expected) and today's row.
  void show(const std::vector<model::MeiRiZhanShiModel>& group, const model::MeiRiZhanShiModel& today);
  void hide();

  const model::progression::WeekStrip& strip() const { return strip_; }

 protected:
  WeekBar() = default;

 private:
  model::progression::WeekStrip strip_;
  std::vector<std::shared_ptr<rt::Bitmap>> weekdays_, tiles_;
  std::shared_ptr<components::DisplayButton> go_;
  std::shared_ptr<components::GreenBar> bar_;
  std::shared_ptr<rt::DisplayObject> box_;
};

}  // namespace view::quest

#pragma once
// PrizeBar: one row of the first two tabs of the task reward screen: an ordinary quest with its icon, name,
// description and condition line, claimable (finished, the claim label at the right end) or in progress
// (the go picture when the quest has a jump). A cell of the screen's virtual list: filled with its row (the
// quest and whether it is claimable); its bag holds what a fill shows.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/value/ClassRegistry.h"
#include "game/model/read/ReadModel.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::quest {

class CircleProgress;

class PrizeBar : public components::ComponentBar {
  RT_CLASS(PrizeBar, components::ComponentBar, "view.quest.PrizeBar")

 public:
  static std::shared_ptr<PrizeBar> create() { return made(new PrizeBar()); }
  static void bindMembers(rt::ClassBuilder<PrizeBar>& b);
  static constexpr double kWidth = 610, kHeight = 115;
  // The areas a tap tells apart (kit::rowTap), over whatever the row shows there: the icon's
  // (kit::kIconPart) and the go picture's at the right end.
  static constexpr std::string_view kGoPart = "goArea";

  struct Row {
    int32_t taskId = 0;
    bool claimable = false;
  };
  void fill(const Row& row) { updateView(row.taskId, row.claimable); }
  // What a filling shows of the player besides the quest: the counts its condition line and ring read. A
  // row filled again under equal facts shows what it showed.
  struct Facts {
    double bought = 0;  // ingots bought in total
    int32_t level = 0, loginDays = 0, loginStreak = 0;
    size_t friends = 0;
    bool operator==(const Facts&) const = default;
  };
  static Facts facts();
  void updateView(double taskId, bool claimable);
  void removeHandler();
  // The press pulse of the claim label or the go picture, back after 300 ms.
  void playTxt();

  const std::optional<model::QuestInfoModel>& data() const { return data_; }
  bool isOpen() const { return isOpen_; }
  int32_t planId() const { return planId_; }
  int32_t skipNumber() const { return skipNumber_; }

 protected:
  PrizeBar();
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  void endPulse();
  void dropRing();

  std::optional<model::QuestInfoModel> data_;
  bool isOpen_ = false;
  int32_t planId_ = 0, skipNumber_ = 0;
  std::shared_ptr<rt::DisplayObject> cardIcon_;
  std::shared_ptr<rt::Bitmap> background_, end_, picIcon_, go_;
  std::shared_ptr<ui::BitmapText> title_, content_, condition_, claim_;
  double baseX_ = 0, baseY_ = 0;  // the pulsed element's place at scale 1
  std::shared_ptr<CircleProgress> ring_;
  std::shared_ptr<rt::Shape> iconArea_, goArea_;
  std::shared_ptr<int> pulse_;  // keys the pending pulse's timer
};

}  // namespace view::quest

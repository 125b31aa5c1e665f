#pragma once
// ChuanchengFukaPanel: the inheritance material picker ("view_chuanchengFukaPanel"): the owned cards outside
// the line-up of the main card's quality, locked ones greyed; a choice (or the return button) hands back to
// the inheritance window through the inheritance record.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RowTap.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::chuancheng {

class ChuanchengFukaPanel : public BgViewSprite {
  RT_CLASS(ChuanchengFukaPanel, BgViewSprite, "view.chuancheng.ChuanchengFukaPanel")

 public:
  static std::shared_ptr<ChuanchengFukaPanel> create() {
    return std::shared_ptr<ChuanchengFukaPanel>(new ChuanchengFukaPanel());
  }
  static constexpr double kListX = 15, kListY = 320, kListWidth = 610, kRowHeight = 115;

  // The candidates for a main card, in the order of the owned cards.
  static std::vector<uint32_t> candidates(const model::InfoModel& info, const model::ReadModel& read, uint32_t mainId);


 protected:
  ChuanchengFukaPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void fill();
  void onRow(const kit::RowTap& tapped);
  void handBack();
  void askForRow();

  uint32_t chosen_ = 0;
  std::shared_ptr<components::DisplayButton> back_, confirm_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::shared_ptr<rt::DisplayObject> mainIcon_, emptySlot_;
  std::shared_ptr<ui::BitmapText> title_, mainName_;
};

}  // namespace view::chuancheng

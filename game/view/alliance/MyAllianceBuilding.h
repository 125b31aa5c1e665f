#pragma once
// MyAllianceBuilding: the guild buildings ("view_MyAllianceBuilding"): one row per building the table lists
// for display, in table order. Building 1 leads to the guild lottery, building 2 to the blessing; the return
// button leads back to the guild hub. It sends nothing.

#include <memory>
#include <vector>

#include "game/view/BgViewSprite.h"
#include "engine/value/Value.h"
#include "game/view/components/RowTap.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::alliance {

class AllianceBuildingBar;

class MyAllianceBuilding : public BgViewSprite {
  RT_CLASS(MyAllianceBuilding, BgViewSprite, "view.alliance.MyAllianceBuilding")

 public:
  static std::shared_ptr<MyAllianceBuilding> create();
  static constexpr double kListX = 15, kListY = 120, kListBelow = 20;


 protected:
  MyAllianceBuilding();
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void onRow(const kit::RowTap& tapped);

  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::vector<rt::Value> rows_;
};

}  // namespace view::alliance

#pragma once
// FangshouPlayerView: the defender choice ("view_fangshouPlayer"), a window over the guild-war hub: the
// guild's members, the chosen stronghold's current defender first, then the free members, then those
// defending elsewhere. A tap sets the member as the stronghold's defender (the current one: none) in the
// working list and goes back to the hub's defence tab; the return button goes back unchanged.

#include <memory>
#include <vector>

#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RowTap.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::bangzhan {

class FangShouPlayerComponent;

class FangshouPlayerView : public BgViewSprite {
  RT_CLASS(FangshouPlayerView, BgViewSprite, "view.bangzhan.FangshouPlayerView")

 public:
  static std::shared_ptr<FangshouPlayerView> create();
  static constexpr double kListX = 20, kListY = 110, kListLess = 200;


 protected:
  FangshouPlayerView();
  void moduleAddStage() override;

 private:
  void build();
  void onRow(const kit::RowTap& tapped);

  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::vector<rt::Value> rows_;
};

}  // namespace view::bangzhan

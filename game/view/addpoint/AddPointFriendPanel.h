#pragma once
// AddPointFriendPanel: the blessing friend picker ("view_addpoint_friend_list"). Online friends who may
// bless come first, then those who rest; a free friend becomes AddPointFriendID and the adding window opens
// again; a resting friend's cool-down can be cleared for friendship points or, above VIP 3 when the points
// fall short, premium currency, after a confirmation the player may switch off.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/view/BgViewSprite.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/CheckBox.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class ScrollPaneContent;
}  // namespace ui

namespace view::addpoint {

class AddPointFriendPanel : public BgViewSprite {
  RT_CLASS(AddPointFriendPanel, BgViewSprite, "view.addpoint.AddPointFriendPanel")

 public:
  static std::shared_ptr<AddPointFriendPanel> create() { return std::shared_ptr<AddPointFriendPanel>(new AddPointFriendPanel()); }

  static constexpr double kListX = 15, kListY = 200, kListWidth = 610, kRowHeight = 115, kListLess = 228;

  uint8_t clearanceKind() const { return kind_; }
  void setContent();

 protected:
  AddPointFriendPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void onRow(const kit::RowTap& tapped);
  void clrCDAlart();
  void onCancel();
  void okFun(bool asked);
  void sendClear();
  void onCleared();
  void leave();

  uint8_t kind_ = 0;
  std::vector<rt::Value> rows_;
  uint32_t clearing_ = 0;
  int64_t pointCost_ = 2000, rmbCost_ = 20;
  std::shared_ptr<rt::DisplayObject> alert_;
  std::shared_ptr<components::CheckBox> box_;
  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
};

}  // namespace view::addpoint

#pragma once
// AddPointCardListPanel: the attribute-point card list (module "view_addpoint_card_list"). Two tabs decide
// what a pick opens: the adding window or the washing window; a tap on a row's icon shows the card. The
// list is rebuilt on each activation and on the role-card change bridge.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/view/BgViewSprite.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"

namespace ui {
class ScrollPaneContent;
}  // namespace ui

namespace view::addpoint {

class AddPointCardListPanel : public BgViewSprite {
  RT_CLASS(AddPointCardListPanel, BgViewSprite, "view.addpoint.AddPointCardListPanel")

 public:
  static std::shared_ptr<AddPointCardListPanel> create() {
    return std::shared_ptr<AddPointCardListPanel>(new AddPointCardListPanel());
  }

  static constexpr double kListX = 15, kListY = 260, kListWidth = 610, kRowHeight = 115;

  int curTab() const { return curTab_; }
  void setContent();

 protected:
  AddPointCardListPanel() = default;
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void onRow(const kit::RowTap& tapped);
  void doReturn();
  void showTab(int tab);
  std::shared_ptr<components::TabBtnComponent> makeTab(double x, std::string_view text, int tab);

  int curTab_ = 1;
  std::vector<uint32_t> rows_;
  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<components::TabBtnComponent> addTab_, washTab_;
  std::shared_ptr<components::SelectGroup> group_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
};

}  // namespace view::addpoint

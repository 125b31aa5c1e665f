#pragma once
// FragmentPanel: the fragment screen (module "view_fragmentPanel"). Three tabs list the role-card fragment
// stacks, the equipment fragment stacks and the cards that may be broken down; a tap on a composable stack
// asks and composes, a tap on a free card asks and breaks it down, and the icon column shows the card.
// While shown it also buys role-card bag room ("BuyRoleCardBag_event"). Each request ends once: the
// sending flag clears in its reply or failure handler.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "game/app/IGameAlert.h"
#include "game/model/rules/BagRules.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"
#include "game/view/fragment/FragmentRowInfo.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::fragment {

class FragmentPanel : public BgViewSprite {
  RT_CLASS(FragmentPanel, BgViewSprite, "view.fragment.FragmentPanel")

 public:
  static std::shared_ptr<FragmentPanel> create() { return std::shared_ptr<FragmentPanel>(new FragmentPanel()); }

  static constexpr double kListX = 15, kListY = 260, kListWidth = 610, kRowHeight = 115;

  // The rows of the role and equipment tabs, in list order.
  static std::vector<model::rules::FragmentEntry> roleEntries(const model::InfoModel& info, const model::ReadModel& read);
  static std::vector<model::rules::FragmentEntry> equipEntries(const model::InfoModel& info, const model::ReadModel& read);
  static uint32_t universalHeld(const model::InfoModel& info);
  static FragmentRowInfo rowInfo(const model::rules::FragmentEntry& e, int32_t kind, uint32_t universal);

  int32_t contentType() const { return contentType_; }
  const std::shared_ptr<components::TabBtnComponent>& tab(int i) const { return tabs_[i]; }

  void cardFragment();
  void equipFragment();
  void cardDecompose();

 protected:
  FragmentPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void makeTabs();
  void dropTabs();
  template <typename Cell, typename Row, typename Member>
  void fill(const std::vector<Row>& rows, Member fillRow, double less);
  void showBottom(bool roleTab, bool decompose);
  void updateData();
  void toggleBox();
  void contentClick(const kit::RowTap& tapped);
  void askRole(const FragmentRowInfo& row);
  void askEquip(const FragmentRowInfo& row);
  void sendCardFragmentRq();
  void sent();
  void refreshEquips();
  void decomposed();
  void closeDecompose();
  void confirmDecompose();
  void composeRole();
  void composeEquip();
  void toStrengthen();
  void toSale();
  void doReturn();
  void sendEquipFragmentRq();
  void sendDecompose();
  void sendBuyBagRequest();
  void closeAlert();
  std::shared_ptr<app::IGameAlert> openAlert(std::string_view title, const std::string& text);

  int32_t contentType_ = 0;
  bool useFrage_ = false;
  bool sending_ = false;
  std::vector<rt::Value> rows_;
  uint32_t omnipotentNum_ = 0;
  FragmentRowInfo picked_;
  model::rules::FragmentShares shares_;
  uint32_t decomposeId_ = 0;
  rt::Value decomposeAlert_;
  std::weak_ptr<app::IGameAlert> alert_;

  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<components::TabBtnComponent> tabs_[3];
  std::shared_ptr<components::SelectGroup> group_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::shared_ptr<rt::Bitmap> bottom_, box_;
  std::shared_ptr<ui::BitmapText> universalText_, boxLabel_, stripText_;
};

}  // namespace view::fragment

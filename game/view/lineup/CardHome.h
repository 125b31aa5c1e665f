#pragma once
// CardHome: the card album (item "view_home"), a pop-up with two tabs, role cards and equipment cards, each
// a virtual grid of every card type the tables mark for the album, in table order, four cells to a row. A
// tap on a cell hands the type to its reviewer. Owned and unowned types look alike.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"
#include "game/view/lineup/CardHomeItem.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::lineup {

class CardHome : public BgViewSprite {
  RT_CLASS(CardHome, BgViewSprite, "view.lineup.CardHome")

 public:
  static std::shared_ptr<CardHome> create();
  ~CardHome() override;

  enum class Tab : uint8_t { None, Roles, Equips };

  static constexpr double kGridX = 40, kGridY = 120, kGridWidth = 585, kGridHeightLess = 235;

  // The rows of a tab's cells in grid order.
  static std::vector<CardHomeItem::Row> rows(Tab tab);
  void showTab(Tab tab);

  Tab tab() const { return tab_; }
  int gridRebuilds() const { return rebuilds_; }

 protected:
  CardHome();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void onGridTap(const kit::RowTap& tapped);
  std::shared_ptr<components::TabBtnComponent> makeTab(std::string_view label, double x, Tab tab);

  Tab tab_ = Tab::None;
  int rebuilds_ = 0;
  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<components::SelectGroup> group_;
  std::shared_ptr<components::TabBtnComponent> roleTab_, equipTab_;
  std::vector<CardHomeItem::Row> rows_;
  std::shared_ptr<ui::ScrollPaneContent> grid_;
};

}  // namespace view::lineup

#pragma once
// SaleRoleCard: the sale window ("view_saleRoleCard"). Three tabs list the owned role cards, equipment and
// material stacks; the player ticks rows by hand or with the quick-selects, and the sell button sends the
// tab's selection in one request (at most 255 ids: the request counts them in one byte), after asking when
// it holds valuable items. On success the sold items leave the player state, the silver computed for the
// selection is credited and the data notices run.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/value/Object.h"
#include "game/app/IGameAlert.h"
#include "game/model/rules/BagRules.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::sale {

class SaleCardButtons;
class SaleOtherButtons;
class SaleIcon;

class SaleRoleCard : public BgViewSprite {
  RT_CLASS(SaleRoleCard, BgViewSprite, "view.sale.SaleRoleCard")

 public:
  static std::shared_ptr<SaleRoleCard> create() { return std::shared_ptr<SaleRoleCard>(new SaleRoleCard()); }

  static constexpr double kListX = 15, kListY = 200, kListWidth = 610, kRowHeight = 115, kListLess = 285;

  // The owned items of a tab as sale records, in list order.
  static std::vector<std::shared_ptr<rt::Object>> roleRecords(const model::InfoModel& info, const model::ReadModel& read);
  static std::vector<std::shared_ptr<rt::Object>> equipRecords(const model::InfoModel& info, const model::ReadModel& read);
  static std::vector<std::shared_ptr<rt::Object>> materialRecords(const model::InfoModel& info);
  // The price of one owned item of a kind; 0 when it or its row is missing.
  static uint32_t priceOf(const model::InfoModel& info, const model::ReadModel& read, uint32_t kind, uint32_t serverId);

  uint32_t tab() const;
  const std::vector<std::shared_ptr<rt::Object>>& records() const { return records_; }
  const std::shared_ptr<components::TabBtnComponent>& tabButton(int i) const { return tabs_[i]; }

 protected:
  SaleRoleCard();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void showTab(uint32_t type);
  void tapTab(uint32_t type);
  void buildList(uint32_t type);
  void showBar(uint32_t type);
  std::shared_ptr<rt::Array> selection(uint32_t type) const;
  void onRow(const kit::RowTap& tapped);
  void quickSelect(bool left);
  void quick(model::rules::QuickSelect button);
  void changeNumAndPrice();
  void updateBagCount();
  // Where the counter box stands: the middle panel's left edge, the top of the box at the panel's foot, its right.
  double middleX() const;
  double counterTop() const;
  double boxRight() const;
  void changeGold();
  void reSetCardList();
  void doSale();
  void sell(uint32_t type, std::vector<uint32_t> ids, uint32_t total);
  // Applies a sale the server made; the screen, when it is still there, shows it.
  // What a sale the server made changes in the player's state, whatever became of the window.
  static void sold(uint32_t type, const std::vector<uint32_t>& ids, uint32_t total);
  void onSold(uint32_t type, const std::vector<uint32_t>& ids);
  void dropSold(uint32_t type, const std::vector<uint32_t>& ids);
  void doClose();

  std::vector<std::shared_ptr<rt::Object>> records_;
  std::vector<uint32_t> recordIds_;  // each record's item's server id, in the records' order
  uint32_t selectedCardGold_ = 0;
  std::vector<std::shared_ptr<SaleIcon>> icons_;
  std::shared_ptr<rt::Sprite> iconStrip_;
  std::shared_ptr<SaleCardButtons> cardButtons_;
  std::shared_ptr<SaleOtherButtons> otherButtons_;
  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<components::TabBtnComponent> tabs_[3];
  std::shared_ptr<components::SelectGroup> group_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::shared_ptr<rt::Bitmap> counterBox_, coin_;
  std::shared_ptr<ui::BitmapText> counter_, silver_;
  std::shared_ptr<rt::Shape> shade_;
};

}  // namespace view::sale

#pragma once
// FightingFriends: the assist choice ("view_FightingFriends"). The candidates come in three blocks: friends
// who may assist now, the strangers the server offers, friends on cool-down. A tap on a portrait shows the
// candidate's captain card, on a resting friend offers a paid clear of the cool-down, elsewhere chooses the
// candidate. The choice goes into info.copy (helpFriendType 1 friend / 2 stranger, helpFriendId) with
// info.FightType 0, and the formation window "view_gameFormation" is popped.

#include <memory>
#include <optional>

#include "engine/value/Value.h"
#include "game/model/rules/cards/CampaignChoiceRules.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/net/friend.h"
#include "game/net/login.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/CheckBox.h"
#include "game/view/components/DisplayButton.h"

namespace app {
class IGameAlert;
}
namespace ui {
class ScrollPaneContent;
}

namespace view::copy {

class FightingFriends : public BgViewSprite {
  RT_CLASS(FightingFriends, BgViewSprite, "view.copy.FightingFriends")

 public:
  static std::shared_ptr<FightingFriends> create();
  static constexpr double kListX = 15, kListY = 80, kListWidth = 610, kRowHeight = 115;
  static constexpr double kPortraitLeft = 50, kPortraitRight = 150;

  int64_t pointPrice() const { return pointPrice_; }
  int64_t premiumPrice() const { return premiumPrice_; }

 protected:
  FightingFriends();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void initFriendsList();
  void onRow(const kit::RowTap& tapped);
  void choose(int32_t type, uint32_t id);
  void detail(uint32_t id);
  void popDisplay(uint32_t id);
  void clearCoolDown(const model::cards::AssistRow& row);
  void clrCDAlart();
  void answerAlert(bool confirmed);
  void okFun();
  void doReturn();
  static void cacheArmy(uint32_t id, game::net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS& rs);
  static void applyClear(uint32_t asked, bool points, int64_t price, game::net::SC_PACK_RESET_FIREND_CD_RS& rs);
  void empty();

  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::shared_ptr<components::DisplayButton> back_, skip_;
  std::shared_ptr<app::IGameAlert> alert_;
  std::shared_ptr<components::CheckBox> box_;
  std::shared_ptr<rt::Sprite> boxWithLabel_;
  int64_t pointPrice_ = model::progression::vars::kClearCdPoint.missing;
  int64_t premiumPrice_ = model::progression::vars::kClearCdGold.missing;
  model::cards::ClearCurrency clearType_ = model::cards::ClearCurrency::Points;
  uint32_t selectFriendId_ = 0;
  int32_t selectFriendType_ = 0;
};

}  // namespace view::copy

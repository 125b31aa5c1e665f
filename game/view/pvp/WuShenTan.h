#pragma once
// WuShenTan: the arena view of the arena screen: the player's own record (group, rank, streak), the list of
// top players followed by the players who may be challenged, the rank reward of the player's group and rank
// with its claim button, and the count-down of the cool-down after a lost duel. The list is fetched only
// while the scratch record marks it invalid; between fetches the rows of the last reply stay.
//
// A touch on a top player opens the line-up comparison, on a challenger the formation screen for an arena
// duel (fight type 1); the player's own entries do nothing. The first reply with an open reward shows a
// notice once per view.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/model/rules/ArenaRules.h"
#include "game/view/ViewObject.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RowTap.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui
namespace game::net {
class SC_PACK_PLAYER_PVP_LIST_RS;
}

namespace view::pvp {

class PVPRoleComponents;

class WuShenTan : public rt::Sprite, public ViewObject {
  RT_CLASS(WuShenTan, rt::Sprite, "view.pvp.WuShenTan")

 public:
  static std::shared_ptr<WuShenTan> create();
  static constexpr double kListX = 15, kListY = 150, kListWidth = 610, kListHeightLess = 435;

  // Builds the widgets once; the stage's and the centre's heights size the list.
  void build(double stageHeight, double centreHeight);
  // Each activation: the cool-down, the fetch while the list is invalid (else the own record's texts from
  // the model, which a duel changes), the reward button.
  void setData();


  // What the screen sends for the view: the list's fetch and the reward's claim.
  std::function<void()> onFetch, onClaim;
  // The model changes of the replies, whatever became of the screen.
  static void applyList(game::net::SC_PACK_PLAYER_PVP_LIST_RS& rs);
  static void applyAward();
  // The redraws, while the screen lives.
  void onList();
  void onClaimed();
  void onClaimFailed();

 private:
  WuShenTan() = default;
  void showRewardButton(bool open);
  void startCoolDown(double endMs);
  void showOwnTexts();
  void fillRows();
  void claim();
  void onRow(const kit::RowTap& tapped);

  std::vector<model::rules::ArenaRow> rows_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::shared_ptr<components::DisplayButton> reward_;
  std::shared_ptr<rt::TextField> coolDown_;
  std::shared_ptr<rt::Bitmap> strip_;
  std::shared_ptr<ui::BitmapText> group_, rank_, streak_, rewardText_, rewardEnd_;
  bool noticeShown_ = false;
  bool claiming_ = false;
};

}  // namespace view::pvp

#include "road/Promises.h"

#include <vector>

#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/rules/ArenaRules.h"
#include "game/model/system_temp.h"
#include "game/view/ScreenServices.h"
#include "game/view/copy/FightFriendsComponent.h"
#include "game/view/copy/FightingFriends.h"
#include "game/view/game/GameFormation.h"
#include "game/view/game/GameOverWin.h"
#include "game/view/game/PVPOver.h"
#include "game/view/getreward/RewardResultPanel.h"
#include "road/StageFinds.h"

namespace road {

void Promises::look(const std::shared_ptr<rt::DisplayObject>& stage) {
  // A draw's result screen opens with the award its answer brought; its items are what the draw promised.
  const auto draw = findIn<view::getreward::RewardResultPanel>(stage);
  const rt::DisplayObject* drawNow = draw && draw->stage() ? draw.get() : nullptr;
  if (drawNow && drawNow != drawShown_) {
    std::map<uint32_t, int64_t> items;
    for (const auto& e : view::getreward::RewardResultPanel::readAward())
      if (e.kind == view::getreward::EntryKind::Item || e.kind == view::getreward::EntryKind::Fragment)
        items[static_cast<uint32_t>(e.planId)] += e.count;
    if (!items.empty()) add({}, items);
  }
  drawShown_ = drawNow;

  // The assist choice's rows, while it shows them (it stays behind the fight, its rows given back).
  if (const auto choice = findIn<view::copy::FightingFriends>(stage); choice && shown(*choice)) {
    std::vector<std::shared_ptr<view::copy::FightFriendsComponent>> rows;
    allIn(stage, rows);
    if (!rows.empty()) offered_.clear();
    for (const auto& row : rows) {
      const auto& r = row->containerData;
      if (r.isFriend == 1 && r.time <= 0 && r.point) offered_[row->friendId] = *r.point;
    }
  }
  // The fight takes the assist the formation stands with (the fight's end forgets it before its result shows),
  // and a won stage pays the points that assist's row offered.
  if (const auto formation = findIn<view::game::GameFormation>(stage); formation && shown(*formation))
    helper_ = view::services().info().copy().helpFriendId();
  const auto victory = findIn<view::battle::GameOverWin>(stage);
  const rt::DisplayObject* victoryNow = victory && victory->stage() ? victory.get() : nullptr;
  if (victoryNow && victoryNow != victoryShown_) {
    const auto offered = offered_.find(helper_);
    if (helper_ != 0 && offered != offered_.end()) add({{"friendship", offered->second}}, {});
    offered_.clear();
    helper_ = 0;
  }
  victoryShown_ = victoryNow;

  // A duel paid for during the cool-down costs the price its prompt named, once its result shows.
  const auto duel = findIn<view::battle::PVPOver>(stage);
  const rt::DisplayObject* duelNow = duel && duel->stage() ? duel.get() : nullptr;
  if (duelNow && duelNow != duelShown_ && view::services().settings().asTemp().PvPUseGoldFight() == 1)
    add({{"rmb", -model::rules::kPaidDuelIngots}}, {});
  duelShown_ = duelNow;
}

void Promises::add(const std::map<std::string, int64_t>& values, const std::map<uint32_t, int64_t>& items) {
  const std::string head = "promise " + std::to_string(++made_) + " ";
  for (const auto& [name, change] : values) lines_ += head + name + " " + std::to_string(change) + "\n";
  for (const auto& [kind, count] : items)
    lines_ += head + "item " + std::to_string(kind) + " " + std::to_string(count) + "\n";
}

}  // namespace road

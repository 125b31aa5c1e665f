#pragma once
// Lottery draws: sends a draw of one or ten, and on success adds the winnings to the player's cards, items
// and currencies, takes the draw's cost off locally, keeps the result list (`ChouJiangResult` of the
// scratch record: won cards, won items, then one item per currency change) and opens the result panel
// that fits what it gave. A kind the tables do not know is not sent (fail() runs at once).
//
// One callback pair and one remembered cost, for the draw in flight: a new draw before the reply replaces
// them. Every draw ends once: ok() after success (the panels take over for the shop draws, so ok() runs
// only for the prize wheel), fail() after a refusal, a wrong reply or a final failure; the waiting overlay
// closes in each case. The guild lottery's cool-downs are the members it takes from GetRewardCoolDown.

#include <cstdint>
#include <functional>

#include "game/handle/GetRewardCoolDown.h"

namespace handle {

class GetRewardMsgCount : public GetRewardCoolDown {
 public:
  // The draw kind (`Lottery_typeid`) of the last draw asked for in this login; the result panels read it.
  static int32_t idReward();

  // `type` is the lottery type of the request (1 shop and guild lottery, 2 prize wheel); times 1 or 10.
  static void sendGetRewardReq(int32_t type = 0, int32_t drawKind = 0, int32_t times = 0,
                               std::function<void()> ok = {}, std::function<void()> fail = {});
};

}  // namespace handle

#pragma once
// PlayGameGound: plays one round of a replayed battle: the start-of-round buffs of all cards at once, then
// every action in order (attacks and skills through an action player, runs of buff ticks card by card in
// parallel, bench cards entering). Slots and indices from the wire are checked: a bad one skips its action
// with a log line and the round goes on.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/net/combat.h"
#include "game/view/game/PlayGameItemAction.h"
#include "game/view/game/PlayGameItemBuff.h"
#include "game/view/game/RoundBoard.h"

namespace view::game {

class PlayGameGound : public std::enable_shared_from_this<PlayGameGound> {
 public:
  explicit PlayGameGound(RoundBoard& game) : game_(game) {}

  std::function<void()> buffRunOver;
  std::function<void()> actionsRunOver;

  void setItem(std::shared_ptr<::game::net::Stru_COMBAT_ROUND> round);
  void runBuff();
  void runAction();

  bool buffComplete() const { return buffComplete_; }
  bool actionsComplete() const { return actionsComplete_; }
  int actionIndex() const { return index_; }

 private:
  // A callback of this round: it does nothing once the ground has gone or moved on to another round.
  template <typename F>
  auto thisRound(F then) {
    return [weak = weak_from_this(), generation = generation_, then = std::move(then)] {
      auto self = weak.lock();
      if (self && self->generation_ == generation) then(*self);
    };
  }
  void step();
  void playBatch();
  void collect(const std::shared_ptr<::game::net::Stru_COMBAT_ACTION>& action);
  void benchEntry(const ::game::net::Stru_COMBAT_ACTION& action);
  std::shared_ptr<PlayGameItemAction> takeAction();
  size_t actionCount() const;
  std::shared_ptr<::game::net::Stru_COMBAT_ACTION> actionAt(int index) const;
  void logError(const std::string& text) const;

  RoundBoard& game_;
  std::shared_ptr<::game::net::Stru_COMBAT_ROUND> round_;
  int index_ = 0;
  bool buffComplete_ = false;
  bool actionsComplete_ = false;
  std::vector<std::pair<RoundCard*, std::shared_ptr<PlayGameItemBuff>>> batch_;
  std::vector<std::pair<RoundCard*, std::shared_ptr<PlayGameItemBuff>>> runningPlayers_;
  std::shared_ptr<PlayGameItemAction> current_;  // the action being played
  // Action players taken up again for later actions.
  static constexpr size_t kKeptActions = 4;
  std::vector<std::shared_ptr<PlayGameItemAction>> actions_;
  int running_ = 0;
  uint64_t generation_ = 0;  // grows with every round, so a report of an earlier one is ignored
  bool inStep_ = false;
  bool resumedInside_ = false;
};

}  // namespace view::game

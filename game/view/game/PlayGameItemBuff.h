#pragma once
// PlayGameItemBuff: the buff actions of one card in one batch (start-of-round buffs, or a run of ticks),
// shown change by change: marker effects, buffs added and removed, damage or heal numbers with the hurt
// shake or the heal pulse, rage and maximum-HP changes and drops. It waits where a change plays something
// that takes time and reports once, when everything is shown.

#include <memory>
#include <vector>

#include "game/net/combat.h"
#include "game/view/game/RoundBoard.h"
#include "game/view/game/StepDone.h"

namespace view::game {

class PlayGameItemBuff : public std::enable_shared_from_this<PlayGameItemBuff> {
 public:
  PlayGameItemBuff(RoundBoard& game, RoundCard& target, int actionId = 0) : game_(game), target_(target), actionId_(actionId) {}

  void pushAttack(std::shared_ptr<::game::net::Stru_COMBAT_ACTION> action) { actions_.push_back(std::move(action)); }
  void run(StepDone done);
  bool isComplete() const { return isComplete_; }
  RoundCard& target() const { return target_; }

 private:
  void walk();
  // Handles one change; true when the walk waits for it.
  bool handle(uint32_t kind, int32_t value, size_t targetIndex, size_t entry);
  StepDone resume();

  RoundBoard& game_;
  RoundCard& target_;
  int actionId_;
  std::vector<std::shared_ptr<::game::net::Stru_COMBAT_ACTION>> actions_;
  size_t action_ = 0, targetAt_ = 0, change_ = 0;
  bool isComplete_ = false;
  bool inWalk_ = false;
  bool resumedInside_ = false;
  StepDone done_;
};

}  // namespace view::game

#pragma once
// PlayGameItemAction: one attack or skill action of a round. It cleans the action's lists, cuts every
// target's list into chained hit effects (ActionCut) and plays them: the first hit of every target at once,
// then the rest of each target's chain, target after target; `complete` runs once at the end.

#include <memory>
#include <vector>

#include "game/net/combat.h"
#include "game/view/game/PlayEffect.h"
#include "game/view/game/RoundBoard.h"
#include "game/view/game/StepDone.h"

namespace view::game {

// True for the twelve stage slots.
bool stageSlot(uint32_t slot);

class PlayGameItemAction : public std::enable_shared_from_this<PlayGameItemAction> {
 public:
  PlayGameItemAction(RoundBoard& game, std::shared_ptr<::game::net::Stru_COMBAT_ACTION> action, int actionId,
                     double random);

  StepDone complete;
  void run();
  bool isComplete() const { return isComplete_; }
  const std::vector<std::vector<std::shared_ptr<PlayEffect>>>& targetList() const { return targetList_; }

 private:
  void build();
  void firstDone();
  void walk();

  RoundBoard& game_;
  std::shared_ptr<::game::net::Stru_COMBAT_ACTION> action_;
  int actionId_;
  double random_;
  std::vector<std::vector<std::shared_ptr<PlayEffect>>> targetList_;
  size_t walkAt_ = 0;
  int firstRunning_ = 0;
  bool walking_ = false;
  bool isComplete_ = false;
};

}  // namespace view::game

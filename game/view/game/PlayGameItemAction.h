#pragma once
// PlayGameItemAction: one attack or skill action of a round. It cleans the action's lists, cuts every
// target's list into chained hit effects (ActionCut) and plays them: the first hit of every target at once,
// then the rest of each target's chain, target after target; `complete` runs once at the end. An action
// player is taken up again for the next action (`begin`): it keeps its lists' room, and a late call of its
// last action's effects finds a newer action and does nothing.

#include <memory>
#include <vector>

#include "game/net/combat.h"
#include "game/view/game/ActionCut.h"
#include "game/view/game/PlayEffect.h"
#include "game/view/game/RoundBoard.h"
#include "game/view/game/StepDone.h"

namespace view::game {

// True for the twelve stage slots.
bool stageSlot(uint32_t slot);

class PlayGameItemAction : public std::enable_shared_from_this<PlayGameItemAction> {
 public:
  explicit PlayGameItemAction(RoundBoard& game);
  PlayGameItemAction(RoundBoard& game, std::shared_ptr<::game::net::Stru_COMBAT_ACTION> action, int actionId,
                     double random);

  // Takes up `action`: what the player held of the last one is let go, and `complete` is cleared.
  void begin(std::shared_ptr<::game::net::Stru_COMBAT_ACTION> action, int actionId, double random);

  StepDone complete;
  void run();
  bool isComplete() const { return isComplete_; }
  const std::vector<std::vector<std::shared_ptr<PlayEffect>>>& targetList() const { return targetList_; }

 private:
  void build();
  void sizeChains(size_t count);
  void firstDone(uint64_t generation);
  void walk(uint64_t generation);

  RoundBoard& game_;
  CutTables tables_;
  std::shared_ptr<::game::net::Stru_COMBAT_ACTION> action_;
  int actionId_ = 0;
  double random_ = 0;
  std::vector<std::vector<std::shared_ptr<PlayEffect>>> targetList_;
  // Room kept from one action to the next.
  std::vector<std::vector<std::shared_ptr<PlayEffect>>> spareChains_;
  std::vector<std::shared_ptr<PlayEffect>> firsts_;
  std::vector<PropertyChange> changes_;
  CutResult cut_;
  size_t walkAt_ = 0;
  int firstRunning_ = 0;
  bool walking_ = false;
  bool isComplete_ = false;
  uint64_t generation_ = 0;  // grows with every action taken up
};

}  // namespace view::game

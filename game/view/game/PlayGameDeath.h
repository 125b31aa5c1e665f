#pragma once
// PlayGameDeath and the fly-out end point: a dead card spins and flies off the screen on its own side at a
// random width (the spin stops 3 s of real time later), or feigns death without moving.


#include "engine/display/Point.h"
#include "game/view/game/RoundBoard.h"
#include "game/view/game/StepDone.h"

namespace view::game {

// Where a card at height y flies to: r in [0, 1), visible width and stage height of the stage.
rt::Point flyOutPoint(double cardY, double r, double visibleWidth, double stageHeight);

class PlayGameDeath {
 public:
  explicit PlayGameDeath(RoundBoard& game) : game_(game) {}
  void flyOut(RoundCard& card, StepDone done = nullptr);
  void feign(RoundCard& card, StepDone done);

 private:
  RoundBoard& game_;
};

}  // namespace view::game

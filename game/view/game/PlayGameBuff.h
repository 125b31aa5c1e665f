#pragma once
// PlayGameBuff: the heal pulse of a card whose HP rises in a buff tick: it swells to 1.3 and back through the
// tween queue; done comes after ⌊12 ÷ play speed⌋ display frames, independent of the pulse.

#include <cstdint>

#include "game/view/game/RoundBoard.h"
#include "game/view/game/StepDone.h"

namespace view::game {

class PlayGameBuff {
 public:
  explicit PlayGameBuff(RoundBoard& game) : game_(game) {}
  static uint32_t doneFrames(double speed);
  void add(RoundCard& card, StepDone done = nullptr);

 private:
  RoundBoard& game_;
};

}  // namespace view::game

#pragma once
// PlayGameSkillAttack: the skill motions on the battle cards: the cast (the caster swells and shrinks at
// home), the target's shake under a skill, and the shake under damage from a buff. Like the physical
// motions it keeps nothing between calls and does nothing while no replay plays.
//
// EXAMPLE:
//   PlayGameSkillAttack skill(board);
//   skill.ordinary(caster, done);
//   const int ms = skill.ordinarySuffer(target, done, 0.3);   // 672: tilted, bouncing eight times


#include "game/view/game/MotionPlan.h"
#include "game/view/game/RoundBoard.h"
#include "game/view/game/StepDone.h"

namespace view::game {

class PlayGameSkillAttack {
 public:
  explicit PlayGameSkillAttack(RoundBoard& game) : game_(game) {}

  void ordinary(RoundCard& o, StepDone method);
  // `random` picks the variant; 0 draws a fresh number.
  int ordinarySuffer(RoundCard& o, StepDone method, double random = 0);
  // The callback comes after floor(15 / speed) display frames, whatever the steps do.
  int ordinaryBuffSuffer(RoundCard& o, StepDone method);

  static MotionPlan planOrdinary(const RoundCard& o);
  static MotionPlan planOrdinarySuffer(const RoundCard& o, double random);
  static MotionPlan planOrdinaryBuffSuffer(const RoundCard& o);
  static uint32_t buffShakeFrames(double speed);

 private:
  RoundBoard& game_;
};

}  // namespace view::game

#pragma once
// PlayGamePhysicalAttack: the motions of physical attacks on the battle cards: the attacker's approach and
// strike, the target's recoil, the counter-attack, the dodge, the three sweeps across or out of the field and
// the returns home. It keeps nothing between calls; a card's motion lives in its tween queue until its last
// step or the next motion of that card.
//
// Every motion does nothing while no replay plays (the card stays, the callback never runs, a length reads
// 0); otherwise it kills the card's queued steps, sets its starting state and queues its steps. The plan*
// functions give the same motion as data. Offsets are written for an own card (slot below 10); an enemy card
// takes them with x, y and rotation negated, where the motion is mirrored.
//
// EXAMPLE:
//   PlayGamePhysicalAttack attack(board);
//   attack.ordinary(attacker, &target, [] { ... });     // strike, then the callback
//   const int ms = attack.ordinarySuffer(target, {});   // 538


#include "engine/display/Point.h"
#include "game/view/game/MotionPlan.h"
#include "game/view/game/RoundBoard.h"
#include "game/view/game/StepDone.h"

namespace view::game {

class PlayGamePhysicalAttack {
 public:
  explicit PlayGamePhysicalAttack(RoundBoard& game) : game_(game) {}

  // Where attacker `o` stops to strike `enemy`: in front of the target, toward the centre line.
  static rt::Point getOtherPoint(const RoundCard* o, const RoundCard* enemy);

  void ordinary(RoundCard& o, RoundCard* enemy, StepDone method);
  int ordinarySuffer(RoundCard& enemy, StepDone method);
  void counter(RoundCard& o, RoundCard* enemy, StepDone method);
  void counterSuffer(RoundCard& enemy, StepDone method);
  void ordinary3_1(RoundCard& o, RoundCard* enemy, StepDone method);
  void ordinarySuffer3_1(RoundCard& enemy, StepDone method);
  void ordinary3_2(RoundCard& o, RoundCard* enemy, StepDone method);
  void ordinarySuffer3_2(RoundCard& enemy, StepDone method);
  void ordinary3_3(RoundCard& o, RoundCard* enemy, StepDone method);
  int ordinarySuffer3_3(RoundCard& enemy, StepDone method);
  int dodge(RoundCard& o, StepDone method);
  void ordinaryBack(RoundCard& o, StepDone method);
  void ordinary_3_Back(RoundCard& o, StepDone method);

  // The motions as plans, from the cards as they stand now.
  MotionPlan planOrdinary(const RoundCard& o, const RoundCard* enemy) const;
  MotionPlan planOrdinarySuffer(const RoundCard& enemy) const;
  MotionPlan planCounter(const RoundCard& o) const;
  MotionPlan planCounterSuffer(const RoundCard& enemy) const;
  MotionPlan planOrdinary3_1(const RoundCard& o, const RoundCard* enemy) const;
  MotionPlan planOrdinarySuffer3_1(const RoundCard& enemy) const;
  MotionPlan planOrdinary3_2(const RoundCard& o, const RoundCard* enemy) const;
  MotionPlan planOrdinarySuffer3_2(const RoundCard& enemy) const;
  MotionPlan planOrdinary3_3(const RoundCard& o, const RoundCard* enemy) const;
  MotionPlan planOrdinarySuffer3_3(const RoundCard& enemy) const;
  MotionPlan planDodge(const RoundCard& o) const;
  MotionPlan planOrdinaryBack(const RoundCard& o) const;
  MotionPlan planOrdinary_3_Back(const RoundCard& o) const;

  // The exit point of the fly-through, beyond the far edge on the line from the attacker through its target.
  rt::Point flyThroughExit(const RoundCard& o, const RoundCard* enemy) const;

 private:
  int play(RoundCard& card, const MotionPlan& plan, StepDone method);

  RoundBoard& game_;
};

// The mirror factor of a card: 1 on the own side, -1 on the enemy side.
double motionSide(const RoundCard& card);

}  // namespace view::game

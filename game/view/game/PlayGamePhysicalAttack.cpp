/*
 * Builds each motion as a plan from the cards' homes, present positions and sizes, then hands it
 * to the card's display if a replay is playing. Field coordinates have their origin at the centre
 * with y growing towards the own side, so most offsets are multiplied by a side factor to mirror
 * them. Strikes end away from home, and separate return motions bring the card back. Recoils aim
 * at fixed points around a base, so repeated hits do not add up to a drift.
 */
#include "game/view/game/PlayGamePhysicalAttack.h"

#include <cmath>

namespace view::game {

namespace {

// Where the card stands now, which may differ from home during an attack; home is the fallback
// when it has no display.
rt::Point position(const RoundCard& card) {
  auto d = card.display();
  return d ? rt::Point(d->x(), d->y()) : card.home();
}
double cardWidth(const RoundCard& card) {
  auto d = card.display();
  return d ? d->width() : 0;
}
double cardHeight(const RoundCard& card) {
  auto d = card.display();
  return d ? d->height() : 0;
}
// An attacker stands below its target when its home lies lower on the field.
bool below(const RoundCard& o, const RoundCard* enemy) {
  return enemy ? o.home().y > enemy->home().y : o.sizeId() < 10;
}
void scaleOne(MotionPlan& plan) { plan.start.append({{"scaleX", 1}, {"scaleY", 1}}); }
void atHome(MotionPlan& plan, const RoundCard& card) {
  plan.start.append({{"x", card.home().x}, {"y", card.home().y}});
}

}  // namespace

// Slot 5 gives 1, slot 128 gives -1.
double motionSide(const RoundCard& card) { return card.sizeId() < 10 ? 1 : -1; }

rt::Point PlayGamePhysicalAttack::getOtherPoint(const RoundCard* o, const RoundCard* enemy) {
  if (!enemy) return o ? o->home() : rt::Point(0, 0);
  // The gap grows with both pictures' scales. With 0.5 each, the stop is 120 from the target's
  // home: an enemy at y -200 is struck from y -80, an own card at y 200 from y 80.
  const double scales = (o ? o->pictureScaleX() : 1) + enemy->pictureScaleX();
  const rt::Point at = enemy->home();
  const double toCentre = enemy->sizeId() < 10 ? -1 : 1;
  return {at.x, std::trunc(at.y + toCentre * 120 * scales)};
}

// The plan is already built when this tests for a replay, which is harmless as the plan functions
// only read. Without a replay the method is dropped uncalled.
int PlayGamePhysicalAttack::play(RoundCard& card, const MotionPlan& plan, StepDone method) {
  if (!game_.isPlay()) return 0;
  plan.run(card.display(), std::move(method));
  return plan.lengthMs();
}

// ---- Plans

MotionPlan PlayGamePhysicalAttack::planOrdinary(const RoundCard& o, const RoundCard* enemy) const {
  // The card rushes to the striking point, swings back, lunges 40 sideways and 70 towards the
  // other side, then settles at the striking point again, 0.58 s in all. It does not go home;
  // planOrdinaryBack does that.
  const double m = motionSide(o);
  const auto s = getOtherPoint(&o, enemy);
  MotionPlan plan;
  scaleOne(plan);
  plan.step(0.125).to("x", s.x).to("y", s.y).to("rotation", 25 * m).ease(MotionEase::In);
  plan.step(0.125).to("rotation", -25 * m);
  plan.step(0.25).to("x", s.x + 40 * m).to("y", s.y - 70 * m).to("rotation", 36 * m);
  plan.step(0.08).to("x", s.x).to("y", s.y).to("rotation", 0).back();
  return plan;
}

MotionPlan PlayGamePhysicalAttack::planCounter(const RoundCard& o) const {
  const double m = motionSide(o);
  // A counter has no approach: the card lunges from where it stands and returns there, so the
  // position is read once, before any step moves it.
  const auto c = position(o);
  MotionPlan plan;
  scaleOne(plan);
  plan.start.emplace_back("rotation", 0);
  plan.step(0.084).to("rotation", 25 * m).ease(MotionEase::In);
  plan.step(0.125).to("rotation", -25 * m);
  plan.step(0.25).to("x", c.x + 40 * m).to("y", c.y - 70 * m).to("rotation", 36 * m);
  plan.step(0.08).to("x", c.x).to("y", c.y).to("rotation", 0).back();
  return plan;
}

rt::Point PlayGamePhysicalAttack::flyThroughExit(const RoundCard& o, const RoundCard* enemy) const {
  const rt::Point home = o.home();
  // Half the stage plus a full card height puts the card wholly out of view.
  const double edge = std::trunc(game_.stageHeight() / 2 + cardHeight(o));
  const double y = below(o, enemy) ? -edge : edge;
  if (!enemy) return {home.x, y};
  // The test below also guards the division: two cards with equal y would make the divisor zero.
  const rt::Point target = enemy->home();
  // Cards on one row (no line across the field) fly straight, as cards in one column do.
  if (target.x == home.x || target.y == home.y) return {home.x, y};
  // Extends the line from home through the target to the exit y. With edge 600, home (0, 200) and
  // target (100, -200), y is -600 and x is 800 * 100 / 400 = 200.
  return {home.x + std::trunc((home.y - y) * (target.x - home.x) / (home.y - target.y)), y};
}

MotionPlan PlayGamePhysicalAttack::planOrdinary3_1(const RoundCard& o, const RoundCard* enemy) const {
  const auto e = flyThroughExit(o, enemy);
  MotionPlan plan;
  scaleOne(plan);
  atHome(plan, o);
  // These tilts are not mirrored; both sides wind up the same way. Only the exit point depends on
  // the side.
  plan.step(0.17).to("rotation", 30).to("scaleX", 1.3).to("scaleY", 1.3).ease(MotionEase::In);
  plan.step(0.125).to("rotation", -30).to("scaleX", 1).to("scaleY", 1).ease(MotionEase::In);
  plan.step(0.125).to("rotation", -45).to("scaleX", 1).to("scaleY", 1).ease(MotionEase::In);
  plan.step(0.17).to("x", e.x).to("y", e.y).to("rotation", 0).ease(MotionEase::In);
  plan.step(0.001).back();
  return plan;
}

MotionPlan PlayGamePhysicalAttack::planOrdinary3_2(const RoundCard& o, const RoundCard* enemy) const {
  // Both ends lie off the field, so the jump to the start is not seen. With ax 480 and ay 600, a
  // card from below goes from (480, 0) to (-480, -600), one from above from (-480, 0) to (480,
  // 600).
  const double ax = std::trunc(game_.stageWidth() / 2 + cardWidth(o));
  const double ay = std::trunc(game_.stageHeight() / 2 + cardHeight(o));
  const double side = below(o, enemy) ? 1 : -1;
  MotionPlan plan;
  scaleOne(plan);
  plan.start.append({{"x", side * ax}, {"y", 0}, {"rotation", 45}});
  plan.step(0.17).to("x", -side * ax).to("y", -side * ay).to("rotation", 0).ease(MotionEase::In);
  plan.step(0.001).back();
  return plan;
}

MotionPlan PlayGamePhysicalAttack::planOrdinary3_3(const RoundCard& o, const RoundCard* enemy) const {
  const double edge = std::trunc(game_.stageWidth() / 2 + cardWidth(o));
  // Without a target the sweep runs along the attacker's own row.
  const double row = enemy ? enemy->home().y : o.home().y;
  // From below the sweep crosses the target's row left to right, from above right to left.
  const double from = below(o, enemy) ? -edge : edge;
  MotionPlan plan;
  scaleOne(plan);
  plan.start.append({{"x", from}, {"y", row}, {"rotation", 90}});
  plan.step(0.17).to("x", -from).to("y", row).to("rotation", 0).ease(MotionEase::In);
  plan.step(0.001).back();
  return plan;
}

MotionPlan PlayGamePhysicalAttack::planOrdinarySuffer(const RoundCard& enemy) const {
  const double m = motionSide(enemy);
  // Only y is animated, so x, scale and rotation stay as they are. An own card at y 200 passes
  // 235, 220, 240, 230 and 220 before returning to 200; an enemy card recoils towards smaller y.
  const double y = enemy.home().y;
  MotionPlan plan;
  plan.step(0.2).to("y", y + 35 * m);
  for (double dy : {20, 40, 30, 20}) plan.step(0.042).to("y", y + dy * m);
  plan.step(0.17).to("y", y).back();
  return plan;
}

MotionPlan PlayGamePhysicalAttack::planCounterSuffer(const RoundCard& enemy) const {
  const double m = motionSide(enemy);
  // Same recoil as planOrdinarySuffer, but around the present y: a card hit by a counter may stand
  // away from home, and using home would pull it back early. Built in the middle of a motion, the
  // plan would settle at that passing y.
  const double y = position(enemy).y;
  MotionPlan plan;
  plan.step(0.2).to("y", y + 35 * m);
  for (double dy : {20, 40, 30, 20}) plan.step(0.042).to("y", y + dy * m);
  plan.step(0.17).to("y", y).back();
  return plan;
}

MotionPlan PlayGamePhysicalAttack::planOrdinarySuffer3_1(const RoundCard& enemy) const {
  const double m = motionSide(enemy);
  const auto h = enemy.home();
  MotionPlan plan;
  // A single knock to the side and away from the centre line, then home, 0.142 s in all.
  plan.step(0.1).to("x", h.x - 20 * m).to("y", h.y + 20 * m);
  plan.step(0.042).to("x", h.x).to("y", h.y).back();
  return plan;
}

MotionPlan PlayGamePhysicalAttack::planOrdinarySuffer3_2(const RoundCard& enemy) const {
  const double m = motionSide(enemy);
  const auto h = enemy.home();
  MotionPlan plan;
  // Sideways this goes the opposite way to the first and third recoils: +30 for an own card, where
  // those use negative x offsets.
  plan.step(0.154).to("x", h.x + 30 * m).to("y", h.y + 10 * m);
  plan.step(0.042).to("x", h.x).to("y", h.y).back();
  return plan;
}

MotionPlan PlayGamePhysicalAttack::planOrdinarySuffer3_3(const RoundCard& enemy) const {
  const double m = motionSide(enemy);
  const auto h = enemy.home();
  MotionPlan plan;
  // The card is pushed further along x with each step, 20, 40, 50 and 60, bobbing in y, then
  // returns in one 0.1 s step. The whole takes 0.384 s.
  plan.step(0.1).to("x", h.x - 20 * m).to("y", h.y + 20 * m);
  plan.step(0.042).to("x", h.x - 40 * m).to("y", h.y);
  plan.step(0.1).to("x", h.x - 50 * m).to("y", h.y + 10 * m);
  plan.step(0.042).to("x", h.x - 60 * m).to("y", h.y);
  plan.step(0.1).to("x", h.x).to("y", h.y).back();
  return plan;
}

MotionPlan PlayGamePhysicalAttack::planDodge(const RoundCard& o) const {
  const double m = motionSide(o);
  // Dodges from the present position and comes back to it, not to home. An own card at (100, 200)
  // slips to (155, 255), shrunk to 0.8, then returns at full scale.
  const auto d = position(o);
  MotionPlan plan;
  plan.start.emplace_back("rotation", 0);
  plan.step(0.17).to("x", d.x + 55 * m).to("y", d.y + 55 * m).to("scaleX", 0.8).to("scaleY", 0.8).ease(MotionEase::Out);
  plan.step(0.042, 0.3).to("x", d.x).to("y", d.y).to("scaleX", 1).to("scaleY", 1).ease(MotionEase::In).back();
  return plan;
}

MotionPlan PlayGamePhysicalAttack::planOrdinaryBack(const RoundCard& o) const {
  MotionPlan plan;
  plan.start.emplace_back("rotation", 0);
  // Starts from wherever the card is, since no x or y is set beforehand.
  plan.step(0.125).to("x", o.home().x).to("y", o.home().y).ease(MotionEase::In).back();
  return plan;
}

MotionPlan PlayGamePhysicalAttack::planOrdinary_3_Back(const RoundCard& o) const {
  const double edge = std::trunc(game_.stageHeight() / 2);
  MotionPlan plan;
  // The card is first placed on its own side's edge in its home column, so it re-enters from
  // behind its row instead of crossing the field. With a stage height of 1000, an own card starts
  // at y 500, an enemy at -500.
  plan.start.append({{"rotation", -30}, {"x", o.home().x}, {"y", o.sizeId() < 10 ? edge : -edge}});
  plan.step(0.21).to("x", o.home().x).to("y", o.home().y).to("rotation", 0).ease(MotionEase::In).back();
  return plan;
}

// ---- Motions

void PlayGamePhysicalAttack::ordinary(RoundCard& o, RoundCard* enemy, StepDone method) {
  // The length from play() is dropped here, so a caller learns of the end only through the method.
  play(o, planOrdinary(o, enemy), std::move(method));
}
int PlayGamePhysicalAttack::ordinarySuffer(RoundCard& enemy, StepDone method) {
  return play(enemy, planOrdinarySuffer(enemy), std::move(method));
}
// The opponent is accepted but unused, since the counter plan needs only the striking card.
void PlayGamePhysicalAttack::counter(RoundCard& o, RoundCard*, StepDone method) {
  play(o, planCounter(o), std::move(method));
}
void PlayGamePhysicalAttack::counterSuffer(RoundCard& enemy, StepDone method) {
  play(enemy, planCounterSuffer(enemy), std::move(method));
}
void PlayGamePhysicalAttack::ordinary3_1(RoundCard& o, RoundCard* enemy, StepDone method) {
  play(o, planOrdinary3_1(o, enemy), std::move(method));
}
void PlayGamePhysicalAttack::ordinarySuffer3_1(RoundCard& enemy, StepDone method) {
  play(enemy, planOrdinarySuffer3_1(enemy), std::move(method));
}
void PlayGamePhysicalAttack::ordinary3_2(RoundCard& o, RoundCard* enemy, StepDone method) {
  play(o, planOrdinary3_2(o, enemy), std::move(method));
}
void PlayGamePhysicalAttack::ordinarySuffer3_2(RoundCard& enemy, StepDone method) {
  play(enemy, planOrdinarySuffer3_2(enemy), std::move(method));
}
void PlayGamePhysicalAttack::ordinary3_3(RoundCard& o, RoundCard* enemy, StepDone method) {
  play(o, planOrdinary3_3(o, enemy), std::move(method));
}
int PlayGamePhysicalAttack::ordinarySuffer3_3(RoundCard& enemy, StepDone method) {
  return play(enemy, planOrdinarySuffer3_3(enemy), std::move(method));
}
int PlayGamePhysicalAttack::dodge(RoundCard& o, StepDone method) {
  return play(o, planDodge(o), std::move(method));
}
void PlayGamePhysicalAttack::ordinaryBack(RoundCard& o, StepDone method) {
  play(o, planOrdinaryBack(o), std::move(method));
}
void PlayGamePhysicalAttack::ordinary_3_Back(RoundCard& o, StepDone method) {
  play(o, planOrdinary_3_Back(o), std::move(method));
}

}  // namespace view::game

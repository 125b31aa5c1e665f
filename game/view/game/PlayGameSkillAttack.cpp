/*
 * Provides the caster's swell and the shakes of hit or buffed cards during skills, each built as a
 * plan around the card's home and run only while a replay plays. The buff shake differs from the
 * others in that its callback is timed by a frame count, not by the plan.
 */
#include "game/view/game/PlayGameSkillAttack.h"

#include <cmath>

#include "engine/value/Bind.h"
#include "ui/tween/FrameManage.h"

namespace view::game {

namespace {

// Seconds per swing of the shakes, so eight swings take 0.672 s.
constexpr double kBeat = 0.084;

void homeAndScale(MotionPlan& plan, const RoundCard& o) {
  plan.start.append({{"scaleX", 1}, {"scaleY", 1}, {"x", o.home().x}, {"y", o.home().y}});
}

}  // namespace

MotionPlan PlayGameSkillAttack::planOrdinary(const RoundCard& o) {
  MotionPlan plan;
  plan.start.emplace_back("rotation", 0);
  homeAndScale(plan, o);
  plan.step(0.25).to("scaleX", 1.4).to("scaleY", 1.4).ease(MotionEase::Out);
  plan.step(0.25, 0.42).to("scaleX", 1).to("scaleY", 1).ease(MotionEase::In).back();
  return plan;
}

MotionPlan PlayGameSkillAttack::planOrdinarySuffer(const RoundCard& o, double r) {
  MotionPlan plan;
  homeAndScale(plan, o);
  const auto h = o.home();
  // r selects one of four shakes: below 0.25 hops tilted -14, below 0.5 hops tilted 14, below 0.75
  // sways with negative turns, otherwise sways with positive ones.
  if (r < 0.5) {
    plan.start.emplace_back("rotation", r < 0.25 ? -14 : 14);
    // Even entries lift the card and odd ones drop it home, each hop lower than the last.
    const double lift[] = {16, 0, 12, 0, 8, 0, 4};
    for (size_t i = 0; i < 7; ++i)
      plan.step(kBeat).to("y", h.y - lift[i]).ease(i % 2 == 0 ? MotionEase::Out : MotionEase::In);
    plan.step(kBeat).to("y", h.y).to("rotation", 0).ease(MotionEase::In).back();
    return plan;
  }
  const double sign = r < 0.75 ? -1 : 1;
  const double dx[] = {-12, 12, -8, 8, -4};
  const double turn[] = {20, 16, 12, 8, 6};
  for (size_t i = 0; i < 5; ++i)
    plan.step(kBeat).to("x", h.x + dx[i]).to("rotation", sign * turn[i]).ease(i % 2 == 0 ? MotionEase::Out : MotionEase::In);
  plan.step(kBeat).to("x", h.x).to("rotation", 0).ease(MotionEase::In).back();
  return plan;
}

MotionPlan PlayGameSkillAttack::planOrdinaryBuffSuffer(const RoundCard& o) {
  MotionPlan plan;
  homeAndScale(plan, o);
  plan.start.emplace_back("rotation", 0);
  // The closing 0 brings the card back to its home x.
  for (double dx : {-4, 4, -3, 3, -2, 2, 0}) plan.step(kBeat).to("x", o.home().x + dx);
  return plan;
}

uint32_t PlayGameSkillAttack::buffShakeFrames(double speed) {
  // Speed 1 gives 15 frames, 2 gives 7, 3 gives 5; zero or less falls back to 15 and avoids the
  // division.
  return speed > 0 ? static_cast<uint32_t>(std::floor(15 / speed)) : 15;
}

void PlayGameSkillAttack::ordinary(RoundCard& o, StepDone method) {
  if (!game_.isPlay()) return;
  planOrdinary(o).run(o.display(), std::move(method));
}

int PlayGameSkillAttack::ordinarySuffer(RoundCard& o, StepDone method, double random) {
  if (!game_.isPlay()) return 0;
  // Zero stands for no value given, so a number is drawn from the board.
  const auto plan = planOrdinarySuffer(o, random == 0 ? game_.random() : random);
  plan.run(o.display(), std::move(method));
  return plan.lengthMs();
}

int PlayGameSkillAttack::ordinaryBuffSuffer(RoundCard& o, StepDone method) {
  if (!game_.isPlay()) return 0;
  const auto plan = planOrdinaryBuffSuffer(o);
  // The plan runs without a callback; the method is queued below by frames and may fire at a
  // different moment than the returned length suggests.
  plan.run(o.display(), nullptr);
  if (method) {
    ui::FrameManage::append(rt::makeFunction([method](rt::Args) {
                              method();
                              return rt::Value();
                            }),
                            buffShakeFrames(game_.playSpeed()));
  }
  return plan.lengthMs();
}

}  // namespace view::game

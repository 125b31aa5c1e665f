#pragma once
// MotionPlan: a card motion as data. The attack and skill motions first work out what they do (the state set
// at once, then the tween steps in order, with nominal durations at battle speed 1, pauses, easings and the
// step that calls back) and then hand the plan to the card's tween queue, which divides the times by the
// battle speed. Tests compare the plans; the queue is the one the whole battle shares.
//
// EXAMPLE:
//   MotionPlan plan;
//   plan.start = {{"scaleX", 1}, {"scaleY", 1}};
//   plan.step(0.125).to("x", 10).ease(MotionEase::In).callsBack = true;
//   plan.run(card, done);

#include <memory>
#include <string>
#include <utility>

#include "engine/base/SmallVector.h"
#include "engine/display/DisplayObject.h"
#include "game/view/game/StepDone.h"

namespace view::game {

enum class MotionEase { Default, In, Out };

// Values by name; a plan is made for every motion of a fight, so its lists live in the plan.
using MotionProps = rt::SmallVector<std::pair<std::string, double>, 4>;

struct MotionStep {
  double seconds = 0;
  double pause = 0;  // waited before the step
  MotionProps props;
  MotionEase easing = MotionEase::Default;
  bool callsBack = false;

  MotionStep& to(std::string name, double value) {
    props.emplace_back(std::move(name), value);
    return *this;
  }
  MotionStep& ease(MotionEase e) {
    easing = e;
    return *this;
  }
  MotionStep& back() {
    callsBack = true;
    return *this;
  }
  bool operator==(const MotionStep&) const = default;
};

using MotionSteps = rt::SmallVector<MotionStep, 6>;

struct MotionPlan {
  MotionProps start;
  MotionSteps steps;

  MotionStep& step(double seconds, double pause = 0) {
    steps.push_back(MotionStep{seconds, pause, {}, MotionEase::Default, false});
    return steps.back();
  }
  // The nominal length in milliseconds: every step and pause.
  int lengthMs() const;

  // Kills the card's queued steps, sets the starting state and queues the steps; `done` runs at the end of
  // the step marked for it, at once if there is no card. A motion this one cuts short reports its end then.
  void run(const std::shared_ptr<rt::DisplayObject>& card, StepDone done) const;

  // Takes the report the card's running motion owes, for one who kills its tweens to call once its own are set.
  static StepDone takeReport(const rt::DisplayObject& card);
  // The fight stopped with its tweens: the motions cut then owe nobody a report.
  static void forgetReports();

  bool operator==(const MotionPlan&) const = default;
};

}  // namespace view::game

#include "game/view/game/MotionPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/tween/TweenTarget.h"
#include "ui/tween/LiteInfo.h"
#include "ui/tween/LiteManage.h"

namespace view::game {

namespace {

// The report each card's running motion owes. A motion cut short by the next one on its card still reports:
// an effect whose striker is also its target waits on both motions, and a lost report would hang its round.
struct OwedMotion {
  std::weak_ptr<rt::DisplayObject> card;
  uint64_t id = 0;
  StepDone done;
};
struct Owed {
  std::vector<OwedMotion> motions;
  uint64_t lastId = 0;
};
Owed& owed() {
  static Owed state;
  return state;
}
RT_CLASS_WIDE_STATE([] { owed() = {}; });

template <typename Match>
StepDone takeOwedIf(Match match) {
  auto& motions = owed().motions;
  std::erase_if(motions, [](const OwedMotion& m) { return m.card.expired(); });
  for (auto it = motions.begin(); it != motions.end(); ++it)
    if (match(*it)) {
      StepDone done = std::move(it->done);
      motions.erase(it);
      return done;
    }
  return {};
}
StepDone takeOwed(const rt::DisplayObject& card) {
  return takeOwedIf([&](const OwedMotion& m) { return m.card.lock().get() == &card; });
}
StepDone takeOwed(uint64_t id) {
  return takeOwedIf([&](const OwedMotion& m) { return m.id == id; });
}

}  // namespace

StepDone MotionPlan::takeReport(const rt::DisplayObject& card) { return takeOwed(card); }

void MotionPlan::forgetReports() { owed().motions.clear(); }

int MotionPlan::lengthMs() const {
  double total = 0;
  for (const auto& s : steps) total += s.seconds + s.pause;
  return static_cast<int>(std::lround(total * 1000));
}

void MotionPlan::run(const std::shared_ptr<rt::DisplayObject>& card, StepDone done) const {
  if (!card) {
    if (done) done();  // nothing to move: over at once
    return;
  }
  StepDone cut = takeReport(*card);
  ui::LiteManage::killTweensOf(rt::TweenTargetKey(card));
  const rt::TweenTarget target(card);
  for (const auto& [name, value] : start) target.set(name, value);
  const bool reports = done && std::any_of(steps.begin(), steps.end(), [](const MotionStep& s) { return s.callsBack; });
  rt::TweenCallback onComplete;
  if (reports) {
    const uint64_t id = ++owed().lastId;
    owed().motions.push_back({card, id, std::move(done)});
    onComplete = [id] {
      if (auto call = takeOwed(id)) call();
    };
  }
  for (const auto& s : steps) {
    auto info = ui::LiteInfo::create();
    for (const auto& [name, value] : s.props) info->set(name, value);
    if (s.pause != 0) info->delay = s.pause;
    if (s.easing == MotionEase::In) info->ease = rt::Ease::circIn();
    if (s.easing == MotionEase::Out) info->ease = rt::Ease::circOut();
    if (s.callsBack && reports) info->onComplete = onComplete;
    ui::LiteManage::append(card, s.seconds, info);
  }
  // Whoever waited on the motion this one cut short hears of its end now, the card already on its new way.
  if (cut) cut();
}

}  // namespace view::game

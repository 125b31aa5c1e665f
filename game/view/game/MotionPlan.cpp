#include "game/view/game/MotionPlan.h"

#include <cmath>

#include "engine/tween/TweenTarget.h"
#include "ui/tween/LiteInfo.h"
#include "ui/tween/LiteManage.h"

namespace view::game {

int MotionPlan::lengthMs() const {
  double total = 0;
  for (const auto& s : steps) total += s.seconds + s.pause;
  return static_cast<int>(std::lround(total * 1000));
}

void MotionPlan::run(const std::shared_ptr<rt::DisplayObject>& card, StepDone done) const {
  if (!card) return;
  ui::LiteManage::killTweensOf(rt::TweenTargetKey(card));
  const rt::TweenTarget target(card);
  for (const auto& [name, value] : start) target.set(name, value);
  for (const auto& s : steps) {
    auto info = ui::LiteInfo::create();
    for (const auto& [name, value] : s.props) info->set(name, value);
    if (s.pause != 0) info->delay = s.pause;
    if (s.easing == MotionEase::In) info->ease = rt::Ease::circIn();
    if (s.easing == MotionEase::Out) info->ease = rt::Ease::circOut();
    if (s.callsBack && done) info->onComplete = done;
    ui::LiteManage::append(card, s.seconds, info);
  }
}

}  // namespace view::game

/*
 * Carries the queues' tweens to the engine's tween manager, unless another service has been
 * installed. LiteList reaches it through current() at each use, so a change takes effect with the
 * next call.
 */
#include "ui/tween/LiteTweenService.h"

#include "engine/base/ClassWideState.h"
#include "engine/tween/TweenManager.h"
#include "frame/g.h"

namespace ui {
namespace {

class EngineTweenService final : public LiteTweenService {
 public:
  void to(const rt::TweenTarget& target, double seconds, const LiteInfo& info,
          rt::InlineFunction<void()> done) override {
    auto* manager = frame::g::tweensOrNull();
    if (!manager) return;
    rt::TweenVars vars;
    vars.delay = info.delay.value_or(0);
    if (info.ease) vars.ease = *info.ease;
    // Starting a step leaves other tweens of the target running; order within a queue comes from
    // LiteList starting one step at a time.
    vars.overwrite = rt::TweenOverwrite::None;
    vars.onComplete = rt::TweenCallback(std::move(done));
    manager->to(target, seconds, info.props, std::move(vars));
  }
  void killTweensOf(const rt::TweenTargetKey& target, bool complete) override {
    if (auto* manager = frame::g::tweensOrNull())
      manager->killTweensOf(target, complete ? rt::KillMode::JumpToEnd : rt::KillMode::Stop);
  }
};

// Not owned: the service must outlive its installation. Null selects the engine's.
LiteTweenService* installed = nullptr;

}  // namespace

LiteTweenService& LiteTweenService::current() {
  static EngineTweenService engine;
  return installed ? *installed : engine;
}

void LiteTweenService::install(LiteTweenService* service) { installed = service; }

}  // namespace ui

RT_CLASS_WIDE_STATE([] { ::ui::LiteTweenService::install(nullptr); });

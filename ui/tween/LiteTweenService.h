#pragma once
// The two operations of the tween service that the tween queues use, behind an interface so tests can
// record the calls. The default goes to the framework's TweenManager, frame::g::tweens().

#include <memory>

#include "engine/base/InlineFunction.h"
#include "engine/tween/TweenTarget.h"
#include "ui/tween/LiteInfo.h"

namespace ui {

class LiteTweenService {
 public:
  virtual ~LiteTweenService() = default;
  // Tweens the target toward info's values over `seconds` after info's delay, then calls `done` once.
  virtual void to(const rt::TweenTarget& target, double seconds, const LiteInfo& info, rt::InlineFunction<void()> done) = 0;
  // Ends the target's tweens (at their end values when `complete`) without calling back.
  virtual void killTweensOf(const rt::TweenTargetKey& target, bool complete) = 0;

  // The service in use; the engine's by default. Installing null restores the default.
  static LiteTweenService& current();
  static void install(LiteTweenService* service);
};

}  // namespace ui

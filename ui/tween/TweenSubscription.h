#pragma once
// A tween or delayed call held as a Subscription: resetting or destroying the token stops it where it is,
// with no callback. The token does not keep the tween alive; one that has ended is left alone.
//
// EXAMPLE:
//   hold_ = ui::tweenSubscription(tweens.delayedCall(2, [this] { fly(); }));   // stops with hold_

#include <memory>

#include "engine/base/Subscription.h"
#include "engine/tween/Tween.h"

namespace ui {

inline rt::Subscription tweenSubscription(const std::shared_ptr<rt::Tween>& tween) {
  if (!tween) return {};
  return rt::Subscription([weak = std::weak_ptr<rt::Tween>(tween)] {
    if (auto t = weak.lock()) t->kill();
  });
}

}  // namespace ui

/*
 * Prefers the native callable; otherwise passes the stored arguments to function_.
 */
#include "engine/tween/TweenCallback.h"

namespace rt {

void TweenCallback::operator()() const {
  if (native_) {
    native_();
  } else if (function_) {
    function_(Args(args_.data(), args_.size()));
  }
}

}  // namespace rt

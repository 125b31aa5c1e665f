#pragma once
// The runtime services the handlers and helpers use, looked up in one place.

namespace rt {
class TweenManager;
}

namespace handle {

// The tween service the helpers animate on.
rt::TweenManager& tweens();

}  // namespace handle

#include "game/handle/Services.h"

#include "engine/tween/TweenManager.h"

namespace handle {

rt::TweenManager& tweens() { return rt::TweenManager::current(); }

}  // namespace handle

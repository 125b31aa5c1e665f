#include "game/handle/Services.h"

#include "engine/tween/TweenManager.h"
#include "frame/g.h"

namespace handle {

rt::TweenManager& tweens() { return frame::g::tweens(); }

}  // namespace handle

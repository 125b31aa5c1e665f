#include "game/control/ControlLoop.h"

#include "engine/app/FrameLoop.h"

namespace game::control {

rt::FrameLoop& controlLoop() { return rt::FrameLoop::current(); }

}  // namespace game::control

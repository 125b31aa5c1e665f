/*
 * Forwards to the frame layer's global loop, returned by reference and not owned.
 */
#include "game/control/ControlLoop.h"

#include "engine/app/FrameLoop.h"
#include "frame/g.h"

namespace game::control {

rt::FrameLoop& controlLoop() { return frame::g::loop(); }

}  // namespace game::control

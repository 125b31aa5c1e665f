#pragma once
// The frame loop the controllers of this library run their timers on, for the factories that make them.
// The one place that finds it; the controllers themselves take the loop as a constructor argument.

namespace rt {
class FrameLoop;
}

namespace game::control {

rt::FrameLoop& controlLoop();

}  // namespace game::control

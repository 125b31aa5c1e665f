#pragma once
// Any registered class as a tween target: its numeric (and Boolean, as 1 or 0) properties are read and
// written by name through the class registry's bound members. Held weakly, like every target.
//
// EXAMPLE:
//   tweens.to(rt::registeredTweenTarget(model), 0.5, std::move(vars));   // model: shared_ptr<NativeObject>

#include <memory>

#include "engine/tween/TweenTarget.h"

namespace rt {

class NativeObject;

// Reads and writes through ClassRegistry::instance() at each step, so a registry reset between steps is
// seen at once.
TweenTarget registeredTweenTarget(const std::shared_ptr<NativeObject>& object);

}  // namespace rt

#pragma once
// The toasts of the handlers and helpers, through the tips controller the start-up hands in.

#include <cstdint>
#include <vector>

#include "engine/value/Value.h"

namespace handle {

// A toast of the tips controller the shell handed the login's handlers: kind 0 with a language id and its
// fill-in values. Without the controller the toast is logged as skipped.
void tipsRun(uint32_t kind, const std::vector<rt::Value>& args);

}  // namespace handle

#pragma once
// The toasts of the handlers and helpers, through the tips controller the start-up hands in.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/value/Value.h"

namespace handle {

// A toast of the tips controller: kind 0 with a language id and its fill-in values. The start-up hands in
// the controller's run; until then a toast is logged as skipped.
using TipsRun = std::function<void(uint32_t kind, const std::vector<rt::Value>& args)>;
void setTipsRun(TipsRun run);
void tipsRun(uint32_t kind, const std::vector<rt::Value>& args);

}  // namespace handle

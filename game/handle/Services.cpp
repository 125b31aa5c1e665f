/*
 * Locks the controller reference held by the login handlers for each toast, so one already gone
 * leaves a log line.
 */
#include "game/handle/Services.h"

#include "frame/g.h"
#include "game/handle/LoginHandlers.h"

namespace handle {

void tipsRun(uint32_t kind, const std::vector<rt::Value>& args) {
  if (auto toasts = LoginHandlers::current().needs().toasts.lock()) {
    toasts->run(kind, args);
    return;
  }
  frame::g::mlog("tips_run 没有提示控制器 : " + (args.empty() ? std::string() : args.front().toString()));
}

}  // namespace handle

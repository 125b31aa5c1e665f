#include "game/handle/Services.h"

#include "engine/base/ClassWideState.h"
#include "frame/g.h"

namespace handle {
namespace {

TipsRun& tipsSink() {
  static TipsRun run;
  return run;
}

void resetTipsRun() { tipsSink() = nullptr; }

}  // namespace

RT_CLASS_WIDE_STATE(resetTipsRun);

void setTipsRun(TipsRun run) { tipsSink() = std::move(run); }

void tipsRun(uint32_t kind, const std::vector<rt::Value>& args) {
  if (const auto& run = tipsSink()) {
    run(kind, args);
    return;
  }
  frame::g::mlog("tips_run 没有提示控制器 : " + (args.empty() ? std::string() : args.front().toString()));
}

}  // namespace handle

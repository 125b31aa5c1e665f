#include "game/ane/Resubmission.h"

#include "engine/app/FrameLoop.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"

namespace ane {
namespace {

std::optional<rt::Function> published(const std::string& name) {
  const rt::Value named = frame::g::bridge().getObjByName(name, false);
  if (const rt::Function* handler = named.asFunction()) return *handler;
  return std::nullopt;
}

}  // namespace

std::optional<rt::Function> ReceiptHandlerWait::find(std::string_view name, std::function<void()> retry) {
  const std::string key(name);
  if (auto handler = published(key)) {
    wait_.reset();
    return handler;
  }
  if (!wait_.active() && frame::g::loopOrNull()) {
    wait_ = frame::g::loop().setInterval(kPollMs, [this, key, retry = std::move(retry)] {
      if (!published(key)) return;
      // The retry may look again at once: this wait is over first.
      const auto again = retry;
      wait_.reset();
      again();
    });
  }
  return std::nullopt;
}

}  // namespace ane

#include "engine/device/ApplicationExit.h"

#include "engine/app/FrameLoop.h"
#include "engine/base/ClassWideState.h"

namespace rt {
namespace {

std::optional<int>& code() {
  static std::optional<int> value;
  return value;
}

}  // namespace

void ApplicationExit::exit(FrameLoop& loop, int exitCode) {
  code() = exitCode;
  loop.quit();
}

std::optional<int> ApplicationExit::requestedCode() { return code(); }

void ApplicationExit::resetForTesting() { code().reset(); }

}  // namespace rt

RT_CLASS_WIDE_STATE(::rt::ApplicationExit::resetForTesting);

#include "engine/device/KeepAwake.h"

#include "engine/base/ClassWideState.h"

#include <SDL.h>

namespace rt {
namespace {

bool& flag() {
  static bool on = false;
  return on;
}

}  // namespace

void KeepAwake::setEnabled(bool on) {
  flag() = on;
  // Without a video subsystem there is no screen saver to govern.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

bool KeepAwake::enabled() { return flag(); }

void KeepAwake::resetForTesting() { flag() = false; }

}  // namespace rt

RT_CLASS_WIDE_STATE(::rt::KeepAwake::resetForTesting);

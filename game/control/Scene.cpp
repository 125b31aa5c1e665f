#include "game/control/Scene.h"

#include <string>

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/ControlKeys.h"
#include "game/control/SceneSlide.h"

namespace scene {

namespace keys = game::control::keys;

void switchModule(std::string_view item, bool topMask) {
  // The flag goes along only when set, as the modules' own calls give it.
  if (topMask) frame::g::event().runEventBridge(keys::kSwitchModule, std::string(item), true);
  else frame::g::event().runEventBridge(keys::kSwitchModule, std::string(item));
}

void slideModuleAway() { frame::g::event().runEventBridge(keys::kSlideModuleAway); }

void slideModuleBack() { frame::g::event().runEventBridge(keys::kSlideModuleBack); }

std::shared_ptr<rt::NativeObject> openWindow(std::string_view item) {
  // Every handler of the key answers; the stage's answer is the one window among them.
  for (const rt::Value& answer : frame::g::event().runEventBridge(keys::kPopWindow, std::string(item)))
    if (auto window = answer.nativeRef()) return window;
  return nullptr;
}

void closeWindow(const std::shared_ptr<rt::NativeObject>& window) {
  if (window) frame::g::event().runEventBridge(keys::kCloseWindow, rt::Value(window));
}

void closeAllWindows() { frame::g::event().runEventBridge(keys::kCloseAllWindows); }

}  // namespace scene

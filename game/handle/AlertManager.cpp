#include "game/handle/AlertManager.h"

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/handle/HandleKeys.h"

namespace handle {

std::shared_ptr<app::IGameAlert> AlertManager::getAlert() {
  // The tutorial view answers the same key with nothing: the first answer that is an alert counts.
  for (const rt::Value& answer : frame::g::event().runEventBridge(keys::kPopWindow, keys::kGameAlert)) {
    auto native = answer.nativeRef();
    if (auto* alert = dynamic_cast<app::IGameAlert*>(native.get()))
      return std::shared_ptr<app::IGameAlert>(native, alert);
  }
  return nullptr;
}

}  // namespace handle

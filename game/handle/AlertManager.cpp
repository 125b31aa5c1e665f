/*
 * Opens the window registered under kGameAlert through the scene and returns it as IGameAlert.
 */
#include "game/handle/AlertManager.h"

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/handle/HandleKeys.h"

namespace handle {

std::shared_ptr<app::IGameAlert> AlertManager::getAlert() {
  return scene::openWindowAs<app::IGameAlert>(keys::kGameAlert);
}

}  // namespace handle

/*
 * Opens the shared game alert from a layout and builds the prompt catalogue that uses it. The
 * catalogue reaches the alert, the tables and the failure alerts only through its hooks, which
 * fetch their targets at each call.
 */
#include "game/app/BuyAlertController.h"

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/app/IGameAlert.h"
#include "game/app/MainFrame.h"
#include "game/control/ControlKeys.h"
#include "game/control/Scene.h"

namespace app {

rt::Value showGameAlert(const game::control::AlertLayout& layout) {
  namespace keys = game::control::keys;
  auto window = scene::openWindow(keys::kGameAlert);
  // The cast gives null both for a missing window and for one that is not an IGameAlert, so either
  // case falls through to the null result.
  if (auto* alert = dynamic_cast<IGameAlert*>(window.get())) {
    alert->setTitle(layout.title);
    alert->setContent(layout.content);
    alert->setClickClose(layout.clickClose);
    for (const auto& b : layout.buttons) alert->addButton(b.labelId, b.handler);
    if (!layout.closeButtonVisible) alert->setCloseBtnVisible(false);
    return rt::Value(window);
  }
  return rt::Value::null();
}

std::shared_ptr<Controller> makeControlBuyAlert(MainFrame& frame, ControllerStart&) {
  auto& all = AllData::getInstance();
  game::control::ControlBuyAlert::Hooks hooks;
  hooks.showAlert = showGameAlert;
  hooks.guildWarInfo = [&frame]() -> game::net::SC_PACK_GUILD_FIGHTING_INFO_RS* {
    auto& handlers = frame.neighbours().handlers;
    // The pointer is borrowed from the handlers and is null while there are none, so callers must
    // check it.
    return handlers ? handlers->guildWarInfo() : nullptr;
  };
  hooks.read = [] { return AllData::getInstance().readPointer(); };
  hooks.socketError = [](uint32_t code) { AllData::getInstance().socketError(code); };
  hooks.socketIdError = [] { AllData::getInstance().socketIdError(); };
  hooks.outcomeUnknown = [] { AllData::getInstance().outcomeUnknown(); };
  hooks.connectFailed = [] { AllData::getInstance().connectFailed(); };
  return std::make_shared<HeldBuyAlert>(game::control::ControlBuyAlert::create(all.info(), all.sys(), std::move(hooks)));
}

}  // namespace app

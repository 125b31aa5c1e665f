/*
 * Hands the shell makers instead of finished objects: fillStartup only stores them in the options,
 * and each object is built when its maker is called. The login handlers get their screen controls
 * as functions too, so they can show a tick box or an alert without building either themselves.
 */
#include "game/view/Neighbours.h"

#include "game/app/HeldController.h"
#include "game/app/Prompts.h"
#include "game/handle/FastFightManager.h"
#include "game/handle/LoginHandlers.h"
#include "game/handle/RoleCardCount.h"
#include "game/view/components/CheckBox.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/ControlRectUtils.h"
#include "game/view/components/NineRects.h"

namespace view {
namespace {

handle::SweepCheckBox sweepCheckBox() {
  auto box = components::CheckBox::create();
  // Both functions hold the box weakly and so do not keep it alive: once it is gone, the first
  // answers false and the second does nothing.
  std::weak_ptr<components::CheckBox> weak = box;
  return {box, [weak] {
            auto b = weak.lock();
            return b && b->checked();
          },
          [weak](bool on) {
            if (auto b = weak.lock()) b->setChecked(on);
          }};
}

}  // namespace

std::shared_ptr<game::control::LoginHandlers> makeLoginHandlers(const game::control::HandlerNeeds& needs) {
  handle::ScreenParts parts;
  parts.sweepCheckBox = sweepCheckBox;
  parts.alert = [](const app::PromptOptions& dialog) { services().alert(dialog); };
  return handle::LoginHandlers::create(needs, std::move(parts));
}

void fillStartup(app::StartupOptions& options) {
  options.loginHandlers = makeLoginHandlers;
  options.makers["roleCardCount"] = [](app::MainFrame&, app::ControllerStart&) -> std::shared_ptr<app::Controller> {
    // Each call makes a fresh count object, whereas the registry below is the shared one.
    return std::make_shared<app::Held<handle::RoleCardCount>>(std::make_shared<handle::RoleCardCount>());
  };
  options.makers["controlRectUtils"] = [](app::MainFrame&, app::ControllerStart&) -> std::shared_ptr<app::Controller> {
    // The screens' own registry: one for the run.
    return std::make_shared<app::Held<components::ControlRectUtils>>(components::sharedNineRects());
  };
}

}  // namespace view

/*
 * Opens an alert from language keys and a list of buttons, wiring each button to a function that
 * runs when it is tapped. warNotice() is the one-button case and goes through warAlert(), so both
 * give null when no alert is to be had.
 */
#include "game/view/bangzhan/WarAlerts.h"

#include "engine/value/Bind.h"
#include "game/control/Scene.h"
#include "game/handle/AlertManager.h"
#include "game/view/Lang.h"
#include "game/view/bangzhan/BangZhanKeys.h"

namespace view::bangzhan {

std::shared_ptr<app::IGameAlert> warAlert(std::string_view title, std::string_view text,
                                          const std::vector<std::string>& fill, std::vector<WarButton> buttons,
                                          bool clickClose) {
  auto alert = handle::AlertManager::getAlert();
  if (!alert) return nullptr;
  std::vector<rt::Value> values(fill.begin(), fill.end());
  alert->setTitle(lang(std::string(title)));
  alert->setContent(lang(std::string(text), values));
  alert->setClickClose(clickClose);
  // The alert is handed the button functions, so a strong pointer inside them could keep it alive
  // for good.
  std::weak_ptr<app::IGameAlert> weak = alert;
  for (auto& b : buttons) {
    // The button is captured by value, because the vector ends with this call while a tap comes
    // later.
    alert->addButton(std::string(b.text), rt::makeFunction([weak, b](rt::Args) -> rt::Value {
      if (!b.keepsOpen)
        if (auto a = weak.lock()) scene::closeWindow(std::dynamic_pointer_cast<rt::NativeObject>(a));
      if (b.action) b.action();
      return {};
    }));
  }
  return alert;
}

std::shared_ptr<app::IGameAlert> warNotice(std::string_view title, std::string_view text,
                                           const std::vector<std::string>& fill) {
  return warAlert(title, text, fill, {WarButton{keys::kTextOk}});
}

}  // namespace view::bangzhan

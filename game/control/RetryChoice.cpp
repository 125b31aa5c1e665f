/*
 * Gathers the alert's four texts, then puts the alert up or takes it down. The only state is
 * alert_: show sets it once the alert is configured, and answered or dismiss clears it.
 */
#include "game/control/RetryChoice.h"

#include <utility>

#include "engine/value/Bind.h"
#include "game/control/ControlKeys.h"
#include "ui/kit/Alert.h"
#include "ui/kit/MuroSkin.h"

namespace game::control {

RetryChoice::Texts RetryChoice::connectFailed(const Lookup& text) {
  return {text(keys::kConnectFailTitle), text(keys::kConnectFailContent), text(keys::kConnectFailRetry),
          text(keys::kConnectFailExit)};
}

RetryChoice::Texts RetryChoice::sendFailed(const Lookup& text) {
  return {text(keys::kSendFailTitle), text(keys::kSendFailContent), text(keys::kSendFailRetry),
          text(keys::kSendFailExit)};
}

// On false, alert_ is as it was and neither callback will run, so the caller still has to settle
// the request.
bool RetryChoice::show(const Texts& texts, std::function<void()> yes, std::function<void()> exit) {
  if (!ui::MuroSkin::ready()) return false;
  auto alert = ui::MuroSkin::alert("", texts.title, texts.content);
  if (!alert) return false;
  alert->config.canClose(false)
      .hasBtYes(true)
      .btYesText(rt::Value(texts.yes))
      .btYesMethod(rt::Value(rt::makeFunction(std::move(yes))))
      .hasBtExit(true)
      .btExitText(rt::Value(texts.exit))
      .btExitMethod(rt::Value(rt::makeFunction(std::move(exit))));
  alert->reLoadConfig();
  alert_ = alert;
  return true;
}

void RetryChoice::dismiss() {
  if (!alert_) return;
  // alert_ is emptied before the alert is destroyed, so a call back into this object from there
  // finds nothing waiting and a second dismiss returns at once.
  auto alert = std::move(alert_);
  alert_.reset();
  ui::MuroSkin::destroyComponent(alert);
}

}  // namespace game::control

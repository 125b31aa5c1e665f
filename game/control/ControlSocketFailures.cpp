#include "game/control/ControlSocket.h"

#include <string>

#include "engine/value/Bind.h"
#include "frame/g.h"
#include "game/control/ControlKeys.h"
#include "ui/kit/Alert.h"
#include "ui/kit/MuroSkin.h"

// What the connection does when a request fails: sends it again while its repeats last, then ends it, or
// first asks the player in the retry alert whether to try again or give the queue up.

namespace game::control {

void ControlSocket::failed(FailKind kind) {
  if (!item_ || item_->ended() || alert_ || destroyed_) return;
  ++item_->failures;
  if (item_->failures > item_->flags().repeat) {
    finalFailure(kind);
    return;
  }
  frame::g::log().pushLog(this, frame::LogType::_SocketInfo,
                          kind == FailKind::Io ? "Socket IO错误,正在重发!" : "Socket数据包超时啦,正在重发!");
  pushRun();
}

void ControlSocket::finalFailure(FailKind kind) {
  item_->failures = 0;  // a retry from the alert starts a fresh count
  replyTimer_.reset();
  const std::string times = std::to_string(item_->flags().repeat);
  frame::g::log().pushLog(this, frame::LogType::_SocketInfo,
                          kind == FailKind::Io ? "Socket IO错误,超过了最大限度" + times + "次,队列将被清理!"
                                               : "Socket数据包超时啦,超过了最大限度" + times + "次,队列将被清理!");
  if (item_->flags().alertOnFailure &&
      showChoice(startText(keys::kSendFailTitle), startText(keys::kSendFailContent), startText(keys::kSendFailRetry),
                 startText(keys::kSendFailExit)))
    return;
  failItem(kind == FailKind::Io ? "io error" : "timed out");
}

void ControlSocket::failItem(std::string_view why) {
  auto item = item_;
  replyTimer_.reset();
  inFlight_ = false;
  item->fail(why);
  run();
}

bool ControlSocket::showChoice(std::string title, std::string content, std::string yes, std::string exit) {
  if (!ui::MuroSkin::ready()) return false;
  auto alert = ui::MuroSkin::alert("", title, content);
  if (!alert) return false;
  std::weak_ptr<ControlSocket> weak = sharedAs(this);
  std::weak_ptr<SocketItem> which = item_;
  alert->config.canClose(false)
      .hasBtYes(true)
      .btYesText(rt::Value(yes))
      .btYesMethod(rt::Value(rt::makeFunction([weak, which] {
        auto self = weak.lock();
        auto item = which.lock();
        if (self && item) self->retry(item);
      })))
      .hasBtExit(true)
      .btExitText(rt::Value(exit))
      .btExitMethod(rt::Value(rt::makeFunction([weak, which] {
        auto self = weak.lock();
        auto item = which.lock();
        if (self && item) self->clearLib(item);
      })));
  alert->reLoadConfig();
  alert_ = alert;
  return true;
}

void ControlSocket::retry(const std::shared_ptr<SocketItem>& item) {
  if (item != item_ || item->ended() || !alert_) return;
  alert_.reset();
  pushRun();
}

void ControlSocket::clearLib(const std::shared_ptr<SocketItem>& item) {
  if (item != item_ || item->ended() || !alert_) return;
  alert_.reset();
  std::deque<std::shared_ptr<SocketItem>> dropped;
  dropped.swap(queue_);
  replyTimer_.reset();
  inFlight_ = false;
  item->fail("given up");
  for (const auto& d : dropped) d->fail("queue cleared");
  run();
}

void ControlSocket::dismissAlert() {
  if (!alert_) return;
  auto alert = std::move(alert_);
  alert_.reset();
  ui::MuroSkin::destroyComponent(alert);
}

}  // namespace game::control

#include "game/control/ControlSocket.h"

#include <string>

#include "frame/g.h"

// What the connection does when a request fails: sends it again while its repeats last, then ends it, or
// first asks the player in the retry alert whether to try again or give the queue up.

namespace game::control {

void ControlSocket::failed(FailKind kind) {
  if (!item_ || item_->ended() || choice_.waiting() || destroyed_) return;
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
  if (item_->flags().alertOnFailure && showChoice(RetryChoice::sendFailed(hooks_.startText))) return;
  failItem(kind == FailKind::Io ? "io error" : "timed out");
}

void ControlSocket::failItem(std::string_view why) {
  auto item = item_;
  replyTimer_.reset();
  inFlight_ = false;
  item->fail(why);
  run();
}

bool ControlSocket::showChoice(const RetryChoice::Texts& texts) {
  std::weak_ptr<ControlSocket> weak = sharedAs(this);
  std::weak_ptr<SocketItem> which = item_;
  auto answer = [weak, which](void (ControlSocket::*step)(const std::shared_ptr<SocketItem>&)) {
    return [weak, which, step] {
      auto self = weak.lock();
      auto item = which.lock();
      if (self && item) (self.get()->*step)(item);
    };
  };
  return choice_.show(texts, answer(&ControlSocket::retry), answer(&ControlSocket::clearLib));
}

void ControlSocket::retry(const std::shared_ptr<SocketItem>& item) {
  if (item != item_ || item->ended() || !choice_.waiting()) return;
  choice_.answered();
  pushRun();
}

void ControlSocket::clearLib(const std::shared_ptr<SocketItem>& item) {
  if (item != item_ || item->ended() || !choice_.waiting()) return;
  choice_.answered();
  std::deque<std::shared_ptr<SocketItem>> dropped;
  dropped.swap(queue_);
  replyTimer_.reset();
  inFlight_ = false;
  item->fail("given up");
  for (const auto& d : dropped) d->fail("queue cleared");
  run();
}

}  // namespace game::control

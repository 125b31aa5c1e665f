#include "game/control/ControlSocket.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/app/FrameLoop.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/model/info_user.h"
#include "lib/data/CustomByteArray.h"
#include "lib/net/SocketBata.h"

// What the connection does with the bytes that arrive: frames them, tells which message answers the request
// in hand and which it drops, and keeps the header's tokens.

namespace game::control {
namespace {

std::string num(uint64_t v) { return std::to_string(v); }

size_t hashOf(std::span<const uint8_t> bytes) {
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

void ControlSocket::dataHandler() {
  doTime_ = loop_.now();
  if (!socket_ || socket_->bytesAvailable() == 0) return;
  auto keep = sharedAs(this);
  scratch_.clear();
  socket_->readBytes(scratch_, 0, 0);
  reader_.append(scratch_.data());
  // A handler may close or replace the connection; then the rest of the bytes are gone with it.
  const lib::SocketBata* current = socket_.get();
  while (socket_ && socket_.get() == current && takeMessage()) {
  }
}

bool ControlSocket::takeMessage() {
  const auto status = reader_.next();
  if (status == PackageReader::Status::NeedMore) {
    if (reader_.buffered() > 0)
      frame::g::log().pushLog(this, frame::LogType::_SocketInfo,
                              "↓↓↓ ID : 0 " + addressText() + " size:" + num(reader_.buffered()) + "/" +
                                  num(reader_.declared()));
    return false;
  }
  if (status == PackageReader::Status::Corrupt) {
    frame::g::log().pushLog(this, frame::LogType::_ErrorLog,
                            "Socket 包头长度错误 : " + num(reader_.declared()) + " " + addressText());
    const bool inFlight = item_ && !item_->ended() && !alert_ && item_->awaitsReply();
    close();
    if (inFlight) failed(FailKind::Io);
    return false;
  }
  const PackageHead head = reader_.head();
  auto user = info_.user();
  const bool foreignUser = head.id == 6 && head.userId != user.id();
  // The header's tokens are the server's word for the connection, whichever request the message answers;
  // a reply that serves another user gives none.
  if (!foreignUser) takeHeaderValues(head);
  if (const Drop drop = dropReason(head.id); drop != Drop::None) {
    forgetOwed(head.id);
    frame::g::log().pushLog(this, frame::LogType::_Warning,
                            "Socket 丢弃不属于当前请求的包 : ID : " + num(head.id) + " size:" +
                                num(reader_.body().size()) + " " + std::string(dropText(drop)));
    return true;
  }
  const bool own = head.id == item_->replyId();
  auto body = lib::CustomByteArray::create();
  body->setEndian(rt::Endian::Little);
  body->writeBytes(reader_.body());
  body->setPosition(0);
  const ReplyCopy copy = item_->isCopy(head.id, *body);
  // A repeat with no reply behind it is the request's own: a genuine reply may match an earlier one.
  if (copy == ReplyCopy::Stale || (copy == ReplyCopy::Repeat && reader_.nextWholeId() == head.id)) {
    // Its own reply is still to come: the reply timer keeps running for it.
    frame::g::log().pushLog(this, frame::LogType::_Warning,
                            "Socket 丢弃重复的回复 : ID : " + num(head.id) + " size:" + num(body->length()));
    return true;
  }
  body->setPosition(0);
  forgetOwed(static_cast<uint16_t>(item_->replyId()));
  // Only a reply taken as its request's answer has copies: a reply of another id may come again, each time
  // for the handler's id check.
  if (own) rememberTaken(head.id);
  if (foreignUser) {
    frame::g::log().pushLog(this, frame::LogType::_Warning,
                            "Socket 进入游戏的用户不符 : " + num(head.userId) + " != " + num(user.id()));
    auto item = item_;
    close();  // this connection serves another user
    if (hooks_.socketIdError) hooks_.socketIdError();
    item->fail("another user");
    run();
    return false;
  }
  inFlight_ = false;
  replyTimer_.reset();
  closeWaiting();
  if (frame::g::log().isLog)
    frame::g::log().pushLog(this, frame::LogType::_SocketInfo,
                            "↓ ID : " + num(head.id) + " " + addressText() + " size:" + num(body->length()));
  dismissAlert();
  auto item = item_;
  item->reply(head.id, std::move(body));
  run();
  return true;
}

ControlSocket::Drop ControlSocket::dropReason(uint16_t id) {
  if (!item_ || item_->ended() || !item_->awaitsReply()) return Drop::NothingAwaited;
  if (reader_.stale()) return Drop::BeganBeforeWrite;
  if (id == item_->replyId()) return Drop::None;
  const double since = loop_.now() - kLateReplyMs;
  std::erase_if(owed_, [since](const Owed& o) { return o.at < since; });
  if (std::any_of(owed_.begin(), owed_.end(), [id](const Owed& o) { return o.replyId == id; })) return Drop::LateAnswer;
  if (repeatsTaken(id)) return Drop::CopyOfTaken;
  return Drop::None;
}

std::string_view ControlSocket::dropText(Drop drop) {
  switch (drop) {
    case Drop::None:
      return "";
    case Drop::NothingAwaited:
      return "无请求等待";
    case Drop::BeganBeforeWrite:
      return "写入之前开始";
    case Drop::LateAnswer:
      return "早先写入的迟到应答";
    case Drop::CopyOfTaken:
      return "已收回复的副本";
  }
  return "";
}

void ControlSocket::forgetOwed(uint16_t replyId) {
  auto it = std::find_if(owed_.begin(), owed_.end(), [replyId](const Owed& o) { return o.replyId == replyId; });
  if (it != owed_.end()) owed_.erase(it);
}

bool ControlSocket::repeatsTaken(uint16_t id) const {
  const auto body = reader_.body();
  return std::any_of(taken_.begin(), taken_.end(), [&](const Taken& t) {
    return t.id == id && t.size == body.size() && t.hash == hashOf(body);
  });
}

void ControlSocket::rememberTaken(uint16_t id) {
  constexpr size_t kKept = 4;
  const auto body = reader_.body();
  taken_.push_back({id, body.size(), hashOf(body)});
  if (taken_.size() > kKept) taken_.pop_front();
}

void ControlSocket::takeHeaderValues(const PackageHead& head) {
  if (head.id == 2 && head.addressToken != saveIp_) {
    frame::g::log().pushLog(this, frame::LogType::_Warning, "包头IP由 " + num(saveIp_) + " 改为:" + num(head.addressToken));
    saveIp_ = head.addressToken;
  }
  if (head.id == 4) info_.user().setId(head.userId);
  if (head.portToken == savePort_) return;
  frame::g::log().pushLog(this, frame::LogType::_Warning, "端口IP由 " + num(savePort_) + " 改为:" + num(head.portToken));
  savePort_ = head.portToken;
}

}  // namespace game::control

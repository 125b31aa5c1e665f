#include "game/control/ControlSocket.h"

#include <optional>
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
    const bool inFlight = item_ && !item_->ended() && !choice_.waiting() && item_->awaitsReply();
    close();
    if (inFlight) failed(FailKind::Io);
    return false;
  }
  const PackageHead head = reader_.head();
  auto user = info_.user();
  const bool foreignUser = head.id == 6 && head.userId != user.id();
  // The header's tokens are the server's word for the connection, whichever request the message answers;
  // a reply that serves another user gives none.
  if (!foreignUser) {
    for (const auto& line : tokens_.take(head)) frame::g::log().pushLog(this, frame::LogType::_Warning, line);
    if (head.id == 4) user.setId(head.userId);
  }
  const bool awaited = item_ && !item_->ended() && item_->awaitsReply();
  const auto replyId = awaited ? std::optional<uint16_t>(static_cast<uint16_t>(item_->replyId())) : std::nullopt;
  if (const auto drop = ledger_.dropReason(head.id, reader_.body(), replyId, reader_.stale(), loop_.now());
      drop != ReplyLedger::Drop::None) {
    ledger_.answered(head.id);
    frame::g::log().pushLog(this, frame::LogType::_Warning,
                            "Socket 丢弃不属于当前请求的包 : ID : " + num(head.id) + " size:" +
                                num(reader_.body().size()) + " " + std::string(ReplyLedger::dropText(drop)));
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
  ledger_.answered(static_cast<uint16_t>(item_->replyId()));
  // Only a reply taken as its request's answer has copies: a reply of another id may come again, each time
  // for the handler's id check.
  if (own) ledger_.take(head.id, reader_.body());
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
  choice_.dismiss();
  auto item = item_;
  item->reply(head.id, std::move(body));
  run();
  return true;
}

}  // namespace game::control

#include "game/control/ControlSocket.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/app/FrameLoop.h"
#include "engine/app/NetworkWait.h"
#include "engine/base/Status.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/language/LanguageManage.h"
#include "frame/time/TimeObj.h"
#include "frame/tool/ToolManage.h"
#include "game/control/ControlKeys.h"
#include "game/model/info_user.h"
#include "lib/net/SocketBata.h"
#include "ui/kit/Alert.h"

namespace game::control {
namespace {

constexpr const char* kTimeTemplate = "2000年01月01日 下午 11:59 星期一 毫秒:999";

std::string num(uint64_t v) { return std::to_string(v); }

size_t hashOf(std::span<const uint8_t> bytes) {
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

std::shared_ptr<ControlSocket> ControlSocket::create(rt::FrameLoop& loop, model::InfoModel info,
                                                     model::SystemModel sys, Hooks hooks) {
  auto self = std::make_shared<ControlSocket>(loop, std::move(info), std::move(sys), std::move(hooks));
  self->registerBridges();
  return self;
}

ControlSocket::ControlSocket(rt::FrameLoop& loop, model::InfoModel info, model::SystemModel sys, Hooks hooks)
    : loop_(loop), info_(std::move(info)), sys_(std::move(sys)), hooks_(std::move(hooks)) {
  // A request on the wire (or connecting) waits on the server; one waiting for the player's choice does not.
  networkWait_ = rt::addNetworkWait([this] { return inFlight_ && !alert_ && !destroyed_; });
}

ControlSocket::~ControlSocket() {
  // No handler may reach a dying connection; the socket itself goes with this object.
  networkWait_.reset();
  connectTimer_.reset();
  replyTimer_.reset();
  if (socket_) socket_->close();
}

bool ControlSocket::isMainServerMessage(uint32_t id) {
  switch (id) {
    case 1:
    case 71:
    case 95:
    case 120:
    case 122:
    case 230:
      return true;
    default:
      return false;
  }
}

void ControlSocket::registerBridges() {
  auto self = sharedAs(this);
  std::weak_ptr<ControlSocket> weak = self;
  frame::g::event().addEventBridge(rt::Value(self), keys::kSocketSend, rt::makeFunction([weak](rt::Args args) {
    if (auto s = weak.lock()) s->onSendBridge(args);
  })).release();
  frame::g::event().addEventBridge(rt::Value(self), keys::kSocketClose, rt::bindWeak(self, &ControlSocket::noRunClose)).release();
}

void ControlSocket::onSendBridge(rt::Args args) {
  auto* packet = args.empty() ? nullptr : args[0].asNative<SocketPacket>();
  if (!packet) {
    // Nothing to answer: a send without its record carries no handler either.
    frame::g::log().pushLog(this, frame::LogType::_Warning, "发送包错误,不属于 ISocketAutoCreate 对象!");
    return;
  }
  push(*packet);  // a copy: what the sender does with its record later changes nothing queued
}

void ControlSocket::push(SocketPacket record) {
  if (!record.request || destroyed_) {
    frame::g::log().pushLog(this, frame::LogType::_Warning, "发送包错误,包内无任何内容!");
    // The caller still hears of it: nothing else will ever answer.
    if (record.onFail) record.onFail();
    return;
  }
  queue_.push_back(std::make_shared<SocketItem>(std::move(record)));
  run();
}

void ControlSocket::noRunClose() {
  if (socket_ && !inFlight_) close();
}

void ControlSocket::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  frame::g::event().removeEventBridge(rt::Value(sharedAs(this)));
  dismissAlert();
  std::deque<std::shared_ptr<SocketItem>> dropped;
  dropped.swap(queue_);
  auto item = item_;
  close();
  if (item) item->fail("connection destroyed");
  for (const auto& d : dropped) d->fail("connection destroyed");
}

bool ControlSocket::connected() const { return socket_ && socket_->connected(); }

// ---- Queue

void ControlSocket::run() {
  // A handler called from inside the step may push again: the outer step picks that up.
  if (running_ > 0) {
    runAgain_ = true;
    return;
  }
  auto keep = sharedAs(this);
  ++running_;
  do {
    runAgain_ = false;
    runOnce();
  } while (runAgain_ && !destroyed_);
  --running_;
}

void ControlSocket::runOnce() {
  if (!queue_.empty()) {
    if (item_ && !item_->ended()) {
      const bool stale = !alert_ && (!inFlight_ || inPush_ + kReplyTimeoutMs < loop_.now());
      if (!stale) {
        frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "苦逼队列中还在发送!");
        return;
      }
      // Its reply may still come: a fresh connection keeps it from reaching the next request.
      frame::g::log().pushLog(this, frame::LogType::_Warning, "Socket 请求无应答,已放弃 : ID : " + num(item_->id()));
      auto old = item_;
      close();
      old->fail("abandoned");
      // Its handler may have pushed, given up or destroyed: look again.
      runAgain_ = true;
      return;
    }
    item_ = queue_.front();
    queue_.pop_front();
    switchedAddress_ = false;
    pushRun();
    return;
  }
  if (item_) {
    if (item_->flags().closeWhenDone && !inFlight_ && socket_) close();
  } else if (socket_) {
    close();
  }
}

void ControlSocket::pushRun() {
  if (!item_ || item_->ended() || destroyed_) return;
  contentNum_ = 0;
  if (!switchedAddress_) {
    if (sys_.partPort() != 0 && !isMainServerMessage(item_->id())) {
      ip_ = sys_.partIp();
      port_ = sys_.partPort();
    } else {
      ip_ = sys_.serverIp();
      port_ = sys_.serverPort();
    }
  }
  if (ip_.empty() || port_ == 0) {
    inFlight_ = false;
    frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "ForeverSocket 配置IP错误");
    finalFailure(FailKind::Io);
    return;
  }
  try {
    bool open = true;
    if (!socket_) {
    } else if (!socket_->connected()) {
      close();
    } else if (connectedIp_ != ip_ || connectedPort_ != port_) {
      close();
      frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "Socket IP 发生改变,重新连接!");
    } else if (doTime_ && loop_.now() - *doTime_ > kIdleMs) {
      close();
      frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "Socket 超时关闭,重新连接!");
    } else {
      open = false;
    }
    // After any close, which hides the overlay.
    if (item_->flags().showWaiting) openWaiting();
    else closeWaiting();
    if (open) newSocket();
    else pushThisItem();
  } catch (const std::exception& e) {
    frame::g::log().pushLog(this, frame::LogType::_SocketInfo, std::string("Socket try 内容触发错误 : ") + e.what());
    close();
    failed(FailKind::Io);
  }
}

// ---- Connection

void ControlSocket::retireSocket() {
  if (!socket_) return;
  socket_->close();
  // Its handlers may be running now: it is released on a later turn.
  loop_.post([old = std::move(socket_)] {});
  socket_.reset();
  reader_.clear();
  connectedIp_.clear();
  connectedPort_ = 0;
  connectedText_.clear();
}

void ControlSocket::newSocket() {
  markInFlight();
  retireSocket();
  socket_ = hooks_.makeSocket ? hooks_.makeSocket() : lib::SocketBata::create();
  socket_->setEndian(rt::Endian::Little);
  socket_->socket().setTimeout(0);  // the connect timer decides
  std::weak_ptr<ControlSocket> weak = sharedAs(this);
  const lib::SocketBata* raw = socket_.get();
  // Each event checks that it comes from the current connection; a replaced one is ignored.
  auto from = [weak, raw](auto step) {
    return [weak, raw, step](auto&&... args) {
      auto self = weak.lock();
      if (self && self->socket_.get() == raw) (self.get()->*step)(std::forward<decltype(args)>(args)...);
    };
  };
  socket_->handlers.onConnect = from(&ControlSocket::connectHandler);
  socket_->handlers.onClose = from(&ControlSocket::closeHandler);
  socket_->handlers.onSocketData = from(&ControlSocket::dataHandler);
  socket_->handlers.onIoError = from(&ControlSocket::ioErrorHandler);
  socket_->handlers.onSecurityError = from(&ControlSocket::securityErrorHandler);
  frame::g::log().pushLog(this, frame::LogType::_SocketInfo,
                          "Socket 已经启动 : " + ip_ + ":" + num(port_) + " " +
                              frame::g::tool().time.getString(frame::g::time().getTime(), kTimeTemplate));
  connectTimer_ = loop_.setTimeout(kConnectTimeoutMs, [weak] {
    if (auto self = weak.lock()) self->contentFailed();
  });
  try {
    socket_->connect(ip_, static_cast<int32_t>(port_));
  } catch (const std::exception& e) {
    frame::g::log().pushLog(this, frame::LogType::_SocketInfo, std::string("Socket newSocket 内容触发错误 : ") + e.what());
    close();
    failed(FailKind::Io);
  }
}

void ControlSocket::contentFailed() {
  connectTimer_.reset();
  ++contentNum_;
  if (contentNum_ <= kConnectRetries) {
    newSocket();
    return;
  }
  closeWaiting();
  retireSocket();  // a late connect of the last attempt must not write anything
  inFlight_ = false;
  if (!item_ || item_->ended()) {
    frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "连接不上啦!");
    return;
  }
  if (item_->flags().alertOnFailure) {
    frame::g::event().runEventBridge(keys::kBrowser, keys::kBrowserRemove);
    if (showChoice(languageText(keys::kConnectFailTitle), languageText(keys::kConnectFailContent),
                   languageText(keys::kConnectFailRetry), languageText(keys::kConnectFailExit)))
      return;
  }
  failItem("connect timed out");
}

void ControlSocket::connectHandler() {
  connectTimer_.reset();
  doTime_ = loop_.now();
  connectedIp_ = ip_;
  connectedPort_ = port_;
  // The ends of a connection do not change: written once for every log line of it.
  connectedText_ = socket_->localAddress() + ":" + num(socket_->localPort()) + "→" + socket_->remoteAddress() + ":" +
                   num(socket_->remotePort());
  frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "Socket 连接成功 : " + addressText());
  pushThisItem();
}

void ControlSocket::pushThisItem() {
  replyTimer_.reset();
  if (!item_ || item_->ended() || alert_) {
    frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "连接服务器后发现没有什么可发的!");
    inFlight_ = false;
    return;
  }
  if (!item_->awaitsReply() || !item_->flags().showWaiting) closeWaiting();
  else openWaiting();
  const uint32_t id = item_->id();
  auto body = item_->record().request->getByte();
  if (!body.ok()) {
    frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "↑ ID : " + num(id) + " " + addressText(),
                            body.status().message());
    close();
    failItem("body not written");
    return;
  }
  const std::span<const uint8_t> bytes = (*body)->data();
  if (bytes.size() > kMaxBodySize) {
    // A wrapped length would desynchronise the stream for every later message.
    frame::g::log().pushLog(this, frame::LogType::_ErrorLog,
                            "发送包错误,包体过大 : ID : " + num(id) + " size:" + num(bytes.size()));
    failItem("body too large");
    return;
  }
  try {
    const auto head = encodePackageHead(bytes.size(), static_cast<uint16_t>(id), saveIp_, savePort_, info_.user().id());
    socket_->socket().writeBytes(std::span<const uint8_t>(head));
    socket_->socket().writeBytes(std::span<const uint8_t>(bytes));
    socket_->flush();
  } catch (const std::exception& e) {
    frame::g::log().pushLog(this, frame::LogType::_SocketInfo, std::string("Socket try 内容触发错误 : ") + e.what());
    close();
    failed(FailKind::Io);
    return;
  }
  // Whatever arrived before this write cannot be its reply.
  reader_.markStale();
  markInFlight();
  // Every request passes here: the line is only built while the log records.
  if (frame::g::log().isLog)
    frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "↑ ID : " + num(id) + " " + addressText());
  if (item_->awaitsReply()) {
    owed_.push_back({static_cast<uint16_t>(item_->replyId()), loop_.now()});
    std::weak_ptr<ControlSocket> weak = sharedAs(this);
    replyTimer_ = loop_.setTimeout(kReplyTimeoutMs, [weak] {
      if (auto self = weak.lock()) self->replyTimedOut();
    });
  } else {
    inFlight_ = false;
    item_->sent();
    run();
  }
}

void ControlSocket::replyTimedOut() {
  replyTimer_.reset();
  if (!item_ || item_->ended() || alert_) return;
  // Once a reply is late the stream's framing is unknown: a partial or bogus frame in the buffer, or the
  // late reply itself, would swallow the reply to a re-send. A re-send therefore goes on a fresh
  // connection; only a kept connection with nothing buffered stays open after a final time-out.
  const bool resend = item_->failures < item_->flags().repeat;
  if (item_->flags().closeWhenDone || resend || reader_.buffered() > 0) close();
  failed(FailKind::Timeout);
}

// ---- Receiving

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

// ---- Failures

void ControlSocket::closeHandler() {
  frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "Socket 关闭回调 : " + addressText());
  const bool inFlight = item_ && !item_->ended() && !alert_ && inFlight_;
  close();
  // Its reply can no longer come on this connection.
  if (inFlight) failed(FailKind::Io);
}

void ControlSocket::ioErrorHandler(const std::string& text) {
  frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "Socket X IO错误 : " + text);
  const bool inFlight = item_ && !item_->ended() && !alert_;
  close();
  if (!inFlight) return;
  if (sys_.partPort() != 0 && isMainServerMessage(item_->id())) {
    if (ip_ == sys_.serverIp() && port_ == sys_.serverPort()) {
      ip_ = sys_.serverIp2();
      port_ = sys_.serverPort2();
      switchedAddress_ = true;
      frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "Socket 自动切换IP : serverIp -> serverIp2");
    } else if (ip_ == sys_.serverIp2() && port_ == sys_.serverPort2()) {
      ip_ = sys_.serverIp();
      port_ = sys_.serverPort();
      switchedAddress_ = true;
      frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "Socket 自动切换IP : serverIp2 -> serverIp");
    }
  }
  failed(FailKind::Io);
}

void ControlSocket::securityErrorHandler(const std::string& text) {
  frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "Socket X 沙箱错误 : " + text);
  const bool inFlight = item_ && !item_->ended() && !alert_;
  close();
  if (inFlight) failed(FailKind::Io);
}

void ControlSocket::close() {
  connectTimer_.reset();
  replyTimer_.reset();
  inFlight_ = false;
  doTime_.reset();
  frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "Socket 清理!");
  retireSocket();
  closeWaiting();
}

// ---- Helpers

void ControlSocket::markInFlight() {
  inFlight_ = true;
  inPush_ = loop_.now();
}

void ControlSocket::openWaiting() { frame::g::event().runEventBridge(keys::kOpenWaiting, " ", 0, false); }

void ControlSocket::closeWaiting() { frame::g::event().runEventBridge(keys::kCloseWaiting); }

std::string ControlSocket::addressText() const {
  if (!socket_ || connectedText_.empty()) return "→" + ip_ + ":" + num(port_);
  return connectedText_;
}

std::string ControlSocket::startText(std::string_view code) const {
  return hooks_.startText ? hooks_.startText(code) : std::string(code);
}

std::string ControlSocket::languageText(std::string_view id) const {
  return hooks_.languageText ? hooks_.languageText(id) : frame::g::language().getString(id);
}

std::shared_ptr<ControlSocket> createControlSocket(ControlSocket::Hooks hooks) {
  auto& bridge = frame::g::bridge();
  model::InfoModel info(bridge.getObjByName(keys::kAllInfo).objectRef(), keys::kAllInfo, "");
  model::SystemModel sys(bridge.getObjByName(keys::kAllSys).objectRef(), keys::kAllSys, "");
  return ControlSocket::create(frame::g::loop(), std::move(info), std::move(sys), std::move(hooks));
}

}  // namespace game::control

#include "game/control/ControlSocket.h"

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

namespace game::control {
namespace {

constexpr const char* kTimeTemplate = "2000年01月01日 下午 11:59 星期一 毫秒:999";

std::string num(uint64_t v) { return std::to_string(v); }

}  // namespace

std::shared_ptr<ControlSocket> ControlSocket::create(rt::FrameLoop& loop, model::InfoModel info,
                                                     model::SystemModel sys, Hooks hooks) {
  auto self = std::make_shared<ControlSocket>(loop, std::move(info), std::move(sys), std::move(hooks));
  self->registerBridges();
  return self;
}

ControlSocket::ControlSocket(rt::FrameLoop& loop, model::InfoModel info, model::SystemModel sys, Hooks hooks)
    : loop_(loop), info_(std::move(info)), sys_(std::move(sys)), hooks_(std::move(hooks)) {
  if (!hooks_.startText) hooks_.startText = [](std::string_view code) { return std::string(code); };
  if (!hooks_.languageText) hooks_.languageText = [](std::string_view id) { return frame::g::language().getString(id); };
  // A request on the wire (or connecting) waits on the server; one waiting for the player's choice does not.
  networkWait_ = rt::addNetworkWait([this] { return inFlight_ && !choice_.waiting() && !destroyed_; });
}

ControlSocket::~ControlSocket() {
  // No handler may reach a dying connection; the socket itself goes with this object.
  networkWait_.reset();
  connectTimer_.reset();
  replyTimer_.reset();
  if (socket_) socket_->close();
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
    if (record.onFail) record.onFail(false);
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
  choice_.dismiss();
  std::deque<std::shared_ptr<SocketItem>> dropped;
  dropped.swap(queue_);
  auto item = item_;
  close();
  if (item) item->fail("connection destroyed");
  for (const auto& d : dropped) d->fail("connection destroyed");
}

void ControlSocket::endSession() {
  if (destroyed_) return;
  session_.end();
  std::deque<std::shared_ptr<SocketItem>> dropped;
  dropped.swap(queue_);
  auto item = item_;
  const bool pending = item && !item->ended();
  if (!pending && dropped.empty()) return;
  frame::g::log().pushLog(this, frame::LogType::_SocketInfo,
                          "Socket 会话结束,放弃请求 : " + num(dropped.size() + (pending ? 1 : 0)));
  choice_.dismiss();
  close();
  // The writes it owed are answered on no connection of the next session.
  ledger_.forgetOwed();
  if (pending) item->drop("session ended");
  for (const auto& d : dropped) d->drop("session ended");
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
      const bool stale = !choice_.waiting() && (!inFlight_ || inPush_ + kReplyTimeoutMs < loop_.now());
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
  if (!session_.admits(item_->id(), info_.user().id())) {
    frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "Socket 会话已结束,不发送 : ID : " + num(item_->id()));
    if (item_->flags().changesState) return failItem("no session");
    item_->drop("no session");
    return run();
  }
  contentNum_ = 0;
  if (!switchedAddress_) to_ = addressFor(sys_, item_->id());
  if (!to_.usable()) {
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
    } else if (connectedTo_ != to_) {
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
  connectedTo_ = {};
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
                          "Socket 已经启动 : " + to_.ip + ":" + num(to_.port) + " " +
                              frame::g::tool().time.getString(frame::g::time().getTime(), kTimeTemplate));
  connectTimer_ = loop_.setTimeout(kConnectTimeoutMs, [weak] {
    if (auto self = weak.lock()) self->contentFailed();
  });
  try {
    socket_->connect(to_.ip, static_cast<int32_t>(to_.port));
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
    if (showChoice(RetryChoice::connectFailed(hooks_.languageText))) return;
  }
  failItem("connect timed out");
}

void ControlSocket::connectHandler() {
  connectTimer_.reset();
  doTime_ = loop_.now();
  connectedTo_ = to_;
  // The ends of a connection do not change: written once for every log line of it.
  connectedText_ = socket_->localAddress() + ":" + num(socket_->localPort()) + "→" + socket_->remoteAddress() + ":" +
                   num(socket_->remotePort());
  frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "Socket 连接成功 : " + addressText());
  pushThisItem();
}

void ControlSocket::pushThisItem() {
  replyTimer_.reset();
  if (!item_ || item_->ended() || choice_.waiting()) {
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
  item_->markWritten();
  try {
    const auto head = encodePackageHead(bytes.size(), static_cast<uint16_t>(id), tokens_.address, tokens_.port, info_.user().id());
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
    ledger_.owe(static_cast<uint16_t>(item_->replyId()), loop_.now());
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
  if (!item_ || item_->ended() || choice_.waiting()) return;
  // Once a reply is late the stream's framing is unknown: a partial or bogus frame in the buffer, or the
  // late reply itself, would swallow the reply to a re-send. A re-send therefore goes on a fresh
  // connection; only a kept connection with nothing buffered stays open after a final time-out.
  const bool resend = item_->failures < item_->flags().repeat;
  if (item_->flags().closeWhenDone || resend || reader_.buffered() > 0) close();
  failed(FailKind::Timeout);
}

// ---- Failures

void ControlSocket::closeHandler() {
  frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "Socket 关闭回调 : " + addressText());
  const bool inFlight = item_ && !item_->ended() && !choice_.waiting() && inFlight_;
  close();
  // Its reply can no longer come on this connection.
  if (inFlight) failed(FailKind::Io);
}

void ControlSocket::ioErrorHandler(const std::string& text) {
  frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "Socket X IO错误 : " + text);
  const bool inFlight = item_ && !item_->ended() && !choice_.waiting();
  close();
  if (!inFlight) return;
  if (auto other = otherMainAddress(sys_, item_->id(), to_)) {
    const bool toSecond = to_ == ServerAddress{sys_.serverIp(), sys_.serverPort()};
    to_ = std::move(*other);
    switchedAddress_ = true;
    frame::g::log().pushLog(this, frame::LogType::_SocketInfo,
                            toSecond ? "Socket 自动切换IP : serverIp -> serverIp2" : "Socket 自动切换IP : serverIp2 -> serverIp");
  }
  failed(FailKind::Io);
}

void ControlSocket::securityErrorHandler(const std::string& text) {
  frame::g::log().pushLog(this, frame::LogType::_SocketInfo, "Socket X 沙箱错误 : " + text);
  const bool inFlight = item_ && !item_->ended() && !choice_.waiting();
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
  if (!socket_ || connectedText_.empty()) return "→" + to_.ip + ":" + num(to_.port);
  return connectedText_;
}

std::shared_ptr<ControlSocket> createControlSocket(ControlSocket::Hooks hooks) {
  auto& bridge = frame::g::bridge();
  model::InfoModel info(bridge.getObjByName(keys::kAllInfo).objectRef(), keys::kAllInfo, "");
  model::SystemModel sys(bridge.getObjByName(keys::kAllSys).objectRef(), keys::kAllSys, "");
  return ControlSocket::create(frame::g::loop(), std::move(info), std::move(sys), std::move(hooks));
}

}  // namespace game::control

/*
 * Runs a socket connection and reports its life through callbacks. connect() closes the old
 * connection, makes a new SocketBata and ties its events to this object; received bytes are
 * appended to byte and announced through onDataMethod, after which takeFrames() can cut them into
 * frames. Close, I/O and security events go through onEnded() to close(), which runs
 * onCloseMethod. Nothing here reconnects by itself, but that callback may call connect().
 */
#include "lib/net/ForeverSocket.h"

#include "lib/data/HeadEasy.h"

#include "engine/app/FrameLoop.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "frame/time/TimeObj.h"
#include "frame/tool/ToolManage.h"

namespace lib {
namespace {

constexpr const char* kStartPattern = "2000年01月01日 下午 11:59 星期一 毫秒:999";

std::string eventText(const char* className, const char* type, const std::string& text = {}) {
  std::string out = std::string("[") + className + " type=\"" + type + "\" bubbles=false cancelable=false eventPhase=2";
  if (!text.empty()) out += " text=\"" + text + "\"";
  return out + "]";
}

}  // namespace

std::shared_ptr<ForeverSocket> ForeverSocket::create(std::string ip, int32_t port) {
  auto link = std::make_shared<ForeverSocket>();
  // With an empty address or a port of 0 or less the link is returned unconnected, for a later
  // connect().
  if (!ip.empty() && port > 0) link->connect(ip, port);
  return link;
}

ForeverSocket::ForeverSocket() = default;

ForeverSocket::~ForeverSocket() {
  // No callback from a dying object: just drop the connection.
  if (socket) socket->close();
}

void ForeverSocket::setIsBigEndian(bool big) {
  if (socket && socket->connected()) socket->setEndian(big ? rt::Endian::Big : rt::Endian::Little);
  // Kept for connect(), which gives it to the next socket.
  isBigEndian_ = big;
}

void ForeverSocket::log(const std::string& text) {
  if (pushLog) frame::g::log().pushLog(this, frame::LogType::_SocketInfo, text);
}

void ForeverSocket::callBack(const rt::Function& method) {
  if (method) method.call(sharedAs(this));
}

void ForeverSocket::connect(const std::string& newIp, int32_t newPort) {
  if (newIp.empty() || newPort <= 0) {
    log("ForeverSocket 配置IP错误");
    return;
  }
  ip = newIp;
  port = newPort;
  close();
  socket = std::make_shared<SocketBata>();
  socket->setEndian(isBigEndian_ ? rt::Endian::Big : rt::Endian::Little);
  std::weak_ptr<ForeverSocket> weak = sharedAs(this);
  // A plain pointer used just for comparison; a shared one held by the socket's own handlers would
  // keep the socket alive through itself.
  SocketBata* current = socket.get();
  // Each handler first checks that its socket is still the current one: an old socket's late event
  // must not end the new connection.
  auto guarded = [weak, current](auto action) {
    return [weak, current, action]() {
      auto self = weak.lock();
      if (self && self->socket.get() == current) action(*self);
    };
  };
  socket->handlers.onConnect = guarded([](ForeverSocket& s) { s.onConnect(); });
  socket->handlers.onSocketData = guarded([](ForeverSocket& s) { s.onData(); });
  socket->handlers.onClose = guarded([](ForeverSocket& s) {
    s.onEnded("ForeverSocket 已经关闭 : ", eventText("Event", "close"));
  });
  socket->handlers.onIoError = [weak, current](const std::string& text) {
    auto self = weak.lock();
    if (self && self->socket.get() == current)
      self->onEnded("ForeverSocket IO错误 : ", eventText("IOErrorEvent", "ioError", text));
  };
  socket->handlers.onSecurityError = [weak, current](const std::string& text) {
    auto self = weak.lock();
    if (self && self->socket.get() == current)
      self->onEnded("ForeverSocket 沙箱错误 : ", eventText("SecurityErrorEvent", "securityError", text));
  };
  try {
    socket->connect(ip, port);
  } catch (const std::exception& e) {
    log(std::string("ForeverSocket 触发错误 : ") + e.what());
    close();
  }
  startTime = frame::g::time().getTime();
  dataReceive = 0;
  dataSend = 0;
  log("ForeverSocket 已经启动 : " + frame::g::tool().time.getString(startTime, kStartPattern));
}

void ForeverSocket::onConnect() {
  if (socket->connected()) {
    log("ForeverSocket 连接成功 : " + eventText("Event", "connect"));
    callBack(onConnectMethod);
  } else {
    log("ForeverSocket 连接失败 : " + eventText("Event", "connect"));
    close();
  }
}

void ForeverSocket::onData() {
  const size_t waiting = socket->bytesAvailable();
  // Smaller amounts stay in the socket and are counted again at the next data event.
  if (waiting < packageHeadSize) return;
  if (!isBigEndian_) byte->setEndian(rt::Endian::Little);
  const size_t start = byte->length();
  socket->readBytes(*byte, start, waiting);
  // The position marks the start of the new bytes: with 100 bytes held and 40 arriving, they land
  // at 100..139 and the position is 100.
  byte->setPosition(start);
  dataReceive += static_cast<uint32_t>(waiting);
  callBack(onDataMethod);
}

void ForeverSocket::onEnded(const char* what, const std::string& text) {
  log(what + text);
  close();
}

void ForeverSocket::close() {
  if (!socket || closing_) return;
  auto keep = sharedAs(this);  // the close callback may drop its last holder
  const std::shared_ptr<SocketBata> old = socket;
  // While this is set, a connect() from the callback finds its own close() returning at once, so
  // it can install a new socket without running onCloseMethod again.
  closing_ = true;
  callBack(onCloseMethod);  // may connect again, replacing `socket`
  closing_ = false;
  old->close();
  // Left alone when the callback has connected again, since socket then is the new connection.
  if (socket == old) socket.reset();
  // We may be inside one of its handlers: let it go on a later turn.
  frame::g::loop().post([old] {});
}

void ForeverSocket::flush(CustomByteArray& bytes) {
  // Bytes given while unconnected are dropped, not queued, and dataSend does not count them.
  if (!socket || !socket->connected()) return;
  dataSend += static_cast<uint32_t>(bytes.length());
  bytes.setPosition(0);
  socket->writeBytes(bytes);
  socket->flush();
}

std::vector<std::shared_ptr<CustomByteArray>> takeFrames(ForeverSocket& link) {
  bool tooLarge = false;
  std::vector<std::shared_ptr<CustomByteArray>> frames = HeadEasy::delHeads(*link.byte, &tooLarge);
  if (tooLarge) {
    // Let go before close(), whose callback may connect again and should not find the rejected
    // bytes. The frames delHeads() returned are still handed to the caller.
    link.byte->releaseMemory();
    link.close();
  }
  return frames;
}

}  // namespace lib

#pragma once
// ForeverSocket: a client connection over a SocketBata with callbacks, byte counters, log lines and a
// receive buffer. Received bytes are appended to `byte` (which lives as long as this object; connecting
// and closing leave it alone) and onDataMethod runs. A failed, refused or peer-closed connection ends in
// close(), which the caller learns of through onCloseMethod; there is no reconnection or time-out of its
// own.
//
// EXAMPLE:
//   auto link = ForeverSocket::create();
//   link->onDataMethod = rt::bindWeak(self, &Monitor::onData);   // called with the ForeverSocket
//   link->connect("127.0.0.1", 8989);
//   link->flush(*HeadEasy::addHead(body));
//
// Callbacks receive this object. onCloseMethod may run inside connect(), when an older socket is
// replaced. Log lines go to g::log() with the kind "Socket数据层" while pushLog is on.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"
#include "lib/data/CustomByteArray.h"
#include "lib/net/SocketBata.h"

namespace lib {

class ForeverSocket : public rt::NativeObject {
  RT_CLASS(ForeverSocket, rt::NativeObject, "cn.zuv.data.ForeverSocket")

 public:
  // Connects at once when ip is not empty and port is above 0.
  static std::shared_ptr<ForeverSocket> create(std::string ip = {}, int32_t port = 0);
  ForeverSocket();
  ~ForeverSocket() override;

  std::string ip = "0.0.0.0";
  int32_t port = 0;
  // Device clock ms of the last connect attempt.
  double startTime = std::numeric_limits<double>::quiet_NaN();
  // Since the last connect attempt.
  uint32_t dataReceive = 0;
  uint32_t dataSend = 0;
  bool pushLog = true;
  // Fewest unread bytes taken in at once; fewer wait in the socket for a later arrival.
  uint32_t packageHeadSize = 0;
  std::shared_ptr<SocketBata> socket;
  rt::Function onDataMethod;
  rt::Function onCloseMethod;
  rt::Function onConnectMethod;
  // The receive buffer.
  std::shared_ptr<CustomByteArray> byte = CustomByteArray::create();

  bool isBigEndian() const { return isBigEndian_; }
  void setIsBigEndian(bool big);

  void connect(const std::string& ip = {}, int32_t port = 0);
  // Gives up the current socket: onCloseMethod first, then the socket closes and is forgotten.
  void close();
  // Sends all of bytes when connected (dataSend grows by its length); otherwise drops them.
  void flush(CustomByteArray& bytes);

 private:
  void log(const std::string& text);
  void onConnect();
  void onData();
  void onEnded(const char* what, const std::string& eventText);
  void callBack(const rt::Function& method);

  bool isBigEndian_ = true;
  bool closing_ = false;
};

}  // namespace lib

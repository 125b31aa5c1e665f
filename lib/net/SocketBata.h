#pragma once
// SocketBata: the client's TCP socket with the byte buffer's typed reads and writes (_w_Int8 ...
// _r_Object, same widths, prefixes and 64-bit rules). Big-endian when made. Writes collect in the output
// buffer and leave with flush(); reads take received bytes and raise rt::RangeError, consuming nothing,
// when too few have arrived.
//
// EXAMPLE:
//   auto socket = SocketBata::create();
//   socket->handlers.onConnect = [&] { socket->_w_Uint32(7); socket->flush(); };
//   socket->handlers.onSocketData = [&] { if (socket->bytesAvailable() >= 4) id = socket->_r_Uint32(); };
//   socket->connect("127.0.0.1", 9000);
//
// Events run on the frame loop (the current one when the socket is made). An error or a connect
// time-out closes the socket before its handler runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/Socket.h"
#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"
#include "lib/data/CustomByteArray.h"

namespace lib {

class SocketBata : public rt::NativeObject {
  RT_CLASS(SocketBata, rt::NativeObject, "cn.zuv.data.SocketBata")

 public:
  struct Handlers {
    std::function<void()> onConnect;
    std::function<void()> onClose;  ///< the peer closed
    std::function<void(const std::string&)> onIoError;
    std::function<void(const std::string&)> onSecurityError;  ///< refused by the rules, or timed out
    std::function<void()> onSocketData;
  };

  // Connects at once when host is given and port is above 0.
  static std::shared_ptr<SocketBata> create(std::string host = {}, int32_t port = 0);
  SocketBata();
  ~SocketBata() override;

  Handlers handlers;

  void connect(std::string host, int32_t port);
  void close();
  bool connected() const;
  std::string localAddress() const;
  uint16_t localPort() const;
  std::string remoteAddress() const;
  uint16_t remotePort() const;
  rt::Endian endian() const { return endian_; }
  void setEndian(rt::Endian endian);
  // Received bytes not yet read.
  size_t bytesAvailable() const;
  // Sends everything written so far; rt::SocketIoError when not connected.
  void flush();
  rt::Socket& socket() { return socket_; }

  // Raw copies: `length` bytes (0: all available) into target at offset; all of source (or a part) out.
  void readBytes(rt::ByteArray& target, size_t offset = 0, size_t length = 0);
  void writeBytes(const rt::ByteArray& source, size_t offset = 0, size_t length = 0);

  void _w_Int8(int32_t v);
  void _w_Uint8(uint32_t v);
  void _w_Int16(int32_t v);
  void _w_Uint16(uint32_t v);
  void _w_Int32(int32_t v);
  void _w_Uint32(uint32_t v);
  void _w_Int64(std::string_view text);
  void _w_Uint64(std::string_view text);
  void _w_Number32(double v);
  void _w_Number64(double v);
  void _w_String(std::string_view value = "", bool sign = false, int len = 16);
  void _w_Object(const rt::Value& value);

  int32_t _r_Int8();
  uint32_t _r_Uint8();
  int32_t _r_Int16();
  uint32_t _r_Uint16();
  int32_t _r_Int32();
  uint32_t _r_Uint32();
  std::string _r_Int64();
  std::string _r_Uint64();
  double _r_Number32();
  double _r_Number64();
  std::string _r_String(bool sign = false, int len = 16);
  rt::Value _r_Object();

 private:
  // Moves every byte the socket received into in_, where all reads take them from.
  void pull();
  // Runs a read on in_; a failed read consumes nothing.
  template <typename F>
  auto readWith(F read);
  void send(CustomByteArray& scratch);

  rt::Socket socket_;
  rt::Endian endian_ = rt::Endian::Big;
  CustomByteArray in_;
};

}  // namespace lib

#pragma once
// rt::Socket: a TCP client socket on the frame loop. Resolve, connect, reads and writes run on Asio,
// polled once a frame in the Completions phase; the connect time-out runs on the loop's clock. Received
// bytes wait in a buffer that the typed reads consume in the socket's byte order (big-endian unless
// set); writes collect in an output buffer until flush() sends them.
//
// EXAMPLE:
//   rt::Socket socket(loop);
//   rt::SocketHandlers on;
//   on.onConnect = [&] { socket.writeShort(16); socket.flush(); };
//   on.onData = [&](size_t available) { if (available >= 2) length = socket.readUnsignedShort(); };
//   on.onError = [&](const rt::SocketError& e) { ... };   // the socket is closed by then
//   socket.setHandlers(std::move(on));
//   socket.connect("127.0.0.1", 9000);
//
// Events: onConnect once a connection stands; onData(bytesAvailable) after bytes arrived; onClose when
// the peer closed; onError (refused, unreachable, reset, time-out), after which the socket is closed.
// close() sends no event. Handlers may call close(), connect() or destroy the socket; after close() or
// destruction no event of that connection runs. A read needing more bytes than are available throws
// rt::RangeError and consumes nothing; writes and flush() on a socket that is not connected throw
// rt::SocketIoError.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/value/ByteArray.h"

namespace rt {

class FrameLoop;

enum class SocketErrorKind : uint8_t {
  Io,       ///< Refused, unreachable, reset, or a failed write.
  Timeout,  ///< The connect time-out ran out (the platform reports it as a security error).
};

struct SocketError {
  SocketErrorKind kind = SocketErrorKind::Io;
  std::string message;  ///< For logs: what failed and with which address.
};

// Raised by writes and flush() on a socket that is not connected.
class SocketIoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SocketHandlers {
  std::function<void()> onConnect;
  std::function<void()> onClose;
  std::function<void(size_t bytesAvailable)> onData;
  std::function<void(const SocketError&)> onError;
};

class Socket {
 public:
  static constexpr double kDefaultTimeoutMs = 20000;

  explicit Socket(FrameLoop& loop);
  // Cancels everything: no handler runs afterwards.
  ~Socket();
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  void setHandlers(SocketHandlers handlers);

  // Resolves and connects without blocking; a connection already standing closes first, silently.
  void connect(std::string host, uint16_t port);
  // Closes the connection (or the attempt) without an event. Bytes already received stay readable.
  void close();
  bool connected() const;
  // True while resolving or connecting.
  bool connecting() const;

  // Connect time-out in loop milliseconds; 0 or less: no limit.
  double timeout() const;
  void setTimeout(double ms);

  // Empty and 0 while not connected.
  std::string localAddress() const;
  uint16_t localPort() const;
  std::string remoteAddress() const;
  uint16_t remotePort() const;

  Endian endian() const;
  void setEndian(Endian endian);

  // Received bytes not yet read.
  size_t bytesAvailable() const;
  // Written bytes not yet handed to the system (waiting for flush() or still being sent).
  size_t bytesPending() const;

  bool readBoolean();
  int32_t readByte();
  uint32_t readUnsignedByte();
  int32_t readShort();
  uint32_t readUnsignedShort();
  int32_t readInt();
  uint32_t readUnsignedInt();
  double readFloat();
  double readDouble();
  std::string readUTF();
  std::string readUTFBytes(size_t length);
  std::string readMultiByte(size_t length, std::string_view charSet);
  // Moves `length` bytes (0: all available) into target at `offset`.
  void readBytes(ByteArray& target, size_t offset = 0, size_t length = 0);

  void writeBoolean(bool value);
  void writeByte(int32_t value);
  void writeShort(int32_t value);
  void writeInt(int32_t value);
  void writeUnsignedInt(uint32_t value);
  void writeFloat(double value);
  void writeDouble(double value);
  void writeUTF(std::string_view text);
  void writeUTFBytes(std::string_view text);
  void writeMultiByte(std::string_view text, std::string_view charSet);
  void writeBytes(const ByteArray& source, size_t offset = 0, size_t length = 0);
  void writeBytes(std::span<const uint8_t> bytes);
  // Sends everything written so far.
  void flush();

 private:
  class Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace rt

/*
 * Wraps the engine socket so that typed reads can fail halfway and be tried again. Received bytes
 * move from the socket into the carry buffer in_, and reads take them from there. Fixed-width
 * numbers are written straight to the socket, while 64-bit texts, strings and objects are first
 * encoded in a scratch buffer. The socket, in_ and every scratch buffer share one byte order, and
 * engine events are passed on to the public handlers.
 */
#include "lib/net/SocketBata.h"

#include "engine/app/FrameLoop.h"
#include "engine/value/Errors.h"
#include "frame/g.h"

namespace lib {

std::shared_ptr<SocketBata> SocketBata::create(std::string host, int32_t port) {
  auto socket = std::make_shared<SocketBata>();
  if (!host.empty() && port > 0) socket->connect(std::move(host), port);
  return socket;
}

SocketBata::SocketBata() : socket_(frame::g::loop()) {
  in_.setEndian(endian_);
  socket_.setEndian(endian_);
  // Each wrapper looks up the public handler when its event arrives, so handlers may be set or
  // replaced after construction; an empty one is skipped.
  rt::SocketHandlers on;
  // The socket dies with this object, so its handlers never outlive `this`.
  on.onConnect = [this] {
    if (handlers.onConnect) handlers.onConnect();
  };
  on.onClose = [this] {
    if (handlers.onClose) handlers.onClose();
  };
  on.onData = [this](size_t) {
    if (handlers.onSocketData) handlers.onSocketData();
  };
  on.onError = [this](const rt::SocketError& e) {
    // A time-out goes to onSecurityError alone: with that handler empty it is dropped, not handed
    // to onIoError.
    if (e.kind == rt::SocketErrorKind::Timeout) {
      if (handlers.onSecurityError) handlers.onSecurityError(e.message);
    } else if (handlers.onIoError) {
      handlers.onIoError(e.message);
    }
  };
  socket_.setHandlers(std::move(on));
}

SocketBata::~SocketBata() = default;

void SocketBata::connect(std::string host, int32_t port) {
  // Checked before the cast to 16 bits, which would turn 65537 into port 1.
  if (port <= 0 || port > 65535) throw std::invalid_argument("port out of range: " + std::to_string(port));
  socket_.connect(std::move(host), static_cast<uint16_t>(port));
}

void SocketBata::close() { socket_.close(); }
bool SocketBata::connected() const { return socket_.connected(); }
std::string SocketBata::localAddress() const { return socket_.localAddress(); }
uint16_t SocketBata::localPort() const { return socket_.localPort(); }
std::string SocketBata::remoteAddress() const { return socket_.remoteAddress(); }
uint16_t SocketBata::remotePort() const { return socket_.remotePort(); }

// Changes all later reads and writes together, including reads of bytes already waiting in in_,
// which are stored raw.
void SocketBata::setEndian(rt::Endian endian) {
  endian_ = endian;
  socket_.setEndian(endian);
  in_.setEndian(endian);
}

// Counts both places a received byte can wait: 3 left in in_ and 5 still in the socket make 8.
size_t SocketBata::bytesAvailable() const { return in_.bytesAvailable() + socket_.bytesAvailable(); }

void SocketBata::flush() { socket_.flush(); }

void SocketBata::pull() {
  const size_t waiting = socket_.bytesAvailable();
  if (waiting == 0) return;
  // With everything read, the buffer can restart from empty and nothing has to be copied.
  if (in_.bytesAvailable() == 0) {
    in_.clear();
  } else if (in_.position() > 4096 && in_.position() * 2 > in_.length()) {
    // Drop what was read so the carry buffer does not grow with the connection's lifetime.
    std::vector<uint8_t> rest(in_.data().begin() + static_cast<std::ptrdiff_t>(in_.position()), in_.data().end());
    // Reached only when the read part exceeds both 4096 bytes and half the buffer, so fewer bytes
    // are copied than dropped. At position 5000 of 9000, the last 4000 move to the front; at 5000
    // of 12000 nothing moves.
    in_.assign(std::move(rest), 0);
  }
  // Taken after the compaction above, which resets it. The new bytes are appended at the end, and
  // restoring the position keeps the next read at the oldest unread byte.
  const size_t position = in_.position();
  socket_.readBytes(in_, in_.length(), waiting);
  in_.setPosition(position);
}

template <typename F>
auto SocketBata::readWith(F read) {
  pull();
  // Noted only after pull(), which may have shifted the unread bytes to the front.
  const size_t position = in_.position();
  try {
    return read(in_);
  } catch (const rt::RangeError&) {
    // A string may have consumed its length before its text runs short. Rewinding lets the caller
    // repeat the whole read when more has arrived.
    in_.setPosition(position);
    throw;
  }
}

void SocketBata::readBytes(rt::ByteArray& target, size_t offset, size_t length) {
  pull();
  in_.readBytes(target, offset, length);
}

void SocketBata::writeBytes(const rt::ByteArray& source, size_t offset, size_t length) {
  socket_.writeBytes(source, offset, length);
}

// Queues the scratch buffer's whole content, wherever its position stands; it leaves with the next
// flush().
void SocketBata::send(CustomByteArray& scratch) { socket_.writeBytes(scratch.data()); }

void SocketBata::_w_Int8(int32_t v) { socket_.writeByte(v); }
void SocketBata::_w_Uint8(uint32_t v) { socket_.writeByte(static_cast<int32_t>(v)); }
void SocketBata::_w_Int16(int32_t v) { socket_.writeShort(v); }
void SocketBata::_w_Uint16(uint32_t v) { socket_.writeShort(static_cast<int32_t>(v)); }
void SocketBata::_w_Int32(int32_t v) { socket_.writeInt(v); }
void SocketBata::_w_Uint32(uint32_t v) { socket_.writeUnsignedInt(v); }
void SocketBata::_w_Number32(double v) { socket_.writeFloat(v); }
void SocketBata::_w_Number64(double v) { socket_.writeDouble(v); }

// The encoding is finished in scratch before the socket is touched, so a text that makes it throw
// leaves no partial number in the output.
void SocketBata::_w_Int64(std::string_view text) {
  CustomByteArray scratch;
  scratch.setEndian(endian_);
  scratch._w_Int64(text);
  send(scratch);
}

void SocketBata::_w_Uint64(std::string_view text) {
  CustomByteArray scratch;
  scratch.setEndian(endian_);
  scratch._w_Uint64(text);
  send(scratch);
}

void SocketBata::_w_String(std::string_view value, bool sign, int len) {
  CustomByteArray scratch;
  scratch.setEndian(endian_);
  scratch._w_String(value, sign, len);  // refuses an overlong text before anything is written
  send(scratch);
}

// An exception midway through serializing likewise leaves nothing of the object in the output.
void SocketBata::_w_Object(const rt::Value& value) {
  CustomByteArray scratch;
  scratch.setEndian(endian_);
  scratch.writeObject(value);
  send(scratch);
}

int32_t SocketBata::_r_Int8() { return readWith([](CustomByteArray& b) { return b._r_Int8(); }); }
uint32_t SocketBata::_r_Uint8() { return readWith([](CustomByteArray& b) { return b._r_Uint8(); }); }
int32_t SocketBata::_r_Int16() { return readWith([](CustomByteArray& b) { return b._r_Int16(); }); }
uint32_t SocketBata::_r_Uint16() { return readWith([](CustomByteArray& b) { return b._r_Uint16(); }); }
int32_t SocketBata::_r_Int32() { return readWith([](CustomByteArray& b) { return b._r_Int32(); }); }
uint32_t SocketBata::_r_Uint32() { return readWith([](CustomByteArray& b) { return b._r_Uint32(); }); }
std::string SocketBata::_r_Int64() { return readWith([](CustomByteArray& b) { return b._r_Int64(); }); }
std::string SocketBata::_r_Uint64() { return readWith([](CustomByteArray& b) { return b._r_Uint64(); }); }
double SocketBata::_r_Number32() { return readWith([](CustomByteArray& b) { return b._r_Number32(); }); }
double SocketBata::_r_Number64() { return readWith([](CustomByteArray& b) { return b._r_Number64(); }); }
// Capturing by reference is enough, as readWith() runs the lambda before returning.
std::string SocketBata::_r_String(bool sign, int len) {
  return readWith([&](CustomByteArray& b) { return b._r_String(sign, len); });
}
rt::Value SocketBata::_r_Object() { return readWith([](CustomByteArray& b) { return b.readObject(); }); }

}  // namespace lib

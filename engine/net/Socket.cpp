/*
 * Runs a TCP client without blocking, by polling a private Asio context from the frame loop.
 * connect() leads through resolving and connecting to a read that re-arms itself after each
 * arrival, while flush() queues chunks that are written one after another. Received bytes collect
 * in input_ and typed writes in output_. Each way out of a connection passes through
 * closeConnection(), which raises generation_ and so disarms the handlers still pending. The
 * Socket methods at the end only forward to the Impl.
 */
#include "engine/net/Socket.h"

#include <asio.hpp>

#include <array>
#include <deque>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/app/NetworkWait.h"
#include "engine/base/Subscription.h"

namespace rt {
namespace {

// Size of readBuffer_, and so the most that one read can add before onData runs.
constexpr size_t kReadChunkBytes = 64 * 1024;
// Consumed bytes are dropped from the front of the input once this many have piled up.
constexpr size_t kCompactAfterBytes = 64 * 1024;

}  // namespace

// Asio handlers hold the Impl weakly and carry the connection's generation: a handler of a closed or
// replaced connection finds a newer generation and does nothing. While a handler runs it holds the Impl
// strongly, and the poll holds it too, so a Socket destroyed from inside an event leaves the Impl (and its
// io_context) alive until the poll returns.
class Socket::Impl : public std::enable_shared_from_this<Impl> {
 public:
  explicit Impl(FrameLoop& loop) : loop_(loop), socket_(io_), resolver_(io_) {}

  // Separate from the constructor because weak_from_this() yields nothing until a shared_ptr owns
  // the Impl.
  void start() {
    std::weak_ptr<Impl> weak = weak_from_this();
    auto poll = [weak] {
      auto self = weak.lock();
      if (!self) return;
      // A poll that finds no work stops the context; later work needs it restarted.
      if (self->io_.stopped()) self->io_.restart();
      // Runs the handlers that are ready and returns without waiting for the network, so a frame
      // is not held up by a slow peer.
      self->io_.poll();
    };
    poll_ = loop_.onPhase(FramePhase::Completions, poll);
    networkPoll_ = onNetworkPoll(poll);
  }

  // The Socket is going: nothing may run any more.
  void shutdown() {
    // Dropping the handlers first means that nothing done below can reach user code. A callback
    // that is running right now survives, since its caller works on a local copy.
    handlers_ = {};
    closeConnection();
    poll_.reset();
    networkPoll_.reset();
  }

  void setHandlers(SocketHandlers handlers) { handlers_ = std::move(handlers); }

  void connect(std::string host, uint16_t port) {
    closeConnection();
    // Must be read after closeConnection(), which has just raised it. A value taken earlier would
    // make the handlers of this attempt ignore their own results.
    const uint64_t generation = generation_;
    state_ = State::Connecting;
    target_ = host + ":" + std::to_string(port);
    if (timeoutMs_ > 0) {
      std::weak_ptr<Impl> weak = weak_from_this();
      // One timer spans both resolving and connecting. The state check makes it harmless if it
      // fires once the connection stands.
      timer_ = loop_.setTimeout(timeoutMs_, [weak, generation] {
        auto self = weak.lock();
        if (!self || self->generation_ != generation || self->state_ != State::Connecting) return;
        self->fail(SocketErrorKind::Timeout, "connect time-out after " + std::to_string(static_cast<long>(self->timeoutMs_)) +
                                                 " ms to " + self->target_);
      });
    }
    resolver_.async_resolve(host, std::to_string(port), [weak = weak_from_this(), generation](
                                                            const asio::error_code& error,
                                                            asio::ip::tcp::resolver::results_type results) {
      auto self = weak.lock();
      // A cancelled resolve still calls its handler, with an error. The generation check comes
      // first so that close() does not turn into an error event.
      if (!self || self->generation_ != generation) return;
      if (error) return self->fail(SocketErrorKind::Io, "cannot resolve " + self->target_ + ": " + error.message());
      self->connectTo(results, generation);
    });
  }

  void close() { closeConnection(); }

  bool connected() const { return state_ == State::Connected; }
  bool connecting() const { return state_ == State::Connecting; }
  double timeout() const { return timeoutMs_; }
  void setTimeout(double ms) { timeoutMs_ = ms; }

  ByteArray& input() { return input_; }
  ByteArray& output() {
    // The typed writes all fetch their buffer here, so this one check makes each of them throw
    // before it stores a byte.
    if (state_ != State::Connected) throw SocketIoError("operation attempted on a socket that is not connected");
    return output_;
  }
  const ByteArray& input() const { return input_; }

  // Both buffers are set together, which is why endian() can answer from the input alone.
  void setEndian(Endian endian) {
    input_.setEndian(endian);
    output_.setEndian(endian);
  }
  Endian endian() const { return input_.endian(); }

  size_t bytesPending() const {
    // A queued chunk counts in full until its write has finished. With 10 bytes unflushed and
    // chunks of 100 and 50 queued the result is 160, even if part of the 100 has already gone out.
    size_t pending = output_.length();
    for (const auto& chunk : sendQueue_) pending += chunk.size();
    return pending;
  }

  void flush() {
    output();  // throws when not connected
    if (output_.length() == 0) return;
    // A write in progress points into the front chunk. Adding to the back of a deque leaves
    // existing elements in place, so flushing during a write is fine.
    sendQueue_.push_back(output_.takeBytes());
    // While a write is running, its completion handler picks up the new chunk. Starting a second
    // async_write here could mix the bytes of two chunks on the wire.
    if (!sending_) sendNext();
  }

  const std::string& localAddress() const { return localAddress_; }
  uint16_t localPort() const { return localPort_; }
  const std::string& remoteAddress() const { return remoteAddress_; }
  uint16_t remotePort() const { return remotePort_; }

 private:
  enum class State { Closed, Connecting, Connected };

  void connectTo(const asio::ip::tcp::resolver::results_type& results, uint64_t generation) {
    // Tries the resolved endpoints in turn until one accepts, so an error here means that none
    // did.
    asio::async_connect(socket_, results,
                        [weak = weak_from_this(), generation](const asio::error_code& error, const asio::ip::tcp::endpoint&) {
                          auto self = weak.lock();
                          if (!self || self->generation_ != generation) return;
                          if (error)
                            return self->fail(SocketErrorKind::Io,
                                              "cannot connect to " + self->target_ + ": " + error.message());
                          self->onConnected(generation);
                        });
  }

  void onConnected(uint64_t generation) {
    timer_.reset();
    state_ = State::Connected;
    // The peer may already be gone. With an error code these calls do not throw, and a failed
    // endpoint query gives a default endpoint.
    asio::error_code ignored;
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    const auto local = socket_.local_endpoint(ignored);
    const auto remote = socket_.remote_endpoint(ignored);
    localAddress_ = local.address().to_string();
    localPort_ = local.port();
    remoteAddress_ = remote.address().to_string();
    remotePort_ = remote.port();
    // Armed before the callback because onConnect may close or reconnect, and a read started
    // afterwards would land on the wrong connection. No data event can overtake onConnect, since
    // Asio does not run a handler from inside the call that starts the operation.
    readNext(generation);
    // Copied because the callback may replace the handlers or destroy the Socket, either of which
    // would destroy the function while it runs. The other events do the same.
    auto callback = handlers_.onConnect;
    if (callback) loop_.guard("socket connect", callback);
  }

  void readNext(uint64_t generation) {
    socket_.async_read_some(asio::buffer(readBuffer_), [weak = weak_from_this(), generation](
                                                            const asio::error_code& error, size_t count) {
      auto self = weak.lock();
      if (!self || self->generation_ != generation) return;
      self->onRead(error, count, generation);
    });
  }

  void onRead(const asio::error_code& error, size_t count, uint64_t generation) {
    // Bytes are delivered before the error is looked at, so data that arrives together with an
    // error is not lost.
    if (count > 0) {
      append(std::span<const uint8_t>(readBuffer_.data(), count));
      auto callback = handlers_.onData;
      const size_t available = input_.bytesAvailable();
      if (callback) loop_.guard("socket data", [&] { callback(available); });
      // Going on would report the old connection's error against the new one, or start a second
      // read beside the one the new connection arms for itself.
      if (generation_ != generation) return;  // closed or reconnected by the handler
    }
    if (error == asio::error::eof) {
      // Closed before the event, so that onClose sees a closed socket and may call connect() at
      // once.
      closeConnection();
      auto callback = handlers_.onClose;
      if (callback) loop_.guard("socket close", callback);
      return;
    }
    if (error) return fail(SocketErrorKind::Io, "read from " + target_ + ": " + error.message());
    readNext(generation);
  }

  // Adds received bytes at the end without moving the read position.
  void append(std::span<const uint8_t> bytes) {
    size_t position = input_.position();
    // Everything has been read, so the buffer can start again from empty without copying.
    if (position >= input_.length()) {
      input_.setLength(0);
      position = 0;
    } else if (position >= kCompactAfterBytes) {
      // The unread tail is copied to a vector of its own because the span looks into the storage
      // that assign() replaces. At position 70000 of 70010, the 10 bytes left move to the front
      // and the position becomes 0.
      const auto rest = input_.data().subspan(position);
      input_.assign(std::vector<uint8_t>(rest.begin(), rest.end()));
      position = 0;
    }
    // writeBytes() writes at the current position, so the position goes to the end for the write
    // and then back. With 3 of 10 bytes read, new data lands at offset 10 and reading continues at
    // 3.
    input_.setPosition(input_.length());
    input_.writeBytes(bytes);
    input_.setPosition(position);
  }

  // Writes the front chunk and calls itself from the completion handler until the queue is empty.
  // The chunk is popped only after its write is complete, because Asio reads from it until then.
  void sendNext() {
    if (sendQueue_.empty()) {
      sending_ = false;
      return;
    }
    sending_ = true;
    const uint64_t generation = generation_;
    asio::async_write(socket_, asio::buffer(sendQueue_.front()),
                      [weak = weak_from_this(), generation](const asio::error_code& error, size_t) {
                        auto self = weak.lock();
                        if (!self || self->generation_ != generation) return;
                        if (error) return self->fail(SocketErrorKind::Io, "write to " + self->target_ + ": " + error.message());
                        self->sendQueue_.pop_front();
                        self->sendNext();
                      });
  }

  // Closes before reporting, so the handler finds the socket closed and may reconnect. Nothing
  // touches the connection after the callback, which could already have started another one.
  void fail(SocketErrorKind kind, std::string message) {
    closeConnection();
    auto callback = handlers_.onError;
    if (callback) loop_.guard("socket error", [&] { callback(SocketError{kind, std::move(message)}); });
  }

  // Ends the connection or attempt: pending handlers find a newer generation.
  void closeConnection() {
    // Raised on each call, even when nothing is open, so that handlers already queued with a
    // cancelled or finished result are turned away too.
    ++generation_;
    state_ = State::Closed;
    timer_.reset();
    resolver_.cancel();
    asio::error_code ignored;
    // Also runs on a socket that was never opened, as in the first connect(); the error code keeps
    // any failure from throwing.
    socket_.close(ignored);
    sendQueue_.clear();
    sending_ = false;
    // Unsent output goes with the connection. input_ is not cleared, so bytes that arrive on a
    // later connection are added behind any still unread.
    output_.setLength(0);
    output_.setPosition(0);
    localAddress_.clear();
    remoteAddress_.clear();
    localPort_ = remotePort_ = 0;
  }

  FrameLoop& loop_;
  asio::io_context io_;  // before the socket and resolver, which must go first
  asio::ip::tcp::socket socket_;
  asio::ip::tcp::resolver resolver_;
  SocketHandlers handlers_;
  State state_ = State::Closed;
  uint64_t generation_ = 0;
  double timeoutMs_ = kDefaultTimeoutMs;
  std::string target_;  // "host:port", for messages
  std::string localAddress_;
  std::string remoteAddress_;
  uint16_t localPort_ = 0;
  uint16_t remotePort_ = 0;
  ByteArray input_;  // the position marks what has been read
  ByteArray output_;
  std::deque<std::vector<uint8_t>> sendQueue_;  // the front is being written
  bool sending_ = false;
  std::array<uint8_t, kReadChunkBytes> readBuffer_{};
  Subscription timer_;
  Subscription poll_;
  Subscription networkPoll_;  // between frames, while a manual clock waits for the network
};

Socket::Socket(FrameLoop& loop) : impl_(std::make_shared<Impl>(loop)) { impl_->start(); }
// Calls shutdown() rather than relying on the Impl's destructor, because a running poll may keep
// the Impl alive for a while longer.
Socket::~Socket() { impl_->shutdown(); }

void Socket::setHandlers(SocketHandlers handlers) { impl_->setHandlers(std::move(handlers)); }
void Socket::connect(std::string host, uint16_t port) { impl_->connect(std::move(host), port); }
void Socket::close() { impl_->close(); }
bool Socket::connected() const { return impl_->connected(); }
bool Socket::connecting() const { return impl_->connecting(); }
double Socket::timeout() const { return impl_->timeout(); }
void Socket::setTimeout(double ms) { impl_->setTimeout(ms); }
std::string Socket::localAddress() const { return impl_->localAddress(); }
uint16_t Socket::localPort() const { return impl_->localPort(); }
std::string Socket::remoteAddress() const { return impl_->remoteAddress(); }
uint16_t Socket::remotePort() const { return impl_->remotePort(); }
Endian Socket::endian() const { return impl_->endian(); }
void Socket::setEndian(Endian endian) { impl_->setEndian(endian); }
size_t Socket::bytesAvailable() const { return impl_->input().bytesAvailable(); }
size_t Socket::bytesPending() const { return impl_->bytesPending(); }

// Reads do not check the connection, so what has arrived can still be read after a close.
bool Socket::readBoolean() { return impl_->input().readBoolean(); }
int32_t Socket::readByte() { return impl_->input().readByte(); }
uint32_t Socket::readUnsignedByte() { return impl_->input().readUnsignedByte(); }
int32_t Socket::readShort() { return impl_->input().readShort(); }
uint32_t Socket::readUnsignedShort() { return impl_->input().readUnsignedShort(); }
int32_t Socket::readInt() { return impl_->input().readInt(); }
uint32_t Socket::readUnsignedInt() { return impl_->input().readUnsignedInt(); }
double Socket::readFloat() { return impl_->input().readFloat(); }
double Socket::readDouble() { return impl_->input().readDouble(); }
std::string Socket::readUTF() { return impl_->input().readUTF(); }
std::string Socket::readUTFBytes(size_t length) { return impl_->input().readUTFBytes(length); }
std::string Socket::readMultiByte(size_t length, std::string_view charSet) {
  return impl_->input().readMultiByte(length, charSet);
}
void Socket::readBytes(ByteArray& target, size_t offset, size_t length) {
  impl_->input().readBytes(target, offset, length);
}

void Socket::writeBoolean(bool value) { impl_->output().writeBoolean(value); }
void Socket::writeByte(int32_t value) { impl_->output().writeByte(value); }
void Socket::writeShort(int32_t value) { impl_->output().writeShort(value); }
void Socket::writeInt(int32_t value) { impl_->output().writeInt(value); }
void Socket::writeUnsignedInt(uint32_t value) { impl_->output().writeUnsignedInt(value); }
void Socket::writeFloat(double value) { impl_->output().writeFloat(value); }
void Socket::writeDouble(double value) { impl_->output().writeDouble(value); }
void Socket::writeUTF(std::string_view text) { impl_->output().writeUTF(text); }
void Socket::writeUTFBytes(std::string_view text) { impl_->output().writeUTFBytes(text); }
void Socket::writeMultiByte(std::string_view text, std::string_view charSet) {
  impl_->output().writeMultiByte(text, charSet);
}
void Socket::writeBytes(const ByteArray& source, size_t offset, size_t length) {
  impl_->output().writeBytes(source, offset, length);
}
void Socket::writeBytes(std::span<const uint8_t> bytes) { impl_->output().writeBytes(bytes); }
void Socket::flush() { impl_->flush(); }

}  // namespace rt

#pragma once
// A scripted game server for tests: it speaks the game protocol's framing (16-byte little-endian header,
// then the body) and answers requests with replies the test scripts, through the mirror codec (read a
// request, write a reply). It serves one client on 127.0.0.1 at a time, polled by the test through pump(),
// or is fed bytes directly through handle() when no socket is wanted.
//
// EXAMPLE:
//   GameServer server;
//   server.on<CS_PACK_ZONE__LIST_RQ, SC_PACK_ZONE__LIST_RS>([](const auto& rq, auto& rs) { rs.miResult = 0; });
//   uint16_t port = server.listen();
//   ... client connects and sends ...
//   server.pumpUntil([&] { return server.received().size() == 1; });
//
// For hostile-peer tests a script may answer with raw bytes (onRaw), the server may keep quiet (silent),
// push bytes or close at any moment (send, closeClient), and a port can be made that never completes a
// connection (listenUnanswered).

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Status.h"
#include "game/net/mirror/MessageMirror.h"
#include "lib/data/CustomByteArray.h"

namespace game::net::testing {

// One message on the wire: the header fields and the body.
struct GameFrame {
  uint16_t id = 0;
  uint32_t addressToken = 0;
  uint16_t portToken = 0;
  uint32_t userId = 0;
  std::vector<uint8_t> body;
};

inline constexpr size_t kFrameHeaderSize = 16;

inline void putLe(std::vector<uint8_t>& out, uint64_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out.push_back(static_cast<uint8_t>(value >> (8 * k)));
}
inline uint64_t getLe(std::span<const uint8_t> in, size_t at, int bytes) {
  uint64_t v = 0;
  for (int k = 0; k < bytes; ++k) v |= static_cast<uint64_t>(in[at + k]) << (8 * k);
  return v;
}

// Header: total length u16 (header included), reserved u16, id u16, address token u32, port token u16,
// user id u32.
inline std::vector<uint8_t> encodeFrame(const GameFrame& frame) {
  std::vector<uint8_t> out;
  putLe(out, frame.body.size() + kFrameHeaderSize, 2);
  putLe(out, 0, 2);
  putLe(out, frame.id, 2);
  putLe(out, frame.addressToken, 4);
  putLe(out, frame.portToken, 2);
  putLe(out, frame.userId, 4);
  out.insert(out.end(), frame.body.begin(), frame.body.end());
  return out;
}

// The first whole frame of `in`, or nothing while more bytes are needed; `used` gets its length.
inline std::optional<GameFrame> decodeFrame(std::span<const uint8_t> in, size_t& used) {
  if (in.size() < kFrameHeaderSize) return std::nullopt;
  size_t total = getLe(in, 0, 2);
  if (total < kFrameHeaderSize || in.size() < total) return std::nullopt;
  GameFrame f;
  f.id = static_cast<uint16_t>(getLe(in, 4, 2));
  f.addressToken = static_cast<uint32_t>(getLe(in, 6, 4));
  f.portToken = static_cast<uint16_t>(getLe(in, 10, 2));
  f.userId = static_cast<uint32_t>(getLe(in, 12, 4));
  f.body.assign(in.begin() + kFrameHeaderSize, in.begin() + static_cast<std::ptrdiff_t>(total));
  used = total;
  return f;
}

class GameServer {
 public:
  GameServer() = default;
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;
  ~GameServer() {
    if (client_ >= 0) ::close(client_);
    if (listener_ >= 0) ::close(listener_);
    for (int fd : fillers_) ::close(fd);
  }

  // Answers every request of class RQ with a reply of class RS that `script` fills from the request.
  template <typename RQ, typename RS>
  void on(std::function<void(const RQ&, RS&)> script) {
    scripts_[RQ::ID] = [script](const GameFrame& in, GameFrame& out) {
      RQ request;
      auto body = lib::CustomByteArray::create();
      body->writeBytes(std::span<const uint8_t>(in.body));
      body->setPosition(0);
      if (!mirror::readRequest(request, *body)) return false;
      RS reply;
      script(request, reply);
      lib::CustomByteArray encoded;
      encoded.setEndian(rt::Endian::Little);
      if (!mirror::writeReply(reply, encoded).ok()) return false;
      out.id = static_cast<uint16_t>(RS::ID);
      out.body = encoded.bytes();
      return true;
    };
  }

  // Answers every request with that id with the bytes `script` returns (framed or not: they go as they are).
  void onRaw(uint16_t id, std::function<std::vector<uint8_t>(const GameFrame&)> script) {
    raw_[id] = std::move(script);
  }
  // Drops the scripts of that request id.
  void forget(uint16_t id) {
    scripts_.erase(id);
    raw_.erase(id);
  }

  // While set, requests are recorded and nothing is answered.
  bool silent = false;
  // While set, the connection is closed right after an answer has been sent.
  bool closeAfterAnswer = false;
  // While set, every answer goes out twice, back to back.
  bool answerTwice = false;
  // Request ids whose answer is sent right behind a copy of the answer sent before it (a stale reply that
  // reaches the client first).
  std::set<uint16_t> staleCopyFirst;
  // Every byte received from clients, in order.
  const std::vector<uint8_t>& bytesReceived() const { return bytesReceived_; }

  // Header values the server puts on every reply.
  uint32_t addressToken = 0;
  uint16_t portToken = 0;
  uint32_t userId = 0;

  // Every frame received, whole or not understood, oldest first.
  const std::vector<GameFrame>& received() const { return received_; }
  // Ids of requests that had no script or whose body did not decode whole.
  const std::vector<uint16_t>& refused() const { return refused_; }

  // Takes bytes from a client and gives back the framed replies of every whole request in them.
  std::vector<uint8_t> handle(std::span<const uint8_t> bytes) {
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    bytesReceived_.insert(bytesReceived_.end(), bytes.begin(), bytes.end());
    std::vector<uint8_t> out;
    size_t used = 0;
    while (auto frame = decodeFrame(pending_, used)) {
      pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
      received_.push_back(*frame);
      if (silent) continue;
      if (auto raw = raw_.find(frame->id); raw != raw_.end()) {
        auto bytesOut = raw->second(*frame);
        out.insert(out.end(), bytesOut.begin(), bytesOut.end());
        continue;
      }
      GameFrame reply{0, addressToken, portToken, userId, {}};
      auto it = scripts_.find(frame->id);
      if (it == scripts_.end() || !it->second(*frame, reply)) {
        refused_.push_back(frame->id);
        continue;
      }
      auto bytesOut = encodeFrame(reply);
      if (staleCopyFirst.contains(frame->id)) out.insert(out.end(), lastAnswer_.begin(), lastAnswer_.end());
      out.insert(out.end(), bytesOut.begin(), bytesOut.end());
      if (answerTwice) out.insert(out.end(), bytesOut.begin(), bytesOut.end());
      lastAnswer_ = std::move(bytesOut);
    }
    return out;
  }

  // Listens on 127.0.0.1 at a free port and returns it (0 on failure).
  uint16_t listen() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (listener_ < 0) return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(listener_, 1) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      return 0;
    return ntohs(addr.sin_port);
  }

  // A framed reply with the server's header values.
  std::vector<uint8_t> frameOf(uint16_t id, std::vector<uint8_t> body) const {
    return encodeFrame(GameFrame{id, addressToken, portToken, userId, std::move(body)});
  }
  // A framed reply of class RS filled by `fill`.
  template <typename RS>
  std::vector<uint8_t> replyOf(const std::function<void(RS&)>& fill) const {
    RS reply;
    fill(reply);
    lib::CustomByteArray encoded;
    encoded.setEndian(rt::Endian::Little);
    if (!mirror::writeReply(reply, encoded).ok()) return {};
    return frameOf(static_cast<uint16_t>(RS::ID), encoded.bytes());
  }

  // Sends bytes to the connected client now; false when there is none or the send failed.
  bool send(std::span<const uint8_t> bytes) {
    if (client_ < 0) return false;
    size_t sent = 0;
    while (sent < bytes.size()) {
      ssize_t k = ::send(client_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (k <= 0) return false;
      sent += static_cast<size_t>(k);
    }
    return true;
  }
  // Closes the connection to the client (the client sees the peer close).
  void closeClient() {
    if (client_ >= 0) ::close(client_);
    client_ = -1;
    pending_.clear();
  }
  bool hasClient() const { return client_ >= 0; }
  // Connections accepted so far.
  int accepted() const { return accepted_; }

  // A port on 127.0.0.1 whose accept queue is full, so a connection attempt neither completes nor fails
  // (the kernel drops its handshake). 0 on failure. Waits briefly for the queue to fill.
  uint16_t listenUnanswered() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    fillers_.push_back(fd);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(fd, 0) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      return 0;
    for (int k = 0; k < 2; ++k) {
      int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      if (c < 0) return 0;
      fillers_.push_back(c);
      ::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
      pollfd p{c, POLLOUT, 0};
      ::poll(&p, 1, 200);
    }
    return ntohs(addr.sin_port);
  }

  // Accepts, reads and answers what is there, waiting at most `waitMs` for something to happen.
  void pump(int waitMs = 10) {
    pollfd fds[2] = {{listener_, POLLIN, 0}, {client_, POLLIN, 0}};
    if (::poll(fds, client_ >= 0 ? 2 : 1, waitMs) <= 0) return;
    if (fds[0].revents & POLLIN) {
      int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
      if (fd >= 0) {
        if (client_ >= 0) ::close(client_);
        client_ = fd;
        ++accepted_;
        pending_.clear();
      }
    }
    if (client_ >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) {
      uint8_t buffer[4096];
      ssize_t n = ::recv(client_, buffer, sizeof(buffer), 0);
      if (n <= 0) {
        ::close(client_);
        client_ = -1;
        return;
      }
      auto out = handle(std::span<const uint8_t>(buffer, static_cast<size_t>(n)));
      send(out);
      if (closeAfterAnswer && !out.empty()) closeClient();
    }
  }

  // Pumps until `done` holds or `maxRounds` rounds have passed; true when `done` held.
  bool pumpUntil(const std::function<bool()>& done, int maxRounds = 300) {
    for (int k = 0; k < maxRounds; ++k) {
      if (done()) return true;
      pump();
    }
    return done();
  }

 private:
  std::map<uint16_t, std::function<bool(const GameFrame&, GameFrame&)>> scripts_;
  std::map<uint16_t, std::function<std::vector<uint8_t>(const GameFrame&)>> raw_;
  std::vector<int> fillers_;
  std::vector<uint8_t> bytesReceived_;
  int accepted_ = 0;
  std::vector<uint8_t> pending_;
  std::vector<uint8_t> lastAnswer_;
  std::vector<GameFrame> received_;
  std::vector<uint16_t> refused_;
  int listener_ = -1;
  int client_ = -1;
};

}  // namespace game::net::testing

#pragma once
// Loopback helpers for network tests: listening sockets on 127.0.0.1 with ephemeral ports, a listener
// whose accept queue is full (so a connect to it hangs, for connect time-outs), a pump that runs frames
// until a condition holds (a bounded number of turns, never a sleep), and a drain that runs the loop until
// it has nothing left to deliver. Only 127.0.0.1 is ever contacted.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <fcntl.h>
#include <poll.h>

#include <chrono>
#include <cstdint>
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/app/FrameLoop.h"

namespace rt::testing {

// Runs frames (without moving the loop's clock) until `done()`, at most `maxTurns` of them; the limit only
// bounds a broken test. Between turns the thread yields to the peer's (a test server's) thread.
inline bool pumpUntil(FrameLoop& loop, const std::function<bool()>& done, int maxTurns = 200000) {
  for (int turn = 0; turn < maxTurns; ++turn) {
    loop.runFrame();
    if (done()) return true;
    std::this_thread::yield();
  }
  return done();
}

// Runs frames (without moving the clock) until nothing is posted or due, and at least `frames` frames so
// every poller has looked again at what the kernel holds. "Nothing more arrives" is checked after this.
inline void drain(FrameLoop& loop, int frames = 3) {
  for (int i = 0; i < frames || (loop.hasPendingWork() && i < 1000); ++i) loop.runFrame();
}

inline sockaddr_in loopbackAddress(uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A socket listening on 127.0.0.1 at an ephemeral port; closed on destruction.
class LoopbackListener {
 public:
  explicit LoopbackListener(int backlog = 16) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address = loopbackAddress(0);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, backlog);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackListener() { close(); }
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  int fd() const { return fd_; }
  uint16_t port() const { return port_; }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

// A port nobody listens on: bound, then closed, so a connect is refused.
inline uint16_t refusedPort() {
  LoopbackListener listener;
  return listener.port();
}

// A listener whose accept queue is full: a further connect gets no answer to its SYN and stays pending.
class FullBacklogListener {
 public:
  FullBacklogListener() : listener_(0) {
    // A backlog of 0 still queues one connection; two fillers are enough, a few more make sure.
    for (int i = 0; i < 4; ++i) {
      const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
      ::fcntl(fd, F_SETFL, O_NONBLOCK);
      sockaddr_in address = loopbackAddress(listener_.port());
      ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
      fillers_.push_back(fd);
    }
    // The queue is full once a filler's handshake has completed (on loopback, almost always at once).
    for (int turn = 0; turn < 200000 && !anyFillerConnected(); ++turn) std::this_thread::yield();
  }
  ~FullBacklogListener() {
    for (const int fd : fillers_) ::close(fd);
  }
  uint16_t port() const { return listener_.port(); }

 private:
  bool anyFillerConnected() const {
    std::vector<pollfd> fds;
    for (const int fd : fillers_) fds.push_back({fd, POLLOUT, 0});
    return ::poll(fds.data(), fds.size(), 0) > 0;
  }

  LoopbackListener listener_;
  std::vector<int> fillers_;
};

}  // namespace rt::testing

namespace rt::testing {

// The server end of one accepted loopback connection, driven from the test thread. Waiting calls pump
// the loop, since the client's side only moves when the loop polls.
class LoopbackPeer {
 public:
  // Accepts the connection the client made (the kernel completed its handshake already).
  LoopbackPeer(LoopbackListener& listener, FrameLoop& loop) : loop_(loop) {
    pumpUntil(loop_, [&] {
      pollfd p{listener.fd(), POLLIN, 0};
      if (::poll(&p, 1, 0) > 0) fd_ = ::accept(listener.fd(), nullptr, nullptr);
      return fd_ >= 0;
    });
    if (fd_ >= 0) ::fcntl(fd_, F_SETFL, O_NONBLOCK);
  }
  ~LoopbackPeer() { close(); }
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  bool accepted() const { return fd_ >= 0; }

  // False when the bytes could not all be sent within the cap.
  bool send(std::string_view bytes) {
    return pumpUntil(loop_, [&] {  // while the socket buffer is full, the client drains it
      while (!bytes.empty() && fd_ >= 0) {
        const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
      }
      return bytes.empty();
    });
  }
  // Waits for exactly `count` more bytes; fewer when the cap ran out.
  std::string receive(size_t count) {
    pumpUntil(loop_, [&] {
      drain();
      return received_.size() >= count;
    });
    const size_t n = std::min(count, received_.size());
    std::string out = received_.substr(0, n);
    received_.erase(0, n);
    return out;
  }
  // Whatever arrived so far, without waiting.
  std::string receivedSoFar() {
    drain();
    return received_;
  }
  // Waits until the client has closed its end.
  bool waitForClose() {
    return pumpUntil(loop_, [&] {
      drain();
      return peerClosed_;
    });
  }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  // Closes with a reset instead of an orderly shutdown.
  void reset() {
    const linger abort{1, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close();
  }

 private:
  void drain() {
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n > 0) {
        received_.append(buffer, static_cast<size_t>(n));
        continue;
      }
      if (n == 0) peerClosed_ = true;
      return;
    }
  }

  FrameLoop& loop_;
  int fd_ = -1;
  std::string received_;
  bool peerClosed_ = false;
};

}  // namespace rt::testing

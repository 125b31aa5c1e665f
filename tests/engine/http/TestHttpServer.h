/*
 * One accept thread polls the listener and gives each accepted socket a thread of its own, which
 * parses the request, stores a copy as the last request, raises the counter and then calls the
 * handler with a Connection. Gates and the last request are guarded by one mutex, while the stop
 * flag and the counters are atomic. Blocking spots either poll in 20 ms slices or wait on the
 * condition variable, so that stop() can end them. stop() sets the flag, wakes gate waiters, joins
 * the accept thread, then the connection threads, and closes the listener last.
 */
#pragma once
// A tiny HTTP/1.1 server for tests on 127.0.0.1: one thread accepts, one thread per connection runs the
// test's handler, which reads the parsed request and writes raw bytes. Handlers that must hold a
// response back wait on a named gate the test opens, so no test depends on timing. One request per
// connection; the connection closes when the handler returns.

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/net/Loopback.h"

namespace rt::testing {

class TestHttpServer {
 public:
  struct Request {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
    std::string body;
    // Returns the first match, or an empty string when the header is absent. Stored names are
    // lower case and the comparison is exact, so pass "content-length", not "Content-Length".
    std::string header(const std::string& name) const {
      for (const auto& [n, v] : headers)
        if (n == name) return v;
      return {};
    }
  };

  class Connection {
   public:
    Connection(TestHttpServer& server, int fd) : server_(server), fd_(fd) {}
    // False once the peer has gone.
    bool send(std::string_view bytes) {
      while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE
        // could end the whole test process.
        const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        // The kernel may take only part of the bytes, so the loop goes on with the rest.
        bytes.remove_prefix(static_cast<size_t>(n));
      }
      return true;
    }
    // Each line in extraHeaders must end with its own CRLF, because the blank line that ends the
    // head follows directly. A peer that has gone is ignored here; call send() to learn of it.
    void respond(int status, std::string_view body, std::string_view extraHeaders = "") {
      send("HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + std::string(extraHeaders) + "\r\n");
      send(body);
    }
    // Blocks until the test opens the gate or the server stops; false when stopped.
    bool wait(const std::string& gate) { return server_.waitGate(gate); }
    // Blocks until the peer closes the connection (or the server stops).
    void waitForPeerClose() {
      char byte;
      while (!server_.stopping_) {
        pollfd p{fd_, POLLIN, 0};
        // Bytes that still arrive are read and dropped. A recv result of 0 (closed) or below
        // (error) counts as the peer leaving; ending because of stop() leaves peerCloses_ as it
        // was.
        if (::poll(&p, 1, 20) > 0 && ::recv(fd_, &byte, 1, 0) <= 0) {
          server_.peerCloses_++;
          return;
        }
      }
    }

   private:
    TestHttpServer& server_;
    int fd_;
  };

  using Handler = std::function<void(const Request&, Connection&)>;

  explicit TestHttpServer(Handler handler) : handler_(std::move(handler)) {
    // Started in the constructor body, when every member the thread uses already exists.
    acceptThread_ = std::thread([this] { acceptLoop(); });
  }
  ~TestHttpServer() { stop(); }

  uint16_t port() const { return listener_.port(); }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port()) + path; }

  void open(const std::string& gate) {
    std::lock_guard lock(mutex_);
    // Gates are never removed, so a gate opened before the handler waits on it lets the handler
    // straight through.
    opened_.insert(gate);
    changed_.notify_all();
  }
  int requests() const { return requests_; }
  int peerCloses() const { return peerCloses_; }
  Request lastRequest() {
    std::lock_guard lock(mutex_);
    return last_;
  }

  void stop() {
    // Only the first call does the work. The destructor calls stop() again after an explicit stop,
    // and joining a thread twice would throw.
    if (stopping_.exchange(true)) return;
    {
      // The flag is set without the mutex, so the lock is needed here: a waiter that has just
      // tested the flag but not yet gone to sleep would otherwise miss the notification.
      std::lock_guard lock(mutex_);
      changed_.notify_all();
    }
    // The accept thread is the one that appends to connectionThreads_, so it must have ended
    // before the vector is walked.
    acceptThread_.join();
    for (auto& thread : connectionThreads_) thread.join();
    listener_.close();
  }

 private:
  bool waitGate(const std::string& gate) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopping_ || opened_.count(gate) > 0; });
    // Stopping wins over an open gate: the result is false even if the gate was opened as well.
    return !stopping_;
  }

  void acceptLoop() {
    while (!stopping_) {
      pollfd p{listener_.fd(), POLLIN, 0};
      // The timeout bounds how long a set stop flag goes unseen.
      if (::poll(&p, 1, 20) <= 0) continue;
      const int fd = ::accept(listener_.fd(), nullptr, nullptr);
      if (fd < 0) continue;
      connectionThreads_.emplace_back([this, fd] {
        Request request;
        if (readRequest(fd, request)) {
          {
            std::lock_guard lock(mutex_);
            // Stored before the counter goes up, so a test that has seen requests() rise finds
            // that request, or a later one, in lastRequest().
            last_ = request;
          }
          requests_++;
          Connection connection(*this, fd);
          handler_(request, connection);
        }
        ::shutdown(fd, SHUT_WR);
        ::close(fd);
      });
    }
  }

  bool readRequest(int fd, Request& request) {
    std::string data;
    size_t headerEnd = std::string::npos;
    char buffer[4096];
    while (!stopping_) {
      if (headerEnd == std::string::npos) headerEnd = data.find("\r\n\r\n");
      if (headerEnd != std::string::npos) {
        if (request.method.empty()) parseHead(data.substr(0, headerEnd), request);
        const std::string length = request.header("content-length");
        const size_t want = length.empty() ? 0 : std::stoul(length);
        // The 4 is the blank line's CRLF CRLF. With headerEnd at 40 and a Content-Length of 5, the
        // request is complete once 49 bytes are in. Without that header the body is empty.
        if (data.size() - headerEnd - 4 >= want) {
          request.body = data.substr(headerEnd + 4, want);
          return true;
        }
      }
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      // A peer that closes before its request is complete gets no handler call and is not counted.
      if (n <= 0) return false;
      data.append(buffer, static_cast<size_t>(n));
    }
    return false;
  }

  static void parseHead(const std::string& head, Request& request) {
    size_t start = 0;
    bool first = true;
    while (start <= head.size()) {
      size_t end = head.find("\r\n", start);
      if (end == std::string::npos) end = head.size();
      const std::string line = head.substr(start, end - start);
      if (first) {
        const size_t a = line.find(' ');
        const size_t b = line.find(' ', a + 1);
        request.method = line.substr(0, a);
        // For "GET /a HTTP/1.1", a is 3 and b is 6, so the target is the 2 characters from index
        // 4, "/a".
        request.target = line.substr(a + 1, b - a - 1);
        first = false;
      } else if (const size_t colon = line.find(':'); colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        // Taking the character as unsigned char matters: tolower is undefined for negative values
        // other than EOF.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        request.headers.emplace_back(std::move(name), std::move(value));
      }
      // After the last line end equals head.size(), so start passes the size and the loop ends.
      start = end + 2;
    }
  }

  Handler handler_;
  LoopbackListener listener_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::atomic<int> peerCloses_{0};
  std::mutex mutex_;
  std::condition_variable changed_;
  std::set<std::string> opened_;
  Request last_;
  std::vector<std::thread> connectionThreads_;  // touched by the accept thread only, until stop()
  std::thread acceptThread_;
};

}  // namespace rt::testing

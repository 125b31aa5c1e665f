/*
 * Serves short HTTP exchanges on the loopback address with non-blocking sockets, driven by
 * repeated calls to pump. listen must succeed first, since pump returns at once without a
 * listening socket. A pass accepts at most one connection and reads one piece from those that are
 * ready, gathering the bytes in pending_ until head and body are there. The request then goes to
 * the registered answerers in turn and, if none replies, to answer, which picks a reply by address
 * prefix. The connection is closed after that.
 */
#include "tools/devserver/NoticeHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

// Bounds two things in pump: a declared body length above 8192 is not waited for, and a connection
// holding more than 16384 bytes is closed.
constexpr size_t kMaxHead = 8192;

std::string reply(std::string_view status, std::string_view type, std::string_view body) {
  return "HTTP/1.1 " + std::string(status) + "\r\nContent-Type: " + std::string(type) +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + std::string(body);
}

// A send may take only part of the bytes, so the loop goes on from the count already sent. When
// the socket is full it waits up to 100 ms for room, then gives up and leaves the rest unsent.
// MSG_NOSIGNAL makes a vanished peer an error return instead of a SIGPIPE.
void sendAll(int fd, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t k = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (k < 0 && errno == EAGAIN) {
      pollfd w{fd, POLLOUT, 0};
      if (::poll(&w, 1, 100) <= 0) return;
      continue;
    }
    if (k <= 0) return;
    sent += static_cast<size_t>(k);
  }
}

}  // namespace

NoticeHttp::NoticeHttp(rt::Value sample) : sample_(std::move(sample)) {}

NoticeHttp::~NoticeHttp() {
  for (const auto& [fd, bytes] : pending_) ::close(fd);
  if (listener_ >= 0) ::close(listener_);
}

std::string NoticeHttp::answer(std::string_view head) const {
  // "GET /notice/os/linux/... HTTP/1.1": the method, then the address up to the next space.
  const size_t start = head.find(' ');
  // A head without two spaces leaves the path empty, which matches no prefix below and ends as
  // 404.
  const size_t end = start == std::string_view::npos ? start : head.find(' ', start + 1);
  const std::string_view path = end == std::string_view::npos ? std::string_view() : head.substr(start + 1, end - start - 1);
  // The player hub's guide list and invitation code, from the sample's "user".
  if (path.rfind("/guide/", 0) == 0) {
    const rt::Value guides = at(at(sample_, "user"), "guides");
    auto text = rt::jsonStringify(guides.asArray() ? guides : rt::Value(rt::Array::create()));
    return reply("200 OK", "application/json; charset=utf-8", text.ok() ? text.value() : "[]");
  }
  if (path.rfind("/api/card.php", 0) == 0) return reply("200 OK", "text/plain", "1");
  // The client's log uploads and error reports are taken and kept nowhere.
  if (path.rfind("/api/clientdata.php", 0) == 0 || path.rfind("/client/log/", 0) == 0)
    return reply("200 OK", "text/plain", "1");
  if (path.rfind("/notice/", 0) != 0) return reply("404 Not Found", "text/plain", "not found");
  const rt::Value notices = at(sample_, "notices");
  auto text = rt::jsonStringify(notices.asArray() ? notices : rt::Value(rt::Array::create()));
  return reply("200 OK", "application/json; charset=utf-8", text.ok() ? text.value() : "[]");
}

uint16_t NoticeHttp::listen(uint16_t port) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  if (listener_ < 0) return 0;
  int on = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  socklen_t len = sizeof(addr);
  // getsockname reads back the port really bound, which is how a call with port 0 learns its
  // number.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(listener_, 8) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(listener_);
    listener_ = -1;
    return 0;
  }
  return ntohs(addr.sin_port);
}

void NoticeHttp::pump(int waitMs) {
  if (listener_ < 0) return;
  std::vector<pollfd> fds{{listener_, POLLIN, 0}};
  // Connections follow the listener, which keeps index 0. One accepted below is not in this list,
  // so its first read comes in a later pass.
  for (const auto& [fd, bytes] : pending_) fds.push_back({fd, POLLIN, 0});
  if (::poll(fds.data(), fds.size(), waitMs) <= 0) return;
  if (fds[0].revents & POLLIN) {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
    if (fd >= 0) pending_[fd];
  }
  for (size_t i = 1; i < fds.size(); ++i) {
    if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    const int fd = fds[i].fd;
    std::string& bytes = pending_[fd];
    char buffer[2048];
    const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
    if (n > 0) bytes.append(buffer, static_cast<size_t>(n));
    const size_t headEnd = bytes.find("\r\n\r\n");
    bool whole = headEnd != std::string::npos;
    if (whole) {
      // A body of Content-Length bytes follows the head of a form post.
      const std::string_view head(bytes.data(), headEnd + 4);
      size_t length = 0;
      for (std::string_view name : {"Content-Length:", "content-length:"})
        if (const size_t at = head.find(name); at != std::string_view::npos)
          length = std::strtoul(std::string(head.substr(at + name.size(), 12)).c_str(), nullptr, 10);
      // With a 200-byte head and a length of 50, the request is whole at 250 bytes.
      whole = bytes.size() >= headEnd + 4 + length || length > kMaxHead;
      if (whole) {
        const std::string_view body(bytes.data() + headEnd + 4, std::min(length, bytes.size() - headEnd - 4));
        std::optional<std::string> other;
        for (const auto& a : answerers_)
          if (!other) other = a(head, body);
        sendAll(fd, other ? *other : answer(head));
      }
    }
    // A peer that closes before its request is whole (n is 0) gets no reply.
    if (whole || n <= 0 || bytes.size() > 2 * kMaxHead) {
      ::close(fd);
      // bytes refers to this entry's string, so nothing may use it after the erase.
      pending_.erase(fd);
    }
  }
}

}  // namespace devserver

#pragma once
// The development server's web side: answers the start-up notice the client asks over HTTP, from the sample
// player's "notices" (a JSON array of entries with title1, content1 and createTime). Any other address gets
// 404. One request per connection, answered and closed; a request head past 8 KB is dropped.
//
// EXAMPLE:
//   NoticeHttp http(sample);
//   http.listen(3080);
//   for (;;) http.pump(50);

#include <cstdint>
#include <functional>
#include <optional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Value.h"

namespace devserver {

class NoticeHttp {
 public:
  explicit NoticeHttp(rt::Value sample);
  ~NoticeHttp();
  NoticeHttp(const NoticeHttp&) = delete;
  NoticeHttp& operator=(const NoticeHttp&) = delete;

  // Listens on 127.0.0.1 at `port` (0: any free port); the port, or 0 when it cannot listen.
  uint16_t listen(uint16_t port);
  // Accepts, reads and answers what has arrived, waiting at most `waitMs`.
  void pump(int waitMs);

  // The whole reply to a request head (status line, headers and body).
  std::string answer(std::string_view head) const;
  // Other features' web answers: the whole reply to a request (head, then its body), or nothing when the
  // address is not theirs.
  using Answerer = std::function<std::optional<std::string>(std::string_view head, std::string_view body)>;
  void addAnswerer(Answerer answerer) { answerers_.push_back(std::move(answerer)); }

 private:
  rt::Value sample_;
  std::vector<Answerer> answerers_;
  int listener_ = -1;
  std::map<int, std::string> pending_;  // request bytes by connection, until the head is whole
};

}  // namespace devserver

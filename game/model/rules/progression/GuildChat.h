#pragma once
// The guild chat's clock rules: a send is refused within 4 s of lines arriving and within 15 s of the last
// accepted send; the poll waits 30 s after a send and 60 s longer after each poll, up to 630 s. Times are
// milliseconds of the monotonic clock.

#include <cstdint>
#include <string>

namespace model::progression::chat {

inline constexpr double kFirstDelayMs = 30000, kDelayStepMs = 60000, kDelayCapMs = 600000;
inline constexpr double kAfterArrivalMs = 4000, kBetweenSendsMs = 15000;
inline constexpr size_t kMaxLines = 30;  // characters of one line typed
inline constexpr size_t kListCap = 101;  // lines an arrival keeps in the shown list

class ChatClock {
 public:
  // The toast that refuses the send, or "" when it may go.
  std::string refusal(double now, const std::string& text, const std::string& placeholder) const;
  // An accepted send at `now`: the poll delay starts again.
  void sent(double now) {
    lastSend_ = now;
    delay_ = kFirstDelayMs;
  }
  void arrived(double now) { lockSend_ = now; }
  // After a poll: the delay until the next one.
  double polled() {
    if (delay_ <= kDelayCapMs) delay_ += kDelayStepMs;
    return delay_;
  }
  double delay() const { return delay_; }
  void resetDelay() { delay_ = kFirstDelayMs; }

 private:
  double delay_ = kFirstDelayMs, lastSend_ = 0, lockSend_ = 0;
};

}  // namespace model::progression::chat

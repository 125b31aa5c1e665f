#pragma once
// ReplyLedger: what the connection remembers to tell a stray message from the answer it waits for. It keeps
// the writes whose answers are still looked out for (a request re-sent or ended without its reply leaves
// one) and the last replies taken as their requests' answers, by id and body, so that a late answer or a
// copy of one taken is dropped instead of answering the request in hand.
//
// EXAMPLE:
//   ledger.owe(replyId, now);                    // a request awaiting `replyId` was written
//   if (ledger.dropReason(id, body, awaited, stale, now) != ReplyLedger::Drop::None) drop();
//   ledger.answered(replyId);  ledger.take(id, body);

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace game::control {

class ReplyLedger {
 public:
  // Why a message is dropped instead of handed to the request in hand.
  enum class Drop : uint8_t {
    None,
    NothingAwaited,    ///< no request in hand awaits a reply
    BeganBeforeWrite,  ///< its first bytes came before the request in hand was written
    LateAnswer,        ///< an earlier write, re-sent or ended without it, still awaited this id
    CopyOfTaken,       ///< id and body of a reply already taken as its request's answer
  };
  // How long a written request's answer is looked out for after its request has moved on. A copy of a
  // reply taken is told however late it comes: the last kTakenKept taken are kept.
  static constexpr double kLateReplyMs = 60000;
  static constexpr size_t kTakenKept = 4;

  // Why the message `id` with `body` answers something else than the request in hand, which awaits
  // `awaited` (none when it awaits nothing) and was written after the message began when `beganBefore`;
  // None when it goes to the request's reply handler. Forgets the writes no longer looked out for.
  Drop dropReason(uint16_t id, std::span<const uint8_t> body, std::optional<uint16_t> awaited, bool beganBefore,
                  double now);
  // The log's words for a drop.
  static std::string_view dropText(Drop drop);

  // A request awaiting an answer of `replyId` was written at `at`.
  void owe(uint16_t replyId, double at);
  // One write awaiting an answer of `replyId` has its answer (the oldest such).
  void answered(uint16_t replyId);
  // Whether a write of the last kLateReplyMs before `now` still awaits an answer of `id`; forgets the
  // older ones.
  bool stillOwed(uint16_t id, double now);
  // The writes of a connection's session are answered on no later one.
  void forgetOwed() { owed_.clear(); }
  size_t owed() const { return owed_.size(); }

  // The reply of `id` with `body` was taken as its request's answer.
  void take(uint16_t id, std::span<const uint8_t> body);
  // Whether id and body repeat one of the last replies taken.
  bool repeatsTaken(uint16_t id, std::span<const uint8_t> body) const;

 private:
  struct Owed {
    uint16_t replyId;
    double at;  // the write
  };
  struct Taken {
    uint16_t id;
    size_t size;
    size_t hash;  // of the body
  };
  std::vector<Owed> owed_;   // oldest first
  std::deque<Taken> taken_;  // newest last
};

}  // namespace game::control

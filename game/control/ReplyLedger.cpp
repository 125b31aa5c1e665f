/*
 * Judges whether an incoming message may answer the request in hand, from two memories: writes
 * still owed an answer, which expire by age, and the last replies taken, which expire by count.
 * dropReason records nothing new, so its verdict rests on the caller reporting writes, answers and
 * taken replies as they happen.
 */
#include "game/control/ReplyLedger.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace game::control {
namespace {

size_t hashOf(std::span<const uint8_t> bytes) {
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

ReplyLedger::Drop ReplyLedger::dropReason(uint16_t id, std::span<const uint8_t> body, std::optional<uint16_t> awaited,
                                          bool beganBefore, double now) {
  if (!awaited) return Drop::NothingAwaited;
  if (beganBefore) return Drop::BeganBeforeWrite;
  // The awaited id passes before either memory is asked: the request's own write may be in owed_
  // too, and stillOwed would then call its reply late.
  if (id == *awaited) return Drop::None;
  if (stillOwed(id, now)) return Drop::LateAnswer;
  if (repeatsTaken(id, body)) return Drop::CopyOfTaken;
  return Drop::None;
}

std::string_view ReplyLedger::dropText(Drop drop) {
  switch (drop) {
    case Drop::None:
      return "";
    case Drop::NothingAwaited:
      return "无请求等待";
    case Drop::BeganBeforeWrite:
      return "写入之前开始";
    case Drop::LateAnswer:
      return "早先写入的迟到应答";
    case Drop::CopyOfTaken:
      return "已收回复的副本";
  }
  return "";
}

void ReplyLedger::owe(uint16_t replyId, double at) { owed_.push_back({replyId, at}); }

void ReplyLedger::answered(uint16_t replyId) {
  // Removes one entry at most, so an id owed by two writes stays owed once; an id not owed changes
  // nothing.
  auto it = std::find_if(owed_.begin(), owed_.end(), [replyId](const Owed& o) { return o.replyId == replyId; });
  if (it != owed_.end()) owed_.erase(it);
}

bool ReplyLedger::stillOwed(uint16_t id, double now) {
  const double since = now - kLateReplyMs;
  // A write exactly kLateReplyMs old stays: with `now` at 100000, one at 40000 is kept and one at
  // 39999 goes.
  std::erase_if(owed_, [since](const Owed& o) { return o.at < since; });
  return std::any_of(owed_.begin(), owed_.end(), [id](const Owed& o) { return o.replyId == id; });
}

void ReplyLedger::take(uint16_t id, std::span<const uint8_t> body) {
  taken_.push_back({id, body.size(), hashOf(body)});
  if (taken_.size() > kTakenKept) taken_.pop_front();
}

bool ReplyLedger::repeatsTaken(uint16_t id, std::span<const uint8_t> body) const {
  return std::any_of(taken_.begin(), taken_.end(), [&](const Taken& t) {
    // The body isn't kept: its length and hash stand for it, and the hash is computed only once id
    // and length match.
    return t.id == id && t.size == body.size() && t.hash == hashOf(body);
  });
}

}  // namespace game::control

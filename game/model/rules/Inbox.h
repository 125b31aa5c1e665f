#pragma once
// The inbox: storing a fetched batch of messages into the system, friend and arena lists with their caps,
// and the age of a row. Each batch ages the rows kept from earlier batches in place by the program time since
// the previous batch; a row the server sent with age 0 stays at 0, and a batch's own rows keep the server's
// age.

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/info_arena.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"

namespace model::rules {

enum class Inbox { None, System, Friend, Arena };

inline constexpr size_t kSystemCap = 20;
inline constexpr size_t kFriendCap = 30;
inline constexpr size_t kArenaCap = 30;

// The list a message kind goes to; None for kinds that are not stored.
Inbox inboxOf(uint32_t messageType);

// A message record of the fetch reply.
struct ServerMessage {
  uint32_t senderId = 0;
  std::string senderName;
  uint32_t type = 0;
  uint32_t sendTime = 0;  ///< seconds since it was sent
  std::string msg;
  int32_t finishState = 0;
  uint32_t messageId = 0;
  uint32_t headId = 0;
  uint32_t captainLv = 0;
};

struct StoreResult {
  bool arenaStale = false;  ///< a kind 4 or 5 row was stored
  uint32_t firstId = 0;     ///< message_id of the reply's first message, 0 for none
  size_t stored = 0;
};

// Stores a non-empty batch in reply order (first = newest): oldest first, each list cut to its cap from its
// oldest end. Then the rows that were there before and are still kept age by the seconds (with their fraction)
// since `indexTemp.last_message_time`, when `nowMs` (the program clock) is past it, and `nowMs` becomes that
// time. An empty batch changes nothing.
StoreResult storeMessages(InfoModel& info, const std::vector<ServerMessage>& batch, double nowMs);


// The age text's language id and number: days, hours (3,600 s), minutes (60 s), or "GGM20004" with 0.
struct AgeText {
  std::string id;
  uint32_t value = 0;
};
AgeText ageText(uint32_t seconds);

}  // namespace model::rules

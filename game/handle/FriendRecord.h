#pragma once
// What the friend and assist lists share: a record of a reply as the fields both models have (the assist
// model is the friend model without the captain's skill and the swappable goods), and the ends of a fetch
// that does not succeed.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "game/handle/ReplyRead.h"
#include "game/handle/SocketPush.h"
#include "game/net/friend.h"

namespace handle {

// `nowMs` is the game clock: the record's blessing value is the seconds left of the player's assist
// cool-down, kept as the second it ends.
template <typename Model>
void fillFriendFields(Model& model, const game::net::Stru_FRIEND_INFO& record, double nowMs) {
  model.setId(record.miFriendID);
  model.setName(record.mstrName);
  model.setLoginedTime(record.miLoginedTime);
  model.setStatus(record.miStatus);
  model.setFriendLv(record.miFriendLv);
  model.setFriendPower(record.miFriendPower);
  const int64_t nowSeconds = static_cast<int64_t>(std::trunc(nowMs / 1000));
  model.setFriendBlessing(static_cast<uint32_t>(nowSeconds + record.miFriendBlessing));
  model.setRelation(record.miRelation);
  model.setCaptionCardTypeId(record.miCaptainCardTypeID);
  model.setCaptionCardLv(record.miCaptainCardLV);
}

// A list fetch that did not succeed: the waiting overlay closes, a log line names the outcome, and the
// shared handler shows the server's text (a refusal) or reopens the login window (another reply id, a
// body that ends early).
void endFailedListFetch(std::string_view handler, ReplyRead outcome, uint32_t code);
// Sends a list fetch and shows the waiting overlay with its text for 5,000 ms, not closed by a tap, unless
// the request failed at once. A final failure closes the overlay, logs a line and runs `onLost`.
void sendListFetch(std::shared_ptr<game::net::SocketRequest> request, ReplyHandler onReply,
                   std::function<void()> onLost, std::string_view handler, SendFlags flags,
                   std::string_view waitingText);

}  // namespace handle

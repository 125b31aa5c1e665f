#pragma once
// What the friend and assist lists share: a record of a reply as the fields both models have (the assist
// model is the friend model without the captain's skill and the swappable goods), and the ends of a fetch
// that does not succeed.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/handle/Request.h"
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

// A list fetch whose reply was not accepted: the waiting overlay closes, a log line names the outcome, and
// the shared handler shows the server's text (a refusal) or reopens the login window (another reply id, a
// body that ends early).
void endFailedListFetch(std::string_view handler, const RequestFault& fault);
// A list fetch with no reply: the overlay closes, a log line, then `onLost`.
void endLostListFetch(std::string_view handler, const std::function<void()>& onLost);
void openListFetchWaiting(std::string_view waitingText);

// Sends a list fetch and shows the waiting overlay with its text for 5,000 ms, not closed by a tap, unless
// the request failed at once. A reply not accepted goes to `onNotAccepted`; a final failure closes the
// overlay, logs a line and runs `onLost`.
template <typename Rq>
void sendListFetch(std::shared_ptr<Rq> rq, AcceptedHandler<Rq> onAccepted, FaultHandler onNotAccepted,
                   std::function<void()> onLost, std::string_view handler, RequestOptions options,
                   std::string_view waitingText) {
  // Without a controller the failure comes back inside the send: no overlay is left open then.
  auto lostAtOnce = std::make_shared<bool>(false);
  auto sending = std::make_shared<bool>(true);
  request(std::move(rq), options, nullptr, std::move(onAccepted),
          [onNotAccepted = std::move(onNotAccepted), onLost = std::move(onLost), lostAtOnce, sending,
           name = std::string(handler)](const RequestFault& fault) {
            if (fault.why != RequestFailure::NoReply) {
              if (onNotAccepted) onNotAccepted(fault);
              return;
            }
            if (*sending) *lostAtOnce = true;
            endLostListFetch(name, onLost);
          });
  *sending = false;
  if (!*lostAtOnce) openListFetchWaiting(waitingText);
}

}  // namespace handle

#pragma once
// The friend list with the day's gift and swap counters, fetched at most once per configured interval
// ("getFriendListSpace" seconds) and copied into the player state. The shared server-error handler asks
// for it again through the bridge that installBridge() answers.
//
// Every caller is heard: a call while a fetch is under way joins it, and when the fetch ends all its callers
// hear the same ending, in the order they called: the completion, or, when the fetch ends without success
// (a refusal, another reply id, a final failure, each of which closes the overlay first), the failure.

#include <functional>

#include "game/model/info_friend.h"

namespace game::net {
class Stru_FRIEND_INFO;
}

namespace handle {

class GetFriendListCout {
 public:
  using Callback = std::function<void()>;

  // Makes sure the friend list is fresh, then calls onComplete; onFailed when the fetch ends without it.
  static void friendList(Callback onComplete = {}, Callback onFailed = {});
  // The friend model of a record at the game clock's `nowMs`.
  static model::FriendModel friendFromRecord(const game::net::Stru_FRIEND_INFO& record, double nowMs);

  // Answers the shared error handler's refetch bridge ("Socket.好友列表") with friendList(); while a fetch is
  // under way, with another fetch once that one is answered, whose list its callers then hear.
  static void installBridge();
};

}  // namespace handle

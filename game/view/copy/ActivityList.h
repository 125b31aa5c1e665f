#pragma once
// The activity tab's road: the activities held are reused until their next-request time; after that the
// server is asked (request 166). Every ending but a reply of another id then shows the list: an accepted
// list replaces the held one, a refusal or a failure keeps it and asks again only ten minutes later.
//
// EXAMPLE:
//   ActivityList::open(weak_from_this(), [this] { showActivities(); });

#include <functional>
#include <memory>

#include "game/handle/Request.h"

namespace view::copy {

class ActivityList {
 public:
  // `show` runs at once when the held list is fresh, else once the request has ended (not for a reply of
  // another id); nothing runs once the owner has gone.
  static void open(handle::RequestOwner owner, std::function<void()> show);
};

}  // namespace view::copy

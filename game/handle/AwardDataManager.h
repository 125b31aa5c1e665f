#pragma once
// The one place that applies a reward record of a reply to the local player state, so the client shows
// the new values before the next full refresh: value changes to the player and guild records, new cards and
// items to the player's lists (with their count notices), a coloured summary of the cards and items, and
// the gain panel of the tips controller.
//
// The gain object has one field per value kind the record names (gold, rmb, prestige, honor, friendship,
// power, energy, exp, bp_jingbi, bp_gongxian, bp_zijin; present even at 0, repeated kinds summed) and
// `card`, the summary markup, when it is not empty. Texts from the tables and the language pack are
// escaped before they go into the markup.

#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/value/Function.h"
#include "engine/value/Object.h"

namespace game::net {
class Stru_AWARD_INFO;
}
namespace rt {
class DisplayObject;
}

namespace handle {

class AwardDataManager {
 public:
  static std::shared_ptr<rt::Object> getAwardData(const std::shared_ptr<rt::DisplayObject>& container,
                                                  const game::net::Stru_AWARD_INFO& award, bool play = true,
                                                  double offsetY = 200, rt::Function onEnter = {},
                                                  rt::Function onOver = {}, double x = 0, double y = 0);
  // The same for a reply that may come after its container has gone (a screen left before the answer): the
  // award is applied either way and shows on the container while it stands.
  template <typename Weak>
    requires std::is_same_v<Weak, std::weak_ptr<rt::DisplayObject>>  // a shared container takes the one above
  static std::shared_ptr<rt::Object> getAwardData(const Weak& container, const game::net::Stru_AWARD_INFO& award,
                                                  bool play = true, double offsetY = 200, rt::Function onEnter = {},
                                                  rt::Function onOver = {}, double x = 0, double y = 0) {
    return getAwardData(container.lock(), award, play, offsetY, std::move(onEnter), std::move(onOver), x, y);
  }

  // A gift pack of the gift table as one line for the arena reward display: cards and items as their name,
  // "*" and the count; values as their label, the amount and a full-width comma (none at the very end).
  static std::string getGiftString(int32_t giftId);
};

}  // namespace handle

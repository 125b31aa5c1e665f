#pragma once
// The one place that applies a reward record of a reply to the local player state, so the client shows
// the new values before the next full refresh: value changes to the player and guild records, new cards and
// items to the player's lists (with their count notices), a coloured summary of the cards and items, and
// the prize panel.
//
// The gain object has one field per value kind the record names (gold, rmb, prestige, honor, friendship,
// power, energy, exp, bp_jingbi, bp_gongxian, bp_zijin; present even at 0, repeated kinds summed) and
// `card`, the summary markup, when it is not empty. Texts from the tables and the language pack are
// escaped before they go into the markup.

#include <functional>
#include <memory>

#include "engine/value/Function.h"
#include "engine/value/Object.h"

namespace game::net {
class Stru_AWARD_INFO;
}
namespace rt {
class DisplayObject;
}

namespace handle {

// What the prize panel is asked to play.
struct PrizeCall {
  std::shared_ptr<rt::DisplayObject> container;
  std::shared_ptr<rt::Object> gain;
  double offsetY = 200;
  rt::Function onEnter;
  rt::Function onOver;
  double x = 0;
  double y = 0;
};

class AwardDataManager {
 public:
  static std::shared_ptr<rt::Object> getAwardData(const std::shared_ptr<rt::DisplayObject>& container,
                                                  const game::net::Stru_AWARD_INFO& award, bool play = true,
                                                  double offsetY = 200, rt::Function onEnter = {},
                                                  rt::Function onOver = {}, double x = 0, double y = 0);

  // The prize panel of the controllers; unset, nothing plays.
  using PrizePanel = std::function<void(const PrizeCall&)>;
  static void setPrizePanel(PrizePanel panel);
};

}  // namespace handle

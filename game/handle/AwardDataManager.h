#pragma once
// The one road from a reply's reward record to what the player sees: applyAward puts it in the local player
// state, so the client shows the new values before the next full refresh (value changes to the player and
// guild records, new cards and items to the player's lists, with their count notices), makes a coloured
// summary of the cards and items, and plays the gains panel where the caller names one. A screen names its
// panel with gainsPanel() (ViewSprite.h); a gains record a screen makes itself plays through playGains.
//
// EXAMPLE:
//   .apply = [panel = gainsPanel({.on = own_})](Rs& rs) { if (rs.moAward) handle::applyAward(*rs.moAward, panel); }
//
// The gain object has one field per value kind the record names (gold, rmb, prestige, honor, friendship,
// power, energy, exp, bp_jingbi, bp_gongxian, bp_zijin; present even at 0, repeated kinds summed) and
// `card`, the summary markup, when it is not empty. Texts from the tables and the language pack are
// escaped before they go into the markup.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/value/Object.h"
#include "engine/value/Value.h"
#include "game/control/ITips.h"

namespace game::net {
class Stru_AWARD_INFO;
}
namespace handle {

using GainsPanel = game::control::GainsPanel;

// Applies the award to the player's state and returns its gains record; the panel plays nothing.
std::shared_ptr<rt::Object> applyAward(const game::net::Stru_AWARD_INFO& award);
// Applies the award and, when it gains anything, plays its gains panel as `panel` says (on its container
// while that stands: a reply that comes after the screen has gone is applied all the same).
std::shared_ptr<rt::Object> applyAward(const game::net::Stru_AWARD_INFO& award, const GainsPanel& panel);
// Plays a gains record the caller made (one field per value kind, `card` the summary markup).
void playGains(const rt::Value& gains, const GainsPanel& panel);

class AwardDataManager {
 public:

  // A gift pack of the gift table as one line for the arena reward display: cards and items as their name,
  // "*" and the count; values as their label, the amount and a full-width comma (none at the very end).
  static std::string getGiftString(int32_t giftId);
};

}  // namespace handle

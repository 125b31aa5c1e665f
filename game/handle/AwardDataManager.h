#pragma once
// The one road from a reply's reward record to what the player sees: applyAward puts it in the local player
// state, so the client shows the new values before the next full refresh (value changes to the player and
// guild records, new cards and items to the player's lists, with their count notices), makes a coloured
// summary of the cards and items, and plays the gains panel where the caller names one: through the login
// handlers' tips controller (playPrizeResult) unless the caller names who plays it. The game's
// `AwardDataManager.getAwardData` is applyAward with a panel. Screens apply and play through their services
// (view::applyAward, ScreenServices.h), so a screen test sees the panel.
//
// EXAMPLE (a handler):
//   handle::applyAward(*rs.moAward, GainsPanel{.on = container});
//
// The gain object has one field per value kind the record names (gold, rmb, prestige, honor, friendship,
// power, energy, exp, bp_jingbi, bp_gongxian, bp_zijin; present even at 0, repeated kinds summed) and
// `card`, the summary markup, when it is not empty. Texts from the tables and the language pack are
// escaped before they go into the markup.

#include <cstdint>
#include <functional>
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
// Who plays a gains panel; empty, the login handlers' tips controller (playPrizeResult below).
using PrizePlayer = std::function<void(const rt::Value& gains, const GainsPanel& panel)>;
// Applies the award and, when it gains anything, has `play` play its gains panel as `panel` says (on its
// container while that stands: a reply that comes after the screen has gone is applied all the same).
std::shared_ptr<rt::Object> applyAward(const game::net::Stru_AWARD_INFO& award, const GainsPanel& panel,
                                       const PrizePlayer& play = {});
// Plays a gains record (one field per value kind, `card` the summary markup) on the login handlers' tips
// controller.
void playPrizeResult(const rt::Value& gains, const GainsPanel& panel);

class AwardDataManager {
 public:

  // A gift pack of the gift table as one line for the arena reward display: cards and items as their name,
  // "*" and the count; values as their label, the amount and a full-width comma (none at the very end).
  static std::string getGiftString(int32_t giftId);
};

}  // namespace handle

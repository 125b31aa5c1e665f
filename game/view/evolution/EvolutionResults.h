#pragma once
// EvolutionResults: what a successful evolution does to the player's state, whatever happens to the window
// that asked. At the success the costs are charged and the consumed cards' equipment goes back to the bag;
// the model update (materials removed, the record applied, the line-up place, the notices) runs exactly once,
// by whichever comes first of the end of the animation, the window leaving, or a success that finds the
// window gone.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/model/rules/Evolution.h"
#include "game/net/card.h"

namespace view::evolution {

struct PendingEvolution {
  uint32_t mainId = 0;
  std::vector<model::rules::MaterialInfo> slots;  // the slots as sent
  int64_t tael = 0, honour = 0, prestige = 0;
  game::net::Stru_CARD_DISPLAY_INFO card;   // the role side's record
  game::net::Stru_PROPS_INST_INFO equip;    // the equipment side's record
  bool applied = false;
};

class EvolutionResults {
 public:
  // At the success: the costs, and the equipment worn by consumed role cards taken off.
  static void charge(const PendingEvolution& p);
  static void takeOffConsumed(const PendingEvolution& p);
  // The model update; false (nothing done) when it already ran.
  static bool applyRole(PendingEvolution& p);
  static bool applyEquip(PendingEvolution& p);
  // The five notices, in order.
  static void notify();
};

}  // namespace view::evolution

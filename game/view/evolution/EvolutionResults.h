#pragma once
// EvolutionResults: what a successful evolution does to the player's state, whatever happens to the window
// that asked: the consumed cards' equipment goes back to the bag, the costs are charged, the materials leave,
// the record is applied (with the line-up place of an evolved card) and the notices run. It runs once, when
// the reply comes; the window only plays the success.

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
  bool applied = false;                     // the success is in the player's state
};

class EvolutionResults {
 public:
  // Where the record of a success comes from: the server's reply, or the window itself under the offline
  // switch (no quest credit, the consumed cards keep their equipment).
  enum class Record { Reply, MadeUp };
  // A success with its record in `p`: the quest credit and the evolved card's potential (role side), the
  // equipment of consumed role cards taken off, the costs, then the model update and the notices.
  static void roleEvolved(PendingEvolution& p, Record record = Record::Reply);
  static void equipEvolved(PendingEvolution& p, Record record = Record::Reply);

 private:
  static void charge(const PendingEvolution& p);
  static void takeOffConsumed(const PendingEvolution& p);
  static void notify();
};

}  // namespace view::evolution

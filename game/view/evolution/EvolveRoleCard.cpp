/*
 * Fills a role-card row of the hub by adding the status texts and the sect emblem to what
 * HubCardRow draws, and removes both again when the cell is cleaned or refilled.
 */
#include "game/view/evolution/EvolveRoleCard.h"

#include "game/view/evolution/EvolutionKeys.h"

namespace view::evolution {

namespace {
constexpr double kVocationX = 380, kSectX = 410;
}  // namespace

void EvolveRoleCard::onCreated() {
  HubCardRow::onCreated();
  setRightImage(std::string(keys::kPicEndYellow), std::string(keys::kPicEndGrey));
}

void EvolveRoleCard::bindMembers(rt::ClassBuilder<EvolveRoleCard>& b) {
  b.method("removeHandler", &EvolveRoleCard::removeHandler);
}

void EvolveRoleCard::setRow(const EvolutionRow& r) {
  dropEmblem(sect_);
  texts_.drop();
  status_ = r.status;
  texts_.draw(*this, r.status, r.lv);
  // The emblem needs the sect from the table row, so it is drawn only when drawCard found the
  // card.
  if (const auto card = drawCard(r.serverId, kVocationX)) sect_ = sectEmblem(*this, card->sect, kSectX, kEmblemY);
}

void EvolveRoleCard::removeHandler() {
  clearCard();
  dropEmblem(sect_);
  texts_.drop();
}

}  // namespace view::evolution

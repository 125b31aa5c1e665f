#pragma once
// EvolveRoleCard: one row of the evolution hub's role-card tab (610 x 115): the card's part of the hub rows
// with its sect emblem, and on the right what keeps it from evolving (or that it can). A cell of the virtual
// list: filled by its row, cleaned by removeHandler.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/evolution/HubCardRow.h"
#include "game/view/evolution/TileParts.h"

namespace view::evolution {

class EvolveRoleCard : public HubCardRow {
  RT_CLASS(EvolveRoleCard, HubCardRow, "view.evolution.EvolveRoleCard")

 public:
  static std::shared_ptr<EvolveRoleCard> create() { return made(new EvolveRoleCard()); }
  static void bindMembers(rt::ClassBuilder<EvolveRoleCard>& b);

  // The row of the hub: the card, the recipe's level and its status.
  void setRow(const EvolutionRow& row);
  uint32_t status() const { return status_; }
  void removeHandler();

  const std::shared_ptr<rt::Bitmap>& sect() const { return sect_; }

 protected:
  EvolveRoleCard() = default;
  void onCreated() override;

 private:
  uint32_t status_ = 0;
  std::shared_ptr<rt::Bitmap> sect_;
  StatusTexts texts_;
};

}  // namespace view::evolution

#pragma once
// EvolveEquipCard: one row of the evolution hub's equipment tab (strengthen::EquipCardRow, its wearer small
// beside the name) with, on the right, whether it can evolve.

#include <cstdint>
#include <memory>

#include "engine/display/Shape.h"
#include "game/view/evolution/TileParts.h"
#include "game/view/strengthen/EquipCardRow.h"

namespace view::evolution {

class EvolveEquipCard : public strengthen::EquipCardRow {
  RT_CLASS(EvolveEquipCard, strengthen::EquipCardRow, "view.evolution.EvolveEquipCard")

 public:
  static std::shared_ptr<EvolveEquipCard> create() { return made(new EvolveEquipCard()); }

  // The row of the hub: the piece, the recipe's level and its status.
  void setRow(const EvolutionRow& row);
  uint32_t status() const { return status_; }

 protected:
  EvolveEquipCard();
  void clear() override;

 private:
  uint32_t status_ = 0;
  StatusTexts texts_;
  std::shared_ptr<rt::Shape> iconArea_;
};

}  // namespace view::evolution

#pragma once
// ChuanchengRoleCard: one row of the evolution hub's inheritance tab (610 x 115): the card's part of the hub
// rows and its active skill. Filled by writing serverId, cleaned by removeHandler.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/evolution/HubCardRow.h"

namespace view::evolution {

class ChuanchengRoleCard : public HubCardRow {
  RT_CLASS(ChuanchengRoleCard, HubCardRow, "view.evolution.ChuanchengRoleCard")

 public:
  static std::shared_ptr<ChuanchengRoleCard> create() { return made(new ChuanchengRoleCard()); }
  static void bindMembers(rt::ClassBuilder<ChuanchengRoleCard>& b);

  void setServerId(uint32_t id);
  void removeHandler() { clearCard(); }

 protected:
  ChuanchengRoleCard() = default;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  std::shared_ptr<rt::Bitmap> skillIcon_;
  std::shared_ptr<ui::BitmapText> skill_;
};

}  // namespace view::evolution

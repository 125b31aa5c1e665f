#pragma once
// PVPRoleComponents: one row of the arena list (610 x 115): the player's portrait, name, rank and level,
// vocation and sect emblems, and the action text of its kind (compare a top player, duel a challenger, or
// the player's own disabled entry). A cell of the list's virtual pane: filled with its row (kind and user
// id) and cleaned by removeHandler, which gives the portrait back to its pool.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/value/ClassRegistry.h"
#include "game/model/info_arena.h"
#include "game/model/rules/ArenaRules.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::pvp {

class PVPRoleComponents : public components::ComponentBar {
  RT_CLASS(PVPRoleComponents, components::ComponentBar, "view.pvp.PVPRoleComponents")

 public:
  static constexpr uint32_t SELF = 0, TOP_PLAYER = 1, FIGHT_PLAYER = 2;
  static constexpr double kWidth = 610, kHeight = 115;

  static std::shared_ptr<PVPRoleComponents> create() { return made(new PVPRoleComponents()); }
  static void bindMembers(rt::ClassBuilder<PVPRoleComponents>& b);

  // Fills the row from an arena entry and a row kind.
  void setData(const model::InfoPlayerPVPModel& entry, uint32_t kind);
  // Fills the row of the list: its entry looked up in the arena lists the last reply left.
  void fill(const model::rules::ArenaRow& row);
  void removeHandler();

  uint32_t type() const { return type_; }
  const model::InfoPlayerPVPModel& data() const { return data_; }

 protected:
  PVPRoleComponents() = default;
  void onCreated() override;

 private:

  uint32_t type_ = TOP_PLAYER;
  model::InfoPlayerPVPModel data_;
  int64_t profession_ = -1, sect_ = -1;
  std::shared_ptr<rt::Bitmap> bar_, vocation_;
  std::shared_ptr<rt::DisplayObject> icon_, sectIcon_;
  std::shared_ptr<ui::BitmapText> name_, rank_, level_, action_;
};

}  // namespace view::pvp

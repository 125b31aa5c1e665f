#pragma once
// SudiComponent: a guild row of the target list and the nemesis list (610 x 115): the banner, the guild's
// name, level, president, members against its level's maximum and the loot estimate, and the attack
// button, which confirms, tests the post, the tickets and the running war, and asks the hub to declare.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}

namespace view::bangzhan {

class SudiComponent : public components::ComponentBar {
  RT_CLASS(SudiComponent, components::ComponentBar, "view.bangzhan.SudiComponent")

 public:
  static std::shared_ptr<SudiComponent> create() { return made(new SudiComponent()); }
  static void bindMembers(rt::ClassBuilder<SudiComponent>& b);
  static constexpr double kWidth = 610, kHeight = 115;
  // The attack button; the list that shows the row hands a tap on it to attackPressed.
  static constexpr std::string_view kAttackPart = "attack";

  // The row object: bid, bname, lv, master, member.
  void setInfo(const rt::Value& row);
  void removeHandler();
  // The attack button's road: the own guild, then the confirmation.
  void attackPressed();
  // After the confirmation: the tests, then the declaration. A missing war state is fetched first.
  void confirmAttack();
  void attackAgain(uint32_t target);

  uint32_t guildId() const { return bid_; }

 protected:
  SudiComponent();
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  uint32_t bid_ = 0;
  std::shared_ptr<rt::Bitmap> banner_;
  std::shared_ptr<ui::BitmapText> name_, level_, master_, members_, loot_;
};

}  // namespace view::bangzhan

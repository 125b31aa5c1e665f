#pragma once
// HurtPlayerComponent: one row of the world boss's damage ranking (580 x 76): the place badge, the name with
// the user id and the damage. Kind 0 is the player's own line (place 0: outside the ranking), kind 1 an
// entry. A cell of the ranking's virtual pane, not touchable; removeHandler frees its texts.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/ViewObject.h"

namespace ui {
class BitmapText;
}

namespace view::worldboss {

class HurtPlayerComponent : public rt::Sprite, public ViewObject {
  RT_CLASS(HurtPlayerComponent, rt::Sprite, "view.worldboss.HurtPlayerComponent")

 public:
  static constexpr uint32_t OWN = 0, ENTRY = 1;
  static constexpr double kWidth = 580, kHeight = 76;

  static std::shared_ptr<HurtPlayerComponent> create() {
    return std::shared_ptr<HurtPlayerComponent>(new HurtPlayerComponent());
  }
  static void bindMembers(rt::ClassBuilder<HurtPlayerComponent>& b);

  // One line of the ranking as the list keeps it.
  struct Row {
    uint32_t kind = OWN, place = 0;
    std::string name;
    uint32_t userId = 0;
    double damage = 0;
  };
  void setData(uint32_t kind, uint32_t place, const std::string& name, uint32_t userId, double damage);
  void fill(const Row& row) { setData(row.kind, row.place, row.name, row.userId, row.damage); }
  void removeHandler();

  uint32_t kind() const { return kind_; }
  uint32_t place() const { return place_; }

 protected:
  HurtPlayerComponent();

 private:
  uint32_t kind_ = OWN, place_ = 0;
  std::shared_ptr<rt::Bitmap> back_, badge_;
  std::shared_ptr<ui::BitmapText> placeText_, name_, damage_;
};

}  // namespace view::worldboss

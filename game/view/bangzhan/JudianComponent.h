#pragma once
// JudianComponent: a stronghold row (600 x 128) of the enemy and own stronghold lists: the stronghold's
// picture and name, its status line (captured by, defended by, or undefended) and on the right the attack
// button, the captured stamp or, in the own list, the change button. The list hands it its record
// through setInfo and the button's handler through callback; the handler gets (stronghold, name, user id).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/value/ClassRegistry.h"
#include "game/model/rules/progression/GuildWarRules.h"
#include "game/view/components/ComponentBar.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}

namespace view::bangzhan {

namespace rules = model::progression::guildwar;

class JudianComponent : public components::ComponentBar {
  RT_CLASS(JudianComponent, components::ComponentBar, "view.bangzhan.JudianComponent")

 public:
  static std::shared_ptr<JudianComponent> create() { return made(new JudianComponent()); }
  static void bindMembers(rt::ClassBuilder<JudianComponent>& b);
  static constexpr double kWidth = 600, kHeight = 128;

  // The row's button, by what it offers; a tap on it reaches the list's screen.
  static constexpr std::string_view kAttackPart = "attack", kChangePart = "change";

  void setInfo(const rt::Value& record);
  void removeHandler();

  uint32_t stronghold() const { return jdid_; }
  uint32_t playerId() const { return playerId_; }
  const std::string& playerName() const { return playerName_; }
  const rules::Status& status() const { return status_; }
  const std::shared_ptr<components::DisplayButton>& button() const { return button_; }
  // The status line as drawn.
  std::string statusText() const;
  std::string innerText() const;

 protected:
  JudianComponent();
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  uint32_t jdid_ = 0, playerId_ = 0;
  std::string playerName_;
  rules::Status status_;
  std::shared_ptr<rt::Bitmap> picture_, stamp_;
  std::shared_ptr<ui::BitmapText> name_, line_;
  std::shared_ptr<components::DisplayButton> button_;
};

}  // namespace view::bangzhan

#pragma once
// AllianceEventBar: one row of the guild event log ("allianceEventBar", 610 x 135): the inner or outer
// frame and badge, the event icon with the event's age under it, and the event's text inside the frame text.
// A tap on a war declaration's row opens the war hub.

#include <memory>
#include <string>

#include "engine/display/text/TextField.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::alliance {

class AllianceEventBar : public components::ComponentBar {
  RT_CLASS(AllianceEventBar, components::ComponentBar, "view.alliance.AllianceEventBar")

 public:
  static std::shared_ptr<AllianceEventBar> create() { return made(new AllianceEventBar()); }
  static void bindMembers(rt::ClassBuilder<AllianceEventBar>& b);
  static constexpr double kWidth = 610, kHeight = 135;

  // The event's row object.
  void setInfo(const rt::Value& event);
  void removeHandler();
  // A war declaration's row leads to the war hub, whose state is then fetched anew; other rows lead
  // nowhere. Whether the row led there.
  bool openWar() const;

  uint32_t type() const { return type_; }

 protected:
  AllianceEventBar();
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  uint32_t type_ = 0;
  std::string text_;
  std::shared_ptr<rt::DisplayObject> frame_;
  std::shared_ptr<rt::Bitmap> badge_, icon_;
  std::shared_ptr<ui::BitmapText> badgeText_, age_;
  std::shared_ptr<rt::TextField> field_;
};

}  // namespace view::alliance

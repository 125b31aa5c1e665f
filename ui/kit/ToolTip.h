#pragma once
// ToolTip: the one floating hint, a box with an arrow pointing at the pointer (or a fixed point), holding
// a line of text, wrapped text or a display. It never takes pointer input. Showing puts it on top of the
// root, fades it in on the tween service and, while it follows the pointer, places it every frame; hiding
// fades it out and leaves it on the root.
//
// EXAMPLE:
//   auto tip = ui::MuroSkin::toolTip();
//   tip->show(name, 0, -40);  // plain text, escaped; 40 px above the pointer
//   ...
//   tip->hide();

#include "ui/kit/ComponentSprite.h"
#include "ui/kit/VarsToolTip.h"

namespace ui {

class ToolTip : public ComponentSprite {
  RT_CLASS(ToolTip, ComponentSprite, "cn.zuv.muroframe.ui.components.ToolTip")

 public:
  static std::shared_ptr<ToolTip> create();
  VarsToolTip config;
  std::shared_ptr<rt::Object> configVars() const override { return config.vars(); }

  // The label is plain text from outside: it is escaped before it becomes the label's html.
  void show(std::string_view label = "", int x = 0, int y = 0);
  void showDisplay(const std::shared_ptr<rt::DisplayObject>& display, int x = 0, int y = 0);
  void hide();
  void setFollowMouse(bool v);

 protected:
  ToolTip() = default;

 private:
  void place(int x, int y);
};

}  // namespace ui

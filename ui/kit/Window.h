#pragma once
// Window: the kit's framed window: a 3-unit frame of eight parts, a title bar with collapse, maximise and
// close buttons, a bordered content area and a container for the caller's content. The window can be
// dragged by its title bar (or anywhere), resized by its frame, maximised, collapsed, centred and sized
// to its content; the mobile skin does all of it from the live options.
//
// EXAMPLE:
//   auto w = ui::MuroSkin::window();
//   root->addChild(w);
//   w->config.titleName("背包").autoCenter(true).lockDragInRect(ui::MuroSkin::stageRect());
//   w->reSize(300, 200);

#include "ui/kit/ComponentSprite.h"
#include "ui/kit/VarsWindow.h"

namespace ui {

class Window : public ComponentSprite {
  RT_CLASS(Window, ComponentSprite, "cn.zuv.muroframe.ui.components.Window")

 public:
  static std::shared_ptr<Window> create() { return std::shared_ptr<Window>(new Window()); }
  VarsWindow config;
  std::shared_ptr<rt::Object> configVars() const override { return config.vars(); }
  const std::shared_ptr<rt::Sprite>& content() const { return config.content(); }
  const std::shared_ptr<rt::Sprite>& getContent() const { return config.content(); }
  void addContent(const std::shared_ptr<rt::DisplayObject>& d);
  // A display the content container does not hold is ignored.
  void removeContent(const std::shared_ptr<rt::DisplayObject>& d);
  void removeAllContent();
  void reSize(double width, double height);
  void reSizeContent(double width, double height);

 protected:
  Window() = default;
};

}  // namespace ui

#pragma once
// ViewSprite: the base of every screen. It runs init() on its first addition to the display, keeps the
// activation gate (isInit, isOperating) and carries the flags the main stage reads to decide the bars.
//
// A screen overrides the three module steps, never the life-cycle operations themselves:
//   moduleInit()      one-time set-up, before the first activation
//   moduleAddStage()  activation: build lists, register bridge handlers, start requests
//   moduleDelStage()  tear-down: remove handlers and listeners, return pooled objects
//
// What a screen needs of the program it asks of services() (ScreenServices.h).
//
// EXAMPLE:
//   class ShopPanel : public view::ViewSprite {
//     RT_CLASS(ShopPanel, view::ViewSprite, "view.shops.ShopPanel")
//    public:
//     static std::shared_ptr<ShopPanel> create() { return std::shared_ptr<ShopPanel>(new ShopPanel()); }
//    protected:
//     ShopPanel() { showTop = false; }
//     void moduleAddStage() override { ... }
//   };

#include <memory>

#include "engine/display/Sprite.h"
#include "engine/value/Function.h"
#include "game/view/IView.h"
#include "game/view/ScreenServices.h"

namespace view {

class ViewSprite : public rt::Sprite, public IView {
  RT_CLASS(ViewSprite, rt::Sprite, "view.ViewSprite")

 public:
  static std::shared_ptr<ViewSprite> create();
  ~ViewSprite() override;

  // Base init, then the one-time set-up and the first activation, once.
  void init() override;
  // Honoured only while isInit and isOperating hold: the screen is then inactive until the next press on
  // it (or delStage), so a repeated activation of an untouched screen is ignored.
  void addStage() override;
  void delStage() override;

  bool isInit = false;
  bool isOperating = true;
  bool showTop = true;
  bool showEnd = true;
  bool showCenter = true;
  // Closing this screen leaves the bars as they are.
  bool isAlert = false;

  // The program's services to the screens (pictures, sounds, toasts, tables, models, errors), handed in by
  // the shell; the same object as view::services().
  static ScreenServices& services() { return view::services(); }

 protected:
  ViewSprite();

  virtual void moduleInit() {}
  virtual void moduleAddStage() {}
  virtual void moduleDelStage() {}

 private:
  void onFirstAdded(const rt::Value& event);
  void onPress(const rt::Value& event);
  void listenForPress(bool on);

  rt::Function firstAdded_;
  rt::Function press_;
  bool listeningForAdd_ = false;
  bool listeningForPress_ = false;
};

}  // namespace view

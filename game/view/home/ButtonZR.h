#pragma once
// ButtonZR: the toggle of the home line-up strip between the main team and the bench. Its picture is the
// language pack's image of the half shown; a tap turns to the bench from the level "otherBtOpen3" on (below
// it a toast names the level) and back to the main team always.

#include <memory>

#include "engine/display/Sprite.h"
#include "engine/value/Function.h"
#include "frame/factory/PooledDisplay.h"

namespace view::home {

class ButtonZR : public rt::Sprite {
  RT_CLASS(ButtonZR, rt::Sprite, "view.home.ButtonZR")

 public:
  static std::shared_ptr<ButtonZR> create();
  ~ButtonZR() override;

  void show();
  void remove();

  bool listening() const { return listening_; }

 protected:
  ButtonZR();

 private:
  void mouseDo();

  std::shared_ptr<frame::FBitmap> bg_;
  rt::Function onClick_;
  bool listening_ = false;
};

}  // namespace view::home

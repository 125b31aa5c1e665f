#pragma once
// Massage: the waiting overlay. Once shown it covers the stage and takes every touch; only a wait longer
// than 1,200 ms darkens the screen and shows the centre group (cloud, text picture, spinner).

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/BitmapData.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/value/Function.h"
#include "frame/factory/PooledDisplay.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/DisplaySource.h"
#include "ui/kit/ComponentSprite.h"
#include "ui/kit/SkinSprite.h"
#include "ui/kit/VarsBase.h"
#include "ui/kit/VarsMassage.h"

namespace ui {

class Massage : public ComponentSprite {
  RT_CLASS(Massage, ComponentSprite, "cn.zuv.muroframe.ui.components.Massage")

 public:
  static std::shared_ptr<Massage> create();
  VarsMassage config;
  std::shared_ptr<rt::Object> configVars() const override { return config.vars(); }

  void show(std::string_view text = "");
  void showDisplay(const std::shared_ptr<rt::DisplayObject>& display);
  void hide();

 protected:
  Massage() = default;
};

}  // namespace ui

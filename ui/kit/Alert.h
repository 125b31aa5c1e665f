#pragma once
// Alert: the message box, a panel with a title, a message and up to three buttons over a background
// layer. Made by MuroSkin::alert; a touched button runs its callback and closes the alert.

#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Function.h"
#include "ui/kit/ComponentSprite.h"
#include "ui/kit/SkinSprite.h"
#include "ui/kit/VarsAlert.h"
#include "ui/kit/VarsBase.h"

namespace ui {

class Alert : public ComponentSprite {
  RT_CLASS(Alert, ComponentSprite, "cn.zuv.muroframe.ui.components.Alert")

 public:
  static std::shared_ptr<Alert> create() { return std::shared_ptr<Alert>(new Alert()); }
  VarsAlert config;
  std::shared_ptr<rt::Object> configVars() const override { return config.vars(); }

 protected:
  Alert() = default;
};

}  // namespace ui

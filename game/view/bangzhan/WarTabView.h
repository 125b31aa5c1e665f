#pragma once
// WarTabView: what the guild-war hub expects of a tab's view: made without arguments, placed below the
// tabs, and redrawn from current data by setContent() each time it is shown. A view object: its handlers
// are its own taps.

#include <memory>

#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"

namespace view::bangzhan {

class WarTabView : public rt::Sprite, public ViewObject {
 public:
  virtual void setContent() = 0;
};

}  // namespace view::bangzhan

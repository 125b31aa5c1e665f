#pragma once
// SelectedInfo: the summary bar of the material pickers: the experience the chosen materials give and the
// silver the strengthening costs (in the short-of-silver form when the player has less), with the silver
// icon and the buttons it is given, which it adopts.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"

namespace ui {
class BitmapText;
}

namespace view::strengthen {

class SelectedInfo : public rt::Sprite, public ViewObject {
  RT_CLASS(SelectedInfo, rt::Sprite, "view.strengthen.SelectedInfo")

 public:
  static std::shared_ptr<SelectedInfo> create(const std::vector<std::shared_ptr<rt::DisplayObject>>& buttons = {});

  void setExp(int32_t value);
  // Compared with the player's silver at the time of the call.
  void setGold(int32_t value);

 private:
  SelectedInfo() = default;
  void layOut();

  std::shared_ptr<rt::Bitmap> silverIcon_;
  std::shared_ptr<ui::BitmapText> expLabel_, goldLabel_, exp_, gold_;
  bool goldShort_ = false;
};

}  // namespace view::strengthen

#pragma once
// SwapSelectedInfo: the names panel at the foot of the goods swap: the good received, the good given and
// the OK button that sends the swap.

#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}

namespace view::friends {

class SwapSelectedInfo : public rt::Sprite, public ViewObject {
  RT_CLASS(SwapSelectedInfo, rt::Sprite, "view.friend.SwapSelectedInfo")

 public:
  static std::shared_ptr<SwapSelectedInfo> create();
  static constexpr double kWidth = 610, kHeight = 130;

  const std::shared_ptr<components::DisplayButton>& OKBtn() const { return ok_; }
  void setGetItem(const std::string& name);
  void setNeedItem(const std::string& name);
  void dispose();

 private:
  SwapSelectedInfo() = default;
  void build();

  std::shared_ptr<ui::BitmapText> GWB02005, GWB02006, GWB02007, GWB02008;
  std::shared_ptr<components::DisplayButton> ok_;
};

}  // namespace view::friends

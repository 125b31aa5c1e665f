#pragma once
// ComponentBar: the base of list rows, a BaseButton whose art's top-left corner is the row's origin and
// that may show a right-hand picture (one for enabled, one for disabled). A view object: a row's bag
// empties when the list takes the row back into its pool.

#include <memory>
#include <string>

#include "engine/display/BitmapData.h"
#include "game/view/ViewObject.h"
#include "game/view/components/BaseButton.h"

namespace view::components {

class ComponentBar : public BaseButton, public ViewObject {
  RT_CLASS(ComponentBar, BaseButton, "view.components.ComponentBar")

 public:
  static std::shared_ptr<ComponentBar> create() { return made(new ComponentBar()); }

  // Both empty: no right-hand picture until one is set again.
  void setRightImage(const std::string& normalUrl, const std::string& disabledUrl);
  void resetSkin() override;
  void dispose() override;
  const std::shared_ptr<frame::FBitmap>& rightPicture() const { return rightBmp_; }

 protected:
  ComponentBar() { skinAlignCenter = false; }
  void tint(bool pressed) override;

  std::shared_ptr<frame::FBitmap> rightBmp_;
  std::shared_ptr<rt::BitmapData> rightNormalBd_, rightDisableBd_;

 private:
  void showRight();
};

}  // namespace view::components

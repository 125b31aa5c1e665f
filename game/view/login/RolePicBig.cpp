/*
 * Shows one role's portrait and caption on two bitmaps made once in create(); setPic only swaps
 * their data, and dispose takes the data off again.
 */
#include "game/view/login/RolePicBig.h"

#include "engine/display/BitmapData.h"
#include "game/model/system_root.h"
#include "game/view/ScreenServices.h"

namespace view::login {

// Roles count from 0 and the art from 1: role 0 gives art/js01_big.png, role 3 gives
// art/js04_big.png.
std::string RolePicBig::portraitOf(int role) { return "art/js0" + std::to_string(role + 1) + "_big.png"; }
std::string RolePicBig::captionOf(int role) { return "art/js0" + std::to_string(role + 1) + "_txt.png"; }

std::shared_ptr<RolePicBig> RolePicBig::create() {
  auto p = std::shared_ptr<RolePicBig>(new RolePicBig());
  const bool smooth = services().settings().stageScale() != 1;
  p->bitmap1_ = rt::Bitmap::create();
  p->bitmap2_ = rt::Bitmap::create();
  p->bitmap1_->setSmoothing(smooth);
  p->bitmap2_->setSmoothing(smooth);
  p->bitmap2_->setX(-100);
  p->bitmap2_->setY(50);
  p->addChild(p->bitmap1_);
  p->addChild(p->bitmap2_);
  return p;
}

void RolePicBig::setPic(int role, const std::string&) {
  role_ = role;
  bitmap1_->setBitmapData(services().picture(portraitOf(role)));
  bitmap2_->setBitmapData(services().picture(captionOf(role)));
}

// The bitmaps let go of their data before the pictures are released. The loop covers all four
// roles, whichever were shown.
void RolePicBig::dispose() {
  bitmap1_->setBitmapData(nullptr);
  bitmap2_->setBitmapData(nullptr);
  for (int i = 0; i < 4; ++i) {
    services().releasePicture(portraitOf(i));
    services().releasePicture(captionOf(i));
  }
  if (auto p = parent()) p->removeChild(sharedAs(this));
}

}  // namespace view::login

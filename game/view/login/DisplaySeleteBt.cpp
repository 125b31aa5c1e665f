/*
 * Shows one role's picture and forwards mouse events to optional callbacks. create attaches three
 * listeners once, and mouseListener only swaps what they call. setButton fills the shared picture
 * array where it is empty, then builds this selector's own bitmap and hit area; dispose empties
 * that array for all selectors.
 */
#include "game/view/login/DisplaySeleteBt.h"

#include "engine/display/Graphics.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "game/model/system_root.h"
#include "game/view/ScreenServices.h"

namespace view::login {

std::array<std::shared_ptr<rt::BitmapData>, 4>& DisplaySeleteBt::shared() {
  static std::array<std::shared_ptr<rt::BitmapData>, 4> pictures;
  return pictures;
}

// Files count from 1: role 2 gives "art/js03.png".
std::string DisplaySeleteBt::pictureOf(int role) { return "art/js0" + std::to_string(role + 1) + ".png"; }

std::shared_ptr<DisplaySeleteBt> DisplaySeleteBt::create() {
  auto p = std::shared_ptr<DisplaySeleteBt>(new DisplaySeleteBt());
  // The callbacks are set later: each is read when the event comes.
  for (auto [type, member] : {std::pair{rt::MouseEvent::CLICK, &DisplaySeleteBt::click_},
                              std::pair{rt::MouseEvent::MOUSE_DOWN, &DisplaySeleteBt::down_},
                              std::pair{rt::MouseEvent::MOUSE_UP, &DisplaySeleteBt::up_}}) {
    // The raw pointer avoids a cycle: the sprite holds this listener, and a captured shared_ptr to
    // the sprite would keep it alive.
    p->addEventListener(type, p->tap([raw = p.get(), slot = member] {
      if (raw->*slot) (raw->*slot)();
    }));
  }
  // Makes the selector itself the target of a click, not the bitmap inside it.
  p->setMouseChildren(false);
  return p;
}

void DisplaySeleteBt::setButton(int role, const std::string&, const std::string&) {
  role_ = role;
  auto& pictures = shared();
  for (int i = 0; i < 4; ++i)
    if (!pictures[static_cast<size_t>(i)]) pictures[static_cast<size_t>(i)] = services().picture(pictureOf(i));
  if (picture_) removeChild(picture_);
  // The mask keeps the index within 0 to 3, so role 5 would show picture 1, while role_ keeps the
  // number as passed.
  picture_ = rt::Bitmap::create(pictures[static_cast<size_t>(role & 3)]);
  picture_->setSmoothing(services().settings().stageScale() != 1);
  picture_->setX(-picture_->width() / 2);
  picture_->setY(-picture_->height() / 2);
  addChild(picture_);
  auto& g = graphics();
  g.clear();
  g.beginFill(0, 0);
  g.drawRect(picture_->x(), picture_->y(), picture_->width(), picture_->height());
  g.endFill();
}

// Every call replaces all three callbacks; an argument left out clears its callback.
void DisplaySeleteBt::mouseListener(std::function<void()> click, std::function<void()> down, std::function<void()> up) {
  click_ = std::move(click);
  down_ = std::move(down);
  up_ = std::move(up);
}

void DisplaySeleteBt::dispose() {
  shared() = {};
  // the listeners stay but find nothing to call
  click_ = down_ = up_ = {};

  if (auto p = parent()) p->removeChild(sharedAs(this));
}

}  // namespace view::login

#pragma once
// Blood: the level orb of the top bar, with the level number and the experience bar. It takes no input
// and watches the player's level and experience only while it is shown.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/base/Subscription.h"
#include "engine/value/Function.h"

namespace ui {
class BitmapText;
}

namespace view {

class Blood : public rt::Sprite {
  RT_CLASS(Blood, rt::Sprite, "view.mainstage.Blood")

 public:
  static std::shared_ptr<Blood> create();
  ~Blood() override;

  void show();
  // Off its parent; watches stopped, pictures and the level text returned.
  void hide();
  bool shown() const { return shown_; }

 protected:
  Blood();

 private:
  void redraw();
  void watch(bool on);

  bool shown_ = false;
  std::vector<std::shared_ptr<rt::Bitmap>> pictures_;
  std::vector<rt::Subscription> pooled_;  // gives pictures_ back to their pool
  std::shared_ptr<rt::BitmapData> expPicture_;
  std::shared_ptr<rt::Bitmap> expBar_;
  std::shared_ptr<ui::BitmapText> level_;
  rt::Function onChange_;
  std::vector<rt::Subscription> watches_;  // while shown; last: they go first
};

}  // namespace view

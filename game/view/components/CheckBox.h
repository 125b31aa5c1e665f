#pragma once
// CheckBox: a two-state tick box; each tap flips it. No sound and no callback: owners read `checked`.

#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/Function.h"

namespace view::components {

class CheckBox : public rt::Sprite {
  RT_CLASS(CheckBox, rt::Sprite, "view.components.CheckBox")

 public:
  static std::shared_ptr<CheckBox> create() { auto p = std::shared_ptr<CheckBox>(new CheckBox());
    p->build();
    return p; }

  bool checked() const { return checked_; }
  void setChecked(bool value);
  const std::shared_ptr<rt::Bitmap>& picture() const { return picture_; }

 protected:
  CheckBox();

 private:
  void build();
  std::shared_ptr<rt::Bitmap> picture_;
  rt::Function tap_;
  bool checked_ = false;
};

}  // namespace view::components

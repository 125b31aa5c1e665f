#pragma once
// ImperialSelectBar: one exam kind of the kind choice (610 x 115): the kind's picture and its name. A cell
// of the choice's virtual pane, filled by updateView with the kind (1 to 3).

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace view::imperial {

class ImperialSelectBar : public components::ComponentBar {
  RT_CLASS(ImperialSelectBar, components::ComponentBar, "view.imperial.ImperialSelectBar")

 public:
  static constexpr double kWidth = 610, kHeight = 115;
  static std::shared_ptr<ImperialSelectBar> create() { return made(new ImperialSelectBar()); }
  static void bindMembers(rt::ClassBuilder<ImperialSelectBar>& b);

  void updateView(uint32_t index);
  void removeHandler();
  uint32_t index() const { return index_; }

 protected:
  ImperialSelectBar() = default;
  void onCreated() override;

 private:
  uint32_t index_ = 0;
  std::shared_ptr<rt::Bitmap> picture_;
  std::shared_ptr<rt::Sprite> name_;  // holds the name's field, which its bitmap text stands in for
};

}  // namespace view::imperial

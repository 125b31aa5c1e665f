#pragma once
// GoldNotEnough: the notice that the player lacks ingots.

#include <memory>
#include <optional>

#include "game/view/components/SmallPopup.h"

namespace view::components {

class GoldNotEnough : public SmallPopup {
  RT_CLASS(GoldNotEnough, SmallPopup, "view.components.GoldNotEnough")

 public:
  static std::shared_ptr<GoldNotEnough> create() { return std::shared_ptr<GoldNotEnough>(new GoldNotEnough()); }

 protected:
  GoldNotEnough() {}
  void fillTexts() override;
  void makeButtons() override;
};

}  // namespace view::components

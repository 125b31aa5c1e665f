#pragma once
// RoleCardNumOut: the notice that the card bag is full, with its ways out: buy room, strengthen, sell, cancel.
// Closing it leaves the bars as they were.

#include <memory>
#include <optional>

#include "game/view/components/SmallPopup.h"

namespace view::components {

class RoleCardNumOut : public SmallPopup {
  RT_CLASS(RoleCardNumOut, SmallPopup, "view.components.RoleCardNumOut")

 public:
  static std::shared_ptr<RoleCardNumOut> create() { return std::shared_ptr<RoleCardNumOut>(new RoleCardNumOut()); }

 protected:
  RoleCardNumOut() { isAlert = true; }
  void fillTexts() override;
  void makeButtons() override;
};

}  // namespace view::components

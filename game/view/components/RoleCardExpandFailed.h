/*
 * Supplies its texts and its button through two overrides of SmallPopup; the constructor is
 * protected, so outside code makes it through create(), already held by a shared pointer.
 */
#pragma once
// RoleCardExpandFailed: the notice that a card-bag expansion failed.

#include <memory>
#include <optional>

#include "game/view/components/SmallPopup.h"

namespace view::components {

class RoleCardExpandFailed : public SmallPopup {
  RT_CLASS(RoleCardExpandFailed, SmallPopup, "view.components.RoleCardExpandFailed")

 public:
  static std::shared_ptr<RoleCardExpandFailed> create() { return std::shared_ptr<RoleCardExpandFailed>(new RoleCardExpandFailed()); }

 protected:
  RoleCardExpandFailed() {}
  void fillTexts() override;
  void makeButtons() override;
};

}  // namespace view::components

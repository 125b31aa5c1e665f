#pragma once
// The sweep of a campaign gate the player has already beaten: checks in a fixed order (level, the
// confirmation that can be switched off for the rest of the run, power, card bag, leadership), then the
// sweep request; its reply sets power, applies the award and counts the run.
//
// The caller first makes the gate the current gate of the campaign model (`small` of `copy`): the power
// check and the run count read the current gate, the request sends the given id. A second sweep before
// the reply replaces the first one's container and callback.
//
// The confirmation's tick box is a control of the screen layer, which the shell hands the login's handlers
// (setCheckBoxMaker() puts another in its place); it is made on first use and reused by every later
// confirmation.

#include <cstdint>
#include <functional>
#include <memory>

namespace rt {
class DisplayObject;
}

namespace handle {

struct SweepCheckBox {
  std::shared_ptr<rt::DisplayObject> display;
  std::function<bool()> checked;
  std::function<void(bool)> setChecked;
};

class FastFightManager {
 public:
  static void fastfight(uint32_t gateId, std::shared_ptr<rt::DisplayObject> container,
                        std::function<void()> ok = {});

  static void setCheckBoxMaker(std::function<SweepCheckBox()> maker);
};

}  // namespace handle

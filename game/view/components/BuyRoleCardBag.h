#pragma once
// BuyRoleCardBag: the offer to buy more card-bag room. The slots and price come from the VIP row of the
// player's VIP level at every showing, so a cached pop-up never tests a stale price; the buy button sends the
// purchase through the screen services.

#include <memory>
#include <optional>

#include "game/view/components/SmallPopup.h"

namespace view::components {

class BuyRoleCardBag : public SmallPopup {
  RT_CLASS(BuyRoleCardBag, SmallPopup, "view.components.BuyRoleCardBag")

 public:
  static std::shared_ptr<BuyRoleCardBag> create() { return std::shared_ptr<BuyRoleCardBag>(new BuyRoleCardBag()); }

 public:
  // The price the pop-up showed and tests; none when no purchase is offered.
  const std::optional<int32_t>& price() const { return price_; }

 protected:
  BuyRoleCardBag() {}
  void fillTexts() override;
  void makeButtons() override;

 private:
  std::optional<int32_t> price_;
};

}  // namespace view::components

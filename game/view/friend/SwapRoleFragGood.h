#pragma once
// SwapRoleFragGood: the swap tile of an owned fragment of a role card: the card's name and quality, and the card's icon with the fragment overlay and the piece count.

#include <memory>

#include "game/view/friend/SwapTile.h"

namespace view::friends {

class SwapRoleFragGood : public SwapTile {
  RT_CLASS(SwapRoleFragGood, SwapTile, "view.friend.SwapRoleFragGood")

 public:
  static std::shared_ptr<SwapRoleFragGood> create() {
    auto p = made(new SwapRoleFragGood());
    p->build();
    return p;
  }

 protected:
  SwapRoleFragGood() = default;
  std::optional<std::pair<int64_t, int64_t>> fill(const model::PropsModel& item) override;
};

}  // namespace view::friends

#pragma once
// SwapEquipFragGood: the swap tile of an owned fragment of an equipment card: the equipment's name and quality, and its icon with the fragment overlay and the piece count.

#include <memory>

#include "game/view/friend/SwapTile.h"

namespace view::friends {

class SwapEquipFragGood : public SwapTile {
  RT_CLASS(SwapEquipFragGood, SwapTile, "view.friend.SwapEquipFragGood")

 public:
  static std::shared_ptr<SwapEquipFragGood> create() {
    auto p = made(new SwapEquipFragGood());
    p->build();
    return p;
  }

 protected:
  SwapEquipFragGood() = default;
  std::optional<std::pair<int64_t, int64_t>> fill(const model::PropsModel& item) override;
};

}  // namespace view::friends

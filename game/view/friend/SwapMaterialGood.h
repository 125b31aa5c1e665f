#pragma once
// SwapMaterialGood: the swap tile of an owned material: its itemData row's name and quality, and its item icon with the piece count.

#include <memory>

#include "game/view/friend/SwapTile.h"

namespace view::friends {

class SwapMaterialGood : public SwapTile {
  RT_CLASS(SwapMaterialGood, SwapTile, "view.friend.SwapMaterialGood")

 public:
  static std::shared_ptr<SwapMaterialGood> create() {
    auto p = made(new SwapMaterialGood());
    p->build();
    return p;
  }

 protected:
  SwapMaterialGood() = default;
  std::optional<std::pair<int64_t, int64_t>> fill(const model::PropsModel& item) override;
};

}  // namespace view::friends

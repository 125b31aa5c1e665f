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

 private:
  void badges(int32_t profession, int32_t sect);

  // Drawn again only when the value differs from the last fill.
  int32_t profession_ = 0, sect_ = 0;
  std::shared_ptr<rt::Bitmap> vocationBadge_, sectBadge_;
};

}  // namespace view::friends

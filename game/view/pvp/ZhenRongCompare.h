#pragma once
// ZhenRongCompare: the line-up comparison ("view_ZhenRongCompare"), a pop-up window that sets the player's
// line-up beside another player's army in two columns, under both players' names and ids. The other player
// is sys.asTemp.ComparePlayerID; his army comes from the cache of other players' armies, or from the server
// when the cache holds none (or an entry without army or arena record), and the reply goes into the cache.
// Each activation clears and rebuilds both columns.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Shape.h"
#include "game/view/BgViewSprite.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui
namespace game::net {
class SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS;
}
namespace handle {
class ArmyData;
}

namespace view::pvp {

class ZhenRongComponent;

class ZhenRongCompare : public BgViewSprite {
  RT_CLASS(ZhenRongCompare, BgViewSprite, "view.pvp.ZhenRongCompare")

 public:
  static std::shared_ptr<ZhenRongCompare> create();
  static constexpr double kColumnWidth = 300, kColumnsY = 260, kColumnHeightLess = 345;
  static constexpr double kOwnX = 20, kOtherX = 320;


 protected:
  ZhenRongCompare();
  void moduleInit() override;
  void moduleAddStage() override;

 private:
  void clear();
  void fetch(uint32_t userId);
  static void cacheArmy(game::net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS& rs);
  void onDetail(game::net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS& rs);
  void fill(const handle::ArmyData& other);

  std::shared_ptr<rt::Shape> backdrop_;
  std::shared_ptr<ui::ScrollPaneContent> own_, other_;
  std::shared_ptr<ui::BitmapText> ownName_, ownId_, otherName_, otherId_;
};

}  // namespace view::pvp

#pragma once
// TeamSize: where every battle slot stands on the battle layer (origin at the centre of the field, y down),
// and the enemy boss lists those places depend on. Pure and process-wide: the lists are replaced for each
// wave (getInfo, or the next-wave preview), the fixed points when the battle screen is built.
//
// Slots: 0-5 own field (0-2 front row), 6-8 own bench (no place on the field), 128-133 enemy (128-130 front
// row); a slot below 10 is the own side.
//
// EXAMPLE:
//   TeamSize::getP0_5(960);
//   auto p = TeamSize::getSizePoint(129);   // (0, -190) without bosses

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/display/MPoint.h"

namespace game::model {
class BattleModel;
}

namespace view::game {

class TeamSize {
 public:
  static constexpr int32_t startY = 140;
  static constexpr int32_t cardHeight = 190;
  static constexpr int32_t bossXAdd = 30;
  static constexpr int32_t bossYAdd = 55;

  static std::vector<uint32_t> topBossArray;    ///< enemy front-row slots holding a boss
  static std::vector<uint32_t> endBossArray;    ///< enemy back-row slots holding a boss
  static std::vector<uint32_t> allMonsterArray; ///< enemy slots holding a card

  static ui::MPoint p0, p1, p2, p3, p4, p5;
  static ui::MPoint centerTop;
  static ui::MPoint centerEnd;

  // The place of a slot for the stage height of the last getP0_5; (0, 0) for any other number.
  static ui::MPoint getSizePoint(uint32_t sizeId);
  // The lists from the opponents of a wave's battle record (entries 0 to 5).
  static void getInfo(const ::game::model::BattleModel& battle);
  // Empties the three lists (the next-wave preview fills them itself).
  static void clearLists();
  // The six own points and the two centres for a stage height.
  static void getP0_5(uint32_t stageHeight);
  // p0 to p5 for 0 to 5, nothing otherwise.
  static std::optional<ui::MPoint> getStaticPoint(uint32_t sizeId);
  static int32_t getNoBossCardX(uint32_t column) { return 180 * static_cast<int32_t>(column) - 180; }

 private:
  static int32_t offsetY();
  static uint32_t stageHeight_;
};

}  // namespace view::game

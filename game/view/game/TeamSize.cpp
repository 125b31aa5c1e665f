/*
 * Works out where each card stands. Slots 0 to 5 are one side, with positive y, and 128 to 133 the
 * other, with negative y, three columns to a row. getInfo records which opposing slots are
 * occupied or hold bosses, and getSizePoint reads those lists at each call, so getInfo has to run
 * before opposing points are asked for. getP0_5 sets the stage height and stores the points of
 * slots 0 to 5.
 */
#include "game/view/game/TeamSize.h"

#include <algorithm>

#include "engine/base/ClassWideState.h"
#include "game/model/BattleModel.h"

namespace view::game {

std::vector<uint32_t> TeamSize::topBossArray;
std::vector<uint32_t> TeamSize::endBossArray;
std::vector<uint32_t> TeamSize::allMonsterArray;
ui::MPoint TeamSize::p0, TeamSize::p1, TeamSize::p2, TeamSize::p3, TeamSize::p4, TeamSize::p5;
ui::MPoint TeamSize::centerTop;
ui::MPoint TeamSize::centerEnd;
uint32_t TeamSize::stageHeight_ = 853;

namespace {

bool has(const std::vector<uint32_t>& list, uint32_t slot) {
  return std::find(list.begin(), list.end(), slot) != list.end();
}
void addOnce(std::vector<uint32_t>& list, uint32_t slot) {
  if (!has(list, slot)) list.push_back(slot);
}

}  // namespace

// Empty lists and the points of the default stage height.
RT_CLASS_WIDE_STATE([] {
  TeamSize::clearLists();
  TeamSize::getP0_5(853);
});

// Half the height beyond 853, kept within 0 to 50: a height of 900 gives 47 / 2 = 23, and 960
// gives 53, cut to 50.
int32_t TeamSize::offsetY() {
  const int32_t d = (static_cast<int32_t>(stageHeight_) - 853) / 2;  // the height is never below 853
  return std::min(std::max(d, 0), 50);
}

ui::MPoint TeamSize::getSizePoint(uint32_t sizeId) {
  const int32_t oY = offsetY();
  if (sizeId <= 5) {
    // Slot 4, for example, is column 1 of the second row, one cardHeight further from the middle.
    return ui::MPoint(getNoBossCardX(sizeId % 3), sizeId < 3 ? oY + startY : oY + startY + cardHeight);
  }
  if (sizeId < 128 || sizeId > 133) return ui::MPoint(0, 0);

  const bool front = sizeId <= 130;
  // Points are stored truncated after every step, as the half step of 27.5 shows.
  ui::MPoint p(getNoBossCardX((sizeId - 128) % 3), front ? -(oY + startY) : -(oY + startY + cardHeight));
  auto move = [&p](double dx, double dy) { p.set(p.x + dx, p.y + dy); };
  const auto frontBoss = [](uint32_t s) { return has(topBossArray, s); };
  const auto backBoss = [](uint32_t s) { return has(endBossArray, s); };
  const auto occupied = [](uint32_t s) { return has(allMonsterArray, s); };
  const double half = bossYAdd / 2.0;

  // A boss anywhere in the back row pushes the whole front row towards the middle; the cases below
  // then adjust single slots.
  if (front && !endBossArray.empty()) move(0, bossYAdd);
  switch (sizeId) {
    case 128:
      // The order of the tests matters: a slot's own boss comes first, then a boss in the middle
      // of its row, then one in the middle of the other row. Slot 130 mirrors this on x.
      if (frontBoss(128)) {
        if (!occupied(131)) move(bossXAdd, -bossYAdd);
      } else if (frontBoss(129)) {
        if (!occupied(131)) move(-bossXAdd, 0);
      } else if (backBoss(132)) {
        // Takes back the shift given to the front row above, so this corner ends where it began.
        move(0, -bossYAdd);
      }
      break;
    case 129:
      // With the half step of 27.5, a y of -300 becomes -327.5 and is stored as -327.
      if (frontBoss(129)) move(0, -half);
      break;
    case 130:
      if (frontBoss(130)) {
        if (!occupied(133)) move(-bossXAdd, -bossYAdd);
      } else if (frontBoss(129)) {
        if (!occupied(133)) move(bossXAdd, 0);
      } else if (backBoss(132)) {
        move(0, -bossYAdd);
      }
      break;
    case 131:
      // A boss in a back corner moves whether or not the slot in front is occupied, unlike one in
      // a front corner. Slot 133 mirrors this on x.
      if (backBoss(131)) {
        move(bossXAdd, bossYAdd);
      } else if (backBoss(132)) {
        if (!occupied(128)) move(-bossXAdd, 0);
      } else if (frontBoss(129) && !occupied(128)) {
        move(0, half);
      }
      break;
    case 132:
      if (backBoss(132)) move(0, half);
      break;
    case 133:
      if (backBoss(133)) {
        move(-bossXAdd, bossYAdd);
      } else if (backBoss(132)) {
        if (!occupied(130)) move(bossXAdd, 0);
      } else if (frontBoss(129) && !occupied(130)) {
        move(0, half);
      }
      break;
    default:
      break;
  }
  return p;
}

void TeamSize::clearLists() {
  topBossArray.clear();
  endBossArray.clear();
  allMonsterArray.clear();
}

void TeamSize::getInfo(const ::game::model::BattleModel& battle) {
  clearLists();
  // Entries beyond the sixth are ignored, as they have no slot; entries 0 to 2 are the front row
  // and 3 to 5 the back.
  const size_t n = std::min<size_t>(battle.opposites.size(), 6);
  for (size_t i = 0; i < n; ++i) {
    const auto& o = battle.opposites[i];
    const uint32_t slot = 128 + static_cast<uint32_t>(i);
    if (o.miStatus == 1) addOnce(i <= 2 ? topBossArray : endBossArray, slot);
    if (o.miCardTypeID != 0) addOnce(allMonsterArray, slot);
  }
}

void TeamSize::getP0_5(uint32_t stageHeight) {
  // Must be set before the loop, because getSizePoint reads it through offsetY.
  stageHeight_ = stageHeight;
  ui::MPoint* points[6] = {&p0, &p1, &p2, &p3, &p4, &p5};
  for (uint32_t i = 0; i < 6; ++i) *points[i] = getSizePoint(i);
  // Integer division: a height of 853 gives 213, so the centres lie at y -213 and 213.
  const int32_t quarter = static_cast<int32_t>(stageHeight / 4);
  centerTop = ui::MPoint(0, -quarter);
  centerEnd = ui::MPoint(0, quarter);
}

// Returns the points stored by the last getP0_5; slots above 5, the opposing ones included, have
// none.
std::optional<ui::MPoint> TeamSize::getStaticPoint(uint32_t sizeId) {
  const ui::MPoint* points[6] = {&p0, &p1, &p2, &p3, &p4, &p5};
  if (sizeId > 5) return std::nullopt;
  return *points[sizeId];
}

}  // namespace view::game

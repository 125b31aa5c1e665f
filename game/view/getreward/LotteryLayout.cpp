/*
 * Computes fixed positions, angles, delays and picture paths for the ten-draw reveal and the prize
 * wheel, keeping no state. The reveal's functions agree through the numbering of the card backs:
 * dealSlotOf and dealSlot say where a back lands, and backUnder names the back at a big card's
 * place. A change to one row's order therefore has to be carried through all of them.
 */
#include "game/view/getreward/LotteryLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "game/enums/GoodsType.h"

namespace view::getreward {

using enums::GoodsType;

Point bigCardCentre(size_t i) {
  const bool top = i < 5;
  const double c = static_cast<double>(top ? i : i - 5);
  return {100 + 110 * c, top ? 572.0 : 740.0};
}

// The top row fills from right to left, the bottom row from left to right. A slot's corner plus
// (50, 60) is a centre of bigCardCentre: slot 4 at (50, 512) belongs to big card 0 at (100, 572).
Point dealSlot(size_t j) {
  if (j < 5) return {490 - 110 * static_cast<double>(j), 512};
  return {50 + 110 * static_cast<double>(j - 5), 680};
}

double fanAngle(size_t index) {
  static constexpr std::array<double, kTenSlots> kAngles = {40, 30, 20, 10, 0, -40, -30, -20, -10, 0};
  return index < kTenSlots ? kAngles[index] : 0;
}

Pose fanPose(size_t index) {
  const double a = fanAngle(index) * std::numbers::pi / 180;
  const double dx = kBackStart.x - kFanPivot.x, dy = kBackStart.y - kFanPivot.y;
  // Screen y points down, so this turn is clockwise on screen for a positive angle.
  return {kFanPivot.x + dx * std::cos(a) - dy * std::sin(a), kFanPivot.y + dx * std::sin(a) + dy * std::cos(a),
          fanAngle(index)};
}

size_t dealSlotOf(size_t back) { return kTenSlots - 1 - back; }
double dealDelay(size_t back) { return 0.1 * static_cast<double>(kTenSlots - 1 - back); }
// Big card 5 lies over back 4, which goes to slot 5 at (50, 680), the corner for centre (100,
// 740).
size_t backUnder(size_t bigCard) { return bigCard < 5 ? 5 + bigCard : 9 - bigCard; }
double turnDelayMs(size_t bigCard) { return 83.0 * static_cast<double>(bigCard < 5 ? bigCard : 9 - bigCard); }

Pose sectorPose(size_t s) {
  const double deg = kSectorStep * static_cast<double>(s);
  const double a = deg * std::numbers::pi / 180;
  // Counter-clockwise from straight up on a screen whose y points down.
  return {-kWheelRadius * std::sin(a), -kWheelRadius * std::cos(a), -deg};
}

std::string_view prizePicture(int32_t type, int32_t value) {
  switch (type) {
    case GoodsType::YUANBAO:
      return value < 88 ? "art/icon_m_bg_yb1.png" : value <= 886 ? "art/icon_m_bg_yb2.png" : "art/icon_m_bg_yb.png";
    case GoodsType::YINLIANG:
      return value < 188888 ? "art/icon_m_bg_yl1.png" : value <= 888886 ? "art/icon_m_bg_yl2.png" : "art/icon_m_bg_yl.png";
    case 99: return "art/ipadair.png";
    case 98: return "art/choujiang_dianhuaka.png";
    default: return "";
  }
}

// The clamp keeps r = 1 from giving 10 turns; r = 0.5 gives 7.
int32_t wholeTurns(double r) { return 5 + static_cast<int32_t>(std::floor(5 * std::clamp(r, 0.0, 0.999999))); }
// Sector s sits 36 * s degrees counter-clockwise from the top, so the same angle forward brings it
// up: 7 turns and sector 3 give 2628.
double targetAngle(int32_t turns, size_t sector) { return 360.0 * turns + kSectorStep * static_cast<double>(sector); }

}  // namespace view::getreward

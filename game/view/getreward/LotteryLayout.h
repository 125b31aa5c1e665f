#pragma once
// Where the lottery screens place what the rules library decides: the ten-draw reveal's cards, fan and
// deal, and the prize wheel's sectors, icons, pictures and turn. The lottery's rules (the checks, the
// lists, the award split, the stop sector, the texts) are the library's, named here for these screens.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/model/rules/progression/LotteryRules.h"

namespace view::getreward {

namespace rules = ::model::progression::lottery;
using rules::Check;
using rules::Entry;
using rules::EntryKind;
using rules::Holdings;
using rules::Kind;
using rules::kTenSlots;
using rules::PrizeKey;
using rules::Refusal;
using rules::Sector;
using rules::Shortage;
using rules::Split;
using rules::amountText;
using rules::checkAgainDraw;
using rules::checkGuildDraw;
using rules::checkRowDraw;
using rules::coinText;
using rules::coolDownText;
using rules::kindOf;
using rules::listedGuildKinds;
using rules::listedKinds;
using rules::offersOnceMore;
using rules::offersTenMore;
using rules::refreshDue;
using rules::sectorOf;
using rules::showsAmount;
using rules::splitTen;
using rules::stopSector;

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};
struct Pose {
  double x = 0, y = 0, rotation = 0;
};

// --- The ten-draw reveal ---
inline constexpr Point kBackStart{257, 13};
inline constexpr Point kFanPivot{320, 163};
// Big card i (0..9) by its centre, before it moves up.
Point bigCardCentre(size_t i);
// Deal slot j (0..9) by its top-left corner; fragments take the same slots.
Point dealSlot(size_t j);
// Card back `index` after the unfolding: its top-left corner turned about the pivot by its fan angle.
double fanAngle(size_t index);
Pose fanPose(size_t index);
// The deal: card back k goes to slot 9 - k after 0.1 * (9 - k) s.
size_t dealSlotOf(size_t back);
double dealDelay(size_t back);
// The card back a big card lies over: top row i over back 5 + i, bottom row i over back 9 - i.
size_t backUnder(size_t bigCard);
// When big card i turns over, in ms after its row's light starts.
double turnDelayMs(size_t bigCard);

// --- The prize wheel ---
inline constexpr Point kWheelCentre{320, 390};
inline constexpr double kWheelRadius = 210, kSectorStep = 36;
inline constexpr size_t kSectors = 10;
// The centre of sector s's icon relative to the wheel's centre, and its rotation (counter-clockwise is
// negative on screen).
Pose sectorPose(size_t s);
// The prize picture of a non-card sector, "" for a type without one.
std::string_view prizePicture(int32_t type, int32_t value);
// N = 5 + floor(5 r), r in [0, 1).
int32_t wholeTurns(double r);
double targetAngle(int32_t turns, size_t sector);

}  // namespace view::getreward

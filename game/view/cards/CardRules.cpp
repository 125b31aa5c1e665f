#include "game/view/cards/CardRules.h"

#include <cmath>
#include <cstdlib>

#include "game/view/cards/CardKeys.h"

namespace view::cards {


std::string vocationPath(int64_t profession) {
  if (profession < 1 || profession > 5) return {};
  return std::string(keys::kArtVocationPrefix) + std::to_string(profession) + ".png";
}

std::string equipSlotPath(int32_t typeId) {
  return std::string(keys::kArtEquipSlotPrefix) + std::to_string(typeId) + ".png";
}

std::string wholeValueText(uint32_t value) { return "+" + std::to_string(value); }

std::string hundredthsValueText(uint32_t value) {
  const uint32_t cents = value % 100;
  return "+" + std::to_string(value / 100) + "." + (cents < 10 ? "0" : "") + std::to_string(cents) + "%";
}

namespace {

enum class Shown { Whole, Hundredths };
struct Line {
  const char* label;
  uint32_t (model::EquipCardModel::*base)() const;
  uint32_t (model::EquipCardModel::*growth)() const;
  Shown shown;
};

using E = model::EquipCardModel;
constexpr Line kAttack{"GWD002001", &E::Att, &E::attXnum, Shown::Whole};
constexpr Line kPower{"GWD002002", &E::Pow, &E::powXnum, Shown::Whole};
constexpr Line kHealth{"GWD002003", &E::Hp, &E::hpXnum, Shown::Whole};
constexpr Line kSpeed{"GWD002004", &E::Sp, &E::Spxnum, Shown::Whole};
constexpr Line kHit{"GWD002005", &E::Hit, &E::Hitxnum, Shown::Hundredths};
constexpr Line kDodge{"GWD002006", &E::dod, &E::Dodxnum, Shown::Hundredths};
constexpr Line kSeal{"GWD002007", &E::seal, &E::Sealxnum, Shown::Hundredths};
constexpr Line kSealRes{"GWD002008", &E::sealres, &E::Sealresxnum, Shown::Hundredths};
constexpr Line kSecondary[] = {
    {"GWD002011", &E::lethality, &E::Lethalityxnum, Shown::Hundredths},
    {"GWD002012", &E::tenacity, &E::Tenacityxnum, Shown::Hundredths},
    {"GWD002013", &E::Finjury, &E::Finjuryxnum, Shown::Hundredths},
    {"GWD002014", &E::attX, &E::attXxnum, Shown::Hundredths},
    {"GWD002015", &E::powX, &E::powXxnum, Shown::Hundredths},
    {"GWD002016", &E::cureX, &E::cureXxnum, Shown::Hundredths},
    {"GWD002017", &E::HpX, &E::HpXxnum, Shown::Hundredths},
    {"GWD002018", &E::phures, &E::phuresxnum, Shown::Hundredths},
    {"GWD002019", &E::godres, &E::godresxnum, Shown::Hundredths},
};
constexpr const char* kRowFormats[] = {"GWD000007", "GWD000010", "GWD000011"};

// Base + growth × level, kept as the 32-bit unsigned number the tables store.
uint32_t grown(uint32_t base, uint32_t growth, uint32_t level) {
  return static_cast<uint32_t>(static_cast<uint64_t>(base) + static_cast<uint64_t>(growth) * level);
}

// Counts a line with a value and puts it in the first free row, with that row's format.
void tryLine(const Line& line, const E& row, uint32_t level, ValueLines& out) {
  const uint32_t v = grown((row.*line.base)(), (row.*line.growth)(), level);
  if (v == 0) return;
  ++out.count;
  for (size_t i = 0; i < out.rows.size(); ++i) {
    if (out.rows[i]) continue;
    const std::string text = line.shown == Shown::Whole ? wholeValueText(v) : hundredthsValueText(v);
    out.rows[i] = ValueRow{line.label, kRowFormats[i], text, false};
    return;
  }
}

}  // namespace

ValueLines equipValueLines(const model::EquipCardModel& row, uint32_t level, const model::ConfigTables& read) {
  ValueLines out;
  const uint32_t type = row.Type();
  if (type == 0 || type == 3) {
    for (const Line* l : {&kAttack, &kPower, &kHealth, &kSpeed, &kHit, &kDodge, &kSeal, &kSealRes})
      tryLine(*l, row, level, out);
  } else if (type == 1 || type == 4) {
    for (const Line* l : {&kHealth, &kAttack, &kPower, &kSpeed, &kHit, &kDodge, &kSeal, &kSealRes})
      tryLine(*l, row, level, out);
  } else if (type == 5) {
    for (const Line* l : {&kSpeed, &kHealth, &kAttack, &kPower, &kHit, &kDodge, &kSeal, &kSealRes})
      tryLine(*l, row, level, out);
  } else if (type == 2) {
    const uint32_t anger = grown(row.Anger(), row.Angerxnum(), level);
    if (anger > 0) out.rows[0] = ValueRow{"GWD002009", kRowFormats[0], "+ " + std::to_string(anger), false};
    if (auto skill = read.skillActive().getItem("id", row.Skill_id())) {
      out.rows[1] = ValueRow{"GLD000009", "GWD000008", std::to_string(skill->Name()), true};
      out.rows[2] = ValueRow{"GLD0000010", "GLD000008", std::to_string(skill->describe()), true};
    } else {
      out.skillMissing = true;
    }
  } else {
    return out;
  }
  // The anger and skill rows of slot kind 2 are not counted; secondary lines only take free rows.
  if (out.count < 3)
    for (const Line& l : kSecondary) tryLine(l, row, level, out);
  return out;
}

std::string sectNameId(int32_t menpai) {
  if (menpai < 1 || menpai > 12) return {};
  return "GWC0103" + std::string(menpai < 10 ? "0" : "") + std::to_string(menpai);
}

int32_t pageFollowX(double stripXAtPress, double pointerXAtPress, double pointerX, int32_t pageCount) {
  double x = std::floor(stripXAtPress + (pointerX - pointerXAtPress));
  const double last = -640.0 * (pageCount - 1);
  if (x > 0) x = std::floor(x * 0.3);
  else if (x < last) x = last + std::floor((x - last) * 0.3);
  return static_cast<int32_t>(x);
}

int32_t pageAfterRelease(double stripX, int32_t page, int32_t pageCount) {
  const double d = std::fabs(stripX);
  if (d > 640.0 * (page - 1) + 100 && page < pageCount && stripX < 0) return page + 1;
  if (d < 640.0 * (page - 1) - 100 && page > 1) return page - 1;
  return page;
}

int32_t reviewerFollowX(double stripXAtPress, double pointerXAtPress, double pointerX, bool hasPrevious, bool hasNext) {
  double offset = std::floor(stripXAtPress + (pointerX - pointerXAtPress));
  if ((!hasPrevious && offset > 0) || (!hasNext && offset < 0)) offset = std::floor(offset * 0.3);
  if (offset > 640) offset = 640;
  if (offset < -640) offset = -640;
  return static_cast<int32_t>(offset);
}

int32_t reviewerPositionAfterRelease(double stripX, bool hasPrevious, bool hasNext) {
  if (std::fabs(stripX) <= 100) return 2;
  if (stripX < 0 && hasNext) return 3;
  if (stripX > 0 && hasPrevious) return 1;
  return 2;
}

}  // namespace view::cards

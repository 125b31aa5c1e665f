/*
 * Prepares what card and equipment screens display and how their strips react to dragging. Stat
 * comparisons choose columns first and then read each one at both levels through equipStat and
 * equipStatText. The evolution preview splits the current values into parts and rebuilds them with
 * the new card's columns. Dragging is split in two: a follow function places the strip while the
 * pointer moves, and a release function picks the resting page from the strip's position. No state
 * is kept here, so the caller holds the press position and the page.
 */
#include "game/model/rules/cards/ScreenRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>


namespace model::cards {

namespace {

// Chooses columns by their values at the current level, so a stat that is still 0 there is left
// out even if it grows later.
std::vector<std::string_view> currentLevelColumns(const EquipCardModel& equip, uint32_t from) {
  std::vector<std::string_view> columns;
  auto positive = [&](std::string_view c) { return equipStat(equip, c, from) > 0; };
  const uint32_t type = equip.Type();
  if (type == 2) {
    // Every positive one of the four, then only the first positive main stat: up to five.
    for (std::string_view c : {"Anger", "tenacity", "HpX", "Hp"})
      if (positive(c)) columns.push_back(c);
    for (std::string_view c : {"Att", "Pow", "Sp", "Hit", "dod", "seal", "sealres"}) {
      if (positive(c)) {
        columns.push_back(c);
        break;
      }
    }
  } else {
    for (auto c : equipPrimaryColumns(type)) {
      if (columns.size() >= 3) break;
      if (positive(c)) columns.push_back(c);
    }
  }
  // Fills up to three columns. Type 2 may arrive with more than that and then gains nothing here.
  for (auto c : equipSecondaryColumns()) {
    if (columns.size() >= 3) break;
    // These two were already judged in the first loop for type 2, so taking them again would list
    // them twice.
    if (type == 2 && (c == "tenacity" || c == "HpX")) continue;
    if (positive(c)) columns.push_back(c);
  }
  return columns;
}

}  // namespace

std::vector<CompareLine> equipCompareLines(const EquipCardModel& equip, uint32_t from, uint32_t to, size_t lines,
                                           CompareBy by) {
  std::vector<std::string_view> columns;
  if (by == CompareBy::Current) {
    columns = currentLevelColumns(equip, from);
  } else if (equip.Type() == 2) {
    // The skill does not change with level, so the comparison shows values that do.
    columns = {"Anger", "tenacity", "HpX", "Hp"};
    for (std::string_view c : {"Att", "Pow", "Sp", "Hit", "dod", "seal", "sealres"}) {
      if (equipStat(equip, c, to) > 0) {
        columns.push_back(c);
        break;
      }
    }
  } else {
    // Columns are views of constant names, so they stay valid after the temporary lines are gone.
    for (const auto& line : equipStatLines(equip, to, lines)) columns.push_back(line.column);
  }
  std::vector<CompareLine> out;
  for (auto c : columns) {
    if (out.size() >= lines) break;
    const uint32_t before = equipStat(equip, c, from), after = equipStat(equip, c, to);
    out.push_back({c, before, after, equipStatText(c, before), equipStatText(c, after)});
  }
  return out;
}

namespace {

// Drops the fraction and limits the value to the 32-bit range before the cast, since converting a
// double outside that range to an integer is undefined.
int64_t cut(double v) { return static_cast<int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0)); }

// One value: total T of attribute A at level v under the old columns (base b, flair f, attribute base ab,
// growth ag), moved to the new columns at level L.
int64_t previewed(int64_t total, int64_t attribute, uint32_t level, int64_t newLevel, uint32_t b, uint32_t f,
                  uint32_t ab, uint32_t ag, uint32_t b2, uint32_t f2, uint32_t ab2, uint32_t ag2) {
  // Each intermediate result is cut before the next step uses it, so merging the steps into one
  // formula could shift the result.
  const int64_t bonus = cut(static_cast<double>(total) - static_cast<double>(attribute) * f / 100.0 - b);
  const int64_t trained = cut(static_cast<double>(attribute) - ab - static_cast<double>(level) * ag / 10.0);
  const int64_t next = cut(ab2 + static_cast<double>(newLevel) * ag2 / 10.0 + static_cast<double>(trained));
  return cut(static_cast<double>(next) * f2 / 100.0 + b2 + static_cast<double>(bonus));
}

}  // namespace

// Each stat must be paired with its own attribute and columns: health with phy, attack with str,
// mAttack with magic and the Cint columns, speed with agi. The new card's columns come in the same
// order as the old ones.
CardCombat evolutionPreview(const RoleCardModel& o, const RoleCardModel& n, const CardCombat& now,
                            const CardAttributes& a, uint32_t oldLevel, int64_t newLevel) {
  CardCombat out;
  out.health = previewed(now.health, a.phy, oldLevel, newLevel, o.Chp(), o.CHpflair(), o.Cphy(), o.CphyAdd(), n.Chp(),
                         n.CHpflair(), n.Cphy(), n.CphyAdd());
  out.attack = previewed(now.attack, a.str, oldLevel, newLevel, o.Catt(), o.CAttflair(), o.Cstr(), o.CstrAdd(),
                         n.Catt(), n.CAttflair(), n.Cstr(), n.CstrAdd());
  out.mAttack = previewed(now.mAttack, a.magic, oldLevel, newLevel, o.Cpow(), o.CPowflair(), o.Cint(), o.CintAdd(),
                          n.Cpow(), n.CPowflair(), n.Cint(), n.CintAdd());
  out.speed = previewed(now.speed, a.agi, oldLevel, newLevel, o.Csp(), o.CSpflair(), o.Cagi(), o.CagiAdd(), n.Csp(),
                        n.CSpflair(), n.Cagi(), n.CagiAdd());
  return out;
}

FormationFallback formationFallback(FormationReader reader) {
  switch (reader) {
    case FormationReader::CardPopup: return {"GVD004101", "", "GVD004102"};
    case FormationReader::LearnedFormation: return {"GHZ00009", "GHZ00005", ""};
    // Same texts as for a learned formation, but with learning switched off.
    case FormationReader::CandidateFormation: return {"GHZ00009", "GHZ00005", "", false};
    case FormationReader::FormationList: return {"GVSBA0006", formationNameStyle(0), ""};
    case FormationReader::BattleOwn: return {"GWF00008", "", ""};
    case FormationReader::BattleAssist: return {"GWF00007", "", ""};
    case FormationReader::AssistList: return {"GWD006006", formationNameStyle(0), ""};
    case FormationReader::ArenaLineUp: return {"GHZ00009", formationNameStyle(1), ""};
    case FormationReader::Inheritance: return {"GGC01005", "", ""};
  }
  // Reached only by a value outside the listed readers.
  return {};
}

FormationText formationText(FormationReader reader, const std::optional<ZhenfaModel>& formation) {
  if (!formation) {
    const auto f = formationFallback(reader);
    return {std::string(f.name), std::string(f.nameStyle), std::string(f.description), f.learnEnabled};
  }
  // A negative quality is raised to 0 first, because the unsigned cast would make it a huge
  // number.
  return {std::to_string(formation->name()), std::string(formationNameStyle(static_cast<uint32_t>(
                                                 std::max(0, formation->quality())))),
          std::to_string(formation->describe()), true};
}

// Differs from the card grade at the low end: digits 0 to 2 give 0 here, not 1. Quality -4 gives 4
// and 17 gives 6.
int32_t equipFrameGrade(int32_t quality) {
  const int32_t digit = std::abs(quality % 10);
  if (digit <= 2) return 0;
  if (digit <= 5) return digit;
  return 6;
}

std::string equipSmallFrame(int32_t quality) {
  return "art/equip_bg_" + std::to_string(equipFrameGrade(quality)) + ".png";
}

std::string equipBigFrame(int32_t quality) {
  return "art/equip_big_bg_" + std::to_string(equipFrameGrade(quality)) + ".png";
}

// No mark appears below the cap. At the cap the big form treats any nonzero `evolves` as
// evolvable, while the small form marks only 0 and 1 and stays empty above that.
std::string_view levelCapMark(uint32_t level, uint32_t levelCap, uint32_t evolves, bool big) {
  if (level < levelCap) return "";
  if (big) return evolves == 0 ? kFullMarkBig : kEvolvableMarkBig;
  if (evolves > 1) return "";
  return evolves == 0 ? kFullMarkSmall : kEvolvableMarkSmall;
}

std::string sectEmblem(uint32_t sect) { return "img_mp_" + std::to_string(sect); }

std::string breakthroughImage(uint32_t level) {
  if (level == 0) return "";
  return "img_tpLvB_" + std::to_string(level);
}

namespace {

std::optional<int64_t> stepped(uint32_t number, int step) {
  // Widened before stepping, so that going back from 0 gives -1 and is refused instead of wrapping
  // to a huge number.
  const int64_t n = static_cast<int64_t>(number) + step;
  if (n < 0) return std::nullopt;
  return n;
}

}  // namespace

// Tries exactly one number, which must also have Ctujian 1; it does not search on past a gap.
std::optional<RoleCardModel> cardAlbumNeighbour(const RoleCardModel_ArrayLib& cards, uint32_t number, int step) {
  const auto n = stepped(number, step);
  if (!n) return std::nullopt;
  return cards.getItemArr({"Ctujianno", "Ctujian"}, {static_cast<double>(*n), 1}, {"==", "=="}, {true, true});
}

std::optional<EquipCardModel> equipAlbumNeighbour(const EquipCardModel_ArrayLib& equips, uint32_t number, int step) {
  const auto n = stepped(number, step);
  if (!n) return std::nullopt;
  return equips.getItemArr({"tujianno", "display"}, {static_cast<double>(*n), 1}, {"==", "=="}, {true, true});
}

std::string sectNameId(int32_t menpai) {
  if (menpai < 1 || menpai > 12) return {};
  // Pads to two digits: 7 gives "GWC010307" and 12 gives "GWC010312".
  return "GWC0103" + std::string(menpai < 10 ? "0" : "") + std::to_string(menpai);
}

// Page n rests at -640 × (n - 1). Past either end the strip follows at three tenths of the pull:
// with 3 pages the last rests at -1280, and a pull to -1380 shows -1310.
int32_t pageFollowX(double stripXAtPress, double pointerXAtPress, double pointerX, int32_t pageCount) {
  double x = std::floor(stripXAtPress + (pointerX - pointerXAtPress));
  const double last = -640.0 * (pageCount - 1);
  if (x > 0) x = std::floor(x * 0.3);
  else if (x < last) x = last + std::floor((x - last) * 0.3);
  return static_cast<int32_t>(x);
}

int32_t pageAfterRelease(double stripX, int32_t page, int32_t pageCount) {
  const double d = std::fabs(stripX);
  // Pages count from 1, and a turn needs more than 100 beyond the rest position: page 2 rests at
  // 640, turns forward above 740 and back below 540. The sign test is needed because the distance
  // has lost its sign, and a rightward pull on page 1 would otherwise count as forward.
  if (d > 640.0 * (page - 1) + 100 && page < pageCount && stripX < 0) return page + 1;
  if (d < 640.0 * (page - 1) - 100 && page > 1) return page - 1;
  return page;
}

// The strip rests at 0, with the previous entry to the right pull and the next to the left. A pull
// towards a missing neighbour is damped, so 200 becomes 60, and the offset is held within one page
// width either way.
int32_t reviewerFollowX(double stripXAtPress, double pointerXAtPress, double pointerX, bool hasPrevious, bool hasNext) {
  double offset = std::floor(stripXAtPress + (pointerX - pointerXAtPress));
  if ((!hasPrevious && offset > 0) || (!hasNext && offset < 0)) offset = std::floor(offset * 0.3);
  if (offset > 640) offset = 640;
  if (offset < -640) offset = -640;
  return static_cast<int32_t>(offset);
}

// Returns 1 for the previous entry, 2 for staying and 3 for the next. A pull of exactly 100 still
// stays, as does a longer one towards a missing neighbour.
int32_t reviewerPositionAfterRelease(double stripX, bool hasPrevious, bool hasNext) {
  if (std::fabs(stripX) <= 100) return 2;
  if (stripX < 0 && hasNext) return 3;
  if (stripX > 0 && hasPrevious) return 1;
  return 2;
}

}  // namespace model::cards

/*
 * Turns table rows and plain numbers into the styles, prices, experience totals and stat lines of
 * cards and equipment. Experience questions go from a class number to a column name, and from
 * there through expAt, which reads one level's row. Equipment stats go from a column name through
 * equipStatPairs to equipStat, and the power, text, line and row builders all work on that result.
 * The only lasting data are constant lists built on first use, so results depend on the arguments
 * and the tables handed in.
 */
#include "game/model/rules/cards/CardRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Numbers.h"
#include "frame/g.h"
#include "frame/log/Log.h"

namespace model::cards {

namespace {

// The remainder keeps the sign of the value, so -4 gives -4 and the caller has to take the
// absolute value.
int32_t lastDigit(int32_t value) { return value % 10; }

}  // namespace

// Matches whole values instead of last digits: 16 has no style here although qualityFrameGrade
// gives it the frames of 6, and of the negative values only -4 and -5 have one.
std::string_view qualityNameStyle(int32_t quality) {
  switch (quality) {
    case 1: case 2: return "GWD006011";
    case 3: case 13: return "GWD006013";
    case 4: case 14: case -4: return "GWD006014";
    case 5: case 15: case -5: return "GWD006015";
    case 6: return "GWD006016";
    default: return "";
  }
}

// The qualities 13 to 15 and the negative ones have a name style but no word, so a caller must
// cope with an empty result here.
std::string_view qualityWord(int32_t quality) {
  switch (quality) {
    case 1: case 2: return "GWD003019";
    case 3: return "GWD003020";
    case 4: return "GWD003021";
    case 5: return "GWD003022";
    case 6: return "GWD003023";
    default: return "";
  }
}

int32_t qualityFrameGrade(int32_t quality) {
  // The last character of the code in decimal: -4 takes the frames of 4.
  const int32_t digit = std::abs(lastDigit(quality));
  if (digit >= 3 && digit <= 6) return digit;
  // Digits 7 to 9 share the frames of 6, while 0 to 2 fall through to 1, so any quality ends in
  // one of five picture numbers.
  if (digit >= 7) return 6;
  return 1;
}

std::string smallFramePicture(int32_t quality) {
  return "art/card_kuang_" + std::to_string(qualityFrameGrade(quality)) + ".png";
}
std::string smallBackPicture(int32_t quality) {
  return "art/card_bg_" + std::to_string(qualityFrameGrade(quality)) + ".png";
}
std::string bigFramePicture(int32_t quality) {
  return "art/card_big_kuang_" + std::to_string(qualityFrameGrade(quality)) + ".png";
}

// Folds by last digit as qualityFrameGrade does, but 7 to 9 are not raised to 6: quality 17 draws
// the frames of 6 and still costs factor 1.
int32_t strengthenFactor(int32_t quality, const progression::ClientVars& vars) {
  // The variables' own defaults (2, 3, 8, 10, 10) stand for missing rows.
  switch (std::abs(quality % 10)) {
    case 1: case 2: return static_cast<int32_t>(vars.integer(progression::vars::kUpgradeFactorW));
    case 3: return static_cast<int32_t>(vars.integer(progression::vars::kUpgradeFactorG));
    case 4: return static_cast<int32_t>(vars.integer(progression::vars::kUpgradeFactorB));
    case 5: return static_cast<int32_t>(vars.integer(progression::vars::kUpgradeFactorP));
    case 6: return static_cast<int32_t>(vars.integer(progression::vars::kUpgradeFactorO));
    default: return 1;
  }
}

bool isMaterialQuality(int32_t quality) { return quality >= 13 && quality <= 15; }

// Each level adds one more unit to a base of ten: a sell value of 5 at level 20 gives 5 × 30 =
// 150.
uint32_t cardSalePrice(const RoleCardModel& card, uint32_t level) { return card.Csell() * (10 + level); }

int64_t cardStrengthenCost(uint32_t level, uint32_t levelCap, uint32_t materials, int32_t factor) {
  if (level >= levelCap) return 0;
  // Level is widened first so that the whole product is formed in 64 bits. Level 20 with 3
  // materials and factor 2 costs 20 × 10 × 3 × 2 = 1200.
  return static_cast<int64_t>(level) * 10 * materials * factor;
}

// Takes the quality as it stands, without folding to the last digit: 3 gives stage 1 and 5 gives
// stage 3, but 6, 13 and -4 give -1.
int32_t evolutionStageOf(int32_t quality) {
  if (quality == 1 || quality == 2) return 0;
  if (quality >= 3 && quality <= 5) return quality - 2;
  return -1;
}

bool relationSlotOpen(uint32_t breakthrough, int32_t slot) {
  // The slot range is tested before the cast, because a slot below -3 would turn into a huge
  // unsigned threshold. Breakthrough 4 opens slots 0 and 1 but not 2.
  return slot >= 0 && slot <= 2 && breakthrough >= static_cast<uint32_t>(slot + 3);
}

std::optional<std::string> cardExpColumn(uint32_t expClass) {
  if (expClass < 1 || expClass > 5) return std::nullopt;
  return "jexp" + std::to_string(expClass);
}
// Equipment classes continue the numbering after the five card classes, hence the shift by 5:
// class 7 reads zexp2.
std::optional<std::string> equipExpColumn(uint32_t expClass) {
  if (expClass < 6 || expClass > 10) return std::nullopt;
  return "zexp" + std::to_string(expClass - 5);
}
// Cost columns follow the five experience columns under the same prefix, so type 11 becomes zexp6.
// Passing an experience class here, or a cost type to equipExpColumn, yields no column.
std::optional<std::string> equipCostColumn(uint32_t stype) {
  if (stype < 11 || stype > 14) return std::nullopt;
  return "zexp" + std::to_string(stype - 5);
}

// A missing row is reported, not replaced, because the callers treat it differently: totalExp
// counts it as 0, expToCap and levelSpan give up with 0, and previewLevel stops climbing.
std::optional<int64_t> expAt(const CardExpModel_ArrayLib& table, const std::string& column, uint32_t level) {
  auto row = table.getItem("card_lv", level);
  if (!row) return std::nullopt;
  return rt::wholeNumberOf<int64_t>(row->get(column).toNumber());
}

int64_t totalExp(const CardExpModel_ArrayLib& table, const std::optional<std::string>& column, uint32_t level,
                 int64_t exp) {
  if (!column) return 0;
  // A missing row still leaves the experience within the level, whereas a missing column drops
  // that too. With 500 in the row and 30 within the level the total is 530; without the row it is
  // 30.
  return expAt(table, *column, level).value_or(0) + exp;
}

// Worked example: initial 100, total 1000, ratio 80, level 10 and offer 5 give 100 + 800 + 50 =
// 950 below the cap, and 1000 at the cap, where the level part counts twice.
int64_t materialExp(int32_t quality, int64_t total, uint32_t level, uint32_t levelCap, uint32_t offerExp,
                    const progression::ClientVars& vars) {
  const int64_t initial = vars.integer("QualityInitExp" + std::to_string(quality));
  const int64_t ratio = vars.integer("ExpRatio");
  const int64_t factor = level >= levelCap ? 2 : 1;
  // Dividing by 100.0 keeps the fraction of the ratio, and the sum is cut only once at the end.
  // Integer division would turn any ratio below 100 into 0.
  const double sum = static_cast<double>(initial) + static_cast<double>(total) * (ratio / 100.0) +
                     static_cast<double>(factor * level * offerExp);
  return static_cast<int64_t>(std::trunc(sum));
}

// A card whose class has no column has a total of 0, so only the initial value and the level part
// remain.
int64_t cardMaterialExp(const CardExpModel_ArrayLib& table, const RoleCardModel& card, uint32_t level,
                        int64_t exp, const progression::ClientVars& vars) {
  const auto column = cardExpColumn(card.Cexpclass());
  return materialExp(card.Cquality(), totalExp(table, column, level, exp), level, card.Clvcap(),
                     card.CofferExp(), vars);
}

// The same sum as for cards, but the class must lie in 6 to 10 to find its column.
int64_t equipMaterialExp(const CardExpModel_ArrayLib& table, const EquipCardModel& equip, uint32_t level,
                         int64_t exp, const progression::ClientVars& vars) {
  const auto column = equipExpColumn(equip.Expclass());
  return materialExp(static_cast<int32_t>(equip.quality()), totalExp(table, column, level, exp), level,
                     equip.Lvcap(), equip.offerExp(), vars);
}

int64_t expToCap(const CardExpModel_ArrayLib& table, const std::string& column, uint32_t level, int64_t exp,
                 uint32_t levelCap) {
  const auto cap = expAt(table, column, levelCap);
  const auto now = expAt(table, column, level);
  if (!cap || !now) return 0;
  // Rows hold running totals, so the gap is a plain difference: cap row 5000, current row 1200 and
  // 300 within the level leave 3500. Unlike levelSpan this is not floored, so experience beyond
  // the cap row gives a negative number.
  return *cap - *now - exp;
}

int64_t levelSpan(const CardExpModel_ArrayLib& table, const std::string& column, uint32_t level,
                  uint32_t levelCap) {
  const auto now = expAt(table, column, level);
  // At the cap both lookups read the same row, which makes the span 0; above the cap the next row
  // is the lower one and the floor below turns the negative difference into 0.
  const auto next = expAt(table, column, level >= levelCap ? levelCap : level + 1);
  if (!now || !next) return 0;
  return std::max<int64_t>(0, *next - *now);
}

// Climbs while the running total of the next level is covered. With rows 1000, 1200 and 1500 for
// levels 10 to 12, level 10 with 50 inside and 300 added totals 1350 and reaches 11.
LevelPreview previewLevel(const CardExpModel_ArrayLib& table, const std::string& column, uint32_t level,
                          int64_t exp, int64_t added, uint32_t levelCap) {
  // Without the current level's row, or with nothing to add, the card stays where it is.
  const auto base = expAt(table, column, level);
  // The test is on the sum, so experience already within the level is enough to go on even when
  // nothing is added.
  if (!base || exp + added <= 0) return {level, false};
  const int64_t total = *base + exp + added;
  uint32_t reached = level;
  for (uint32_t n = level + 1; n <= levelCap; ++n) {
    const auto v = expAt(table, column, n);
    // An exact match counts as reached. A gap in the table ends the climb, even if higher levels
    // have rows.
    if (!v || *v > total) break;
    reached = n;
  }
  // The cap is reported only when this feeding reaches it; a card that starts at its cap gets
  // false.
  return {reached, reached >= levelCap && level < levelCap};
}

// Joins each base column to its growth column, its number format and its label. Lookups are case
// sensitive and the spelling is uneven, so "Att" and "attX" are different stats and a name must be
// copied exactly. The list lives until the program ends, which lets findPair hand out pointers
// into it.
const std::vector<StatPair>& equipStatPairs() {
  static const std::vector<StatPair> pairs = {
      {"Att", "attXnum", false, "GWD002001"},
      {"Pow", "powXnum", false, "GWD002002"},
      {"Hp", "hpXnum", false, "GWD002003"},
      {"Sp", "Spxnum", false, "GWD002004"},
      {"Hit", "Hitxnum", true, "GWD002005"},
      {"dod", "Dodxnum", true, "GWD002006"},
      {"seal", "Sealxnum", true, "GWD002007"},
      {"sealres", "Sealresxnum", true, "GWD002008"},
      {"HpX", "HpXxnum", true, "GWD002017"},
      {"Anger", "Angerxnum", false, "GWD002009"},
      {"lethality", "Lethalityxnum", true, "GWD002011"},
      {"tenacity", "Tenacityxnum", true, "GWD002012"},
      {"Finjury", "Finjuryxnum", true, "GWD002013"},
      {"attX", "attXxnum", true, "GWD002014"},
      {"powX", "powXxnum", true, "GWD002015"},
      {"cureX", "cureXxnum", true, "GWD002016"},
      {"phures", "phuresxnum", true, "GWD002018"},
      {"godres", "godresxnum", true, "GWD002019"},
  };
  return pairs;
}

// The order inside each list decides what is shown, since readers go from the front and may run
// out of rows. The lists are static, so the returned reference stays valid.
const std::vector<std::string_view>& equipPrimaryColumns(uint32_t slot) {
  static const std::vector<std::string_view> kAttack = {"Att", "Pow", "Hp", "Sp", "Hit", "dod", "seal", "sealres"};
  static const std::vector<std::string_view> kHealth = {"Hp", "Att", "Pow", "Sp", "Hit", "dod", "seal", "sealres"};
  static const std::vector<std::string_view> kSpeed = {"Sp", "Hp", "Att", "Pow", "Hit", "dod", "seal", "sealres"};
  static const std::vector<std::string_view> kSkill = {"Anger"};
  static const std::vector<std::string_view> kNone;
  switch (slot) {
    case 0:
    case 3:
      return kAttack;
    case 1:
    case 4:
      return kHealth;
    case 5:
      return kSpeed;
    case 2:
      return kSkill;
    default:
      return kNone;
  }
}

const std::vector<std::string_view>& equipSecondaryColumns() {
  static const std::vector<std::string_view> kMore = {"lethality", "tenacity", "Finjury", "attX",  "powX",
                                                      "cureX",     "HpX",      "phures",  "godres"};
  return kMore;
}

namespace {

const StatPair* findPair(std::string_view base) {
  for (const auto& p : equipStatPairs()) {
    if (p.base == base) return &p;
  }
  return nullptr;
}

}  // namespace

// Grows in a straight line from level 0: base 100 with growth 12 gives 220 at level 10.
uint32_t equipStat(const EquipCardModel& equip, std::string_view base, uint32_t level) {
  const StatPair* pair = findPair(base);
  if (!pair) return 0;
  return equip.get(pair->base).toUint32() + level * equip.get(pair->growth).toUint32();
}

std::string equipStatText(std::string_view base, uint32_t value) {
  const StatPair* pair = findPair(base);
  if (pair && pair->hundredths) {
    char text[32];
    // Two digits are forced after the point so that small values keep their zero: 1250 becomes
    // "+12.50%" and 5 becomes "+0.05%". The largest 32-bit value needs 13 characters, well within
    // the buffer.
    std::snprintf(text, sizeof text, "+%u.%02u%%", value / 100, value % 100);
    return text;
  }
  std::string text = "+";
  text += std::to_string(value);
  return text;
}

int64_t equipPower(const EquipCardModel& equip, uint32_t level, int32_t goodsKind) {
  if (goodsKind != 2) return 0;
  // The first stat is widened to double so that the additions cannot wrap at 32 bits. Att 100, Pow
  // 60, Sp 40 and Hp 500 give 200 × 0.5 + 500 × 0.1 = 150.
  const double sum = (static_cast<double>(equipStat(equip, "Att", level)) + equipStat(equip, "Pow", level) +
                      equipStat(equip, "Sp", level)) * 0.5 +
                     equipStat(equip, "Hp", level) * 0.1;
  return static_cast<int64_t>(std::trunc(sum));
}

EquipStrengthenCost equipStrengthenCost(const CardExpModel_ArrayLib& table, const EquipCardModel& equip,
                                        uint32_t level, uint32_t levels) {
  EquipStrengthenCost out;
  // The cap is checked before the cost type, so a capped piece is refused even when its type has
  // no column.
  if (level >= equip.Lvcap()) {
    out.refused = true;
    return out;
  }
  const auto column = equipCostColumn(equip.stype());
  if (!column) return out;
  const uint32_t target = std::min(level + levels, equip.Lvcap());
  const auto to = expAt(table, *column, target);
  out.targetMissing = !to;
  if (!to) {
    frame::g::mlog("没有找到装备planid[" + std::to_string(equip.Id()) + "]等级为" + std::to_string(target) +
                   "的经验数据");
  }
  // The floor matters when the target row is missing: 0 minus the current row would be a negative
  // cost. With 800 at the current level and 1100 at the target the cost is 300.
  out.silver = std::max<int64_t>(0, to.value_or(0) - expAt(table, *column, level).value_or(0));
  return out;
}

std::vector<StatLine> equipStatLines(const EquipCardModel& equip, uint32_t level, size_t lines) {
  const uint32_t slot = equip.Type();
  std::vector<StatLine> out;
  // Skips a stat once the list is full, when its column is already listed or when its value is 0,
  // so the result can be shorter than the limit.
  auto add = [&](std::string_view column) {
    if (out.size() >= lines) return;
    for (const auto& line : out) {
      if (line.column == column) return;
    }
    const uint32_t value = equipStat(equip, column, level);
    if (value > 0) out.push_back({column, value, equipStatText(column, value)});
  };
  for (auto c : equipPrimaryColumns(slot)) add(c);
  // The carried skill is named by the caller from skillActive; its line keeps the skill id.
  if (slot == 2 && equip.Skill_id() != 0 && out.size() < lines) {
    out.push_back({"Skill_id", equip.Skill_id(), ""});
  }
  for (auto c : equipSecondaryColumns()) add(c);
  return out;
}

ValueLines equipValueLines(const EquipCardModel& equip, uint32_t level, const SkillActiveModel_ArrayLib& skills) {
  static constexpr const char* kRowFormats[] = {"GWD000007", "GWD000010", "GWD000011"};
  ValueLines out;
  // The slot decides the path: kind 2 has fixed places for anger and skill, while the others fill
  // rows purely in column order.
  const uint32_t slot = equip.Type();
  // Counts the lines with a value; each takes the first free row, with that row's format.
  auto tryColumns = [&](const std::vector<std::string_view>& columns) {
    for (auto column : columns) {
      const uint32_t value = equipStat(equip, column, level);
      if (value == 0) continue;
      ++out.count;
      for (size_t i = 0; i < out.rows.size(); ++i) {
        if (out.rows[i]) continue;
        // A column without a pair has the stat 0 and was skipped above, so findPair cannot return
        // null here.
        out.rows[i] = ValueRow{std::string(findPair(column)->label), kRowFormats[i], equipStatText(column, value), false};
        break;
      }
    }
  };
  if (slot == 2) {
    // The anger and skill rows are not counted; secondary lines only take the rows they leave free.
    const uint32_t anger = equipStat(equip, "Anger", level);
    if (anger > 0)
      out.rows[0] = ValueRow{std::string(findPair("Anger")->label), kRowFormats[0], "+ " + std::to_string(anger), false};
    // Name and description are numeric text ids, passed on as strings with the flag set so that
    // the caller looks them up. Without a skill row, rows 2 and 3 stay free for secondary lines.
    if (auto skill = skills.getItem("id", equip.Skill_id())) {
      out.rows[1] = ValueRow{"GLD000009", "GWD000008", std::to_string(skill->Name()), true};
      out.rows[2] = ValueRow{"GLD0000010", "GLD000008", std::to_string(skill->describe()), true};
    } else {
      out.skillMissing = true;
    }
    tryColumns(equipSecondaryColumns());
    return out;
  }
  tryColumns(equipPrimaryColumns(slot));
  // Counting goes on after the rows are full, so five positive primary stats give a count of 5
  // with three rows shown, and the secondary stats are left out.
  if (out.count < 3) tryColumns(equipSecondaryColumns());
  return out;
}

bool equipFulfilsRelation(const EquipCardModel& equip, uint32_t type, uint32_t condition) {
  // Without this test a piece whose relationship is 0 would fulfil an empty condition.
  if (condition == 0) return false;
  if (type == 2) return equip.relationship() == condition;
  if (type == 3) return equip.relationship2() == condition;
  return false;
}

int64_t itemSalePrice(const ItemDataModel& item, uint32_t count) {
  // Widened before multiplying so that a large stack does not wrap at 32 bits.
  return static_cast<int64_t>(item.sell()) * count;
}

}  // namespace model::cards

/*
 * Turns the award of a won fight into plain values for the victory screen, and separately credits
 * it to the player. planVictory reads the award against the level and experience passed in and
 * fills a VictoryAward; the exp bar, drop grid, level-up and wheel functions work from that
 * result, so they agree on the old and new level. creditVictory goes back to the raw award and
 * changes the player's data. The level and experience given to planVictory must therefore be read
 * before crediting, or the award counts twice on screen.
 */
#include "game/model/rules/VictoryAward.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"

#include "game/model/rules/CardStats.h"
#include "game/model/rules/PlayerRecord.h"
#include "game/model/rules/progression/WheelRules.h"

namespace model::rules {
namespace {

std::optional<UserExpModel> levelRow(const ReadModel& read, int32_t level) {
  return read.userExp().getItem("lv", static_cast<double>(level));
}

// The requirement of a level, 0 without a row.
int32_t requirement(const ReadModel& read, int32_t level) {
  const auto row = levelRow(read, level);
  return row ? row->exp() : 0;
}

// The fill for `exp` of a level needing `need`; a level without a requirement shows full.
// Both take doubles: a difference of two server numbers may not fit an int32.
double fill(double exp, int32_t need) {
  if (need <= 0) return kExpBarWidth;
  // Half-filled pixels are cut and the result stays within the bar: 50 of 200 gives 366 * 50 / 200
  // = 91.5, so 91.
  return std::clamp(std::trunc(kExpBarWidth * exp / need), 0.0, kExpBarWidth);
}
double seconds(double exp, int32_t need) { return need <= 0 ? 0 : kExpBarSeconds * exp / need; }

int32_t dropKey(const VictoryDrop& drop, const ReadModel& read) {
  if (drop.isCard) {
    // The 100 lifts a card above items of ordinary quality: a card of quality 3 sorts at 103, an
    // item of quality 5 at 5. A card without a table row falls to 0 and loses that lead.
    const auto row = read.cardRole().getItem("card_id", static_cast<double>(drop.card.miCardTypeID));
    return row ? row->Cquality() + 100 : 0;
  }
  const double type = drop.item.miPropsTypeID;
  switch (drop.item.miPropsType) {
    case kGoodsEquipment: {
      const auto row = read.cardEquip().getItem("Id", type);
      return row ? static_cast<int32_t>(row->quality()) : 0;
    }
    case 3: {
      const auto row = read.itemData().getItem("Itemid", type);
      return row ? row->quality() : 0;
    }
    default: return 0;
  }
}

// Shared by planVictory and creditVictory, so the kinds planned and the kinds credited stay the
// same set.
bool credited(uint32_t kind) {
  switch (kind) {
    case kAwardSilver:
    case kAwardIngots:
    case kAwardPrestige:
    case kAwardFriendship:
    case kAwardExp: return true;
    default: return false;
  }
}

std::vector<ItemRecord> records(const game::net::Stru_AWARD_INFO& award) {
  std::vector<ItemRecord> out;
  out.reserve(award.moPropsList->size());
  for (const auto& p : *award.moPropsList)
    if (p) out.push_back(*p);
  return out;
}

}  // namespace

// Each turn takes off a requirement above 0, so the loop must end. With 100 needed at level 5 and
// 150 at level 6, 270 experience at level 5 ends as level 7 with 20, if level 7 needs more than
// 20.
ExperienceWalk walkExperience(int32_t level, int32_t exp, const ReadModel& read) {
  ExperienceWalk walk{level, exp};
  for (;;) {
    const int32_t need = requirement(read, walk.level);
    if (need <= 0 || walk.exp < need) return walk;
    walk.exp -= need;
    ++walk.level;
  }
}

VictoryAward planVictory(const game::net::Stru_AWARD_INFO& award, int32_t level, int32_t exp, const ReadModel& read) {
  VictoryAward out;
  out.oldLV = out.nowLV = level;
  out.oldExp = out.nowExp = exp;
  for (const auto& change : *award.moAwardValueList) {
    // Tested before the kind, so an entry of 0 or below is dropped without being listed as
    // unknown.
    if (!change || change->miTargetValue <= 0) continue;
    const uint32_t kind = change->miChgPropertyType;
    if (!credited(kind)) {
      out.unknownKinds.push_back(kind);
      continue;
    }
    if (kind == kAwardSilver) out.silverShown = change->miTargetValue;
    if (kind == kAwardExp) {
      out.expShown = change->miTargetValue;
      // Several experience entries add up, each walking on from the level the last one reached,
      // though expShown keeps the last amount alone. The sum is made in double because two int32
      // values could overflow.
      const auto walk = walkExperience(
          out.nowLV, rt::clampedWholeNumber<int32_t>(static_cast<double>(out.nowExp) + change->miTargetValue), read);
      out.nowLV = walk.level;
      out.nowExp = walk.exp;
    }
  }
  for (const auto& card : *award.moCardList) {
    if (!card) continue;
    out.drops.push_back({.isCard = true, .card = *card});
    out.hasCards = true;
  }
  for (const auto& item : mergeAwardItems(records(award))) {
    out.drops.push_back({.item = item});
    out.hasItems = true;
  }
  // Keys are looked up once per drop before sorting, so the comparison needs no table reads.
  for (auto& d : out.drops) d.key = dropKey(d, read);
  std::stable_sort(out.drops.begin(), out.drops.end(),
                   [](const VictoryDrop& a, const VictoryDrop& b) { return a.key > b.key; });
  return out;
}

VictoryCredit creditVictory(InfoModel& info, const game::net::Stru_AWARD_INFO& award, const ReadModel& read) {
  VictoryCredit out;
  auto user = info.user();
  for (const auto& change : *award.moAwardValueList) {
    if (!change || change->miTargetValue <= 0 || !credited(change->miChgPropertyType)) continue;
    applyAward(user, change->miChgPropertyType, change->miTargetValue, read);
  }
  // Cards come before the award's items are added, so updateCard sees the items owned before this
  // award. Swapping the two blocks would change what it is given.
  auto cards = info.roleCard();
  for (const auto& record : *award.moCardList) {
    if (!record) continue;
    InfoRoleCardModel card;
    updateCard(card, *record, read, ownItems(info.props()));
    cards.addItem(card);
    out.cardsAdded = true;
  }
  const auto items = records(award);
  if (!items.empty()) {
    auto props = info.props();
    addAwardItems(props, items);
    out.itemsAdded = true;
  }
  return out;
}

size_t shownDrops(const VictoryAward& award) { return std::min(award.drops.size(), kDropCellsShown); }

// Cells run left to right, then down: index 7 is column 2 of row 1, at x 270 and y 680.
Cell dropCell(size_t index) {
  return {kDropCellX + kDropCellWidth * static_cast<double>(index % kDropCellsPerRow),
          kDropCellY + kDropCellHeight * static_cast<double>(index / kDropCellsPerRow)};
}

double expBarStart(const VictoryAward& award, const ReadModel& read) {
  return fill(award.oldExp, requirement(read, award.oldLV));
}

// A rise of d levels gives d + 1 segments. From 60 of 100 at level 5 to 20 of 200 at level 7: to
// 366 in 0.5 s, a whole bar in 1.25 s, then to 36 in 0.125 s.
std::vector<BarSegment> expBarSegments(const VictoryAward& award, const ReadModel& read) {
  const int32_t d = award.nowLV - award.oldLV;
  if (d <= 0) {
    const int32_t need = requirement(read, award.oldLV);
    return {{.to = fill(award.nowExp, need),
             .seconds = seconds(static_cast<double>(award.nowExp) - award.oldExp, need)}};
  }
  std::vector<BarSegment> out;
  const int32_t first = requirement(read, award.oldLV);
  out.push_back({.to = kExpBarWidth, .seconds = seconds(static_cast<double>(first) - award.oldExp, first)});
  for (int32_t s = 1; s < d; ++s) out.push_back({.to = kExpBarWidth, .seconds = kExpBarSeconds, .burst = true});
  const int32_t last = requirement(read, award.nowLV);
  // Landing exactly on a new level must leave the bar empty; fill would show it full if that level
  // has no requirement.
  if (award.nowExp == 0) {
    out.push_back({.to = 0, .seconds = 0, .burst = true});
  } else {
    out.push_back({.to = fill(award.nowExp, last), .seconds = seconds(award.nowExp, last), .burst = true});
  }
  // At least one level was gained here, so a second segment exists. The sign comes with the first
  // burst and is not repeated for further levels.
  out[1].sign = true;
  return out;
}

// `power` is the value after the rise. The rows from the old level up to, but not including, the
// new one are taken off: from 5 to 7, those of levels 5 and 6.
LevelUpValues levelUpValues(const VictoryAward& award, int32_t power, const ReadModel& read) {
  LevelUpValues out{.oldLevel = award.oldLV, .newLevel = award.nowLV, .newPower = power};
  int64_t passed = 0;
  for (int32_t lv = award.oldLV; lv < award.nowLV; ++lv)
    if (const auto row = levelRow(read, lv)) passed += row->up_power();
  out.oldPower = static_cast<int32_t>(std::max<int64_t>(0, power - passed));
  if (const auto row = levelRow(read, award.oldLV)) {
    out.oldLeader = row->leader_max();
    out.oldBench = row->leader1_max();
  }
  if (const auto row = levelRow(read, award.nowLV)) {
    out.newLeader = row->leader_max();
    out.newBench = row->leader1_max();
  }
  return out;
}

bool victoryWheel(const VictoryAward& award, const ReadModel& read, std::optional<int64_t> turntableEnable,
                  bool inGame) {
  // An absent variable does not equal 1, so it counts as switched off.
  return award.levelRose() && !inGame &&
         progression::wheelOffered(read.zhuanpanchoujiang(), award.nowLV, turntableEnable == 1);
}

VictoryExit victoryExit(const ExitFacts& facts) {
  // The order decides when several facts hold: a world-boss fight never offers to befriend the
  // helper, and that offer goes ahead of the tutorial step.
  if (facts.fightType == 3) return VictoryExit::WorldBoss;
  if (facts.helpFriendType == 2 && facts.helpFriendId != 0) return VictoryExit::BefriendStranger;
  if (facts.materialTipId == 0 && facts.oldQuality == 0) return VictoryExit::StageListTutorial;
  return VictoryExit::StageList;
}

}  // namespace model::rules

/*
 * Keeps two linked tables: the line-up maps slot numbers to card ids, and the formation maps
 * battle positions to slot numbers. Finding who stands at a position therefore takes two steps, as
 * positionList does. Slots 1 to 5 form the main team, and slots from 6 up count as bench for roles
 * and leadership. The totals are recounted from the slots and written to the player record, so
 * they must be refreshed after a slotted card changes.
 */
#include "game/model/rules/LineUp.h"

#include <algorithm>
#include <string>

#include "frame/g.h"
#include "game/model/rules/CardStats.h"

namespace model::rules {
namespace {
const std::string kItem = "item";
const std::string kSize = "size";
}  // namespace

uint32_t slotCard(const UserTeamModel& team, uint32_t k) {
  // The field name is built from the number, so the range check keeps names such as item0 or
  // item10 from being used.
  if (k < 1 || k > kSlots) return 0;
  return team.get(kItem + std::to_string(k)).toUint32();
}

void setSlotCard(UserTeamModel& team, uint32_t k, uint32_t cardId) {
  if (k < 1 || k > kSlots) return;
  team.set(kItem + std::to_string(k), rt::Value(static_cast<double>(cardId)));
}

uint32_t positionSlot(const WarTeamModel& war, uint32_t p) {
  if (p >= kPositions) return 0;
  return war.get(kSize + std::to_string(p)).toUint32();
}

void setPositionSlot(WarTeamModel& war, uint32_t p, uint32_t slot) {
  if (p >= kPositions) return;
  war.set(kSize + std::to_string(p), rt::Value(static_cast<double>(slot)));
}

void fillFromCardList(UserTeamModel& team, WarTeamModel& war, const std::vector<uint32_t>& entries) {
  auto entry = [&entries](size_t i) { return i < entries.size() ? entries[i] : 0u; };
  // `n` is the last slot number handed out; it starts at 1 because the captain already holds slot
  // 1.
  const uint32_t captain = team.item1();
  uint32_t n = 1;
  bool emptySeen = false;
  for (uint32_t p = 0; p < 6; ++p) {
    const uint32_t e = entry(p);
    // Without the zero test, an unset captain would match the empty entries.
    if (e == captain && captain != 0) {
      setPositionSlot(war, p, 1);
    } else if (e == 0 && !emptySeen) {
      // Only the first empty front position goes to the assist; later empty ones wait for the
      // second loop.
      setPositionSlot(war, p, kAssistSlot);
      emptySeen = true;
    } else if (e != 0 && n < 5) {
      // With captain 10, fronts 11, 10, 0, 12, 0, 0 and a formation of zeros, card 11 gets slot 2
      // and card 12 slot 3. The positions become 2, 1, 9, 3, and the second loop gives the last
      // two 4 and 5.
      ++n;
      setSlotCard(team, n, e);
      setPositionSlot(war, p, n);
    }
  }
  // Front positions still unassigned take the next slot numbers; never past the main team's slot 5.
  for (uint32_t p = 0; p < 6; ++p) {
    if (positionSlot(war, p) == 0 && n < 5) setPositionSlot(war, p, ++n);
  }
  for (uint32_t p = 6; p < 9; ++p) {
    // On the bench, entry index, slot and position are the same number.
    setSlotCard(team, p, entry(p));
    setPositionSlot(war, p, p);
  }
}

void changeCaptain(UserTeamModel& team, uint32_t newCaptain) {
  // Read before item1 is overwritten. If the new captain was in no other slot, the old one simply
  // leaves slot 1.
  const uint32_t old = team.item1();
  for (uint32_t k = 2; k <= kSlots; ++k)
    if (slotCard(team, k) == newCaptain) setSlotCard(team, k, old);
  team.setItem1(newCaptain);
}

bool addToLineUp(UserTeamModel& team, uint32_t cardId, bool bench) {
  // The bench search ends at 8, so slot 9 is not filled from here.
  const uint32_t first = bench ? 6 : 2, last = bench ? 8 : 5;
  for (uint32_t k = first; k <= last; ++k) {
    if (slotCard(team, k) == 0) {
      setSlotCard(team, k, cardId);
      return true;
    }
  }
  return false;
}

bool removeFromLineUp(UserTeamModel& team, uint32_t k) {
  if (k < 2 || k > kSlots) return false;
  const bool main = k <= 5;
  const uint32_t last = main ? 5 : 9;
  // Removing slot 3 moves 4 to 3 and 5 to 4, then empties 5. On the bench the shift runs up to 9,
  // so a card there moves into 8.
  for (uint32_t i = k; i < last; ++i) setSlotCard(team, i, slotCard(team, i + 1));
  setSlotCard(team, last, 0);
  if (main) team.setItem9(0);
  return true;
}

std::array<uint32_t, 9> selectArmyEntries(const UserTeamModel& team) {
  // The 0 at index 5 puts the bench at indexes 6 to 8, where fillFromCardList also reads it.
  return {team.item1(), team.item2(), team.item3(), team.item4(), team.item5(), 0,
          team.item6(), team.item7(), team.item8()};
}

int lineUpRole(const UserTeamModel& team, uint32_t cardId) {
  // Empty slots hold 0, so id 0 would otherwise match the first of them.
  if (cardId == 0) return 0;
  for (uint32_t k = 1; k <= kSlots; ++k) {
    if (slotCard(team, k) != cardId) continue;
    return k == 1 ? 1 : k <= 5 ? 2 : 3;
  }
  return 0;
}

PositionList positionList(const UserTeamModel& team, const WarTeamModel& war, bool benchOn,
                          std::optional<uint32_t> assistId) {
  PositionList out;
  for (uint32_t p = 0; p < kPositions; ++p) {
    // Skipped positions keep the 0 that `cards` starts with.
    if (p >= 6 && !benchOn) continue;
    const uint32_t k = positionSlot(war, p);
    if (k == 0 || k > kSlots) continue;
    // With an assist given, the position is reported and its card entry stays 0. Without one, slot
    // 9 is read like the others.
    if (k == kAssistSlot && assistId) {
      out.assistPosition = p;
      continue;
    }
    out.cards[p] = slotCard(team, k);
  }
  return out;
}

namespace {

// Each slotted owned card with its type row, slots 1 to 9 in order; a card without a row is logged with
// `missingRow` and skipped, an id that names no owned card skipped silently.
template <typename Visit>
void eachSlottedCard(InfoModel& info, const ReadModel& read, std::string_view missingRow, Visit visit) {
  auto team = info.team();
  auto cards = info.roleCard();
  for (uint32_t k = 1; k <= kSlots; ++k) {
    // Read afresh from the model on each call, so the visitor sees the current cards.
    const uint32_t id = slotCard(team, k);
    if (id == 0) continue;
    auto card = cards.getItem("serverId", static_cast<double>(id));
    if (!card) continue;
    const auto t = read.cardRole().getItem("card_id", static_cast<double>(card->planId()));
    if (!t) {
      frame::g::mlog(std::string(missingRow) + std::to_string(card->planId()));
      continue;
    }
    visit(k, *card, *t);
  }
}

}  // namespace

std::vector<int32_t> teamUniqueValues(InfoModel& info, const ReadModel& read) {
  std::vector<int32_t> out;
  eachSlottedCard(info, read, "[通知:策划]卡牌配置表中没有ID:", [&](uint32_t, const auto&, const auto& t) {
    if (t.Cunique() != 0) out.push_back(static_cast<int32_t>(t.Cunique()));
  });
  return out;
}

void updateLineUpTotals(InfoModel& info, const ReadModel& read) {
  int32_t main = 0, bench = 0;
  uint32_t power = 0;
  eachSlottedCard(info, read, "[通知:策划]获取人物卡牌表缺少ID:", [&](uint32_t k, const auto& card, const auto& t) {
    (k <= 5 ? main : bench) += static_cast<int32_t>(t.Cleadership());
    power += combatPower(card);
  });
  auto user = info.user();
  // The sums replace the old values, so repeated calls do not add up.
  user.setConsumption(main);
  user.setTB_consumption(bench);
  user.setCombatPower(power);
}

void updateLineUpTotalsFor(InfoModel& info, const ReadModel& read, uint32_t cardId) {
  // The whole line-up is recounted, since no share per card is stored that could be swapped out.
  if (cardId != 0 && lineUpRole(info.team(), cardId) != 0) updateLineUpTotals(info, read);
}

}  // namespace model::rules

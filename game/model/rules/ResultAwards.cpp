/*
 * Turns the award list of a finished fight into the amounts a result screen shows and into changes
 * of the player's stored values. The two show functions just fill a result struct, while the two
 * credit functions walk the same list again and change the model, so a caller can show without
 * crediting. Both sides skip null entries, and both PvP functions pick their entries through
 * pvpRow.
 */
#include "game/model/rules/ResultAwards.h"

#include <algorithm>

#include "game/model/info_guild.h"
#include "game/model/rules/PlayerRecord.h"

namespace model::rules {
namespace {

constexpr uint32_t kSilver = 4, kPrestige = 11, kGuildCoins = 24, kContribution = 25;

std::optional<size_t> pvpRow(uint32_t kind) {
  for (size_t i = 0; i < kPvpRows; ++i)
    if (kPvpRowKinds[i] == kind) return i;
  return std::nullopt;
}

// Adds in 64 bits and then clamps, because unsigned 32-bit arithmetic would wrap: 30 with -50
// gives 0, not a huge number.
uint32_t moved(uint32_t value, int32_t amount) {
  const int64_t next = static_cast<int64_t>(value) + amount;
  return static_cast<uint32_t>(std::clamp<int64_t>(next, 0, 0xFFFFFFFFll));
}

}  // namespace

DefeatAward defeatAward(const game::net::Stru_AWARD_INFO& award) {
  DefeatAward out;
  for (const auto& change : *award.moAwardValueList) {
    if (!change || change->miTargetValue <= 0) continue;
    if (change->miChgPropertyType == kSilver) out.silver = change->miTargetValue;
    if (change->miChgPropertyType == kPrestige) out.prestige = change->miTargetValue;
  }
  return out;
}

void creditDefeat(UserModel user, const game::net::Stru_AWARD_INFO& award, const ReadModel& read) {
  for (const auto& change : *award.moAwardValueList) {
    if (!change || change->miTargetValue <= 0) continue;
    const uint32_t kind = change->miChgPropertyType;
    if (kind == kSilver || kind == kPrestige) applyAward(user, kind, change->miTargetValue, read);
  }
}

PvpAward pvpAward(const game::net::Stru_AWARD_INFO& award) {
  PvpAward out;
  // Unlike a defeat, zero and negative amounts are kept here, since a PvP fight can take away.
  for (const auto& change : *award.moAwardValueList)
    if (change)
      if (const auto row = pvpRow(change->miChgPropertyType)) out.rows[*row] = change->miTargetValue;
  return out;
}

void creditPvp(InfoModel& info, const game::net::Stru_AWARD_INFO& award, const ReadModel& read) {
  for (const auto& change : *award.moAwardValueList) {
    if (!change || !pvpRow(change->miChgPropertyType)) continue;
    const int32_t amount = change->miTargetValue;
    switch (change->miChgPropertyType) {
      case kGuildCoins: {
        auto me = info.alliance().me();
        me.setMoney(moved(me.money(), amount));
        break;
      }
      case kContribution: {
        auto me = info.alliance().me();
        me.setContribution(moved(me.contribution(), amount));
        break;
      }
      // The pvpRow check above leaves just kinds 10, 4, 12 and 11 for this branch.
      default: {
        auto user = info.user();
        applyAward(user, change->miChgPropertyType, amount, read);
      }
    }
  }
}

}  // namespace model::rules

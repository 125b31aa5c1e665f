/*
 * Turns the fetched war state, member lists and events into the outcomes the guild-war screens
 * draw. The start of an attack, the stronghold rows and the capture counts read the server's data
 * without changing it, while chooseDefender edits the caller's working list, which defendersDiffer
 * then compares with the server's. User id 0 stands for nobody throughout: no capture, or a place
 * without a defender.
 */
#include "game/model/rules/progression/GuildWarRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/value/Array.h"
#include "game/net/guild.h"

namespace model::progression::guildwar {

Attack attackTest(uint32_t post, const game::net::SC_PACK_GUILD_FIGHTING_INFO_RS* state, uint32_t bangzhanMax,
                  bool warRunningCounts) {
  // Comes before the state is looked at, so a member who may not attack does not cause a fetch.
  if (!isLeader(post)) return Attack::NotLeader;
  if (!state) return Attack::FetchState;
  if (state->miFightingCount == 0) return state->miBuyFightingCount == bangzhanMax ? Attack::NoMoreBuys : Attack::BuyTicket;
  if (warRunningCounts && state->miAttackGuildId != 0) return Attack::WarRunning;
  return Attack::Go;
}

Status strongholdStatus(const std::optional<Capture>& capture, const std::string& defenderName, uint32_t defenderPost,
                        bool mine) {
  // A capture entry with user id 0 is an uncaptured stronghold and falls through to the defender's
  // texts.
  if (capture && capture->userId != 0) return {"BZ000025", "BZ000127", true, capture->post, capture->name};
  if (!defenderName.empty()) return {mine ? "BZ000025" : "BZ000023", "BZ000125", true, defenderPost, defenderName};
  return {"BZ000024", "BZ000126", false, 0, ""};
}

RowButton strongholdButton(const std::optional<Capture>& capture) {
  if (!capture) return RowButton::Change;
  // An entry that is present with user id 0 can still be attacked, whereas no entry at all means
  // the row offers a change of defender.
  return capture->userId == 0 ? RowButton::Attack : RowButton::Captured;
}

bool capturedAlready(uint32_t userId, const game::net::SC_PACK_GUILD_FIGHTING_INFO_RS& state) {
  for (const auto& c : *state.miHitAttackDefensiveList)
    if (c && c->miUserID != 0 && c->miUserID == userId) return true;
  return false;
}

uint32_t capturedCount(const game::net::SC_PACK_GUILD_FIGHTING_INFO_RS& state) {
  uint32_t n = 0;
  const auto& captures = *state.miHitAttackDefensiveList;
  // Captures pair with strongholds by index, so both sizes bound the loop: with 3 strongholds and
  // 5 capture entries only the first 3 are looked at.
  for (size_t i = 0; i < state.miHitDefensiveList->size() && i < captures.size(); ++i)
    if (captures[i] && captures[i]->miUserID != 0) ++n;
  return n;
}

uint32_t chooseDefender(std::vector<uint32_t>& defenders, uint32_t stronghold, uint32_t current, uint32_t member) {
  const uint32_t chosen = member == current ? 0 : member;
  // A member holds one stronghold at most, so the old place is emptied before the new one is
  // filled. With {5, 0, 9}, choosing 9 for stronghold 2 gives {5, 9, 0}. Clearing skips this, as 0
  // matches only empty places.
  if (chosen != 0)
    for (auto& d : defenders)
      if (d == chosen) d = 0;
  // A number outside the list fills no place, though the chosen member has already left any other
  // one.
  if (stronghold >= 1 && stronghold <= defenders.size()) defenders[stronghold - 1] = chosen;
  return chosen;
}

bool defendersDiffer(const std::vector<uint32_t>& server, const std::vector<uint32_t>& working) {
  // Places beyond the server's list are ignored; a working list that is too short counts as
  // changed.
  for (size_t i = 0; i < server.size(); ++i)
    if (i >= working.size() || server[i] != working[i]) return true;
  return false;
}

std::vector<model::AllianceMemModel> choiceOrder(const std::vector<model::AllianceMemModel>& members,
                                                 const std::vector<uint32_t>& defenders, uint32_t current) {
  auto defends = [&](uint32_t id) {
    for (uint32_t d : defenders)
      if (d != 0 && d == id) return true;
    return false;
  };
  std::vector<model::AllianceMemModel> first, free, elsewhere;
  for (const auto& m : members) {
    // The current defender goes first only while the working list still holds them; otherwise they
    // count as free.
    if (defends(m.id()) && m.id() == current) first.push_back(m);
    else if (!defends(m.id())) free.push_back(m);
    else elsewhere.push_back(m);
  }
  first.insert(first.end(), free.begin(), free.end());
  first.insert(first.end(), elsewhere.begin(), elsewhere.end());
  return first;
}

std::optional<model::AllianceEvent> latestWarResult(const std::vector<model::AllianceEvent>& events) {
  std::optional<model::AllianceEvent> best;
  for (const auto& e : events)
    if ((e.type() == kWarWon || e.type() == kWarLost) && (!best || e.time() < best->time())) best = e;
  return best;
}

std::optional<ResultAlert> resultAlert(const model::AllianceEvent& event) {
  auto part = [&](size_t i, const std::string& missing) {
    auto arr = event.arr();
    return arr && i < arr->size() ? arr->get(i).toString() : missing;
  };
  if (event.type() == kWarWon) return ResultAlert{"BZ000042", "BZ000046", {part(0, ""), part(1, "0")}};
  if (event.type() == kWarLost) return ResultAlert{"BZ000043", "BZ000045", {part(0, "")}};
  return std::nullopt;
}

uint32_t loot(const LootFacts& facts) {
  // The funds above the level's share of its upgrade cost, whole and never negative.
  const double rest = facts.funds - facts.levelUpCost * static_cast<double>(facts.level) * 10 / 1000;
  const double base = std::clamp(std::trunc(rest), 0.0, static_cast<double>(std::numeric_limits<int32_t>::max()));
  // A target 1 level higher gives 25 + 4 = 29, or 11.6 %. From 2 levels higher the share stays at
  // 33, and from 5 levels lower at 5.
  const int64_t gap = facts.level - facts.ownLevel;
  // The share in 250ths: (6.25 + gap) / 62.5 is (25 + 4 × gap) / 250, from 5 (2 %) up to 33 (13.2 %). Whole
  // numbers keep a share like 11.6 % from losing a unit to rounding.
  const int64_t share = std::clamp<int64_t>(25 + 4 * gap, 5, 33);
  // Multiplied before dividing, in 64 bits: a base of 50000 at 29 gives 1450000 / 250 = 5800.
  const int64_t plunder = static_cast<int64_t>(base) * share / 250;
  // A negative maximum counts as 0, which keeps the conversion to unsigned from turning it into a
  // huge sum.
  return static_cast<uint32_t>(std::min<int64_t>(plunder, std::max(0, facts.most)));
}

}  // namespace model::progression::guildwar

// The development server's arena: the ladder list, the rank reward and the duels. The sample's "ranked" holds
// the player's own arena record, the top players, the challengers, the rank reward (paid when the content's
// rank rewards name none for his rank) and the awards of a won and a lost duel. A duel is fought out between
// the line-up sent and the challenger's own ("cards", else his captain at his level). The server keeps the ranks, the streak, the moment of the last lost duel, the reward taken, the awards
// paid and the energy spent for the run.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/ArenaRules.h"
#include "game/model/rules/progression/PackRules.h"
#include "game/model/rules/progression/TableRules.h"
#include "game/net/arena.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/login.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

// The rank reward was taken already.
constexpr uint32_t kAlreadyAwarded = 0x80002730;
// The login's operation bit of a rank reward waiting.
constexpr uint32_t kRewardWaitingBit = 8;
// The opponent is not on the ladder.
constexpr uint32_t kNoSuchOpponent = 0x80002731;
// An ordinary duel asked for while the cool-down of a lost duel runs.
constexpr uint32_t kCoolDownRunning = 2147543665u;
constexpr uint8_t kVictory = 3, kDefeat = 1;
constexpr int32_t kDuelEnergy = 2;
// Seconds since the last lost duel when the player never lost one: past any cool-down.
constexpr uint32_t kLongAgo = 86400;

int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

rt::Object* arenaOf(DevServer& server) {
  rt::Object* root = server.sample().asObject();
  if (!root) return nullptr;
  if (!root->get("ranked").asObject()) root->set("ranked", rt::Value(rt::Object::create()));
  rt::Object* ranked = root->get("ranked").asObject();
  if (!ranked->get("arena").asObject()) ranked->set("arena", rt::Value(rt::Object::create()));
  return ranked->get("arena").asObject();
}

rt::Object& selfOf(rt::Object& arena) {
  if (!arena.get("self").asObject()) arena.set("self", rt::Value(rt::Object::create()));
  return *arena.get("self").asObject();
}

rt::Array& listOf(rt::Object& arena, std::string_view key) {
  if (!arena.get(key).asArray()) arena.set(std::string(key), rt::Value(rt::Array::create()));
  return *arena.get(key).asArray();
}

std::shared_ptr<net::Stru_PLAYER_PVP_INFO_CL> entryRecord(const rt::Object& row) {
  auto record = std::make_shared<net::Stru_PLAYER_PVP_INFO_CL>();
  record->readObject(rt::Value(std::make_shared<rt::Object>(row)));
  return record;
}

// The card type of the player's captain (the first place of the line-up), or 0 without one.
uint32_t captainType(const rt::Value& sample) {
  const rt::Array& team = arrayAt(sample, "team");
  const uint32_t captain = team.size() > 0 ? team.get(0).toUint32() : 0;
  const rt::Array& cards = arrayAt(sample, "cards");
  for (size_t i = 0; captain != 0 && i < cards.size(); ++i)
    if (at(cards.get(i), "miCardID").toUint32() == captain) return at(cards.get(i), "miCardTypeID").toUint32();
  return 0;
}

// The player's own record as the list shows it: the server's id, his captain's face as the line-up has it
// now, the seconds since the last lost duel.
rt::Object ownRow(DevServer& server, rt::Object& arena) {
  rt::Object row = selfOf(arena);
  row.set("miUserID", static_cast<double>(server.user()));
  if (const uint32_t head = captainType(server.sample()); head != 0) row.set("miHeadID", static_cast<double>(head));
  const rt::Value lost = arena.get("lostAt");
  const int64_t since = lost.isNullish() ? kLongAgo : nowSeconds() - wholeNumber(lost);
  row.set("miCD", static_cast<double>(std::clamp<int64_t>(since, 0, kLongAgo)));
  return row;
}

rt::Object* rowOf(rt::Array& rows, uint32_t id) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rt::Object* row = rows.get(i).asObject(); row && row->get("miUserID").toUint32() == id) return row;
  return nullptr;
}

// The gift pack the rank reward of the own record pays, by the rule the arena's strip names it with (the
// record's rank counts from 0, as the table's; the strip shows it one higher); -1 without one, when the
// sample's own "award" is paid.
int64_t rankGift(DevServer& server, const rt::Object& self) {
  const model::ReadModel read(rt::Object::create(
      {{"wushentanjiangli", rt::Value(rowObjects(at(server.tables(), "wushentanjiangli")))}}));
  const int32_t shown = self.get("miRank").toInt32() + 1;
  const auto gift = model::progression::arenaRewardPack(read.wushentanjiangli(), self.get("miGroupID").toInt32(),
                                                         model::progression::tableRank(shown));
  return gift ? *gift : -1;
}

}  // namespace

void answerRanked(DevServer& server) {
  server.answer<net::CS_PACK_PLAYER_PVP_LIST_RQ, net::SC_PACK_PLAYER_PVP_LIST_RS>([&server](const auto&, auto& rs) {
    rt::Object* arena = arenaOf(server);
    if (!arena) return;
    rs.miResult = 0;
    const rt::Object own = ownRow(server, *arena);
    rs.moSelfPvpInfo = entryRecord(own);
    rt::Array& top = listOf(*arena, "top");
    for (size_t i = 0; i < top.size(); ++i)
      if (const rt::Object* row = top.get(i).asObject()) rs.moTopShowList->push_back(entryRecord(*row));
    rt::Array& duel = listOf(*arena, "duel");
    for (size_t i = 0; i < duel.size(); ++i)
      if (const rt::Object* row = duel.get(i).asObject()) rs.moDueledList->push_back(entryRecord(*row));
    rs.moDueledList->push_back(entryRecord(own));
    rs.miTopShowCount = static_cast<uint8_t>(rs.moTopShowList->size());
    rs.miDueledCount = static_cast<uint8_t>(rs.moDueledList->size());
  });

  // The line-up comparison asks for a ladder player's army; anyone else is the friend lists' to answer.
  server.answer<net::CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ, net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS>(
      [&server](const auto& rq, auto& rs) {
        rt::Object* arena = arenaOf(server);
        rt::Object* row = arena ? rowOf(listOf(*arena, "top"), rq.miDestPlayerID) : nullptr;
        if (!row && arena) row = rowOf(listOf(*arena, "duel"), rq.miDestPlayerID);
        if (!row) return answerFriendDetail(server, rq, rs);
        rs.miResult = 0;
        rs.miDestPlayerID = rq.miDestPlayerID;
        rs.miLv = row->get("miLv").toUint32();
        rs.mstrName = row->get("mstrName").toString();
        armyOf(*row, *rs.moDetailArmy);
      });

  server.answer<net::CS_PACK_PVP_RANK_AWARD_RQ, net::SC_PACK_PVP_RANK_AWARD_RS>([&server](const auto& rq, auto& rs) {
    rt::Object* arena = arenaOf(server);
    if (!arena) return;
    rt::Object& self = selfOf(*arena);
    if (self.get("mbAwarded").toUint32() != 0) {
      rs.miResult = kAlreadyAwarded;
      return;
    }
    self.set("mbAwarded", 1);
    // The next login no longer tells of a waiting reward.
    if (rt::Object* root = server.sample().asObject())
      root->set("operationType", static_cast<double>(root->get("operationType").toUint32() & ~kRewardWaitingBit));
    rs.miResult = 0;
    rs.miRank = rq.miRank;
    const int64_t gift = rankGift(server, self);
    rs.moAward = gift >= 0 ? payGift(server, gift) : payAward(server, arena->get("award"));
  });

  server.answer<net::CS_PACK_PLAYER_PVP_DUEL_RQ, net::SC_PACK_PLAYER_PVP_DUEL_RS>([&server](const auto& rq, auto& rs) {
    server.campaignRounds().clear();
    rt::Object* arena = arenaOf(server);
    if (!arena) return;
    rt::Object* opponent = rowOf(listOf(*arena, "duel"), rq.miDueledUserID);
    if (!opponent) {
      rs.miResult = kNoSuchOpponent;
      return;
    }
    rt::Object& self = selfOf(*arena);
    // The cool-down after a lost duel refuses an ordinary duel; the paid one skips it.
    const rt::Value lost = arena->get("lostAt");
    const int64_t coolDown = wholeNumber(arena->get("coolDown"));
    if (rq.miDuelType == 0 && !lost.isNullish() && nowSeconds() - wholeNumber(lost) < coolDown) {
      rs.miResult = kCoolDownRunning;
      return;
    }
    rs.miResult = 0;
    rt::Object* player = at(server.sample(), "player").asObject();
    // The paid duel's ingots, as the client takes them.
    if (rq.miDuelType == 1 && player)
      player->set("miMoney", static_cast<double>(std::max<int64_t>(
                                 0, wholeNumber(player->get("miMoney")) - model::rules::kPaidDuelIngots)));
    // The duel is fought out between the line-up sent and the opponent's own.
    armyOf(*opponent, *rs.moDetailArmy);
    const auto theirs = armySide(server.tables(), *rs.moDetailArmy);
    rs.moDetailArmy->moOpposites = recordsOf<net::Stru_OPPOSITE_DISPLAY_INFO>(*theirs.opposites);
    rs.moDetailArmy->miOppositeCount = static_cast<uint8_t>(rs.moDetailArmy->moOpposites->size());
    const std::vector<uint32_t> places = fightingPlaces({rq.moPosSet->begin(), rq.moPosSet->end()}, server.sample());
    Fight fight = resolveFight(lineUpFighters(server.sample(), server.tables(), places), theirs.fighters,
                               fightSeed(rq.miDueledUserID, 0, places));
    const bool won = fight.result == kFightVictory;
    rs.miCombatResult = won ? kVictory : kDefeat;
    if (won) {
      // A won duel against a better-ranked player takes that player's rank.
      const uint32_t own = self.get("miRank").toUint32(), theirs = opponent->get("miRank").toUint32();
      if (theirs < own) {
        self.set("miRank", static_cast<double>(theirs));
        opponent->set("miRank", static_cast<double>(own));
      }
      self.set("miWinningStreak", static_cast<double>(self.get("miWinningStreak").toUint32() + 1));
      // A win ends the cool-down, as the client's duel clears its end.
      arena->set("lostAt", rt::Value::null());
    } else {
      self.set("miWinningStreak", 0);
      arena->set("lostAt", static_cast<double>(nowSeconds()));
    }
    rs.moAward = payAward(server, arena->get(won ? "winAward" : "lossAward"));
    for (auto& round : fight.rounds) rs.moRound->push_back(std::move(round));
    rs.miRoundCount = static_cast<uint8_t>(rs.moRound->size());
    server.wholeFightRounds() = rs.miRoundCount;
    rs.miCurInstQuality = won ? 3 : 0;
    if (player) {
      const int32_t energy = std::max(0, player->get("miEnergy").toInt32() - kDuelEnergy);
      player->set("miEnergy", energy);
      rs.miCurEnergy = static_cast<uint8_t>(std::min(energy, 255));
    }
  });
}

}  // namespace devserver

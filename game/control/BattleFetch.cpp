/*
 * Turns battle replies into a BattleModel, shares the current fight through the bridge and extends
 * it as round replies arrive. A start reply is converted into a new model and published; later
 * code gets the same model back through publishedBattle() and appends rounds to it. For downloads
 * that run to the total, RoundReplies records which stretch of rounds each reply added, so that a
 * later copy can be recognised. That check has to run before the reply is added, or the reply
 * would match its own rounds.
 */
#include "game/control/BattleFetch.h"

#include <algorithm>
#include <exception>

#include "engine/base/Status.h"
#include "engine/value/Bind.h"
#include "engine/value/ByteArray.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/ControlKeys.h"
#include "game/control/SocketItem.h"
#include "game/model/info_copy.h"
#include "game/model/info_user.h"
#include "game/model/rules/BattleStart.h"
#include "game/model/rules/LineUp.h"
#include "game/net/arena.h"
#include "game/net/combat.h"
#include "game/net/guild.h"
#include "lib/data/CustomByteArray.h"

namespace game::control {
namespace {

// A null list reads as empty. The static vector keeps the returned reference valid in that case.
template <typename T>
const std::vector<T>& items(const net::List<T>& list) {
  static const std::vector<T> kNone;
  return list ? *list : kNone;
}

// A round's wire form: two rounds are the same round when they read alike. Empty when it cannot be written.
std::vector<uint8_t> wireOf(const std::shared_ptr<net::Stru_COMBAT_ROUND>& round) {
  if (!round) return {};
  auto bytes = round->getByte();
  return bytes.ok() ? (*bytes)->bytes() : std::vector<uint8_t>();
}

// True when `brought` is, round for round, what `held` holds from `first` on.
bool sameRounds(const std::vector<std::shared_ptr<net::Stru_COMBAT_ROUND>>& held, size_t first, size_t count,
                const std::vector<std::shared_ptr<net::Stru_COMBAT_ROUND>>& brought) {
  // An empty reply never counts as a copy, and a recorded stretch must lie wholly within the
  // rounds held.
  if (count == 0 || count != brought.size() || first + count > held.size()) return false;
  for (size_t i = 0; i < count; ++i) {
    // The same object needs no encoding. Otherwise the wire forms are compared, and a round that
    // cannot be written counts as different.
    if (held[first + i] == brought[i]) continue;
    const auto a = wireOf(held[first + i]);
    if (a.empty() || a != wireOf(brought[i])) return false;
  }
  return true;
}

}  // namespace

void publishBattle(std::shared_ptr<model::BattleModel> battle) {
  frame::g::bridge().setObjByName(keys::kPlayGameInfo, rt::Value(std::make_shared<PlayGameInfo>(std::move(battle))),
                                  true, true);
}

// Returns the shared model itself, not a copy, so rounds a caller adds are seen by everyone
// holding the fight. Another kind of value under the key gives null.
std::shared_ptr<model::BattleModel> publishedBattle() {
  if (!frame::g::bridge().hasObjName(keys::kPlayGameInfo)) return nullptr;
  const rt::Value v = frame::g::bridge().getObjByName(keys::kPlayGameInfo, false);
  auto* info = v.asNative<PlayGameInfo>();
  return info ? info->battle : nullptr;
}

void publishFetchKey(std::string_view key) {
  frame::g::bridge().setObjByName(keys::kPlayGameEvent, rt::Value(key), true, true);
}

std::shared_ptr<model::BattleModel> battleOfCampaignStart(const net::SC_PACK_PLAYER_START_COMBAT_RS1& rs) {
  auto b = std::make_shared<model::BattleModel>();
  ::model::rules::transCopyBattleData(rs, *b);
  return b;
}

std::shared_ptr<model::BattleModel> battleOfDuel(const net::SC_PACK_PLAYER_PVP_DUEL_RS& rs) {
  auto b = std::make_shared<model::BattleModel>();
  ::model::rules::transPVPBattleData(rs, *b);
  return b;
}

std::shared_ptr<model::BattleModel> battleOfStronghold(const net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS& rs) {
  auto b = std::make_shared<model::BattleModel>();
  ::model::rules::transBangZhanBattleData(rs, *b);
  return b;
}

std::shared_ptr<model::BattleModel> battleOfWorldBoss(const net::SC_PACK_PLAYER_BOSS_INST_START_RS& rs) {
  auto b = std::make_shared<model::BattleModel>();
  ::model::rules::transWorldBossBattleData(rs, *b);
  return b;
}

// Appends without a cap: the list may grow past the total just stored. addMissingRounds() is the
// variant that stops at the total.
size_t addRounds(model::BattleModel& battle, const net::SC_PACK_PLAYER_COMBAT_ROUND_RS& rs) {
  battle.totalRoundCount = rs.miTotalRoundCount;
  const auto& added = items(rs.moRound);
  battle.round.insert(battle.round.end(), added.begin(), added.end());
  return added.size();
}

ReplyCopy copyOfTakenReply(const std::shared_ptr<model::BattleModel>& battle,
                           const net::SC_PACK_PLAYER_COMBAT_ROUND_RS& rs, const RoundReplies& replies) {
  // Records belong to one model object. When that fight is gone or another has begun, lock() gives
  // a different pointer and no reply can be a copy.
  if (!battle || replies.fight.lock() != battle) return ReplyCopy::No;
  const auto& brought = items(rs.moRound);
  const bool repeats = std::any_of(replies.taken.begin(), replies.taken.end(), [&](const auto& taken) {
    return sameRounds(battle->round, taken.first, taken.second, brought);
  });
  if (!repeats) return ReplyCopy::No;
  const size_t held = battle->round.size();
  // Uses the total already stored, not the one in `rs`. With 10 in total and a repeated batch of
  // 4, holding 4 leaves 6 and gives Repeat; holding 8 leaves 2 and gives Stale. The comparison
  // avoids unsigned wrap-around when more rounds are held than the total.
  const size_t left = battle->totalRoundCount > held ? battle->totalRoundCount - held : 0;
  return brought.size() > left ? ReplyCopy::Stale : ReplyCopy::Repeat;
}

RoundsTaken addMissingRounds(const std::shared_ptr<model::BattleModel>& battle,
                             const net::SC_PACK_PLAYER_COMBAT_ROUND_RS& rs, RoundReplies& replies,
                             const rt::NativeObject* source) {
  RoundsTaken out;
  if (!battle) return out;
  const auto& brought = items(rs.moRound);
  const size_t held = battle->round.size();
  // A different fight discards the old records, whose positions refer to another model's rounds.
  if (replies.fight.lock() != battle) replies = RoundReplies{battle, {}};
  battle->totalRoundCount = rs.miTotalRoundCount;
  // With 10 in total, 8 held and 5 brought, the room is 2: 2 are added, 3 dropped, and the pair
  // (8, 2) is recorded. Without room nothing is added or recorded.
  const size_t room = battle->totalRoundCount > held ? battle->totalRoundCount - held : 0;
  out.added = std::min(room, brought.size());
  battle->round.insert(battle->round.end(), brought.begin(), brought.begin() + static_cast<ptrdiff_t>(out.added));
  // `held` was read before the insert, so it is the index of the first new round. Such positions
  // stay valid as long as rounds are only appended.
  if (out.added > 0) replies.taken.emplace_back(held, out.added);
  out.dropped = brought.size() - out.added;
  if (out.dropped > 0) {
    frame::g::log().pushLog(source, frame::LogType::_Warning,
                            "获取战斗小包超出总回合数, 丢弃" + std::to_string(out.dropped) + "个回合, 已有" +
                                std::to_string(battle->round.size()) + "/" + std::to_string(battle->totalRoundCount));
  }
  return out;
}

void logBattleJson(const rt::NativeObject* source, model::BattleModel& battle) {
  // Stored before the logging check, so the count is updated even with logging off.
  battle.roundCount = static_cast<uint32_t>(battle.round.size());
  auto& log = frame::g::log();
  if (!log.isLog) return;  // the JSON text is costly; nobody reads it with logging off
  std::string text;
  try {
    // A failure while building the JSON does not reach the caller; its message is logged in place
    // of the text.
    text = frame::g::jsonGetStr(battle.getObj());
  } catch (const std::exception& e) {
    text = e.what();
  }
  log.pushLog(source, frame::LogType::_UserAction, "-----------开始输出战斗json信息");
  log.pushLog(source, frame::LogType::_UserAction, text);
  log.pushLog(source, frame::LogType::_UserAction, "-----------结束输出战斗json信息");
}

Formation formation(const ::model::InfoModel& info, const ::model::SystemModel& sys, uint32_t assistId) {
  const auto list = ::model::rules::positionList(info.team(), info.teamWar(), sys.hasTB(),
                                                 assistId != 0 ? std::optional<uint32_t>(assistId) : std::nullopt);
  Formation f;
  f.slots.assign(list.cards.begin(), list.cards.end());
  // The assist's id is reported only when the line-up has a place for it. Otherwise both fields
  // stay 0, so assistId, not assistSlot, tells whether there is an assist, since slot 0 is a
  // position too.
  if (list.assistPosition) {
    f.assistSlot = *list.assistPosition;
    f.assistId = assistId;
  }
  return f;
}

}  // namespace game::control

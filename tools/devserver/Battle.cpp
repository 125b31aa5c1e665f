// The campaign fight. A start request is fought out at once by the resolver (Resolver.h) between the
// line-up it names and the enemies the content's tables stand in that wave of the stage (copyToBattle,
// battleMessage, monsterAttribute; the sample's "battle" enemies for a wave the tables leave to the server),
// with the cards' and monsters' strength from the tables, so a stage too strong for the line-up is lost; the
// start reply carries the first rounds, round requests the rest. A won fight is credited to the player's
// state at once (silver, experience, the drops, the stage's clears, the spirit spent), so the next login hands
// it back whether or not the client saw the end of the replay.
//
// A stage has the waves the content's copyToBattle lists for it (one at least), each against its own
// enemies: a won wave before the last goes on, the victory at the last is credited with the stage's power
// spent (a lost stage costs none, as the client counts it). The sample's "battle" may also set the fight's
// "seed", a "dropCard" (a card type each victory brings) and, for the failure drills, "refuse" (the start's
// result code).
//
// A sweep of a stage cleared with three stars gives what a victory over the same enemies gives, for the
// stage's power, and counts one more clear.

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/Numbers.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/model/rules/GoodsKinds.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {

namespace {

namespace net = game::net;

// Rounds per reply: the start's first batch, then each round request's.
constexpr size_t kRoundsPerReply = 3;
constexpr size_t kBattlePlaces = 6;
constexpr uint8_t kClearedQuality = 3;
// A wave won with more to come.
constexpr uint8_t kWaveWon = 0;
// Strength of a card or monster the tables do not know.
constexpr int64_t kDefaultAttack = 60;
constexpr int32_t kDefaultSilver = 100, kDefaultExp = 20;
constexpr uint8_t kAwardSilver = 4, kAwardExp = 17;
// A sweep of a stage not cleared with three stars, past its daily clears, or without the spirit for it.
constexpr uint32_t kNotSweepable = 0x80002742, kNoClearsLeft = 0x80002743, kNoSpirit = 0x80002744;

double number(const rt::Value& row, std::string_view key, double fallback) {
  const rt::Value v = at(row, key);
  return v.isUndefined() ? fallback : v.toNumber();
}

rt::Array& arrayIn(rt::Value& object, std::string_view key) {
  rt::Object* o = object.asObject();
  if (o && !o->get(key).asArray()) o->set(key, rt::Value(rt::Array::create()));
  return *o->get(key).asArray();
}

// The enemies of wave `wave` (from 0) of `stage`, one row per enemy place (miCardTypeID 0: empty): the monsters
// its copyToBattle row's battleMessage row stands there, each with the look (Card), hit points, rage and attack
// of its monsterAttribute row. A wave the tables leave to the server (no row, or random_open not 0) meets the
// sample's "battle" enemies, whose attack is their look's monster's.
std::shared_ptr<rt::Array> waveEnemies(const rt::Value& data, const rt::Value& tables, uint32_t stage, int64_t wave) {
  const rt::Value table = at(tables, "copyToBattle");
  const rt::Array& columns = arrayAt(table, "columns");
  const rt::Array& rows = arrayAt(table, "rows");
  size_t gate = columns.size(), battleId = columns.size();
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns.get(i).toString() == "gate_id") gate = i;
    if (columns.get(i).toString() == "battle_id") battleId = i;
  }
  rt::Value message;
  int64_t seen = 0;
  for (size_t r = 0; r < rows.size() && gate < columns.size() && battleId < columns.size(); ++r) {
    const rt::Array* row = rows.get(r).asArray();
    if (!row || row->size() <= std::max(gate, battleId) || row->get(gate).toUint32() != stage) continue;
    if (seen++ == wave) message = tableRow(at(tables, "battleMessage"), "battle_id", row->get(battleId).toNumber());
  }
  auto out = rt::Array::create();
  if (message.isUndefined() || at(message, "random_open").toNumber() != 0) {
    const rt::Array& sample = arrayAt(at(data, "battle"), "enemies");
    for (size_t i = 0; i < sample.size() && i < kBattlePlaces; ++i) {
      const rt::Object* enemy = sample.get(i).asObject();
      auto row = enemy ? enemy->clone() : rt::Object::create();
      const rt::Value monster = tableRow(at(tables, "monsterAttribute"), "Card", at(sample.get(i), "miCardTypeID").toNumber());
      row->set("attack", number(monster, "Att", kDefaultAttack));
      out->push(rt::Value(row));
    }
    return out;
  }
  for (size_t place = 1; place <= kBattlePlaces; ++place) {
    const double id = at(message, "monster" + std::to_string(place) + "_id").toNumber();
    const rt::Value monster = id == 0 ? rt::Value() : tableRow(at(tables, "monsterAttribute"), "Id", id);
    const bool stands = !monster.isUndefined() && number(monster, "Hp", 0) > 0;
    out->push(rt::Value(rt::Object::create({{"miCardTypeID", stands ? number(monster, "Card", 0) : 0.0},
                                            {"miStatus", 0},
                                            {"miHP", stands ? number(monster, "Hp", 0) : 0.0},
                                            {"miRage", stands ? number(monster, "Anger", 0) : 0.0},
                                            {"attack", stands ? number(monster, "Att", kDefaultAttack) : 0.0}})));
  }
  return out;
}

std::vector<Fighter> enemies(const rt::Array& rows) {
  std::vector<Fighter> out;
  for (size_t i = 0; i < rows.size() && i < kBattlePlaces; ++i) {
    const rt::Value enemy = rows.get(i);
    if (at(enemy, "miCardTypeID").toUint32() == 0 || at(enemy, "miHP").toNumber() <= 0) continue;
    out.push_back({.slot = static_cast<uint8_t>(kFirstEnemySlot + i),
                   .hp = wholeNumber(at(enemy, "miHP")),
                   .attack = wholeNumber(at(enemy, "attack"), kDefaultAttack)});
  }
  return out;
}

uint32_t highest(const rt::Array& rows, std::string_view key) {
  uint32_t out = 0;
  for (size_t i = 0; i < rows.size(); ++i) out = std::max(out, at(rows.get(i), key).toUint32());
  return out;
}

// The silver and experience of the stage's enemies, and the card a victory brings, added to the player's
// state and to `award`: what a won fight and a sweep both give.
void giveAward(DevServer& server, const std::vector<uint32_t>& enemyTypes, net::Stru_AWARD_INFO& award) {
  rt::Value& data = server.sample();
  const rt::Value& tables = server.tables();
  const rt::Value battle = at(data, "battle");
  int32_t silver = 0, exp = 0;
  for (const uint32_t type : enemyTypes) {
    if (type == 0) continue;
    const rt::Value row = tableRow(at(tables, "monsterAttribute"), "Card", type);
    silver += static_cast<int32_t>(number(row, "sliver", kDefaultSilver));
    exp += static_cast<int32_t>(number(row, "Exp", kDefaultExp));
  }
  auto value = [&award](uint8_t kind, int32_t amount) {
    auto c = std::make_shared<net::Stru_ACTION_PROPERTY_CHG>();
    c->miChgPropertyType = kind;
    c->miTargetValue = amount;
    award.moAwardValueList->push_back(c);
  };
  value(kAwardSilver, silver);
  value(kAwardExp, exp);
  award.miAwardValueCount = static_cast<uint8_t>(award.moAwardValueList->size());
  creditValues(server, award);

  if (const uint32_t type = at(battle, "dropCard").toUint32(); type != 0) {
    rt::Array& cards = arrayIn(data, "cards");
    auto card = rt::Object::create({{"miCardTypeID", static_cast<double>(type)},
                                    {"miCardID", static_cast<double>(std::max(highest(cards, "miCardID"), 50000u) + 1)},
                                    {"miCardLv", 1},
                                    {"miCardExp", 0},
                                    {"moCardProtect", 0},
                                    {"moEquipIDList", rt::Value(rt::Array::create())},
                                    {"moSkillIDList", rt::Value(rt::Array::create())},
                                    {"moArmySkillID", 0},
                                    {"moLearnArmySkillID", 0},
                                    {"miAdvSkillLv", 0},
                                    {"moCardCambatBaseInfo", rt::Value(rt::Object::create())}});
    cards.push(rt::Value(card));
    auto shown = std::make_shared<net::Stru_CARD_DISPLAY_INFO>();
    shown->readObject(rt::Value(card));
    award.moCardList->push_back(shown);
    award.miCardCount = static_cast<uint8_t>(award.moCardList->size());
  }
}

// The progress row of `stage`, or null when the player has not cleared it.
rt::Object* clearedRow(rt::Value& data, uint32_t stage) {
  const rt::Array& completed = arrayAt(at(data, "progress"), "completed");
  for (size_t i = 0; i < completed.size(); ++i)
    if (rt::Object* row = completed.get(i).asObject(); row && row->get("miID").toUint32() == stage) return row;
  return nullptr;
}

// Takes the stage's power from the player's spirit; the spirit left.
double spendSpirit(rt::Value& data, const rt::Value& gate) {
  rt::Value player = at(data, "player");
  const double spirit = std::max(0.0, number(player, "miSpirit", 0) - number(gate, "need_power", 0));
  if (rt::Object* p = player.asObject()) p->set("miSpirit", spirit);
  return spirit;
}

// Credits a won fight of `stage` to the player's state and fills the reply's award.
void credit(DevServer& server, uint32_t stage, net::SC_PACK_PLAYER_START_COMBAT_RS1& rs) {
  rt::Value& data = server.sample();
  const rt::Value& tables = server.tables();
  std::vector<uint32_t> enemyTypes;
  for (const auto& enemy : *rs.moOpposites) enemyTypes.push_back(enemy->miCardTypeID);
  giveAward(server, enemyTypes, *rs.moAward);

  // The stage's clears, and the stages it opens.
  rt::Value progress = at(data, "progress");
  rt::Array& completed = arrayIn(progress, "completed");
  if (rt::Object* row = clearedRow(data, stage)) {
    row->set("miCompletedTimes", row->get("miCompletedTimes").toNumber() + 1);
    row->set("miQuality", std::max<double>(row->get("miQuality").toNumber(), kClearedQuality));
  } else {
    completed.push(rt::Value(rt::Object::create({{"miID", static_cast<double>(stage)},
                                                 {"miCompletedTimes", 1},
                                                 {"miQuality", static_cast<double>(kClearedQuality)}})));
  }
  if (rt::Object* p = progress.asObject()) p->set("mainProgress", std::max<double>(number(progress, "mainProgress", 0), stage));
  const rt::Value gate = tableRow(at(tables, "copySmall"), "gate_id", stage);
  if (const uint32_t next = at(gate, "next_gate").toUint32(); next != 0) {
    rs.moNextInstIDList->push_back(static_cast<uint16_t>(next));
    rs.miNextInstCount = 1;
  }
}

// The waves of `stage`: its rows in the content's copyToBattle, one when it has none.
int64_t wavesOf(const rt::Value& tables, uint32_t stage) {
  const rt::Value table = at(tables, "copyToBattle");
  const rt::Array& columns = arrayAt(table, "columns");
  const rt::Array& rows = arrayAt(table, "rows");
  size_t gate = columns.size();
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns.get(i).toString() == "gate_id") gate = i;
  int64_t waves = 0;
  for (size_t r = 0; r < rows.size() && gate < columns.size(); ++r)
    if (const rt::Array* row = rows.get(r).asArray(); row && row->size() > gate && row->get(gate).toUint32() == stage) ++waves;
  return std::max<int64_t>(waves, 1);
}

// A sweep: a stage cleared with three stars, its daily limit not reached, the spirit for it at hand. The
// player gets what a victory gives, spends the stage's power and counts one more clear.
void sweep(DevServer& server, uint32_t stage, net::SC_PACK_PLAYER_CLEAN_OUT_INST_RS& rs) {
  rt::Value& data = server.sample();
  const rt::Value& tables = server.tables();
  const rt::Value gate = tableRow(at(tables, "copySmall"), "gate_id", stage);
  rt::Object* row = clearedRow(data, stage);
  const double limit = number(gate, "number_of_times", 0);
  if (gate.isUndefined() || !row || row->get("miQuality").toNumber() < kClearedQuality) {
    rs.miResult = kNotSweepable;
    return;
  }
  if (limit > 0 && row->get("miCompletedTimes").toNumber() >= limit) {
    rs.miResult = kNoClearsLeft;
    return;
  }
  if (number(at(data, "player"), "miSpirit", 0) < number(gate, "need_power", 0)) {
    rs.miResult = kNoSpirit;
    return;
  }
  rs.miCurSpirit = rt::clampedWholeNumber<uint8_t>(spendSpirit(data, gate));
  row->set("miCompletedTimes", row->get("miCompletedTimes").toNumber() + 1);
  std::vector<uint32_t> enemyTypes;
  for (int64_t wave = 0; wave < wavesOf(tables, stage); ++wave) {
    const auto enemies = waveEnemies(data, tables, stage, wave);
    for (size_t i = 0; i < enemies->size(); ++i)
      if (at(enemies->get(i), "miHP").toNumber() > 0) enemyTypes.push_back(at(enemies->get(i), "miCardTypeID").toUint32());
  }
  giveAward(server, enemyTypes, *rs.moAward);
}


// Moves the batch from `from` into the reply's list; how many it holds.
template <typename Count>
void takeRounds(const std::vector<std::shared_ptr<net::Stru_COMBAT_ROUND>>& all, size_t from,
                net::List<std::shared_ptr<net::Stru_COMBAT_ROUND>>& into, Count& count) {
  for (size_t i = from; i < all.size() && i < from + kRoundsPerReply; ++i) into->push_back(all[i]);
  count = static_cast<Count>(into->size());
}

}  // namespace

void answerBattle(DevServer& server) {
  server.answer<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>(
      [&server](const auto& rq, auto& rs) {
        rt::Value& data = server.sample();
        const rt::Value battle = at(data, "battle");
        rs.miCombatIdx = rq.miCombatIdx;
        server.wholeFightRounds().reset();
        if (const uint32_t refused = at(battle, "refuse").toUint32(); refused != 0) {
          rs.miResult = refused;
          return;
        }
        const std::vector<uint32_t> places = fightingPlaces({rq.moPosSet->begin(), rq.moPosSet->end()}, data);
        const rt::Value& tables = server.tables();
        // The wave's own enemies, as the stage's tables stand them.
        const auto foes = waveEnemies(data, tables, rq.miInstID, rq.miCombatIdx);
        rs.moOpposites = recordsOf<net::Stru_OPPOSITE_DISPLAY_INFO>(*foes);
        rs.miOppositeCount = static_cast<uint8_t>(rs.moOpposites->size());
        // A friend's assist is taken with the first wave; one still resting is refused.
        if (rq.miCombatIdx == 0 && rq.miAssitID != 0 && !takeFriendAssist(server, rq.miAssitID))
          rs.miAssitPlayerInvalid = 1;
        const uint64_t seed = fightSeed(rq.miInstID, rq.miCombatIdx, places) ^ at(battle, "seed").toUint32();
        // A stage may end sooner than the resolver's cap (the sample's "maxRounds").
        const int64_t cap = wholeNumber(at(battle, "maxRounds"), static_cast<int64_t>(kMaxRounds));
        const size_t maxRounds = static_cast<size_t>(std::clamp<int64_t>(cap, 1, static_cast<int64_t>(kMaxRounds)));
        Fight fight = resolveFight(lineUpFighters(data, tables, places), enemies(*foes), seed, maxRounds);
        rs.miResult = 0;
        rs.miCombatResult = fight.result;
        rs.miTotalRoundCount = static_cast<uint8_t>(fight.rounds.size());
        takeRounds(fight.rounds, 0, rs.moRound, rs.miRoundCount);
        server.campaignRounds()[rq.miCombatIdx] = std::move(fight.rounds);
        const rt::Value gate = tableRow(at(tables, "copySmall"), "gate_id", rq.miInstID);
        // The stage's power is spent once, by its victory at the last wave: the client takes the spirit of a
        // won stage's reply only, so a lost stage costs none there either. A won wave before the last goes on.
        const int64_t waves = wavesOf(tables, rq.miInstID);
        rs.miCurSpirit = rt::clampedWholeNumber<uint8_t>(number(at(data, "player"), "miSpirit", 0));
        if (fight.result != kFightVictory) {
          endFriendAssist(server, rq.miAssitID, false);
          return;
        }
        if (rq.miCombatIdx + 1 < waves) {
          rs.miCombatResult = kWaveWon;
          return;
        }
        rs.miCurSpirit = rt::clampedWholeNumber<uint8_t>(spendSpirit(data, gate));
        rs.miCurInstQuality = kClearedQuality;
        credit(server, rq.miInstID, rs);
        // The friendship points the assisting friend's row promised.
        if (const int32_t points = endFriendAssist(server, rq.miAssitID, true); points > 0) {
          auto paid = std::make_shared<net::Stru_ACTION_PROPERTY_CHG>();
          paid->miChgPropertyType = model::rules::GoodsType::YOUQING_DIAN;
          paid->miTargetValue = points;
          rs.moAward->moAwardValueList->push_back(paid);
          rs.moAward->miAwardValueCount = static_cast<uint8_t>(rs.moAward->moAwardValueList->size());
          creditValue(server, paid->miChgPropertyType, points);
        }
        markDrops(server.campaignRounds()[rq.miCombatIdx], *rs.moAward);
      });
  server.answer<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>(
      [&server](const auto& rq, auto& rs) {
        rs.miResult = 0;
        rs.miCombatIdx = rq.miCombatIdx;
        // After a duel or a stronghold attack the rounds asked for are that fight's, all sent with its start.
        if (const auto whole = server.wholeFightRounds()) {
          rs.miTotalRoundCount = *whole;
          return;
        }
        const auto& fights = server.campaignRounds();
        auto fight = fights.find(rq.miCombatIdx);
        if (fight == fights.end()) return;
        rs.miTotalRoundCount = static_cast<uint8_t>(fight->second.size());
        takeRounds(fight->second, rq.miGetedRoundCount, rs.moRound, rs.miRoundCount);
      });
  server.answer<net::CS_PACK_PLAYER_CLEAN_OUT_INST_RQ, net::SC_PACK_PLAYER_CLEAN_OUT_INST_RS>(
      [&server](const auto& rq, auto& rs) { sweep(server, rq.miInstID, rs); });
}

}  // namespace devserver

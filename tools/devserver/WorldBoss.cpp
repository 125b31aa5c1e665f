// The development server's world boss. The sample's "worldBoss" holds the boss activity (its chapter, gate
// and opening window around the moment of asking, so the boss is always on), the boss's hit points, the
// player's encourage steps and damage, the moment of his last fight and the damage ranking of the other
// players. A fight strikes the boss for a scripted amount; the server keeps the hit points, the damage, the
// ranking and the steps for the run, and takes from the player what the client takes: the gate's power for a
// fight, the paid restart's ingots, and each step's honour or ingots at the client variables' prices (the
// sample's "stepPercent", "stepHonour", "stepIngots" and "stepIngotsBig", by default the content's).
//
// A won fight earns the sample's "winSilver", "winExp" and "winDrops", as the victory screen shows and credits
// them. The sample's "lose" makes every fight a defeat (the strike still counts) that earns its "loseSilver"
// and "losePrestige", as a lost fight's result screen shows and credits them.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/player.h"
#include "game/net/task.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

// A fight asked for while the cool-down runs, without paying to skip it.
constexpr uint32_t kCoolDownRunning = 2147543665u;
// No boss at that gate, or the steps are all bought.
constexpr uint32_t kNoSuchBoss = 0x80002740, kNoMoreSteps = 0x80002741;
constexpr uint8_t kVictory = 3, kDefeat = 1, kBossSlot = kFirstEnemySlot;
constexpr uint8_t kAwardSilver = 4, kAwardPrestige = 11, kAwardExp = 17;
constexpr int64_t kDefaultLoseSilver = 500, kDefaultLosePrestige = 10;
constexpr int64_t kDefaultWinSilver = 1000, kDefaultWinExp = 100;
constexpr uint32_t kEquipKind = 2, kFirstDropId = 80000;
constexpr int64_t kDefaultCoolDown = 60, kDefaultFightDamage = 25000;
constexpr uint32_t kActivityRefresh = 600;
constexpr int64_t kRestartIngots = 30;
// The content's "encouragepercent", "encouragecost", "encouragecostgold" and "encouragecostgoldbig".
constexpr int64_t kStepPercent = 5, kStepHonour = 20, kStepIngots = 10, kStepIngotsBig = 20;
// From this bonus on a step costs the big price in ingots; the bonus stops at the largest.
constexpr int64_t kBigStepBonus = 100, kLargestBonus = 160;

int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

rt::Object* bossOf(DevServer& server) {
  rt::Object* root = server.sample().asObject();
  if (!root) return nullptr;
  if (!root->get("worldBoss").asObject()) root->set("worldBoss", rt::Value(rt::Object::create()));
  return root->get("worldBoss").asObject();
}

rt::Array& rankingOf(rt::Object& boss) {
  if (!boss.get("ranking").asArray()) boss.set("ranking", rt::Value(rt::Array::create()));
  return *boss.get("ranking").asArray();
}

int64_t number(const rt::Object& o, std::string_view key, int64_t fallback = 0) {
  const rt::Value v = o.get(key);
  return v.isNullish() ? fallback : wholeNumber(v, fallback);
}

// Seconds of cool-down left after the last fight.
int64_t coolDownLeft(const rt::Object& boss) {
  const rt::Value last = boss.get("lastFight");
  if (last.isNullish()) return 0;
  const int64_t left = number(boss, "coolDown", kDefaultCoolDown) - (nowSeconds() - wholeNumber(last));
  return std::clamp<int64_t>(left, 0, 255);
}

// The player's line in the ranking, made when missing, then the ranking ordered by damage.
void credit(DevServer& server, rt::Object& boss, int64_t damage) {
  rt::Array& ranking = rankingOf(boss);
  rt::Object* own = nullptr;
  for (size_t i = 0; i < ranking.size(); ++i)
    if (rt::Object* row = ranking.get(i).asObject(); row && row->get("miUserID").toUint32() == server.user()) own = row;
  if (!own) {
    auto row = rt::Object::create();
    row->set("miUserID", static_cast<double>(server.user()));
    row->set("mstrName", at(at(server.sample(), "player"), "mstrPlayerName").toString());
    row->set("miDamage", 0);
    ranking.push(rt::Value(row));
    own = row.get();
  }
  own->set("miDamage", static_cast<double>(number(*own, "miDamage") + damage));
  std::vector<rt::Value> rows;
  for (size_t i = 0; i < ranking.size(); ++i) rows.push_back(ranking.get(i));
  std::stable_sort(rows.begin(), rows.end(), [](const rt::Value& a, const rt::Value& b) {
    return wholeNumber(at(a, "miDamage")) > wholeNumber(at(b, "miDamage"));
  });
  auto sorted = rt::Array::create();
  for (auto& row : rows) sorted->push(row);
  boss.set("ranking", rt::Value(sorted));
}

rt::Object* playerOf(DevServer& server) { return at(server.sample(), "player").asObject(); }

// Takes `amount` of the player record's `field`, at most down to 0.
void charge(rt::Object& player, std::string_view field, int64_t amount) {
  player.set(field, static_cast<double>(std::max<int64_t>(0, wholeNumber(player.get(field)) - amount)));
}

// The next step's price as the client reckons it: honour while the bonus is below 100 % and the honour
// suffices, else ingots.
void payStep(const rt::Object& boss, int64_t steps, rt::Object& player) {
  const int64_t bonus = steps * number(boss, "stepPercent", kStepPercent);
  const int64_t honour = number(boss, "stepHonour", kStepHonour);
  if (bonus >= kBigStepBonus) return charge(player, "miMoney", number(boss, "stepIngotsBig", kStepIngotsBig));
  if (wholeNumber(player.get("miHonour")) < honour) return charge(player, "miMoney", number(boss, "stepIngots", kStepIngots));
  charge(player, "miHonour", honour);
}

// A won fight pays the sample's "winSilver" and "winExp" and drops its "winDrops" (goods kind, type, count),
// the drops credited to the player's stacks as the victory screen shows them (the values are the caller's to
// credit).
void payVictory(const rt::Object& boss, rt::Value& sample, net::Stru_AWARD_INFO& award) {
  const int64_t silver = std::clamp<int64_t>(number(boss, "winSilver", kDefaultWinSilver), 0, INT32_MAX);
  const int64_t exp = std::clamp<int64_t>(number(boss, "winExp", kDefaultWinExp), 0, INT32_MAX);
  for (const auto& [kind, amount] : {std::pair{kAwardSilver, silver}, std::pair{kAwardExp, exp}}) {
    auto c = std::make_shared<net::Stru_ACTION_PROPERTY_CHG>();
    c->miChgPropertyType = kind;
    c->miTargetValue = static_cast<int32_t>(amount);
    award.moAwardValueList->push_back(c);
  }
  award.miAwardValueCount = static_cast<uint8_t>(award.moAwardValueList->size());
  rt::Object* root = sample.asObject();
  if (!root) return;
  if (!root->get("props").asArray()) root->set("props", rt::Value(rt::Array::create()));
  rt::Array& props = *root->get("props").asArray();
  const rt::Array* drops = boss.get("winDrops").asArray();
  for (size_t d = 0; drops && d < drops->size(); ++d) {
    const rt::Value drop = drops->get(d);
    const uint32_t kind = at(drop, "miPropsType").toUint32(), type = at(drop, "miPropsTypeID").toUint32();
    const uint32_t count = std::max<uint32_t>(1, at(drop, "miCount").toUint32());
    if (kind == 0 || type == 0) continue;
    rt::Object* stack = nullptr;
    uint32_t highest = kFirstDropId;
    for (size_t i = 0; i < props.size(); ++i) {
      rt::Object* o = props.get(i).asObject();
      if (!o) continue;
      highest = std::max(highest, o->get("miPropsID").toUint32());
      // Equipment is one piece a record; goods of one kind and type stack.
      if (kind != kEquipKind && o->get("miPropsType").toUint32() == kind && o->get("miPropsTypeID").toUint32() == type) stack = o;
    }
    if (stack) {
      stack->set("miCount", static_cast<double>(stack->get("miCount").toUint32() + count));
    } else {
      auto made = rt::Object::create({{"miPropsID", static_cast<double>(highest + 1)}, {"miPropsLv", 1},
                                      {"miPropsType", static_cast<double>(kind)}, {"miPropsTypeID", static_cast<double>(type)},
                                      {"miPropsExp", 0}, {"miCount", static_cast<double>(count)}, {"miProtect", 0}});
      props.push(rt::Value(made));
      stack = made.get();
    }
    auto one = rt::Array::create();
    one->push(rt::Value(stack->shared_from_this()));
    auto record = recordsOf<net::Stru_PROPS_INST_INFO>(*one)->front();
    record->miCount = count;
    award.moPropsList->push_back(record);
  }
  award.miPropsCount = static_cast<uint8_t>(award.moPropsList->size());
}

}  // namespace

void answerWorldBoss(DevServer& server) {
  // The campaign's activities with the boss activity, open from an hour ago to two hours on.
  server.answer<net::CS_PACK_PLAYER_ACTIVITY_LIST_RQ, net::SC_PACK_PLAYER_ACTIVITY_LIST_RS>(
      [&server](const auto&, auto& rs) {
        rs.moActivityList = recordsOf<net::Stru_ACTIVITY_DATA>(arrayAt(at(server.sample(), "progress"), "activities"));
        if (rt::Object* boss = bossOf(server); boss && number(*boss, "chapter") != 0) {
          auto a = std::make_shared<net::Stru_ACTIVITY_DATA>();
          a->miActivityID = static_cast<uint16_t>(number(*boss, "chapter"));
          a->miRemainStartTime = static_cast<int32_t>(number(*boss, "opensIn", -3600));
          a->miRemainEndTime = static_cast<int32_t>(number(*boss, "endsIn", 7200));
          rs.moActivityList->push_back(a);
        }
        rs.miActivityCount = static_cast<uint8_t>(rs.moActivityList->size());
        rs.miNextRefreshTime = kActivityRefresh;
      });

  server.answer<net::CS_PACK_PLAYER_BOSS_INST_INFO_RQ, net::SC_PACK_PLAYER_BOSS_INST_INFO_RS>([&server](const auto& rq, auto& rs) {
    rt::Object* boss = bossOf(server);
    if (!boss || number(*boss, "gate") != rq.miInstID) {
      rs.miResult = kNoSuchBoss;
      return;
    }
    rs.miBufferTimes = static_cast<uint8_t>(number(*boss, "steps"));
    rs.miCD = static_cast<uint8_t>(coolDownLeft(*boss));
    rs.miBossTotalHP = static_cast<int32_t>(number(*boss, "totalHp"));
    rs.miBosCurHP = static_cast<int32_t>(number(*boss, "hp"));
    const rt::Array& ranking = rankingOf(*boss);
    for (size_t i = 0; i < ranking.size(); ++i) {
      const rt::Value row = ranking.get(i);
      if (at(row, "miUserID").toUint32() == server.user()) rs.miTotalDamage = static_cast<int32_t>(wholeNumber(at(row, "miDamage")));
    }
    rs.moBossInstRankData = recordsOf<net::Stru_BOSS_INST_RANK_DATA>(ranking);
    rs.miRankCount = static_cast<int8_t>(std::min<size_t>(rs.moBossInstRankData->size(), 127));
  });

  server.answer<net::CS_PACK_PLAYER_BOSS_INST_BUFFER_RQ, net::SC_PACK_PLAYER_BOSS_INST_BUFFER_RS>([&server](const auto& rq, auto& rs) {
    rt::Object* boss = bossOf(server);
    if (!boss || number(*boss, "gate") != rq.miInstID) {
      rs.miResult = kNoSuchBoss;
      return;
    }
    const int64_t steps = number(*boss, "steps");
    if (steps * std::max<int64_t>(1, number(*boss, "stepPercent", kStepPercent)) >= kLargestBonus) {
      rs.miResult = kNoMoreSteps;
      return;
    }
    if (rt::Object* player = playerOf(server)) payStep(*boss, steps, *player);
    boss->set("steps", static_cast<double>(steps + 1));
  });

  server.answer<net::CS_PACK_PLAYER_BOSS_INST_START_RQ, net::SC_PACK_PLAYER_BOSS_INST_START_RS>([&server](const auto& rq, auto& rs) {
    server.campaignRounds().clear();
    rt::Object* boss = bossOf(server);
    if (!boss || number(*boss, "gate") != rq.miInstID) {
      rs.miResult = kNoSuchBoss;
      return;
    }
    if (rq.miStartType == 0 && coolDownLeft(*boss) > 0) {
      rs.miResult = kCoolDownRunning;
      return;
    }
    // Each encourage step adds its share to the strike.
    const int64_t steps = number(*boss, "steps");
    const int64_t hp = number(*boss, "hp"), total = number(*boss, "totalHp");
    const int64_t bonus = steps * number(*boss, "stepPercent", kStepPercent);
    const int64_t damage = std::min<int64_t>(std::max<int64_t>(hp, 0), number(*boss, "fightDamage", kDefaultFightDamage) * (100 + bonus) / 100);
    boss->set("hp", static_cast<double>(hp - damage));
    boss->set("lastFight", static_cast<double>(nowSeconds()));
    credit(server, *boss, damage);
    const bool lost = boss->get("lose").toBoolean();
    rs.miCombatResult = lost ? kDefeat : kVictory;
    if (playerOf(server) && !lost) {
      payVictory(*boss, server.sample(), *rs.moAward);
      creditValues(server, *rs.moAward);
    }
    if (rt::Object* player = playerOf(server); player && lost) {
      const int64_t silver = std::clamp<int64_t>(number(*boss, "loseSilver", kDefaultLoseSilver), 0, INT32_MAX);
      const int64_t prestige = std::clamp<int64_t>(number(*boss, "losePrestige", kDefaultLosePrestige), 0, INT32_MAX);
      for (const auto& [kind, amount] : {std::pair{kAwardSilver, silver}, std::pair{kAwardPrestige, prestige}}) {
        auto c = std::make_shared<net::Stru_ACTION_PROPERTY_CHG>();
        c->miChgPropertyType = kind;
        c->miTargetValue = static_cast<int32_t>(amount);
        rs.moAward->moAwardValueList->push_back(c);
      }
      rs.moAward->miAwardValueCount = static_cast<uint8_t>(rs.moAward->moAwardValueList->size());
      creditValues(server, *rs.moAward);
    }
    auto enemy = std::make_shared<net::Stru_OPPOSITE_DISPLAY_INFO1>();
    enemy->miCardTypeID = static_cast<uint16_t>(number(*boss, "cardType", 1007));
    enemy->miMaxHP = static_cast<uint32_t>(std::max<int64_t>(total, 0));
    enemy->miHP = static_cast<uint32_t>(std::max<int64_t>(hp, 0));
    rs.moOpposites->push_back(enemy);
    rs.miOppositeCount = 1;
    constexpr int32_t kRounds = 3;
    // The rounds act from the cards of the line-up sent, in turn.
    const std::vector<uint8_t> places = holdingPlaces({rq.moPosSet->begin(), rq.moPosSet->end()}, server.sample());
    for (int32_t i = 0; i < kRounds; ++i)
      rs.moRound->push_back(strikeRound(places.empty() ? 0 : places[static_cast<size_t>(i) % places.size()], kBossSlot,
                                        static_cast<int32_t>(damage / kRounds)));
    markDrops(*rs.moRound, *rs.moAward);
    rs.miRoundCount = static_cast<uint8_t>(rs.moRound->size());
    rs.miTotalRoundCount = rs.miRoundCount;
    rs.miCurInstQuality = lost ? 0 : 3;
    // The fight costs the gate's power, the paid restart its ingots too.
    if (rt::Object* player = playerOf(server)) {
      if (rq.miStartType == 1) charge(*player, "miMoney", kRestartIngots);
      const int64_t spirit = std::max<int64_t>(0, wholeNumber(player->get("miSpirit")) - number(*boss, "power", 2));
      player->set("miSpirit", static_cast<double>(spirit));
      rs.miCurSpirit = static_cast<uint8_t>(std::min<int64_t>(spirit, 255));
    }
  });
}

}  // namespace devserver

// The development server's guild activities and guild war: the chat (lines kept for the run, each delivered
// once, the player's own line added when it carries one), the event log, the blessing ring, and the war:
// its state, the ticket purchase, a declaration on a guild of the lobby, the defenders, the nemeses, the
// stronghold attack (a scripted victory that captures the stronghold and pays the sample's attack award) and
// the end of the war with its result event and award: a won war plunders what the target list promised.
//
// The sample keeps these under its own keys: "guildChat" (lines), "guildEvents" (events), "guildBless"
// (the ring) and "guildWar" (tickets, score, the own defenders, the enemy's defenders, the nemeses, the
// award and, while one runs, the war). The player's guild and post are read through membership(), from
// the lobby's "guild" entry when it names the own guild, else from "guildWar.self".

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/model/rules/progression/GuildWarRules.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/guild.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

// The codes from here to kNoAttackEnergy go into miResult when a handler refuses a request; the
// handler then returns at once, so the fields it would have filled later keep their defaults.
constexpr uint32_t kNoWar = 0x80004E90;       // no war runs
constexpr uint32_t kWarRunning = 0x80004E91;  // a war runs already
constexpr uint32_t kNoTicket = 0x80004E92;
constexpr uint32_t kNoStronghold = 0x80004E93;
constexpr uint32_t kNotLeader = 0x80004E94;
constexpr uint32_t kAlreadyPrayed = 0x80004E95;
constexpr uint32_t kNoPremium = 0x80004E96;
constexpr uint32_t kStrongholdTaken = 0x80004E97;  // captured already in this war
constexpr uint32_t kNoAttackEnergy = 0x80004E98;
// No timer watches this limit: a war past it is closed by the next request that goes through
// runningWar.
constexpr int64_t kWarSeconds = 600;
constexpr uint8_t kVictory = 3;
constexpr int64_t kGarrisonAttack = 60;
// Taken for each attack that is fought, whether won or lost.
constexpr int32_t kAttackEnergy = 2;
constexpr uint8_t kWarTicketPurchase = 4;
constexpr uint8_t kGuildTaskPurchase = 5;  // answered by the quests
// eventRecord narrows an event's type to one byte, so new types must stay below 256. A won war's
// event carries the enemy's name and the loot, the other two only a guild name.
constexpr uint32_t kWarWon = 103, kWarLost = 104, kWarDeclared = 101;
constexpr uint8_t kGuildFunds = 13;
constexpr size_t kRing = 7;
constexpr int32_t kRobotCost = 5;

// The enemy side of an undefended stronghold: the sample's "battle" enemies that stand (an attack of 60 each).
EnemySide garrison(const rt::Value& sample) {
  // Fighters and opposites are filled side by side, so entry i of both stands for the same enemy.
  EnemySide out{.fighters = {}, .opposites = rt::Array::create()};
  const rt::Array& rows = arrayAt(at(sample, "battle"), "enemies");
  for (size_t i = 0; i < rows.size() && out.fighters.size() < kFightPlaces; ++i) {
    // Skipped rows leave no gap in the slots: of three enemies with the second at 0 HP, the first
    // gets kFirstEnemySlot and the third kFirstEnemySlot + 1.
    if (at(rows.get(i), "miCardTypeID").toUint32() == 0 || wholeNumber(at(rows.get(i), "miHP")) <= 0) continue;
    out.fighters.push_back({.slot = static_cast<uint8_t>(kFirstEnemySlot + out.fighters.size()),
                            .hp = wholeNumber(at(rows.get(i), "miHP")),
                            .attack = kGarrisonAttack});
    out.opposites->push(rows.get(i));
  }
  return out;
}

// Wall-clock seconds since the epoch. The sample stores these as "at" and "openedAt", so moving
// the system clock shifts the ages of events and the end of a running war.
int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A missing key, or one that holds something other than an object, is first replaced by a new
// object stored in `o`, so what callers write through the reference stays in the sample.
rt::Object& objectIn(rt::Object& o, std::string_view key) {
  if (!o.get(key).asObject()) o.set(std::string(key), rt::Value(rt::Object::create()));
  return *o.get(key).asObject();
}
// Does the same for arrays. Code that only wants to read, such as fillState, also creates the
// empty list this way, whereas arrayAt is used where the sample is to stay as it is.
rt::Array& arrayIn(rt::Object& o, std::string_view key) {
  if (!o.get(key).asArray()) o.set(std::string(key), rt::Value(rt::Array::create()));
  return *o.get(key).asArray();
}
// Null when the sample is not an object; callers then return and leave the reply at its defaults.
rt::Object* root(DevServer& server) { return server.sample().asObject(); }

// The player's guild membership: the lobby's own guild and membership when the sample names them, else the
// guild war's own record of it.
struct Membership {
  uint32_t guildId = 0;
  // Posts 6 and 7 may declare a war and change the defenders.
  uint32_t post = 0;
  std::string name;
  uint32_t headId = 0;
  uint32_t level = 1;
};
Membership membership(DevServer& server) {
  Membership m;
  const rt::Value sample = server.sample();
  const rt::Value lobby = at(sample, "guild");
  const rt::Value self = at(at(sample, "guildWar"), "self");
  // Guild and member fall back to "self" separately: a lobby with a "guild" entry but no "member"
  // gives id and level from the lobby, and post, name and head from "guildWar.self".
  const rt::Value own = at(lobby, "guild").asObject() ? at(lobby, "guild") : self;
  const rt::Value member = at(lobby, "member").asObject() ? at(lobby, "member") : self;
  m.guildId = at(own, "miGuildid").toUint32();
  // A missing level reads as 0 and is raised to 1, so the loot rule gets an own level of at least
  // 1.
  m.level = std::max<uint32_t>(1, at(own, "miGuildLv").toUint32());
  m.post = at(member, "miUserPost").toUint32();
  m.name = at(member, "miUserName").isNullish() ? std::string("我") : at(member, "miUserName").toString();
  m.headId = at(member, "miUserHeadID").toUint32();
  return m;
}

// Creates the "guildWar" entry on first use, so null means only that the sample itself is not an
// object.
rt::Object* warOf(DevServer& server) {
  rt::Object* r = root(server);
  return r ? &objectIn(*r, "guildWar") : nullptr;
}

// A guild of the lobby's sample guilds, by id.
const rt::Object* lobbyGuild(DevServer& server, uint32_t id) {
  // The result points into the sample's own row. Null for an unknown id is an ordinary outcome: a
  // declaration still goes ahead, and the nemesis list leaves the guild out.
  const rt::Array& guilds = arrayAt(at(server.sample(), "guild"), "guilds");
  for (size_t i = 0; i < guilds.size(); ++i)
    if (const rt::Object* g = guilds.get(i).asObject(); g && g->get("miGuildid").toUint32() == id) return g;
  return nullptr;
}

// Appends at the end with the absolute time; the event request reads from the back and eventRecord
// turns the time into an age.
void addEvent(DevServer& server, uint32_t type, std::vector<std::string> parts) {
  rt::Object* r = root(server);
  if (!r) return;
  auto parts_ = rt::Array::create();
  for (auto& p : parts) parts_->push(rt::Value(p));
  arrayIn(*r, "guildEvents").push(rt::Value(rt::Object::create(
      {{"miType", static_cast<double>(type)}, {"at", static_cast<double>(nowSeconds())}, {"miContentList", rt::Value(parts_)}})));
}

// What a war on `target` may plunder, by the client's own rule over the content's guild levels (0 without them).
uint32_t lootOn(DevServer& server, const rt::Object* target) {
  // Called once, at the declaration, and the result is kept in the war, so a later change to the
  // target's funds or level does not alter what a victory pays.
  if (!target) return 0;
  const double level = target->get("miGuildLv").toNumber();
  const rt::Value row = tableRow(at(server.tables(), "bangpaidengji"), "lv", level);
  if (!row.isObject()) return 0;
  return model::progression::guildwar::loot({.funds = target->get("miGuildMoney").toNumber(),
                                             .level = wholeNumber(rt::Value(level)),
                                             .ownLevel = membership(server).level,
                                             .levelUpCost = at(row, "lvup_cost").toNumber(),
                                             .most = static_cast<int32_t>(wholeNumber(at(row, "zijin_max")))});
}

// Ends the running war. A stronghold taken wins it: its event names the funds plundered, the loot the target
// list promised, which the end request pays to the guild with the sample's war award. None taken loses it.
void endWar(DevServer& server, rt::Object& war) {
  // With no war running this does nothing. Otherwise it only leaves the pay in "due": the caller
  // must hand that to payAward and then clear it.
  rt::Object* running = war.get("war").asObject();
  if (!running) return;
  // Copied out as a string, because the war object it comes from is dropped at the end of this
  // function.
  const std::string enemy = running->get("name").toString();
  uint32_t taken = 0;
  const rt::Array& captures = arrayIn(*running, "captures");
  // Only rows with a user id count, since the attack request pads the list with empty objects. Of
  // five rows with one id set, `taken` is 1, and that is enough to win.
  for (size_t i = 0; i < captures.size(); ++i) taken += at(captures.get(i), "miUserID").toUint32() != 0;
  auto pay = rt::Array::create();
  if (taken > 0) {
    const uint32_t loot = running->get("loot").toUint32();
    addEvent(server, kWarWon, {enemy, std::to_string(loot)});
    war.set("wins", static_cast<double>(war.get("wins").toUint32() + 1));
    // The award rows are copied into a new list, so the loot row added below does not pile up in
    // the sample's own "award" from war to war.
    const rt::Array& award = arrayAt(war.get("award"), "moAwardValueList");
    for (size_t i = 0; i < award.size(); ++i) pay->push(award.get(i));
    if (loot > 0)
      pay->push(rt::Value(rt::Object::create({{"miChgPropertyType", static_cast<double>(kGuildFunds)},
                                              {"miTargetValue", static_cast<double>(loot)}})));
  } else {
    addEvent(server, kWarLost, {enemy});
    war.set("losses", static_cast<double>(war.get("losses").toUint32() + 1));
  }
  // Written for a lost war too, with an empty list, so that "due" matches the war just ended.
  war.set("due", rt::Value(rt::Object::create({{"moAwardValueList", rt::Value(pay)}})));
  // This is what marks the war as over. Any pointer to the running war must not be used after it.
  war.set("war", rt::Value());
}

// The running war, ended first when its time is up.
rt::Object* runningWar(DevServer& server, rt::Object& war) {
  // Code that needs the running war should ask here and not read "war" directly, or it may act on
  // one whose time is up.
  rt::Object* running = war.get("war").asObject();
  // The limit itself still belongs to the war: opened at 1000, it runs at 1600 and is ended by a
  // request at 1601.
  if (running && nowSeconds() - wholeNumber(running->get("openedAt")) > kWarSeconds) {
    // Over by the clock: what it won goes to the guild with no end request to hand it over.
    endWar(server, war);
    payAward(server, war.get("due"));
    // Cleared so the same award cannot be paid twice; an end request that comes later finds no war
    // and is answered with kNoWar.
    war.set("due", rt::Value());
    return nullptr;
  }
  return running;
}

std::shared_ptr<net::Stru_CL_GUILD_FIGHTING_DATA> fighter(const rt::Value& row) {
  auto f = std::make_shared<net::Stru_CL_GUILD_FIGHTING_DATA>();
  f->readObject(row);
  return f;
}

void fillState(DevServer& server, rt::Object& war, net::SC_PACK_GUILD_FIGHTING_INFO_RS& rs) {
  // The reply's counters are one byte wide. Without the cap, 300 tickets would be sent as 44 (300
  // - 256).
  rs.miFightingCount = static_cast<uint8_t>(std::min<uint32_t>(war.get("tickets").toUint32(), 255));
  rs.miBuyFightingCount = static_cast<uint8_t>(std::min<uint32_t>(war.get("bought").toUint32(), 255));
  rs.miFightingWinCount = static_cast<uint8_t>(std::min<uint32_t>(war.get("wins").toUint32(), 255));
  rs.miFightingLoseCount = static_cast<uint8_t>(std::min<uint32_t>(war.get("losses").toUint32(), 255));
  rs.miOneselfDefensiveList = recordsOf<net::Stru_CL_MEMBER_GUILD_DATA>(arrayIn(war, "defenders"));
  rs.miOneselfDefensiveCount = static_cast<uint8_t>(rs.miOneselfDefensiveList->size());
  rt::Object* running = runningWar(server, war);
  // With no war on, the fields about the attacked guild keep their defaults.
  if (!running) return;
  rs.miAttackGuildId = running->get("guildId").toUint32();
  rs.miAttackGuildName = running->get("name").toString();
  // Sent as seconds elapsed since the opening, not as a time of day. The floor of 0 matters if the
  // clock was set back: a negative value would turn into a huge unsigned one.
  rs.miFightingOpenTime = static_cast<uint32_t>(std::max<int64_t>(0, nowSeconds() - wholeNumber(running->get("openedAt"))));
  const rt::Array& enemy = arrayIn(war, "enemyDefenders");
  rt::Array& captures = arrayIn(*running, "captures");
  for (size_t i = 0; i < enemy.size(); ++i) {
    rs.miHitDefensiveList->push_back(fighter(enemy.get(i)));
    // Both lists keep one entry per stronghold at the same index. A new war's captures are empty
    // until the first attack pads them, so a missing row is read from an empty value.
    rs.miHitAttackDefensiveList->push_back(fighter(i < captures.size() ? captures.get(i) : rt::Value()));
  }
  rs.miHitDefensiveCont = static_cast<uint8_t>(rs.miHitDefensiveList->size());
  rs.miHitAttackDefensiveCount = static_cast<uint8_t>(rs.miHitAttackDefensiveList->size());
}

// Chat lines and events share this record and its row layout.
std::shared_ptr<net::Stru_CL_GUILD_EVENT_DATA> eventRecord(const rt::Value& row) {
  auto e = std::make_shared<net::Stru_CL_GUILD_EVENT_DATA>();
  e->miType = static_cast<uint8_t>(at(row, "miType").toUint32());
  const rt::Value when = at(row, "at");
  // Rows the server wrote carry "at" and are sent as an age: written at 5000 and asked for at 5030
  // gives 30. Rows without "at" send their own miTime unchanged.
  e->miTime = when.isNullish() ? at(row, "miTime").toUint32()
                               : static_cast<uint32_t>(std::max<int64_t>(0, nowSeconds() - wholeNumber(when)));
  const rt::Array& parts = arrayAt(row, "miContentList");
  for (size_t i = 0; i < parts.size(); ++i) e->miContentList->push_back(parts.get(i).toString());
  e->miContentCount = static_cast<uint8_t>(e->miContentList->size());
  return e;
}

// The ring's entries, the player's own prayer among them once made.
template <typename RS>
void fillRing(DevServer& server, RS& rs) {
  // A template because the list, prayer and call requests have different reply types with the same
  // ring fields.
  rt::Object* r = root(server);
  if (!r) return;
  const rt::Array& ring = arrayIn(objectIn(*r, "guildBless"), "ring");
  for (size_t i = 0; i < ring.size(); ++i) {
    auto e = std::make_shared<net::Stru_CL_GUILD_BENEDICTION_DATA>();
    e->miBenediction = static_cast<uint8_t>(at(ring.get(i), "miBenediction").toUint32());
    e->miMemberData->readObject(at(ring.get(i), "miMemberData"));
    rs.miBenedictionList->push_back(e);
  }
  rs.miCount = static_cast<uint8_t>(rs.miBenedictionList->size());
}

}  // namespace

void answerGuildWar(DevServer& server) {
  // The handlers keep a copy of this pointer, so the server must outlive them and stay at the same
  // address.
  DevServer* s = &server;

  server.answer<net::CS_PACK_GUILD_CHAT_MESSAGE_RQ, net::SC_PACK_GUILD_CHAT_MESSAGE_RS>([s](const auto& rq, auto& rs) {
    rt::Object* r = root(*s);
    if (!r) return;
    rt::Object& chat = objectIn(*r, "guildChat");
    rt::Array& lines = arrayIn(chat, "lines");
    // An empty text is a plain poll: nothing is added, and the reply only brings the lines not yet
    // seen.
    if (!rq.miStr.empty()) {
      const Membership me = membership(*s);
      auto parts = rt::Array::create();
      for (const std::string& p : {std::to_string(s->user()), std::to_string(me.headId), me.name,
                                   std::to_string(me.post), rq.miStr})
        parts->push(rt::Value(p));
      // The order of the parts is fixed: user id, head id, name, post, text. Stored before the
      // delivery below, the player's own line comes back in this same reply.
      lines.push(rt::Value(rt::Object::create(
          {{"miType", 0}, {"at", static_cast<double>(nowSeconds())}, {"miContentList", rt::Value(parts)}})));
    }
    // Each line goes out once a run; the newest first, as the client keeps them.
    const size_t seen = std::min<size_t>(static_cast<size_t>(std::max<int64_t>(0, wholeNumber(chat.get("seen")))), lines.size());
    // The test compares before it lowers `i`: with five lines and three seen, it sends indexes 4
    // and 3 and stops, and an empty list never wraps below zero. The limit of 255 keeps the count
    // within its byte.
    for (size_t i = lines.size(); i-- > seen && rs.miChatList->size() < 255;) rs.miChatList->push_back(eventRecord(lines.get(i)));
    // The home screen's news check subtracts this from the number of lines, so its count of
    // waiting chat falls to 0 after a delivery.
    chat.set("seen", static_cast<double>(lines.size()));
    rs.miChatCount = static_cast<uint8_t>(rs.miChatList->size());
  });

  server.answer<net::CS_PACK_GUILD_EVENT_RQ, net::SC_PACK_GUILD_EVENT_RS>([s](const auto&, auto& rs) {
    if (rt::Object* war = warOf(*s)) runningWar(*s, *war);  // a war over by now has its event
    const rt::Array& events = arrayAt(s->sample(), "guildEvents");
    // Newest first. Unlike chat, nothing is marked as seen, so each request gets the log again, up
    // to the latest 255 entries.
    for (size_t i = events.size(); i-- > 0 && rs.miEventList->size() < 255;) rs.miEventList->push_back(eventRecord(events.get(i)));
    rs.miEventCount = static_cast<uint8_t>(rs.miEventList->size());
  });

  server.answer<net::CS_PACK_GUILD_BENEDICTION_LIST_RQ, net::SC_PACK_GUILD_BENEDICTION_LIST_RS>(
      [s](const auto&, auto& rs) { fillRing(*s, rs); });
  server.answer<net::CS_PACK_GUILD_BENEDICTION_RQ, net::SC_PACK_GUILD_BENEDICTION_RS>([s](const auto&, auto& rs) {
    rt::Object* r = root(*s);
    if (!r) return;
    rt::Array& ring = arrayIn(objectIn(*r, "guildBless"), "ring");
    // The ring itself records who has prayed: one entry with the player's id is enough to refuse
    // another, and the refusal carries no ring.
    for (size_t i = 0; i < ring.size(); ++i)
      if (at(at(ring.get(i), "miMemberData"), "miUserID").toUint32() == s->user()) {
        rs.miResult = kAlreadyPrayed;
        return;
      }
    const Membership me = membership(*s);
    ring.push(rt::Value(rt::Object::create(
        {{"miBenediction", 1},
         {"miMemberData", rt::Value(rt::Object::create({{"miUserID", static_cast<double>(s->user())},
                                                        {"miUserName", me.name},
                                                        {"miUserHeadID", static_cast<double>(me.headId)},
                                                        {"miUserPost", static_cast<double>(me.post)},
                                                        {"miUserLV", 1}}))}})));
    fillRing(*s, rs);
  });
  server.answer<net::CS_PACK_GUILD_BENEDICTION_CALL_RQ, net::SC_PACK_GUILD_BENEDICTION_CALL_RS>([s](const auto& rq, auto& rs) {
    rt::Object* r = root(*s);
    if (!r) return;
    rt::Array& ring = arrayIn(objectIn(*r, "guildBless"), "ring");
    // Only call type 1 costs premium; any other type just gets the ring as it stands.
    if (rq.miCallType == 1) {
      rt::Object* player = at(s->sample(), "player").asObject();
      // Without a player the balance counts as 0, which is below the cost, so the call is refused.
      const int32_t premium = player ? player->get("miMoney").toInt32() : 0;
      if (premium < kRobotCost) {
        rs.miResult = kNoPremium;
        return;
      }
      if (player) player->set("miMoney", premium - kRobotCost);
      if (ring.size() < kRing)
        ring.push(rt::Value(rt::Object::create({{"miBenediction", 1}, {"miMemberData", rt::Value(rt::Object::create())}})));
    }
    fillRing(*s, rs);
  });

  server.answer<net::CS_PACK_GUILD_FIGHTING_INFO_RQ, net::SC_PACK_GUILD_FIGHTING_INFO_RS>([s](const auto&, auto& rs) {
    if (rt::Object* war = warOf(*s)) fillState(*s, *war, rs);
  });

  server.answer<net::CS_PACK_GUILD_BUY_TASK_RQ, net::SC_PACK_GUILD_BUY_TASK_RS>([s](const auto& rq, auto& rs) {
    // Handed over before the war entry is touched, so a task purchase neither creates "guildWar"
    // nor changes its tickets.
    if (rq.miType == kGuildTaskPurchase) return answerGuildTaskPurchase(*s, rq, rs);
    rt::Object* war = warOf(*s);
    if (!war) return;
    if (rq.miType == kWarTicketPurchase) {
      // "tickets" is what is left and falls with each declaration; "bought" only counts purchases.
      war->set("tickets", static_cast<double>(war->get("tickets").toUint32() + 1));
      war->set("bought", static_cast<double>(war->get("bought").toUint32() + 1));
    }
    rs.miBuyCount = static_cast<uint8_t>(std::min<uint32_t>(war->get("bought").toUint32(), 255));
    rs.miMaxCount = 3;
  });

  server.answer<net::CS_PACK_START_GUILD_COMBAT_RQ, net::SC_PACK_START_GUILD_COMBAT_RS>([s](const auto& rq, auto& rs) {
    rt::Object* war = warOf(*s);
    if (!war) return;
    const Membership me = membership(*s);
    if (me.post != 6 && me.post != 7) {
      rs.miResult = kNotLeader;
      return;
    }
    // This check also settles a war whose time is up, paying its award before the new war
    // overwrites the entry.
    if (runningWar(*s, *war)) {
      rs.miResult = kWarRunning;
      return;
    }
    // Also guards the unsigned subtraction below, where 0 - 1 would wrap to 4294967295.
    if (war->get("tickets").toUint32() == 0) {
      rs.miResult = kNoTicket;
      return;
    }
    // May be null: the war then opens under a name such as "G42" for id 42, with a loot of 0.
    const rt::Object* target = lobbyGuild(*s, rq.miDuelGuildID);
    war->set("tickets", static_cast<double>(war->get("tickets").toUint32() - 1));
    war->set("war", rt::Value(rt::Object::create(
                        {{"guildId", static_cast<double>(rq.miDuelGuildID)},
                         {"name", target ? target->get("miGuildName").toString() : "G" + std::to_string(rq.miDuelGuildID)},
                         {"openedAt", static_cast<double>(nowSeconds())},
                         {"loot", static_cast<double>(lootOn(*s, target))},
                         {"captures", rt::Value(rt::Array::create())}})));
    // Read back from the stored war, so the event shows the same name, fallback included, as the
    // state reply and the closing event.
    addEvent(*s, kWarDeclared, {war->get("war").asObject()->get("name").toString()});
  });

  server.answer<net::CS_PACK_GUILD_CHANGE_DEFENSIVE_RQ, net::SC_PACK_GUILD_CHANGE_DEFENSIVE_RS>([s](const auto& rq, auto& rs) {
    rt::Object* war = warOf(*s);
    if (!war) return;
    const Membership me = membership(*s);
    if (me.post != 6 && me.post != 7) {
      rs.miResult = kNotLeader;
      return;
    }
    rt::Array& defenders = arrayIn(*war, "defenders");
    const rt::Array& members = arrayIn(*war, "members");
    // The sample's defender list fixes the number of places; the request cannot change it. With
    // three places and ids 12 and 0 sent, the first gets member 12 and the others are emptied;
    // surplus ids are ignored.
    for (size_t i = 0; i < defenders.size(); ++i) {
      const uint32_t id = i < rq.miUserList->size() ? (*rq.miUserList)[i] : 0;
      // Stands as it is for an emptied place or an id not among "members"; a known member's full
      // row replaces it.
      rt::Value row(rt::Object::create({{"miUserID", static_cast<double>(id)}}));
      for (size_t k = 0; id != 0 && k < members.size(); ++k)
        if (at(members.get(k), "miUserID").toUint32() == id) row = members.get(k);
      defenders.set(i, row);
    }
  });

  server.answer<net::CS_PACK_GUILD_NEMESIS_RQ, net::SC_PACK_GUILD_NEMESIS_RS>([s](const auto&, auto& rs) {
    rt::Object* war = warOf(*s);
    if (!war) return;
    const rt::Array& ids = arrayIn(*war, "nemeses");
    for (size_t i = 0; i < ids.size(); ++i)
      if (const rt::Object* g = lobbyGuild(*s, ids.get(i).toUint32())) {
        auto record = std::make_shared<net::Stru_CL_GUILD_DATA>();
        // readObject takes a value and the row found is const, so it is given a copy of the guild.
        record->readObject(rt::Value(std::make_shared<rt::Object>(*g)));
        rs.miNemesisList->push_back(record);
      }
    rs.miNemesisCount = static_cast<uint8_t>(rs.miNemesisList->size());
  });

  server.answer<net::CS_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RQ, net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS>(
      [s](const auto& rq, auto& rs) {
        // Comes before the checks, so a refused attack clears the earlier rounds too.
        s->campaignRounds().clear();
        rt::Object* war = warOf(*s);
        rt::Object* running = war ? runningWar(*s, *war) : nullptr;
        if (!running) {
          rs.miResult = kNoWar;
          return;
        }
        const rt::Array& enemy = arrayIn(*war, "enemyDefenders");
        // The enemy's defender list decides how many strongholds there are. Every later use of the
        // index, in `enemy` and in `captures`, relies on this check.
        if (rq.miAttackIdx >= enemy.size()) {
          rs.miResult = kNoStronghold;
          return;
        }
        // Padded with empty objects to one row per stronghold, so the index is valid here as well;
        // an empty row means not taken.
        rt::Array& captures = arrayIn(*running, "captures");
        while (captures.size() < enemy.size()) captures.push(rt::Value(rt::Object::create()));
        rt::Object* player = at(s->sample(), "player").asObject();
        // A stronghold taken in this war, or an attack without its energy, is refused and pays nothing.
        if (at(captures.get(rq.miAttackIdx), "miUserID").toUint32() != 0) {
          rs.miResult = kStrongholdTaken;
          return;
        }
        if (!player || wholeNumber(player->get("miEnergy")) < kAttackEnergy) {
          rs.miResult = kNoAttackEnergy;
          return;
        }
        const rt::Value defender = enemy.get(rq.miAttackIdx);
        rs.miTargetUserID = at(defender, "miUserID").toUint32();
        // The attack is fought out between the line-up sent and the defender's own.
        if (const rt::Object* row = defender.asObject()) armyOf(*row, *rs.moDetailArmy);
        auto theirs = armySide(s->tables(), *rs.moDetailArmy);
        // Nobody defends it: its garrison, the sample's "battle" enemies, holds it.
        if (theirs.fighters.empty()) theirs = garrison(s->sample());
        // Filled only after the garrison had its chance to step in, so the reply shows the enemies
        // that are actually fought.
        rs.moDetailArmy->moOpposites = recordsOf<net::Stru_OPPOSITE_DISPLAY_INFO>(*theirs.opposites);
        rs.moDetailArmy->miOppositeCount = static_cast<uint8_t>(rs.moDetailArmy->moOpposites->size());
        const std::vector<uint32_t> places = fightingPlaces({rq.moPosSet->begin(), rq.moPosSet->end()}, s->sample());
        // The seed is made from the target, the stronghold and the places, with no clock in it, so
        // the same attack with the same line-up starts from the same seed.
        Fight fight = resolveFight(lineUpFighters(s->sample(), s->tables(), places), theirs.fighters,
                                   fightSeed(rs.miTargetUserID, rq.miAttackIdx, places));
        for (auto& round : fight.rounds) rs.moRound->push_back(std::move(round));
        rs.miRoundCount = static_cast<uint8_t>(rs.moRound->size());
        s->wholeFightRounds() = rs.miRoundCount;
        // Charged only now, after every refusal is behind, and before the result is looked at, so
        // a defeat costs energy too. The earlier check keeps it from going below 0.
        const int64_t energy = wholeNumber(player->get("miEnergy")) - kAttackEnergy;
        player->set("miEnergy", static_cast<double>(energy));
        rs.miCurEnergy = static_cast<uint8_t>(std::min<int64_t>(energy, 255));
        // A defeat leaves the capture row empty, so the stronghold can be attacked again while
        // energy and the war last.
        if (fight.result != kFightVictory) {
          rs.miCombatResult = kFightDefeat;
          return;
        }
        const Membership me = membership(*s);
        // The user id in this row is what refuses a second attack on the stronghold and what
        // endWar counts towards victory.
        captures.set(rq.miAttackIdx, rt::Value(rt::Object::create({{"miUserID", static_cast<double>(s->user())},
                                                                   {"miPost", static_cast<double>(me.post)},
                                                                   {"miName", me.name}})));
        rs.miCombatResult = kVictory;
        rs.miCurInstQuality = 3;
        // Paid at once for each capture, apart from the award in "due" that the end of the war
        // brings.
        rs.moAward = payAward(*s, war->get("attackAward"));
      });

  server.answer<net::CS_PACK_END_GUILD_COMBAT_RQ, net::SC_PACK_END_GUILD_COMBAT_RS>([s](const auto&, auto& rs) {
    rt::Object* war = warOf(*s);
    // If the time has just run out, runningWar has already ended the war and paid for it, so this
    // request gets kNoWar and no award.
    if (!war || !runningWar(*s, *war)) {
      rs.miResult = kNoWar;
      return;
    }
    // The order matters: endWar writes "due", payAward pays it and fills the reply, and only then
    // is it cleared.
    endWar(*s, *war);
    rs.moAward = payAward(*s, war->get("due"));
    war->set("due", rt::Value());
  });
}

}  // namespace devserver

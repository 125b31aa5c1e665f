// The development server's guild: the lobby (the player's standing with the applications, random batches
// and ranking pages of the sample's guilds, the search by id, announcements, applying, withdrawing and
// founding) and the own guild's administration (members, applications and their decisions, quitting,
// expelling, posts and the abdication, the announcement, dismissal, upgrade and the fund distribution).
// The sample's "guild" holds the guilds ("guilds", records of the lobby), the ids applied to ("applys"),
// the seconds since the player last left a guild ("quitCd") and, in a guild, the own guild's record
// ("guild"), the player's membership ("member"), the other members ("members") and the applications
// ("applications"); the server keeps every change for the run.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/CardStats.h"
#include "game/model/rules/ItemRules.h"
#include "game/net/card.h"
#include "game/net/guild.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

constexpr uint32_t kNoSuchGuild = 0x80004E70;
constexpr uint32_t kAlreadyInGuild = 0x80004E71;
constexpr uint32_t kApplyFull = 0x80004E72;
constexpr uint32_t kNotEnough = 0x80004E73;
constexpr uint32_t kNotAllowed = 0x80004E74;    // the post may not do that to that member
constexpr uint32_t kNoSuchMember = 0x80004E75;  // no such member or application
constexpr uint32_t kNotInGuild = 0x80004E7A;
constexpr uint32_t kMembersLeft = 0x80004E7B;  // a dismissal while others are members
constexpr uint32_t kPresident = 7, kVicePresident = 6, kTrainee = 1;
constexpr size_t kPage = 10, kApplyMax = 5;
constexpr uint32_t kQuitCdDefault = 28800;
// The kinds of guild list asked for: a ranking page, a batch to join, a batch of war targets.
constexpr uint8_t kJoinBatch = 1, kWarTargets = 2;
// A dissolution clock below the dismissal period: a dismissal runs.
constexpr double kDismissSeconds = 259200;
constexpr double kSilverPrice = 5000000, kPremiumPrice = 400;

rt::Object* guildOf(DevServer& server) {
  rt::Object* root = server.sample().asObject();
  if (!root) return nullptr;
  if (!root->get("guild").asObject()) root->set("guild", rt::Value(rt::Object::create()));
  return root->get("guild").asObject();
}

rt::Array& arrayIn(rt::Object& o, std::string_view key) {
  if (!o.get(key).asArray()) o.set(std::string(key), rt::Value(rt::Array::create()));
  return *o.get(key).asArray();
}

rt::Object* guildRow(rt::Array& guilds, uint32_t id) {
  for (size_t i = 0; i < guilds.size(); ++i)
    if (rt::Object* g = guilds.get(i).asObject(); g && g->get("miGuildid").toUint32() == id) return g;
  return nullptr;
}

std::shared_ptr<net::Stru_CL_GUILD_DATA> record(const rt::Object& row) {
  auto out = std::make_shared<net::Stru_CL_GUILD_DATA>();
  out->readObject(rt::Value(std::make_shared<rt::Object>(row)));
  return out;
}

bool applied(rt::Object& guild, uint32_t id) {
  const rt::Array& ids = arrayIn(guild, "applys");
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids.get(i).toUint32() == id) return true;
  return false;
}

uint32_t ownGuildId(rt::Object& guild) { return at(guild.get("guild"), "miGuildid").toUint32(); }

// The guilds in rank order (unranked last).
std::vector<rt::Object*> ranked(rt::Array& guilds) {
  std::vector<rt::Object*> out;
  for (size_t i = 0; i < guilds.size(); ++i)
    if (rt::Object* g = guilds.get(i).asObject()) out.push_back(g);
  std::stable_sort(out.begin(), out.end(), [](rt::Object* a, rt::Object* b) {
    const uint32_t ra = a->get("miGuildRank").toUint32(), rb = b->get("miGuildRank").toUint32();
    return (ra == 0 ? UINT32_MAX : ra) < (rb == 0 ? UINT32_MAX : rb);
  });
  return out;
}

// ---- The own guild ----

rt::Object* ownGuild(rt::Object& guild) { return guild.get("guild").asObject(); }
rt::Object* ownMember(rt::Object& guild) { return guild.get("member").asObject(); }

uint32_t field(const rt::Object& o, std::string_view key) { return static_cast<uint32_t>(wholeNumber(o.get(key))); }
void setField(rt::Object& o, std::string_view key, int64_t v) { o.set(std::string(key), rt::Value(static_cast<double>(v))); }

// The player and the other members, the player first.
std::vector<rt::Object*> everyMember(rt::Object& guild) {
  std::vector<rt::Object*> out;
  if (rt::Object* me = ownMember(guild)) out.push_back(me);
  rt::Array& others = arrayIn(guild, "members");
  for (size_t i = 0; i < others.size(); ++i)
    if (rt::Object* m = others.get(i).asObject()) out.push_back(m);
  return out;
}

rt::Object* memberById(rt::Object& guild, uint32_t id) {
  for (rt::Object* m : everyMember(guild))
    if (field(*m, "miUserID") == id) return m;
  return nullptr;
}

// Removes the entries of `key` whose `idKey` is `id`; whether one was there.
bool removeById(rt::Object& guild, std::string_view key, std::string_view idKey, uint32_t id) {
  rt::Array& rows = arrayIn(guild, key);
  auto kept = rt::Array::create();
  bool found = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    const rt::Object* o = rows.get(i).asObject();
    if (o && field(*o, idKey) == id) found = true;
    else kept->push(rows.get(i));
  }
  guild.set(std::string(key), rt::Value(kept));
  return found;
}

// The power of the player's line-up (its nine places) by the client's card rules over the content's tables,
// with what the cards wear: the number his home screen shows. None without the card table.
std::optional<uint32_t> linePower(DevServer& server) {
  const rt::Value& tables = server.tables();
  auto tree = rt::Object::create();
  for (const char* name : {"cardRole", "cardEquip", "skillPassive", "skillRelation"})
    tree->set(name, rt::Value(rowObjects(at(tables, name))));
  const model::ReadModel read(tree);
  if (read.cardRole().getAll().empty()) return std::nullopt;
  const rt::Value& sample = server.sample();
  std::vector<model::PropsModel> items;
  const rt::Array& props = arrayAt(sample, "props");
  for (size_t i = 0; i < props.size(); ++i) {
    net::Stru_PROPS_INST_INFO record;
    record.readObject(props.get(i));
    model::PropsModel item;
    model::rules::copyItemRecord(item, record);
    items.push_back(item);
  }
  const auto worn = model::rules::itemsIn(items);
  const rt::Array& team = arrayAt(sample, "team");
  const rt::Array& cards = arrayAt(sample, "cards");
  uint32_t power = 0;
  for (size_t slot = 0; slot < team.size(); ++slot) {
    const uint32_t id = team.get(slot).toUint32();
    for (size_t i = 0; id != 0 && i < cards.size(); ++i) {
      if (at(cards.get(i), "miCardID").toUint32() != id) continue;
      net::Stru_CARD_DISPLAY_INFO record;
      record.readObject(cards.get(i));
      model::InfoRoleCardModel card;
      model::rules::updateCard(card, record, read, worn);
      power += model::rules::combatPower(card);
      break;
    }
  }
  return power;
}

// The player's membership as the client is told it: his level, name and power as they stand, not those he
// joined with, so the guild's own row and the player's record and home screen read one number.
rt::Value asHeNowIs(DevServer& server, const rt::Object& member) {
  auto row = std::make_shared<rt::Object>(member);
  const rt::Value player = at(server.sample(), "player");
  for (auto [own, from] : {std::pair{"miUserLV", "miLv"}, std::pair{"miUserName", "mstrPlayerName"}})
    if (const rt::Value v = at(player, from); !v.isNullish()) row->set(own, v);
  if (const auto power = linePower(server)) row->set("miUserPower", static_cast<double>(*power));
  return rt::Value(row);
}

void countMembers(rt::Object& guild) {
  if (rt::Object* g = ownGuild(guild)) setField(*g, "miGuildMemberCount", static_cast<int64_t>(everyMember(guild).size()));
}

// The sample's guild state when the player is in a guild; else the reply carries kNotInGuild.
template <typename RS>
rt::Object* inGuild(DevServer& server, RS& rs) {
  rt::Object* guild = guildOf(server);
  if (!guild || !ownGuild(*guild) || ownGuildId(*guild) == 0 || !ownMember(*guild)) {
    rs.miResult = kNotInGuild;
    return nullptr;
  }
  return guild;
}

template <typename List>
void applicationsInto(rt::Object& guild, List& list) {
  list = recordsOf<net::Stru_CL_GUILD_APPLICATION_DATA>(arrayIn(guild, "applications"));
}

// The row of a guild level in the content's level table.
rt::Value levelRow(DevServer& server, uint32_t level) {
  return tableRow(at(server.tables(), "bangpaidengji"), "lv", static_cast<double>(level));
}

void answerOwnGuild(DevServer& server) {
  DevServer* s = &server;

  server.answer<net::CS_PACK_MEMBER_GUILD_RQ, net::SC_PACK_MEMBER_GUILD_RS>([s](const auto&, auto& rs) {
    rt::Object* guild = inGuild(*s, rs);
    if (!guild) return;
    auto rows = rt::Array::create();
    for (rt::Object* m : everyMember(*guild))
      rows->push(m == ownMember(*guild) ? asHeNowIs(*s, *m) : rt::Value(std::make_shared<rt::Object>(*m)));
    rs.miMemberList = recordsOf<net::Stru_CL_MEMBER_GUILD_DATA>(*rows);
    rs.miMemberCount = static_cast<uint8_t>(rs.miMemberList->size());
  });

  server.answer<net::CS_PACK_GUILD_APPLICATION_LIST_RQ, net::SC_PACK_GUILD_APPLICATION_LIST_RS>([s](const auto&, auto& rs) {
    rt::Object* guild = inGuild(*s, rs);
    if (!guild) return;
    applicationsInto(*guild, rs.miAppList);
    rs.miAppCount = static_cast<uint8_t>(rs.miAppList->size());
  });

  // Accepting makes the applicant a trainee; both decisions answer the applications left.
  auto decide = [s](uint32_t userId, bool accept, auto& rs) {
    rt::Object* guild = inGuild(*s, rs);
    if (!guild) return;
    rt::Array& apps = arrayIn(*guild, "applications");
    rt::Object* app = nullptr;
    for (size_t i = 0; i < apps.size(); ++i)
      if (rt::Object* a = apps.get(i).asObject(); a && field(*a, "miUserId") == userId) app = a;
    if (!app) {
      rs.miResult = kNoSuchMember;
      return;
    }
    if (accept) {
      auto m = rt::Object::create();
      setField(*m, "miUserID", userId);
      m->set("miUserName", app->get("miUserName"));
      setField(*m, "miUserLV", 10);
      m->set("miUserHeadID", app->get("miUserHaderId"));
      setField(*m, "miUserPost", kTrainee);
      arrayIn(*guild, "members").push(rt::Value(m));
      countMembers(*guild);
    }
    removeById(*guild, "applications", "miUserId", userId);
    applicationsInto(*guild, rs.miAppList);
    rs.miAppCount = static_cast<uint8_t>(rs.miAppList->size());
  };
  server.answer<net::CS_PACK_PRESIDENT_ADD_GUILD_RQ, net::SC_PACK_PRESIDENT_ADD_GUILD_RS>(
      [decide](const auto& rq, auto& rs) { decide(rq.miUserID, true, rs); });
  server.answer<net::CS_PACK_PRESIDENT_DEL_GUILD_RQ, net::SC_PACK_PRESIDENT_DEL_GUILD_RS>(
      [decide](const auto& rq, auto& rs) { decide(rq.miUserID, false, rs); });

  // Leaving: the president stays; anyone else leaves the guild and starts the join cool-down.
  server.answer<net::CS_PACK_PLAYER_QUIT_GUILD_RQ, net::SC_PACK_PLAYER_QUIT_GUILD_RS>([s](const auto&, auto& rs) {
    rt::Object* guild = inGuild(*s, rs);
    if (!guild) return;
    if (field(*ownMember(*guild), "miUserPost") == kPresident) {
      rs.miResult = kNotAllowed;
      return;
    }
    for (const char* key : {"guild", "member", "members", "applications"}) guild->set(key, rt::Value());
    setField(*guild, "quitCd", 0);
  });

  server.answer<net::CS_PACK_KICKED_OUT_GUILD_RQ, net::SC_PACK_KICKED_OUT_GUILD_RS>([s](const auto& rq, auto& rs) {
    rt::Object* guild = inGuild(*s, rs);
    if (!guild) return;
    rt::Object* target = memberById(*guild, rq.miUserId);
    if (!target || target == ownMember(*guild)) {
      rs.miResult = kNoSuchMember;
      return;
    }
    if (field(*target, "miUserPost") >= field(*ownMember(*guild), "miUserPost")) {
      rs.miResult = kNotAllowed;
      return;
    }
    removeById(*guild, "members", "miUserID", rq.miUserId);
    countMembers(*guild);
  });

  server.answer<net::CS_PACK_MODIFY_GUILD_ANNOUNCEMENT_RQ, net::SC_PACK_MODIFY_GUILD_ANNOUNCEMENT_RS>(
      [s](const auto& rq, auto& rs) {
        rt::Object* guild = inGuild(*s, rs);
        if (!guild) return;
        ownGuild(*guild)->set("miGuildAnnouncement", rt::Value(rq.miStr));
      });

  server.answer<net::CS_PACK_GUILD_DISMISS_RQ, net::SC_PACK_GUILD_DISMISS_RS>([s](const auto&, auto& rs) {
    rt::Object* guild = inGuild(*s, rs);
    if (!guild) return;
    if (everyMember(*guild).size() > 1) {
      rs.miResult = kMembersLeft;
      return;
    }
    setField(*ownGuild(*guild), "miGuildDissolutionTime", 0);
  });
  server.answer<net::CS_PACK_GUILD_DISMISS_CANCEL_RQ, net::SC_PACK_GUILD_DISMISS_CANCEL_RS>([s](const auto&, auto& rs) {
    rt::Object* guild = inGuild(*s, rs);
    if (!guild) return;
    setField(*ownGuild(*guild), "miGuildDissolutionTime", 259200);
  });

  // A post below the player's own, for a member below it; the server's posts come back either way.
  server.answer<net::CS_PACK_GUILD_ADJUST_POSITION_RQ, net::SC_PACK_GUILD_ADJUST_POSITION_RS>([s](const auto& rq, auto& rs) {
    rt::Object* guild = inGuild(*s, rs);
    if (!guild) return;
    rt::Object* me = ownMember(*guild);
    rt::Object* target = memberById(*guild, rq.miUserId);
    const uint32_t own = field(*me, "miUserPost");
    rs.miOnselfPost = static_cast<uint8_t>(own);
    if (!target || target == me) {
      rs.miResult = kNoSuchMember;
      return;
    }
    rs.miTargetPost = static_cast<uint8_t>(field(*target, "miUserPost"));
    if (rq.miUserPost < kTrainee || rq.miUserPost >= kPresident || field(*target, "miUserPost") >= own) {
      rs.miResult = kNotAllowed;
      return;
    }
    rt::Object* g = ownGuild(*guild);
    if (field(*target, "miUserPost") == kVicePresident) g->set("miVicePresidentName", rt::Value(std::string()));
    setField(*target, "miUserPost", rq.miUserPost);
    if (rq.miUserPost == kVicePresident) g->set("miVicePresidentName", target->get("miUserName"));
    rs.miTargetPost = rq.miUserPost;
  });

  server.answer<net::CS_PACK_GUILD_ABDICATE_RQ, net::SC_PACK_GUILD_ABDICATE_RS>([s](const auto& rq, auto& rs) {
    rt::Object* guild = inGuild(*s, rs);
    if (!guild) return;
    rt::Object* me = ownMember(*guild);
    rt::Object* target = memberById(*guild, rq.miUserId);
    if (!target || target == me) {
      rs.miResult = kNoSuchMember;
      return;
    }
    if (field(*me, "miUserPost") != kPresident) {
      rs.miResult = kNotAllowed;
      return;
    }
    setField(*target, "miUserPost", kPresident);
    setField(*me, "miUserPost", kVicePresident);
    rt::Object* g = ownGuild(*guild);
    g->set("miPresidentID", target->get("miUserID"));
    g->set("miPresidentName", target->get("miUserName"));
    g->set("miPresidentHeadID", target->get("miUserHeadID"));
    g->set("miVicePresidentName", me->get("miUserName"));
    rs.miPost = kVicePresident;
  });

  // The upgrade costs the funds of the level being left, by the content's level table.
  server.answer<net::CS_PACK_GUILD_UPGRADE_RQ, net::SC_PACK_GUILD_UPGRADE_RS>([s](const auto&, auto& rs) {
    rt::Object* guild = inGuild(*s, rs);
    if (!guild) return;
    rt::Object* g = ownGuild(*guild);
    const uint32_t level = field(*g, "miGuildLv");
    const rt::Value row = levelRow(*s, level);
    const int64_t cost = wholeNumber(at(row, "lvup_cost"), -1);
    if (row.isNullish() || levelRow(*s, level + 1).isNullish() || cost < 0) {
      rs.miResult = kNotAllowed;
      return;
    }
    if (field(*g, "miGuildMoney") < cost) {
      rs.miResult = kNotEnough;
      return;
    }
    setField(*g, "miGuildLv", level + 1);
    setField(*g, "miGuildMoney", field(*g, "miGuildMoney") - cost);
  });

  // Each holder of a post gets its slot's amount; the funds after the request come back either way.
  server.answer<net::CS_PACK_GUILD_MONEY_DISTRIBUTION_RQ, net::SC_PACK_GUILD_MONEY_DISTRIBUTION_RS>(
      [s](const auto& rq, auto& rs) {
        rt::Object* guild = inGuild(*s, rs);
        if (!guild) return;
        rt::Object* g = ownGuild(*guild);
        const int64_t funds = field(*g, "miGuildMoney");
        rs.miGuildMoney = static_cast<uint32_t>(funds);
        auto amountOf = [&](uint32_t post) -> int64_t {
          return post < rq.miDistribution->size() ? (*rq.miDistribution)[post] : 0;
        };
        int64_t total = 0;
        for (rt::Object* m : everyMember(*guild)) total += amountOf(field(*m, "miUserPost"));
        if (rq.miDistribution->size() != 8 || total > funds) {
          rs.miResult = kNotEnough;
          return;
        }
        for (rt::Object* m : everyMember(*guild))
          setField(*m, "miGuildGold", field(*m, "miGuildGold") + amountOf(field(*m, "miUserPost")));
        setField(*g, "miGuildMoney", funds - total);
        setField(*g, "miGuildMoneyDistributionTime", 0);
        rs.miGuildMoney = static_cast<uint32_t>(funds - total);
      });
}

}  // namespace

void answerGuild(DevServer& server) {
  DevServer* s = &server;

  // The standing, over the road's own answer: the own guild once founded, the applications and the cooldown.
  server.answer<net::CS_PACK_PLAYER_GUILD_APPLICATION_LIST_RQ, net::SC_PACK_PLAYER_GUILD_APPLICATION_LIST_RS>(
      [s](const auto&, auto& rs) {
        rt::Object* guild = guildOf(*s);
        if (!guild) return;
        rs.miQuitGuildCD = guild->get("quitCd").isNullish() ? kQuitCdDefault : guild->get("quitCd").toUint32();
        if (ownGuildId(*guild) != 0) {
          rs.miIsExistGuild = 1;
          rs.miGuildData->readObject(guild->get("guild"));
          if (const rt::Object* me = ownMember(*guild)) rs.miUserGuildData->readObject(asHeNowIs(*s, *me));
          return;
        }
        rt::Array& guilds = arrayIn(*guild, "guilds");
        const rt::Array& ids = arrayIn(*guild, "applys");
        for (size_t i = 0; i < ids.size(); ++i)
          if (rt::Object* g = guildRow(guilds, ids.get(i).toUint32())) rs.miApplicationGuildList->push_back(record(*g));
        rs.miApplicationCount = static_cast<uint8_t>(rs.miApplicationGuildList->size());
      });

  // A random batch from the drawn number on, of guilds to join (type 1) or of guilds the own guild can attack
  // (type 2: not itself, none under attack or being dismissed), or a ranking page (type 0).
  server.answer<net::CS_PACK_PLAYER_GUILD_RANK_RQ, net::SC_PACK_PLAYER_GUILD_RANK_RS>([s](const auto& rq, auto& rs) {
    rt::Object* guild = guildOf(*s);
    if (!guild) return;
    auto order = ranked(arrayIn(*guild, "guilds"));
    if (rq.miType == kWarTargets) {
      const uint32_t own = ownGuildId(*guild);
      std::erase_if(order, [&](rt::Object* g) {
        return field(*g, "miGuildid") == own || field(*g, "miHitAttackGuildId") != 0 ||
               g->get("miGuildDissolutionTime").toNumber() < kDismissSeconds;
      });
    }
    if (rq.miType == kJoinBatch || rq.miType == kWarTargets) {
      for (size_t k = 0; k < order.size() && rs.miGuildRankDataList->size() < kPage; ++k) {
        rt::Object* g = order[(k + rq.miPag) % order.size()];
        rs.miGuildRankDataList->push_back(record(*g));
      }
    } else {
      for (size_t i = static_cast<size_t>(rq.miPag) * kPage; i < order.size() && i < (rq.miPag + 1u) * kPage; ++i)
        rs.miGuildRankDataList->push_back(record(*order[i]));
    }
    rs.miRankCount = static_cast<uint16_t>(rs.miGuildRankDataList->size());
  });

  server.answer<net::CS_PACK_FIND_GUILD_RQ, net::SC_PACK_FIND_GUILD_RS>([s](const auto& rq, auto& rs) {
    rt::Object* guild = guildOf(*s);
    rt::Object* g = guild ? guildRow(arrayIn(*guild, "guilds"), rq.miGuildId) : nullptr;
    if (!g) {
      rs.miResult = kNoSuchGuild;
      return;
    }
    rs.miGuildData = record(*g);
  });

  server.answer<net::CS_PACK_PLAYER_GUILD_ANNOUNCEMENT_RQ, net::SC_PACK_PLAYER_GUILD_ANNOUNCEMENT_RS>(
      [s](const auto& rq, auto& rs) {
        rt::Object* guild = guildOf(*s);
        rt::Object* g = guild ? guildRow(arrayIn(*guild, "guilds"), rq.miGuildId) : nullptr;
        if (!g) {
          rs.miResult = kNoSuchGuild;
          return;
        }
        rs.miGuildAnnouncement = g->get("miGuildAnnouncement").toString();
      });

  server.answer<net::CS_PACK_PLAYER_ADD_GUILD_RQ, net::SC_PACK_PLAYER_ADD_GUILD_RS>([s](const auto& rq, auto& rs) {
    rt::Object* guild = guildOf(*s);
    rt::Object* g = guild ? guildRow(arrayIn(*guild, "guilds"), rq.miGuildId) : nullptr;
    if (!g) {
      rs.miResult = kNoSuchGuild;
      return;
    }
    if (ownGuildId(*guild) != 0) {
      rs.miResult = kAlreadyInGuild;
      return;
    }
    rt::Array& ids = arrayIn(*guild, "applys");
    if (!applied(*guild, rq.miGuildId)) {
      if (ids.size() >= kApplyMax) {
        rs.miResult = kApplyFull;
        return;
      }
      ids.push(rt::Value(static_cast<double>(rq.miGuildId)));
    }
    rs.miGuildData = record(*g);
  });

  server.answer<net::CS_PACK_PLAYER_DEL_GUILD_RQ, net::SC_PACK_PLAYER_DEL_GUILD_RS>([s](const auto& rq, auto& rs) {
    rt::Object* guild = guildOf(*s);
    if (!guild || !applied(*guild, rq.miGuildId)) {
      rs.miResult = kNoSuchGuild;
      return;
    }
    rt::Array& ids = arrayIn(*guild, "applys");
    auto kept = rt::Array::create();
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids.get(i).toUint32() != rq.miGuildId) kept->push(ids.get(i));
    guild->set("applys", rt::Value(kept));
  });

  // Founding: charged from the sample player's silver or ingots; the player leads the new guild.
  server.answer<net::CS_PACK_PLAYER_CREATE_GUILD_RQ, net::SC_PACK_PLAYER_CREATE_GUILD_RS>([s](const auto& rq, auto& rs) {
    rt::Object* guild = guildOf(*s);
    rt::Object* player = at(s->sample(), "player").asObject();
    if (!guild || !player) return;
    if (ownGuildId(*guild) != 0) {
      rs.miResult = kAlreadyInGuild;
      return;
    }
    const char* balance = rq.miType == 1 ? "miMoney" : "miGold";
    const double price = rq.miType == 1 ? kPremiumPrice : kSilverPrice;
    const double have = player->get(balance).toNumber();
    if (have < price) {
      rs.miResult = kNotEnough;
      return;
    }
    player->set(balance, rt::Value(have - price));
    rt::Array& guilds = arrayIn(*guild, "guilds");
    uint32_t id = 1000;
    for (size_t i = 0; i < guilds.size(); ++i) id = std::max(id, at(guilds.get(i), "miGuildid").toUint32() + 1);
    auto g = rt::Object::create();
    g->set("miGuildid", rt::Value(static_cast<double>(id)));
    g->set("miGuildName", rt::Value(rq.miGuildName));
    g->set("miGuildAnnouncement", rt::Value(rq.miGuildAnnouncement));
    g->set("miGuildLv", rt::Value(1.0));
    g->set("miGuildMemberCount", rt::Value(1.0));
    g->set("miPresidentID", rt::Value(static_cast<double>(s->user())));
    g->set("miPresidentHeadID", player->get("miCaptainCardID"));
    g->set("miGuildDissolutionTime", rt::Value(259200.0));
    g->set("miPresidentName", player->get("mstrPlayerName"));
    guilds.push(rt::Value(g));
    guild->set("guild", rt::Value(g));
    auto member = rt::Object::create();
    member->set("miUserID", rt::Value(static_cast<double>(s->user())));
    member->set("miUserName", player->get("mstrPlayerName"));
    member->set("miUserLV", player->get("miLv"));
    member->set("miUserHeadID", player->get("miCaptainCardID"));
    member->set("miUserPost", rt::Value(static_cast<double>(kPresident)));
    guild->set("member", rt::Value(member));
    guild->set("members", rt::Value(rt::Array::create()));
    guild->set("applications", rt::Value(rt::Array::create()));
    guild->set("applys", rt::Value(rt::Array::create()));
    rs.miGuildData = record(*g);
  });
  answerOwnGuild(server);
}

}  // namespace devserver

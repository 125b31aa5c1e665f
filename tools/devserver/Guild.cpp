// The development server's guild lobby: the player's standing with the applications, random batches and
// ranking pages of the sample's guilds, the search by id, announcements, applying, withdrawing and founding.
// The sample's "guild" holds the guilds ("guilds", records of the lobby), the ids applied to ("applys"),
// the seconds since the player last left a guild ("quitCd") and, once founded, the own guild and membership
// ("guild", "member"); the server keeps every change for the run.

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/net/guild.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

constexpr uint32_t kNoSuchGuild = 0x80004E70;
constexpr uint32_t kAlreadyInGuild = 0x80004E71;
constexpr uint32_t kApplyFull = 0x80004E72;
constexpr uint32_t kNotEnough = 0x80004E73;
constexpr size_t kPage = 10, kApplyMax = 5;
constexpr uint32_t kQuitCdDefault = 28800;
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
          rs.miUserGuildData->readObject(guild->get("member"));
          return;
        }
        rt::Array& guilds = arrayIn(*guild, "guilds");
        const rt::Array& ids = arrayIn(*guild, "applys");
        for (size_t i = 0; i < ids.size(); ++i)
          if (rt::Object* g = guildRow(guilds, ids.get(i).toUint32())) rs.miApplicationGuildList->push_back(record(*g));
        rs.miApplicationCount = static_cast<uint8_t>(rs.miApplicationGuildList->size());
      });

  // A random batch (the guilds not applied to, from the drawn number on) or a ranking page.
  server.answer<net::CS_PACK_PLAYER_GUILD_RANK_RQ, net::SC_PACK_PLAYER_GUILD_RANK_RS>([s](const auto& rq, auto& rs) {
    rt::Object* guild = guildOf(*s);
    if (!guild) return;
    auto order = ranked(arrayIn(*guild, "guilds"));
    if (rq.miType == 1) {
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
    member->set("miUserPost", rt::Value(1.0));
    guild->set("member", rt::Value(member));
    guild->set("applys", rt::Value(rt::Array::create()));
    rs.miGuildData = record(*g);
  });
}

}  // namespace devserver

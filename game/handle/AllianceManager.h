#pragma once
// The guild requests several screens share, one static operation each: the player's guild standing, the
// guild ranking (fetched at most once in five minutes), pages of guilds that can be attacked in guild war,
// the member list, the event log and the search by id. Replies are checked in the fixed order (another
// message id, a result other than 0) before they reach the guild models of the player state.
//
// Beside the requests it keeps the guild cache (every guild seen on an attackable page, in a search or on
// the nemesis list, for the program's life), the attackable pages in the scratch record, and works out
// the guild funds an attack on a guild would bring.
//
// Each operation has one callback slot: a second call before the reply replaces the first caller's
// callback, and a slot is emptied when its callback runs, so each caller hears at most once.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/model/info_guild.h"

namespace game::net {
class Stru_CL_GUILD_DATA;
class SC_PACK_MEMBER_GUILD_RS;
}

namespace handle {

// How a guild record of a reply becomes a guild model.
enum class GuildForm {
  Listed,   ///< ranking and attackable pages: not applied to, time left before dismissal, attacked guild
  Applied,  ///< a guild applied to: the full record, flagged as applied to
  Own,      ///< the player's own guild: the full record, the applied flag left as it is
  Found,    ///< a search result or a nemesis: the common fields only
};

class AllianceManager {
 public:
  using Callback = std::function<void()>;
  using Guilds = std::vector<model::AllianceModel>;
  using PageCallback = std::function<void(uint32_t page, const Guilds& list)>;
  using EventCallback = std::function<void(std::optional<model::AllianceEvent> warEnd)>;
  using GuildCallback = std::function<void(const model::AllianceModel& guild)>;

  // War attempts come back over this many seconds.
  static constexpr uint32_t kFightPeriodSeconds = 28800;
  static constexpr double kRankThrottleMs = 300000;

  // `ok` after the models are filled, `fail` when the request is lost for good.
  static void getAllianceInfo(Callback ok, Callback fail);
  // The same, with `unanswered` when the request ends with neither: refused (the server's error then shows)
  // or answered with another reply.
  static void getAllianceInfoSettled(Callback ok, Callback fail, Callback unanswered);
  static void getAllianceList(Callback callBack);
  // `page` is the caller's slot in the page cache; the server is asked for a random page of its own.
  static void getfightBangPaiList(uint32_t page, PageCallback callBack);
  static void getAllianceMember(Callback callBack);
  // Calls back with the earliest guild-war ending event of the reply, or none.
  static void getAllianceEvent(EventCallback call);
  static void searchBangPai(uint32_t id, GuildCallback callBack);

  static Guilds getBangPaiListByPage(uint32_t page);
  static void pushBangPaiList(uint32_t page, const Guilds& list);
  static void cleanBangPaiFightList();
  static void retainBangPai(const model::AllianceModel& guild);
  static std::optional<model::AllianceModel> getBangPaiByID(uint32_t id);
  // The guild funds an attack on the guild would bring; 0 without the guild or its level's row.
  static uint32_t calcFightResultByID(uint32_t id, std::optional<model::AllianceModel> guild = std::nullopt);

  // The point of the game clock (ms) at which the own guild's next war attempt comes back, as the guild
  // information pop-up counts down to it: a recovery still unknown (0) is set to now plus the recovery
  // variable.
  static double fightNextTimePoint();

  // A new guild model from a reply's record.
  static model::AllianceModel guildFromRecord(const game::net::Stru_CL_GUILD_DATA& record, GuildForm form);
  // Fills the fields of the form into an existing model (the own guild is filled in place).
  static void fillGuild(model::AllianceModel& guild, const game::net::Stru_CL_GUILD_DATA& record, GuildForm form);
  // A member list reply into the guild's `members`, every record in its order (online flag and guild coins
  // not kept), and its member count into `count` when asked.
  static void keepMembers(model::AllianceModel guild, const game::net::SC_PACK_MEMBER_GUILD_RS& rs, bool keepCount);

  // The random source of the server page: a number from 0 up to, not including, 1.
  static void setRandom(std::function<double()> unit);
};

}  // namespace handle

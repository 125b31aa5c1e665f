#pragma once
// The guild-war requests: the war state (held whole, with the moment the running war ends and the working
// list of the stronghold's defenders), declaring war, changing the defenders, the nemesis list (the
// guilds that attacked the own guild, kept in the guild cache too) and ending a war, whose award is
// applied to the player state and played over the caller's container.
//
// The held state is open to every module: the stronghold attack and the attempt purchase change its
// counts, and other modules set it empty to have the screens fetch a fresh one. Each operation has one
// callback slot, replaced by a second call and emptied when it runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/handle/AwardDataManager.h"
#include "game/model/info_guild.h"

namespace game::net {
class SC_PACK_GUILD_FIGHTING_INFO_RS;
}
namespace rt {
class DisplayObject;
}

namespace handle {

class BangZhanManager {
 public:
  using Callback = std::function<void()>;

  // A war lasts this long from its opening; the end is taken this much later.
  static constexpr double kWarLengthMs = 600000;
  static constexpr double kWarEndMarginMs = 10000;

  // The last war state fetched, or null.
  static std::shared_ptr<game::net::SC_PACK_GUILD_FIGHTING_INFO_RS>& bangzhanInfo();
  // The point of the game clock (ms) at which the running war ends, as of the last fetch.
  static double& bangzhanEndTime();
  // An event the guild-war screens park while they are not shown.
  static std::optional<model::AllianceEvent>& bangZhanEvent();

  static void getBangZhanInfo(Callback callBack = {});
  static void startBangZhan(uint32_t guildId, Callback callback);
  static void changeDefensive(const std::vector<uint32_t>& userIds, Callback callback);
  static void getSudiList(Callback callback);
  // The award of the ended war plays on `panel` while its container stands (none named: applied without it).
  static void stopBangZhan(Callback callback, GainsPanel panel = {});
};

}  // namespace handle

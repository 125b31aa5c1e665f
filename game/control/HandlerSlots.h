#pragma once
// What the controllers and the data handlers above them need of each other. The handlers' layer is built
// on the controllers, so the controllers declare what they use of it as small interfaces here; the shell
// owns one login's handler objects, which implement them, and hands the controllers in as it makes them.
//
// EXAMPLE (the shell, after making its controllers):
//   HandlerNeeds needs{.toasts = tips, .quests = task, .campaign = copy, .dailyReset = userLoad};
//   std::shared_ptr<LoginHandlers> handlers = makeHandlers(needs);   // dropped and made anew at each login
//   handlers->storeOpponentArmy(userId, army);

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/value/Function.h"
#include "engine/value/Value.h"
#include "game/control/ITips.h"

namespace game::net {
class Stru_AWARD_INFO;
class Stru_PLAYER_DETAIL_ARMY;
class SC_PACK_GUILD_FIGHTING_INFO_RS;
class SC_PACK_PLAYER_PROGRESS_DATA_RS1;
}  // namespace game::net

namespace game::control {

// --- What the controllers use of the handlers ---

// The army cache of other players (arena and guild war).
class ArmyCache {
 public:
  virtual ~ArmyCache() = default;
  virtual void storeOpponentArmy(uint32_t userId, std::shared_ptr<net::Stru_PLAYER_DETAIL_ARMY> army) = 0;
  // A duel's army joins the player's cached entry, which keeps what the arena list told of him.
  virtual void fileDuelArmy(uint32_t userId, std::shared_ptr<net::Stru_PLAYER_DETAIL_ARMY> army) {
    storeOpponentArmy(userId, std::move(army));
  }
};

// The guild-war state: dropped after a fight, read by the war-ticket purchase (null while none is known).
class GuildWarState {
 public:
  virtual ~GuildWarState() = default;
  virtual void clearGuildWarInfo() = 0;
  virtual net::SC_PACK_GUILD_FIGHTING_INFO_RS* guildWarInfo() = 0;
};

// The refill count-downs of power and energy, started when a player record arrives.
class RefillTimers {
 public:
  virtual ~RefillTimers() = default;
  virtual void powerTimeOut() = 0;
  virtual void energyTimeOut() = 0;
};

// An award applied to the player's state and played on the gain panel over a container.
class AwardPanel {
 public:
  virtual ~AwardPanel() = default;
  virtual void applyAward(const rt::Value& container, const std::shared_ptr<net::Stru_AWARD_INFO>& award) = 0;
};

// One login's handlers, as the shell holds them.
class LoginHandlers : public ArmyCache, public GuildWarState, public RefillTimers, public AwardPanel {};

// --- What the handlers use of the controllers ---

// Toasts and the gain panel (the tips controller).
class Toasts {
 public:
  virtual ~Toasts() = default;
  // Kind 0 with a language id and its fill-in values.
  virtual void run(uint32_t kind, const std::vector<rt::Value>& args) = 0;
  virtual void playPrizeResult(const rt::Value& gains, const GainsPanel& panel) = 0;
  virtual bool getPrizePlaying() = 0;
};

// The quest engine's part of the login road: the progress reply's task states and the checks of the
// current sect and guild tasks.
class QuestEngine {
 public:
  virtual ~QuestEngine() = default;
  virtual void filterTaskList(const net::SC_PACK_PLAYER_PROGRESS_DATA_RS1& reply) = 0;
  virtual void checkSectTask(uint32_t taskId) = 0;
  virtual void checkAllianceTask(uint32_t taskId) = 0;
};

// The campaign progression takes the progress reply.
class CampaignProgress {
 public:
  virtual ~CampaignProgress() = default;
  virtual void getServerInfo(const net::SC_PACK_PLAYER_PROGRESS_DATA_RS1& reply) = 0;
};

// The day-change controller: arms the next-day reset that many seconds from now.
class DailyReset {
 public:
  virtual ~DailyReset() = default;
  virtual void mt_djs(uint32_t seconds) = 0;
};

// The controllers one login's handlers lean on; they live for the whole run, so they are held weakly.
struct HandlerNeeds {
  std::weak_ptr<Toasts> toasts;
  std::weak_ptr<QuestEngine> quests;
  std::weak_ptr<CampaignProgress> campaign;
  std::weak_ptr<DailyReset> dailyReset;
};

// Makes one login's handler objects over the controllers the shell has made.
using LoginHandlersMaker = std::function<std::shared_ptr<LoginHandlers>(const HandlerNeeds& needs)>;

}  // namespace game::control

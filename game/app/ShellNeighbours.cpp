/*
 * Passes the shell's controllers on to the login handlers, reports which slots are still empty,
 * and supplies handlers that only log.
 */
#include "game/app/ShellNeighbours.h"

#include <string>

#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "game/control/ControlCopy.h"
#include "game/control/ControlTask.h"
#include "game/control/ControlTips.h"
#include "game/control/ControlUserInfo.h"
#include "game/control/ControlUserLoad.h"

namespace app {
namespace {

// Lets a login run through without real handlers. The arguments are ignored and not kept, and each
// call leaves one warning naming the skipped method.
class StandInHandlers final : public game::control::LoginHandlers {
 public:
  void storeOpponentArmy(uint32_t, std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY>) override {
    skipped("storeOpponentArmy");
  }
  void clearGuildWarInfo() override { skipped("clearGuildWarInfo"); }
  game::net::SC_PACK_GUILD_FIGHTING_INFO_RS* guildWarInfo() override {
    skipped("guildWarInfo");
    // Callers have to expect null here, as there is no guild-war state to give.
    return nullptr;
  }
  void powerTimeOut() override { skipped("powerTimeOut"); }
  void energyTimeOut() override { skipped("energyTimeOut"); }
  void applyAward(const rt::Value&, const std::shared_ptr<game::net::Stru_AWARD_INFO>&) override {
    skipped("applyAward");
  }

 private:
  static void skipped(const char* what) {
    frame::g::log().pushLog(frame::LogSource::ofClass("ShellNeighbours"), frame::LogType::_Warning,
                            std::string("数据处理未接入,跳过 : ") + what);
  }
};

}  // namespace

// Copies the slots as they are at the call, so a controller set afterwards is not in the result;
// call it once the controllers stand. levelRules and handlers are not passed on.
game::control::HandlerNeeds ShellNeighbours::needs() const {
  game::control::HandlerNeeds n;
  n.toasts = tips;
  n.quests = quests;
  n.campaign = campaign;
  n.dailyReset = userLoad;
  return n;
}

// An empty result means each slot is filled. The views point at string literals, so they stay
// valid after this object is gone.
std::vector<std::string_view> ShellNeighbours::missing() const {
  std::vector<std::string_view> out;
  if (!tips) out.push_back("tips");
  if (!quests) out.push_back("quests");
  if (!campaign) out.push_back("campaign");
  if (!userLoad) out.push_back("userLoad");
  if (!levelRules) out.push_back("levelRules");
  if (!handlers) out.push_back("handlers");
  return out;
}

std::shared_ptr<game::control::LoginHandlers> standInHandlers() { return std::make_shared<StandInHandlers>(); }

}  // namespace app

/*
 * Returns a player's model data to its starting state in named groups of resets. Each group runs
 * through guarded, which turns a standard exception into an error log entry, so a throw costs the
 * rest of its own group but not the groups after it. What a group contains therefore decides how
 * much one failure can leave unreset.
 */
#include "game/model/PlayerDataClear.h"

#include <exception>
#include <functional>
#include <string>

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/info_guild.h"
#include "game/model/info_user.h"

namespace model {
namespace {

// Catches only what derives from std::exception; anything else thrown leaves clear() and skips the
// remaining steps. The step name goes into the log entry to show which group stopped.
void guarded(const char* step, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& e) {
    frame::g::log().pushLog(frame::LogSource::ofClass("game.model.PlayerDataClear"), frame::LogType::_ErrorLog,
                            std::string("清除玩家数据失败 ") + step + " : " + e.what());
  }
}

}  // namespace

void PlayerDataClear::clear(InfoModel& info) {
  guarded("records", [&] {
    // The order matters on failure: if the team reset throws, teamWar and user in this group keep
    // their old data.
    info.copy().setDefault();
    info.game().setDefault();
    info.team().setDefault();
    info.teamWar().setDefault();
    info.user().setDefault();
  });
  guarded("lists", [&] {
    info.props().delAll();
    info.roleCard().delAll();
    info.friendList().delAll();
    info.allTaskList().delAll();
    info.strangerList().delAll();
    info.zoneCfg().delAll();
    info.sysMessageList().delAll();
    info.friMessageList().delAll();
    info.pvpMessageList().delAll();
  });
  guarded("sessionVars", [&] {
    SessionVarsModel vars = info.sessionVars();
    // These variables are reset one by one, so a session variable not named here is not touched by
    // this step; a new player-scoped one needs its own line. Note that this one starts at 1, not
    // 0.
    vars.setSaleCardSelectType(1);
    vars.setCopyIsFastMoveFlag(0);
    vars.currentSaleEquipArr()->clear();
    vars.currentSaleRoleCardArr()->clear();
  });
  // Player-scoped records and lists that a new account must not inherit.
  guarded("guild", [&] {
    info.alliance().setDefault();
    info.allianceSearch().setDefault();
    info.allianceApplys().delAll();
    info.allianceRanks().delAll();
    info.allianceJoins().delAll();
    info.alliancefight().delAll();
    info.allianceEnemy().delAll();
  });
  guarded("arena", [&] {
    info.userPVPData().setDefault();
    info.pvpTopList().delAll();
    info.pvpFightList().delAll();
  });
  guarded("features", [&] {
    info.friendGift().setDefault();
    info.exam().setDefault();
    info.chuancheng().setDefault();
    info.sect().setDefault();
    info.activity().setDefault();
    info.monthCard().setDefault();
    info.indexTemp().setDefault();
  });
  // The two flags have separate steps so that a failure in one does not hold back the other.
  guarded("canFinishTasks", [&] { info.setCanFinishTasks(0); });
  guarded("userGuideComplete", [&] { info.setUserGuideComplete(0); });
}

}  // namespace model

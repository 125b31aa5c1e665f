#pragma once
// ControlRound: fetches one wave of a campaign battle. A run of "Socket包.战斗数据" sends the start request for
// the chosen gate and wave with the formation and the assist player, applies what the start reply changes
// (gates opened, progress, costs on a clear, the assist's cool-down, quest hooks), downloads the missing
// rounds one request at a time, publishes the fight as "PlayGameInfo" and calls the completion callback.
// While "PlayGameInfo" holds a fight, a run continues that fight's round download instead of starting.
//
// A copy of a round reply taken before (a server that sends a reply twice) is dropped at the connection and
// the request waits on for its own reply; a reply that only matches one taken before is the wave's own when
// it fits in the rounds left and no other reply for the request stands behind it. A reply without rounds asks the same again; a run of them longer
// than the round fetch's re-sends fails the fetch with its alert, so every run ends in one callback.
//
// EXAMPLE:
//   auto round = ControlRound::create(loop, info, sys, hooks);
//   g::event().runEventBridge("Socket包.战斗数据", rt::Value(done), rt::Value(failed));

#include <functional>
#include <memory>
#include <string>

#include "game/control/BattleFetch.h"
#include "game/control/BattleFetcher.h"

namespace rt {
class FrameLoop;
}

namespace game::control {

class ControlRound : public BattleFetcher {
  RT_CLASS(ControlRound, BattleFetcher, "system.ControlRound")

 public:
  struct Hooks {
    FetchHooks fetch;
    // Opens a gate in the campaign progression (AllData.copy_setGateOpen).
    std::function<void(uint32_t gateId)> openGate;
  };

  // Registers "Socket包.战斗数据".
  static std::shared_ptr<ControlRound> create(rt::FrameLoop& loop, ::model::InfoModel info, ::model::SystemModel sys,
                                              Hooks hooks = {});
  ControlRound(rt::FrameLoop& loop, ::model::InfoModel info, ::model::SystemModel sys, Hooks hooks);

  // The statistics text of the chosen stage: chapter kind, chapter name, gate name.
  std::string progressText() const;

 protected:
  void start() override;

 private:
  void onStartReply(net::SC_PACK_PLAYER_START_COMBAT_RS1& rs);
  void downloadRounds();
  void onRoundReply(net::SC_PACK_PLAYER_COMBAT_ROUND_RS& rs);
  void finish();
  void openGates(const model::BattleModel& battle);
  void countClear(const model::BattleModel& battle);
  void assistUsed(const model::BattleModel& battle);
  void reportProgress(int kind, const std::string& reason = "");
  // The assist friend's cool-down starts now; false when the friend is not in the list.
  bool blessFriend(uint32_t friendId);

  rt::FrameLoop& loop_;
  std::function<void(uint32_t)> openGate_;
  RoundReplies replies_;
  uint32_t emptyReplies_ = 0;  // round replies in a row that brought nothing
};

}  // namespace game::control

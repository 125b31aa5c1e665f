#pragma once
// ControlRound: fetches one wave of a campaign battle. A run of "Socket包.战斗数据" sends the start request for
// the chosen gate and wave with the formation and the assist player, applies what the start reply changes
// (gates opened, progress, costs on a clear, the assist's cool-down, quest hooks), downloads the missing
// rounds one request at a time, publishes the fight as "PlayGameInfo" and calls the completion callback.
// While "PlayGameInfo" holds a fight, a run continues that fight's round download instead of starting.
//
// Every run ends in one callback: a round reply that brings nothing new while rounds are missing (a stale
// copy of an earlier reply among them) fails the fetch with its alert, as the server would be asked the same
// question for ever.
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
};

}  // namespace game::control

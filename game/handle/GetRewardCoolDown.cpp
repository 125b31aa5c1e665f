#include "game/handle/GetRewardCoolDown.h"

#include "engine/base/ClassWideState.h"
#include "frame/g.h"
#include "frame/time/TimeObj.h"
#include "game/app/AllData.h"
#include "game/handle/LoginHandlers.h"
#include "game/handle/Request.h"
#include "game/net/card.h"
#include "game/net/task.h"
#include "lib/data/CustomByteArray.h"

namespace handle {
namespace {

using namespace game::net;

// No retry alert: a fetch that fails for good reopens the login window, as a reply it cannot use does.
constexpr RequestOptions kCoolDownSend{.repeat = 2, .keepConnection = true};

struct State {
  std::vector<GetRewardCoolDown::CoolDown> coolDowns;
  double nextFetch = 0;
  int32_t wheelTurns = 0;
  GetRewardCoolDown::Callback done;
};

State& state() {
  return LoginHandlers::current().state<State>();
}


app::AllData& all() { return app::AllData::getInstance(); }

// A refusal shows the server's text; any other ending (another id, a body cut off, no answer at all)
// reopens the login window.
void onNotAccepted(const RequestFault& fault) {
  state().done = nullptr;
  if (fault.refused()) {
    all().socketError(fault.result);
  } else {
    all().socketIdError();
  }
}

void onCoolDowns(SC_PACK_PLAYER_LOTTERY_DATA_RS& rs) {
  auto& s = state();
  const double now = frame::g::time().getTime();
  s.coolDowns.clear();
  for (const auto& kind : *rs.moLotteryData)
    s.coolDowns.push_back({kind->miLotteryType, now + static_cast<double>(kind->miRemainTime) * 1000});
  // The screen comes back when the first kind still cooling down is ready; with none, when it did before.
  if (const int32_t next = GetRewardCoolDown::nextCoolDownSeconds(*rs.moLotteryData); next > 0)
    s.nextFetch = now + static_cast<double>(next) * 1000;
  s.wheelTurns = rs.miTurnTableRemainCnt;
  auto run = std::move(s.done);
  s.done = nullptr;
  if (run) run();
}

}  // namespace

int32_t GetRewardCoolDown::nextCoolDownSeconds(const std::vector<std::shared_ptr<Stru_LOTTERY_DATA>>& kinds) {
  int32_t pick = 0;
  for (const auto& kind : kinds)
    if (kind->miRemainTime > 0 && (pick == 0 || kind->miRemainTime < pick)) pick = kind->miRemainTime;
  return pick;
}

void GetRewardCoolDown::getBangpaiRewardCdTime(Callback callBack) {
  state().done = std::move(callBack);
  request(std::make_shared<CS_PACK_PLAYER_LOTTERY_DATA_RQ>(), kCoolDownSend, nullptr, onCoolDowns, onNotAccepted);
}

std::vector<GetRewardCoolDown::CoolDown>& GetRewardCoolDown::bangpaiRewardCD() { return state().coolDowns; }
double& GetRewardCoolDown::nextGetCDTime() { return state().nextFetch; }
int32_t& GetRewardCoolDown::turnTableRemain() { return state().wheelTurns; }

}  // namespace handle

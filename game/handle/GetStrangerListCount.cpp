/*
 * Asks for the assist list and merges the reply into the stored strangers, leaving players already
 * held as they are. The caller's callback waits in a per-login slot: a good reply runs it, and the
 * other endings only empty it.
 */
#include "game/handle/GetStrangerListCount.h"

#include <memory>

#include "engine/base/ClassWideState.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/time/TimeObj.h"
#include "game/app/AllData.h"
#include "game/handle/FriendRecord.h"
#include "game/handle/HandleKeys.h"
#include "game/handle/LoginHandlers.h"
#include "game/model/info_root.h"
#include "game/net/combat.h"
#include "lib/data/CustomByteArray.h"

namespace handle {
namespace {

using namespace game::net;

constexpr std::string_view kName = "GetStrangerListCount";
constexpr RequestOptions kStrangerSend{.repeat = 2, .keepConnection = true, .alertOnFailure = true};

struct Slot {
  GetStrangerListCount::Callback done;
};

GetStrangerListCount::Callback& slot() { return LoginHandlers::current().state<Slot>().done; }


void onRefused(const RequestFault& fault) {
  slot() = nullptr;
  endFailedListFetch(kName, fault);
}

void onStrangers(SC_PACK_PLAYER_ASSIST_LIST_RS& rs) {
  // One clock reading serves the whole reply, so its records are all built for the same moment.
  const double now = frame::g::time().getTime();
  auto strangers = app::AllData::getInstance().info().strangerList();
  for (const auto& record : *rs.moAssits) {
    // The lookup follows the earlier additions, so an id repeated within one reply is added once.
    if (strangers.getItem("id", record->miFriendID)) continue;
    strangers.addItem(GetStrangerListCount::strangerFromRecord(*record, now));
  }
  frame::g::event().runEventBridge(keys::kCloseWaiting);
  // The slot is emptied before the callback runs: a callback that starts another fetch stores a
  // new one there, and clearing afterwards would wipe it.
  auto run = std::move(slot());
  slot() = nullptr;
  if (run) run();
}

}  // namespace

model::StrangerModel GetStrangerListCount::strangerFromRecord(const Stru_FRIEND_INFO& record, double nowMs) {
  model::StrangerModel out;
  fillFriendFields(out, record, nowMs);
  return out;
}

void GetStrangerListCount::strangerList(Callback onComplete) {
  slot() = std::move(onComplete);
  sendListFetch(std::make_shared<CS_PACK_PLAYER_ASSIST_LIST_RQ>(), onStrangers, onRefused, [] { slot() = nullptr; },
                kName, kStrangerSend, keys::kStrangerListWaiting);
}

}  // namespace handle

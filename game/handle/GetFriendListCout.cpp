#include "game/handle/GetFriendListCout.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/NativeObject.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/time/TimeObj.h"
#include "game/app/AllData.h"
#include "game/handle/FriendRecord.h"
#include "game/handle/HandleKeys.h"
#include "game/handle/LoginHandlers.h"
#include "game/handle/Request.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/friend.h"
#include "lib/data/CustomByteArray.h"

namespace handle {
namespace {

using namespace game::net;

constexpr std::string_view kName = "GetFriendListCout";
constexpr RequestOptions kFriendSend{.repeat = 2};

struct BridgeOwner : rt::NativeObject {};

// Everyone waiting for the fetch under way: a call while it waits joins it, so no caller is dropped.
struct Waiter {
  GetFriendListCout::Callback done;
  GetFriendListCout::Callback failed;
};

struct State {
  std::vector<Waiter> waiting;
  bool fetching = false;
  // A change the server announced while a fetch was under way: that fetch may have been answered before
  // it, so another follows, and its callers hear the list of the second.
  bool again = false;
  std::shared_ptr<BridgeOwner> owner;
  bool refusing = false;
};

State& state() {
  return LoginHandlers::current().state<State>();
}


app::AllData& all() { return app::AllData::getInstance(); }
double now() { return frame::g::time().getTime(); }

// The waiters are taken out before any runs: a callback may ask again.
std::vector<Waiter> takeWaiting() {
  state().fetching = false;
  state().again = false;
  return std::exchange(state().waiting, {});
}

void complete() {
  for (auto& w : takeWaiting())
    if (w.done) w.done();
}

void fail() {
  for (auto& w : takeWaiting())
    if (w.failed) w.failed();
}

void send();

void onRefused(const RequestFault& fault) {
  auto waiting = takeWaiting();
  // The code that asks for the list again would, on the list's own reply, ask without end.
  state().refusing = true;
  endFailedListFetch(kName, fault);
  state().refusing = false;
  for (auto& w : waiting)
    if (w.failed) w.failed();
}

void onFriends(SC_PACK_PLAYER_FRIEND_LIST_RS& rs) {
  auto& info = all().info();
  auto gift = info.friendGift();
  auto given = rt::Array::create();
  for (uint32_t friendId : *rs.miFriendGivingGiftFriendIDList)
    if (friendId != 0) given->push(rt::Value(friendId));
  gift.setGiftFriendIdList(given);
  gift.setSwapPropTime(rs.miSwapPropsUpdateTimer);
  gift.setSwapCount(rs.miSwapPropsCount);
  const double at = now();
  auto friends = info.friendList();
  friends.delAll();
  for (const auto& record : *rs.miFriends) friends.addItem(GetFriendListCout::friendFromRecord(*record, at));
  all().sys().asTemp().setGetFriendListLastTime(at);
  frame::g::event().runEventBridge(keys::kCloseWaiting);
  if (std::exchange(state().again, false)) {
    send();
    return;
  }
  complete();
}

void send() {
  state().fetching = true;
  sendListFetch(std::make_shared<CS_PACK_PLAYER_FRIEND_LIST_RQ>(), onFriends, onRefused, fail, kName, kFriendSend,
                keys::kFriendListWaiting);
}

}  // namespace

model::FriendModel GetFriendListCout::friendFromRecord(const Stru_FRIEND_INFO& record, double nowMs) {
  model::FriendModel out;
  fillFriendFields(out, record, nowMs);
  out.setCaptionCardSkillId(record.miArmySkillID);
  auto goods = rt::Array::create();
  for (const auto& swap : *record.miSwapPropsList) {
    model::PropsModel item;
    item.setPlanId(swap->miPropsTypeID);
    item.setType(swap->miPropsType);
    item.setCount(swap->miPropsCount);
    goods->push(rt::Value(item.getObject()));
  }
  out.setSwapItemList(goods);
  return out;
}

void GetFriendListCout::friendList(Callback onComplete, Callback onFailed) {
  state().waiting.push_back({std::move(onComplete), std::move(onFailed)});
  // The fetch under way brings the fresh list for this caller too.
  if (state().fetching) return;
  const double last = all().sys().asTemp().getFriendListLastTime();
  const auto varsTable = all().read().clientVarsConfig();
  const double space = static_cast<double>(model::progression::ClientVars(varsTable).integer(model::progression::vars::kFriendListSpace));
  if (last != 0 && now() - last < space * 1000) {
    complete();
    return;
  }
  send();
}

void GetFriendListCout::installBridge() {
  auto& owner = state().owner;
  if (owner) return;
  owner = std::make_shared<BridgeOwner>();
  frame::g::event().addEventBridge(rt::Value(owner), keys::kFriendListAgain, rt::makeFunction([] {
    if (state().refusing) return;
    if (state().fetching) {
      state().again = true;
      return;
    }
    friendList();
  })).release();
}

}  // namespace handle

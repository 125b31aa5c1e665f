#include "game/handle/GetRewardMsgCount.h"

#include <algorithm>
#include <optional>

#include "engine/base/ClassWideState.h"
#include "engine/value/Array.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/control/Scene.h"
#include "game/enums/ChouJiangBigType.h"
#include "game/enums/GoodsType.h"
#include "game/handle/HandleKeys.h"
#include "game/handle/Request.h"
#include "game/handle/RoleCardCount.h"
#include "game/handle/LoginHandlers.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/ItemRules.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/net/task.h"
#include "lib/data/CustomByteArray.h"

namespace handle {
namespace {

using enums::GoodsType;

struct Draw {
  int32_t kind = 0;
  int32_t times = 0;
  std::optional<int32_t> bigType;
  int32_t costType = 0;
  int32_t cost = 0;
  std::function<void()> ok, fail;
};

// The draw kind last asked for; it outlives its draw, as the result panels read it after the reply.
struct LastDraw {
  int32_t kind = 0;
};

Draw& draw() {
  return LoginHandlers::current().state<Draw>();
}

app::AllData& all() { return app::AllData::getInstance(); }
void log(const std::string& line) { frame::g::mlog("GetRewardMsgCount " + line); }

// A draw spends currency: it is never sent again on its own.
constexpr RequestOptions kDrawOptions{.changesState = true};
constexpr uint32_t kWaitingMs = 5000;

void closeWaiting() { frame::g::event().runEventBridge(keys::kCloseWaiting); }

// Taken out of the slot before it runs: the callback may start the next draw.
Draw takeDraw() {
  Draw d = std::move(draw());
  LoginHandlers::current().drop<Draw>();
  return d;
}

void failed(Draw& d) {
  closeWaiting();
  if (d.fail) d.fail();
}

uint32_t lessBy(uint32_t value, int32_t amount) {
  const int64_t next = static_cast<int64_t>(value) - amount;
  return static_cast<uint32_t>(std::clamp<int64_t>(next, 0, 0xFFFFFFFFll));
}

void deductCost(const Draw& d) {
  auto& info = all().info();
  auto user = info.user();
  switch (d.costType) {
    case GoodsType::YINLIANG: user.setGold(user.gold() - d.cost); break;
    case GoodsType::YUANBAO: user.setRmb(user.rmb() - d.cost); break;
    case GoodsType::YOUQING_DIAN: user.setFriendship(user.friendship() - d.cost); break;
    case GoodsType::BANGPAI_JINBI: {
      auto me = info.alliance().me();
      me.setMoney(lessBy(me.money(), d.cost));
      break;
    }
    default: break;
  }
}

void applyWinnings(const game::net::Stru_AWARD_INFO& award, rt::Array& results) {
  auto& info = all().info();
  auto cards = info.roleCard();
  for (const auto& record : *award.moCardList) {
    if (!record) continue;
    model::InfoRoleCardModel card;
    RoleCardCount::updateCard(card, record.get());
    cards.addItem(card);
    results.push(record->getObj());
  }
  auto props = info.props();
  for (const auto& record : *award.moPropsList) {
    if (!record) continue;
    model::rules::addDrawnItem(props, *record);
    results.push(record->getObj());
  }
  auto user = info.user();
  for (const auto& change : *award.moAwardValueList) {
    if (!change) continue;
    model::PropsModel shown;
    shown.setType(change->miChgPropertyType);
    shown.setCount(static_cast<uint32_t>(change->miTargetValue));
    results.push(rt::Value(shown.getObject()));
    const auto kind = static_cast<int32_t>(change->miChgPropertyType);
    if (kind == GoodsType::YUANBAO) user.setRmb(user.rmb() + change->miTargetValue);
    if (kind == GoodsType::YINLIANG) user.setGold(user.gold() + change->miTargetValue);
  }
}

// The panel follows what the draw gave: one card, or a few items without a card, is a one-draw; more than
// one card, or ten entries and more, the ten-draw. Two to nine cards open the ten-draw too, so no award is
// left without a window (and the row's buttons are rebuilt on its return).
void openPanel(size_t cards, size_t items) {
  auto& events = frame::g::event();
  if (cards > 1 || cards + items >= 10) {
    scene::openWindow(keys::kTenRewardPanel);
    events.runEventBridge(keys::kCloseWindow, keys::kOneRewardPanel);
  } else {
    scene::openWindow(keys::kOneRewardPanel);
    events.runEventBridge(keys::kCloseWindow, keys::kTenRewardPanel);
  }
}

// Emptied whatever the reply; a record without the list yet gets the one filled here.
std::shared_ptr<rt::Array> emptiedResults() {
  auto temp = all().sys().asTemp();
  auto results = temp.ChouJiangResult();
  results->clear();
  temp.setChouJiangResult(results);
  return results;
}

void onNotAccepted(const RequestFault& fault) {
  Draw d = takeDraw();
  if (fault.why != RequestFailure::NoReply) emptiedResults();
  if (game::control::reactToWrongId(fault, {}, "GetRewardMsgCount reply id ", [] { all().socketIdError(); }, "")) {
    failed(d);
  } else if (fault.refused()) {
    failed(d);
    all().socketError(fault.result);
  } else {
    if (fault.why == RequestFailure::ShortBody) log("reply cut short");
    failed(d);
    // The server may have counted the draw: the player hears that, and the next login shows it.
    showLost(fault);
  }
}

void onReply(game::net::SC_PACK_PLAYER_LOTTERY_RS1& rs) {
  auto results = emptiedResults();
  Draw d = takeDraw();
  applyWinnings(*rs.moAward, *results);
  deductCost(d);
  if (d.bigType == enums::ChouJiangBigType::SHOP_CARD) {
    frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kCardDrawTask);
  } else if (d.bigType == enums::ChouJiangBigType::SHOP_OTHER) {
    frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kOtherDrawTask);
  }
  closeWaiting();
  if (d.kind == keys::kPrizeWheelKind) {
    if (d.ok) d.ok();
  } else {
    openPanel(rs.moAward->moCardList->size(), rs.moAward->moPropsList->size());
  }
  frame::g::event().runEventBridge(keys::kCardCountChanged);
  frame::g::event().runEventBridge(keys::kQuestGoodsChanged);
}

}  // namespace

int32_t GetRewardMsgCount::idReward() { return LoginHandlers::current().state<LastDraw>().kind; }


void GetRewardMsgCount::sendGetRewardReq(int32_t type, int32_t drawKind, int32_t times, std::function<void()> ok,
                                         std::function<void()> fail) {
  Draw d;
  d.kind = drawKind;
  d.times = times;
  d.ok = std::move(ok);
  d.fail = std::move(fail);
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_LOTTERY_RQ1>();
  rq->miLotteryType = static_cast<uint32_t>(type);
  rq->miLotteryTypeID = static_cast<uint32_t>(drawKind);
  rq->miLotteryTimes = static_cast<uint32_t>(times);
  const auto row = all().read().lotteryTypeData().getItem("Lottery_typeid", drawKind);
  if (!row) {
    // A kind the tables do not know has no price to take off: nothing is sent.
    log("unknown kind " + std::to_string(drawKind));
    if (d.fail) d.fail();
    return;
  }
  LoginHandlers::current().state<LastDraw>().kind = drawKind;
  d.bigType = row->bigtype();
  d.costType = row->costtype();
  d.cost = times == 1 ? row->costnum() : times == 10 ? row->tencostnum() : 0;
  draw() = std::move(d);
  // The overlay first: a request that fails at once must find it open to close it.
  frame::g::event().runEventBridge(keys::kOpenWaiting, keys::kDrawWaiting, kWaitingMs, false);
  request(rq, kDrawOptions, nullptr, onReply, onNotAccepted);
}

}  // namespace handle

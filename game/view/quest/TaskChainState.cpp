/*
 * Keeps the progress of the two task chains in the shared info models and applies server replies
 * to it. The small accessors choose the sect or guild fields by view, so callers handle both
 * chains through the same int64 values. A task reply is counted, the next task stored, and the
 * outcome returned for the screen to show. A purchase reply updates only the guild chain.
 */
#include "game/view/quest/TaskChainState.h"

#include <algorithm>
#include <string>

#include "engine/display/DisplayObject.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/control/ControlKeys.h"
#include "game/handle/AwardDataManager.h"
#include "game/model/info_arena.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/rules/progression/QuestRules.h"
#include "game/net/guild.h"
#include "game/net/task.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/quest/QuestKeys.h"

namespace vars = model::progression::vars;

namespace view::quest {
namespace {

namespace net = game::net;

// One positive count of the three is enough; the award's other fields are not looked at.
bool awardHolds(const net::Stru_AWARD_INFO& award) {
  return award.miAwardValueCount > 0 || award.miCardCount > 0 || award.miPropsCount > 0;
}

}  // namespace

int64_t chainTask(ChainView view) {
  auto info = services().info();
  return view == ChainView::Sect ? static_cast<int64_t>(info.sect().cur_task_id()) : info.indexTemp().alliance_task_id();
}

int32_t chainState(ChainView view) {
  auto info = services().info();
  return view == ChainView::Sect ? info.sect().cur_task_state() : info.indexTemp().alliance_task_state();
}

// The sect id is stored unsigned, so a negative id is clamped to 0 first: -1 would otherwise read
// back as 4294967295 and pass for a running task. The guild id is signed and keeps its sign.
void setChainTask(ChainView view, int64_t id, int32_t state) {
  auto info = services().info();
  if (view == ChainView::Sect) {
    info.sect().setCur_task_id(static_cast<uint32_t>(std::max<int64_t>(0, id)));
    info.sect().setCur_task_state(state);
  } else {
    info.indexTemp().setAlliance_task_id(static_cast<int32_t>(id));
    info.indexTemp().setAlliance_task_state(state);
  }
}

int64_t chainEnded(ChainView view) {
  auto info = services().info();
  return view == ChainView::Sect ? static_cast<int64_t>(info.sect().sect_task_num()) : info.indexTemp().alliance_task_num();
}

int64_t chainCap(ChainView view) {
  if (view == ChainView::Guild) return services().info().indexTemp().max_alliance_task_num();
  return model::progression::sectAllowance(services().clientVarInteger(vars::kSectCount));
}

// The caller passes the task that was running, since the stored id is overwritten here. A wrong
// quiz answer is counted as ended and moves the chain on just like a right one; only the outcome's
// kind and gains differ.
ChainOutcome applyTaskReply(ChainView view, int64_t current, net::SC_PACK_PLAYER_COMPLETE_TASK_TYPE_RS& rs) {
  ChainOutcome out{.nextId = rs.miNextTaskID};
  log(frame::LogType::_SocketInfo, "next " + std::to_string(out.nextId));
  // With no task running, the reply only hands one out, so nothing is counted, no event is raised
  // and no award is applied.
  if (current <= 0) {
    setChainTask(view, out.nextId, 0);
    return out;
  }
  auto read = services().read();
  const auto endedRow =
      read ? read->questInfo().getItem("task_id", rt::Value(static_cast<int32_t>(current))) : std::nullopt;
  auto info = services().info();
  const auto counted = model::progression::countEnded(chainEnded(view), chainCap(view));
  if (view == ChainView::Sect) {
    frame::g::event().runEventBridge(game::control::keys::kQuestHandFinish, rt::Value(keys::kHandFinishSect));
    info.sect().setSect_task_num(static_cast<uint32_t>(counted));
  } else {
    info.indexTemp().setAlliance_task_num(static_cast<int32_t>(counted));
    frame::g::event().runEventBridge(game::control::keys::kQuestHandFinish, rt::Value(keys::kHandFinishGuild));
  }
  setChainTask(view, out.nextId, 0);
  const net::Stru_AWARD_INFO award = rs.moAward ? *rs.moAward : net::Stru_AWARD_INFO{};
  // An empty award answers a wrong answer.
  if (endedRow && endedRow->answer_type() > 0 && !awardHolds(award)) {
    out.kind = ChainOutcome::Kind::Wrong;
    return out;
  }
  out.kind = ChainOutcome::Kind::Ended;
  out.gains = handle::applyAward(award);
  return out;
}

void applyTasksBought(const net::SC_PACK_GUILD_BUY_TASK_RS& rs, const std::optional<model::BangpaiRenwuJiageModel>& price,
                      const handle::GainsPanel& panel) {
  auto info = services().info();
  // Both numbers are totals from the server that replace the stored ones, so they must not be
  // added up here.
  info.indexTemp().setMax_alliance_task_num(rs.miMaxCount);
  info.indexTemp().setAlliance_already_buy(rs.miBuyCount);
  services().tips(keys::kTextBought);
  if (rs.moAward) view::applyAward(*rs.moAward, panel);
  if (!price) return;
  auto user = info.user();
  if (price->type() == model::progression::kPriceSilver) user.setGold(user.gold() + price->price1());
  if (price->type() == model::progression::kPriceIngots) user.setRmb(user.rmb() + price->price1());
}

}  // namespace view::quest

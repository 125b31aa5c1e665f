/*
 * Sends quest claims, applies the replies to the task records and the engine's id sets, and keeps
 * the finished and opened quests a screen lists. claim(), claimAll() and exchange() all go through
 * send(); the reply runs applyClaim(), then finishRound(), which sends the next part of a long
 * claim or regathers and redraws. A record's state is 1 when opened, 2 when finished, 3 when
 * claimed and 0 when refused or shut out. State writes go through setState(), whose notes in
 * written_ let regather() update the lists without reading every record.
 */
#include "game/view/quest/PrizeFlow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/app/MainFrame.h"
#include "game/app/TaskController.h"
#include "game/control/ControlKeys.h"
#include "game/control/ControlTask.h"
#include "game/handle/AwardDataManager.h"
#include "game/handle/HandleKeys.h"
#include "game/handle/Request.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/QuestClaim.h"
#include "game/model/rules/progression/QuestRules.h"
#include "game/net/task.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewSprite.h"
#include "game/view/quest/QuestKeys.h"

namespace view::quest {
namespace {

std::vector<int32_t> toIds(const std::vector<uint32_t>& list) { return {list.begin(), list.end()}; }

}  // namespace

// Null when there is no main frame, no controller of that name, or one of another type;
// QuestLists::of() then falls back to standalone sets.
std::shared_ptr<game::control::ControlTask> questEngine() {
  auto frame = app::AllData::getInstance().mainFrame();
  if (!frame) return nullptr;
  auto c = std::dynamic_pointer_cast<app::TaskController>(frame->controller("controlTask"));
  return c ? c->task() : nullptr;
}

QuestLists QuestLists::of(const std::shared_ptr<game::control::ControlTask>& engine) {
  if (!engine) return standalone();
  // The sets are shared with the engine, so a claim applied here is seen there at once. The engine
  // itself is held weakly: evaluate does not keep it alive and does nothing once it is gone.
  std::weak_ptr<game::control::ControlTask> weak = engine;
  QuestLists l{engine->m_alreadyOpenVector, engine->m_alreadyFinishVector, engine->m_finishVector,
               engine->m_allCanFinishVector, engine->m_blackListVector, {}};
  l.evaluate = [weak](int32_t taskId) {
    auto e = weak.lock();
    if (!e) return;
    auto it = e->m_finishIdObj.find(taskId);
    if (it == e->m_finishIdObj.end()) return;
    // The types are copied out first, so no iterator into the engine's map is in use while the
    // evaluators run. Type 5 runs "finish5".
    std::vector<int32_t> types;
    for (const auto& entry : it->second.lib) types.push_back(entry.condition.condition_type());
    for (int32_t type : types) e->runEvaluator("finish" + std::to_string(type));
  };
  return l;
}

// Empty sets and no evaluate function, which is why applyClaim() tests it before calling.
QuestLists QuestLists::standalone() {
  using game::control::TaskIdSet;
  return {std::make_shared<TaskIdSet>(), std::make_shared<TaskIdSet>(), std::make_shared<TaskIdSet>(),
          std::make_shared<TaskIdSet>(), std::make_shared<TaskIdSet>(), {}};
}

// The flow must be owned by a shared_ptr, as send() calls shared_from_this().
std::shared_ptr<PrizeFlow> PrizeFlow::create(std::weak_ptr<PrizeScreens> screens, QuestLists lists) {
  return std::shared_ptr<PrizeFlow>(new PrizeFlow(std::move(screens), std::move(lists)));
}

PrizeFlow::PrizeFlow(std::weak_ptr<PrizeScreens> screens, QuestLists lists)
    : screens_(std::move(screens)), lists_(std::move(lists)) {}

// -1 means no tab: such a quest still enters the gathered lists but is counted in none of the
// tabs.
int PrizeFlow::tabOf(const model::QuestInfoModel& quest) {
  switch (quest.play_id()) {
    case 0: {
      const int32_t tab = model::progression::questTab(quest);
      return tab == 0 || tab == 1 ? tab : -1;
    }
    case 3: return 2;
    default: return -1;
  }
}

namespace {

// How many times a task record's field was changed, by anyone.
uint64_t taskWrites() { return model::TasksModel::modelClass().writes(); }

}  // namespace

// A miss is remembered too: an id without a quest row leaves an empty entry and is not looked up
// again. The entry holds no list position; the callers set that on their own copies.
const std::optional<PrizeFlow::Listed>& PrizeFlow::questOf(int32_t taskId, const model::QuestInfoModel_Table& quests) {
  auto [at, fresh] = known_.try_emplace(taskId);
  if (fresh) {
    if (auto row = quests.getItem("task_id", rt::Value(taskId))) at->second = Listed{taskId, tabOf(*row)};
  }
  return at->second;
}

// The whole reading. The lists are cleared first, so without a read model or task list they stay
// empty, and the reset gatheredFrom_ makes the next regather() a whole one as well.
void PrizeFlow::gather() {
  finished_.clear();
  opened_.clear();
  finishedIn_ = {};
  openedIn_ = {};
  gatheredFrom_.reset();
  // A claim still on its way keeps the old notes. What it writes later is missing from the new
  // ones, so the write counts disagree and regather() reads everything again.
  written_ = std::make_shared<Written>();
  auto read = services().read();
  if (!read) return;
  const auto& quests = read->questInfo();
  const auto tasks = services().info().allTaskList().getArray();
  if (!tasks) return;
  const auto& items = std::as_const(*tasks).items();
  model::TasksModel task;  // one view, moved from record to record
  for (size_t i = 0; i < items.size(); ++i) {
    auto object = items[i].objectRef();
    if (!object) continue;
    task.setObject(std::move(object));
    const uint32_t state = task.model();
    if (state != 1 && state != 2) continue;
    const auto& quest = questOf(static_cast<int32_t>(task.id()), quests);
    if (!quest) continue;
    (state == 2 ? finished_ : opened_).push_back({quest->taskId, quest->tab, i});
    if (quest->tab >= 0) ++(state == 2 ? finishedIn_ : openedIn_)[static_cast<size_t>(quest->tab)];
  }
  // The marks by which regather() knows that the list is still the one read here: the same array,
  // version and length, and the total of record writes.
  gatheredFrom_ = tasks;
  gatheredVersion_ = tasks->version();
  gatheredSize_ = items.size();
  gatheredWrites_ = taskWrites();
}

// Gives the same lists as gather(), but touches just the records this flow wrote, provided nothing
// else changed. With 100 writes at the last gathering and 3 noted since, the total must be 103; at
// 104 someone else wrote too, and all is read again.
void PrizeFlow::regather() {
  const auto tasks = services().info().allTaskList().getArray();
  auto read = services().read();
  const Written& written = *written_;
  if (!tasks || !read || gatheredFrom_.lock() != tasks || tasks->version() != gatheredVersion_ ||
      tasks->size() != gatheredSize_ || taskWrites() != gatheredWrites_ + written.writes)
    return gather();
  // Only the records written here changed: each is found once in the list and read as it now stands.
  std::vector<const rt::Object*> mine;
  // Sorted for the binary search below, and without duplicates, since one reply may write a record
  // twice, such as claimed and then opened again. The notes own the records, so the bare pointers
  // stay valid.
  mine.reserve(written.records.size());
  for (const auto& r : written.records) mine.push_back(r.get());
  std::sort(mine.begin(), mine.end());
  mine.erase(std::unique(mine.begin(), mine.end()), mine.end());
  struct Change {
    size_t at;
    uint32_t state;
    std::optional<Listed> quest;
  };
  std::vector<Change> changes;
  const auto& items = std::as_const(*tasks).items();
  const auto& quests = read->questInfo();
  model::TasksModel task;
  // Walked in list order, so changes comes out sorted by position, which the merge below relies
  // on.
  for (size_t i = 0; i < items.size() && !mine.empty(); ++i) {
    const rt::Object* o = items[i].asObject();
    if (!o || !std::binary_search(mine.begin(), mine.end(), o)) continue;
    task.setObject(items[i].objectRef());
    const uint32_t state = task.model();
    std::optional<Listed> quest;
    // A record in another state gets no quest, so the merge drops its old entry and adds none.
    if (state == 1 || state == 2) quest = questOf(static_cast<int32_t>(task.id()), quests);
    if (quest) quest->at = i;
    changes.push_back({i, state, std::move(quest)});
  }
  // Each list loses the entries of the records changed and takes those now in its state, in list order.
  auto apply = [&](std::vector<Listed>& list, std::array<size_t, kTabs>& in, uint32_t state) {
    // For by = -1 the cast wraps to the largest size_t, and the unsigned addition wraps back to
    // one less.
    auto count = [&](const Listed& q, int by) {
      if (q.tab >= 0) in[static_cast<size_t>(q.tab)] += static_cast<size_t>(by);
    };
    // A merge of two runs sorted by position. With entries at 2, 5 and 9, record 5 now claimed and
    // record 7 now in this list's state, the result is 2, 7, 9.
    std::vector<Listed> next;
    next.reserve(list.size() + changes.size());
    auto c = changes.begin();
    auto take = [&](const Change& ch) {
      if (ch.state != state || !ch.quest) return;
      next.push_back(*ch.quest);
      count(*ch.quest, 1);
    };
    for (const Listed& q : list) {
      bool changed = false;
      for (; c != changes.end() && c->at <= q.at; ++c) {
        // A record that changed but kept its state is taken afresh and its old entry dropped, so
        // its tab's count goes up and down by one.
        changed = changed || c->at == q.at;
        take(*c);
      }
      if (changed) count(q, -1);
      else next.push_back(q);
    }
    // Changed records that stand behind the last old entry.
    for (; c != changes.end(); ++c) take(*c);
    list = std::move(next);
  };
  apply(finished_, finishedIn_, 2);
  apply(opened_, openedIn_, 1);
  gatheredWrites_ = taskWrites();
  // Fresh notes come last, because written still refers to the old ones. Version and length need
  // no update: they were checked equal above.
  written_ = std::make_shared<Written>();
}

// A state set past this function would still raise the write total without being noted, and so
// cost a whole gathering.
void PrizeFlow::setState(Written& written, model::TasksModel& task, uint32_t state) {
  const uint64_t before = taskWrites();
  task.setModel(state);
  // One write is this one; anything more was written by someone else, and the next gathering is whole.
  if (taskWrites() != before + 1) return;
  ++written.writes;
  // Holding the record keeps it alive until regather() has looked for it in the list.
  written.records.push_back(task.getObject());
}

// An id without a task record is passed over in silence.
void PrizeFlow::setState(Written& written, int32_t taskId, uint32_t state) {
  if (auto task = services().info().allTaskList().getItem("id", rt::Value(taskId))) setState(written, *task, state);
}

void PrizeFlow::claim(int32_t taskId) {
  // A quest on the black list is not sent again; its record goes to state 0 instead.
  if (lists_.blackList->has(taskId)) return setState(*written_, taskId, 0);
  // Set before send(), which copies curId_ into the claim, and put back if nothing was sent, so
  // that a claim already under way keeps its own id.
  const int32_t was = std::exchange(curId_, taskId);
  if (!send({taskId}, {})) {
    curId_ = was;
    return;
  }
  log(frame::LogType::_UserAction, std::string(keys::kLogSent) + std::to_string(taskId));
}

// True when a request went out. Quests the plan excludes are set to state 0 even if nothing is
// left to send.
bool PrizeFlow::claimAll() {
  auto read = services().read();
  if (!read) return false;
  auto plan = model::progression::claimAllPlan(lists_.finish->ids(), lists_.blackList->ids(), read->questInfo(),
                                               read->questCondition());
  for (int32_t id : plan.excluded) {
    setState(*written_, id, 0);
    log(frame::LogType::_UserAction, std::string(keys::kLogExcluded) + std::to_string(id));
  }
  // Checked before batches.front(), which needs at least one batch.
  if (plan.send.empty()) return false;
  auto batches = model::progression::claimBatches(plan.send);
  std::vector<int32_t> first = std::move(batches.front());
  batches.erase(batches.begin());
  const int32_t was = curId_;
  // 0 stands for a claim of all; applyClaim() takes handed-in items away for a current id above 0.
  curId_ = 0;
  // The second tap of a double tap on the button claims nothing more, whatever the first left finished.
  if (!send(std::move(first), {})) {
    curId_ = was;
    return false;
  }
  // Stored after the first part was accepted, so a tap that is turned down does not replace the
  // remaining parts of a claim under way. With three batches two wait here, and the log says x3.
  pending_ = std::move(batches);
  if (!pending_.empty())
    log(frame::LogType::_UserAction, std::string(keys::kLogSentAll) + " x" + std::to_string(pending_.size() + 1));
  log(frame::LogType::_UserAction, std::string(keys::kLogSentAll));
  frame::g::event().runEventBridge(game::control::keys::kCloseGuide);
  return true;
}

void PrizeFlow::exchange(int32_t taskId, std::vector<HandIn> items) {
  const int32_t was = std::exchange(curId_, taskId);
  // The request carries each item's type and server id but not its count; the copy here keeps the
  // count for the deduction after the reply.
  handIns_ = items;
  if (!send({taskId}, std::move(items))) {
    curId_ = was;
    handIns_.clear();
    return;
  }
  log(frame::LogType::_UserAction, std::string(keys::kLogSentExchange) + std::to_string(taskId));
}

// False means that the screen's send turned the tap down and nothing went out; the callers then
// restore curId_. byTap is false for the later parts of a claim of all, which no tap starts.
bool PrizeFlow::send(std::vector<int32_t> ids, std::vector<HandIn> items, bool byTap) {
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_COMPLETE_TASK_RQ1>();
  for (int32_t id : ids) rq->miCompleteTaskIDList->push_back(static_cast<uint32_t>(id));
  for (const auto& item : items) {
    auto r = std::make_shared<game::net::Stru_CL_TASK_NEED_PROPS>();
    r->miPropsType = item.type;
    r->miPropsID = item.serverId;
    rq->miNeedPropsList->push_back(r);
  }
  // The claim reaches the task records and the engine's lists whatever became of the screen; the flow then
  // goes on while it stands.
  Claim claim{lists_, ids, curId_, std::move(handIns_), written_};
  // The vector was moved from; clearing it gives it a definite empty state for the next claim.
  handIns_.clear();
  auto self = shared_from_this();
  // Bound weakly: if the flow is gone when the reply comes, applyClaim() still runs on the claim's
  // own copies and this step falls away.
  auto next = rt::bindWeak(self, &PrizeFlow::finishRound);
  const auto screen = screens_.lock();
  const handle::GainsPanel panel{.on = std::dynamic_pointer_cast<rt::DisplayObject>(screen)};
  auto apply = [claim = std::move(claim), next, panel](game::net::SC_PACK_PLAYER_COMPLETE_TASK_RS1& rs) {
    // Before next(), because finishRound() rebuilds the lists from the states written here.
    applyClaim(claim, rs, panel);
    next();
  };
  // A refusal also leaves its line and ends the round; a lost claim says that its outcome is unknown (the
  // default reaction).
  auto fault = [next](const handle::RequestFault& fault) {
    ViewSprite::faults(keys::kLogFailed)(fault);
    if (fault.refused()) {
      log(frame::LogType::_SocketInfo, std::string(keys::kLogResult) + std::to_string(fault.result));
      // Waiting parts go on after a refusal too, as finishRound() sends the next one.
      next();
    } else if (fault.why == handle::RequestFailure::ShortBody || fault.why == handle::RequestFailure::NoReply) {
      log(frame::LogType::_ErrorLog, std::string(keys::kLogFailed));
    }
  };
  // A tap's claim goes by its screen's send, which sends a double tap's once; the rest of a long claim of
  // all is the flow's own.
  // Set before calling out: an ending that comes at once finds it.
  auto before = std::exchange(sent_, std::move(ids));
  if (auto sprite = byTap ? std::dynamic_pointer_cast<ViewSprite>(screen) : nullptr) {
    if (sprite->send(rq, {.changesState = true}, {.apply = std::move(apply), .fault = std::move(fault)})) return true;
    // Puts back the ids of the claim that was already under way.
    sent_ = std::move(before);
    return false;
  }
  handle::request(rq, {.changesState = true}, nullptr, std::move(apply), std::move(fault));
  return true;
}

// Without a task record the sets are left as they are too, so record and sets change together.
void PrizeFlow::markDone(const Claim& claim, int32_t taskId) {
  const QuestLists& lists = claim.lists;
  auto task = services().info().allTaskList().getItem("id", rt::Value(taskId));
  if (!task) return;
  setState(*claim.written, *task, 3);
  log(frame::LogType::_UserAction, std::string(keys::kLogDone) + std::to_string(taskId));
  lists.alreadyFinish->add(taskId);
  lists.finish->remove(taskId);
  lists.alreadyOpen->remove(taskId);
}

// The order counts: the award first, then the refusals, so that the claimed quests can be told
// from them, then the items handed in, and last the quests opened next, which may include one just
// claimed.
void PrizeFlow::applyClaim(const Claim& claim, game::net::SC_PACK_PLAYER_COMPLETE_TASK_RS1& rs,
                           const handle::GainsPanel& panel) {
  const QuestLists& lists = claim.lists;
  log(frame::LogType::_SocketInfo, std::string(keys::kLogResult) + std::to_string(rs.miResult));
  if (rs.moAward) view::applyAward(*rs.moAward, panel);
  const std::vector<int32_t> refused = toIds(*rs.miCompleteFailTaskIDList);
  if (!refused.empty()) {
    // The black list holds the latest refusals: a reply with refusals replaces it, one without
    // leaves it as it was.
    lists.blackList->clear();
    for (int32_t id : refused) lists.blackList->add(id);
    log(frame::LogType::_UserAction, std::string(keys::kLogRefused) + std::to_string(refused.size()));
    for (int32_t id : refused) {
      auto task = services().info().allTaskList().getItem("id", rt::Value(id));
      if (!task) continue;
      setState(*claim.written, *task, 0);
      lists.finish->remove(id);
      lists.alreadyFinish->remove(id);
    }
  }
  // Exactly the quests sent and not refused are claimed.
  for (int32_t id : model::progression::claimedIds(claim.sent, refused)) markDone(claim, id);
  bool cardsGone = false;
  // Items go for a single exchange that was not refused. They are taken from the local models here
  // by the claim's own copy.
  if (claim.current > 0 && !claim.handIns.empty() && !lists.blackList->has(claim.current)) {
    auto info = services().info();
    for (const auto& item : claim.handIns) {
      if (item.type == 1) {
        // The deletion stands left of the ||, so it runs for each card even when cardsGone is
        // already true.
        cardsGone = info.roleCard().delItem("serverId", rt::Value(item.serverId)).has_value() || cardsGone;
      } else if (item.type == 7) {
        auto stack = info.props().getItem("serverId", rt::Value(item.serverId));
        if (!stack) continue;
        // Signed 64-bit, so handing in more than the stack holds gives a negative number instead
        // of wrapping. The sign of count does not matter: 10 less 3 or -3 leaves 7, and 10 less 10
        // removes the stack.
        const int64_t left = static_cast<int64_t>(stack->count()) - std::llabs(item.count);
        if (left <= 0)
          info.props().delItem("serverId", rt::Value(item.serverId));
        else
          stack->setCount(static_cast<uint32_t>(left));
      }
    }
  }
  // Screens that count the cards hear of the hand-in.
  if (cardsGone) frame::g::event().runEventBridge(handle::keys::kCardCountChanged);
  // Sent once here for the claimed quests and again below, after the next ones are opened.
  frame::g::event().runEventBridge(game::control::keys::kQuestTaskChanged);
  for (uint32_t raw : *rs.moNextTaskList) {
    const auto id = static_cast<int32_t>(raw);
    auto task = services().info().allTaskList().getItem("id", rt::Value(id));
    // A quest already opened or finished keeps its state; one at 0 or 3 may open, so a quest
    // claimed by this same reply can start again.
    if (!task || (task->model() != 0 && task->model() != 3)) continue;
    lists.alreadyOpen->add(id);
    // Before the test of allCanFinish, so that the test sees the set as the evaluators leave it.
    if (lists.evaluate) lists.evaluate(id);
    if (lists.allCanFinish->has(id)) {
      setState(*claim.written, *task, 2);
      lists.finish->add(id);
      log(frame::LogType::_UserAction, std::string(keys::kLogOpenedDone) + std::to_string(id));
    } else {
      setState(*claim.written, *task, 1);
      log(frame::LogType::_UserAction, std::string(keys::kLogOpened) + std::to_string(id));
    }
  }
  frame::g::event().runEventBridge(game::control::keys::kQuestTaskChanged);
  // After both the claims and the openings, so the count includes quests that opened already
  // finished.
  services().info().setCanFinishTasks(static_cast<uint32_t>(lists.finish->size()));
}

// -1 means that no claim is under way. The lists are rebuilt and the screen redrawn once, after
// the last part; until then the writes of the earlier parts add up in written_.
void PrizeFlow::finishRound() {
  curId_ = -1;
  sent_.clear();
  if (!pending_.empty()) {
    // The rest of a long claim of all, now that the previous part is answered.
    std::vector<int32_t> next = std::move(pending_.front());
    // Taken off the queue before sending, so the ending of this part finds the parts still to
    // come.
    pending_.erase(pending_.begin());
    curId_ = 0;
    log(frame::LogType::_UserAction, std::string(keys::kLogSentAll));
    send(std::move(next), {}, false);
    return;
  }
  regather();
  if (auto s = screens_.lock()) s->redraw();
}

}  // namespace view::quest

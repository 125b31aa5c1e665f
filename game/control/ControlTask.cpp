/*
 * Keeps quest states in step with the player's data. Condition rows are indexed by quest and by
 * condition type, and watches on model paths and bridge events run the evaluators of the types a
 * change can affect. An evaluator stores the result of each row, and judgeOpen and judgeFinish
 * turn the results into state 0 (closed), 1 (open), 2 (finishable) or 3 (finished), kept in step
 * with sets of quest ids. createTaskList has to run first, since it fills the task list and the
 * indexes; filterTaskList then applies the server's progress, and resetTask begins a new day.
 */
#include "game/control/ControlTask.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/base/Numbers.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "game/control/ControlKeys.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/info_user.h"
#include "game/model/rules/DailyRecords.h"
#include "game/model/rules/ValueKinds.h"
#include "game/model/rules/progression/QuestClaim.h"
#include "game/net/combat.h"
#include "game/net/player.h"

namespace game::control {
namespace {

using model::progression::ConditionRole;
using model::progression::PlayerFacts;

// The order in which all evaluators run; a type in neither list has no evaluator.
constexpr int32_t kOpenTypes[] = {71, 1, 2, 3, 4, 7, 10, 11, 12, 14, 15, 16, 17, 31, 61, 62, 63, 64, 72, 67, 73};
// Types such as 11 or 31 can only gate opening. Type 73 reads other quests' states, and standing
// last it sees what the earlier evaluators of the same pass changed.
constexpr int32_t kFinishTypes[] = {71, 1, 2, 3, 7, 10, 15, 61, 62, 63, 64, 72, 67, 73};
constexpr int32_t kSectTypes[] = {4};
constexpr int32_t kShareTask = 999;
constexpr int32_t kCommentTask = 989;

template <size_t N>
bool listed(const int32_t (&types)[N], int32_t type) {
  return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

const frame::LogSource& source() {
  static const frame::LogSource s = frame::LogSource::ofClass("system.ControlTask");
  return s;
}

rt::Value id(int32_t taskId) { return rt::Value(static_cast<double>(taskId)); }

// The distinct condition types of a record, in entry order.
std::vector<int32_t> typesOf(const ControlTask::IdRecords& records, int32_t taskId) {
  std::vector<int32_t> out;
  auto it = records.find(taskId);
  if (it == records.end()) return out;
  for (const auto& e : it->second.lib) {
    const int32_t type = e.values.type;
    if (std::find(out.begin(), out.end(), type) == out.end()) out.push_back(type);
  }
  return out;
}

// Rows of other types count with the result their own evaluator stored last. A quest with rows of
// types 71 and 2 passes only once both evaluators have found theirs true; a quest without a record
// passes at once.
bool allTrue(const ControlTask::IdRecords& records, int32_t taskId) {
  auto it = records.find(taskId);
  if (it == records.end()) return true;
  return std::all_of(it->second.lib.begin(), it->second.lib.end(), [](const auto& e) { return e.isTrue; });
}

void resetEntries(ControlTask::IdRecords& records, int32_t taskId) {
  if (auto it = records.find(taskId); it != records.end())
    for (auto& e : it->second.lib) e.isTrue = false;
}

// A report of a sect or guild task: the task has a condition of that type; 44 and 47 count at once, 56 only
// for the gate its first row names.
bool reportCounts(const ControlTask::TypeRecords& index, const model::QuestConditionModel_ArrayLib& table,
                  int32_t taskId, int32_t type, std::optional<int32_t> copyId) {
  // Task id 0 means that no task is current, so no report can count for it.
  if (taskId == 0) return false;
  auto t = index.find(type);
  if (t == index.end() || t->second.count(taskId) == 0) return false;
  if (type == 44 || type == 47) return true;
  return type == 56 && copyId && model::progression::stageReportCounts(table, taskId, *copyId);
}

// A missing or null copyId gives an empty result. A type 56 report then never counts, while 44 and
// 47 do not need the id.
std::optional<int32_t> copyIdOf(const rt::Value& record) {
  const rt::Object* o = record.asObject();
  const rt::Value* v = o ? o->find("copyId") : nullptr;
  if (!v || v->isNullish()) return std::nullopt;
  return v->toInt32();
}

}  // namespace

std::shared_ptr<ControlTask> ControlTask::create(model::InfoModel info, std::shared_ptr<const model::ReadModel> read,
                                                 Clock nowMs) {
  // Handlers are registered only once a shared_ptr owns the object, because registerHandlers takes
  // a weak pointer to it, which the constructor could not do yet.
  auto self = std::make_shared<ControlTask>(std::move(info), std::move(read), std::move(nowMs));
  self->registerHandlers();
  return self;
}

ControlTask::ControlTask(model::InfoModel info, std::shared_ptr<const model::ReadModel> read, Clock nowMs)
    : info_(std::move(info)), read_(std::move(read)), clock_(std::move(nowMs)) {
  filterNewTask();
  if (!read_) return;
  // Rows with action_type 1 are conditions to open a quest and those with 2 are conditions to
  // finish it. Without a read model both lists stay empty and createTaskList does nothing.
  for (const auto& c : read_->questCondition().getList("action_type", rt::Value(1)))
    if (model::progression::openRow(c)) m_openList.push_back(c);
  for (const auto& c : read_->questCondition().getList("action_type", rt::Value(2)))
    if (model::progression::completionRow(c)) m_finishList.push_back(c);
}

// Milliseconds; the month card rules take seconds, so their callers divide by 1000.
double ControlTask::nowMs() const { return clock_ ? clock_() : frame::g::wallClockMs(); }

// --- Handlers ---

void ControlTask::watch(const char* path, std::vector<std::function<void()>> handlers) {
  // All handlers of one path go into a single function, which fixes the order they run in.
  auto run = rt::makeFunction([handlers = std::move(handlers)] {
    for (const auto& h : handlers) h();
  });
  watches_.push_back(run);
  // The setters notify the root published under the view's bridge name; before it is published, the
  // root the view holds.
  rt::Value root = frame::g::bridge().getObjByName(info_.bridgeName(), false);
  if (!root.asObject()) root = rt::Value(info_.getObject());
  frame::g::event().addEventData(root, path, run, rt::Value(sharedAs(this))).release();
}

void ControlTask::bridge(const char* key, rt::Function handler) {
  frame::g::event().addEventBridge(rt::Value(sharedAs(this)), key, handler).release();
}

void ControlTask::registerHandlers() {
  std::weak_ptr<ControlTask> weak = sharedAs(this);
  // Each handler runs the evaluators of its trigger in order while the engine lives.
  auto evaluators = [weak](std::vector<std::pair<Kind, int32_t>> list) {
    return [weak, list = std::move(list)] {
      // The pointer is locked again for each evaluator, since the one before may have run code
      // that released the last owner; the rest of the list is then dropped.
      for (const auto& [kind, type] : list) {
        auto self = weak.lock();
        if (!self) return;
        self->evaluate(kind, type);
      }
    };
  };
  auto call = [weak](void (ControlTask::*method)()) {
    return [weak, method] {
      if (auto self = weak.lock()) (self.get()->*method)();
    };
  };
  auto bridgeOf = [](std::function<void()> f) { return rt::makeFunction([f = std::move(f)] { f(); }); };
  const Kind O = Kind::Open, F = Kind::Finish;

  watch("roleCard", {evaluators({{O, 1}, {F, 1}})});
  // A card that joins or leaves the line-up changes what an exchange quest may take.
  for (const char* slot : {"team.item1", "team.item2", "team.item3", "team.item4", "team.item5", "team.item6",
                           "team.item7", "team.item8", "team.item9"})
    watch(slot, {evaluators({{F, 1}})});
  bridge(keys::kQuestGoodsChanged, bridgeOf(evaluators({{O, 2}, {O, 3}, {F, 2}, {F, 3}, {O, 7}, {F, 7}})));
  // Type 4 has no ordinary finish evaluator. Gold as a finish condition is tested only for the
  // current sect and guild tasks, by the two calls that follow the open evaluator.
  watch("user.gold", {evaluators({{O, 4}}), call(&ControlTask::sectFinish4), call(&ControlTask::allianceFinish4)});
  watch("user.rmb", {evaluators({{O, 10}, {F, 10}})});
  watch("user.prestige", {evaluators({{O, 11}})});
  watch("user.honor", {evaluators({{O, 12}})});
  watch("user.friendship", {evaluators({{O, 14}})});
  watch("user.power", {evaluators({{O, 15}, {F, 15}})});
  watch("user.energy", {evaluators({{O, 16}})});
  watch("user.exp", {evaluators({{O, 17}})});
  bridge(keys::kQuestRepeatRun, bridgeOf(evaluators({{O, 31}})));
  bridge(keys::kTopUpTotalChanged, bridgeOf(evaluators({{O, 61}, {F, 61}})));
  watch("user.wholeLoginDays", {evaluators({{O, 62}, {F, 62}})});
  watch("user.keepOnLoginDays", {evaluators({{O, 63}, {F, 63}})});
  watch("friendList", {evaluators({{O, 64}, {F, 64}})});
  watch("user.level", {evaluators({{O, 71}, {F, 71}})});
  bridge(keys::kQuestStageChanged, bridgeOf(evaluators({{O, 72}, {O, 67}, {F, 72}, {F, 67}})));
  bridge(keys::kQuestTaskChanged, bridgeOf(evaluators({{O, 73}, {F, 73}})));
  bridge(keys::kQuestMonthCardBought, bridgeOf(call(&ControlTask::finishMonthCard)));
  bridge(keys::kCreateTaskList, bridgeOf(call(&ControlTask::createTaskList)));
  bridge(keys::kQuestHandFinish, rt::makeFunction([weak](rt::Args args) {
    if (auto self = weak.lock(); self && !args.empty()) self->handFinsh(args[0].toInt32());
  }));
  bridge(keys::kQuestSectHandFinish, rt::makeFunction([weak](rt::Args args) {
    if (auto self = weak.lock(); self && !args.empty())
      self->sectHandFinsh(args[0].toInt32(), args.size() > 1 ? copyIdOf(args[1]) : std::nullopt);
  }));
  bridge(keys::kQuestAllianceHandFinish, rt::makeFunction([weak](rt::Args args) {
    if (auto self = weak.lock(); self && !args.empty())
      self->allianceHandFinsh(args[0].toInt32(), args.size() > 1 ? copyIdOf(args[1]) : std::nullopt);
  }));
}

// --- Build ---

void ControlTask::buildRecords(const std::vector<model::QuestConditionModel>& rows, IdRecords& ids,
                               TypeRecords& types) {
  ids.clear();
  types.clear();
  for (const auto& row : rows) {
    const int32_t task = row.task_id();
    auto& record = ids[task];
    record.lib.push_back({false, row, model::progression::valuesOf(row)});
    auto& typeRecord = types[row.condition_type()][task];
    typeRecord.lib.push_back(row);
    // The type index stores positions in the quest's full entry list, so a test of one type writes
    // its results where allTrue reads them. For rows of types 71, 2 and 2 the list has entries 0,
    // 1 and 2; type 71 keeps {0} and type 2 keeps {1, 2}.
    typeRecord.entries.push_back(record.lib.size() - 1);
  }
}

void ControlTask::createTaskList() {
  if (!read_) return;
  // A walk further up the call stack compares this number with the one it started with and stops
  // when they differ, because the records it points at are cleared by the rebuild.
  ++builds_;
  auto tasks = info_.allTaskList();  // publishes the list's slot
  for (int32_t task : model::progression::taskListEntries(read_->questInfo(), read_->questCondition())) {
    model::TasksModel entry;
    entry.setId(static_cast<uint32_t>(task));
    // Each quest starts closed; the evaluators or the server's progress raise it later.
    entry.setModel(0);
    entry.setTimes(0);
    tasks.addItem(entry);
  }
  buildQuestRecords();
}

void ControlTask::buildQuestRecords() {
  buildRecords(m_openList, m_openIdObj, m_openCdObj);
  buildRecords(m_finishList, m_finishIdObj, m_finishCdObj);
  // An exchange quest's card and fragment rows count what its hand-in would take.
  for (auto& [task, record] : m_finishIdObj) {
    auto quest = read_->questInfo().getItem("task_id", rt::Value(task));
    if (!quest || !model::progression::exchangeQuest(*quest)) continue;
    for (auto& e : record.lib) e.values.exchange = true;
  }
  // The order of insertion here is the order in which evaluate visits quests when it tests open
  // conditions.
  m_canOpenVector->clear();
  for (const auto& row : m_openList) m_canOpenVector->add(row.task_id());
  // Finishable results belong to the old records and go with them. The sets of open and finished
  // quests are left as they are by a rebuild.
  m_allCanFinishVector->clear();
  std::vector<model::QuestConditionModel> sectRows;
  for (const auto& c : read_->questCondition().getList("action_type", rt::Value(2)))
    if (model::progression::sectRow(c)) sectRows.push_back(c);
  // The same rows twice, with entries of their own: sect and guild results stay apart.
  buildRecords(sectRows, m_sectFinshIdObj, m_sectFinshCdObj);
  buildRecords(sectRows, m_allianceFinshIdObj, m_allianceFinshCdObj);
}

// m_canOpenVector is not cleared here: it follows from the condition rows alone, and
// buildQuestRecords refills it.
void ControlTask::filterNewTask() {
  m_alreadyOpenVector->clear();
  m_allCanFinishVector->clear();
  m_finishVector->clear();
  m_alreadyFinishVector->clear();
  m_blackListVector->clear();
}

// --- Judging ---

model::TasksModel_ArrayLib& ControlTask::tasks() const {
  // The view is laid over the array the root holds at this moment, so a list that was replaced is
  // picked up by the next call.
  return tasks_.over(info_.get("allTaskList").arrayRef());
}

std::optional<model::TasksModel> ControlTask::taskEntry(int32_t taskId) const {
  return tasks().getItem("id", id(taskId));
}

// The model gets only the number of finishable quests, so a change to m_finishVector shows there
// only after this call.
void ControlTask::publish() { info_.setCanFinishTasks(static_cast<uint32_t>(m_finishVector->size())); }

// met is the result for one condition type. Opening needs every row of the quest to hold and a
// quest that is neither finished nor blacklisted, while a single failed type is enough to close an
// open one.
void ControlTask::judgeOpen(int32_t taskId, bool met) {
  if (met) {
    if (!allTrue(m_openIdObj, taskId)) return;
    if (m_alreadyFinishVector->has(taskId) || m_blackListVector->has(taskId)) return;
    auto task = taskEntry(taskId);
    if (!task || task->model() == 3) return;
    // Its finish conditions are tested again only when it was open already: a quest that opens now is
    // finishable at once when an earlier test found it so, else from the next test of its conditions.
    if (m_alreadyOpenVector->has(taskId)) {
      const uint64_t build = builds_;
      // typesOf returns a list of its own, so the loop stays valid even when judgeFinish sets off
      // a rebuild. Types without a finish evaluator are passed over and keep their stored result.
      for (int32_t type : typesOf(m_finishIdObj, taskId)) {
        if (builds_ != build || !m_alreadyOpenVector->has(taskId)) break;
        if (!listed(kFinishTypes, type)) continue;
        if (auto finishMet = test(Kind::Finish, type, taskId, factsFor(type), nowMs())) judgeFinish(taskId, *finishMet);
      }
      // A rebuild or a close while they ran leaves nothing to open here.
      if (builds_ != build || !m_alreadyOpenVector->has(taskId)) return;
      // The entry is fetched again because the finish tests may have changed its state or the list
      // since the first look-up.
      task = taskEntry(taskId);
      if (!task || task->model() == 3) return;
    }
    if (m_allCanFinishVector->has(taskId)) {
      task->setModel(2);
      m_finishVector->add(taskId);
    } else {
      task->setModel(1);
    }
    m_alreadyOpenVector->add(taskId);
    publish();
    return;
  }
  if (!m_alreadyOpenVector->has(taskId)) return;
  // Closing leaves m_allCanFinishVector alone, so a quest that was finishable goes from 0 straight
  // back to 2 when it opens again. State 3 is final here and is not lowered.
  if (auto task = taskEntry(taskId); task && task->model() != 3) task->setModel(0);
  m_alreadyOpenVector->remove(taskId);
  m_finishVector->remove(taskId);
  publish();
}

void ControlTask::judgeFinish(int32_t taskId, bool met) {
  if (met) {
    if (!allTrue(m_finishIdObj, taskId)) return;
    // The result is noted even while the quest is closed, for judgeOpen to use later; the state
    // itself changes only for an open quest.
    m_allCanFinishVector->add(taskId);
    if (!m_alreadyOpenVector->has(taskId) || m_alreadyFinishVector->has(taskId)) return;
    if (auto task = taskEntry(taskId); task && task->model() != 3) {
      task->setModel(2);
      m_finishVector->add(taskId);
    }
    publish();
    return;
  }
  // A failed test of a quest that was not finishable changes nothing, so the model is not written.
  if (!m_allCanFinishVector->has(taskId)) return;
  // Only state 2 falls back to 1. A closed or finished quest keeps its state, and the quest stays
  // in the open set.
  if (auto task = taskEntry(taskId); task && task->model() == 2) task->setModel(1);
  m_allCanFinishVector->remove(taskId);
  m_finishVector->remove(taskId);
  publish();
}

// --- Evaluators ---

PlayerFacts ControlTask::factsFor(int32_t type) const {
  // Only the facts the given type needs are filled in. Some of them are functions that refer to
  // views held by this object, so the result must not outlive it.
  PlayerFacts p;
  // Read through an unbound view of the record the root holds now: reads need no path look-up.
  const model::UserModel user(info_.get("user").objectRef(), info_.bridgeName(), "");
  // Cards and stacks are counted when the function is called, not when the facts are gathered, so
  // rows that never ask cost nothing.
  auto handInHeld = [info = info_](const model::progression::ConditionValues& row) {
    using namespace model::progression;
    return !exchangeNeed(row, heldCards(info), heldStacks(info)).isShort;
  };
  switch (type) {
    case 1:
      // -1 stands for a card the player does not hold, which keeps it apart from a held card of
      // level 0. Stacks and quests use -1 in the same way.
      p.firstCardLevel = [&cards = cards_.over(info_.get("roleCard").arrayRef())](int32_t plan) -> int64_t {
        auto card = cards.getItem("planId", rt::Value(plan));
        return card ? static_cast<int32_t>(card->level()) : -1;
      };
      p.handInHeld = handInHeld;
      break;
    case 2: case 3: case 7:
      p.firstStackCount = [&props = props_.over(info_.get("props").arrayRef())](int32_t plan) -> int64_t {
        auto item = props.getItem("planId", rt::Value(plan));
        return item ? static_cast<int32_t>(item->count()) : -1;
      };
      if (type == 7) p.handInHeld = handInHeld;
      break;
    case 61: p.boughtPremium = user.buyedRmb(); break;
    case 62: p.loginDays = user.wholeLoginDays(); break;
    case 63: p.loginStreak = user.keepOnLoginDays(); break;
    case 64: {
      auto friends = info_.get("friendList").arrayRef();
      p.friends = friends ? static_cast<int64_t>(friends->size()) : 0;
      break;
    }
    case 67: case 72:
      // A gate without a record rates 0, not -1.
      p.stageRating = [&gates = gates_.over(info_.copy().get("serverInfo").arrayRef())](int32_t gate) -> int64_t {
        auto record = gates.getItem("id", rt::Value(gate));
        return record ? static_cast<int32_t>(record->quality()) : 0;
      };
      break;
    case 71: p.level = user.level(); break;
    case 73:
      // The state is read from the list at each call, so a quest judged earlier in the same walk
      // already shows its new state to the quests after it.
      p.questState = [&tasks = tasks()](int32_t quest) -> int32_t {
        auto entry = tasks.getItem("id", id(quest));
        return entry ? static_cast<int32_t>(entry->model()) : -1;
      };
      break;
    default:
      // The remaining types compare a plain player value, which is read by the name the value
      // table gives. A type that is not in the table, or whose value is held elsewhere, leaves the
      // facts empty.
      if (const auto* row = model::rules::valueKind(type); row && row->holder == model::rules::ValueHolder::Player)
        p.held[type] = rt::clampedWholeNumber<int64_t>(user.get(row->shown).toNumber());
      break;
  }
  return p;
}

void ControlTask::evaluate(Kind kind, int32_t type) {
  const bool opening = kind == Kind::Open;
  if (!(opening ? listed(kOpenTypes, type) : listed(kFinishTypes, type))) return;
  TypeRecords& index = opening ? m_openCdObj : m_finishCdObj;
  IdRecords& records = opening ? m_openIdObj : m_finishIdObj;
  // An open pass walks every quest with open conditions, but a finish pass walks only quests that
  // are open now, so closed quests are not tested for finishing.
  TaskIdSet& walked = opening ? *m_canOpenVector : *m_alreadyOpenVector;
  auto byType = index.find(type);
  if (byType == index.end()) return;
  // The quests to visit, in the set's order. Records keep their places until the next build, which the
  // walk checks for after every call-out.
  struct Visit {
    uint64_t order;
    int32_t task;
    const TypeRecord* rows;
    ConditionRecord* record;
  };
  std::vector<Visit> visits;
  visits.reserve(byType->second.size());
  for (auto& [task, rows] : byType->second) {
    auto order = walked.orderOf(task);
    auto record = records.find(task);
    if (order && record != records.end()) visits.push_back({*order, task, &rows, &record->second});
  }
  if (visits.empty()) return;
  // The type index has an order of its own, so the visits are sorted by their place in the walked
  // set. This matters because judging one quest can affect the next.
  std::sort(visits.begin(), visits.end(), [](const Visit& a, const Visit& b) { return a.order < b.order; });
  // Facts and time are taken once for the walk, so every quest in it is measured against the same
  // moment.
  const PlayerFacts facts = factsFor(type);
  const double now = nowMs();
  const ConditionRole role = opening ? ConditionRole::Open : ConditionRole::Completion;
  const uint64_t build = builds_;
  for (const Visit& visit : visits) {
    // A judging step may have rebuilt the records or taken the quest out of the set.
    if (builds_ != build) return;
    if (!walked.has(visit.task)) continue;
    const bool met = testEntries(*visit.rows, *visit.record, role, facts, now);
    if (opening) {
      judgeOpen(visit.task, met);
    } else {
      judgeFinish(visit.task, met);
    }
  }
}

// The loop does not stop at the first failure, because allTrue reads every stored result later.
// With rows that give false and then true, both are stored and the method returns false.
bool ControlTask::testEntries(const TypeRecord& rows, ConditionRecord& record, model::progression::ConditionRole role,
                              const PlayerFacts& facts, double now) {
  bool met = true;
  for (size_t entry : rows.entries) {
    auto& e = record.lib[entry];
    e.isTrue = model::progression::conditionHolds(e.values, role, facts, now);
    met = met && e.isTrue;
  }
  return met;
}

// An empty result means that the quest has no row of this type, which is not the same as false:
// judgeOpen then skips judgeFinish and leaves the finish state alone.
std::optional<bool> ControlTask::test(Kind kind, int32_t type, int32_t taskId, const PlayerFacts& facts, double now) {
  const bool opening = kind == Kind::Open;
  TypeRecords& index = opening ? m_openCdObj : m_finishCdObj;
  IdRecords& records = opening ? m_openIdObj : m_finishIdObj;
  auto byType = index.find(type);
  if (byType == index.end()) return std::nullopt;
  auto rows = byType->second.find(taskId);
  auto record = records.find(taskId);
  if (rows == byType->second.end() || record == records.end()) return std::nullopt;
  return testEntries(rows->second, record->second, opening ? ConditionRole::Open : ConditionRole::Completion, facts,
                     now);
}

void ControlTask::open(int32_t type) { evaluate(Kind::Open, type); }
void ControlTask::finish(int32_t type) { evaluate(Kind::Finish, type); }

// Open types run first because finish evaluators visit only open quests; a quest opened by the
// first loop can thus become finishable in the second.
void ControlTask::triggerCondition() {
  for (int32_t type : kOpenTypes) evaluate(Kind::Open, type);
  for (int32_t type : kFinishTypes) evaluate(Kind::Finish, type);
}

namespace {

struct EvaluatorName {
  enum Family { Open, Finish, Sect, Alliance } family;
  int32_t type;
};

// The prefix must be followed by a whole number and nothing else, and the family must list that
// type. "open71" gives Open and 71; "open", "open7x" and "finish4" give nothing, the last because
// 4 is not a finish type.
std::optional<EvaluatorName> parseName(std::string_view name) {
  static constexpr std::pair<std::string_view, EvaluatorName::Family> prefixes[] = {
      {"open", EvaluatorName::Open}, {"finish", EvaluatorName::Finish}, {"sectFinish", EvaluatorName::Sect},
      {"allianceFinish", EvaluatorName::Alliance}};
  for (const auto& [prefix, family] : prefixes) {
    if (name.substr(0, prefix.size()) != prefix) continue;
    const std::string_view digits = name.substr(prefix.size());
    int32_t type = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), type);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    const bool exists = family == EvaluatorName::Open     ? listed(kOpenTypes, type)
                        : family == EvaluatorName::Finish ? listed(kFinishTypes, type)
                                                          : listed(kSectTypes, type);
    if (!exists) return std::nullopt;
    return EvaluatorName{family, type};
  }
  return std::nullopt;
}

}  // namespace

bool ControlTask::hasEvaluator(std::string_view name) { return parseName(name).has_value(); }

bool ControlTask::runEvaluator(std::string_view name) {
  auto parsed = parseName(name);
  if (!parsed) return false;
  switch (parsed->family) {
    case EvaluatorName::Open: evaluate(Kind::Open, parsed->type); break;
    case EvaluatorName::Finish: evaluate(Kind::Finish, parsed->type); break;
    // parseName lets only type 4 through for the sect and guild families, so the number need not
    // be passed on.
    case EvaluatorName::Sect: sectFinish4(); break;
    case EvaluatorName::Alliance: allianceFinish4(); break;
  }
  // True says that the name has an evaluator, not that any quest changed.
  return true;
}

// Marks quests as done by report: each quest with a finish row of the given type is taken as met,
// without a look at the player's data.
void ControlTask::handFinsh(int32_t type) {
  auto byType = m_finishCdObj.find(type);
  if (byType == m_finishCdObj.end()) return;
  std::vector<int32_t> quests;
  // The ids are copied and sorted before any judging, since judgeFinish may set off a rebuild that
  // clears the index; quests 30 and 12 are handled as 12, then 30.
  for (const auto& [task, record] : byType->second) quests.push_back(task);
  std::sort(quests.begin(), quests.end());
  const uint64_t build = builds_;
  for (int32_t task : quests) {
    if (builds_ != build) return;
    auto record = m_finishIdObj.find(task);
    if (record == m_finishIdObj.end()) continue;
    // Rows of other types are set as well, otherwise allTrue would hold the quest back. They stay
    // true until an evaluator tests them again or resetTask clears them.
    for (auto& e : record->second.lib) e.isTrue = true;
    judgeFinish(task, true);
  }
}

// --- Login progress, month card, daily reset ---

void ControlTask::filterTaskList(const net::SC_PACK_PLAYER_PROGRESS_DATA_RS1& reply) {
  const auto& records = *reply.moTasks;
  frame::g::log().pushLog(source(), frame::LogType::_System,
                          std::string(keys::kQuestProgressLog) + std::to_string(records.size()));
  auto activity = info_.activity();
  // These defaults are written before the records are read, so a reply without the share or
  // comment task leaves state 1. A share record also sets the count to 1, whatever its state.
  activity.setShare_task_id(kShareTask);
  activity.setShare_task_state(1);
  activity.setShare_task_num(0);
  activity.setComment_task_id(kCommentTask);
  activity.setComment_task_state(1);
  auto& tasks = this->tasks();
  for (const auto& record : records) {
    const int32_t task = record->miTaskID;
    const uint32_t state = record->miTaskState;
    if (model::rules::setTaskState(tasks, static_cast<uint32_t>(task), state, record->miTaskCompleteCount)) {
      // The sets must match the state just stored. State 1 is raised to 2 at once when the
      // conditions are already known to be met, state 3 moves the quest from open to finished, and
      // other states leave the sets alone.
      if (state == 1) {
        if (m_allCanFinishVector->has(task)) {
          taskEntry(task)->setModel(2);
          m_finishVector->add(task);
        }
        m_alreadyOpenVector->add(task);
      } else if (state == 3) {
        m_alreadyFinishVector->add(task);
        m_finishVector->remove(task);
        m_alreadyOpenVector->remove(task);
      }
    }
    if (task == kShareTask) {
      activity.setShare_task_state(state);
      activity.setShare_task_num(1);
    } else if (task == kCommentTask) {
      activity.setComment_task_state(state);
    }
  }
  // Sent only after all records are applied, so conditions on other quests see the complete list.
  frame::g::event().runEventBridge(keys::kQuestTaskChanged);
  publish();
  triggerCondition();
  auto card = info_.monthCard();
  const double nowSec = nowMs() / 1000;
  model::rules::setMonthCardDays(card, reply.miMonthCardDaysRemaining, nowSec);
  if (model::rules::monthCardRunning(card, nowSec)) markMonthCard();
}

// The month card quest does not go through the judging steps: it gets state 2 and joins the open
// and finishable sets directly. In state 3 it is left alone, so a claimed reward is not offered
// again until the state is reset.
void ControlTask::markMonthCard() {
  if (!read_) return;
  // When the table names no month card quest, the id found earlier is kept.
  if (auto quest = model::progression::monthCardQuest(read_->questCondition())) m_monthID = *quest;
  auto task = taskEntry(m_monthID);
  if (!task || task->model() == 3) return;
  task->setModel(2);
  m_alreadyOpenVector->add(m_monthID);
  m_allCanFinishVector->add(m_monthID);
  m_finishVector->add(m_monthID);
  publish();
}

// Takes the quest from state 2 back to 1 and leaves it open. Nothing happens when it was not
// marked finishable or when no id is known, which 0 stands for.
void ControlTask::unmarkMonthCard() {
  if (read_)
    if (auto quest = model::progression::monthCardQuest(read_->questCondition())) m_monthID = *quest;
  if (m_monthID != 0) judgeFinish(m_monthID, false);
}

void ControlTask::finishMonthCard() {
  auto card = info_.monthCard();
  // A purchase passes 30 days, where the login reply passes the days the server says remain.
  model::rules::setMonthCardDays(card, 30, nowMs() / 1000);
  markMonthCard();
}

void ControlTask::resetTask() {
  if (read_) {
    for (auto& task : tasks().getAll()) {
      const int32_t taskId = static_cast<int32_t>(task.id());
      auto quest = read_->questInfo().getItem("task_id", rt::Value(taskId));
      if (!quest || !model::progression::dailyQuest(*quest)) continue;
      task.setModel(0);
      // With the stored results cleared, allTrue fails until each row has been tested again, so
      // old results cannot open or finish the quest.
      resetEntries(m_openIdObj, taskId);
      resetEntries(m_finishIdObj, taskId);
      m_alreadyOpenVector->remove(taskId);
      m_finishVector->remove(taskId);
      // judgeOpen refuses a quest found in this set, so a daily quest finished yesterday could not
      // open again if it stayed here.
      m_alreadyFinishVector->remove(taskId);
      // Yesterday's result does not carry into today: the quest is finishable again only once tested.
      m_allCanFinishVector->remove(taskId);
    }
  }
  publish();
  // Runs after the clearing, so daily quests whose conditions still hold open again in the same
  // call. The month card follows, and its mark is set on top of what the evaluators found.
  triggerCondition();
  auto card = info_.monthCard();
  const double nowSec = nowMs() / 1000;
  model::rules::monthCardDailyReset(card, nowSec);
  if (model::rules::monthCardRunning(card, nowSec)) {
    markMonthCard();
  } else {
    unmarkMonthCard();
  }
  auto activity = info_.activity();
  activity.setShare_task_id(kShareTask);
  // The share task is put into state 1 directly, without its conditions and without joining the
  // open set.
  if (auto share = taskEntry(kShareTask)) {
    share->setModel(1);
    activity.setShare_task_state(1);
    activity.setShare_task_num(0);
  }
}

// --- Sect and guild tasks ---

void ControlTask::sectHandFinsh(int32_t type, std::optional<int32_t> copyId) {
  if (!read_) return;
  auto sect = info_.sect();
  // A report can raise the state to 1 but not lower it; sectFinish4 is the one that may write 0.
  if (reportCounts(m_sectFinshCdObj, read_->questCondition(), static_cast<int32_t>(sect.cur_task_id()), type, copyId))
    sect.setCur_task_state(1);
}

void ControlTask::allianceHandFinsh(int32_t type, std::optional<int32_t> copyId) {
  if (!read_) return;
  auto temp = info_.indexTemp();
  if (reportCounts(m_allianceFinshCdObj, read_->questCondition(), temp.alliance_task_id(), type, copyId))
    temp.setAlliance_task_state(1);
}

// Tests only the gold rows of one sect or guild task. An empty result tells the caller to leave
// the task's state as it is, while false makes it write 0.
std::optional<bool> ControlTask::goldCheck(IdRecords& records, const TypeRecords& index, int32_t taskId) const {
  if (taskId == 0 || !read_) return std::nullopt;
  auto quest = read_->questInfo().getItem("task_id", rt::Value(taskId));
  // A quest with an answer_type above 0 is not decided by gold, so its state is not touched.
  if (!quest || quest->answer_type() > 0) return std::nullopt;
  auto byType = index.find(4);
  if (byType == index.end()) return std::nullopt;
  auto rows = byType->second.find(taskId);
  auto record = records.find(taskId);
  if (rows == byType->second.end() || record == records.end()) return std::nullopt;
  const PlayerFacts facts = factsFor(4);
  bool met = true;
  for (size_t entry : rows->second.entries) {
    auto& e = record->second.lib[entry];
    e.isTrue = model::progression::sectConditionHolds(e.condition, facts);
    met = met && e.isTrue;
  }
  return met;
}

void ControlTask::sectFinish4() {
  auto sect = info_.sect();
  // The state follows the gold both ways: a task that reached 1 drops to 0 when gold is spent and
  // the condition no longer holds.
  if (auto met = goldCheck(m_sectFinshIdObj, m_sectFinshCdObj, static_cast<int32_t>(sect.cur_task_id())))
    sect.setCur_task_state(*met ? 1 : 0);
}

void ControlTask::allianceFinish4() {
  auto temp = info_.indexTemp();
  if (auto met = goldCheck(m_allianceFinshIdObj, m_allianceFinshCdObj, temp.alliance_task_id()))
    temp.setAlliance_task_state(*met ? 1 : 0);
}

// taskId only selects the condition types; sectFinish4 itself judges the current task of the
// model. A type without an evaluator, such as 44, forms the name "sectFinish44", which
// runEvaluator turns down without effect.
void ControlTask::checkSectTask(uint32_t taskId) {
  for (int32_t type : typesOf(m_sectFinshIdObj, static_cast<int32_t>(taskId)))
    runEvaluator("sectFinish" + std::to_string(type));
}

// Works from the guild records, whose results are separate, and judges the task id held in
// indexTemp.
void ControlTask::checkAllianceTask(uint32_t taskId) {
  for (int32_t type : typesOf(m_allianceFinshIdObj, static_cast<int32_t>(taskId)))
    runEvaluator("allianceFinish" + std::to_string(type));
}

}  // namespace game::control

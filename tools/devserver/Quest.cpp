// The development server's quests: the claim of one quest, of all finished ones, and the hand-in of an
// exchange quest (request 222). The sample's "progress.tasks" holds the player's task states, "quest" the
// award every claimed quest gives and the quests each claim opens (besides the next of its quest row); the
// server keeps the states with the player. A quest is claimed when its record says it is finished or when
// the content's quest tables define it and its conditions hold for the stored player, judged by the client's
// own quest rules, so a quest the client shows finished pays. A claim of which nothing is claimed is refused
// as a whole (kNotClaimable), which the client tells the player. An accepted hand-in takes the cards and
// fragments from the sample.
//
// The day's sect and guild task chains (request 108) and the guild-task purchase (182): the current task of
// each chain and its ended count are the sample's "progress.typeTasks" records (task state 1 sect, 4 guild);
// "quest.sect" names the tasks each chain hands out in turn, the award of a right answer or a claim, the
// sect allowance and the purchase's quota step and limit. A quiz is judged against its bank row.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/ValueKinds.h"
#include "game/model/rules/progression/QuestRules.h"
#include "game/net/card.h"
#include "game/net/guild.h"
#include "game/net/task.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

// The task states of the sample player.
constexpr uint32_t kOpen = 1, kFinished = 2, kClaimed = 3;
// The condition of the month card's quest: met while a month card runs.
constexpr int32_t kMonthCardCode = 74;

rt::Object* taskOf(DevServer& server, uint32_t id) {
  const rt::Array& tasks = arrayAt(at(server.sample(), "progress"), "tasks");
  for (size_t i = 0; i < tasks.size(); ++i)
    if (rt::Object* t = tasks.get(i).asObject(); t && t->get("miTaskID").toUint32() == id) return t;
  return nullptr;
}

// A new task record of the player, unclaimed, in no state yet.
rt::Object* addTask(DevServer& server, uint32_t id) {
  rt::Object* progress = at(server.sample(), "progress").asObject();
  if (!progress) return nullptr;
  if (!progress->get("tasks").asArray()) progress->set("tasks", rt::Value(rt::Array::create()));
  auto row = rt::Object::create({{"miTaskID", static_cast<double>(id)}, {"miTaskState", 0}, {"miTaskCompleteCount", 0}});
  progress->get("tasks").asArray()->push(rt::Value(row));
  return row.get();
}

// The sample's list `key` as an array it may change, made when missing.
rt::Array* listOf(rt::Value& sample, std::string_view key) {
  rt::Object* o = sample.asObject();
  if (!o) return nullptr;
  if (!o->get(key).asArray()) o->set(std::string(key), rt::Value(rt::Array::create()));
  return o->get(key).asArray();
}

// Takes what an accepted exchange handed in: the cards, and the needed count off each fragment stack (the
// needed count is the quest's, read from its condition row).
void takeHandIns(DevServer& server, const net::CS_PACK_PLAYER_COMPLETE_TASK_RQ1& rq) {
  if (rq.miNeedPropsList->empty() || rq.miCompleteTaskIDList->empty()) return;
  rt::Value& data = server.sample();
  const rt::Array& conditions = arrayAt(at(server.tables(), "questCondition"), "rows");
  const rt::Array& columns = arrayAt(at(server.tables(), "questCondition"), "columns");
  auto column = [&columns](std::string_view name) {
    for (size_t i = 0; i < columns.size(); ++i)
      if (columns.get(i).toString() == name) return i;
    return columns.size();
  };
  const size_t cTask = column("task_id"), cType = column("condition_type"), cMin = column("condition_value_min"),
               cMax = column("condition_value_max");
  const uint32_t taskId = rq.miCompleteTaskIDList->front();
  for (const auto& item : *rq.miNeedPropsList) {
    if (item->miPropsType == 1) {
      if (rt::Array* cards = listOf(data, "cards"))
        for (size_t i = 0; i < cards->size(); ++i)
          if (at(cards->get(i), "miCardID").toUint32() == item->miPropsID) {
            cards->items().erase(cards->items().begin() + static_cast<std::ptrdiff_t>(i));
            break;
          }
    } else if (item->miPropsType == 7) {
      rt::Array* props = listOf(data, "props");
      if (!props) continue;
      for (size_t i = 0; i < props->size(); ++i) {
        rt::Object* stack = props->get(i).asObject();
        if (!stack || stack->get("miPropsID").toUint32() != item->miPropsID) continue;
        int64_t needed = 0;
        for (size_t r = 0; r < conditions.size(); ++r) {
          const rt::Array* row = conditions.get(r).asArray();
          if (!row || row->get(cTask).toUint32() != taskId || row->get(cType).toUint32() != 7 ||
              row->get(cMin).toUint32() != stack->get("miPropsTypeID").toUint32())
            continue;
          needed = std::llabs(wholeNumber(row->get(cMax)));
        }
        const int64_t left = wholeNumber(stack->get("miCount")) - needed;
        if (left <= 0)
          props->items().erase(props->items().begin() + static_cast<std::ptrdiff_t>(i));
        else
          stack->set("miCount", static_cast<double>(left));
        break;
      }
    }
  }
}

// The player's facts as the client's quest engine reads them from what it shows, read here from the stored
// player: his record, cards, stacks, cleared stages, friends and task states.
model::progression::PlayerFacts factsOf(DevServer& server) {
  const rt::Value& sample = server.sample();
  const rt::Value player = at(sample, "player");
  model::progression::PlayerFacts p;
  for (const auto& row : model::rules::kValueKinds)
    if (row.holder == model::rules::ValueHolder::Player) p.held[row.kind] = wholeNumber(at(player, row.stored));
  p.level = wholeNumber(at(player, "miLv"));
  p.loginDays = wholeNumber(at(player, "miLoginDaysSum"));
  p.loginStreak = wholeNumber(at(player, "miContinuedLoginDaysSum"));
  p.boughtPremium = at(player, "miRechargeValue").toNumber();
  // The friends the friend list answers.
  p.friends = static_cast<int64_t>(arrayAt(at(sample, "friends"), "list").size());
  // The first row of a copy of the list `rows` whose `key` is the value asked, read at `field`; `missing` when none.
  auto firstOf = [](const rt::Array& rows, std::string_view key, std::string_view field, int64_t missing) {
    const auto copy = std::make_shared<rt::Array>(rows);
    return [copy, key, field, missing](int32_t value) -> int64_t {
      for (size_t i = 0; i < copy->size(); ++i)
        if (at(copy->get(i), key).toNumber() == value) return wholeNumber(at(copy->get(i), field));
      return missing;
    };
  };
  p.firstCardLevel = firstOf(arrayAt(sample, "cards"), "miCardTypeID", "miCardLv", -1);
  p.firstStackCount = firstOf(arrayAt(sample, "props"), "miPropsTypeID", "miCount", -1);
  p.stageRating = firstOf(arrayAt(at(sample, "progress"), "completed"), "miID", "miQuality", 0);
  p.questState = [&server](int32_t quest) -> int32_t {
    const rt::Object* task = taskOf(server, static_cast<uint32_t>(quest));
    return task ? task->get("miTaskState").toInt32() : 0;
  };
  return p;
}

// Whether the tables make task `id` one the client lists and its conditions, open and completion, all hold for
// the stored player, as the client's quest engine judges them. The month card's quest holds while the card runs.
bool finishedByTables(DevServer& server, uint32_t id) {
  const model::QuestInfoModel_Table info(rowObjects(at(server.tables(), "questInfo")));
  const model::QuestConditionModel_ArrayLib conditions(rowObjects(at(server.tables(), "questCondition")));
  auto quest = info.getItem("task_id", rt::Value(static_cast<double>(id)));
  if (!quest || !model::progression::listedKind(quest->play_id())) return false;
  const model::progression::PlayerFacts facts = factsOf(server);
  const double now = static_cast<double>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  const bool monthCard = wholeNumber(at(at(server.sample(), "progress"), "monthCardDaysRemaining")) > 0;
  bool opens = false, completes = true;
  for (const auto& row : conditions.getList("task_id", rt::Value(static_cast<double>(id)))) {
    using model::progression::ConditionRole;
    if (model::progression::openRow(row)) {
      opens = true;
      if (!model::progression::conditionHolds(model::progression::valuesOf(row), ConditionRole::Open, facts, now))
        return false;
    } else if (model::progression::completionRow(row)) {
      const bool holds = row.condition_type() == kMonthCardCode
                             ? monthCard
                             : model::progression::conditionHolds(model::progression::valuesOf(row),
                                                                  ConditionRole::Completion, facts, now);
      completes = completes && holds;
    }
  }
  return opens && completes;
}

// The chain record of a task type (1 sect, 4 guild) in "progress.typeTasks", made when missing.
rt::Object* chainRecord(DevServer& server, uint32_t state) {
  rt::Value progress = at(server.sample(), "progress");
  rt::Array* records = listOf(progress, "typeTasks");
  if (!records) return nullptr;
  for (size_t i = 0; i < records->size(); ++i)
    if (rt::Object* r = records->get(i).asObject(); r && r->get("miTaskState").toUint32() == state) return r;
  auto r = rt::Object::create();
  r->set("miTaskID", 0);
  r->set("miTaskState", state);
  r->set("miTaskCompleteCount", 0);
  records->push(rt::Value(r));
  return r.get();
}

}  // namespace

void answerQuest(DevServer& server) {
  DevServer* s = &server;
  server.answer<net::CS_PACK_PLAYER_COMPLETE_TASK_RQ1, net::SC_PACK_PLAYER_COMPLETE_TASK_RS1>(
      [s](const auto& rq, auto& rs) {
        const rt::Value quest = at(s->sample(), "quest");
        const rt::Array& award = arrayAt(quest, "award");
        auto values = std::make_shared<std::vector<std::shared_ptr<net::Stru_ACTION_PROPERTY_CHG>>>();
        for (uint32_t id : *rq.miCompleteTaskIDList) {
          rt::Object* task = taskOf(*s, id);
          // An exchange quest is judged by what it hands in, so it has no finished record of its own.
          const bool handIn = !rq.miNeedPropsList->empty() && (!task || task->get("miTaskState").toUint32() != kClaimed);
          // A quest is claimed once it is finished, by the server's record or by the tables' conditions as the
          // client judges them; the others come back refused.
          const uint32_t state = task ? task->get("miTaskState").toUint32() : 0;
          const bool finished = handIn || state == kFinished || (state != kClaimed && finishedByTables(*s, id));
          if (finished && !task) task = addTask(*s, id);
          if (!finished || !task) {
            rs.miCompleteFailTaskIDList->push_back(id);
            continue;
          }
          task->set("miTaskState", kClaimed);
          task->set("miTaskCompleteCount", task->get("miTaskCompleteCount").toNumber() + 1);
          const auto paid = payValues(*s, award);
          values->insert(values->end(), paid->moAwardValueList->begin(), paid->moAwardValueList->end());
          // The quests it opens: the sample's, and the next of its quest row.
          std::vector<uint32_t> next;
          const rt::Array& opens = arrayAt(at(quest, "opens"), std::to_string(id));
          for (size_t i = 0; i < opens.size(); ++i) next.push_back(opens.get(i).toUint32());
          const rt::Value row = tableRow(at(s->tables(), "questInfo"), "task_id", id);
          if (const uint32_t after = at(row, "next_task").toUint32(); after != 0) next.push_back(after);
          for (const uint32_t opened : next) {
            if (std::find(rs.moNextTaskList->begin(), rs.moNextTaskList->end(), opened) != rs.moNextTaskList->end()) continue;
            rt::Object* t = taskOf(*s, opened);
            if (t && t->get("miTaskState").toUint32() != kClaimed) continue;
            if (!t) t = addTask(*s, opened);
            if (!t) continue;
            t->set("miTaskState", kOpen);
            rs.moNextTaskList->push_back(opened);
          }
        }
        rs.moAward->moAwardValueList = values;
        rs.moAward->miAwardValueCount = static_cast<uint32_t>(values->size());
        rs.miNextTaskCount = static_cast<uint32_t>(rs.moNextTaskList->size());
        rs.miCompleteFailTaskCount = static_cast<uint32_t>(rs.miCompleteFailTaskIDList->size());
        if (rs.miCompleteFailTaskIDList->empty()) takeHandIns(*s, rq);
        // A claim that takes nothing is refused as a whole, so the player is told it cannot be claimed now.
        if (!rq.miCompleteTaskIDList->empty() && rs.miCompleteFailTaskIDList->size() == rq.miCompleteTaskIDList->size())
          rs.miResult = kNotClaimable;
      });

  server.answer<net::CS_PACK_PLAYER_COMPLETE_TASK_TYPE_RQ, net::SC_PACK_PLAYER_COMPLETE_TASK_TYPE_RS>(
      [s](const auto& rq, auto& rs) {
        const bool guild = rq.miTaskType == 4;
        if (rq.miTaskType != 1 && !guild) {
          rs.miResult = kMalformed;
          return;
        }
        const rt::Value sect = at(at(s->sample(), "quest"), "sect");
        const rt::Array& chain = arrayAt(sect, guild ? "guildChain" : "sectChain");
        rt::Object* record = chainRecord(*s, guild ? 4 : 1);
        if (!record) return;
        const int64_t count = wholeNumber(record->get("miTaskCompleteCount"));
        const int64_t allowance = guild ? wholeNumber(at(at(s->sample(), "home"), "guildTaskMax"))
                                        : wholeNumber(at(sect, "sectCount"), 20);
        auto nextOf = [&chain, allowance](int64_t ended) -> uint32_t {
          if (chain.size() == 0 || ended >= allowance) return 0;
          return chain.get(static_cast<size_t>(ended) % chain.size()).toUint32();
        };
        const uint32_t current = record->get("miTaskID").toUint32();
        if (rq.miTaskID <= 0) {
          // A start or a fetch: the current task, else the next of the chain.
          const uint32_t next = current != 0 ? current : nextOf(count);
          record->set("miTaskID", next);
          rs.miNextTaskID = next;
          return;
        }
        if (static_cast<uint32_t>(rq.miTaskID) != current) {
          rs.miResult = kMalformed;
          return;
        }
        const rt::Value quest = tableRow(at(s->tables(), "questInfo"), "task_id", current);
        const int64_t questionId = wholeNumber(at(quest, "answer_type"));
        bool earned = rq.miGiveUp == 0;
        if (earned && questionId > 0) {
          const rt::Value question = tableRow(at(s->tables(), "kejutiku"), "question_id", static_cast<double>(questionId));
          earned = wholeNumber(at(question, "answer_right"), -1) == static_cast<int64_t>(rq.miParams);
        }
        if (earned) rs.moAward = payValues(*s, arrayAt(sect, "award"));
        const int64_t ended = count + 1;
        record->set("miTaskCompleteCount", static_cast<double>(ended));
        const uint32_t next = nextOf(ended);
        record->set("miTaskID", next);
        rs.miNextTaskID = next;
      });
}

// The purchase of extra guild tasks (request 182 of kind 5); the guild war answers the other kinds.
void answerGuildTaskPurchase(DevServer& server, const net::CS_PACK_GUILD_BUY_TASK_RQ& rq,
                             net::SC_PACK_GUILD_BUY_TASK_RS& rs) {
  DevServer* s = &server;
  const rt::Value sect = at(at(s->sample(), "quest"), "sect");
  rt::Object* home = at(s->sample(), "home").asObject();
  const int64_t step = wholeNumber(at(sect, "guildTaskStep"), 5), limit = wholeNumber(at(sect, "guildBuyLimit"), 3);
  const int64_t bought = wholeNumber(at(sect, "guildBought"));
  // The purchases the client counts must be the server's: a stale count is refused.
  if (!home || rq.miType != 5 || static_cast<int64_t>(rq.miBuyCount) != bought || bought >= limit) {
    rs.miResult = kMalformed;
    return;
  }
  if (rt::Object* o = at(at(s->sample(), "quest"), "sect").asObject()) o->set("guildBought", static_cast<double>(bought + 1));
  const int64_t quota = wholeNumber(home->get("guildTaskMax")) + step;
  home->set("guildTaskMax", static_cast<double>(quota));
  rs.miBuyCount = static_cast<uint32_t>(bought + 1);
  rs.miMaxCount = static_cast<uint32_t>(std::min<int64_t>(quota, 255));
}

}  // namespace devserver

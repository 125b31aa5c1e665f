// The development server's quests: the claim of one quest, of all finished ones, and the hand-in of an
// exchange quest (request 222). The sample's "progress.tasks" holds the player's task states, "quest" the
// award every claimed quest gives and the quests each claim opens; the server keeps the states for the run.

#include <cstdint>
#include <string>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/net/card.h"
#include "game/net/task.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

// The task states of the sample player.
constexpr uint32_t kOpen = 1, kFinished = 2, kClaimed = 3;

rt::Object* taskOf(DevServer& server, uint32_t id) {
  const rt::Array& tasks = arrayAt(at(server.sample(), "progress"), "tasks");
  for (size_t i = 0; i < tasks.size(); ++i)
    if (rt::Object* t = tasks.get(i).asObject(); t && t->get("miTaskID").toUint32() == id) return t;
  return nullptr;
}

// The player record field an award value kind moves, or "".
std::string_view playerFieldOf(uint32_t kind) {
  switch (kind) {
    case 4: return "miGold";
    case 10: return "miMoney";
    case 11: return "miReputation";
    default: return "";
  }
}

}  // namespace

void answerQuest(DevServer& server) {
  DevServer* s = &server;
  server.answer<net::CS_PACK_PLAYER_COMPLETE_TASK_RQ1, net::SC_PACK_PLAYER_COMPLETE_TASK_RS1>(
      [s](const auto& rq, auto& rs) {
        const rt::Value quest = at(s->sample(), "quest");
        const rt::Array& award = arrayAt(quest, "award");
        rt::Object* player = at(s->sample(), "player").asObject();
        auto values = std::make_shared<std::vector<std::shared_ptr<net::Stru_ACTION_PROPERTY_CHG>>>();
        for (uint32_t id : *rq.miCompleteTaskIDList) {
          rt::Object* task = taskOf(*s, id);
          // Only a finished quest is claimed; the others come back refused.
          if (!task || task->get("miTaskState").toUint32() != kFinished) {
            rs.miCompleteFailTaskIDList->push_back(id);
            continue;
          }
          task->set("miTaskState", kClaimed);
          task->set("miTaskCompleteCount", task->get("miTaskCompleteCount").toNumber() + 1);
          for (size_t i = 0; i < award.size(); ++i) {
            auto change = std::make_shared<net::Stru_ACTION_PROPERTY_CHG>();
            change->readObject(award.get(i));
            values->push_back(change);
            const std::string_view field = playerFieldOf(change->miChgPropertyType);
            if (player && !field.empty())
              player->set(std::string(field), player->get(field).toNumber() + change->miTargetValue);
          }
          const rt::Array& opens = arrayAt(at(quest, "opens"), std::to_string(id));
          for (size_t i = 0; i < opens.size(); ++i) {
            const uint32_t next = opens.get(i).toUint32();
            rt::Object* t = taskOf(*s, next);
            if (t && t->get("miTaskState").toUint32() != kClaimed) continue;
            if (!t) {
              auto row = rt::Object::create();
              row->set("miTaskID", next);
              row->set("miTaskCompleteCount", 0);
              if (rt::Object* progress = at(s->sample(), "progress").asObject())
                if (rt::Array* tasks = progress->get("tasks").asArray()) tasks->push(rt::Value(row));
              t = row.get();
            }
            t->set("miTaskState", kOpen);
            rs.moNextTaskList->push_back(next);
          }
        }
        rs.moAward->moAwardValueList = values;
        rs.moAward->miAwardValueCount = static_cast<uint32_t>(values->size());
        rs.miNextTaskCount = static_cast<uint32_t>(rs.moNextTaskList->size());
        rs.miCompleteFailTaskCount = static_cast<uint32_t>(rs.miCompleteFailTaskIDList->size());
      });
}

}  // namespace devserver

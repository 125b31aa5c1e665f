#pragma once
// The friend fixture with quests: rows of the quest tables, task records in the player's task list, and the
// claim request's reply written as the connection hands it over.

#include <memory>
#include <vector>

#include "game/app/AllData.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/net/task.h"
#include "tests/game/view/friend/FriendFixture.h"

namespace view::quest::testing {

class QuestFixture : public view::friends::testing::FriendFixture {
 protected:
  // The program's global root is made before the task records, as the program makes it at start-up.
  QuestFixture() {
    app::AllData::getInstance();
    vars["changeWindowGetPrize"] = "banner_prize_1.png";
    art["art/banner_prize_1.png"] = {580, 150, 0xFF3050A0};
  }
  // A quest row: kind, `skip`, icon; name and description texts.
  void quest(int id, int kind = 0, int skip = 0, int ico = -1, int des = 0) {
    rows.add("questInfo", {{"task_id", id}, {"task_name", 400000 + id}, {"play_id", kind}, {"task_ico", ico},
                           {"complete_condition_des", des}, {"task_dec", 410001}, {"skip", skip}});
  }
  void condition(int task, int action, int code, int min = 0, int max = 0) {
    rows.add("questCondition", {{"task_id", task}, {"action_type", action}, {"sign", 0}, {"condition_type", code},
                                {"condition_value_min", min}, {"condition_value_max", max}});
  }
  void task(uint32_t id, uint32_t state) {
    model::TasksModel t;
    t.setId(id);
    t.setModel(state);
    view::services().info().allTaskList().addItem(t);
  }
  uint32_t stateOf(uint32_t id) {
    auto t = view::services().info().allTaskList().getItem("id", rt::Value(static_cast<double>(id)));
    return t ? t->model() : 99;
  }
  static game::net::SC_PACK_PLAYER_COMPLETE_TASK_RS1 reply(std::vector<uint32_t> refused = {},
                                                           std::vector<uint32_t> next = {}) {
    game::net::SC_PACK_PLAYER_COMPLETE_TASK_RS1 rs;
    *rs.miCompleteFailTaskIDList = refused;
    rs.miCompleteFailTaskCount = static_cast<uint32_t>(refused.size());
    *rs.moNextTaskList = next;
    rs.miNextTaskCount = static_cast<uint32_t>(next.size());
    return rs;
  }
  std::vector<uint32_t> sentIds(size_t i) {
    auto rq = sends.at(i).as<game::net::CS_PACK_PLAYER_COMPLETE_TASK_RQ1>();
    return rq ? *rq->miCompleteTaskIDList : std::vector<uint32_t>{};
  }
};

}  // namespace view::quest::testing

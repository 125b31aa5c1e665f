#pragma once
// PrizeFlow: the road of the task reward screen without its pixels. It gathers the finished and open quests
// of the player's task list, claims one quest or all finished ones through request 222, and applies the
// reply to the task records and to the quest engine's own id lists (changed in place, so the engine, the top
// bar's badge and the daily panel see the same state).
//
// One claim is in flight at a time (the waiting overlay covers the screen). A claim of more ids than the
// request can count is sent in parts, each after the previous reply.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/control/TaskIdSet.h"
#include "game/model/read/ReadModel.h"

namespace game::control {
class ControlTask;
}
namespace rt {
class DisplayObject;
}
namespace game::net {
class SC_PACK_PLAYER_COMPLETE_TASK_RS1;
}

namespace view::quest {

// The quest engine of the running program (the shell's "controlTask"), or null.
std::shared_ptr<game::control::ControlTask> questEngine();

// The engine's id lists the screen reads and changes.
struct QuestLists {
  std::shared_ptr<game::control::TaskIdSet> alreadyOpen, alreadyFinish, finish, allCanFinish, blackList;
  // Runs the engine's finish evaluators of a newly opened quest; may be empty.
  std::function<void(int32_t taskId)> evaluate;
  // The engine's lists; lists of their own for a run without the engine.
  static QuestLists of(const std::shared_ptr<game::control::ControlTask>& engine);

 private:
  static QuestLists standalone();
};

class PrizeScreens {
 public:
  virtual ~PrizeScreens() = default;
  // The lists were gathered again.
  virtual void redraw() = 0;
};

class PrizeFlow : public std::enable_shared_from_this<PrizeFlow> {
 public:
  static std::shared_ptr<PrizeFlow> create(std::weak_ptr<PrizeScreens> screens, QuestLists lists);

  // The task rows of the records in state 2 and in state 1, in the task list's order.
  void gather();
  const std::vector<model::QuestInfoModel>& finished() const { return finished_; }
  const std::vector<model::QuestInfoModel>& opened() const { return opened_; }
  const QuestLists& lists() const { return lists_; }

  // One quest; an excluded one falls back to not open and nothing is sent.
  void claim(int32_t taskId);
  // Every finished quest a claim of all takes; false when nothing was sent.
  bool claimAll();
  // An exchange quest with its hand-ins (goods kind, instance id, needed count).
  struct HandIn {
    uint32_t type = 0, serverId = 0;
    int64_t count = 0;
  };
  void exchange(int32_t taskId, std::vector<HandIn> items);

  // -1 idle, 0 a claim of all, otherwise the quest claimed.
  int32_t current() const { return curId_; }

 private:
  PrizeFlow(std::weak_ptr<PrizeScreens> screens, QuestLists lists);
  // One claim as it was sent: the lists it changes, the ids, the quest claimed (0 all) and its hand-ins.
  struct Claim {
    QuestLists lists;
    std::vector<int32_t> sent;
    int32_t current = -1;
    std::vector<HandIn> handIns;
  };
  void send(std::vector<int32_t> ids, std::vector<HandIn> items);
  // What a claim's reply changes in the task records, the engine's lists and the bag (the gains panel over
  // `where` while it stands).
  static void applyClaim(const Claim& claim, game::net::SC_PACK_PLAYER_COMPLETE_TASK_RS1& rs,
                         const std::weak_ptr<rt::DisplayObject>& where);
  void setState(int32_t taskId, uint32_t state);
  void finishRound();

  std::weak_ptr<PrizeScreens> screens_;
  QuestLists lists_;
  std::vector<model::QuestInfoModel> finished_, opened_;
  int32_t curId_ = -1;
  std::vector<int32_t> sent_;                  // the ids of the request in flight
  std::vector<std::vector<int32_t>> pending_;  // parts of a long claim of all still to send
  std::vector<HandIn> handIns_;
};

}  // namespace view::quest

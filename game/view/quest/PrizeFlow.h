#pragma once
// PrizeFlow: the road of the task reward screen without its pixels. It gathers the finished and open quests
// of the player's task list, claims one quest or all finished ones through request 222, and applies the
// reply to the task records and to the quest engine's own id lists (changed in place, so the engine, the top
// bar's badge and the daily panel see the same state).
//
// One claim is in flight at a time (the waiting overlay covers the screen). A claim of more ids than the
// request can count is sent in parts, each after the previous reply.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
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

  // The tabs of the screen: 0 and 1 the ordinary quests by their jump range, 2 the exchange quests.
  static constexpr int kTabs = 3;
  // The tab a quest is listed under; -1 none.
  static int tabOf(const model::QuestInfoModel& quest);
  // A quest gathered, with its tab.
  struct Listed {
    int32_t taskId = 0;
    int tab = -1;
  };

  // The task rows of the records in state 2 and in state 1, in the task list's order. A claim gathers them
  // again over a long task list: each record's state is read, and the rest of what a quest is known by
  // comes from what the first gathering found.
  void gather();
  const std::vector<Listed>& finished() const { return finished_; }
  const std::vector<Listed>& opened() const { return opened_; }
  // How many finished and how many open quests a tab lists.
  size_t finishedIn(int tab) const { return finishedIn_[static_cast<size_t>(tab)]; }
  size_t openedIn(int tab) const { return openedIn_[static_cast<size_t>(tab)]; }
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
  std::vector<Listed> finished_, opened_;
  std::array<size_t, kTabs> finishedIn_{}, openedIn_{};
  // Each quest's tab as first found, by task id (a task without a quest row: none).
  std::unordered_map<int32_t, std::optional<Listed>> known_;
  int32_t curId_ = -1;
  std::vector<int32_t> sent_;                  // the ids of the request in flight
  std::vector<std::vector<int32_t>> pending_;  // parts of a long claim of all still to send
  std::vector<HandIn> handIns_;
};

}  // namespace view::quest

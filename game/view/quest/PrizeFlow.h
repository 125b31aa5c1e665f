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
#include "game/handle/AwardDataManager.h"
#include "game/model/read/ReadModel.h"

namespace game::control {
class ControlTask;
}
namespace rt {
class Array;
class DisplayObject;
class Object;
}
namespace game::net {
class SC_PACK_PLAYER_COMPLETE_TASK_RS1;
}
namespace model {
class TasksModel;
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
  // A quest gathered, with its tab and the place of its record in the task list.
  struct Listed {
    int32_t taskId = 0;
    int tab = -1;
    size_t at = 0;
    bool operator==(const Listed&) const = default;
  };

  // The task rows of the records in state 2 and in state 1, in the task list's order. Each record's state
  // is read; the rest of what a quest is known by comes from what the first gathering found.
  void gather();
  // The same after a claim: when nothing but this flow wrote a task record since the last gathering, the
  // lists change only at the records it wrote (read again as they now stand); otherwise a whole gathering.
  void regather();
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
  // The task records this flow wrote since it last gathered, and how many writes that took.
  struct Written {
    std::vector<std::shared_ptr<rt::Object>> records;
    uint64_t writes = 0;
  };
  // One claim as it was sent: the lists it changes, the ids, the quest claimed (0 all), its hand-ins, and
  // where the reply's writes are noted.
  struct Claim {
    QuestLists lists;
    std::vector<int32_t> sent;
    int32_t current = -1;
    std::vector<HandIn> handIns;
    std::shared_ptr<Written> written;
  };
  // False when the screen's send took it for the rest of a double tap and nothing was sent. `byTap`: a
  // player's tap asked for it, not the flow going on.
  bool send(std::vector<int32_t> ids, std::vector<HandIn> items, bool byTap = true);
  // What a claim's reply changes in the task records, the engine's lists and the bag (the gains panel over
  // `panel` while its container stands).
  static void applyClaim(const Claim& claim, game::net::SC_PACK_PLAYER_COMPLETE_TASK_RS1& rs,
                         const handle::GainsPanel& panel);
  // A quest claimed: its record in state 3, its id moved between the engine's lists.
  static void markDone(const Claim& claim, int32_t taskId);
  // Sets the state of the task's record, noted in `written`.
  static void setState(Written& written, int32_t taskId, uint32_t state);
  static void setState(Written& written, model::TasksModel& task, uint32_t state);
  // What is known of the quest of a task id: its tab, or none without a quest row.
  const std::optional<Listed>& questOf(int32_t taskId, const model::QuestInfoModel_Table& quests);
  void finishRound();

  std::weak_ptr<PrizeScreens> screens_;
  QuestLists lists_;
  std::vector<Listed> finished_, opened_;
  std::array<size_t, kTabs> finishedIn_{}, openedIn_{};
  // Each quest's tab as first found, by task id (a task without a quest row: none).
  std::unordered_map<int32_t, std::optional<Listed>> known_;
  // The task list as last gathered: the array, its version and length, and the count of task record
  // writes then; and what this flow wrote since.
  std::weak_ptr<rt::Array> gatheredFrom_;
  uint64_t gatheredVersion_ = 0, gatheredWrites_ = 0;
  size_t gatheredSize_ = 0;
  std::shared_ptr<Written> written_ = std::make_shared<Written>();
  int32_t curId_ = -1;
  std::vector<int32_t> sent_;                  // the ids of the request in flight
  std::vector<std::vector<int32_t>> pending_;  // parts of a long claim of all still to send
  std::vector<HandIn> handIns_;
};

}  // namespace view::quest

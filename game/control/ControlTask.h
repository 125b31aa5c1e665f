#pragma once
// ControlTask: the quest engine. It builds the task list and the condition records from the quest tables,
// judges which quests are open and which can be finished as the player's data changes (data watches on the
// player root and bridge keys), applies the server's progress at login, keeps the month-card quest and the
// daily reset, and marks the current sect and guild task met. The six id sets are shared with the quest
// screens by identity.
//
// Re-entrancy: evaluators run inside model setters and nest (publishing the finishable count raises a notice
// on the whole player root, which can run another evaluator). Every walk goes over a snapshot, looks each
// record up again after a call-out, skips ids that left the set meanwhile and stops when a build replaced
// the records; sets and states are written before anything is called.
//
// EXAMPLE:
//   auto engine = ControlTask::create(info, read);    // registers its watches and bridges
//   frame::g::event().runEventBridge("create_task_list");
//   engine->filterTaskList(progressReply);
//   engine->resetTask();                              // at the day change

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"
#include "game/control/HandlerSlots.h"
#include "game/control/TaskIdSet.h"
#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/QuestRules.h"

namespace game::net {
class SC_PACK_PLAYER_PROGRESS_DATA_RS1;
}

namespace game::control {

class ControlTask : public rt::NativeObject, public QuestEngine {
  RT_CLASS(ControlTask, rt::NativeObject, "system.ControlTask")

 public:
  // One condition of a quest and the result of its last test (false until first tested).
  struct ConditionEntry {
    bool isTrue = false;
    ::model::QuestConditionModel condition;
    ::model::progression::ConditionValues values;  // the row's columns, read at the build
  };
  struct ConditionRecord {
    std::vector<ConditionEntry> lib;
  };
  // A quest's rows of one type, and where their entries stand in the quest's record.
  struct TypeRecord {
    std::vector<::model::QuestConditionModel> lib;
    std::vector<size_t> entries;
  };
  using IdRecords = std::unordered_map<int32_t, ConditionRecord>;                          // task id →
  using TypeRecords = std::unordered_map<int32_t, std::unordered_map<int32_t, TypeRecord>>;  // type → task id →

  // Device time in milliseconds since 1970.
  using Clock = std::function<double()>;

  // Registers the watches on the root of `info` (published under its bridge name) and the bridges; the
  // tables stay with the engine. Without a clock it reads the framework's wall clock.
  static std::shared_ptr<ControlTask> create(::model::InfoModel info, std::shared_ptr<const ::model::ReadModel> read,
                                             Clock nowMs = {});
  ControlTask(::model::InfoModel info, std::shared_ptr<const ::model::ReadModel> read, Clock nowMs);

  // --- Operations ---
  // "create_task_list": the task entries, the quest records and indexes, the sect and guild records.
  void createTaskList();
  // Empties every state set but the openable one.
  void filterNewTask();
  // The login progress reply (result 0).
  void filterTaskList(const net::SC_PACK_PLAYER_PROGRESS_DATA_RS1& reply) override;
  // Every quest evaluator once, open ones first.
  void triggerCondition();
  // The daily reset: daily quests closed and no longer finishable, every evaluator again, the month card's
  // day, the share quest. The day change calls it.
  void resetTask();
  // "数据.月卡充值成功": a month card was bought.
  void finishMonthCard();
  void judgeOpen(int32_t taskId, bool met);
  void judgeFinish(int32_t taskId, bool met);

  // --- Evaluators ---
  void open(int32_t type);
  void finish(int32_t type);
  // By name: "open71", "finish3", "sectFinish4", "allianceFinish4"; false when there is no such evaluator.
  static bool hasEvaluator(std::string_view name);
  bool runEvaluator(std::string_view name);
  // "hand_finish_task": every finish condition of the quests with one of `type` is met.
  void handFinsh(int32_t type);
  // "sect_hand_finish_task" / "alliance_hand_finish_task"; `copyId` is the gate of a type-56 report.
  void sectHandFinsh(int32_t type, std::optional<int32_t> copyId = std::nullopt);
  void allianceHandFinsh(int32_t type, std::optional<int32_t> copyId = std::nullopt);
  // The gold checks of the current sect and guild task.
  void sectFinish4();
  void allianceFinish4();
  // The evaluators of every type in that task's sect (guild) record, as the login and the sect screen run
  // them for the task they have just made current.
  void checkSectTask(uint32_t taskId) override;
  void checkAllianceTask(uint32_t taskId) override;

  // --- Records, replaced by every build (read them; the engine owns them) ---
  std::vector<::model::QuestConditionModel> m_openList, m_finishList;  // fixed at creation
  IdRecords m_openIdObj, m_finishIdObj;
  TypeRecords m_openCdObj, m_finishCdObj;
  IdRecords m_sectFinshIdObj, m_allianceFinshIdObj;
  TypeRecords m_sectFinshCdObj, m_allianceFinshCdObj;

  // --- The sets, shared with the quest screens (the objects never change) ---
  const std::shared_ptr<TaskIdSet> m_canOpenVector = std::make_shared<TaskIdSet>();
  const std::shared_ptr<TaskIdSet> m_alreadyOpenVector = std::make_shared<TaskIdSet>();
  const std::shared_ptr<TaskIdSet> m_allCanFinishVector = std::make_shared<TaskIdSet>();
  const std::shared_ptr<TaskIdSet> m_finishVector = std::make_shared<TaskIdSet>();
  const std::shared_ptr<TaskIdSet> m_alreadyFinishVector = std::make_shared<TaskIdSet>();
  const std::shared_ptr<TaskIdSet> m_blackListVector = std::make_shared<TaskIdSet>();

  int32_t m_monthID = 0;  // the month-card quest; 0 until first found

 private:
  enum class Kind { Open, Finish };

  void registerHandlers();
  void watch(const char* path, std::vector<std::function<void()>> handlers);
  void bridge(const char* key, rt::Function handler);

  void evaluate(Kind kind, int32_t type);
  // Tests the quest's entries of that type and stores the results; none without such entries.
  std::optional<bool> test(Kind kind, int32_t type, int32_t taskId, const ::model::progression::PlayerFacts& facts,
                           double now);
  static bool testEntries(const TypeRecord& rows, ConditionRecord& record, ::model::progression::ConditionRole role,
                          const ::model::progression::PlayerFacts& facts, double now);
  // The type-4 test of a sect or guild task; none when the task is not checked (no task, a quiz, no gold
  // condition).
  std::optional<bool> goldCheck(IdRecords& records, const TypeRecords& index, int32_t taskId) const;
  ::model::progression::PlayerFacts factsFor(int32_t type) const;
  std::optional<::model::TasksModel> taskEntry(int32_t taskId) const;
  // Writes the size of the finishable set to the player's count.
  void publish();
  void markMonthCard();
  // A month card whose time ran out leaves its quest not finishable.
  void unmarkMonthCard();
  double nowMs() const;

  void buildQuestRecords();
  static void buildRecords(const std::vector<::model::QuestConditionModel>& rows, IdRecords& ids, TypeRecords& types);

  // A list view over the array the player record holds now; made again only when the array changes (a
  // view builds the array's key index when made).
  template <typename List>
  struct ListView {
    std::shared_ptr<rt::Array> array;
    std::optional<List> view;
    List& over(std::shared_ptr<rt::Array> current) {
      if (!view || current != array) {
        array = std::move(current);
        view.emplace(array);
      }
      return *view;
    }
  };
  ::model::TasksModel_ArrayLib& tasks() const;

  ::model::InfoModel info_;
  mutable ListView<::model::TasksModel_ArrayLib> tasks_;
  mutable ListView<::model::InfoRoleCardModel_ArrayLib> cards_;
  mutable ListView<::model::PropsModel_ArrayLib> props_;
  mutable ListView<::model::CopyServerModel_ArrayLib> gates_;
  std::shared_ptr<const ::model::ReadModel> read_;
  Clock clock_;
  // Counts builds: a walk started before a build stops, its records being gone.
  uint64_t builds_ = 0;
  std::vector<rt::Function> watches_;
};

}  // namespace game::control

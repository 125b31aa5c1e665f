// The quest engine: the build from the tables, judging, the evaluators of every condition type, the
// hand-finished types, the login progress, the month card, the daily reset and the sect and guild tasks.

#include "game/control/ControlTask.h"

#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "game/model/PlayerDataClear.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/rules/DailyRecords.h"
#include "game/net/combat.h"
#include "game/net/player.h"
#include "tests/game/model/rules/PlayerFixture.h"

namespace game::control {
namespace {

using model::rules::kDaySeconds;

// A fixed local zone for the time-window condition, restored afterwards.
class FixedZone {
 public:
  // Copies the current TZ text into saved_ before setenv runs, because the pointer from getenv may
  // stop being valid once the environment changes. The tzset call makes the C library take up the
  // new zone for later local-time conversions.
  explicit FixedZone(const char* zone) {
    if (const char* saved = std::getenv("TZ")) saved_ = saved;
    had_ = std::getenv("TZ") != nullptr;
    setenv("TZ", zone, 1);
    tzset();
  }
  // Restores by two routes: a variable that was set gets its old text back, and one that was
  // absent is removed again, since an empty TZ is not the same as no TZ.
  ~FixedZone() {
    if (had_) {
      setenv("TZ", saved_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    // Needed after either route, or local-time conversions could go on using the fixed zone in
    // later tests.
    tzset();
  }

 private:
  std::string saved_;
  // Kept apart from saved_, which is empty both when TZ was unset and when it was set to an empty
  // text.
  bool had_ = false;
};

// Fixture for the engine tests. Rows must be added before makeEngine, because the build reads
// them; player data is changed afterwards, so that the engine's watches and evaluators see the
// change. The helpers that write player data or states go around the engine's judging and leave
// its id sets as they are.
class ControlTaskTest : public model::rules::testing::PlayerFixture {
 protected:
  // Writes the defaults first and the given columns over them, so a test names just the columns it
  // depends on. The defaults make a quest that is neither daily (loop_type 1), nor an exchange
  // (play_id 3), nor a quiz (answer_type 1).
  void quest(int id, std::initializer_list<rt::Object::Entry> columns = {}) {
    auto row = rows.add("questInfo", {{"task_id", id}, {"play_id", 0}, {"loop_type", 0}, {"answer_type", 0}});
    for (const auto& [name, value] : columns) row->set(name, value);
  }
  // An action of 1 makes an open row and 2 a finish row; a sign of 0 is an ordinary quest and 2 a
  // sect task. What min and max mean depends on the type: a range, a threshold, or an id with a
  // count or level.
  void condition(int task, int action, int sign, int type, int min = 0, int max = 0) {
    rows.add("questCondition", {{"task_id", task}, {"action_type", action}, {"condition_type", type},
                                {"condition_value_min", min}, {"condition_value_max", max}, {"sign", sign}});
  }
  void openRow(int task, int type, int min = 0, int max = 0) { condition(task, 1, 0, type, min, max); }
  void finishRow(int task, int type, int min = 0, int max = 0) { condition(task, 2, 0, type, min, max); }
  // Fills the guild's records as well as the sect's: the build makes an entry in both from the
  // same row.
  void sectRow(int task, int type, int min = 0, int max = 0) { condition(task, 2, 2, type, min, max); }

  // A fresh engine over the current rows, built as the clearing of the player's data builds it.
  std::shared_ptr<ControlTask> makeEngine() {
    // Builds a shared_ptr with no owner behind it that merely points at the fixture's tables. It
    // never deletes them, so the rows have to outlive the engine that reads through it.
    read_ = std::shared_ptr<const model::ReadModel>(std::shared_ptr<void>(), &rows.read());
    // The clock lambda reads nowMs at each call, so a test moves time by assigning the member,
    // with no need to build the engine again.
    engine = ControlTask::create(info, read_, [this] { return nowMs; });
    // The bridge runs the build over the current rows. Firing the same event later builds again on
    // the same engine, which two of the tests rely on.
    frame::g::event().runEventBridge("create_task_list");
    return engine;
  }

  // The states are 0 closed, 1 open, 2 finishable and 3 done. The -1 for a quest without a task
  // entry lies outside them, so a missing entry cannot pass for a closed quest.
  int state(int task) {
    auto entry = info.allTaskList().getItem("id", rt::Value(task));
    return entry ? static_cast<int>(entry->model()) : -1;
  }
  // Writes the state field alone. A test that needs the engine's sets to agree, such as one that
  // plays a screen's claim, has to edit them and the count itself. The quest must have a task
  // entry, which the build makes from an open row.
  void setState(int task, int s) { info.allTaskList().getItem("id", rt::Value(task))->setModel(s); }
  // A quality of 0 gives a record that exists but is unrated. Condition 72 wants a quality above
  // 0, and condition 67 wants at least 3 on each gate of its range.
  void addGate(uint32_t gate, uint32_t quality) {
    model::CopyServerModel record;
    record.setId(gate);
    record.setQuality(quality);
    info.copy().serverInfo().addItem(record);
  }
  void addFriend(uint32_t id) {
    model::FriendModel f;
    f.setId(id);
    info.friendList().addItem(f);
  }
  // Cards of one type share planId and differ in serverId; the line-up and the lock refer to a
  // card by serverId, the quest conditions by planId.
  void addCardOf(uint32_t serverId, uint32_t planId, uint32_t level) {
    model::InfoRoleCardModel card;
    card.setServerId(serverId);
    card.setPlanId(planId);
    card.setLevel(level);
    info.roleCard().addItem(card);
  }
  void addStack(uint32_t serverId, uint32_t planId, uint32_t count) { addItem(serverId, planId).setCount(count); }

  static std::shared_ptr<net::Stru_CL_TASK_DATA> record(uint32_t id, uint32_t s, uint32_t times = 0) {
    auto r = std::make_shared<net::Stru_CL_TASK_DATA>();
    r->miTaskID = id;
    r->miTaskState = s;
    r->miTaskCompleteCount = times;
    return r;
  }

  // After every engine operation: the count is the finishable set's size, and every finishable quest is
  // open, found finishable and in state 2.
  void expectConsistent() {
    // The check runs one way, from the finishable set to the states. A state of 2 outside the set
    // is not reported, and the login test has such a quest on purpose.
    EXPECT_EQ(info.canFinishTasks(), engine->m_finishVector->size());
    for (int32_t id : engine->m_finishVector->ids()) {
      SCOPED_TRACE(id);
      EXPECT_EQ(state(id), 2);
      EXPECT_TRUE(engine->m_alreadyOpenVector->has(id));
      EXPECT_TRUE(engine->m_allCanFinishVector->has(id));
      EXPECT_FALSE(engine->m_alreadyFinishVector->has(id));
    }
  }

  // Starts 307 seconds after 2014-03-09 04:00 UTC, so 04:05:07, which is inside the time window
  // used by the type 31 cases.
  double nowMs = 1394337907000.0;
  std::shared_ptr<const model::ReadModel> read_;
  // Declared after read_, so it is destroyed first and the engine's tables pointer stays valid
  // until the engine is gone.
  std::shared_ptr<ControlTask> engine;
};

// Keeps the set's own order, so comparisons made through it check the order of the ids as well as
// their presence.
std::vector<int32_t> idsOf(const TaskIdSet& set) { return set.ids(); }

// Feeds the build rows that differ in one respect each (kind of quest, missing quest row, sign,
// repeated type) and checks which list, set or record each of them reaches.
TEST_F(ControlTaskTest, BuildKeepsListedKindsAndOneEntryPerOpenRow) {
  quest(1);
  quest(2, {{"play_id", 3}});
  quest(3, {{"play_id", 1}});
  quest(4);
  openRow(1, 71, 1, 99);
  openRow(2, 71, 1, 99);
  openRow(3, 71, 1, 99);
  openRow(9, 71, 1, 99);  // no quest row
  openRow(1, 62, 1);
  condition(4, 1, 2, 71, 1, 99);  // an open row of a sect task: listed, but no open condition
  finishRow(1, 10, 30);
  finishRow(1, 10, 20);
  finishRow(2, 45);
  sectRow(7, 4, 500);
  sectRow(7, 44);
  makeEngine();

  std::vector<uint32_t> listed;
  for (const auto& t : info.allTaskList().getAll()) listed.push_back(t.id());
  // Follows the open rows in table order: 1, 2, then 3 dropped for its play_id of 1, 9 dropped for
  // want of a quest row, then 1 again for its second row, then 4. Finish rows add no entries.
  EXPECT_EQ(listed, (std::vector<uint32_t>{1, 2, 1, 4}));
  EXPECT_EQ(state(1), 0);
  // Looser than the task list: 3 and 9 are in although they were not listed, 1 is in once despite
  // its two rows, and 4 is out because its open row belongs to a sect task.
  EXPECT_EQ(idsOf(*engine->m_canOpenVector), (std::vector<int32_t>{1, 2, 3, 9}));
  EXPECT_EQ(engine->m_openIdObj.at(1).lib.size(), 2u);
  EXPECT_EQ(engine->m_openCdObj.at(62).at(1).lib.size(), 1u);
  EXPECT_EQ(engine->m_finishIdObj.at(1).lib.size(), 2u);
  // Both type 10 rows of quest 1 are kept, with their needs of 30 and 20, under the one type and
  // quest. Neither replaces the other.
  EXPECT_EQ(engine->m_finishCdObj.at(10).at(1).entries, (std::vector<size_t>{0, 1}));
  // The type 4 row of task 7 carries the sect sign, so it must not show up among the ordinary
  // finish conditions, where the evaluators of normal quests would find it.
  EXPECT_EQ(engine->m_finishCdObj.count(4), 0u);
  EXPECT_EQ(engine->m_openIdObj.count(4), 0u);
  EXPECT_EQ(engine->m_sectFinshIdObj.at(7).lib.size(), 2u);
  // Sect and guild records hold entries of their own.
  engine->m_sectFinshIdObj.at(7).lib[0].isTrue = true;
  // The mark was set on the sect's entry just above. If the two records shared entries, progress
  // in the sect would also count for the guild.
  EXPECT_FALSE(engine->m_allianceFinshIdObj.at(7).lib[0].isTrue);

  // A build again replaces the records and keeps the set objects.
  auto sameSet = engine->m_canOpenVector;
  frame::g::event().runEventBridge("create_task_list");
  // Compares the pointers, not the contents: code that holds the set from before a rebuild must go
  // on seeing the live one.
  EXPECT_EQ(engine->m_canOpenVector, sameSet);
  // Still 4 and, below, still 2: the second build starts from empty records and does not append to
  // the first.
  EXPECT_EQ(engine->m_canOpenVector->size(), 4u);
  EXPECT_EQ(engine->m_openIdObj.at(1).lib.size(), 2u);
}

// Puts one quest into a chosen mix of state, set membership and condition marks, makes a single
// judging call, and compares the state and all five sets afterwards.
TEST_F(ControlTaskTest, JudgingStates) {
  // Quest 1: one open row that no evaluator tests (set by hand below) and two hand-finished finish rows.
  quest(1);
  openRow(1, 45);
  finishRow(1, 45);
  finishRow(1, 46);
  enum Call { OpenMet, OpenUnmet, FinishMet, FinishUnmet };
  // One flag for each id set the judging reads or writes, true when quest 1 is in it. The
  // defaulted comparison lets a case check them all at once, including those that should not
  // change.
  struct Sets {
    bool open = false, canFinish = false, finish = false, done = false, black = false;
    bool operator==(const Sets&) const = default;
  };
  // The fields before, in and entriesTrue are the situation ahead of the call; after and out are
  // what it must leave. entriesTrue is written to the open and finish entries alike.
  struct Case {
    const char* name;
    Call call;
    int before;
    Sets in;
    bool entriesTrue;
    int after;
    Sets out;
  };
  // Two rules run through the table. State 3 survives every call, whether or not the quest is in
  // the done set. A met finish condition is remembered in the canFinish set even while the quest
  // is closed or done, but moves the state to 2 only for an open quest outside the done set.
  const Case cases[] = {
      {"a closed quest opens", OpenMet, 0, {}, true, 1, {.open = true}},
      {"one found finishable opens finishable", OpenMet, 0, {.canFinish = true}, true, 2,
       {.open = true, .canFinish = true, .finish = true}},
      {"an entry still unmet keeps it closed", OpenMet, 0, {}, false, 0, {}},
      {"a done quest is never opened", OpenMet, 3, {}, true, 3, {}},
      {"nor one in the done set", OpenMet, 0, {.done = true}, true, 0, {.done = true}},
      {"nor a blacklisted one", OpenMet, 0, {.black = true}, true, 0, {.black = true}},
      {"opened again while not finishable", OpenMet, 2, {.open = true}, true, 1, {.open = true}},
      {"an unmet open condition closes it", OpenUnmet, 2, {.open = true, .canFinish = true, .finish = true}, true, 0,
       {.canFinish = true}},
      {"closing keeps a done state", OpenUnmet, 3, {.open = true}, true, 3, {}},
      {"a closed quest stays closed", OpenUnmet, 1, {}, true, 1, {}},
      {"all finish conditions met while open", FinishMet, 1, {.open = true}, true, 2,
       {.open = true, .canFinish = true, .finish = true}},
      {"met before it opens", FinishMet, 0, {}, true, 0, {.canFinish = true}},
      {"met while in the done set", FinishMet, 1, {.open = true, .done = true}, true, 1,
       {.open = true, .canFinish = true, .done = true}},
      {"another finish entry unmet", FinishMet, 1, {.open = true}, false, 1, {.open = true}},
      {"an unmet finish condition takes it back", FinishUnmet, 2, {.open = true, .canFinish = true, .finish = true},
       true, 1, {.open = true}},
      {"unmet when never found finishable", FinishUnmet, 2, {.open = true}, true, 2, {.open = true}},
  };
  makeEngine();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine->filterNewTask();
    setState(1, c.before);
    auto put = [](TaskIdSet& set, bool in) { in ? (void)set.add(1) : (void)set.remove(1); };
    // Adds or removes according to the flag, so each set ends up as the case describes whatever
    // the case before left in it.
    put(*engine->m_alreadyOpenVector, c.in.open);
    put(*engine->m_allCanFinishVector, c.in.canFinish);
    put(*engine->m_finishVector, c.in.finish);
    put(*engine->m_alreadyFinishVector, c.in.done);
    put(*engine->m_blackListVector, c.in.black);
    // The sets were edited directly, so the count is brought into line by hand. Otherwise the
    // comparison after the call could fail on a mismatch that was there before it.
    info.setCanFinishTasks(static_cast<uint32_t>(engine->m_finishVector->size()));
    for (auto* record : {&engine->m_openIdObj.at(1), &engine->m_finishIdObj.at(1)})
      for (auto& e : record->lib) e.isTrue = c.entriesTrue;
    switch (c.call) {
      case OpenMet: engine->judgeOpen(1, true); break;
      case OpenUnmet: engine->judgeOpen(1, false); break;
      case FinishMet: engine->judgeFinish(1, true); break;
      case FinishUnmet: engine->judgeFinish(1, false); break;
    }
    EXPECT_EQ(state(1), c.after);
    // Filled by position: these five lookups have to stay in the order of the fields of Sets, or
    // the flags would be compared crosswise.
    const Sets out{engine->m_alreadyOpenVector->has(1), engine->m_allCanFinishVector->has(1),
                   engine->m_finishVector->has(1), engine->m_alreadyFinishVector->has(1),
                   engine->m_blackListVector->has(1)};
    EXPECT_TRUE(out == c.out);
    EXPECT_EQ(info.canFinishTasks(), engine->m_finishVector->size());
  }
  // A quest without a task entry is never opened.
  engine->filterNewTask();
  // There is no quest 77 in the tables, so the lookup of its task entry finds nothing. The call
  // must return without adding the id to the open set.
  engine->judgeOpen(77, true);
  EXPECT_FALSE(engine->m_alreadyOpenVector->has(77));
}

// A quest that opens is finishable at once when an earlier test of its finish conditions found it so; one
// whose finish conditions were never tested (no evaluator looks at a closed quest) stays open until they are
// tested: when a change tests them, or when its open conditions are judged again while it is open.
TEST_F(ControlTaskTest, AnOpeningQuestIsFinishableAtOnceOnlyWhenFoundFinishableBefore) {
  // Quest 1 needs 50 premium and quest 2 needs 60, while the player gets 50. The condition of
  // quest 1 therefore really holds and that of quest 2 does not, the opposite of what the engine
  // is told about them below.
  quest(1);
  openRow(1, 4, 100, 0);
  finishRow(1, 10, 50);
  quest(2);
  openRow(2, 4, 100, 0);
  finishRow(2, 10, 60);
  makeEngine();
  info.user().setRmb(50);  // no quest is open yet: no finish evaluator looks at them
  EXPECT_FALSE(engine->m_allCanFinishVector->has(1));
  engine->m_allCanFinishVector->add(2);  // found finishable by an earlier test
  // Sets the open marks by hand, because the gold that would meet them is never given in this
  // test.
  for (int task : {1, 2})
    for (auto& e : engine->m_openIdObj.at(task).lib) e.isTrue = true;
  engine->judgeOpen(1, true);
  engine->judgeOpen(2, true);
  EXPECT_EQ(state(1), 1) << "its finish conditions are not tested as it opens";
  EXPECT_EQ(state(2), 2);
  EXPECT_TRUE(engine->m_finishVector->has(2));
  // Counts quest 2 alone. After the second round the count is 1 again, but for quest 1, so the
  // states have to be checked beside it.
  EXPECT_EQ(info.canFinishTasks(), 1u);
  expectConsistent();
  // Judged open again while open: its finish conditions are tested first.
  engine->judgeOpen(1, true);
  // The fresh test compares 50 with the 60 that quest 2 needs, fails, and takes back the earlier
  // finding along with state 2.
  engine->judgeOpen(2, true);
  EXPECT_EQ(state(1), 2);
  EXPECT_EQ(state(2), 1) << "quest 2's do not hold";
  EXPECT_EQ(info.canFinishTasks(), 1u);
  expectConsistent();
}

// Runs each case twice where it can: as the open condition of quest 1 and, if the type has a
// finish evaluator, as the finish condition of quest 2. The same expected result has to come out
// of both.
TEST_F(ControlTaskTest, EveryConditionType) {
  // POSIX zone strings count hours west of UTC as positive, so the -9 puts local time nine hours
  // ahead of it.
  FixedZone zone("JST-9");
  // 2014-03-09 13:00 in the fixed zone is 04:00 UTC.
  const double windowStart = 1394337600000.0;
  // min and max are passed on as the row's raw columns. For type 71 they are both ends of a level
  // range, for type 10 min is the threshold and max is unused, and for type 31 min is the start as
  // year, month, day and hour with max as the length in hours.
  struct Case {
    const char* name;
    int type, min, max;
    std::function<void()> setUp;
    bool met;
  };
  // Asks info for the user at each call, so a case does not work on a user taken before the data
  // was cleared.
  auto user = [this] { return info.user(); };
  // Most types come as a pair, one value that just meets the condition and one that just misses
  // it. Ranges include both ends. The window of type 31 leaves out its first instant but includes
  // its last: with 3 hours, start + 1 ms and start + 10,800,000 ms are in, while the start itself
  // and 10,800,001 ms are out. Types 1 and 3 look at the first match only, so a later, better card
  // or stack does not help.
  const Case cases[] = {
      {"1 card at the level", 1, 2001, 5, [&] { addCardOf(1, 2001, 5); }, true},
      {"1 card below it", 1, 2001, 6, [&] { addCardOf(1, 2001, 5); }, false},
      {"1 only the first card of the type", 1, 2001, 6, [&] { addCardOf(1, 2001, 5), addCardOf(2, 2001, 9); }, false},
      {"1 no such card", 1, 2002, 0, [&] { addCardOf(1, 2001, 5); }, false},
      {"2 an empty stack exists", 2, 3001, 0, [&] { addStack(1, 3001, 0); }, true},
      {"2 no stack", 2, 3002, 0, [&] { addStack(1, 3001, 0); }, false},
      {"3 count reached", 3, 3001, 4, [&] { addStack(1, 3001, 4); }, true},
      {"3 only the first stack", 3, 3001, 5, [&] { addStack(1, 3001, 4), addStack(2, 3001, 9); }, false},
      {"3 no stack for a negative count", 3, 3009, -3, [] {}, false},
      {"7 count reached", 7, 3001, 2, [&] { addStack(1, 3001, 2); }, true},
      {"7 count short", 7, 3001, 3, [&] { addStack(1, 3001, 2); }, false},
      {"4 gold", 4, 100, 0, [&] { user().setGold(100.9); }, true},
      {"4 gold short", 4, 101, 0, [&] { user().setGold(100.9); }, false},
      {"10 premium", 10, 50, 0, [&] { user().setRmb(50); }, true},
      {"10 premium short", 10, 51, 0, [&] { user().setRmb(50); }, false},
      {"11 prestige", 11, 7, 0, [&] { user().setPrestige(7); }, true},
      {"11 prestige short", 11, 8, 0, [&] { user().setPrestige(7); }, false},
      {"12 honour", 12, 7, 0, [&] { user().setHonor(7); }, true},
      {"12 honour short", 12, 8, 0, [&] { user().setHonor(7); }, false},
      {"14 friendship at max", 14, 5, 10, [&] { user().setFriendship(10); }, true},
      {"14 friendship one above", 14, 5, 10, [&] { user().setFriendship(11); }, false},
      {"15 power at min", 15, 20, 30, [&] { user().setPower(20); }, true},
      {"15 power one above", 15, 1, 19, [&] { user().setPower(20); }, false},
      {"16 energy", 16, 0, 6, [&] { user().setEnergy(6); }, true},
      {"16 energy one above", 16, 0, 5, [&] { user().setEnergy(6); }, false},
      {"17 experience", 17, 40, 0, [&] { user().setExp(40); }, true},
      {"17 experience short", 17, 41, 0, [&] { user().setExp(40); }, false},
      {"31 at the start hour", 31, 2014030913, 3, [&] { nowMs = windowStart; }, false},
      {"31 just after it", 31, 2014030913, 3, [&] { nowMs = windowStart + 1; }, true},
      {"31 at the last moment", 31, 2014030913, 3, [&] { nowMs = windowStart + 3 * 3'600'000.0; }, true},
      {"31 just past it", 31, 2014030913, 3, [&] { nowMs = windowStart + 3 * 3'600'000.0 + 1; }, false},
      {"61 bought total as a real number", 61, 99, 0, [&] { user().setBuyedRmb(99.5); }, true},
      {"61 bought total short", 61, 100, 0, [&] { user().setBuyedRmb(99.5); }, false},
      {"62 login days", 62, 3, 0, [&] { user().setWholeLoginDays(3); }, true},
      {"62 login days short", 62, 4, 0, [&] { user().setWholeLoginDays(3); }, false},
      {"63 login streak", 63, 3, 0, [&] { user().setKeepOnLoginDays(3); }, true},
      {"63 login streak short", 63, 4, 0, [&] { user().setKeepOnLoginDays(3); }, false},
      {"64 friends counted", 64, 2, 0, [&] { addFriend(1), addFriend(2), user().setFriendship(900); }, true},
      {"64 not friendship points", 64, 3, 0, [&] { addFriend(1), addFriend(2), user().setFriendship(900); }, false},
      {"67 a run rated 3", 67, 10, 11, [&] { addGate(10, 3), addGate(11, 4), addGate(12, 2); }, true},
      {"67 a gate rated lower", 67, 10, 12, [&] { addGate(10, 3), addGate(11, 4), addGate(12, 2); }, false},
      {"67 one gate", 67, 11, 11, [&] { addGate(11, 3); }, true},
      {"67 a missing gate", 67, 11, 12, [&] { addGate(11, 3); }, false},
      {"67 min above max", 67, 12, 10, [&] { addGate(10, 3), addGate(11, 3), addGate(12, 3); }, false},
      {"71 level at max", 71, 1, 10, [&] { user().setLevel(10); }, true},
      {"71 level one above", 71, 1, 10, [&] { user().setLevel(11); }, false},
      {"72 gate cleared", 72, 10, 0, [&] { addGate(10, 1); }, true},
      {"72 gate unrated", 72, 10, 0, [&] { addGate(10, 0); }, false},
      {"72 no record", 72, 11, 0, [&] { addGate(10, 1); }, false},
      {"73 prerequisite done", 73, 500, 0, [&] { setState(500, 3); }, true},
      {"73 prerequisite finishable only", 73, 500, 0, [&] { setState(500, 2); }, false},
      {"73 no such quest", 73, 501, 0, [] {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The tables, the player data and the clock are all put back for each case, since a case may
    // change the player or move the clock.
    rows.clear("questInfo");
    rows.clear("questCondition");
    model::PlayerDataClear::clear(info);
    nowMs = 1394337907000.0;
    quest(1);
    quest(2);
    quest(500);
    openRow(1, c.type, c.min, c.max);
    finishRow(1, 45);  // keeps quest 1 from being finishable
    openRow(2, 45);    // quest 2 never opens: it only carries the finish row
    finishRow(2, c.type, c.min, c.max);
    // Gives quest 500 a task entry, which the type 73 cases need in order to set its state. The
    // type is one without an evaluator, so the quest does not open by itself.
    openRow(500, 45);
    makeEngine();
    c.setUp();
    // Called outright because some changes reach no watch: the type 31 cases merely assign nowMs,
    // which announces nothing.
    engine->open(c.type);
    EXPECT_EQ(engine->m_openIdObj.at(1).lib[0].isTrue, c.met);
    EXPECT_EQ(state(1), c.met ? 1 : 0);
    // Types 4 and 31, among others, have an open evaluator but no finish one; for those the second
    // half is left out.
    if (ControlTask::hasEvaluator("finish" + std::to_string(c.type))) {
      // Finish evaluators pass over closed quests, and the open row of quest 2 can never be met,
      // so the quest is put into the open set and into state 1 by hand.
      engine->m_alreadyOpenVector->add(2);
      setState(2, 1);
      // Starts from the opposite of the expected result, so an evaluator that leaves the mark
      // untouched fails in the met cases as well as in the unmet ones.
      engine->m_finishIdObj.at(2).lib[0].isTrue = !c.met;  // poisoned
      engine->finish(c.type);
      EXPECT_EQ(engine->m_finishIdObj.at(2).lib[0].isTrue, c.met);
      EXPECT_EQ(state(2), c.met ? 2 : 1);
    }
    expectConsistent();
  }
}

// For a quest with play_id 3 the max column is a number of goods to hand in, not a level. A single
// level 10 card against a max of 3 would pass as a level check, but here it is one card out of
// three and the quest stays open.
TEST_F(ControlTaskTest, AnExchangeQuestIsFinishableOnlyWithWhatItsHandInWouldTake) {
  auto lock = [this](uint32_t serverId) { info.roleCard().getItem("serverId", rt::Value(serverId))->setProtect(true); };
  // Differs from addStack in the last two arguments. The final case shows why that matters: 9
  // pieces in a plain stack do not count towards a need of 2.
  auto fragments = [this](uint32_t serverId, uint32_t planId, uint32_t count) {
    addItem(serverId, planId, 0, 7).setCount(count);
  };
  struct Case {
    const char* name;
    int type, plan, max;
    std::function<void()> setUp;
    bool met;
  };
  // The sign of the stored count is dropped, so -2 asks for 2 cards and -5 for 5 fragments.
  // Fragment stacks are neither added up nor searched for the largest: with 9 and then 4 the last
  // stack decides, and 4 is short of 5. Cards that are locked or in the line-up are left out of
  // the count.
  const Case cases[] = {
      {"one card, of a level past the count", 1, 2001, 3, [&] { addCardOf(1, 2001, 10); }, false},
      {"as many cards as asked", 1, 2001, 3, [&] { addCardOf(1, 2001, 1), addCardOf(2, 2001, 1), addCardOf(3, 2001, 1); },
       true},
      {"a count stored negative", 1, 2001, -2, [&] { addCardOf(1, 2001, 1), addCardOf(2, 2001, 1); }, true},
      {"a card of the line-up is not handed in", 1, 2001, 2,
       [&] { addCardOf(1, 2001, 1), addCardOf(2, 2001, 1), info.team().setItem2(2); }, false},
      {"nor a locked one", 1, 2001, 2, [&] { addCardOf(1, 2001, 1), addCardOf(2, 2001, 1), lock(2); }, false},
      {"the last fragment stack holds enough", 7, 3001, -5, [&] { fragments(1, 3001, 9), fragments(2, 3001, 5); }, true},
      {"the last fragment stack is short", 7, 3001, -5, [&] { fragments(1, 3001, 9), fragments(2, 3001, 4); }, false},
      {"a stack of other goods is no fragments", 7, 3001, 2, [&] { addStack(1, 3001, 9); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rows.clear("questInfo");
    rows.clear("questCondition");
    model::PlayerDataClear::clear(info);
    quest(1, {{"play_id", 3}});
    openRow(1, 45);
    finishRow(1, c.type, c.plan, c.max);
    makeEngine();
    c.setUp();
    // The open row is of a type without an evaluator, so the quest is opened by hand for the
    // finish test to look at it.
    engine->m_alreadyOpenVector->add(1);
    setState(1, 1);
    engine->finish(c.type);
    EXPECT_EQ(state(1), c.met ? 2 : 1);
    expectConsistent();
  }

  // A card that leaves the line-up may be handed in: the quest is judged again at once.
  rows.clear("questInfo");
  rows.clear("questCondition");
  model::PlayerDataClear::clear(info);
  quest(1, {{"play_id", 3}});
  openRow(1, 45);
  finishRow(1, 1, 2001, 2);
  makeEngine();
  // Two cards are asked for and two are owned, but the one with serverId 2 stands in the line-up,
  // which leaves one to hand in.
  addCardOf(1, 2001, 1), addCardOf(2, 2001, 1), info.team().setItem2(2);
  engine->m_alreadyOpenVector->add(1);
  setState(1, 1);
  engine->finish(1);
  EXPECT_EQ(state(1), 1);
  // The 0 empties the slot. No engine call stands between this line and the check, so the new
  // state can only come from the engine watching the line-up.
  info.team().setItem2(0);
  EXPECT_EQ(state(1), 2);
  expectConsistent();
}

// A report of a hand-finished type marks all finish entries of the quests that have that type, not
// just the entry of the type itself. The test follows such a mark until an evaluator overwrites
// it.
TEST_F(ControlTaskTest, HandFinishedTypesMarkEveryFinishConditionUntilRetested) {
  quest(1);
  quest(2);
  quest(3);
  openRow(1, 71, 1, 99);
  finishRow(1, 47);
  finishRow(1, 71, 5, 9);
  openRow(2, 71, 3, 99);
  finishRow(2, 47);
  openRow(3, 47);  // a hand-finished type as an open condition is never met
  finishRow(3, 71, 1, 99);
  makeEngine();
  // The level is still below 3 here, so the range from 1 opens quest 1 and the range from 3 keeps
  // quest 2 closed.
  engine->triggerCondition();
  EXPECT_EQ(state(1), 1);
  EXPECT_EQ(state(2), 0);

  frame::g::event().runEventBridge("hand_finish_task", 47);
  // The level condition of quest 1 counts as met too, until its own evaluator runs again.
  EXPECT_EQ(state(1), 2);
  EXPECT_TRUE(engine->m_finishIdObj.at(1).lib[1].isTrue);
  // Quest 2 is not open: found finishable, it becomes finishable as it opens.
  EXPECT_EQ(state(2), 0);
  // The report is remembered although the quest is closed; this is what lets it go straight to
  // state 2 when the level rises below.
  EXPECT_TRUE(engine->m_allCanFinishVector->has(2));
  EXPECT_EQ(info.canFinishTasks(), 1u);
  // One change does two things. Level 3 lies outside the 5 to 9 that quest 1 needs, which clears
  // its borrowed mark, and it reaches the lower bound of quest 2, which opens.
  info.user().setLevel(3);
  EXPECT_EQ(state(1), 1);  // finish71 tested the level again
  EXPECT_EQ(state(2), 2);
  EXPECT_EQ(idsOf(*engine->m_finishVector), (std::vector<int32_t>{2}));
  expectConsistent();

  // A type that no quest has changes nothing; quest 3 never opens.
  frame::g::event().runEventBridge("hand_finish_task", 161);
  engine->triggerCondition();
  // Quest 3 has type 47 as its open condition. The earlier report of 47 touched finish entries
  // only, and the type has no evaluator, so nothing can meet it.
  EXPECT_EQ(state(3), 0);
  expectConsistent();
}

// A name is a prefix plus a type number, and it has to match in full: "open" without a number and
// "open7x" with a tail are both refused. Type 45 has no evaluator, which is why other tests use it
// for a condition that stays unmet.
TEST_F(ControlTaskTest, EvaluatorsByName) {
  struct Case {
    const char* name;
    bool exists;
  } cases[] = {{"open71", true},     {"finish71", true},    {"open4", true},         {"finish4", false},
               {"open31", true},     {"finish31", false},   {"open45", false},       {"sectFinish4", true},
               {"sectFinish44", false}, {"allianceFinish4", true}, {"open", false},  {"open7x", false},
               {"close71", false}};
  for (const auto& c : cases) EXPECT_EQ(ControlTask::hasEvaluator(c.name), c.exists) << c.name;
  quest(1);
  openRow(1, 72, 10);
  makeEngine();
  addGate(10, 1);
  // The result tells whether such an evaluator exists and was run, not whether a condition was
  // met; the state on the next line shows that.
  EXPECT_TRUE(engine->runEvaluator("open72"));
  EXPECT_EQ(state(1), 1);
  EXPECT_FALSE(engine->runEvaluator("open45"));
}

// Sends one login reply that mixes usable records with ones the engine has to pass over or treat
// apart: an unknown quest, a state out of range, and the ids 999 and 989, whose data goes to the
// activity info.
TEST_F(ControlTaskTest, LoginProgress) {
  for (int id : {1, 2, 3, 4, 999}) quest(id);
  for (int id : {1, 2, 3, 4, 999}) openRow(id, 45);
  finishRow(1, 10, 0);
  finishRow(2, 10, 0);
  // A finish row of type 74 is what makes quest 4 the month-card quest; the engine takes m_monthID
  // from it.
  condition(4, 2, 0, 74);
  makeEngine();
  // Quest 1 counts as found finishable before the reply, so the 1 the server reports for it turns
  // into a 2 as the quest opens.
  engine->m_allCanFinishVector->add(1);
  net::SC_PACK_PLAYER_PROGRESS_DATA_RS1 reply;
  *reply.moTasks = {record(1, 1, 4), record(2, 2), record(3, 3, 1), record(77, 1), record(999, 0), record(989, 3),
                    record(4, 9)};
  reply.miMonthCardDaysRemaining = 2;
  engine->filterTaskList(reply);
  // The logged length is that of the reply as received, 7, with the unknown quest and the refused
  // state included.
  EXPECT_TRUE(logged("已经从服务器获得任务进度, 进度列表长度为:7"));
  EXPECT_EQ(state(1), 2);
  EXPECT_EQ(info.allTaskList().getItem("id", rt::Value(1))->times(), 4u);
  // A 2 for a quest never found finishable stays in the field only, until it is judged (finish10 then
  // skips it: it is in no set).
  EXPECT_EQ(state(2), 2);
  EXPECT_FALSE(engine->m_alreadyOpenVector->has(2));
  EXPECT_EQ(state(3), 3);
  EXPECT_TRUE(engine->m_alreadyFinishVector->has(3));
  EXPECT_EQ(info.activity().share_task_state(), 0u);
  EXPECT_EQ(info.activity().share_task_num(), 1u);
  EXPECT_EQ(info.activity().comment_task_id(), 989u);
  EXPECT_EQ(info.activity().comment_task_state(), 3u);
  // A state past 3 is refused; the month card, running, makes quest 4 finishable.
  EXPECT_EQ(engine->m_monthID, 4);
  EXPECT_EQ(state(4), 2);
  EXPECT_EQ(info.monthCard().monthCardDays(), 2);
  // Quest 2 is missing although its state field says 2: the set holds what the engine judged
  // itself, not what the server reported.
  EXPECT_EQ(idsOf(*engine->m_finishVector), (std::vector<int32_t>{1, 4}));
  expectConsistent();

  // The month-card bridge on a done quest only sets the days.
  setState(4, 3);
  engine->m_finishVector->remove(4);
  engine->m_alreadyFinishVector->add(4);
  frame::g::event().runEventBridge("数据.月卡充值成功");
  // The days are set to 30, not added to the 2 that were left.
  EXPECT_EQ(info.monthCard().monthCardDays(), 30);
  EXPECT_EQ(state(4), 3);
}

// Moves the clock by two half days with a reset after each, so the same quests are seen once while
// the card still runs and once when its day is used up.
TEST_F(ControlTaskTest, DailyResetClosesDailyQuestsAndExpiresTheMonthCard) {
  quest(1, {{"loop_type", 1}});
  quest(2);
  quest(3);
  quest(999);
  openRow(1, 71, 1, 99);
  finishRow(1, 45);
  openRow(2, 71, 1, 99);
  finishRow(2, 45);
  openRow(3, 71, 1, 99);
  condition(3, 2, 0, 74);
  openRow(999, 45);
  makeEngine();
  engine->triggerCondition();
  // Marks quests 1 and 2, which both have a finish row of type 45. Quest 3 is not touched; it
  // becomes finishable through the card in the reply below.
  frame::g::event().runEventBridge("hand_finish_task", 45);
  net::SC_PACK_PLAYER_PROGRESS_DATA_RS1 reply;
  // One day left, counted from the current nowMs, puts the end of the card exactly two half-day
  // steps ahead.
  reply.miMonthCardDaysRemaining = 1;
  engine->filterTaskList(reply);
  EXPECT_EQ(idsOf(*engine->m_finishVector), (std::vector<int32_t>{1, 2, 3}));

  // Within the card's last day: the day stays 1 and the quest is offered again.
  nowMs += kDaySeconds * 1000 / 2;
  engine->resetTask();
  EXPECT_EQ(info.monthCard().monthCardDays(), 1);
  EXPECT_EQ(state(3), 2);
  // The daily quest opens again, but yesterday's report does not make it finishable.
  EXPECT_EQ(state(1), 1);
  EXPECT_FALSE(engine->m_allCanFinishVector->has(1));
  // The reset clears the finish marks of a daily quest. Type 45 has no evaluator to set them
  // again, so the quest needs a new report on the new day.
  EXPECT_FALSE(engine->m_finishIdObj.at(1).lib[0].isTrue);
  EXPECT_EQ(state(2), 2);  // not daily
  EXPECT_EQ(info.activity().share_task_id(), 999u);
  // The open row of this quest is of type 45, which no evaluator can meet, so its state 1 does not
  // come from judging that row.
  EXPECT_EQ(state(999), 1);
  expectConsistent();

  // A claimed daily quest comes back the next day.
  setState(1, 3);
  engine->m_alreadyFinishVector->add(1);
  engine->m_alreadyOpenVector->remove(1);
  nowMs += kDaySeconds * 1000 / 2;
  engine->resetTask();
  // The claim had left state 3 and membership in the done set, either of which would stop the
  // quest from opening. Both have to be undone by the reset before the level condition can open
  // it.
  EXPECT_EQ(state(1), 1);
  EXPECT_FALSE(engine->m_alreadyFinishVector->has(1));
  // The card's time ran out: its quest is no longer finishable.
  EXPECT_EQ(info.monthCard().monthCardDays(), 0);
  // Falls back to open, not to closed: the open condition is the level range, which still holds.
  EXPECT_EQ(state(3), 1);
  EXPECT_EQ(idsOf(*engine->m_finishVector), (std::vector<int32_t>{2}));
  expectConsistent();
}

// Sect and guild tasks keep their state under two separate keys. Reports arrive through a bridge
// of their own for each, while the gold checks follow the player's gold and can raise or lower
// both.
TEST_F(ControlTaskTest, SectAndGuildReports) {
  quest(700);
  quest(701);
  quest(702, {{"answer_type", 1}});
  sectRow(700, 19, 1203, 4);  // the first row names the gate, whatever its type
  sectRow(700, 56, 9999);
  sectRow(701, 4, 500);
  sectRow(701, 44);
  sectRow(702, 4, 500);
  makeEngine();
  auto sect = info.sect();
  auto guild = info.indexTemp();

  // An absent copyId means that the event is sent without its record argument, which a type 56
  // report must survive without counting.
  struct Case {
    const char* name;
    uint32_t task;
    int type;
    std::optional<int> copyId;
    int after;
  } cases[] = {{"56 for the first row's gate", 700, 56, 1203, 1},
               {"56 for another gate", 700, 56, 9999, 0},
               {"56 without the record", 700, 56, std::nullopt, 0},
               {"44 on a task without it", 700, 44, std::nullopt, 0},
               {"44 on a task with it", 701, 44, std::nullopt, 1},
               {"4 through the keys", 701, 4, std::nullopt, 0},
               {"no current task", 0, 44, std::nullopt, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both tasks are set to the same quest and both states go back to 0, so a case cannot pass on
    // the result of the one before it.
    sect.setCur_task_id(c.task);
    sect.setCur_task_state(0);
    guild.setAlliance_task_id(static_cast<int32_t>(c.task));
    guild.setAlliance_task_state(0);
    auto copy = rt::Object::create();
    if (c.copyId) copy->set("copyId", *c.copyId);
    if (c.copyId) {
      frame::g::event().runEventBridge("sect_hand_finish_task", c.type, rt::Value(copy));
    } else {
      frame::g::event().runEventBridge("sect_hand_finish_task", c.type);
    }
    EXPECT_EQ(sect.cur_task_state(), c.after);
    EXPECT_EQ(guild.alliance_task_state(), 0);  // the guild's key is its own
    if (c.copyId) {
      frame::g::event().runEventBridge("alliance_hand_finish_task", c.type, rt::Value(copy));
    } else {
      frame::g::event().runEventBridge("alliance_hand_finish_task", c.type);
    }
    EXPECT_EQ(guild.alliance_task_state(), c.after);
  }

  // Gold: losing silver below the need takes the state back, also after a report.
  sect.setCur_task_id(701);
  guild.setAlliance_task_id(701);
  info.user().setGold(400);
  engine->checkSectTask(701);
  engine->checkAllianceTask(701);
  EXPECT_EQ(sect.cur_task_state(), 0);
  // The report finishes the task although 400 gold is below the 500 its other row asks for: a
  // report does not wait for the remaining conditions.
  frame::g::event().runEventBridge("sect_hand_finish_task", 44);
  EXPECT_EQ(sect.cur_task_state(), 1);
  info.user().setGold(300);
  EXPECT_EQ(sect.cur_task_state(), 0);
  // 600 passes the need of 500, which finishes both tasks. The guild's never had a report, so for
  // it the gold check alone does it.
  info.user().setGold(600);
  EXPECT_EQ(sect.cur_task_state(), 1);
  EXPECT_EQ(guild.alliance_task_state(), 1);
  EXPECT_TRUE(engine->m_sectFinshIdObj.at(701).lib[0].isTrue);

  // A quiz is never changed by the gold checks; the keys do not look at the quiz mark.
  sect.setCur_task_id(702);
  sect.setCur_task_state(2);
  // 100 and then 900 cross the need of 500 in both directions, so a check that ignored the quiz
  // mark would have moved the state away from 2.
  info.user().setGold(100);
  info.user().setGold(900);
  EXPECT_EQ(sect.cur_task_state(), 2);
}

// Setters run their watches before they return, so a screen's reaction can change the engine's
// sets while an evaluator is still walking them. The walk must not skip a quest, bring back a
// claimed one or lose the count.
TEST_F(ControlTaskTest, WatchInsideASetterWhileTheSetsAreWalked) {
  for (int id = 1; id <= 6; ++id) {
    quest(id);
    openRow(id, 71, 2, 99);
    finishRow(id, 10, 10);
  }
  quest(7);
  openRow(7, 11, 5);
  makeEngine();
  info.user().setLevel(2);  // all six open; their finish conditions are tested by the next change of silver
  // A screen that claims the second finishable quest as soon as there are two, and raises prestige (which
  // opens quest 7 from inside the walk).
  int runs = 0;
  int32_t claimed = 0;
  auto claim = rt::makeFunction([&] {
    ++runs;
    // The claim needs a second element to take, and it may run only once. The test of claimed also
    // stops the recursion: setting the count further down calls this same function again.
    if (engine->m_finishVector->size() < 2 || claimed != 0) return;
    // Recorded before any setter runs, so that a nested call already sees the claim as made.
    claimed = engine->m_finishVector->at(1);
    setState(claimed, 3);
    engine->m_alreadyFinishVector->add(claimed);
    engine->m_finishVector->remove(claimed);
    engine->m_alreadyOpenVector->remove(claimed);
    info.setCanFinishTasks(static_cast<uint32_t>(engine->m_finishVector->size()));
    // Reaches the 5 prestige that quest 7 asks for, so an open evaluator runs inside the finish
    // walk that led here.
    info.user().setPrestige(5);
  });
  frame::g::event().addEventData(rt::Value(allInfo), "canFinishTasks", claim).release();
  info.user().setRmb(50);
  EXPECT_GT(runs, 1);
  // Stops the test here if no claim was made, since the loop below tells the quests apart by this
  // id.
  ASSERT_NE(claimed, 0);
  EXPECT_EQ(state(7), 1);
  // The claimed quest has to keep its 3, and the other five all have to reach 2 even though the
  // set shrank halfway through the walk.
  for (int id = 1; id <= 6; ++id) EXPECT_EQ(state(id), id == claimed ? 3 : 2) << id;
  expectConsistent();
  // A build from inside a walk stops the walk; the count still follows the set.
  auto rebuild = rt::makeFunction([&] { frame::g::event().runEventBridge("create_task_list"); });
  frame::g::event().addEventData(rt::Value(allInfo), "canFinishTasks", rebuild).release();
  // Level 1 is below the 2 that the six quests need, so they begin to close. The first change of
  // the count starts a rebuild while that walk is still going on.
  info.user().setLevel(1);
  // The full consistency check is not used here; the test asks just that the count matches the set
  // after the interrupted walk.
  EXPECT_EQ(info.canFinishTasks(), engine->m_finishVector->size());
}

// Runs a long mix of changes, reports, resets and claims and checks after each step that the
// count, the sets and the states still agree.
TEST_F(ControlTaskTest, CountFollowsTheFinishableSetThroughAnySequence) {
  for (int id = 1; id <= 12; ++id) {
    quest(id, {{"loop_type", id % 3 == 0 ? 1 : 0}});
    // Lower level bounds run from 1 to 4 while the steps below set levels from 0 to 5, so quests
    // open and close repeatedly. Quest 5, for example, needs level 2, 25 premium and a power of at
    // most 30.
    openRow(id, 71, id % 4 + 1, 20);
    finishRow(id, id % 2 ? 10 : 45, id * 5);
    if (id % 5 == 0) finishRow(id, 15, 0, 30);
  }
  condition(12, 2, 0, 74);
  makeEngine();
  // The seed is fixed and the C++ standard defines the generator's output, so a failing step can
  // be repeated exactly.
  std::mt19937 random(7);
  for (int step = 0; step < 150; ++step) {
    SCOPED_TRACE(step);
    switch (random() % 8) {
      case 0: info.user().setLevel(static_cast<int32_t>(random() % 6)); break;
      case 1: info.user().setRmb(static_cast<double>(random() % 70)); break;
      case 2: info.user().setPower(static_cast<int32_t>(random() % 40)); break;
      // Type 15 has an evaluator and is reported here all the same. That marks quests 5 and 10 as
      // met until a change of power tests them again.
      case 3: frame::g::event().runEventBridge("hand_finish_task", random() % 2 ? 45 : 15); break;
      case 4:
        nowMs += kDaySeconds * 1000;
        engine->resetTask();
        break;
      case 5: frame::g::event().runEventBridge("数据.月卡充值成功"); break;
      case 6:
        // A screen's claim of the first finishable quest.
        if (!engine->m_finishVector->empty()) {
          // Takes the id by value, because the lines below remove it from the set it was read
          // from.
          const int32_t id = engine->m_finishVector->at(0);
          setState(id, 3);
          engine->m_alreadyFinishVector->add(id);
          engine->m_finishVector->remove(id);
          engine->m_alreadyOpenVector->remove(id);
          // Comes last, so that a watch on the count finds the state and the sets already settled.
          info.setCanFinishTasks(static_cast<uint32_t>(engine->m_finishVector->size()));
        }
        break;
      default: engine->triggerCondition(); break;
    }
    expectConsistent();
  }
}

}  // namespace
}  // namespace game::control

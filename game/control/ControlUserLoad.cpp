/*
 * Runs the daily reset from named timers and wipes the player's state on request. mt_djs arms the
 * timers, and nextDayReset either waits for a battle to end or re-arms itself and resets the
 * counters. While it waits, isRunFPS_ is true and two callbacks are registered, a periodic retry
 * and a watch on the battle flag; both lead back to nextDayReset, which removes them.
 * clearUserInfo goes through the same reset before it clears the records and rebuilds the task
 * list.
 */
#include "game/control/ControlUserLoad.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Errors.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "frame/time/TimeObj.h"
#include "game/control/ControlKeys.h"
#include "game/model/BoundView.h"
#include "game/model/PlayerDataClear.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/DailyRecords.h"
#include "game/model/rules/PlayerRecord.h"
#include "game/model/rules/cards/CampaignRules.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/system/ScratchRecord.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"

namespace game::control {
namespace {

constexpr double kRetryRate = 1;  // once a second

// Views over the published roots, so that every nested record is bound at its path.
model::InfoModel info() { return model::InfoModel(model::namedObject("allInfo").objectRef(), "allInfo", ""); }
model::SystemModel sys() { return model::SystemModel(model::namedObject("allSys").objectRef(), "allSys", ""); }
double now() { return frame::g::time().getTime(); }

// The number, name and message of a caught error, as the error lines show them.
struct Failure {
  int32_t id = 0;
  std::string name;
  std::string message;
};

Failure describe(const std::exception& e) {
  // The range error is told apart by its type and logged with a number and name of its own; other
  // exceptions share the number 0.
  if (dynamic_cast<const rt::RangeError*>(&e)) return {2006, "RangeError", e.what()};
  return {0, "Error", e.what()};
}

template <typename Work, typename Report>
void guarded(const Work& work, const Report& report) {
  try {
    work();
  } catch (const std::exception& e) {
    // The report runs outside the try block, so an exception thrown by it would leave this
    // function.
    report(describe(e));
  } catch (...) {
    report(Failure{0, "Error", "unknown"});
  }
}

void logError(const ControlUserLoad* self, const std::string& line) {
  frame::g::log().pushLog(self, frame::LogType::_ErrorLog, line);
}

}  // namespace

std::shared_ptr<ControlUserLoad> ControlUserLoad::create(Hooks hooks) {
  auto self = std::make_shared<ControlUserLoad>(std::move(hooks));
  // Both callbacks are made once and kept, because removing a registration takes the same function
  // object that was added.
  self->retry_ = rt::bindWeak(self, &ControlUserLoad::nextDayReset);
  std::weak_ptr<ControlUserLoad> weak = self;
  self->battleEnded_ = rt::makeFunction([weak] {
    auto s = weak.lock();
    // The watch also fires when the flag turns true, so the flag is read again; isRunFPS_ keeps a
    // call that comes after the wait has ended from resetting twice.
    if (s && s->isRunFPS_ && !info().game().inGame()) s->nextDayReset();
  });
  return self;
}

ControlUserLoad::ControlUserLoad(Hooks hooks) : hooks_(std::move(hooks)), root_(model::namedObject("allInfo")) {}

// A retry left registered does nothing once the instance is gone: both callbacks hold it weakly.
ControlUserLoad::~ControlUserLoad() = default;

void ControlUserLoad::mt_djs(uint32_t seconds) {
  // The conversion to double comes before the multiplication: in 32 bits, more than 4294967
  // seconds would wrap around.
  const double t = static_cast<double>(seconds) * 1000;
  const double start = now();
  int64_t minutes = 0;
  // Without a table source the lead stays 0 and both timers fall due at the same time.
  if (hooks_.read) minutes = model::progression::ClientVars(hooks_.read().clientVarsConfig()).integer(keys::kArenaRewardVar);
  armNextDay(start + t);
  frame::g::time().delRunTimer(keys::kArenaRewardTimer);
  const double offset = static_cast<double>(minutes) * 60000;
  double due = start + t - offset;
  // When the reward time of this server day has passed, the next one is a day later. With 3600
  // seconds left and a lead of 120 minutes, t - offset is -3600000, so the timer is due 82800000
  // ms, or 23 hours, from now.
  if (t - offset < 0) due += kDayMs;
  frame::g::time().addRunTimer(keys::kArenaRewardTimer)->setRunTime(due, rt::bindWeak(sharedAs(this), &ControlUserLoad::rewardTimeReset));
}

void ControlUserLoad::armNextDay(double dueMs) {
  // The timer of that name is removed first, so arming again replaces the pending reset and does
  // not add a second one.
  frame::g::time().delRunTimer(keys::kNextDayTimer);
  frame::g::time().addRunTimer(keys::kNextDayTimer)->setRunTime(dueMs, rt::bindWeak(sharedAs(this), &ControlUserLoad::nextDayReset));
}

void ControlUserLoad::rewardTimeReset() {
  guarded([] { info().userPVPData().setAwarded(0); },
          [this](const Failure& f) {
            logError(this, "第二天重置出错, ID : " + std::to_string(f.id) + " name" + f.name + " message:" + f.message);
          });
}

void ControlUserLoad::defer() {
  // The retry calls nextDayReset every second of the battle and so comes back here; this check
  // keeps the callbacks from being registered again each time.
  if (isRunFPS_) return;
  isRunFPS_ = true;
  frame::g::event().addFPSEnterFrame(kRetryRate, retry_).release();
  // The retry alone would wait for the next second; the watch runs the reset the moment the battle ends.
  frame::g::event().addEventData(root_, "game.inGame", battleEnded_).release();
}

void ControlUserLoad::stopWaiting() {
  // Runs before every reset, also when nothing was deferred. The flag falls first, so a late call
  // of the watch does nothing.
  isRunFPS_ = false;
  frame::g::event().removeFPSEnterFrame(kRetryRate, retry_);
  frame::g::event().removeEventData(root_, "game.inGame", battleEnded_);
}

void ControlUserLoad::nextDayReset() {
  if (info().game().inGame()) {
    defer();
    return;
  }
  stopWaiting();
  // The 24 hours count from the moment the reset runs, not from the time it was due; the next
  // mt_djs replaces this with the server's remaining seconds.
  armNextDay(now() + kDayMs);
  resetDailyState();
}

void ControlUserLoad::resetDailyState() {
  const auto report = [this](const Failure& f) {
    logError(this, "第二天重置出错, ID : " + std::to_string(f.id) + " name" + f.name + " message:" + f.message);
  };
  guarded(
      [this] {
        auto records = info().copy().serverInfo().getArray();
        if (records) {
          for (const auto& value : records->items()) {
            auto* record = value.asObject();
            // Entries that are not objects or lack one of the two fields are passed over, so one
            // odd entry does not end the loop for the rest.
            if (!record || !record->has("id") || !record->has("times")) continue;
            const uint32_t id = record->get("id").toUint32();
            // The range is tested before the cast, so an id above the signed maximum cannot turn
            // into a negative gate id.
            if (id <= 0x7fffffff && model::cards::isEliteGate(static_cast<int32_t>(id))) record->set("times", 0);
          }
        }
        info().user().setFreeResetArmySkillCount(0);
        // The quest reset comes last in this group, after the gate counts and the skill count are
        // back to 0, so its evaluators see the new day's values.
        if (hooks_.resetTask) hooks_.resetTask();
      },
      report);
  guarded(
      [] {
        auto user = info().user();
        model::rules::dailyReset(user);
      },
      report);
  // Written again in a group of its own, so the count is cleared even when the gate loop above
  // threw before reaching it.
  guarded([] { info().user().setFreeResetArmySkillCount(0); }, report);
  guarded([] { info().friendGift().setSwapCount(0); }, report);
  guarded(
      [] {
        auto sect = info().sect();
        model::rules::sectDailyReset(sect);
        auto home = info().indexTemp();
        home.setHas_new_chat(false);
        home.setHas_new_message(false);
        home.setLast_chat_time(0);
        home.setLast_message_time(0);
        home.setMax_alliance_task_num(0);
        home.setAlliance_task_id(0);
        home.setAlliance_task_num(0);
        home.setCur_task_view(0);
        home.setAlliance_already_buy(0);
      },
      report);
  guarded(
      [] {
        auto exam = info().exam();
        exam.setIsReqExamData(false);
        exam.setIsReqExamRanking(false);
        exam.setIsExaming(false);
        exam.setFreeNum(0);
        exam.setMoneyNum(0);
      },
      report);
  // Kept apart from the other exam fields, so a failure among those does not leave the prize flag
  // set.
  guarded([] { info().exam().setIsGettedPrize(false); }, report);
}

void ControlUserLoad::clearUserInfo() {
  frame::g::log().pushLog(this, frame::LogType::_UserAction, "清理用户数据");
  const auto step = [this](const char* text, const auto& work) {
    guarded(work, [this, text](const Failure& f) {
      logError(this, std::string(text) + std::to_string(f.id) + " name : " + f.name + " message : " + f.message);
    });
  };
  step("重置帐号里调用重置第二天内容 errorID : ", [this] {
    // The wait ends first, so that clearing the battle flag does not run the reset a second time.
    if (isRunFPS_) stopWaiting();
    // With the battle flag still set, nextDayReset would only defer and the counters would keep
    // their values.
    info().game().setInGame(false);
    nextDayReset();
  });
  step("清理计时器 errorID : ", [] {
    // Deleting repeats until the lookup finds none, since several timers may carry this name.
    while (frame::g::time().getIntervalTimerForName(keys::kTopUpQueryTimer))
      frame::g::time().delIntervalTimer(keys::kTopUpQueryTimer);
  });
  step("清理数据Info errorID : ", [this] {
    auto s = sys();
    s.setPartIp("");
    s.setPartPort(0);
    auto i = info();
    model::PlayerDataClear::clear(i);
    i.alliance().setChat(rt::Array::create());
    // Comes after the wipe, so the next player's first experience is carried even if it equals the
    // last one written for this player.
    if (hooks_.resetLevelRules) hooks_.resetLevelRules();
  });
  step("清理数据Info 的数组 errorID : ", [] {
    auto vars = info().sessionVars();
    vars.currentSaleEquipArr()->clear();
    vars.currentSaleRoleCardArr()->clear();
  });
  step("清理数据 create_task_list 的数组 errorID : ", [this] {
    // The list is rebuilt after the wipe, from the cleared record, and only then are the state
    // sets emptied, so nothing the rebuild put into those sets remains.
    frame::g::event().runEventBridge(keys::kCreateTaskList);
    if (hooks_.filterNewTask) hooks_.filterNewTask();
  });
  step("AllData.getInstance().info.canFinishTasks = 0; errorID : ", [] { info().setCanFinishTasks(0); });
  step("AllData.getInstance().info.userGuideComplete = 0; errorID : ", [] { info().setUserGuideComplete(0); });
  step("AllData.getInstance().sys.asTemp.UserGuideDate 复原 errorID : ", [] {
    auto temp = sys().asTemp();
    model::resetScratchRecord(temp);
  });
  step("mainFrame.copyCount.getPlanInfo() errorID : ", [this] {
    if (hooks_.getPlanInfo) hooks_.getPlanInfo();
  });
  step("", [] { frame::g::event().runEventBridge(keys::kStopNewIcon); });
}

}  // namespace game::control

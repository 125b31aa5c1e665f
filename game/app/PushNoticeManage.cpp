/*
 * Keeps the device's local notices in step with the player. Watches on the player's id, level,
 * power and energy and on the push setting lead here; the power and energy steps first work out
 * how long the refill takes, and add() then clears the notices and schedules them again from the
 * table. Notices leave through event bridges, so an adapter has to have registered those for
 * anything to reach the device.
 */
#include "game/app/PushNoticeManage.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/app/AppKeys.h"
#include "game/app/InstalledConfig.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/rules/progression/TableRules.h"
#include "lib/util/StringReplace.h"
#include "ui/language/LanguageManage.h"

namespace app {
namespace {

frame::LogSource logSource() { return frame::LogSource::ofClass("system.PushNoticeManage"); }

double clientVarNumber(const char* name) {
  auto text = clientVar(AllData::getInstance().read(), name);
  // A missing variable is logged and counts as 0. As a refill time, 0 leaves only the time to the
  // next point in refillDelay's result.
  if (!text) {
    frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog, "缺少客户端变量 : ", name);
    return 0;
  }
  return static_cast<double>(model::progression::parseInteger(*text));
}

std::string number(double v) { return rt::Value(v).toString(); }

}  // namespace

// Time until the value v reaches the maximum m, with c per point and n left for the point now
// under way. For v 7, m 10, c 300 and n 40 it is (10 - 7 - 1) * 300 + 40 = 640. With n 0 no point
// is under way and all three count in full, 900. A value at or above the maximum gives 0.
double refillDelay(double v, double m, double n, double c) {
  if (v >= m) return 0;
  if (n == 0) return (m - v) * c;
  return (m - v - 1) * c + n;
}

std::shared_ptr<PushNoticeManage> PushNoticeManage::create() {
  std::shared_ptr<PushNoticeManage> self(new PushNoticeManage());
  // Done after the shared pointer exists, because watch() calls weak_from_this(), which gives an
  // empty pointer inside the constructor.
  self->watch();
  return self;
}

PushNoticeManage::~PushNoticeManage() {
  // At shutdown the framework or the root may be gone before this object; there is then nothing
  // left to take the watches from.
  if (!frame::g::exists() || !AllData::exists()) return;
  const rt::Value info(AllData::getInstance().allInfo());
  const rt::Value sys(AllData::getInstance().allSys());
  for (const auto* f : {&addWatch_, &powerWatch_, &energyWatch_}) frame::g::event().removeEventData(info, "", *f);
  frame::g::event().removeEventData(sys, "", switchWatch_);
}

void PushNoticeManage::watch() {
  // The handlers hold a weak pointer, so the event system does not keep this object alive and a
  // late event does nothing.
  std::weak_ptr<PushNoticeManage> weak = weak_from_this();
  auto on = [weak](void (PushNoticeManage::*step)()) {
    return rt::makeFunction([weak, step](rt::Args) {
      if (auto self = weak.lock()) ((*self).*step)();
      return rt::Value();
    });
  };
  addWatch_ = on(&PushNoticeManage::add);
  powerWatch_ = on(&PushNoticeManage::judPowerValue);
  energyWatch_ = on(&PushNoticeManage::judEnergyValue);
  switchWatch_ = on(&PushNoticeManage::isPush);
  const rt::Value info(AllData::getInstance().allInfo());
  auto& events = frame::g::event();
  // The destructor removes the watches by their function, which is why the four functions are
  // members and the handles returned here are not kept.
  events.addEventData(info, "user.id", addWatch_).release();
  events.addEventData(info, "user.level", addWatch_).release();
  events.addEventData(info, "user.power", powerWatch_).release();
  events.addEventData(info, "user.energy", energyWatch_).release();
  events.addEventData(rt::Value(AllData::getInstance().allSys()), "pushNotify", switchWatch_).release();
}

void PushNoticeManage::isPush() {
  frame::g::event().runEventBridge(AllData::getInstance().sys().pushNotify() ? keys::kNoticeOn : keys::kNoticeOff);
}

void PushNoticeManage::judPowerValue() {
  auto user = AllData::getInstance().info().user();
  const double c = clientVarNumber("powerCD");
  frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, "下次恢复体力时间 : ", number(user.powerNextTime()),
                          " 体力值 : ", number(user.power()), "/", number(user.powerMax()), " 恢复时间", number(c),
                          "outTime :", number(powerDelay_));
  // Stored before add() runs, because add() reads the member to schedule the power notice.
  powerDelay_ = refillDelay(user.power(), user.powerMax(), user.powerNextTime(), c);
  frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, "user.id = ", number(user.id()));
  add();
}

void PushNoticeManage::judEnergyValue() {
  auto user = AllData::getInstance().info().user();
  energyDelay_ = refillDelay(user.energy(), user.energyMax(), user.energyNextTime(), clientVarNumber("energyCD"));
  add();
}

void PushNoticeManage::add() {
  // The switch is sent again at each rebuild, so the device's on or off state matches the setting
  // before notices are scheduled.
  isPush();
  // Whole seconds, rounded down and read once, so the rows of one pass are measured from the same
  // moment.
  const auto now = static_cast<std::time_t>(std::floor(frame::g::wallClockMs() / 1000));
  auto& log = frame::g::log();
  log.pushLog(logSource(), frame::LogType::_UserAction, "重置推送");
  auto& events = frame::g::event();
  // Clearing first lets add() run as often as it likes: a second pass replaces the notices of the
  // first and does not double them.
  events.runEventBridge(keys::kNoticeClear);
  auto user = AllData::getInstance().info().user();
  const auto later = [&events](const std::string& text, double seconds) {
    events.runEventBridge(keys::kNoticeLater, rt::Value(text), rt::Value(seconds));
  };
  // The rows are copied first: a bridge handler may change the tables or the player.
  const auto rows = AllData::getInstance().read().tongzhitishi().getAll();
  for (const auto& row : rows) {
    if (user.level() < row.lv()) {
      log.pushLog(logSource(), frame::LogType::_UserAction, "等级不够 ID:", number(row.notice_id()), " 等级 : ",
                  number(row.lv()));
      continue;
    }
    const std::string text = lib::StringReplace::mateUseStr(
        ui::language().getString(std::to_string(row.content_id())), "%name", user.name());
    if (row.notice_id() == 1) {
      log.pushLog(logSource(), frame::LogType::_UserAction, "体力值:", number(user.power()), "/", number(user.powerMax()));
      // Scheduled only for a loaded player (id not 0) whose power is below the maximum and whose
      // delay has been worked out. The row ends here in either case and never reaches the
      // timetable below.
      if (user.id() != 0 && powerDelay_ > 0 && user.power() < user.powerMax()) {
        log.pushLog(logSource(), frame::LogType::_UserAction, "推送体力 : ", number(powerDelay_));
        later(text, powerDelay_);
      }
      continue;
    }
    if (row.notice_id() == 2) {
      log.pushLog(logSource(), frame::LogType::_UserAction, "活力值:", number(user.energy()), "/", number(user.energyMax()));
      if (user.id() != 0 && energyDelay_ > 0 && user.energy() < user.energyMax()) later(text, energyDelay_);
      continue;
    }
    const int32_t kind = row.notice_type();
    // Kinds 1 to 5 go on to the timetable; a row of another kind is logged and skipped, and the
    // rest still run.
    if (kind < 1 || kind > 5) {
      log.pushLog(logSource(), frame::LogType::_UserAction, "没有获取到类型", number(kind));
      continue;
    }
    // A notice time that is not a whole number gives no digits, and the row is passed over without
    // a notice, as it is when no next time is found. Otherwise the delay is the distance from now:
    // a time 3,600 seconds ahead is handed over as 3600.
    const auto digits = rt::wholeNumberOf<int64_t>(row.notice_time());
    if (auto at = digits ? model::progression::nextNoticeTime(kind, *digits, now) : std::nullopt)
      later(text, static_cast<double>(*at - now));
  }
}

}  // namespace app

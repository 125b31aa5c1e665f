#include "game/app/PushNoticeManage.h"

#include <cmath>

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/app/AppKeys.h"
#include "game/app/InstalledConfig.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "lib/util/StringReplace.h"
#include "ui/language/LanguageManage.h"

namespace app {
namespace {

frame::LogSource logSource() { return frame::LogSource::ofClass("system.PushNoticeManage"); }

constexpr int64_t kDayMinutes = 1440;
constexpr int64_t kWeekMinutes = 10080;

std::tm localOf(std::time_t t) {
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

// Local time of the given parts, or none when the parts are out of range.
std::optional<std::time_t> localTime(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute) {
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59)
    return std::nullopt;
  std::tm t{};
  t.tm_year = static_cast<int>(year - 1900);
  t.tm_mon = static_cast<int>(month - 1);
  t.tm_mday = static_cast<int>(day);
  t.tm_hour = static_cast<int>(hour);
  t.tm_min = static_cast<int>(minute);
  t.tm_isdst = -1;
  const std::time_t at = std::mktime(&t);
  // A day past the month's end (31 April) comes back as another day: not a date.
  if (at == -1 || t.tm_mday != day) return std::nullopt;
  return at;
}

// Whole minutes ahead of the current minute; the current minute itself is a full period ahead.
int64_t minutesAhead(int64_t target, int64_t current, int64_t period) {
  int64_t d = target - current;
  if (d <= 0) d += period;
  return d;
}

double clientVarNumber(const char* name) {
  auto text = clientVar(AllData::getInstance().read(), name);
  if (!text) {
    frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog, "缺少客户端变量 : ", name);
    return 0;
  }
  char* end = nullptr;
  const double v = std::strtod(text->c_str(), &end);
  return std::isfinite(v) ? v : 0;
}

std::string number(double v) { return rt::Value(v).toString(); }

}  // namespace

std::optional<int64_t> timedNoticeDelay(int32_t kind, double noticeTime, std::time_t now) {
  if (!std::isfinite(noticeTime) || noticeTime < 0 || noticeTime > 1e12) return std::nullopt;
  const auto v = static_cast<int64_t>(noticeTime);
  const std::tm n = localOf(now);
  const int64_t currentMinute = n.tm_hour * 60 + n.tm_min;
  switch (static_cast<NoticeKind>(kind)) {
    case NoticeKind::Daily: {
      const int64_t target = (v / 100) * 60 + v % 100;
      return minutesAhead(target, currentMinute, kDayMinutes) * 60;
    }
    case NoticeKind::Weekly: {
      const int64_t weekday = n.tm_wday == 0 ? 7 : n.tm_wday;
      const int64_t target = (v / 10000) * kDayMinutes + ((v / 100) % 100) * 60 + v % 100;
      return minutesAhead(target, weekday * kDayMinutes + currentMinute, kWeekMinutes) * 60;
    }
    case NoticeKind::Yearly: {
      const int64_t month = v / 1000000, day = (v / 10000) % 100, hour = (v / 100) % 100, minute = v % 100;
      auto at = localTime(n.tm_year + 1900, month, day, hour, minute);
      if (at && *at < now) at = localTime(n.tm_year + 1901, month, day, hour, minute);
      if (!at) return std::nullopt;
      return static_cast<int64_t>(*at - now);
    }
    case NoticeKind::Once: {
      const auto at = localTime(2000 + v / 100000000, (v / 1000000) % 100, (v / 10000) % 100, (v / 100) % 100, v % 100);
      if (!at || *at <= now) return std::nullopt;
      return static_cast<int64_t>(*at - now);
    }
    case NoticeKind::None:
    default:
      return std::nullopt;
  }
}

double refillDelay(double v, double m, double n, double c) {
  if (v >= m) return 0;
  if (n == 0) return (m - v) * c;
  return (m - v - 1) * c + n;
}

std::shared_ptr<PushNoticeManage> PushNoticeManage::create() {
  std::shared_ptr<PushNoticeManage> self(new PushNoticeManage());
  self->watch();
  return self;
}

PushNoticeManage::~PushNoticeManage() {
  if (!frame::g::existsForTesting() || !AllData::exists()) return;
  const rt::Value info(AllData::getInstance().allInfo());
  const rt::Value sys(AllData::getInstance().allSys());
  for (const auto* f : {&addWatch_, &powerWatch_, &energyWatch_}) frame::g::event().removeEventData(info, "", *f);
  frame::g::event().removeEventData(sys, "", switchWatch_);
}

void PushNoticeManage::watch() {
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
  isPush();
  const auto now = static_cast<std::time_t>(std::floor(frame::g::wallClockMs() / 1000));
  auto& log = frame::g::log();
  log.pushLog(logSource(), frame::LogType::_UserAction, "重置推送");
  auto& events = frame::g::event();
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
    if (kind < 1 || kind > 5) {
      log.pushLog(logSource(), frame::LogType::_UserAction, "没有获取到类型", number(kind));
      continue;
    }
    if (auto delay = timedNoticeDelay(kind, row.notice_time(), now)) later(text, static_cast<double>(*delay));
  }
}

}  // namespace app

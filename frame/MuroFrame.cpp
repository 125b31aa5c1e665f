#include "frame/MuroFrame.h"

#include <cmath>
#include <random>

#include "frame/bridge/ObjBridge.h"
#include "frame/data/DataControl.h"
#include "frame/data/DataManage.h"
#include "frame/event/EventManage.h"
#include "frame/factory/FactoryManage.h"
#include "frame/g.h"
#include "frame/language/LanguageManage.h"
#include "frame/loader/Load.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "frame/log/SystemLog.h"
#include "frame/system/Status.h"
#include "frame/time/TimeObj.h"
#include "frame/tool/ToolManage.h"

namespace frame {
namespace {

std::string base36(uint64_t v) {
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  if (v == 0) return "0";
  std::string out;
  while (v) {
    out.insert(out.begin(), kDigits[v % 36]);
    v /= 36;
  }
  return out;
}

}  // namespace

std::string MuroFrame::makeId(double clockMs, uint32_t first, uint32_t second) {
  return base36(static_cast<uint64_t>(std::floor(clockMs))) + "." + base36(first) + base36(second);
}

MuroFrame::MuroFrame() {
  static std::mt19937 engine{std::random_device{}()};
  std::uniform_int_distribution<uint32_t> below(0, 99999);
  id_ = makeId(g::wallClockMs(), below(engine), below(engine));
  // The order is load-bearing: each manager may use only those made before it.
  tool_ = std::make_unique<ToolManage>(*this);
  log_ = std::make_unique<Log>(*this);
  logType_ = std::make_unique<LogType>();
  syslog_ = std::make_unique<SystemLog>(*this);
  status_ = std::make_unique<Status>(*this);
  event_ = std::make_unique<EventManage>(*this);
  time_ = std::make_unique<TimeObj>(*this);
  bridge_ = std::make_unique<ObjBridge>(*this);
  loader_ = std::make_unique<Load>(*this);
  language_ = std::make_unique<LanguageManage>(*this);
  dataControl_ = std::make_unique<DataControl>(*this);
  dataManage_ = std::make_unique<DataManage>(*this);
  factory_ = std::make_unique<FactoryManage>(*this);
}

MuroFrame::~MuroFrame() {
  // Later managers first: they may hold callbacks on earlier ones.
  factory_.reset();
  dataManage_.reset();
  dataControl_.reset();
  language_.reset();
  loader_.reset();
  bridge_.reset();
  time_.reset();
  status_.reset();
  event_.reset();
  syslog_.reset();
  logType_.reset();
  log_.reset();
  tool_.reset();
}

void MuroFrame::setRunMode(std::string mode) {
  if (mode == "Speed") {
    log_->isLog = false;
    syslog_->stop();
    event_->config_UserLog = false;
    event_->setAutoGloableFPSUpdateUI(false);
    loader_->config_runSpeed = false;
  }
  runMode_ = std::move(mode);
}

}  // namespace frame

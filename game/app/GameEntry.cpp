#include "game/app/GameEntry.h"

#include <string>
#include <utility>

#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/data/DataManage.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/Load.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/app/Prompts.h"
#include "game/control/Scene.h"
#include "game/model/ItemNames.h"
#include "game/model/info_copy.h"
#include "game/model/info_user.h"
#include "game/model/read_copy.h"
#include "game/model/system_account.h"

namespace app {
namespace {

// The shell's lines, under the shell's name.
void logLine(const char* type, const std::string& text) {
  frame::g::log().pushLog(frame::LogSource::ofClass("MainFrame"), type, text);
}

// Whether the activity-chapter table has the chapter (a resumed battle of an activity chapter).
bool activityChapter(int32_t chapter) {
  const auto& table = AllData::getInstance().read().activityMessage();
  return table.getItem("chapter_id", rt::Value(chapter)).has_value();
}

}  // namespace

bool enterGame(std::function<void()> again) {
  auto& all = AllData::getInstance();
  const auto accounts = all.sys().userAccountList().getAll();
  if (accounts.empty() || accounts.front().zoneId() == 0) {
    logLine(frame::LogType::_ErrorLog, "缺少分区的账号");
    PromptOptions dialog;
    dialog.title = "提示";
    dialog.content = "分区为空,请联系客服!";
    dialog.defaultButtons = true;
    showPrompt(dialog);
    return false;
  }
  auto& event = frame::g::event();
  event.runEventBridge("数据.人物卡牌信息变化");
  const int32_t fb = all.info().user().curFbID();
  if (fb == 0) {
    scene::switchModule(items::kIndex);
    return true;
  }
  frame::g::bridge().delObjByName("PlayGameInfo");
  auto copy = all.info().copy();
  const uint32_t big = static_cast<uint32_t>(fb / 100) * 100;
  copy.setBig(big);
  copy.setSeleteType(activityChapter(static_cast<int32_t>(big)) ? 3 : 1);
  copy.setSmall(static_cast<uint32_t>(fb));
  auto ok = rt::makeFunction([](rt::Args) {
    logLine(frame::LogType::_UserAction, "准备进入战斗view_game");
    scene::openWindow(items::kGame);
    return rt::Value();
  });
  auto failed = rt::makeFunction([again = std::move(again)](rt::Args) {
    AllData::getInstance().info().user().setCurFbID(0);
    if (again) again();
    return rt::Value();
  });
  event.runEventBridge("Socket包.战斗数据", ok, failed);
  event.runEventBridge("场景.关闭新手引导");
  return true;
}

void quietLogWithoutMonitors() {
  const uint32_t monitors = frame::g::dataManage().connectLength();
  logLine(frame::LogType::_UserAction, "现在连接的客户端数量 " + std::to_string(monitors));
  // A reader of the log (the log file named on the command line) counts as a monitor.
  if (monitors != 0 || frame::g::log().heard()) return;
  auto& log = frame::g::log();
  log.isLog = false;
  log.isTrace = false;
  log.setMaxItem(0);
  frame::g::loader().isLog = false;
}

}  // namespace app

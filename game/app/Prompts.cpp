#include "game/app/Prompts.h"

#include "engine/device/ApplicationExit.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "ui/kit/Alert.h"
#include "ui/kit/MuroSkin.h"

namespace app {
namespace {

rt::Value method(const std::function<void()>& run) {
  if (!run) return rt::Value();
  return rt::Value(rt::makeFunction([run](rt::Args) {
    run();
    return rt::Value();
  }));
}

}  // namespace

std::shared_ptr<ui::Alert> showPrompt(const PromptSpec& spec) {
  frame::g::log().pushLog(frame::LogSource::ofClass("MainFrame"), frame::LogType::_UserAction,
                          "提示框 : " + spec.title);
  if (!ui::MuroSkin::ready()) return nullptr;
  auto alert = ui::MuroSkin::alert("", spec.title, spec.content, spec.windowTitle);
  if (!alert) return nullptr;
  alert->config.canClose(spec.canClose);
  if (!spec.defaultButtons) {
    alert->config.hasBtYes(spec.yes.has_value()).hasBtNo(spec.no.has_value()).hasBtExit(spec.exit.has_value());
    if (spec.yes) alert->config.btYesText(spec.yes->text).btYesMethod(method(spec.yes->run));
    if (spec.no) alert->config.btNoText(spec.no->text).btNoMethod(method(spec.no->run));
    if (spec.exit) alert->config.btExitText(spec.exit->text).btExitMethod(method(spec.exit->run));
  }
  alert->reLoadConfig();
  return alert;
}

void exitProgram() {
  if (frame::g::event().runEventBridge("系统.退出").empty()) rt::ApplicationExit::exit(frame::g::loop(), 0);
}

}  // namespace app

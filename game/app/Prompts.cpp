/*
 * Turns a PromptOptions into an alert of the kit and builds the start-up's fixed prompts as such
 * options. The builders only fill in texts and buttons; nothing shows until a caller hands the
 * result to showPrompt. The fatal prompts end in exitProgram through their yes button.
 */
#include "game/app/Prompts.h"

#include <utility>

#include "engine/device/ApplicationExit.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "ui/kit/Alert.h"
#include "ui/kit/MuroSkin.h"
#include "game/app/AppKeys.h"
#include "game/app/ASLanguage.h"

namespace app {
namespace {

rt::Value method(const std::function<void()>& run) {
  // An empty function becomes an empty value, not a function that would fail when the button calls
  // it.
  if (!run) return rt::Value();
  return rt::Value(rt::makeFunction([run](rt::Args) {
    run();
    return rt::Value();
  }));
}

}  // namespace

std::shared_ptr<ui::Alert> showPrompt(const PromptOptions& dialog) {
  // Logged before the kit is tested, so a prompt that cannot be shown still leaves its title in
  // the log.
  frame::g::log().pushLog(frame::LogSource::ofClass("MainFrame"), frame::LogType::_UserAction,
                          "提示框 : " + dialog.title);
  if (!ui::MuroSkin::ready()) return nullptr;
  auto alert = ui::MuroSkin::alert("", dialog.title, dialog.content, dialog.windowTitle);
  if (!alert) return nullptr;
  alert->config.canClose(dialog.canClose);
  if (!dialog.defaultButtons) {
    // A button appears exactly when its option is set. With defaultButtons this whole block is
    // skipped, and yes, no and exit are ignored.
    alert->config.hasBtYes(dialog.yes.has_value()).hasBtNo(dialog.no.has_value()).hasBtExit(dialog.exit.has_value());
    if (dialog.yes) alert->config.btYesText(dialog.yes->text).btYesMethod(method(dialog.yes->run));
    if (dialog.no) alert->config.btNoText(dialog.no->text).btNoMethod(method(dialog.no->run));
    if (dialog.exit) alert->config.btExitText(dialog.exit->text).btExitMethod(method(dialog.exit->run));
  }
  // The alert already exists when its config is changed above, so the reload comes after the last
  // of the changes.
  alert->reLoadConfig();
  return alert;
}

void exitProgram() {
  if (frame::g::event().runEventBridge(::app::keys::kExit).empty()) rt::ApplicationExit::exit(frame::g::loop(), 0);
}

PromptOptions storageFullPrompt() {
  PromptOptions dialog;
  dialog.title = ASLanguage::o().getStr("0008");
  dialog.content = ASLanguage::o().getStr("0009");
  dialog.yes = PromptButton{ASLanguage::o().getStr("0010"), [] { exitProgram(); }};
  return dialog;
}

PromptOptions missingFilePrompt(std::function<void()> cleanUp) {
  PromptOptions dialog;
  dialog.title = ASLanguage::o().getStr("0013");
  dialog.content = ASLanguage::o().getStr("0014");
  // The clean-up is moved into the button and runs before the exit, since nothing after
  // exitProgram can be counted on to run.
  dialog.yes = PromptButton{ASLanguage::o().getStr("0015"), [cleanUp = std::move(cleanUp)] {
                              if (cleanUp) cleanUp();
                              exitProgram();
                            }};
  return dialog;
}

PromptOptions unknownLanguagePrompt(const std::string& name) {
  PromptOptions dialog;
  dialog.title = ASLanguage::o().getStr("0011");
  dialog.content = ASLanguage::o().getStr("0012") + name;
  dialog.defaultButtons = true;
  return dialog;
}

}  // namespace app

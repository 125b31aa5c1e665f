/*
 * Forwards the adapters' shared calls to the saved-account model and to the shell. The account
 * calls go through one PlatformAccounts object and work on the settings that AllData holds. The
 * exit-prompt calls and the alert go to the app layer.
 */
#include "game/ane/ANE_RUN.h"

#include "engine/base/ClassWideState.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/ane/AdapterLog.h"
#include "game/ane/AneKeys.h"
#include "game/app/ASLanguage.h"
#include "game/app/AllData.h"
#include "game/app/PlatformAdapters.h"
#include "game/app/Prompts.h"
#include "game/model/system/SavedAccounts.h"
#include "game/model/system_root.h"

namespace ane {
namespace {

model::PlatformAccounts& accounts() {
  static model::PlatformAccounts a;
  return a;
}

const AdapterLog& log() {
  static const AdapterLog l("", "ane.ANE_RUN");
  return l;
}

}  // namespace

// Replacing the object drops what it remembered, including the zone id that zoneId() reads.
RT_CLASS_WIDE_STATE([] { accounts() = model::PlatformAccounts(); });

void ANE_RUN::pushUserInfo(const std::string& name, const std::string& pass, const std::string& playerName,
                           const std::string& type) {
  // Runs before the token is stored or the login announced, so log lines those steps cause through
  // AdapterLog already have it masked.
  neverLog(pass);
  accounts().pushUserInfo(app::AllData::getInstance().sys(), name, pass, playerName, type);
  // The default type "" stores the account without announcing a login.
  if (!type.empty()) frame::g::event().runEventBridge(keys::kLoginDone);
}

void ANE_RUN::clearUserInfo() { accounts().clearUserInfo(app::AllData::getInstance().sys()); }

uint32_t ANE_RUN::zoneId() { return accounts().rememberedZone(); }

uint32_t ANE_RUN::serverId() {
  if (auto zone = model::PlatformAccounts::savedZone(app::AllData::getInstance().sys())) return *zone;
  log().error(model::kNoZoneLog);
  return 0;
}

void ANE_RUN::andExitListener() {
  if (frame::g::bridge().hasSwfRoot()) app::addExitListener();
}

void ANE_RUN::delExitListener() {
  if (frame::g::bridge().hasSwfRoot()) app::removeExitListener();
}

bool ANE_RUN::exitPromptOpen() { return app::exitPromptOpen(); }

// Hands out the shell's own list by reference, so what a caller appends takes effect there.
std::vector<std::function<void()>>& ANE_RUN::exitMethod() { return app::exitMethods(); }

void ANE_RUN::alert(const std::string& title, const std::string& info) {
  app::PromptOptions o;
  o.title = title;
  o.windowTitle = title;
  o.content = info;
  o.canClose = true;
  o.yes = app::PromptButton{app::ASLanguage::o().getStr("0010"), nullptr};
  app::showPrompt(o);
}

}  // namespace ane

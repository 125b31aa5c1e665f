/*
 * Opens the settings store, publishes its tree and runs the start-up checks on it, then serves
 * later writes. restore() comes first; save() may fail before the display exists, in which case
 * the prompt is held in promptPending_ until displayReady().
 */
#include "game/app/SettingsKeeper.h"

#include <utility>

#include "engine/base/Status.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/app/Prompts.h"
#include "game/app/SettingsLife.h"
#include "game/model/system/SettingsStore.h"
#include "lib/device/NetworkMAC.h"

namespace app {
namespace {

void errorLog(const std::string& text) {
  frame::g::log().pushLog(frame::LogSource::ofClass("MainFrame"), frame::LogType::_ErrorLog, text);
}

}  // namespace

SettingsKeeper::SettingsKeeper() = default;

// Defined here because the header only forward-declares SettingsStore, and unique_ptr needs the
// full type to delete it.
SettingsKeeper::~SettingsKeeper() = default;

bool SettingsKeeper::restore(const std::function<std::string()>& deviceMac) {
  auto opened = model::SettingsStore::openShared();
  if (opened.ok()) {
    store_ = std::move(opened).value();
    tree_ = store_->tree();
  } else {
    errorLog("本地存储无法打开 : " + opened.status().toString());
  }
  frame::g::bridge().setObjByName("allSys", rt::Value(tree_), false, false);
  auto& all = AllData::getInstance();
  auto& sys = all.sys();
  // A mark left by a run that stopped before its clean-up still counts.
  checkClientVersion(sys, !store_ || store_->firstStart());
  // Read after the version check, which may just have set the mark, and saved before the clean-up
  // is reported as due.
  const bool cleanUp = cleanUpPending(*tree_);
  save();
  sys.setDebug(false);
  sys.setStageQuality("medium");
  checkStoredMac(sys, all.info(), deviceMac ? deviceMac : [] { return lib::NetworkMAC::ShortMAC(); });
  return cleanUp;
}

void SettingsKeeper::save() {
  // With no store each save takes the failure path, so it is logged and prompted like a failed
  // write.
  rt::Status written = store_ ? store_->save() : rt::unavailable("no local store");
  if (written.ok()) return;
  errorLog("本地存储写入失败 : " + written.toString());
  // Before the root is on the display (the first save) the prompt waits for it.
  if (!showPrompt(storageFullPrompt())) promptPending_ = true;
}

void SettingsKeeper::displayReady() {
  if (!promptPending_) return;
  promptPending_ = false;
  showPrompt(storageFullPrompt());
}

}  // namespace app

/*
 * Decides at start-up what of the stored settings and downloaded files survives.
 * checkClientVersion resets the settings and leaves a mark in the tree; that mark, read through
 * cleanUpPending, tells the caller to run gfileQL, which deletes the files. gfileQL does not touch
 * the mark, so the caller clears it with setCleanUpPending. checkStoredMac is independent of this
 * and ties saved logins to the device address.
 */
#include "game/app/SettingsLife.h"

#include <array>

#include "engine/fs/Directories.h"
#include "engine/fs/Files.h"
#include "engine/fs/SafePath.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/InstalledConfig.h"
#include "game/model/system/SavedAccounts.h"
#include "game/model/system/SettingsReset.h"
#include "game/model/system_account.h"
#include "lib/device/ListMacDo.h"

namespace app {
namespace {

frame::LogSource logSource() { return frame::LogSource::ofClass("MainFrame"); }

// gfileQL deletes by these exact names, so a pack or icon file missing from the two lists stays on
// the device.
constexpr std::array<std::string_view, 6> kPackFiles = {"ublank.gf", "uhead.gf", "ubody.gf",
                                                        "sblank.gf", "shead.gf", "sbody.gf"};
constexpr std::array<std::string_view, 6> kIconFiles = {"headimghead.img",  "headimgbody.img",  "headimgblank.img",
                                                        "equipimghead.img", "equipimgbody.img", "equipimgblank.img"};

// `folder` must end with a slash, as the name is appended directly: "assets/" and "uhead.gf" give
// "assets/uhead.gf". A directory the device lacks is skipped, and a file that cannot be removed
// does not stop the others.
void removeIn(rt::BaseDirectory base, const std::string& folder, bool packs) {
  if (rt::Directories::current().of(base).empty()) return;
  auto remove = [&](std::string_view name) {
    auto file = rt::SafePath::under(base, folder + std::string(name));
    if (file.ok() && rt::pathExists(*file)) (void)rt::removeFile(*file);
  };
  if (packs)
    for (auto name : kPackFiles) remove(name);
  for (auto name : kIconFiles) remove(name);
}

}  // namespace

bool checkClientVersion(model::SystemModel& sys, bool firstStart) {
  if (!model::settingsResetDue(sys, firstStart)) return false;
  auto& log = frame::g::log();
  log.pushLog(logSource(), frame::LogType::_UserAction, "版本升级,自动清理Gfile文件");
  sys.setMoviePlay(true);
  // The mark and the video flag are set before setSysDefault, so they reach the caller only as
  // long as that reset leaves both alone.
  setCleanUpPending(*sys.getObject(), true);
  log.pushLog(logSource(), frame::LogType::_UserAction, "isReSetSys,自动清理 setDefault");
  model::setSysDefault(sys);
  return true;
}

bool cleanUpPending(const rt::Object& tree) { return tree.get(kCleanUpPendingKey).toBoolean(); }

// Clearing removes the key instead of storing false, so the tree carries an entry only while a
// clean-up is due.
void setCleanUpPending(rt::Object& tree, bool pending) {
  if (pending) tree.set(kCleanUpPendingKey, true);
  else tree.remove(kCleanUpPendingKey);
}

bool usableMac(std::string_view mac) { return mac.size() >= 10 && !lib::ListMacDo::isOkMac(mac).empty(); }

// The length is kept: "AABBCC112233" becomes "AABB********". An identifier of four characters or
// fewer is starred completely, since showing four would reveal all of it.
std::string maskedIdentifier(std::string_view id) {
  constexpr size_t kShown = 4;
  if (id.size() <= kShown) return std::string(id.size(), '*');
  return std::string(id.substr(0, kShown)) + std::string(id.size() - kShown, '*');
}

// A usable stored address ends the check at once, without asking the device or touching the login.
void checkStoredMac(model::SystemModel& sys, model::InfoModel& info, const std::function<std::string()>& deviceMac) {
  const std::string stored = sys.MAC();
  if (usableMac(stored)) return;
  // Saved credentials are tied to the device they were saved on: without a usable stored address that tie
  // cannot be shown, so they go, also when the device gives no usable address either (then at every start).
  model::dropSavedCredentials(sys);
  info.setAccountID(0);
  std::string device = deviceMac ? deviceMac() : std::string();
  if (!usableMac(device)) device.clear();
  sys.setMAC(device);
  frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, "MAC:" + maskedIdentifier(device));
}

void gfileQL(std::string_view editionKey, bool android) {
  frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, "清理本地的全部文件");
  removeIn(rt::BaseDirectory::Storage, "assets/", true);
  removeIn(rt::BaseDirectory::Cache, "assets/", false);
  removeIn(rt::BaseDirectory::Documents, "deziveda/assets/", true);
  if (!android) return;
  // The key becomes part of a path whose files are deleted, so it is tested before it is joined
  // in.
  if (validEditionKey(editionKey)) {
    removeIn(rt::BaseDirectory::Documents, "deziveda/" + std::string(editionKey) + "/assets/", true);
  } else {
    frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog, "edition key unfit for a folder name, skipped");
  }
}

}  // namespace app

#pragma once
// ANE_RUN: the static helpers every adapter shares, never instantiated. It writes and clears the platform
// account (the first saved account), remembering one zone id from a log-out to the next platform login;
// reaches the Android back-key exit prompt of the shell; opens a one-button alert; and gives the zone id that
// payment calls carry.
//
// The session token a store login gives is kept as the account's `password`: in memory only, since the
// settings store seals every saved-account secret when it writes the settings. It is never logged.
//
// EXAMPLE (a store adapter's login success):
//   ANE_RUN::pushUserInfo(uid, sessionToken);
//   ...and on the SDK's logout:
//   ANE_RUN::clearUserInfo();
//   frame::g::event().runEventBridge(keys::kPopWindow, keys::kLoginView);

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/model/system_account.h"

namespace ane {

using UserAccount = model::UserAccount;

class ANE_RUN {
 public:
  ANE_RUN() = delete;

  // Stores the platform account as the only saved account (see the zone rules in the source); a typed
  // account (`type` not "") then runs "帐号.登录成功". Writes nothing to the local store.
  static void pushUserInfo(const std::string& name, const std::string& pass, const std::string& playerName = "",
                           const std::string& type = "");
  // Removes the saved accounts; with two or more, the first one's zone id is remembered for the next push.
  static void clearUserInfo();
  // The zone id remembered between a clearUserInfo and the next pushUserInfo; 0 for none.
  static uint32_t zoneId();
  // The first saved account's zone id (also when it is 0); 0 and an error line without a saved account.
  static uint32_t serverId();

  static void andExitListener();
  static void delExitListener();
  static bool exitPromptOpen();
  // Functions that run, in order, just before the application quits through the exit prompt.
  static std::vector<std::function<void()>>& exitMethod();

  // A framework alert with a close box and one button (start-up text "0010") that only closes it.
  static void alert(const std::string& title, const std::string& info);
};

}  // namespace ane

/*
 * Resets the settings object while carrying chosen values across. setSysDefault first copies them
 * into locals, then calls setDefault, then writes them back, so a new value to keep needs a line
 * both before and after that call. The version is stored last, after which settingsResetDue is
 * false for the same version unless it is a first start.
 */
#include "game/model/system/SettingsReset.h"

#include <optional>
#include <string>
#include <vector>

#include "game/model/system_account.h"
#include "game/model/system_notice.h"
#include "game/model/system_purchase.h"

namespace model {

bool settingsResetDue(const SystemModel& sys, bool firstStart, std::string_view running) {
  return firstStart || sys.clientVer() != running;
}

void setSysDefault(SystemModel& sys, std::string_view running) {
  // Compared before setDefault and setClientVer, which can change the stored version.
  const bool versionChanged = sys.clientVer() != running;
  const std::vector<UserAccount> accounts = sys.userAccountList().getAll();
  // Stays empty when no account is saved, and then none is added back.
  const std::optional<UserAccount> firstAccount =
      accounts.empty() ? std::nullopt : std::optional<UserAccount>(accounts.front());
  const std::vector<TransactionInfo> app = sys.AppTransaction().getAll();
  const std::vector<GoogleTransactionInfo> google = sys.GoogleTransaction().getAll();
  const std::vector<NotificationsInfo> notices = sys.notification().getAll();
  const double music = sys.music();
  const double sound = sys.sound();
  const bool playMovie = sys.playMovie();
  const bool moviePlay = versionChanged ? true : sys.moviePlay();
  const bool pushBug = sys.pushBug();
  const std::string mac = sys.MAC(), openUdid = sys.OpenUDID(), idfa = sys.IDFA(), imei = sys.IMEI();

  sys.setDefault();

  sys.setMusic(music);
  sys.setSound(sound);
  sys.setPlayMovie(playMovie);
  sys.setMoviePlay(moviePlay);
  sys.setPushBug(pushBug);
  sys.setMAC(mac);
  sys.setOpenUDID(openUdid);
  sys.setIDFA(idfa);
  sys.setIMEI(imei);
  auto accountList = sys.userAccountList();
  if (firstAccount) accountList.addItem(*firstAccount);
  auto appList = sys.AppTransaction();
  // Emptied first, so records still in the list after setDefault do not appear twice.
  appList.delAll();
  for (const auto& r : app) appList.addItem(r);
  auto googleList = sys.GoogleTransaction();
  for (const auto& r : google) googleList.addItem(r);
  auto noticeList = sys.notification();
  for (const auto& r : notices) noticeList.addItem(r);
  sys.setClientVer(std::string(running));
}

}  // namespace model

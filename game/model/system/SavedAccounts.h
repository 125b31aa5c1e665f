#pragma once
// The writers of the saved account (the settings' userAccountList, at most one entry) as the login flow
// and the store adapters use them, and the recent-zone list kept beside it. Every writer that adds an
// entry leaves exactly one; the login secret in `password` is never logged (it is sealed at rest by
// SettingsStore).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/model/system_account.h"
#include "game/model/system_root.h"

namespace model {

// The first saved account, or none.
std::optional<UserAccount> localAccount(const SystemModel& sys);

// A login reply with result 0: the first saved account (or a new one) takes the reply's account name,
// the chosen zone and account id, and becomes the only entry. `quickLogin` (edition and reply login mode
// both 0) keeps the name empty.
UserAccount storeLoginReply(SystemModel& sys, const std::string& accountName, uint32_t zoneId,
                            const std::string& zoneName, uint32_t accountID, bool quickLogin);
// The zone-entry reply's tips: a first comma-separated field that is a number above 0 becomes the zone.
void applyZoneEntryTips(SystemModel& sys, std::string_view tips);
// A device identity that changed or is invalid: the saved name and secret go, the zone stays.
void dropSavedCredentials(SystemModel& sys);
// Recent zones, newest first, at most two: the entered zone, then the first stored one of another id.
void rememberZone(SystemModel& sys, const std::shared_ptr<rt::Object>& zone);

// The line logged when a store call finds no saved account to take its zone from.
inline constexpr std::string_view kNoZoneLog = "调用充值列表,缺少分区ID";

// The store adapters' two writers, with the zone id they carry in memory from a log-out to the next
// platform login.
class PlatformAccounts {
 public:
  void pushUserInfo(SystemModel& sys, const std::string& userId, const std::string& token,
                    const std::string& displayName = "", const std::string& loginKind = "");
  void clearUserInfo(SystemModel& sys);
  // The zone the store calls carry: the first saved account's, also when it is 0; none without an account
  // (the caller logs kNoZoneLog).
  static std::optional<uint32_t> savedZone(const SystemModel& sys);
  uint32_t rememberedZone() const { return rememberedZone_; }

 private:
  uint32_t rememberedZone_ = 0;
};

}  // namespace model

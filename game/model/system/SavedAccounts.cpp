/*
 * Reads and rewrites the saved login account and the recent-zone list inside the SystemModel it is
 * given. The free functions go through localAccount, which hands out the first entry, and either
 * change that record in place or leave a single entry through keepOnly. PlatformAccounts works on
 * the same list and adds one piece of state of its own, rememberedZone_, which clearUserInfo sets
 * and pushUserInfo uses up.
 */
#include "game/model/system/SavedAccounts.h"

#include <cstdlib>
#include <vector>

#include "engine/value/Array.h"

namespace model {

std::optional<UserAccount> localAccount(const SystemModel& sys) {
  auto all = sys.userAccountList().getAll();
  if (all.empty()) return std::nullopt;
  return all.front();
}

namespace {

// Empties the list and puts `entry` back as its only element.
void keepOnly(SystemModel& sys, const UserAccount& entry) {
  auto list = sys.userAccountList();
  list.delAll();
  list.addItem(entry);
}

}  // namespace

UserAccount storeLoginReply(SystemModel& sys, const std::string& accountName, uint32_t zoneId,
                            const std::string& zoneName, uint32_t accountID, bool quickLogin) {
  // Fields not set below, such as the password, carry over from the first entry, which has to be
  // read before keepOnly empties the list.
  UserAccount entry = localAccount(sys).value_or(UserAccount());
  entry.setUserName(quickLogin ? std::string() : accountName);
  entry.setZoneId(zoneId);
  entry.setZoneName(zoneName);
  entry.setAccountID(accountID);
  keepOnly(sys, entry);
  return entry;
}

void applyZoneEntryTips(SystemModel& sys, std::string_view tips) {
  // Without a comma find gives npos, so the whole text is the first field.
  const std::string first(tips.substr(0, tips.find(',')));
  if (first.empty()) return;
  char* end = nullptr;
  const double zone = std::strtod(first.c_str(), &end);
  // Refuses text with trailing characters, NaN and numbers above the uint32_t range, whose cast
  // would be undefined. "12,5" gives zone 12, "12a" changes nothing.
  if (end == first.c_str() || *end != '\0' || !(zone > 0) || zone > 4294967295.0) return;
  if (auto account = localAccount(sys)) account->setZoneId(static_cast<uint32_t>(zone));
}

void dropSavedCredentials(SystemModel& sys) {
  if (auto account = localAccount(sys)) {
    account->setUserName("");
    account->setPassword("");
  }
}

void rememberZone(SystemModel& sys, const std::shared_ptr<rt::Object>& zone) {
  auto list = sys.userZoneIdList();
  const rt::Value id = zone->get("zoneID");
  rt::Value keep;
  for (const auto& z : list->items()) {
    const rt::Object* o = z.asObject();
    if (o && !o->get("zoneID").looseEquals(id)) {
      // Kept before the list is cleared. With ids 5, 3 stored, entering 3 leaves 3, 5 and entering
      // 7 leaves 7, 5.
      keep = z;
      break;
    }
  }
  list->clear();
  list->push(zone);
  if (!keep.isNullish()) list->push(keep);
}

void PlatformAccounts::pushUserInfo(SystemModel& sys, const std::string& userId, const std::string& token,
                                    const std::string& displayName, const std::string& loginKind) {
  auto list = sys.userAccountList();
  auto all = list.getAll();
  auto fill = [&](UserAccount& entry) {
    entry.setUserName(userId);
    entry.setPassword(token);
    entry.setPlayerName(displayName);
    entry.setUserType(loginKind);
  };
  if (all.size() == 1) {
    // The single entry is filled in place, so its zone and account id stay.
    fill(all[0]);
    return;
  }
  UserAccount entry;
  fill(entry);
  if (all.empty()) {
    // 0 means no zone is remembered, and the new entry keeps its default.
    if (rememberedZone_ != 0) entry.setZoneId(rememberedZone_);
    rememberedZone_ = 0;
  } else {
    entry.setZoneId(all[0].zoneId());
    rememberedZone_ = 0;
  }
  keepOnly(sys, entry);
}

void PlatformAccounts::clearUserInfo(SystemModel& sys) {
  auto list = sys.userAccountList();
  auto all = list.getAll();
  if (all.empty()) {
    rememberedZone_ = 0;
  } else if (all.size() == 1) {
    rememberedZone_ = 0;
    all[0].setUserName("");
    all[0].setPassword("");
    all[0].setUserType("");
    list.delAll();
  } else {
    // Must be read before delAll; the next pushUserInfo on the empty list puts it into the new
    // entry.
    rememberedZone_ = all[0].zoneId();
    list.delAll();
  }
}

std::optional<uint32_t> PlatformAccounts::savedZone(const SystemModel& sys) {
  auto account = localAccount(sys);
  if (!account) return std::nullopt;
  return account->zoneId();
}

}  // namespace model

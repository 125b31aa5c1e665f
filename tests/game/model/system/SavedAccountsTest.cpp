// The saved-account writers: login replies, zone tips, the store adapters' push and clear, the dropped
// credentials and the recent zones.

#include <gtest/gtest.h>

#include "engine/value/Array.h"
#include "game/model/system/SavedAccounts.h"
#include "tests/game/model/system/SystemFixture.h"

namespace model {
namespace {

class SavedAccountsTest : public testing::SystemFixture {
 protected:
  size_t count() const { return sys.userAccountList().getAll().size(); }
  static std::shared_ptr<rt::Object> zone(uint32_t id) {
    return rt::Object::create({{"zoneID", id}, {"zoneName", "Z" + std::to_string(id)}});
  }
};

TEST_F(SavedAccountsTest, EmptyListHasNoAccountAndNoZone) {
  EXPECT_FALSE(localAccount(sys).has_value());
  // A missing account gives an empty optional and an account in zone 0 gives 0, so callers must
  // test for presence and not for a nonzero value.
  EXPECT_FALSE(PlatformAccounts::savedZone(sys));
  // An account of zone 0 still has its zone.
  storeLoginReply(sys, "ann", 0, "", 99, false);
  EXPECT_EQ(PlatformAccounts::savedZone(sys), std::optional<uint32_t>(0));
}

TEST_F(SavedAccountsTest, LoginRepliesLeaveExactlyOneEntry) {
  UserAccount fresh = storeLoginReply(sys, "ann", 3, "Three", 99, false);
  EXPECT_EQ(count(), 1u);
  UserAccount again = storeLoginReply(sys, "ann2", 4, "Four", 100, false);
  // Compares object identity: the second reply rewrites the entry in place, so a handle taken
  // after the first login still points at the saved account.
  EXPECT_EQ(again.getObject(), fresh.getObject());  // the same entry object
  EXPECT_EQ(count(), 1u);
  EXPECT_EQ(localAccount(sys)->userName(), "ann2");
  EXPECT_EQ(PlatformAccounts::savedZone(sys), std::optional<uint32_t>(4));
  // With the last argument true the reply's name is not stored: "device" is dropped and the entry
  // keeps an empty name and password.
  storeLoginReply(sys, "device", 4, "Four", 100, true);
  EXPECT_EQ(localAccount(sys)->userName(), "");
  EXPECT_EQ(localAccount(sys)->password(), "");
}

TEST_F(SavedAccountsTest, ZoneTipsChangeTheZoneOnlyForANumberAboveZero) {
  storeLoginReply(sys, "ann", 3, "Three", 99, false);
  // The cases run in order on one account. The first four leave the 3 set by the login; "12,old"
  // uses the number before the comma, and "7" shows that the comma is optional. In "abc,5" the 5
  // is ignored because it does not come first.
  const std::pair<const char*, uint32_t> cases[] = {{"", 3}, {"0,x", 3}, {"abc,5", 3}, {"-2", 3}, {"12,old", 12},
                                                    {"7", 7}};
  for (const auto& [tips, want] : cases) {
    SCOPED_TRACE(tips);
    applyZoneEntryTips(sys, tips);
    EXPECT_EQ(localAccount(sys)->zoneId(), want);
  }
}

TEST_F(SavedAccountsTest, PlatformPushAndClearCarryTheZone) {
  PlatformAccounts adapter;
  storeLoginReply(sys, "ann", 5, "Five", 1, false);
  // After this the push below starts from zone 0, in contrast to the two-entry case further down.
  adapter.clearUserInfo(sys);  // one entry: its zone is forgotten
  EXPECT_EQ(count(), 0u);
  adapter.pushUserInfo(sys, "uid-1", "token", "Ann", "平台.Facebook.登录");
  ASSERT_EQ(count(), 1u);
  EXPECT_EQ(localAccount(sys)->zoneId(), 0u);
  EXPECT_EQ(localAccount(sys)->userType(), "平台.Facebook.登录");

  // Two entries from an older store: the first one's zone moves into the new entry.
  UserAccount first, second;
  // Only the first entry gets a zone, which makes it visible whose zone survives the clear.
  first.setZoneId(8);
  auto list = sys.userAccountList();
  list.delAll();
  list.addItem(first);
  list.addItem(second);
  adapter.clearUserInfo(sys);
  // Between the clear and the next push the zone lives only in the adapter, so both calls must go
  // to the same adapter object. The push writes 8 into the new entry and sets the remembered zone
  // back to 0.
  EXPECT_EQ(adapter.rememberedZone(), 8u);
  adapter.pushUserInfo(sys, "uid-2", "token2");
  ASSERT_EQ(count(), 1u);
  EXPECT_EQ(localAccount(sys)->zoneId(), 8u);
  EXPECT_EQ(adapter.rememberedZone(), 0u);

  adapter.pushUserInfo(sys, "uid-3", "token3", "Bo");  // one entry: changed in place
  EXPECT_EQ(localAccount(sys)->userName(), "uid-3");
  EXPECT_EQ(localAccount(sys)->zoneId(), 8u);
}

TEST_F(SavedAccountsTest, DroppedCredentialsKeepTheZone) {
  storeLoginReply(sys, "ann", 5, "Five", 1, false);
  // Gives the entry a password first, since the check for an empty one would otherwise pass on an
  // account that never had any.
  localAccount(sys)->setPassword("digest");
  dropSavedCredentials(sys);
  EXPECT_EQ(localAccount(sys)->userName(), "");
  EXPECT_EQ(localAccount(sys)->password(), "");
  EXPECT_EQ(localAccount(sys)->zoneName(), "Five");
}

TEST_F(SavedAccountsTest, RecentZonesKeepTwoNewestFirst) {
  auto a = zone(1), b = zone(2), c = zone(3);
  rememberZone(sys, a);
  rememberZone(sys, c);
  auto ids = [&] {
    std::vector<uint32_t> out;
    for (const auto& z : sys.userZoneIdList()->items()) out.push_back(z.asObject()->get("zoneID").toUint32());
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<uint32_t>{3, 1}));
  // Rebuilds the list by hand as 1, 3. Adding 2 at the front then keeps 1, the former head, and
  // pushes 3 out of the two places.
  sys.userZoneIdList()->clear();
  sys.userZoneIdList()->push(a);
  sys.userZoneIdList()->push(c);
  rememberZone(sys, b);
  EXPECT_EQ(ids(), (std::vector<uint32_t>{2, 1}));
  sys.userZoneIdList()->clear();
  sys.userZoneIdList()->push(a);
  sys.userZoneIdList()->push(c);
  // This is a new object with the id of an entry already in the list. Zones are matched by zoneID
  // and not by identity; otherwise the result would be 1, 1 and zone 3 would be lost.
  rememberZone(sys, zone(1));
  EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 3}));
}

}  // namespace
}  // namespace model

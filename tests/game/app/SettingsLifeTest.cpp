#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/fs/Directories.h"
#include "frame/bridge/ObjBridge.h"
#include "game/app/SettingsLife.h"
#include "game/model/system_account.h"
#include "game/model/system_notice.h"
#include "tests/support/FrameTest.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class SettingsLifeTest : public frame::testing::FrameTest {
 protected:
  SettingsLifeTest()
      : sysTree_(rt::Object::create()),
        infoTree_(rt::Object::create()),
        sys_(model::SystemModel::getThis(sysTree_, "allSys", "")),
        info_(model::InfoModel::getThis(infoTree_, "allInfo", "")) {
    frame::g::bridge().setObjByName("allSys", rt::Value(sysTree_), false, true);
    frame::g::bridge().setObjByName("allInfo", rt::Value(infoTree_), false, true);
  }
  void addAccount(const std::string& name, uint32_t zone) {
    auto row = rt::Object::create();
    row->set("userName", name);
    row->set("password", "secret-" + name);
    row->set("zoneId", zone);
    sys_.userAccountList().addItem(model::UserAccount::fromRow(row));
  }

  std::shared_ptr<rt::Object> sysTree_, infoTree_;
  model::SystemModel sys_;
  model::InfoModel info_;
};

TEST_F(SettingsLifeTest, AVersionChangeKeepsOnlyWhatTheDeviceMustNotLose) {
  sys_.setClientVer("1.2.35");
  addAccount("first", 3);
  addAccount("second", 4);
  addAccount("third", 5);
  sys_.setMusic(30);
  sys_.setSound(0);
  sys_.setMAC("0x1a2b3c4d5e6f");
  sys_.setRuleReaded(true);
  sys_.setMoviePlay(false);
  sys_.setNotificationId(7);
  auto notice = rt::Object::create();
  notice->set("id", 6);
  sys_.notification().addItem(model::NotificationsInfo::fromRow(notice));
  EXPECT_TRUE(checkClientVersion(sys_, false));
  EXPECT_EQ(sys_.clientVer(), "1.2.36");
  ASSERT_EQ(sys_.userAccountList().getAll().size(), 1u);
  EXPECT_EQ(sys_.userAccountList().getAll()[0].userName(), "first");
  EXPECT_EQ(sys_.userAccountList().getAll()[0].password(), "secret-first");
  EXPECT_EQ(sys_.userAccountList().getAll()[0].zoneId(), 3u);
  EXPECT_EQ(sys_.music(), 30);
  EXPECT_EQ(sys_.sound(), 0);
  EXPECT_EQ(sys_.MAC(), "0x1a2b3c4d5e6f");
  EXPECT_TRUE(sys_.moviePlay());
  EXPECT_FALSE(sys_.ruleReaded());
  EXPECT_EQ(sys_.notification().getAll().size(), 1u);
  EXPECT_EQ(sys_.notificationId(), 0);
  // The clean-up is marked in the tree itself, so it is saved with the new version.
  EXPECT_TRUE(cleanUpPending(*sysTree_));
  EXPECT_TRUE(logged("版本升级,自动清理Gfile文件"));

  setCleanUpPending(*sysTree_, false);
  EXPECT_FALSE(checkClientVersion(sys_, false));  // same version: nothing
  EXPECT_FALSE(cleanUpPending(*sysTree_));
  EXPECT_TRUE(checkClientVersion(sys_, true));  // a first start always resets
}

TEST_F(SettingsLifeTest, StoredMacCheck) {
  struct Case {
    const char* name;
    const char* stored;
    const char* device;
    const char* want;
    bool wiped;
  };
  const Case cases[] = {
      {"valid stored MAC stays, device not asked", "0x1a2b3c4d5e6f", nullptr, "0x1a2b3c4d5e6f", false},
      {"all zeros is fake: device MAC taken", "0x000000000000", "0x1a2b3c4d5e70", "0x1a2b3c4d5e70", true},
      {"too short", "0x1a2b", "0x1a2b3c4d5e70", "0x1a2b3c4d5e70", true},
      // Nothing shows the saved login is this device's: it goes at every start.
      {"no readable device MAC", "", "", "", true},
      {"unusable device MAC", "", "0x000000000000", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sys_.userAccountList().delAll();
    addAccount("first", 3);
    info_.setAccountID(88);
    sys_.setMAC(c.stored);
    bool asked = false;
    checkStoredMac(sys_, info_, [&] {
      asked = true;
      return std::string(c.device ? c.device : "");
    });
    EXPECT_EQ(asked, c.device != nullptr);
    EXPECT_EQ(sys_.MAC(), c.want);
    auto first = sys_.userAccountList().getAll().at(0);
    EXPECT_EQ(first.userName().empty(), c.wiped);
    EXPECT_EQ(first.password().empty(), c.wiped);
    EXPECT_EQ(first.zoneId(), 3u);
    EXPECT_EQ(info_.accountID(), c.wiped ? 0u : 88u);
  }
  // The address never reaches the log whole.
  for (const auto& e : frame::g::log().entries()) EXPECT_EQ(e->info.find("3c4d5e70"), std::string::npos) << e->info;
  EXPECT_TRUE(logged("MAC:0x1a**********"));
}

TEST_F(SettingsLifeTest, CleanUpDeletesThePacksAndCachesOfEveryDirectory) {
  expectErrorLine("edition key unfit for a folder name, skipped");
  const fs::path root = fs::temp_directory_path() / ("settings_life_" + std::to_string(::getpid()));
  fs::remove_all(root);
  rt::Directories d;
  d.application = root / "app";
  d.storage = root / "storage";
  d.cache = root / "cache";
  d.documents = root / "docs";
  rt::Directories::set(d);
  auto touch = [&](const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
  };
  const std::vector<fs::path> gone = {root / "storage/assets/uhead.gf", root / "storage/assets/sbody.gf",
                                      root / "storage/assets/headimghead.img", root / "cache/assets/equipimgbody.img",
                                      root / "docs/deziveda/assets/ublank.gf", root / "docs/deziveda/and_uc/assets/ubody.gf"};
  const std::vector<fs::path> kept = {root / "cache/assets/uhead.gf", root / "storage/assets/other.gf",
                                      root / "docs/deziveda/x/assets/ubody.gf"};
  for (const auto& p : gone) touch(p);
  for (const auto& p : kept) touch(p);
  gfileQL("../x", true);  // an edition key that is no folder name reaches no folder
  EXPECT_TRUE(fs::exists(root / "docs/deziveda/and_uc/assets/ubody.gf"));
  gfileQL("and_uc", true);
  for (const auto& p : gone) EXPECT_FALSE(fs::exists(p)) << p;
  for (const auto& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
  EXPECT_TRUE(logged("清理本地的全部文件"));
  rt::Directories::resetForTesting();
  fs::remove_all(root);
}

TEST(MaskedIdentifier, ShowsOnlyTheStart) {
  EXPECT_EQ(maskedIdentifier(""), "");
  EXPECT_EQ(maskedIdentifier("abc"), "***");
  EXPECT_EQ(maskedIdentifier("0x1a2b3c"), "0x1a****");
}

}  // namespace
}  // namespace app

// The phone build's edition switch: every row of the edition table continues the start-up exactly once,
// through the start it names; the identifiers the root reads per OS version.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/app/PlatformFacts.h"
#include "game/app/EditionTable.h"
#include "game/app/MainFrameMobile.h"
#include "game/app/PlatformAdapters.h"
#include "game/model/system_root.h"
#include "tests/game/app/AppFixture.h"

namespace app {
namespace {

using testing::AppTest;

// Starts single rows of the edition table without building a root, and builds roots for the tests
// about identifiers and root selection.
class EditionTest : public AppTest {
 protected:
  // A platform whose billing service starts: its set-up answers, or the start-up goes on after a minute.
  static void withBillingService() {
    installAdapterMakers(
        [](const std::string& kind, const AdapterArgs& args) -> std::shared_ptr<ISpeedANE> {
          if (continueAtOf(kind) != ContinueAt::BillingSetUp) return nullptr;
          return std::make_shared<StandInAdapter>(kind, args, ContinueAt::BillingSetUp, true);
        },
        nullptr);
  }
  static StartupOptions noMac() {
    StartupOptions o;
    // A fixed empty address keeps the test machine's own MAC out of the results.
    o.deviceMac = [] { return std::string(); };
    return o;
  }

  // Collects what one row did. It also owns the adapters the row started, so it must be kept while
  // their answers or timers are pending.
  struct Run {
    int continued = 0;
    size_t startedWhenContinued = 0;
    std::vector<std::shared_ptr<ISpeedANE>> ane;
    std::vector<std::shared_ptr<ISpeedHTTP>> http;
  };
  std::unique_ptr<Run> run(const EditionRow& row) {
    // Allocated on the heap because the continuation keeps a raw pointer to it: the address has to
    // stay the same when the Run is returned to the caller.
    auto r = std::make_unique<Run>();
    Run* p = r.get();
    startEditionRow(
        row, [](const std::string& name) { return "v:" + name; },
        [p] {
          // The number of adapters is taken at the first continuation only. A second one still
          // raises the count, so it is noticed, but cannot overwrite the figure.
          if (p->continued++ == 0) p->startedWhenContinued = p->ane.size();
        },
        r->ane, r->http);
    return r;
  }
  // Which start carries the continuation: a Continue entry, or the kind of the adapter given it.
  static std::vector<std::string> carriers(const EditionRow& row) {
    std::vector<std::string> out;
    for (const auto& s : row.starts) {
      if (s.what == EditionStart::What::Continue) out.push_back("row");
      // An adapter that merely starts is not listed; it must also have been given the
      // continuation.
      if (s.what == EditionStart::What::Adapter && s.continues) out.push_back(s.kind);
    }
    return out;
  }
};

TEST_F(EditionTest, EveryRowContinuesExactlyOnceThroughTheStartItNames) {
  std::map<std::string, int> groups;
  std::set<std::string> keys;
  for (const auto& row : editionTable()) {
    ++groups[row.group];
    EXPECT_TRUE(keys.insert(row.key).second) << "twice: " << row.key;
    const auto carrier = carriers(row);
    // With no carrier the start-up would stop at this row, with two it would continue twice.
    ASSERT_EQ(carrier.size(), 1u) << row.key;
    if (carrier[0] != "row") {
      // Naming an adapter is not enough: its kind must also be one that calls back at some point.
      EXPECT_NE(continueAtOf(carrier[0]), ContinueAt::Never) << row.key;
    }
    auto r = run(row);
    runUntilIdle();
    EXPECT_EQ(r->continued, 1) << row.key;
  }
  // The group sizes below add up to this total: 3 + 1 + 3 + 26 + 5 + 81 + 25 + 12 + 14 = 170. A
  // new row changes both its group and the total.
  EXPECT_EQ(keys.size(), 170u);
  const std::map<std::string, int> sizes = {{"none", 3},           {"push", 1},          {"appstore", 3},
                                            {"ios_union_pay", 26}, {"ios_store", 5},     {"and_union_pay", 81},
                                            {"and_union_login", 25}, {"and_store", 12}, {"overseas", 14}};
  EXPECT_EQ(groups, sizes);
  auto r = run(editionRow("no such edition"));
  EXPECT_EQ(r->continued, 1) << "the default row continues at once";
  EXPECT_TRUE(r->ane.empty());
}

TEST_F(EditionTest, WhereEachRowHandsOver) {
  struct Case {
    const char* key;
    std::vector<std::string> kinds;  // adapters started, in order
    size_t startedWhenContinued;
    bool atOnce;
  };
  const Case cases[] = {
      {"and_hvt_share", {"ANE_AND_Hvtane", "ANE_AND_Share"}, 1, true},  // before the share adapter starts
      {"ios_hvt_02", {"ANE_IOS_Hvtane", "ANE_IOS_UM"}, 2, true},        // after it
      {"and_zh_tw_google", {"ANE_MilkmanGames_GoViral", "ANE_Distriqt_AppBilling", "ANE_AND_Hvtane"}, 2, true},
      {"and_ko_kr_tstore", {"ANE_AND_TStore"}, 1, false},  // when the SDK reports it started
      {"and_zh_tw_apk", {"ANE_MilkmanGames_GoViral"}, 1, true},
      {"ios_app", {"ANE_IOS_APP"}, 1, true},
  };
  for (const auto& c : cases) {
    auto r = run(editionRow(c.key));
    // Looked at before the loop turns, which separates rows that continue inside the call from
    // those that wait for an adapter.
    EXPECT_EQ(r->continued, c.atOnce ? 1 : 0) << c.key;
    runUntilIdle();
    EXPECT_EQ(r->continued, 1) << c.key;
    std::vector<std::string> kinds;
    for (const auto& a : r->ane) kinds.push_back(a->kind());
    EXPECT_EQ(kinds, c.kinds) << c.key;
    EXPECT_EQ(r->startedWhenContinued, c.startedWhenContinued) << c.key;
  }
  auto changba = run(editionRow("and_hvt_changba"));
  // This platform works over HTTP, so it is found in the second list and not among the adapters.
  ASSERT_EQ(changba->http.size(), 1u);
  EXPECT_EQ(changba->http[0]->kind(), "ChangBa");
  auto tstore = run(editionRow("and_ko_kr_tstore"));
  auto* adapter = dynamic_cast<StandInAdapter*>(tstore->ane[0].get());
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(adapter->args(), (AdapterArgs{{"tstore.appId", "v:tstore.appId"}})) << "settings by name, not in code";
  // The store's answer is still pending and points into tstore, so it is let through while that
  // object exists.
  runUntilIdle();
}

TEST_F(EditionTest, BillingContinuesOnItsAnswerOrAfterAMinute) {
  withBillingService();
  auto r = run(editionRow("and_id_id_google"));
  EXPECT_EQ(r->continued, 0);
  // One second short of the minute; the next step brings the total to 60,100 ms, just past it.
  advanceWithFrames(59000);
  EXPECT_EQ(r->continued, 0);
  advanceWithFrames(1100);
  EXPECT_EQ(r->continued, 1) << "the set-up never answered";

  auto answered = run(editionRow("and_id_id_google"));
  // Index 1, because this row starts another adapter before the billing one.
  auto* billing = dynamic_cast<StandInAdapter*>(answered->ane[1].get());
  ASSERT_NE(billing, nullptr);
  // A negative answer continues as well: billing that is not available must not block the
  // start-up.
  billing->billingAnswered(false);
  EXPECT_EQ(answered->continued, 1);
  // Runs past the point where the one-minute timer would have fired.
  advanceWithFrames(61000);
  EXPECT_EQ(answered->continued, 1) << "the timer does not continue a second time";
}

TEST_F(EditionTest, IdentifiersByOsVersion) {
  struct Case {
    const char* os;
    const char* description;
    bool macRead;
    bool idfaRead;
  };
  // The MAC is read below version 7 and the advertising identifier from 6 on, so 6.1 reads both,
  // 5.1 just the MAC and 7.0 just the identifier.
  const Case cases[] = {
      {"IOS 6.1", "iPhone OS 6.1.3 iPhone4,1", true, true},
      {"IOS 7.0", "iPhone OS 7.0 iPhone5,1", false, true},
      {"IOS 5.1", "iPhone OS 5.1 iPhone3,1", true, false},
      {"IOS 7", "iPhone OS 7 iPhone5,1", false, true},  // missing parts count as 0: newer than 6.9.9
  };
  for (const auto& c : cases) {
    restart();
    // Set before the root is created, since it reads the identifiers during creation.
    rt::platformFacts().os = c.os;
    DeviceSource device;
    device.osDescription = [&c] { return std::string(c.description); };
    device.iosShortMac = [] { return std::string("0x001A2B3C4D5E"); };
    device.idfa = [] { return std::string("6B29FC40-CA47-4067-B31D-00DD010662DA"); };
    device.openUdid = [] { return std::string("aaaabbbbccccddddeeeeffff0000111122223333"); };
    device.setAmbientAudio = [] { return true; };
    auto root = MainFrameMobile::create(loop(), tweens_, stage_, noMac(), device);
    ASSERT_NE(root, nullptr);
    auto& sys = AllData::getInstance().sys();
    // Comparing with the expected flag checks both directions: read where it should be, and left
    // alone where it should not.
    EXPECT_EQ(sys.MAC() == "0x001A2B3C4D5E", c.macRead) << c.description;
    EXPECT_EQ(!sys.IDFA().empty(), c.idfaRead) << c.description;
    EXPECT_EQ(sys.OpenUDID(), "aaaabbbbccccddddeeeeffff0000111122223333");
    EXPECT_TRUE(logged("OpenUDID : aaaa****")) << "identifiers are masked in the log";
    mainFrame_ = root;
  }

  restart();
  rt::platformFacts().os = "AND 4.4";
  DeviceSource android;
  // The text "null", not an empty string, stands for a device that reports no IMEI.
  android.imei = [] { return std::string("null"); };
  android.setAmbientAudio = [] { return false; };
  expectErrorLine("AudioPlaybackMode错误");
  auto root = MainFrameMobile::create(loop(), tweens_, stage_, noMac(), android);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(AllData::getInstance().sys().IMEI(), "") << "\"null\" is no IMEI; read again next start";
  EXPECT_TRUE(exitListenerActive());
  // The listener is not tied to a single root, so it is taken off here to keep it from reaching
  // into later tests.
  removeExitListener();
  mainFrame_ = root;
}

TEST_F(EditionTest, TheInstalledEditionChoosesTheRoot) {
  // Without a configuration file the key is empty, not an error.
  EXPECT_EQ(installedEditionKey(root() / "install"), "") << "no configuration yet";
  install().writeText("config/config.xml", testing::InstallFixture::configXml("zh_cn", "and_id_id_google", "0", install().serverPort));
  EXPECT_EQ(installedEditionKey(root() / "install"), "and_id_id_google");
  auto indonesian = createMobileRoot(installedEditionKey(root() / "install"), loop(), tweens_, stage_, noMac());
  ASSERT_NE(indonesian, nullptr);
  // Both editions come back through the same base pointer, so the cast is what tells the
  // Indonesian root from the common one.
  EXPECT_NE(dynamic_cast<MainFrameMobile_id_id*>(indonesian.get()), nullptr);
  EXPECT_EQ(ASLanguage::o().defaultName, "id_id") << "the built-in texts are Indonesian from the first screen";
  mainFrame_ = indonesian;

  // The default language is shared state: without a restart the Indonesian name could still be in
  // place for the common root.
  restart();
  auto common = createMobileRoot("and_test", loop(), tweens_, stage_, noMac());
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(dynamic_cast<MainFrameMobile_id_id*>(common.get()), nullptr);
  EXPECT_EQ(ASLanguage::o().defaultName, "zh_cn");
  mainFrame_ = common;
}

TEST_F(EditionTest, TheRootStartsTheRowThenTheNotificationsAfterTheLoginWindow) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  install().writeComplete();
  DeviceSource device = DeviceSource::platform();
  // One empty reader serves all three identifiers, so nothing from the test machine's platform
  // source gets in.
  device.idfa = device.openUdid = device.imei = [] { return std::string(); };
  StartupOptions options;
  options.deviceMac = [] { return std::string(); };
  options.onLoginWindow = [this] { ++loginWindows_; };
  auto root = MainFrameMobile::create(loop(), tweens_, stage_, std::move(options), device);
  ASSERT_NE(root, nullptr);
  mainFrame_ = root;
  stage_->addChild(root);
  settle();
  EXPECT_TRUE(root->loginWindowReached());
  // The default row starts no adapter of its own, so the single entry is the notifications adapter
  // added after the login window.
  ASSERT_EQ(root->aneLib().size(), 1u) << "the fixture's edition is not in the table: the default row";
  EXPECT_EQ(root->aneLib().back()->kind(), "ANE_Distriqt_Notifications");
  EXPECT_TRUE(logged("初始化平台 : and_test"));
  EXPECT_TRUE(logged("平台SDK初始化完毕"));
}

}  // namespace
}  // namespace app

// The shared account helpers: the platform account and its remembered zone, the zone id of payments, the
// back-key exit prompt and the one-button alert.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/display/MouseEvent.h"
#include "engine/fs/SafePath.h"
#include "engine/store/LocalStore.h"
#include "game/model/system/SettingsStore.h"
#include "tests/game/ane/AneFixture.h"
#include "ui/kit/Alert.h"
#include "ui/kit/AlertSkin.h"

// fontconfig keeps its caches for the life of the process; the alerts of this program lay out text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace ane {
namespace {

using testing::AneTest;

// Drives the static helpers of ANE_RUN against the fixture's account list and the alerts placed on
// its root sprite. Accounts are seeded with addAccount and read back through first(), while alerts
// are found by scanning the root's children. The tests raise the back key and click the alert
// buttons themselves. The fixture's count of bridge runs then shows what a helper set off
// elsewhere; those counts add up over a whole test, so later expectations include earlier steps.
class ANE_RUNTest : public AneTest {
 protected:
  // The list must hold an account before this is called. The returned value still shares its
  // record with the list, which the clearing test relies on.
  model::UserAccount first() { return sys().userAccountList().getAll().at(0); }
  // Scans from the topmost child down, so the front alert wins. Destroyed alerts are passed over,
  // and null means none is open.
  std::shared_ptr<ui::Alert> alertShown() const {
    for (int i = root()->numChildren() - 1; i >= 0; --i)
      if (auto a = std::dynamic_pointer_cast<ui::Alert>(root()->getChildAt(i)); a && !a->isDestroyed()) return a;
    return nullptr;
  }
  int alerts() const {
    int n = 0;
    for (int i = 0; i < root()->numChildren(); ++i)
      if (auto a = std::dynamic_pointer_cast<ui::Alert>(root()->getChildAt(i)); a && !a->isDestroyed()) ++n;
    return n;
  }
  // The assertion leaves only this helper on a null button; the calling test goes on.
  void press(const std::shared_ptr<rt::DisplayObject>& button) {
    ASSERT_NE(button, nullptr);
    button->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK));
  }
  // Null when no alert is open or its skin is of another type, so check it before reaching for a
  // button.
  std::shared_ptr<ui::AlertSkin> skin() {
    auto a = alertShown();
    return a ? std::dynamic_pointer_cast<ui::AlertSkin>(a->skin()) : nullptr;
  }
  void back() { rt::BackKey::raise(loop()); }
};

TEST_F(ANE_RUNTest, PushKeepsOneAccountAndCarriesTheZoneByHowManyWereSaved) {
  struct Case {
    const char* name;
    std::vector<uint32_t> zones;  // saved accounts before
    bool clearFirst;
    uint32_t wantZone;
  };
  // Clearing {4, 6} empties the list but leaves 4 remembered for the next push, while clearing the
  // single {5} leaves nothing and the new account gets 0. Without a clear, the zone comes from the
  // first account still in the list.
  const Case cases[] = {
      {"three saved: the first one's zone", {7, 8, 9}, false, 7},
      {"one saved: changed in place", {5}, false, 5},
      {"two saved, cleared, pushed: the first one's old zone", {4, 6}, true, 4},
      {"one saved, cleared, pushed: no zone", {5}, true, 0},
      {"none saved", {}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sys().userAccountList().delAll();
    for (uint32_t z : c.zones) addAccount(z, "old", "Old");
    if (c.clearFirst) ANE_RUN::clearUserInfo();
    ANE_RUN::pushUserInfo("uid-1", "session-abcdef", "Ann", "平台.Facebook.登录");
    // Stops the test here on a wrong count, because first() below needs an element.
    ASSERT_EQ(accounts(), 1u);
    EXPECT_EQ(first().zoneId(), c.wantZone);
    EXPECT_EQ(first().userName(), "uid-1");
    EXPECT_EQ(first().password(), "session-abcdef");
    EXPECT_EQ(first().playerName(), "Ann");
    EXPECT_EQ(first().userType(), "平台.Facebook.登录");
    // A zone left over here would leak into the next case: the 4 of {4, 6} would turn up where {5}
    // cleared expects 0.
    EXPECT_EQ(ANE_RUN::zoneId(), 0u) << "the remembered zone is used up";
  }
  EXPECT_EQ(runs(keys::kSaveSettings), 0u) << "the login flow writes the settings later";
}

TEST_F(ANE_RUNTest, ClearingOneAccountBlanksTheRecordAHolderStillSees) {
  addAccount(5, "uid", "Ann");
  auto held = first();
  // addAccount sets neither password nor type, so both are filled in here; otherwise their
  // blanking could not be seen.
  held.setPassword("tok-12345");
  held.setUserType("平台.Facebook.登录");
  ANE_RUN::clearUserInfo();
  EXPECT_EQ(accounts(), 0u);
  EXPECT_EQ(held.userName(), "");
  EXPECT_EQ(held.password(), "");
  EXPECT_EQ(held.userType(), "");
  // Only the login fields are blanked; the player name and the zone stay in the record.
  EXPECT_EQ(held.playerName(), "Ann");
  EXPECT_EQ(held.zoneId(), 5u);
}

TEST_F(ANE_RUNTest, OnlyATypedAccountRestartsTheLogin) {
  // Without the fourth argument the account has no type, and the login-done key must stay silent.
  ANE_RUN::pushUserInfo("uid", "tok-12345");
  EXPECT_EQ(runs(keys::kLoginDone), 0u);
  ANE_RUN::pushUserInfo("fb", "fb-token-1", "Ann", "平台.Facebook.登录");
  EXPECT_EQ(runs(keys::kLoginDone), 1u);
}

TEST_F(ANE_RUNTest, ThePlatformTokenReachesTheDiskOnlySealed) {
  auto local = rt::LocalStore::open("TESK", dir()).value();
  auto settings = model::SettingsStore::open(local, rt::SafePath::under(dir(), "keys/settings.key").value()).value();
  // Puts the store's own tree where the account model looks for its data, so that the push below
  // lands in what save() writes.
  frame::g::bridge().setObjByName("allSys", rt::Value(settings->tree()));
  secret("SESSION-TOKEN-4711");
  ANE_RUN::pushUserInfo("uid-9", "SESSION-TOKEN-4711");
  EXPECT_EQ(first().password(), "SESSION-TOKEN-4711") << "in memory for the login window";
  ASSERT_TRUE(settings->save().ok());
  std::ifstream in(dir() / "local-store" / "TESK.amf", std::ios::binary);
  const std::string onDisk{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // An absent or empty file would satisfy the search for the token below without proving anything.
  ASSERT_FALSE(onDisk.empty());
  EXPECT_EQ(onDisk.find("SESSION-TOKEN-4711"), std::string::npos);
  // The user name is stored readable, which shows that the pushed account really is in the file.
  EXPECT_NE(onDisk.find("uid-9"), std::string::npos);
}

TEST_F(ANE_RUNTest, ServerIdIsTheFirstAccountsZoneEvenZero) {
  expectErrorLine("调用充值列表,缺少分区ID");
  EXPECT_EQ(ANE_RUN::serverId(), 0u);
  // Counts log lines equal to the whole text; a line with more around it does not count.
  auto missing = [&] {
    const auto lines = logInfos();
    return std::count(lines.begin(), lines.end(), "调用充值列表,缺少分区ID");
  };
  EXPECT_EQ(missing(), 1);
  // An empty list and a saved zone of 0 both return 0, so only the count of log lines tells them
  // apart.
  addAccount(0);
  EXPECT_EQ(ANE_RUN::serverId(), 0u);
  EXPECT_EQ(missing(), 1) << "a zone of 0 is no error";
  sys().userAccountList().delAll();
  addAccount(12);
  addAccount(3);
  EXPECT_EQ(ANE_RUN::serverId(), 12u);
}

TEST_F(ANE_RUNTest, BackKeyOpensThenClosesThePromptAndHidesThenShowsThePage) {
  ANE_RUN::andExitListener();
  ANE_RUN::andExitListener();  // once, however often
  // If both registrations were live, this single press would open the prompt and close it again.
  back();
  EXPECT_TRUE(ANE_RUN::exitPromptOpen());
  EXPECT_EQ(alerts(), 1);
  EXPECT_EQ(runs(keys::kHideBrowser), 1u);
  back();
  EXPECT_FALSE(ANE_RUN::exitPromptOpen());
  EXPECT_EQ(alerts(), 0);
  EXPECT_EQ(runs(keys::kShowBrowser), 1u);

  // Back, No, back: the No button forgets the prompt, so the next back key opens a new one.
  back();
  ASSERT_NE(skin(), nullptr);
  press(skin()->btNo());
  EXPECT_FALSE(ANE_RUN::exitPromptOpen());
  // One run came from the closing back key and one from the No button, so both ways of closing
  // bring the page back.
  EXPECT_EQ(runs(keys::kShowBrowser), 2u);
  back();
  EXPECT_TRUE(ANE_RUN::exitPromptOpen());
  EXPECT_EQ(alerts(), 1);
}

TEST_F(ANE_RUNTest, YesRunsTheExitFunctionsSkippingEmptyOnesThenQuits) {
  ANE_RUN::andExitListener();
  int ran = 0;
  ANE_RUN::exitMethod().push_back(nullptr);
  ANE_RUN::exitMethod().push_back([&] { ++ran; });
  // Set inside the quit handler from the value of ran at that moment, so it proves the order and
  // not just that both happened.
  bool quitAfterExitFunction = false;
  frame::g::event()
      .addEventBridge(rt::Value(root()), "系统.退出", rt::makeFunction([&] {
                        quitAfterExitFunction = ran == 1;
                        return rt::Value(true);
                      }))
      .release();
  back();
  ASSERT_NE(skin(), nullptr);
  press(skin()->btYes());
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(quitAfterExitFunction);
  // The page is hidden once when the prompt opens and once more on Yes.
  EXPECT_EQ(runs(keys::kHideBrowser), 2u);
}

TEST_F(ANE_RUNTest, AlertHasOneButtonThatOnlyCloses) {
  ANE_RUN::alert("SMS Failure", "Pay Failure, Details : x");
  auto a = alertShown();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->config.titleText().toString(), "SMS Failure");
  EXPECT_EQ(a->config.btYesText().toString(), "确定");
  press(skin()->btYes());
  EXPECT_EQ(alerts(), 0);
}

}  // namespace
}  // namespace ane

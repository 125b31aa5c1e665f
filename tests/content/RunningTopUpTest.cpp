// Store top-ups on the running program: an App Store and a Google Play edition, their adapters over the
// stand-in stores, the development server's web side for the goods list and the receipts. The player taps
// a goods row of the top-up screen; the store pays, the receipt goes to the web server, which books it, the
// game server's top-up query reports the credit, the player's ingots show it, and the store's pending
// record is cleared.

#include "tests/content/ProgramFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/ane/AdapterMakers.h"
#include "game/ane/sdk/PendingList.h"
#include "game/model/system_purchase.h"
#include "game/view/login/EnterGameView.h"
#include "game/view/mainstage/MenuEnd.h"
#include "game/view/mainstage/MenuTop.h"
#include "game/view/shop/BuyRmbBar.h"
#include "game/view/shop/BuyRmbPanel.h"
#include "game/view/shop/MyShopPanel.h"
#include "game/view/shop/ShopKeys.h"
#include "tests/support/Widgets.h"
#include "tools/devserver/Sample.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace {

using namespace program_testing;
using view::shop::BuyRmbBar;
using view::shop::BuyRmbPanel;

class RunningTopUpTest : public ProgramTest {
 protected:
  // The edition's program, logged in as the sample player, with the web side answered.
  void standing(const std::string& edition, devserver::DevServer::Player player = sample()) {
    edition_ = edition;
    web_ = true;
    // As the program's own start does: the edition's adapters over the stand-in stores.
    ane::installAdapters();
    homeStanding(std::move(player));
    if (HasFailure()) return;
    logOn();
  }
  // The hand-over turns the in-memory log off unless a monitor listens; the top-up's lines are read here.
  void logOn() {
    frame::g::log().isLog = true;
    frame::g::log().setMaxItem(2000);
    lines_.clear();
  }
  static std::vector<model::TransactionInfo> appRecords() {
    return app::AllData::getInstance().sys().AppTransaction().getAll();
  }

  // A store edition: its login window has the enter button alone, in the middle, the SDK having logged the
  // player in; a web order made at the web shop is handed to the store's adapter by the edition's pay key,
  // paid by the stand-in SDK, and the game server's credit shows.
  void storeLogsInAndPays(const std::string& edition) {
    edition_ = edition;
    web_ = true;
    ane::installAdapters();
    start(sample());
    frames(kPanelFrames);
    auto window = onStage<view::login::EnterGameView>();
    ASSERT_TRUE(window && window->enterButton()) << "the login window";
    tapMiddle(*window->enterButton());
    runUntil([this] { return handOvers_ > 0; }, kRoadFrames);
    ASSERT_GT(handOvers_, 0) << "the login road did not reach the hand-over";
    untilRequested(kMailPoll);
    auto strip = named("team1");
    runUntil([&] { return strip && strip->localToGlobal({0, 0}).x >= 0; }, kRoadFrames);
    frames(10);
    logOn();
    auto panel = openTopUp();
    ASSERT_TRUE(panel);
    const double ingots = info().user().rmb();
    const double onServer = serverIngots();
    tapAt(*row(*panel, "1"), BuyRmbBar::kWidth / 2, BuyRmbBar::kHeight / 2);
    runUntil([&] { return info().user().rmb() == ingots + 60; }, kRoadFrames);
    EXPECT_EQ(serverIngots(), onServer + 60);
    EXPECT_EQ(info().user().rmb(), ingots + 60);
    EXPECT_TRUE(ingotsShown(ingots + 60));
    frames(60);
    EXPECT_EQ(info().user().rmb(), ingots + 60) << "credited once";
    EXPECT_EQ(errors(), "");
  }

  // The shop tab, then its top-up entry, until the goods list stands.
  std::shared_ptr<BuyRmbPanel> openTopUp() {
    auto bar = onStage<view::MenuEnd>();
    EXPECT_TRUE(bar);
    if (!bar) return nullptr;
    tapMiddle(bar->tab(4));
    std::shared_ptr<view::shop::MyShopPanel> shop;
    runUntil([&] { return static_cast<bool>(shop = onStage<view::shop::MyShopPanel>()); }, kRoadFrames);
    auto topUp = shop ? view::testing::named<rt::Sprite>(*shop, view::shop::keys::kImgTopUp) : nullptr;
    EXPECT_TRUE(shop && topUp) << "the shop hub";
    if (!shop || !topUp) return nullptr;
    settled(*shop);
    tapMiddle(*topUp);
    std::shared_ptr<BuyRmbPanel> panel;
    runUntil([&] { return (panel = onStage<BuyRmbPanel>()) && !panel->goods().empty() && row(*panel, "1"); },
             kRoadFrames);
    EXPECT_TRUE(panel && row(*panel, "1")) << "the goods list";
    if (panel) settled(*panel);
    return panel;
  }
  static std::shared_ptr<BuyRmbBar> row(const BuyRmbPanel& panel, const std::string& goodsId) {
    return view::testing::cellWhere<BuyRmbBar>(
        panel, "list", [&](const BuyRmbBar& bar) { return bar.filled() && bar.data().goodsId == goodsId; });
  }

  double serverIngots() {
    stopPump();  // the server's player is read between its answers
    const double ingots = devserver::at(devserver::at(server_->sample(), "player"), "miMoney").toNumber();
    startPump();
    return ingots;
  }
  size_t storePending(const std::string& sdkName) const {
    return ane::sdk::PendingList(root_ / "data/storage/sdk" / (sdkName + ".json")).size();
  }
  // The store transactions the web server has booked.
  size_t booked() {
    stopPump();
    const auto* list = devserver::at(devserver::at(server_->sample(), "shop"), "storeBooked").asArray();
    const size_t n = list ? list->size() : 0;
    startPump();
    return n;
  }

  // Whether the top bar's ingots read `ingots`: its picture is the one of that text.
  bool ingotsShown(double ingots) {
    auto top = onStage<view::MenuTop>();
    if (!top || !top->shownText(2) || !top->shownText(2)->bitmapData()) return false;
    const auto c = view::MenuTop::formatCurrency(ingots, true);
    auto expected = ui::language().getBitmapField(c.textId, {rt::Value(c.value)});
    const auto& shown = *top->shownText(2)->bitmapData();
    const auto& want = *expected->bitmapData();
    bool same = shown.width() == want.width() && shown.height() == want.height();
    for (int y = 0; same && y < shown.height(); ++y)
      for (int x = 0; same && x < shown.width(); ++x) same = shown.getPixel32(x, y) == want.getPixel32(x, y);
    ui::language().removeBitmapText(expected);
    return same;
  }

  // One purchase of goods "1" (60 ingots) from its row, to the credit shown and the records cleared.
  template <typename Records>
  void topUpOnce(const Records& records, const std::string& sdkName) {
    auto panel = openTopUp();
    ASSERT_TRUE(panel);
    const double ingots = info().user().rmb();
    const double onServer = serverIngots();
    ASSERT_EQ(ingots, onServer) << "the login's ingots";
    ASSERT_TRUE(ingotsShown(ingots));
    ASSERT_FALSE(ingotsShown(ingots + 60));
    auto bar = row(*panel, "1");
    ASSERT_TRUE(bar);
    tapAt(*bar, BuyRmbBar::kWidth / 2, BuyRmbBar::kHeight / 2);
    // Paid, recorded, handed to the screen, booked by the web server, credited by the game server.
    runUntil([&] { return info().user().rmb() == ingots + 60 && records().empty(); }, kRoadFrames);
    EXPECT_EQ(serverIngots(), onServer + 60);
    EXPECT_EQ(booked(), 1u) << "the web server booked the receipt once";
    EXPECT_EQ(info().user().rmb(), ingots + 60) << "the credit reached the player";
    EXPECT_TRUE(ingotsShown(ingots + 60)) << "the top bar shows the credit";
    EXPECT_TRUE(records().empty()) << "the pending record is cleared once credited";
    EXPECT_EQ(panel->pendingReceipts(), 0u);
    EXPECT_EQ(storePending(sdkName), 0u) << "the store's transaction is finished";
    frames(60);
    EXPECT_EQ(info().user().rmb(), ingots + 60) << "credited once";
    EXPECT_EQ(booked(), 1u);
    auto all = requests();
    EXPECT_GE(std::count(all.begin(), all.end(), "99"), 1) << "the top-up query";
    // No receipt, purchase token or signature in a log line (the stand-in stores' forms of them).
    for (const auto& line : lines_)
      for (const char* secret : {"purchase-token-", "signature-of-", "transaction_id", "eyJ0cmFuc2FjdGlvbl9pZCI6"})
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
    EXPECT_EQ(errors(), "");
  }
  // Points the App Store receipts at `url`.
  static void receiptAddress(const std::string& url) {
    for (const auto& row : app::AllData::getInstance().read().clientVarsConfig().getAll())
      if (row.name() == "appPayCallbackUrl") row.getObject()->set("vars", url);
  }
};

TEST_F(RunningTopUpTest, AnAppStoreEditionTopsUpFromTheTopUpScreen) {
  standing("ios_app");
  topUpOnce(appRecords, "appStore");
}

TEST_F(RunningTopUpTest, AGooglePlayEditionTopsUpFromTheTopUpScreen) {
  standing("and_ko_kr_google");
  topUpOnce([] { return app::AllData::getInstance().sys().GoogleTransaction().getAll(); }, "billing");
}


// The web server could not be reached while the screen re-sent the receipt: the paid purchase stays
// recorded, and after the next login it goes out again, is booked and credited once.
TEST_F(RunningTopUpTest, AnAppStoreReceiptTheWebServerNeverGotIsBookedAfterTheNextLogin) {
  standing("ios_app");
  auto address = [](const std::string& url) {
    for (const auto& row : app::AllData::getInstance().read().clientVarsConfig().getAll())
      if (row.name() == "appPayCallbackUrl") row.getObject()->set("vars", url);
  };
  const std::string reachable = *view::services().clientVarText("appPayCallbackUrl");
  address("http://127.0.0.1:1/pay/appstore.php");
  auto panel = openTopUp();
  ASSERT_TRUE(panel);
  const double onServer = serverIngots();
  tapAt(*row(*panel, "1"), BuyRmbBar::kWidth / 2, BuyRmbBar::kHeight / 2);
  runUntil([&] { return appRecords().size() == 1 && panel->pendingReceipts() == 1; }, kRoadFrames);
  ASSERT_EQ(appRecords().size(), 1u) << "paid and recorded";
  // The first notice and its three re-sends fail; the screen lets go of the form, the record stays.
  runUntil([&] { return panel->pendingReceipts() == 0; }, kRoadFrames);
  EXPECT_EQ(panel->pendingReceipts(), 0u);
  EXPECT_EQ(appRecords().size(), 1u);
  EXPECT_EQ(booked(), 0u);
  EXPECT_EQ(std::count_if(errors_.begin(), errors_.end(),
                          [](const std::string& e) { return e.find("127.0.0.1:1/") != std::string::npos; }),
            4);
  errors_.clear();
  address(reachable);

  secondLogin(devserver::DevServer::Player{server_->sample()});
  untilRequested(kMailPoll);
  logOn();
  // It may go out while the login loads; the player's ingots are the server's either way.
  runUntil([&] { return info().user().rmb() == onServer + 60 && appRecords().empty(); }, kRoadFrames);
  EXPECT_EQ(serverIngots(), onServer + 60);
  EXPECT_EQ(booked(), 1u) << "booked once";
  EXPECT_EQ(info().user().rmb(), onServer + 60);
  EXPECT_TRUE(ingotsShown(onServer + 60));
  EXPECT_TRUE(appRecords().empty());
  EXPECT_EQ(storePending("appStore"), 0u);
  frames(60);
  EXPECT_EQ(info().user().rmb(), onServer + 60) << "credited once";
  EXPECT_EQ(errors(), "");
}


// One run of the program, whole, for a test that starts it twice.
struct TopUpRun : RunningTopUpTest {
  void TestBody() override {}
  using RunningTopUpTest::appRecords;
  using RunningTopUpTest::booked;
  using RunningTopUpTest::errors;
  using RunningTopUpTest::frames;
  using RunningTopUpTest::info;
  using RunningTopUpTest::openTopUp;
  using RunningTopUpTest::receiptAddress;
  using RunningTopUpTest::root_;
  using RunningTopUpTest::row;
  using RunningTopUpTest::runUntil;
  using RunningTopUpTest::server_;
  using RunningTopUpTest::serverIngots;
  using RunningTopUpTest::standing;
  using RunningTopUpTest::stopPump;
  using RunningTopUpTest::storePending;
  using RunningTopUpTest::tapAt;
};

// The program is killed after the store took the payment and before the web server heard of it: what it
// left on disk is a paid purchase. After the next start and login the top-up screen sends it, and it is
// booked and credited once.
TEST(RunningTopUpKilledTest, APurchaseLeftPendingByAKilledRunIsBookedAfterTheNextStart) {
  const fs::path kept = fs::temp_directory_path() / ("killed_run_" + std::to_string(::getpid()));
  fs::remove_all(kept);
  devserver::DevServer::Player player = sample();
  double onServer = 0;
  {
    TopUpRun run;
    run.standing("ios_app");
    ASSERT_FALSE(::testing::Test::HasFailure());
    TopUpRun::receiptAddress("http://127.0.0.1:1/pay/appstore.php");
    auto panel = run.openTopUp();
    ASSERT_TRUE(panel);
    onServer = run.serverIngots();
    run.tapAt(*TopUpRun::row(*panel, "1"), BuyRmbBar::kWidth / 2, BuyRmbBar::kHeight / 2);
    run.runUntil([&] { return TopUpRun::appRecords().size() == 1; }, kRoadFrames);
    ASSERT_EQ(TopUpRun::appRecords().size(), 1u) << "paid and recorded";
    EXPECT_EQ(run.booked(), 0u);
    // Killed here: the disk as it stands and the server's player are what the next start meets.
    run.stopPump();
    fs::copy(run.root_ / "data", kept, fs::copy_options::recursive);
    player = devserver::DevServer::Player{run.server_->sample()};
  }
  {
    TopUpRun run;
    fs::create_directories(run.root_ / "data");
    fs::copy(kept, run.root_ / "data", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    run.standing("ios_app", std::move(player));
    ASSERT_FALSE(::testing::Test::HasFailure());
    // The paid purchase goes out through the top-up screen's receipt handler.
    ASSERT_TRUE(run.openTopUp());
    run.runUntil([&] { return run.info().user().rmb() == onServer + 60 && TopUpRun::appRecords().empty(); },
                 kRoadFrames);
    EXPECT_EQ(run.serverIngots(), onServer + 60);
    EXPECT_EQ(run.booked(), 1u) << "booked once";
    EXPECT_EQ(run.info().user().rmb(), onServer + 60);
    EXPECT_TRUE(TopUpRun::appRecords().empty());
    EXPECT_EQ(run.storePending("appStore"), 0u) << "the store's transaction is finished";
    run.frames(60);
    EXPECT_EQ(run.info().user().rmb(), onServer + 60) << "credited once";
    EXPECT_EQ(run.errors(), "");
  }
  fs::remove_all(kept);
}

// Store editions that log in through their SDK and pay a web order through it.
TEST_F(RunningTopUpTest, TheXiaomiEditionLogsInAndPaysItsWebOrderFromTheTopUpScreen) {
  storeLogsInAndPays("and_miui");
}

TEST_F(RunningTopUpTest, TheTongbuEditionLogsInAndPaysItsWebOrderFromTheTopUpScreen) {
  storeLogsInAndPays("ios_tbt");
}

}  // namespace

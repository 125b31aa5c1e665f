// Store purchases end to end: the top-up screen, the App Store or Google Play adapter over its stand-in
// store, and the development server's shop, which books each receipt on the sample player once. Also two
// purchases in flight, and a purchase left unbooked by a killed run, booked after the next login.

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "game/ane/ANE_Distriqt_AppBilling.h"
#include "game/ane/ANE_IOS_APP.h"
#include "game/ane/AdapterLog.h"
#include "game/ane/sdk/StandInAppStore.h"
#include "game/ane/sdk/StandInBilling.h"
#include "game/app/AllData.h"
#include "game/model/info_user.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/model/system_purchase.h"
#include "game/view/shop/BuyRmbBar.h"
#include "game/view/shop/BuyRmbPanel.h"
#include "lib/http/HTTPBase.h"
#include "tests/engine/net/Loopback.h"
#include "tests/game/view/components/ComponentFixture.h"
#include "tests/support/Widgets.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/NoticeHttp.h"
#include "tools/devserver/Sample.h"
#include "tools/devserver/ShopHttp.h"
#include "tools/devserver/StoreReceipts.h"
#include "ui/kit/ScrollPaneContent.h"

// fontconfig keeps its caches until exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace ane {
namespace {

using view::shop::BuyRmbBar;
using view::shop::BuyRmbPanel;

class StorePurchaseTest : public view::testing::ComponentFixture {
 protected:
  StorePurchaseTest() : pending_(std::filesystem::temp_directory_path() / ("ane_store_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(pending_);
    // The adapters reach the settings and the player through the root, over the trees the screens see.
    // (Made now: a new root resets the player's defaults.)
    app::AllData::getInstance();
    std::ifstream in(PLAYER_JSON);
    std::stringstream text;
    text << in.rdbuf();
    sample = devserver::DevServer::Player::fromJson(text.str()).value().data;
    http = std::make_unique<devserver::NoticeHttp>(sample);
    devserver::addShopHttp(*http, sample);
    devserver::addStoreReceiptHttp(*http, sample);
    const uint16_t port = http->listen(0);
    EXPECT_NE(port, 0);
    pumping = std::thread([this] {
      while (!stop) http->pump(10);
    });
    base = "http://127.0.0.1:" + std::to_string(port);
    vars["appPayCallbackUrl"] = base + "/pay/appstore.php";
    vars["googlePayCallbackUrl"] = base + "/pay/googleplay.php";
    vars["payReceiptSalt"] = "00112233445566778899aabbccddeeff";
    for (const char* key : {"交易.查询结果", "系统.保存SO"}) {
      std::string k = key;
      frame::g::event()
          .addEventBridge(rt::Value(probe), k, rt::makeFunction([this, k](rt::Args) -> rt::Value {
                            calls.push_back(k);
                            return rt::Value();
                          }))
          .release();
    }
  }
  ~StorePurchaseTest() override {
    stop = true;
    pumping.join();
    while (auto r = lib::HTTPBase::getHttp("")) lib::HTTPBase::destroyHttp(r);
    std::filesystem::remove_all(pending_);
  }
  void TearDown() override {
    // No receipt, purchase token or signature in any log line.
    for (const auto& line : logInfos())
      for (const auto& s : secrets)
        if (line.find(s) != std::string::npos) ADD_FAILURE() << "a log line shows a secret: " << line;
    ComponentFixture::TearDown();
  }

  void edition(const std::string& key, const std::string& payPt, const std::string& os) {
    auto s = view::services().settings();
    auto web = s.webMessage();
    web.setWeb_url(base + "/getGameGoodsList.php");
    web.setGameid(1);
    web.setCid(3);
    web.setPt(payPt);
    web.setPaypt(payPt);
    web.setOs(os);
    s.setPlatformType(key);
    model::UserAccount a;
    a.setZoneId(7);
    s.userAccountList().addItem(a);
    login(42, 9);
  }
  void login(uint32_t account, uint32_t role) {
    view::services().info().setAccountID(account);
    view::services().info().user().setId(role);
  }
  std::shared_ptr<BuyRmbPanel> openTopUp() {
    switchTo("view_buyRmbPanel");
    settle();
    auto panel = std::dynamic_pointer_cast<BuyRmbPanel>(
        frame::g::loader().asset().asset().getAssetClassObj("view_buyRmbPanel").nativeRef<rt::DisplayObject>());
    EXPECT_TRUE(panel);
    if (panel) {
      EXPECT_TRUE(pump([&] { return panel->goods().size() == 4; }));
    }
    settle();
    return panel;
  }
  static std::shared_ptr<BuyRmbBar> row(const rt::DisplayObject& from, const std::string& goodsId) {
    const auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&from);
    if (!c) return nullptr;
    for (int i = 0; i < c->numChildren(); ++i) {
      auto child = c->getChildAt(i);
      if (auto bar = std::dynamic_pointer_cast<BuyRmbBar>(child); bar && bar->filled() && bar->data().goodsId == goodsId)
        return bar;
      if (auto found = row(*child, goodsId)) return found;
    }
    return nullptr;
  }
  void tapRow(BuyRmbPanel& panel, const std::string& goodsId) {
    auto bar = row(*view::testing::named<ui::ScrollPaneContent>(panel, "list"), goodsId);
    ASSERT_TRUE(bar) << goodsId;
    const rt::Point p{300, bar->y() + 50};
    const auto pane = view::testing::named<ui::ScrollPaneContent>(panel, "list");
    pane->mouseDown(p);
    pane->mouseUP(p);
    pane->mouseClick(p);
  }
  // Frames until `done`: the network's answers without moving the clock, then a frame's time, and again.
  bool pump(const std::function<bool()>& done, double maxMs = 30000) {
    for (double t = 0; t < maxMs; t += loop().frameIntervalMs()) {
      if (rt::testing::pumpUntil(loop(), done, 2000)) return true;
      stepFrames(1);
    }
    return done();
  }
  double ingots() const { return devserver::at(devserver::at(sample, "player"), "miMoney").toNumber(); }
  size_t queries() const { return std::count(calls.begin(), calls.end(), "交易.查询结果"); }
  // The game server's credit arrives: the screen lets the adapters finish what it booked.
  void credit() { frame::g::event().runEventBridge("数据.充值总元宝变化"); }
  std::vector<model::TransactionInfo> appRecords() { return view::services().settings().AppTransaction().getAll(); }
  std::vector<model::GoogleTransactionInfo> googleRecords() {
    return view::services().settings().GoogleTransaction().getAll();
  }

  std::filesystem::path pending_;
  rt::Value sample;
  std::unique_ptr<devserver::NoticeHttp> http;
  std::atomic<bool> stop = false;
  std::thread pumping;
  std::string base;
  std::shared_ptr<rt::Object> probe = rt::Object::create();
  std::vector<std::string> calls;
  std::vector<std::string> secrets;
};

TEST_F(StorePurchaseTest, AnAppStoreEditionTopsUpAndTwoPurchasesInFlightAreBookedEachOnce) {
  edition("ios_app", "apple", "ios");
  auto store = std::make_shared<sdk::StandInAppStore>(sdk::Script(), pending_ / "appStore.json");
  store->script().set("purchase", {sdk::Answer::success({}, 200)});
  auto adapter = std::make_shared<ANE_IOS_APP>(store);
  adapter->init(nullptr);
  auto panel = openTopUp();
  ASSERT_TRUE(panel);
  const double before = ingots();
  tapRow(*panel, "1");
  tapRow(*panel, "2");  // a second purchase before the first was answered
  ASSERT_TRUE(pump([&] { return ingots() == before + 60 + 330; })) << ingots() - before;
  ASSERT_TRUE(pump([&] { return queries() >= 2; }));
  ASSERT_EQ(appRecords().size(), 2u) << "kept until the store finished them";
  for (const auto& r : appRecords()) secrets.push_back(r.base64());
  credit();
  runUntilIdle();
  EXPECT_TRUE(appRecords().empty());
  EXPECT_EQ(store->unfinished(), 0u);
  EXPECT_EQ(ingots(), before + 390) << "each booked once";
}

TEST_F(StorePurchaseTest, AnAppStorePurchaseLeftByAKilledRunIsBookedAfterTheNextLogin) {
  edition("ios_app", "apple", "ios");
  auto store = std::make_shared<sdk::StandInAppStore>(sdk::Script(), pending_ / "appStore.json");
  auto adapter = std::make_shared<ANE_IOS_APP>(store);
  adapter->init(nullptr);
  // Paid, recorded, and the run ended before the receipt reached the web server.
  frame::g::event().runEventBridge("平台.app.购买消耗产品", "1");
  runUntilIdle();
  ASSERT_EQ(appRecords().size(), 1u);
  secrets.push_back(appRecords()[0].base64());
  adapter.reset();
  store.reset();

  const double before = ingots();
  login(0, 0);
  store = std::make_shared<sdk::StandInAppStore>(sdk::Script(), pending_ / "appStore.json");
  adapter = std::make_shared<ANE_IOS_APP>(store);
  adapter->init(nullptr);
  EXPECT_EQ(store->unfinished(), 1u);
  login(42, 9);
  auto panel = openTopUp();  // the screen publishes its receipt handler; the waiting record goes out
  ASSERT_TRUE(pump([&] { return ingots() == before + 60; }));
  ASSERT_TRUE(pump([&] { return queries() >= 1; }));
  credit();
  runUntilIdle();
  EXPECT_TRUE(appRecords().empty());
  EXPECT_EQ(store->unfinished(), 0u);
}

TEST_F(StorePurchaseTest, AGooglePlayEditionTopsUpAndALeftPurchaseIsBookedAfterTheNextLogin) {
  edition("and_google", "google", "android");
  auto billing = std::make_shared<sdk::StandInBilling>(sdk::Script(), pending_ / "billing.json");
  auto adapter = std::make_shared<ANE_Distriqt_AppBilling>(billing, "");
  adapter->init(nullptr);
  runUntilIdle();
  auto panel = openTopUp();
  ASSERT_TRUE(panel);
  const double before = ingots();
  tapRow(*panel, "1");
  ASSERT_TRUE(pump([&] { return ingots() == before + 60; }));
  ASSERT_TRUE(pump([&] { return queries() >= 1; }));
  ASSERT_EQ(googleRecords().size(), 1u);
  secrets.push_back(googleRecords()[0].transactionReceipt());
  secrets.push_back(googleRecords()[0].signature());
  credit();
  runUntilIdle();
  EXPECT_TRUE(googleRecords().empty());
  EXPECT_EQ(billing->owned(), 0u) << "used up once booked";

  // A purchase paid at the store as the run was killed: the next run's login restores and books it.
  billing->addOwned("2", "GPA.KILLED");
  adapter.reset();
  billing.reset();
  login(0, 0);
  billing = std::make_shared<sdk::StandInBilling>(sdk::Script(), pending_ / "billing.json");
  adapter = std::make_shared<ANE_Distriqt_AppBilling>(billing, "");
  adapter->init(nullptr);
  runUntilIdle();
  login(42, 9);
  ASSERT_TRUE(pump([&] { return ingots() == before + 60 + 330; })) << ingots() - before;
  ASSERT_TRUE(pump([&] { return queries() >= 2; }));
  credit();
  runUntilIdle();
  EXPECT_TRUE(googleRecords().empty());
  EXPECT_EQ(billing->owned(), 0u);
}

}  // namespace
}  // namespace ane

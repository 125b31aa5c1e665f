// A store edition's top-up end to end: the top-up screen makes its order at the development server's web
// shop, hands it to the store's adapter by the edition's pay key, the scripted store SDK pays, the adapter
// asks the game server, and the order's diamonds are booked on the sample player.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "game/ane/andstore/ANE_AND_MIUI.h"
#include "game/ane/iosstore/ANE_IOS_TBT.h"
#include "game/ane/sdk/StandInStores.h"
#include "game/model/info_user.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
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
#include "ui/kit/ScrollPaneContent.h"

// fontconfig keeps its caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace ane {
namespace {

using view::shop::BuyRmbBar;
using view::shop::BuyRmbPanel;

// Holds what both store editions share: the counter for the query result, the edition's settings
// and the purchase itself. A test supplies only its adapter, its scripted SDK and the three names
// that mark the edition.
class StoreTopUpTest : public view::testing::ComponentFixture {
 protected:
  // Counts the runs of the query result key, which buy() waits for. probe_ is the owner under
  // which the handler is registered; it and queries_ are initialised before this body runs,
  // although they are declared further down.
  StoreTopUpTest() {
    frame::g::event()
        .addEventBridge(rt::Value(probe_), "交易.查询结果", rt::makeFunction([this](rt::Args) {
                          ++queries_;
                          return rt::Value();
                        }))
        .release();
  }
  // Takes the HTTP objects one at a time until none is left, so that no request outlives the test.
  // This runs before the base fixture is torn down.
  ~StoreTopUpTest() override {
    while (auto r = lib::HTTPBase::getHttp("")) lib::HTTPBase::destroyHttp(r);
  }

  // Points the settings at the local shop and gives them a game, channel, account and player. It
  // must run before the top-up screen opens, because the goods list is loaded from this address.
  void edition(const std::string& key, const std::string& pt, const std::string& os, const std::string& base) {
    auto s = view::services().settings();
    auto web = s.webMessage();
    web.setWeb_url(base + "/getGameGoodsList.php");
    web.setGameid(1);
    web.setCid(40);
    web.setPt(pt);
    web.setPaypt(pt);
    web.setOs(os);
    s.setPlatformType(key);
    model::UserAccount a;
    a.setZoneId(7);
    s.userAccountList().addItem(a);
    view::services().info().setAccountID(42);
    view::services().info().user().setId(9);
  }
  // Searches the display tree depth first for the bar that sells the goods. filled() is asked
  // before data(), so a bar without goods is passed over. The result is null when nothing matches,
  // and buy() then skips the click.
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
  bool pump(const std::function<bool()>& done) { return rt::testing::pumpUntil(loop(), done); }

  // Opens the top-up screen of the edition, buys goods "1" and reports the diamonds booked.
  double buy(const std::shared_ptr<sdk::StandInSdk>& sdk, const std::string& key, const std::string& pt,
             const std::string& os) {
    std::ifstream in(PLAYER_JSON);
    std::stringstream text;
    text << in.rdbuf();
    rt::Value sample = devserver::DevServer::Player::fromJson(text.str()).value().data;
    // Read before the server starts, so the difference returned at the end is what this one
    // purchase booked.
    const double before = devserver::at(devserver::at(sample, "player"), "miMoney").toNumber();
    devserver::NoticeHttp http(sample);
    // The shop works on the same sample object that is read again at the end; that is how the
    // booked diamonds become visible here.
    devserver::addShopHttp(http, sample);
    // Port 0 lets the system choose a free port, so test runs side by side do not collide.
    const uint16_t port = http.listen(0);
    EXPECT_NE(port, 0);
    std::atomic<bool> stop = false;
    // The server needs a thread of its own: this thread runs the client's loop inside pump(), and
    // a request would otherwise wait for a server that nobody is serving.
    std::thread pumping([&] {
      while (!stop) http.pump(10);
    });
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    vars["payMakeOrderUrl"] = base + "/pay/makeorder.php";
    edition(key, pt, os, base);
    switchTo("view_buyRmbPanel");
    settle();
    auto panel = std::dynamic_pointer_cast<BuyRmbPanel>(
        frame::g::loader().asset().asset().getAssetClassObj("view_buyRmbPanel").nativeRef<rt::DisplayObject>());
    bool paid = false;
    // The purchase can begin only when the four goods have arrived from the shop. If the panel,
    // goods or row is missing, paid stays false and the code still runs on to the join; leaving
    // early would destroy a joinable thread and end the process.
    if (panel && pump([&] { return panel->goods().size() == 4; })) {
      settle();
      // Drops the calls made while the adapter started, so the first call the tests look at
      // belongs to the payment.
      sdk->clearCalls();
      if (auto pack = row(*view::testing::named<ui::ScrollPaneContent>(*panel, "list"), "1")) {
        // The point lies 50 below the top edge of the row, inside the pane's content. A changed
        // row layout can move the click off the row.
        const rt::Point p{300, pack->y() + 50};
        const auto pane = view::testing::named<ui::ScrollPaneContent>(*panel, "list");
        pane->mouseDown(p);
        pane->mouseUP(p);
        pane->mouseClick(p);
        // The query result is the last step of the chain, so waiting for it covers the order, the
        // payment and the adapter's question.
        paid = pump([&] { return queries_ > 0; });
      }
    }
    // The thread is stopped and joined before the sample is read again, because until then the
    // server may still be writing to it.
    stop = true;
    pumping.join();
    EXPECT_TRUE(paid) << (sdk->calls().empty() ? "the SDK was asked nothing" : sdk->calls().back());
    return devserver::at(devserver::at(sample, "player"), "miMoney").toNumber() - before;
  }

  std::shared_ptr<rt::Object> probe_ = rt::Object::create();
  int queries_ = 0;
};

TEST_F(StoreTopUpTest, TheXiaomiEditionPaysItsWebOrderThroughTheStoreSdk) {
  auto sdk = std::make_shared<sdk::StandInMiui>();
  auto adapter = std::make_shared<ANE_AND_MIUI>(sdk);
  // Without a continuation the adapter has nothing to go on to; the test needs only the pay key
  // that it registers.
  adapter->init(nullptr);
  EXPECT_EQ(buy(sdk, "and_miui", "miui", "android"), 60);
  ASSERT_FALSE(sdk->calls().empty());
  EXPECT_EQ(sdk->calls().front().rfind("pay ", 0), 0u);
  EXPECT_NE(sdk->calls().front().find(",1 "), std::string::npos) << "the goods id ends the user information";
}

TEST_F(StoreTopUpTest, TheTongbuEditionPaysItsWebOrderThroughTheStoreSdk) {
  auto sdk = std::make_shared<sdk::StandInTbt>();
  auto adapter = std::make_shared<ANE_IOS_TBT>(sdk, 7, false, 1, true);
  adapter->init(nullptr);
  // Time advances here so that answers to the adapter's start are handled before the purchase
  // begins.
  settle();
  EXPECT_EQ(buy(sdk, "ios_tbt", "tbt", "ios"), 60);
  ASSERT_FALSE(sdk->calls().empty());
  EXPECT_EQ(sdk->calls().front().rfind("pay ", 0), 0u);
}

}  // namespace
}  // namespace ane

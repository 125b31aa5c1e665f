// The shop hub's entries, anchors and PNG; the top-up screen over a loopback web server: the goods list,
// a web order handed to the edition's store, a refused order, and the PNG.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "game/model/info_user.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/model/system/GuideAnchors.h"
#include "game/view/shop/BuyRmbBar.h"
#include "game/view/shop/BuyRmbPanel.h"
#include "game/view/shop/MyShopPanel.h"
#include "game/view/shop/PayByCard.h"
#include "game/view/shop/ShopKeys.h"
#include "lib/http/HTTPBase.h"
#include "tests/engine/http/TestHttpServer.h"
#include "tests/engine/net/Loopback.h"
#include "tests/support/ListCells.h"
#include "tests/game/view/components/ComponentFixture.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/NoticeHttp.h"
#include "tools/devserver/Sample.h"
#include "tools/devserver/ShopHttp.h"
#include "ui/kit/ScrollPaneContentEvent.h"

// fontconfig keeps its caches until exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace view::shop::testing {
namespace {

using rt::testing::TestHttpServer;

// Plain RGB without alpha. The art entries or in 0xFF000000 for an opaque picture and rgb() masks
// the alpha off again, so a sampled pixel equals one of these exactly. The values must stay
// distinct, since a pixel's colour is the sole proof of which picture was drawn there.
constexpr uint32_t kLottery = 0xC04040, kTopUp = 0x40C040, kBag = 0x4040C0, kPower = 0xC0C040, kBillboard = 0x602060;
constexpr uint32_t kRow = 0x806040, kPriceBig = 0x30A0A0, kPriceSmall = 0xA0A030;

// A field of the card entry, found by its name.
std::shared_ptr<rt::TextField> cardField(std::string_view name) {
  // The entry has no content until it has been built, so null here means "not there yet", which
  // lets a test poll with this inside pump().
  auto content = PayByCard::o().content();
  return content ? view::testing::named<rt::TextField>(*content, name) : nullptr;
}

// An entry of the shop hub, found by the image it shows.
std::shared_ptr<rt::Sprite> entryOf(const MyShopPanel& hub, std::string_view image) {
  return view::testing::named<rt::Sprite>(hub, image);
}

// Holds a loopback web server, flat-coloured art and bridges that record the events the shop
// screens raise. A test sets up the account, opens a screen, taps it, and then reads what reached
// the server (seen), the event bridge (calls, handed) and the recorder.
class ShopScreensTest : public view::testing::ComponentFixture {
 protected:
  // The handler shares seen_ and the two answer strings with the test body, so it touches them
  // under mutex_.
  ShopScreensTest()
      : server_([this](const TestHttpServer::Request& r, TestHttpServer::Connection& c) {
          std::string answer;
          {
            // Recording the request and copying its answer happen under one lock. Once a test sees
            // a request in seen_, its answer is already fixed, and a later change to orderAnswer
            // can't reach it. The reply itself goes out after the lock is released.
            std::lock_guard lock(mutex_);
            seen_.push_back(r);
            // Only targets that begin with /goods get the list. Anything else, /order and /card
            // alike, gets orderAnswer.
            answer = r.target.rfind("/goods", 0) == 0 ? goodsXml : orderAnswer;
          }
          c.respond(200, answer);
        }) {
    // Width, height and colour. The hub test expects this 523 again as the width of the guide
    // anchors.
    art["art/img_shop_cj.png"] = {523, 179, 0xFF000000 | kLottery};
    art["art/img_shop_cz.png"] = {170, 170, 0xFF000000 | kTopUp};
    art["art/bar_yellow_end.png"] = {50, 115, 0xFFE0A020};
    art["art/img_shop_bb.png"] = {170, 170, 0xFF000000 | kBag};
    art["art/img_shop_tl.png"] = {170, 170, 0xFF000000 | kPower};
    art["art/banner_shop_1.png"] = {580, 200, 0xFF000000 | kBillboard};
    art["art/barbg_3.png"] = {610, 110, 0xFF000000 | kRow};
    art["art/icon_m_bg_yb.png"] = {100, 100, 0xFF000000 | kPriceBig};
    art["art/icon_m_bg_yb1.png"] = {100, 100, 0xFF000000 | kPriceSmall};
    vars["changeWindowShop"] = "banner_shop_1.png";
    vars["payMakeOrderUrl"] = server_.url("/order");
    auto& events = frame::g::event();
    // The events a shop screen raises towards the rest of the game and the platform. A test that
    // needs another event must bridge it itself, as the development-server test does for the
    // waiting overlay.
    for (const char* key : {"场景.切换模块", "场景.购买提示", "平台.hvtane.支付", "交易.查询结果", "平台.app.购买消耗产品"}) {
      std::string k = key;
      events.addEventBridge(rt::Value(probe), k, rt::makeFunction([this, k](rt::Args a) -> rt::Value {
        // Records the key and the first argument, parted by a space, as in "场景.切换模块
        // view_myShopPanel". Further arguments are dropped, and an event without arguments leaves
        // the bare key.
        calls.push_back(k + (a.empty() ? "" : " " + a[0].toString()));
        // Keeps all arguments of the latest payment. Tests wait for handed to become non-empty as
        // the sign that the store was called.
        if (k == "平台.hvtane.支付") handed = std::vector<rt::Value>(a.begin(), a.end());
        // The pay-point prompt brings its button handlers as the third argument. They are kept so
        // that choosePayPoint() can press a button without a real prompt on the stage.
        if (k == "场景.购买提示" && !a.empty() && a[0].toString() == "buyRmbPt" && a.size() > 2)
          ptHandlers = a[2];
        return rt::Value();
      })).release();
    }
  }
  ~ShopScreensTest() override {
    // The server stops first, so no handler can run while the fixture is torn down. The HTTP
    // requests still registered are then destroyed one by one, until getHttp() finds none, so none
    // carries over into the next test.
    server_.stop();
    while (auto r = lib::HTTPBase::getHttp("")) lib::HTTPBase::destroyHttp(r);
  }

  // Switches to the module, lets it settle and fetches the instance the loader holds under the
  // same name. The result is null when that object isn't a T, so callers assert it before use.
  template <typename T>
  std::shared_ptr<T> open(const std::string& item) {
    switchTo(item);
    settle();
    return std::dynamic_pointer_cast<T>(
        frame::g::loader().asset().asset().getAssetClassObj(item).nativeRef<rt::DisplayObject>());
  }
  // Fills in what the goods request is built from, so it has to run before the top-up screen
  // opens. The numbers come back in the query: gameid=1, cid=3, zone 7 as gid, user 9 as roleid
  // and account 42 as userid. Several pay points are given in paypt with "|" between them.
  void account(std::string_view paypt = "dev", std::string_view edition = "dev_local") {
    auto s = view::services().settings();
    auto web = s.webMessage();
    web.setWeb_url(server_.url("/goods"));
    web.setGameid(1);
    web.setCid(3);
    web.setPt("dev");
    web.setPaypt(std::string(paypt));
    web.setOs("linux");
    s.setPlatformType(std::string(edition));
    auto accounts = s.userAccountList();
    model::UserAccount a;
    a.setZoneId(7);
    accounts.addItem(a);
    view::services().info().setAccountID(42);
    view::services().info().user().setId(9);
  }
  // Returns a copy taken under the lock, so a test can walk it while the server goes on adding
  // requests.
  std::vector<TestHttpServer::Request> seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  bool pump(const std::function<bool()>& done) { return rt::testing::pumpUntil(loop(), done); }
  // The row shown for a goods id, found in the list's display tree.
  static std::shared_ptr<BuyRmbBar> row(const rt::DisplayObject& from, const std::string& goodsId) {
    // Searches depth first. A child that isn't a container ends its branch with null.
    const auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&from);
    if (!c) return nullptr;
    for (int i = 0; i < c->numChildren(); ++i) {
      auto child = c->getChildAt(i);
      // filled() is asked before data(), so a bar that holds no goods is passed over without its
      // data being read.
      if (auto bar = std::dynamic_pointer_cast<BuyRmbBar>(child); bar && bar->filled() && bar->data().goodsId == goodsId)
        return bar;
      if (auto found = row(*child, goodsId)) return found;
    }
    return nullptr;
  }
  // A tap on a row at a point of the list's content, through the stage.
  void tapRow(BuyRmbPanel& panel, const BuyRmbBar& bar) {
    // In the coordinates of the list's content, not the stage. A row at y 115 is tapped at (300,
    // 165), well inside its 610 by 110 background.
    const rt::Point p{300, bar.y() + 50};
    const auto pane = view::testing::named<ui::ScrollPaneContent>(panel, "list");
    EXPECT_TRUE(view::testing::tapListAt(*stage, loop(), *pane, p.x, p.y));
  }
  // Cuts the coordinates down to whole pixels and drops the alpha, to compare with the colour
  // constants.
  static uint32_t rgb(rt::StageRenderer& r, double x, double y) { return r.pixel(int(x), int(y)) & 0xFFFFFF; }

  // The pack comes before the month card on purpose: the screen must turn the order round. The two
  // prices, 4.99 and 500, also fall on either side of the choice between the small and the large
  // price picture.
  std::string goodsXml =
      "<list><goods><goodsId>1</goodsId><goodsName>Pack</goodsName><gameMoney>60</gameMoney><money>4.99</money></goods>"
      "<goods><goodsId>100</goodsId><goodsName>Month</goodsName><money>500</money></goods></list>";
  // Once requests may be under way, change this under mutex_, because the handler reads it there.
  std::string orderAnswer = "12345";
  // The owner under which the recording bridges are registered.
  std::shared_ptr<rt::Object> probe = rt::Object::create();
  std::vector<std::string> calls;
  std::vector<rt::Value> handed;
  rt::Value ptHandlers;
  // Runs the pay-point prompt's button n.
  void choosePayPoint(size_t n) {
    // Needs a prompt that has already been raised. A failed ASSERT leaves this helper alone, not
    // the test that called it.
    ASSERT_TRUE(ptHandlers.asArray());
    // Held in a local so that the function pointer taken from it below stays valid during the
    // call.
    const rt::Value button = ptHandlers.asArray()->get(n);
    const rt::Function* f = button.asFunction();
    ASSERT_TRUE(f);
    (*f)(rt::Args{});
  }
  size_t goodsRequests() {
    size_t n = 0;
    // The comparison adds 1 for a goods request and 0 for any other.
    for (const auto& r : seen()) n += r.target.rfind("/goods", 0) == 0;
    return n;
  }
  std::mutex mutex_;
  std::vector<TestHttpServer::Request> seen_;
  // Declared last, so it is built after the mutex, the strings and the request list its handler
  // uses, and destroyed before them.
  TestHttpServer server_;
};

// Checks the layout of the hub, its guide anchors, and the event raised by tapping an entry.
TEST_F(ShopScreensTest, HubEntriesOpenTheirScreensAndPrompts) {
  item("view_getRewardPanel", "test.CountingScreen", true);  // the lottery screen stands in
  auto hub = open<MyShopPanel>("view_myShopPanel");
  ASSERT_TRUE(hub);
  const auto lottery = entryOf(*hub, keys::kImgLottery), bag = entryOf(*hub, keys::kImgBag);
  const auto billboard = view::testing::named(*hub, "billboard");
  ASSERT_TRUE(lottery && entryOf(*hub, keys::kImgTopUp) && bag && hub->power() && billboard);
  EXPECT_EQ(lottery->y(), billboard->height());
  EXPECT_EQ(bag->x(), 210);
  // The lottery picture is 179 high, so the row beneath it starts 180 further down.
  EXPECT_EQ(hub->power()->y(), lottery->y() + 180);
  // Two guide steps point at the same entry, so both keys must lead to the lottery sprite.
  for (auto key : {"4_2", "10_2"}) {
    auto anchor = model::GuideAnchors::the().find(key);
    ASSERT_TRUE(anchor) << key;
    EXPECT_EQ(anchor->disp.lock(), lottery);
    EXPECT_EQ(anchor->width, 523);
    EXPECT_EQ(anchor->arrdir, 4);
  }
  settle();
  tapOn(*bag);
  // The power entry chooses its prompt by the user's current power: with 3 it offers a purchase,
  // and at powerMax() it tells that power is full.
  view::services().info().user().setPower(3);
  tapOn(*hub->power());
  view::services().info().user().setPower(view::services().info().user().powerMax());
  tapOn(*hub->power());
  tapOn(*lottery);
  // The first record comes from open() itself and the other four from the taps, in order. That is
  // also why four sounds are expected and not five.
  EXPECT_EQ(calls, (std::vector<std::string>{"场景.切换模块 view_myShopPanel", "场景.购买提示 buyBag", "场景.购买提示 buyPowerAlert",
                                             "场景.购买提示 powerFullAlertTip", "场景.切换模块 view_getRewardPanel"}));
  EXPECT_EQ(recorder->sounds.size(), 4u);
}

// Leaving the stage drops the top-up entry and empties the lottery sprite, but keeps the sprite
// object, so pointers to it still hold on the next visit. The single child after addStage() shows
// that the picture is put back once and not stacked on an older one.
TEST_F(ShopScreensTest, HubKeepsTheLotterySpriteAcrossVisits) {
  auto hub = open<MyShopPanel>("view_myShopPanel");
  const auto lottery = entryOf(*hub, keys::kImgLottery);
  hub->delStage();
  EXPECT_FALSE(entryOf(*hub, keys::kImgTopUp));
  EXPECT_EQ(lottery->numChildren(), 0);
  hub->addStage();
  EXPECT_EQ(entryOf(*hub, keys::kImgLottery), lottery);
  EXPECT_EQ(lottery->numChildren(), 1);
}

TEST_F(ShopScreensTest, HubSnapshot) {
  auto hub = open<MyShopPanel>("view_myShopPanel");
  ASSERT_TRUE(hub);
  const auto lotteryEntry = entryOf(*hub, keys::kImgLottery), bagEntry = entryOf(*hub, keys::kImgBag),
             topUpEntry = entryOf(*hub, keys::kImgTopUp);
  const auto billboard = view::testing::named(*hub, "billboard");
  ASSERT_TRUE(lotteryEntry && bagEntry && topUpEntry && billboard);
  auto& r = snap("shop_hub.png");
  // Bounds are taken relative to the stage, whose coordinates are those of the snapshot's pixels.
  // The offsets below stay inside each picture, such as (20, 160) in one of 170 by 170.
  const rt::Rectangle lottery = lotteryEntry->getBounds(stage.get());
  const rt::Rectangle bag = bagEntry->getBounds(stage.get());
  const rt::Rectangle power = hub->power()->getBounds(stage.get());
  const rt::Rectangle topUp = topUpEntry->getBounds(stage.get());
  const rt::Rectangle board = billboard->getBounds(stage.get());
  EXPECT_EQ(rgb(r, lottery.x + 100, lottery.y + 20), kLottery);
  EXPECT_EQ(rgb(r, topUp.x + 20, topUp.y + 160), kTopUp);
  EXPECT_EQ(rgb(r, bag.x + 20, bag.y + 160), kBag);
  EXPECT_EQ(rgb(r, power.x + 20, power.y + 160), kPower);
  EXPECT_EQ(rgb(r, board.x + 40, board.y + 40), kBillboard);
}

TEST_F(ShopScreensTest, GoodsListThenAWebOrderHandedToTheStore) {
  account();
  auto panel = open<BuyRmbPanel>("view_buyRmbPanel");
  ASSERT_TRUE(panel);
  // The list arrives over HTTP, so the loop has to be pumped until both goods are parsed.
  ASSERT_TRUE(pump([&] { return panel->goods().size() == 2; }));
  EXPECT_EQ(panel->goods()[0].goodsName, "Month");  // the month card first
  const auto list = seen();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].method, "POST");
  EXPECT_EQ(list[0].target, "/goods?pt=dev&gameid=1&cid=3&gid=7&roleid=9&userid=42");
  settle();
  auto& r = snap("shop_topup.png");
  const rt::Rectangle second = row(*view::testing::named<ui::ScrollPaneContent>(*panel, "list"), "1")->getBounds(stage.get());
  EXPECT_EQ(rgb(r, second.x + 300, second.y + 100), kRow);  // the row's background
  const rt::Rectangle month = row(*view::testing::named<ui::ScrollPaneContent>(*panel, "list"), "100")->getBounds(stage.get());
  // The price picture is 100 by 100 and starts at (12, 18) in the row, so adding 50 samples its
  // centre. The background sample above, at x 300, lies clear of it.
  EXPECT_EQ(rgb(r, month.x + 12 + 50, month.y + 18 + 50), kPriceBig);  // 500: the large price picture
  EXPECT_EQ(rgb(r, second.x + 12 + 50, second.y + 18 + 50), kPriceSmall);  // 4.99: the small one
  auto pack = row(*view::testing::named<ui::ScrollPaneContent>(*panel, "list"), "1");
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->y(), 115);  // below the month card
  // The price and its currency are the words of the row's end cap, its buy button.
  const auto cap = view::testing::named(*pack, "rowEnd");
  ASSERT_TRUE(cap);
  // Both boxes are measured in the row's own coordinates, so the position of the list doesn't
  // matter. Comparing centres with a tolerance of 1 leaves room for rounding of the text widths.
  const rt::Rectangle end = cap->getBounds(pack.get());
  for (const char* label : {"amount", "currency"}) {
    const auto text = view::testing::named(*pack, label);
    ASSERT_TRUE(text) << label;
    const rt::Rectangle box = text->getBounds(pack.get());
    EXPECT_NEAR(box.x + box.width / 2, end.x + end.width / 2, 1) << label;
  }
  tapRow(*panel, *pack);
  // The payment follows the answer to the order, so by now the order is the last request the
  // server has seen.
  ASSERT_TRUE(pump([&] { return !handed.empty(); }));
  const auto order = seen().back();
  EXPECT_EQ(order.target, "/order");
  EXPECT_NE(order.body.find("goodsid=1"), std::string::npos);
  // Three parts joined by dots: the pay point, the os from account(), and the pay point with its
  // language tag where it has one, which dev has not.
  EXPECT_NE(order.body.find("pt=dev.linux.dev"), std::string::npos);
  ASSERT_EQ(handed.size(), 4u);
  EXPECT_EQ(handed[1].toNumber(), 1);
  // The order id is the server's answer, passed on as it came.
  EXPECT_EQ(handed[0].toString(), "12345");
  EXPECT_EQ(handed[2].toNumber(), 499);  // the exact price in minor units
}

// Taps as the stage delivers them: the return arrow is the arrow's alone, and a row buys on a tap that went
// down and up on it, not on a press, a drag (however quick) or a release elsewhere.
TEST_F(ShopScreensTest, OnlyACompletedTapOnARowBuys) {
  account();
  auto panel = open<BuyRmbPanel>("view_buyRmbPanel");
  ASSERT_TRUE(pump([&] { return panel->goods().size() == 2; }));
  settle();
  // Counts orders by exact target, so the goods request that opened the screen doesn't disturb the
  // zero expected below.
  auto orders = [&] {
    size_t n = 0;
    for (const auto& r : seen()) n += r.target == "/order";
    return n;
  };
  auto pack = row(*view::testing::named<ui::ScrollPaneContent>(*panel, "list"), "1");
  auto month = row(*view::testing::named<ui::ScrollPaneContent>(*panel, "list"), "100");
  ASSERT_TRUE(pack && month);
  const rt::Rectangle packBox = pack->getBounds(stage.get());
  const rt::Rectangle monthBox = month->getBounds(stage.get());
  const double x = packBox.x + 300, y = packBox.y + 50;

  // A press held, then released over another row; a press dragged 60 pixels and released where it began.
  stage->injectMouseDown(x, y);
  // Held for 300 ms and released over the month card, so down and up fall on different rows.
  advanceWithFrames(300);
  stage->injectMouseUp(x, monthBox.y + 50);
  settle();
  stage->injectMouseDown(x, y);
  // Moves 30 pixels out and 30 back, 60 in all, and ends where it began. Comparing just the press
  // and release points would take this for a tap.
  for (double dy : {10, 20, 30, 20, 10, 0}) {
    stage->injectMouseMove(x, y + dy);
    advanceWithFrames(50);
  }
  stage->injectMouseUp(x, y);
  settle();
  // The same drags between two frames, as a window delivers a quick flick: out and back, and out and
  // released on the row still.
  stage->injectMouseDown(x, y);
  // No frame passes between these events, so the drag is lost on code that looks at the pointer
  // once a frame.
  stage->injectMouseMove(x, y + 60);
  stage->injectMouseMove(x, y);
  stage->injectMouseUp(x, y);
  settle();
  stage->injectMouseDown(x, y);
  // The press was 50 down the row, so 45 more gives 95, still within the 110 of its background.
  // The distance moved has to rule out the purchase here, not the row under the pointer.
  stage->injectMouseMove(x, y + 45);
  stage->injectMouseUp(x, y + 45);
  settle();
  // Lets work still pending finish first, so that an order sent late would be counted too.
  runUntilIdle();
  EXPECT_EQ(orders(), 0u);

  // A tap on the row buys it, once.
  tapAt(x, y);
  ASSERT_TRUE(pump([&] { return !handed.empty(); }));
  EXPECT_EQ(orders(), 1u);

  // The return arrow takes its own taps: back to the shop, nothing bought.
  auto back = panel->getChildByName("back");
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->getBounds(stage.get()).intersects(view::testing::named<ui::ScrollPaneContent>(*panel, "list")->getBounds(stage.get())));
  // Forgets the opening switch and the payment, so the arrow's own event must be the one record
  // left.
  calls.clear();
  tapOn(*back);
  runUntilIdle();
  EXPECT_EQ(calls, (std::vector<std::string>{"场景.切换模块 view_myShopPanel"}));
  EXPECT_EQ(orders(), 1u);
}

TEST_F(ShopScreensTest, RefusedOrdersToastAndHandNothing) {
  account();
  auto panel = open<BuyRmbPanel>("view_buyRmbPanel");
  ASSERT_TRUE(pump([&] { return panel->goods().size() == 2; }));
  settle();
  size_t toasts = 0;
  // A negative number, zero, and 2^32, which is one past the largest 32-bit value and would turn
  // into 0 if cut to 32 bits. None may pass as an order id.
  for (const char* answer : {"-1", "0", "4294967296"}) {
    {
      std::lock_guard lock(mutex_);
      orderAnswer = answer;
    }
    ++toasts;
    tapRow(*panel, *row(*view::testing::named<ui::ScrollPaneContent>(*panel, "list"), "1"));
    settle();
    // The count has to grow by exactly one per refused order.
    ASSERT_TRUE(pump([&] { return recorder->toasts.size() == toasts; })) << answer;
  }
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(recorder->toasts.back(), "GGTIP0029");
}

TEST_F(ShopScreensTest, ChoosingFirstAsksForTheListOnlyAfterTheChoice) {
  // With two pay points on offer, this setting makes the player choose before the list is fetched.
  // The per-purchase test leaves it unset and gets the list at once.
  vars["mulPayPtOneGoodsList"] = "0";
  account("keplow_sms|mycard", "and_vi_vn_google");
  auto panel = open<BuyRmbPanel>("view_buyRmbPanel");
  settle();
  EXPECT_EQ(panel->mode(), rules::PayPtMode::ChooseFirst);
  EXPECT_EQ(goodsRequests(), 0u);
  choosePayPoint(1);
  ASSERT_TRUE(pump([&] { return panel->goods().size() == 2; }));
  EXPECT_EQ(panel->payPtStr(), "mycard");
  // The first 24 characters run up to the "&g" after pt, which pins the whole value: the chosen
  // point with its language tag, in place of the "dev" set in account().
  EXPECT_EQ(seen().front().target.substr(0, 24), "/goods?pt=zh_cn_mycard&g");
}

TEST_F(ShopScreensTest, ChoosingPerPurchaseAsksAtEveryRowAndBuysWithTheChoice) {
  account("apple|mycard", "ios_app");
  auto panel = open<BuyRmbPanel>("view_buyRmbPanel");
  ASSERT_TRUE(pump([&] { return panel->goods().size() == 2; }));
  settle();
  EXPECT_EQ(panel->mode(), rules::PayPtMode::ChoosePerPurchase);
  tapRow(*panel, *row(*view::testing::named<ui::ScrollPaneContent>(*panel, "list"), "1"));
  choosePayPoint(0);  // apple: the App Store
  // This path goes straight to the platform with the goods id and needs no web order, so there is
  // nothing to pump for.
  EXPECT_EQ(calls.back(), "平台.app.购买消耗产品 1");
  // The earlier choice isn't remembered, so the second purchase raises the prompt again.
  tapRow(*panel, *row(*view::testing::named<ui::ScrollPaneContent>(*panel, "list"), "1"));
  choosePayPoint(1);  // mycard: a web order tagged with the language
  // The goods request is already in the list, so back() has an element to read.
  ASSERT_TRUE(pump([&] { return seen().back().target == "/order"; }));
  EXPECT_NE(seen().back().body.find("pt=mycard.linux.zh_cn_mycard"), std::string::npos) << seen().back().body;
}

// A month card with days left is refused with a toast. With no days left but an order open, the
// player is asked first, and the order goes out after the yes.
TEST_F(ShopScreensTest, TheMonthCardChecksDaysLeftAndAnOpenOrder) {
  account();
  auto panel = open<BuyRmbPanel>("view_buyRmbPanel");
  ASSERT_TRUE(pump([&] { return panel->goods().size() == 2; }));
  settle();
  auto card = view::services().info().monthCard();
  card.setMonthCardDays(3);
  tapRow(*panel, *row(*view::testing::named<ui::ScrollPaneContent>(*panel, "list"), "100"));
  EXPECT_EQ(recorder->toasts, (std::vector<std::string>{"GGTIP1001"}));
  card.setMonthCardDays(0);
  card.setIsBuying(true);
  advanceWithFrames(view::kSecondTapMs + 100);  // a tap of its own
  tapRow(*panel, *row(*view::testing::named<ui::ScrollPaneContent>(*panel, "list"), "100"));
  ASSERT_EQ(recorder->alerts.size(), 1u);
  ASSERT_TRUE(recorder->alerts[0].yes);
  EXPECT_EQ(seen().size(), 1u);  // nothing ordered before the confirmation
  // Cleared before the confirmation, so that finding it set at the end proves the new order set
  // it.
  card.setIsBuying(false);
  recorder->alerts[0].yes->run();
  ASSERT_TRUE(pump([&] { return !handed.empty(); }));
  EXPECT_TRUE(card.isBuying());  // a month-card order is open again
}

TEST_F(ShopScreensTest, APrepaidCardOrderPostsTheCardAndQueriesTheResult) {
  vars["payCardUrl"] = server_.url("/card");
  // This edition sends a placed order on to the card entry instead of the store.
  account("dev", "ios_vi_vn_ppcard");
  auto panel = open<BuyRmbPanel>("view_buyRmbPanel");
  ASSERT_TRUE(pump([&] { return panel->goods().size() == 2; }));
  settle();
  tapRow(*panel, *row(*view::testing::named<ui::ScrollPaneContent>(*panel, "list"), "1"));
  ASSERT_TRUE(pump([&] { return seen().back().target == "/order"; }));
  auto& entry = PayByCard::o();
  // The entry appears once the order's answer is in, so the field may be missing, or built but not
  // on the stage, for some rounds.
  ASSERT_TRUE(pump([&] {
    settle();
    return cardField("cardNumber") && cardField("cardNumber")->stage();
  }));
  ASSERT_TRUE(cardField("cardPin"));
  cardField("cardNumber")->setText("111");
  cardField("cardPin")->setText("222");
  {
    std::lock_guard lock(mutex_);
    // The card request gets this string too. The order was answered with 12345 before the change,
    // and that id has to turn up in the form.
    orderAnswer = "1";
  }
  entry.confirm();
  ASSERT_TRUE(pump([&] { return seen().back().target == "/card"; }));
  const std::string form = seen().back().body;
  // 92 is the code of the first card type, which is checked when the entry opens.
  for (const char* field : {"cardnum=111", "cardpwd=222", "orderid=12345", "code=92", "channelid="})
    EXPECT_NE(form.find(field), std::string::npos) << field << " in " << form;
  // At once, and again on the answer 1.
  ASSERT_TRUE(pump([&] { return std::count(calls.begin(), calls.end(), "交易.查询结果") == 2; }));
}

TEST_F(ShopScreensTest, NoSavedAccountAsksForNothing) {
  // Without account() there is no saved zone, and the screen logs this line instead of sending a
  // request. The expectation has to stand before the screen opens.
  expectErrorLine("调用充值列表,缺少分区ID");
  auto panel = open<BuyRmbPanel>("view_buyRmbPanel");
  ASSERT_TRUE(panel);
  settle();
  EXPECT_TRUE(seen().empty());
}

TEST_F(ShopScreensTest, TheDevelopmentEditionTopsUpThroughTheDevelopmentServersShop) {
  std::ifstream in(PLAYER_JSON);
  std::stringstream text;
  text << in.rdbuf();
  rt::Value sample = devserver::DevServer::Player::fromJson(text.str()).value().data;
  // The sample player's own balance is the base, so the final check holds whatever the sample
  // contains.
  const double before = devserver::at(devserver::at(sample, "player"), "miMoney").toNumber();
  devserver::NoticeHttp http(sample);
  devserver::addShopHttp(http, sample);
  // Port 0 lets the system pick a free one; a returned 0 means that listening failed.
  const uint16_t port = http.listen(0);
  ASSERT_NE(port, 0);
  std::atomic<bool> stop = false;
  std::thread pumping([&] {
    while (!stop) http.pump(10);
  });
  const std::string base = "http://127.0.0.1:" + std::to_string(port);
  vars["payMakeOrderUrl"] = base + "/pay/makeorder.php";
  account();
  // Set after account(), which points the goods address at the fixture's own server.
  view::services().settings().webMessage().setWeb_url(base + "/getGameGoodsList.php");
  auto panel = open<BuyRmbPanel>("view_buyRmbPanel");
  ASSERT_TRUE(pump([&] { return panel->goods().size() == 4; }));
  settle();
  // Shared with the two bridges, which may stay registered after this test's locals are gone.
  auto opened = std::make_shared<std::vector<bool>>();  // the waiting overlay, opened and closed
  for (bool open : {true, false})
    frame::g::event().addEventBridge(rt::Value(probe), open ? "场景.打开提示" : "场景.关闭提示",
                                     rt::makeFunction([opened, open](rt::Args) {
                                       opened->push_back(open);
                                       return rt::Value();
                                     })).release();
  const std::vector<bool>& sheet = *opened;
  // A double tap on the item: one order, one payment.
  auto item = row(*view::testing::named<ui::ScrollPaneContent>(*panel, "list"), "1");
  tapRow(*panel, *item);
  advanceWithFrames(100);
  tapRow(*panel, *item);
  ASSERT_TRUE(pump([&] { return !handed.empty(); }));
  // The stand-in store's sheet stands while it pays; the result query comes once it has closed.
  runUntilIdle();
  ASSERT_FALSE(sheet.empty());
  EXPECT_TRUE(sheet.back());
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "交易.查询结果"), 0);
  advanceWithFrames(3000);
  // Kept in a variable and asserted after the join, so that a wait that fails still stops the
  // thread.
  const bool queried = pump([&] {
    return std::find(calls.begin(), calls.end(), "交易.查询结果") != calls.end();
  });
  EXPECT_FALSE(sheet.back());
  // Gives a second payment or query from the double tap time to show before the payments are
  // counted.
  advanceWithFrames(1000);
  runUntilIdle();
  stop = true;
  // The server thread works on the sample, so the balance is read after it has ended.
  pumping.join();
  ASSERT_TRUE(queried);
  // Matches by prefix, because the record also carries the order id after the key.
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("平台.hvtane.支付", 0) == 0; }), 1);
  // One credit of 60; a second payment would have made it 120.
  EXPECT_EQ(devserver::at(devserver::at(sample, "player"), "miMoney").toNumber(), before + 60);
}

}  // namespace
}  // namespace view::shop::testing

// The web-payment panel's states over fake browser events, its completion run once; the prepaid-card entry
// reset on each showing and handing its entries to the card bridge.

#include <gtest/gtest.h>

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "game/view/shop/BuyResultWeb.h"
#include "game/view/shop/PayByCard.h"
#include "tests/game/view/components/ComponentFixture.h"
#include "tests/support/Widgets.h"

// Declared without a body: ShopScreensTest.cpp defines it, and a program can hold just one
// definition.
extern "C" const char* __lsan_default_suppressions();

namespace view::shop::testing {
namespace {

// One colour for each part of the panel's frame, so a pixel tells which part covers it.
constexpr uint32_t kTop = 0x803030, kMiddle = 0x308030, kBottom = 0x303080;

// The box of card type i (0 to 4), found by its name.
std::shared_ptr<components::CheckBox> typeBox(const PayByCard& entry, size_t i) {
  // The names count from 1: index 0 is "type1" and index 4 is "type5". The content is used without
  // a check, so the entry must have been shown before.
  return view::testing::named<components::CheckBox>(*entry.content(), "type" + std::to_string(i + 1));
}

// A field of the card entry, found by its name.
std::shared_ptr<rt::TextField> cardField(std::string_view name) {
  auto content = PayByCard::o().content();
  return content ? view::testing::named<rt::TextField>(*content, name) : nullptr;
}

// Stands in for the browser and the card platform by recording what they are asked to do.
class WebAndCardTest : public view::testing::ComponentFixture {
 protected:
  WebAndCardTest() {
    art["art/gonggao_top2_new.png"] = {300, 50, 0xFF000000 | kTop};
    art["art/gonggao_bg_new.png"] = {300, 20, 0xFF000000 | kMiddle};
    art["art/gonggao_bot_new.png"] = {300, 30, 0xFF000000 | kBottom};
    auto& events = frame::g::event();
    events.addEventBridge(rt::Value(probe), "场景.浏览器", rt::makeFunction([this](rt::Args a) -> rt::Value {
      // Keeps the first argument, the verb, and drops the rest, such as the address to load.
      verbs.push_back(a.empty() ? "" : a[0].toString());
      return rt::Value();
    })).release();
    events.addEventBridge(rt::Value(probe), "平台.ppcard.支付", rt::makeFunction([this](rt::Args a) -> rt::Value {
      // Adds all arguments to one flat list, so a test clears it between two orders.
      for (const auto& v : a) card.push_back(v.toString());
      return rt::Value();
    })).release();
  }
  static uint32_t rgb(rt::StageRenderer& r, double x, double y) { return r.pixel(int(x), int(y)) & 0xFFFFFF; }

  std::vector<std::string> verbs, card;
  std::shared_ptr<rt::Object> probe = rt::Object::create();
};

TEST_F(WebAndCardTest, WebPanelRetriesAfterAFailureAndCompletesOnceOnClose) {
  auto web = BuyResultWeb::create();
  stage->addChild(web);
  int done = 0;
  web->run("https://pay.example/transaction/new/abc/", [&] { ++done; });
  EXPECT_EQ(web->state(), BuyResultWeb::State::Opening);
  // Long enough for the opening to finish; the page is loaded after that and not at run().
  advanceWithFrames(600);
  EXPECT_EQ(web->state(), BuyResultWeb::State::Open);
  EXPECT_EQ(verbs, (std::vector<std::string>{"createWebView", "add", "loadUrl"}));
  auto& r = snap("shop_web.png");
  // The panel is 805 high and centred on a stage of 960, so it starts at 77 in whole numbers. Row
  // 97 lies in the top picture, which is 50 high, and row 477 in the stretched middle.
  EXPECT_EQ(rgb(r, 320, (960 - 805) / 2 + 20), kTop);
  EXPECT_EQ(rgb(r, 320, (960 - 805) / 2 + 100 + 300), kMiddle);  // grown to the page's height
  verbs.clear();
  frame::g::event().runEventBridge("场景.浏览器加载失败");
  EXPECT_EQ(recorder->alerts.size(), 1u);
  frame::g::event().runEventBridge("系统.显示浏览器");  // not wanted after the failure
  EXPECT_EQ(verbs, (std::vector<std::string>{"remove"}));
  ASSERT_TRUE(recorder->alerts[0].yes);
  recorder->alerts[0].yes->run();  // retry
  EXPECT_EQ(verbs, (std::vector<std::string>{"remove", "add", "loadUrl"}));
  frame::g::event().runEventBridge("场景.浏览器加载失败");
  EXPECT_EQ(recorder->alerts.size(), 2u);  // every failure asks again
  ASSERT_TRUE(view::testing::named(*web, "refresh"));
  // Refreshing clears the failed state just as the retry does, so the show event adds the view
  // again.
  click(*view::testing::named(*web, "refresh"));
  frame::g::event().runEventBridge("系统.显示浏览器");
  EXPECT_EQ(verbs.back(), "add");
  web->close();
  // The second close must neither restart the closing nor run the completion again.
  web->close();
  EXPECT_EQ(verbs.back(), "dispose");
  // The completion waits for the closing to end, so it hasn't run right after close().
  EXPECT_EQ(done, 0);
  advanceWithFrames(600);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(web->parent());
  verbs.clear();
  // A closed panel no longer listens, so these events reach no browser and raise no completion.
  frame::g::event().runEventBridge("系统.显示浏览器");
  frame::g::event().runEventBridge("系统.隐藏浏览器");
  frame::g::event().runEventBridge("场景.浏览器加载失败");
  EXPECT_TRUE(verbs.empty());
  EXPECT_EQ(done, 1);
}

TEST_F(WebAndCardTest, ClosingWhileOpeningStillCompletes) {
  auto web = BuyResultWeb::create();
  stage->addChild(web);
  int done = 0;
  web->run("https://pay.example/p/", [&] { ++done; });
  web->close();
  // Covers both the opening that was cut short and the closing. The page was never created, so
  // "dispose" is the one verb sent.
  advanceWithFrames(1200);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(verbs, (std::vector<std::string>{"dispose"}));
}

TEST_F(WebAndCardTest, CardEntryStartsFreshAndSendsWhatWasTyped) {
  auto& entry = PayByCard::o();
  // The argument is the order id, which comes back as the third value handed to the card bridge.
  entry.show("555");
  settle();
  const auto number = cardField("cardNumber"), pin = cardField("cardPin");
  ASSERT_TRUE(number && pin);
  {
    auto& r = snap("shop_card.png");
    const rt::Rectangle field = number->getBounds(stage.get());
    EXPECT_EQ(rgb(r, field.x + field.width - 4, field.y + field.height / 2), 0xFFFFFFu);  // the field's white ground
    const rt::Rectangle box = typeBox(entry, 0)->getBounds(stage.get());
    EXPECT_GT(box.y, field.y + 100);  // the types below the two fields
  }
  EXPECT_TRUE(pin->displayAsPassword());
  number->setText("1234");
  pin->setText("9999");
  click(*typeBox(entry, 4));
  EXPECT_TRUE(typeBox(entry, 4)->checked());
  EXPECT_FALSE(typeBox(entry, 0)->checked());
  click(*typeBox(entry, 4));  // a tap on the checked box keeps it
  EXPECT_TRUE(typeBox(entry, 4)->checked());
  entry.confirm();
  // Card number, pin, order id and the code of the checked type: "N/A" for the fifth box, "92" for
  // the first.
  EXPECT_EQ(card, (std::vector<std::string>{"1234", "9999", "555", "N/A"}));
  // The pin is wiped as soon as it has been sent.
  EXPECT_EQ(pin->text(), "");
  card.clear();
  entry.show("556");
  settle();
  // The second showing reuses the same field objects, so they have to be emptied and the choice
  // put back to the first type.
  EXPECT_EQ(number->text(), "");
  EXPECT_TRUE(typeBox(entry, 0)->checked());
  entry.confirm();
  EXPECT_EQ(card, (std::vector<std::string>{"", "", "556", "92"}));
}

}  // namespace
}  // namespace view::shop::testing

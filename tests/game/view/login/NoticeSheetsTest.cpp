// The terms and start-up notice sheets on the headless stage: the start-up notice's failed fetch takes its
// touch catcher with it and moves the road on, its entries and their plain bodies, a reply after closing;
// the terms one page after another, without an embedded web view (the pages open in the device's browser
// and agree works) and with one (agree waits for the page).

#include <gtest/gtest.h>

#include "engine/display/text/TextField.h"
#include "frame/event/EventManage.h"
#include "game/app/ASLanguage.h"
#include "game/app/Prompts.h"
#include "game/model/system_root.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/login/RuleNotice.h"
#include "game/view/login/ShouyeNotice.h"
#include "tests/game/view/components/ComponentFixture.h"
#include "tests/support/Widgets.h"

namespace view::login {
namespace {

class NoticeSheetsTest : public view::testing::ComponentFixture {
 protected:
  static std::shared_ptr<components::DisplayButton> agree(const RuleNotice& terms) {
    return view::testing::named<components::DisplayButton>(terms, keys::kBtnAgree);
  }
  // Whether the sheet still lays its catcher under itself, swallowing the touches that miss it.
  static bool catching(const NoticeSheet& sheet) { return view::testing::named(sheet, "touchCatcher") != nullptr; }
  NoticeSheetsTest() {
    expectErrorLine("语言包中未获取到ID");
    auto sys = view::services().settings();
    sys.setStageHeight(960);
    sys.setStageEndY(960);
    sys.setPlatformType("and_test");
    for (auto [path, h] : {std::pair{"art/gonggao_top.png", 50}, {"art/gonggao_bg.png", 20}, {"art/gonggao_bot.png", 30},
                           {"art/gonggao_top2_new.png", 50}, {"art/gonggao_bg_new.png", 20},
                           {"art/gonggao_bot_new.png", 30}})
      art[path] = {300, h, 0xFF405060};
    container = rt::Sprite::create();
    stage->addChild(container);
    frame::g::event().addEventBridge(rt::Value(owner), keys::kGetZoneGroups, rt::makeFunction([this] { ++zoneAsks; })).release();
    frame::g::event().addEventBridge(rt::Value(owner), keys::kTermsDone, rt::makeFunction([this] { ++termsDone; })).release();
  }
  ~NoticeSheetsTest() override {
    frame::g::event().removeEventBridge(rt::Value(owner));
    app::ASLanguage::o().defaultName = "zh_cn";
  }
  // A notice whose fetches the test answers.
  std::shared_ptr<ShouyeNotice> notice() {
    return ShouyeNotice::create([this](const std::string& url, std::function<void(const std::string&)> done,
                                       std::function<void()> failed) {
      urls.push_back(url);
      replies.push_back(std::move(done));
      failures.push_back(std::move(failed));
    });
  }
  void roll() { advanceWithFrames(600); }

  std::shared_ptr<rt::Object> owner = rt::Object::create();
  std::shared_ptr<rt::Sprite> container;
  int zoneAsks = 0, termsDone = 0;
  std::vector<std::string> urls;
  // What the device's browser was asked to open.
  std::vector<std::string>& opened = recorder->openedAddresses;
  std::vector<std::function<void(const std::string&)>> replies;
  std::vector<std::function<void()>> failures;
  std::vector<app::PromptOptions> alerts;
};

TEST_F(NoticeSheetsTest, AFailedFetchTakesTheTouchCatcherAlongAndMovesOn) {
  auto sheet = notice();
  sheet->run(container);
  EXPECT_TRUE(catching(*sheet));
  EXPECT_TRUE(urls.empty());  // the fetch waits for the sheet to unroll
  roll();
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0], "type/json/");
  EXPECT_TRUE(sheet->waiting());
  expectErrorLine("HTTP IO 错误 获取公告信息出错,继续获取分区列表");
  failures[0]();
  EXPECT_EQ(zoneAsks, 1);
  EXPECT_FALSE(sheet->parent());
  EXPECT_FALSE(catching(*sheet));  // nothing is left to swallow the player's touches
  EXPECT_EQ(container->numChildren(), 0);
}

TEST_F(NoticeSheetsTest, EntriesArePlainTextAndAReplyAfterClosingIsIgnored) {
  useTexts({{"GGN50001", "%s"}, {"GGN50002", "%s"}, {"GGN50003", "%s"}, {"GGN60001", "Notice"}, {"GGN60002", "None yet"},
            {"GGN60003", "-"}, {"GGN60004", "Loading"}});
  auto sheet = notice();
  sheet->run(container);
  roll();
  replies[0]("[{\"title1\":\"A\",\"content1\":\"<b>bold</b>\\nnext\",\"createTime\":\"2024\"},{\"content1\":\"x\"}]");
  ASSERT_EQ(view::testing::allOf<view::login::ShouyeNoticeBar>(*sheet).size(), 1u);
  EXPECT_EQ(view::testing::allOf<view::login::ShouyeNoticeBar>(*sheet)[0]->body()->text(), "<b>bold</b>\rnext");  // a text field keeps a break as "\r"
  EXPECT_FALSE(sheet->waiting());
  replies[0]("[]");  // an empty list shows the placeholder row
  ASSERT_EQ(view::testing::allOf<view::login::ShouyeNoticeBar>(*sheet).size(), 1u);
  EXPECT_EQ(view::testing::allOf<view::login::ShouyeNoticeBar>(*sheet)[0]->data().title, "Notice");
  expectErrorLine("日志返回错误:");
  replies[0]("{\"title1\":\"not a list\"}");
  EXPECT_EQ(view::testing::allOf<view::login::ShouyeNoticeBar>(*sheet).size(), 1u);  // what was shown stays
  sheet->refresh();
  EXPECT_EQ(urls.size(), 2u);  // refresh asks again without rolling up
  sheet->close();
  roll();
  EXPECT_EQ(zoneAsks, 1);
  EXPECT_FALSE(catching(*sheet));
  expectErrorLine("公告处于关闭状态,忽略了上一次请求的HTTP回应");
  replies[1]("[{\"title1\":\"late\"}]");
  EXPECT_TRUE(view::testing::allOf<view::login::ShouyeNoticeBar>(*sheet).empty());
}

TEST_F(NoticeSheetsTest, TermsWithoutAWebViewOpenInTheBrowserAndCanBeAgreed) {
  vars["rule_and_test"] = "\"http://t/1,http://t/2\"";
  auto terms = RuleNotice::create();
  terms->run(container);
  roll();
  EXPECT_EQ(opened, (std::vector<std::string>{"http://t/1"}));
  ASSERT_TRUE(agree(*terms));
  EXPECT_TRUE(agree(*terms)->enabled());
  tapOn(*agree(*terms));
  EXPECT_EQ(opened, (std::vector<std::string>{"http://t/1", "http://t/2"}));
  EXPECT_TRUE(terms->parent());  // the second page under the same sheet
  EXPECT_EQ(termsDone, 0);
  ASSERT_TRUE(agree(*terms));
  tapOn(*agree(*terms));
  roll();
  EXPECT_TRUE(view::services().settings().ruleReaded());
  EXPECT_EQ(termsDone, 1);
  EXPECT_FALSE(terms->parent());
  EXPECT_FALSE(catching(*terms));
  terms->run(container);  // agreed once: the step ends at once
  EXPECT_EQ(termsDone, 2);
}

TEST_F(NoticeSheetsTest, TermsInTheWebViewWaitForThePage) {
  vars["rule_and_test"] = "http://t/1";
  std::vector<std::string> verbs;
  frame::g::event().addEventBridge(rt::Value(owner), keys::kBrowser, rt::makeFunction([&](rt::Args a) {
    verbs.push_back(a[0].toString());
  })).release();
  auto terms = RuleNotice::create();
  terms->alert = [this](const app::PromptOptions& d) { alerts.push_back(d); };
  terms->run(container);
  roll();
  EXPECT_EQ(verbs, (std::vector<std::string>{"createWebView", "add", "loadUrl"}));
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(agree(*terms)->enabled());
  frame::g::event().runEventBridge(keys::kBrowserFailed);
  ASSERT_FALSE(alerts.empty());
  EXPECT_FALSE(agree(*terms)->enabled());
  alerts.back().yes->run();  // load again
  EXPECT_EQ(verbs.back(), "loadUrl");
  frame::g::event().runEventBridge(keys::kBrowserLoaded);
  EXPECT_TRUE(agree(*terms)->enabled());
}

TEST_F(NoticeSheetsTest, OtherLanguagesHaveNoTerms) {
  vars["rule_and_test"] = "http://t/1";
  app::ASLanguage::o().defaultName = "vi_vn";
  auto terms = RuleNotice::create();
  terms->run(container);
  EXPECT_EQ(termsDone, 1);  // before run returns
  EXPECT_TRUE(opened.empty());
}

TEST_F(NoticeSheetsTest, OnlyWebAddressesOpen) {
  EXPECT_FALSE(NoticeSheet::openAddress("javascript:alert(1)"));
  EXPECT_FALSE(NoticeSheet::openAddress("file:///etc/passwd"));
  EXPECT_FALSE(NoticeSheet::openAddress("http://a b"));
  EXPECT_TRUE(NoticeSheet::openAddress("https://forum.example/x?y=1"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://forum.example/x?y=1"}));
  EXPECT_TRUE(recorder->toasts.empty());
  // A machine whose browser opens nothing says so.
  recorder->browserOpens = false;
  EXPECT_FALSE(NoticeSheet::openAddress("http://127.0.0.1:3080/activity/1001.html"));
  EXPECT_EQ(recorder->toasts, (std::vector<std::string>{"GWE00008"}));
  EXPECT_EQ(recorder->toastsInstead, recorder->toasts) << "a notice showing would swallow it";
}

}  // namespace
}  // namespace view::login

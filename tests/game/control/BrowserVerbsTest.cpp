// The browser verbs, the once-a-second rule that keeps the view off a framework alert, and load reports.

#include <gtest/gtest.h>

#include "engine/display/Sprite.h"
#include "engine/media/WebView.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "game/control/ControlKeys.h"
#include "game/control/WebView.h"
#include "tests/support/FrameTest.h"
#include "ui/kit/Alert.h"

namespace game::control {
namespace {

class BrowserVerbsTest : public frame::testing::FrameTest {
 protected:
  BrowserVerbsTest() {
    WebView::Hooks hooks;
    hooks.makeView = [this]() -> std::shared_ptr<rt::WebView> {
      if (!supported) return nullptr;
      return rt::WebView::create(loop(), [this](const std::string& url) {
        opened.push_back(url);
        return rt::okStatus();
      });
    };
    hooks.root = [this] { return root; };
    browser = WebView::create(loop(), hooks);
    for (const char* key : {keys::kBrowserLoaded, keys::kBrowserFailed})
      frame::g::event().addEventBridge(rt::Value(owner), key,
                                       rt::makeFunction([this, key] { reports.emplace_back(key); })).release();
  }
  rt::Value verb(const char* name, rt::Value arg = rt::Value()) {
    auto results = frame::g::event().runEventBridge(keys::kBrowser, name, arg);
    return results.empty() ? rt::Value() : results[0];
  }
  static rt::Value rect(double w, double h) {
    auto o = rt::Object::create();
    o->set("x", 0);
    o->set("y", 0);
    o->set("width", w);
    o->set("height", h);
    return rt::Value(o);
  }
  bool onStage() const { return browser->view() && browser->view()->visible(); }

  bool supported = true;
  std::vector<std::string> opened;
  std::vector<std::string> reports;
  std::shared_ptr<rt::Sprite> root = rt::Sprite::create();
  std::shared_ptr<rt::Object> owner = rt::Object::create();
  std::shared_ptr<WebView> browser;
};

TEST_F(BrowserVerbsTest, VerbsWithoutAViewDoNothingAndEveryCallIsLogged) {
  expectErrorLine("浏览器尚未创建");
  expectErrorLine("设备不支持浏览器");
  EXPECT_TRUE(frame::g::event().runEventBridge(keys::kBrowser)[0].isNull());
  verb("loadUrl", rt::Value("https://example.com"));
  EXPECT_TRUE(logged("浏览器尚未创建"));
  verb("add");
  verb("remove");
  verb("dispose");
  EXPECT_TRUE(logged("[WebView]funName : loadUrl"));
  EXPECT_TRUE(logged("[WebView]funName : dispose"));
  supported = false;
  verb("createWebView", rect(640, 960));
  verb("createWebView", rect(640, 960));
  int unsupported = 0;
  for (const auto& e : frame::g::log().entries()) unsupported += e->info == "设备不支持浏览器" ? 1 : 0;
  EXPECT_EQ(unsupported, 2);
  EXPECT_EQ(browser->view(), nullptr);
}

TEST_F(BrowserVerbsTest, TheViewStaysOffWhileAFrameworkAlertIsOnTheRoot) {
  root->addChild(rt::Sprite::create());
  verb("createWebView", rect(640, 960));
  ASSERT_NE(browser->view(), nullptr);
  EXPECT_EQ(browser->view()->verbs().front(), "viewport 0 0 640 960");
  verb("add");
  EXPECT_TRUE(onStage());
  verb("remove");
  EXPECT_FALSE(onStage());
  advanceWithFrames(1000);
  EXPECT_TRUE(onStage()) << "back within a second while no alert is shown";

  auto alert = ui::Alert::create();
  root->addChild(alert);
  root->addChild(rt::Sprite::create());  // an alert below other children still counts
  advanceWithFrames(1000);
  EXPECT_FALSE(onStage());
  advanceWithFrames(3000);
  EXPECT_FALSE(onStage());
  root->removeChild(alert);
  advanceWithFrames(1000);
  EXPECT_TRUE(onStage());

  auto view = browser->view();
  verb("dispose");
  EXPECT_TRUE(view->disposed());
  EXPECT_FALSE(view->visible());
  advanceWithFrames(2000);
  EXPECT_FALSE(view->visible()) << "only dispose keeps it away for good";
  verb("createWebView", rect(10, 10));
  EXPECT_NE(browser->view(), view);
}

TEST_F(BrowserVerbsTest, PageLoadsAreReportedThroughTheirBridges) {
  expectErrorLine("场景.浏览器加载失败");
  verb("createWebView", rect(640, 960));
  verb("loadUrl", rt::Value("https://example.com/notice"));
  verb("loadUrl", rt::Value("file:///etc/passwd"));
  runUntilIdle();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/notice"}));
  EXPECT_EQ(reports, (std::vector<std::string>{keys::kBrowserLoaded, keys::kBrowserFailed}));
  EXPECT_TRUE(logged(keys::kBrowserFailed));
}

}  // namespace
}  // namespace game::control

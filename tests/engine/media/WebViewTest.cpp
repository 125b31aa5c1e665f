/*
 * Checks which addresses a web view accepts, how it hands them to a launcher, and how the outcome
 * is reported. The view tests inject a launcher that records the address and returns a chosen
 * status, so no browser starts; load events are delivered only when the loop turns. The last test
 * runs the real process-spawning helper instead.
 */
#include "engine/media/WebView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RuntimeLog.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

class WebViewTest : public testing::LoopTest {
 protected:
  // The launcher answers with `result`, so a test picks success or failure when it creates the
  // view. A second call replaces the subscriptions, and both views write to the same lists.
  std::shared_ptr<WebView> makeView(Status result = okStatus()) {
    auto view = WebView::create(loop(), [this, result](const std::string& url) {
      launched.push_back(url);
      return result;
    });
    loaded_ = view->onLoadComplete([this] { events.emplace_back("loaded"); });
    failed_ = view->onLoadFailed([this] { events.emplace_back("failed"); });
    return view;
  }
  std::vector<std::string> launched;
  std::vector<std::string> events;

 private:
  Subscription loaded_, failed_;
};

TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
  struct Case {
    const char* url;
    bool want;
  };
  // The scheme is matched without regard to case and must be followed by a host. Spaces and line
  // breaks are refused wherever they stand, and so is a leading dash, which a launched program
  // could read as an option.
  const Case cases[] = {
      {"http://example.com", true},
      {"https://example.com/notice?id=3&lang=cn#top", true},
      {"HTTPS://Example.COM/", true},
      {"http://127.0.0.1:8080/x", true},
      {"", false},
      {"http://", false},
      {"https:///path", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com/", false},
      {"example.com", false},
      {" https://example.com", false},
      {"https://exa mple.com", false},
      {"https://example.com/\n--flag", false},
      {"-https://example.com", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(WebView::isWebAddress(c.url), c.want);
  }
}

TEST_F(WebViewTest, OpensWebAddressesAndReportsOnALaterTurn) {
  auto view = makeView();
  view->setViewport(0, 10, 640, 900);
  view->loadUrl("https://example.com/notice");
  view->show();
  // The launcher has already run before the first loop turn; only the report waits for it.
  EXPECT_EQ(launched, std::vector<std::string>{"https://example.com/notice"});
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(runUntilIdle());
  EXPECT_EQ(events, std::vector<std::string>{"loaded"});
  EXPECT_TRUE(view->visible());
  view->hide();
  view->remove();
  view->dispose();
  EXPECT_FALSE(view->visible());
  // The calls are recorded in order with their arguments, including those made after loading.
  EXPECT_EQ(view->verbs(), (std::vector<std::string>{"viewport 0 10 640 900", "load https://example.com/notice",
                                                     "show", "hide", "remove", "dispose"}));
}

TEST_F(WebViewTest, RefusedAndFailedLoadsReportFailure) {
  auto view = makeView();
  CapturedLog log;
  view->loadUrl("file:///etc/passwd");
  // A refused address does not reach the launcher, yet it ends in the same failure event as a
  // failed launch.
  EXPECT_TRUE(launched.empty());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("file:///etc/passwd"));
  EXPECT_TRUE(runUntilIdle());
  EXPECT_EQ(events, std::vector<std::string>{"failed"});

  // Clears the first view's event, since the next view appends to the same list.
  events.clear();
  auto broken = makeView(unavailable("cannot start xdg-open: No such file or directory"));
  broken->loadUrl("http://example.com");
  EXPECT_TRUE(runUntilIdle());
  EXPECT_EQ(events, std::vector<std::string>{"failed"});
  EXPECT_TRUE(log.contains("cannot start xdg-open"));
}

TEST_F(WebViewTest, DisposedViewLoadsNothingAndReportsNothing) {
  auto view = makeView();
  view->loadUrl("https://example.com");
  // Disposal falls between the launch and its report: the report is dropped, and the second load
  // is not launched, so the count stays at 1.
  view->dispose();
  view->loadUrl("https://example.com/again");
  EXPECT_TRUE(runUntilIdle());
  EXPECT_EQ(launched.size(), 1u);
  EXPECT_TRUE(events.empty());
}

TEST_F(WebViewTest, SpawnRunsTheProgramWithoutAShell) {
  // `true` ignores its argument; a shell would have run the command after the semicolon.
  EXPECT_TRUE(internal::spawnWithArgument(loop(), "true", "x; touch /tmp/webview_test_must_not_exist").ok());
  // A program that cannot be started is reported in the returned status, without waiting for a
  // loop turn.
  EXPECT_EQ(internal::spawnWithArgument(loop(), "no-such-program-for-webview", "https://example.com").code(),
            StatusCode::Unavailable);
  advanceWithFrames(1000);  // the reaper collects the child
}

}  // namespace
}  // namespace rt

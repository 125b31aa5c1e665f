// The notices, the invitation code and the guides against a loopback web server: a pretty-printed notice
// list, an HTML notice page in the web view, a failed fetch, the invitation's form and result ids, and the
// guide list with an article.

#include <gtest/gtest.h>

#include <mutex>

#include "frame/event/EventManage.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/user/NoticePanel.h"
#include "game/view/user/SpreadPanel.h"
#include "game/view/user/StrategyPanel.h"
#include "tests/engine/http/TestHttpServer.h"
#include "tests/engine/net/Loopback.h"
#include "tests/game/view/user/UserFixture.h"
#include "tests/support/Widgets.h"

namespace view::user::testing {
namespace {

// Each test sets the reply with serve(), opens a panel whose addresses lead to the loopback
// server, and runs the loop with pump() until the reply shows on screen. The request itself is
// then checked in targets_ and bodies_.
class WebRepliesTest : public UserFixture {
 protected:
  WebRepliesTest()
      : server_([this](const rt::testing::TestHttpServer::Request& rq, rt::testing::TestHttpServer::Connection& c) {
          {
            // The request is noted before it is answered, so once a panel shows a reply, the
            // target and body that led to it are already in the lists.
            std::lock_guard lock(mutex_);
            targets_.push_back(rq.target);
            bodies_.push_back(rq.body);
          }
          std::string body;
          int status = 200;
          {
            // The reply is copied under the lock and sent after the lock is released, so serve()
            // and served() need not wait while the answer is being written.
            std::lock_guard lock(mutex_);
            body = reply_;
            status = status_;
          }
          c.respond(status, body);
        }) {
    auto sys = view::services().settings();
    // These values become parts of the notice address, which ends up as
    // /notice/os/linux/pt/dev/gid/3/gameid/1/type/json/ in the list mode.
    sys.webMessage().setNotice_url(server_.url("/notice/"));
    sys.webMessage().setOs("linux");
    sys.webMessage().setPt("dev");
    sys.webMessage().setGameid(1);
    sys.webMessage().setGuide_url(server_.url("/guide"));
    model::UserAccount account;
    // The zone of the account is what the requests send as gid. It is 3 while the game id is 1, so
    // a mix-up of the two would show in the address.
    account.setZoneId(3);
    sys.userAccountList().addItem(account);
    view::services().info().setAccountID(777);
    // Records what the panels ask of the browser as the verb, followed by a space and the second
    // argument when that is a string, as in "loadUrl" and its address. It answers true, so the
    // caller gets a result although no browser is opened.
    frame::g::event().addEventBridge(rt::Value(probe), "场景.浏览器", rt::makeFunction([this](rt::Args a) {
      browserVerbs.push_back(a.empty() ? "" : a[0].toString() + (a.size() > 1 && a[1].isString() ? " " + a[1].toString() : ""));
      return rt::Value(true);
    })).release();
  }
  // Sets the one answer given to all requests from now on, until the next call; it is not a queue.
  // The status falls back to 200 when it is left out, so an earlier 404 does not linger.
  void serve(std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(body);
    status_ = status;
  }
  // Counts the requests that have reached the server, one target for each, whatever status they
  // were answered with.
  size_t served() {
    std::lock_guard lock(mutex_);
    return targets_.size();
  }
  bool pump(const std::function<bool()>& done) { return rt::testing::pumpUntil(loop(), done); }

  rt::testing::TestHttpServer server_;
  std::mutex mutex_;
  std::vector<std::string> targets_, bodies_;
  std::string reply_;
  int status_ = 200;
  std::vector<std::string> browserVerbs;
};

TEST_F(WebRepliesTest, APrettyPrintedNoticeListShowsItsRows) {
  // The line feed between "one" and "two" is a raw one inside a JSON string, which strict JSON
  // forbids, so the list loads only if the panel's reading tolerates it. It must come out as <br>.
  // The second notice has an empty title and gets no row, hence the single row expected below.
  serve("[\r\n  {\"title\": \"Patch\", \"content\": \"one\ntwo\", \"createTime\": \"2026-12-27\"},\n"
        "  {\"title\": \"\", \"content\": \"hidden\"}\n]\n");
  auto panel = window<NoticePanel>("view_noticePanel");
  ASSERT_NE(panel, nullptr);
  auto board = view::testing::named<NoticeBoard>(*panel, "board");
  ASSERT_NE(board, nullptr);
  // Waiting for the rows and not just for the request matters: the server has seen the request
  // before the reply is read and drawn.
  ASSERT_TRUE(pump([&] { return !view::testing::allOf<view::login::ShouyeNoticeBar>(*board).empty(); }));
  EXPECT_EQ(targets_.front(), "/notice/os/linux/pt/dev/gid/3/gameid/1/type/json/");
  ASSERT_EQ(view::testing::allOf<view::login::ShouyeNoticeBar>(*board).size(), 1u);
  EXPECT_EQ(view::testing::allOf<view::login::ShouyeNoticeBar>(*board)[0]->data().title, "Patch");
  EXPECT_EQ(view::testing::allOf<view::login::ShouyeNoticeBar>(*board)[0]->data().content, "one<br>two");
  EXPECT_FALSE(board->waiting());
}

TEST_F(WebRepliesTest, AFailedNoticeFetchShowsTheAlertAndKeepsThePanel) {
  // A failed fetch writes to the error log, so both lines are announced before the panel opens and
  // sends its request.
  expectErrorLine("获取公告信息出错");
  expectErrorLine("HTTPBase");
  serve("gone", 404);
  auto panel = window<NoticePanel>("view_noticePanel");
  ASSERT_TRUE(pump([&] { return !recorder->alerts.empty(); }));
  EXPECT_EQ(recorder->alerts.back().content, "notices failed");
  // The alert must not take the notice window with it: a window that still has a parent has not
  // been removed.
  EXPECT_NE(panel->parent(), nullptr);
}

TEST_F(WebRepliesTest, TheHtmlModeLoadsTheNoticePageInTheWebView) {
  // The mode has to be set before the window opens, because the fetch starts with the opening.
  // Nothing comes from the server in this mode, so settling is enough and no pump is needed.
  vars["noticeType"] = "html";
  auto panel = window<NoticePanel>("view_noticePanel");
  ASSERT_NE(panel, nullptr);
  settle();
  ASSERT_FALSE(browserVerbs.empty());
  // Only the first and last verbs are fixed: the view must exist before a page is loaded, and
  // calls in between, such as placing it, may change freely.
  EXPECT_EQ(browserVerbs.front(), "createWebView");
  EXPECT_EQ(browserVerbs.back(), "loadUrl " + server_.url("/notice/os/linux/pt/dev/gid/3/gameid/1/type/html/"));
  EXPECT_EQ(served(), 0u);  // the page is the web view's to fetch
}

TEST_F(WebRepliesTest, TheInvitationPostsItsFormAndShowsTheTrimmedResult) {
  vars["spreadUrl"] = server_.url("/api/card.php");
  // The line feed after the code is there to be trimmed: "1" leads to the text GGSreturn1,
  // "accepted", and no such text exists for the code with its line feed.
  serve("1\n");
  auto panel = window<SpreadPanel>("view_spreadPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(view::testing::textOf(*panel, "result"), "not sent");
  // Blanks are dropped inside the code as well as around it, so " AB 12 " is posted as AB12.
  view::testing::named<rt::TextField>(*panel, "input")->setText(" AB 12 ");
  tapOn(*view::testing::named(*panel, "ok"));
  // The field is already empty before the loop has run for the reply, so clearing it does not
  // depend on the result.
  EXPECT_EQ(view::testing::named<rt::TextField>(*panel, "input")->text(), "");
  ASSERT_TRUE(pump([&] { return view::testing::textOf(*panel, "result") != "not sent"; }));
  EXPECT_EQ(view::testing::textOf(*panel, "result"), "accepted");
  EXPECT_EQ(view::testing::textIdOf(*view::testing::named(*panel, "result")), "GGS90003");
  // Each field is searched for on its own, so the test holds whatever their order in the form. The
  // first body is the one belonging to this post.
  const std::string form = bodies_.front();
  EXPECT_NE(form.find("number=AB12"), std::string::npos) << form;
  EXPECT_NE(form.find("gid=3"), std::string::npos) << form;
  EXPECT_NE(form.find("userid=777"), std::string::npos) << form;
  // A body that is no plain code is a network error, not a text id made of it.
  serve("<html>oops</html>");
  view::testing::named<rt::TextField>(*panel, "input")->setText("X");
  tapOn(*view::testing::named(*panel, "ok"));
  // The text still reads "accepted" from the first post, so waiting for anything other than "not
  // sent" would end at once. Only the exact new word shows that the second reply has arrived.
  ASSERT_TRUE(pump([&] { return view::testing::textOf(*panel, "result") == "network"; }));
  EXPECT_EQ(view::testing::textIdOf(*view::testing::named(*panel, "result")), "GGS90004");
}

TEST_F(WebRepliesTest, TheGuideListIsFetchedOnceAndAnArticleOpens) {
  art["art/barbg_3.png"] = {610, 115, 0xFF7A4A22};
  serve("[\n {\"title\": \"Start\", \"content\": \"line<br>next\"},\n {\"title\": \"More\", \"content\": \"x\"}\n]");
  auto list = module<StrategyPanel>("view_strategyPanel");
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(pump([&] { return view::testing::cells<StrategyComponent>(*list, "guides").size() == 2; }));
  EXPECT_EQ(served(), 1u);
  // rfind with position 0 tests for a prefix, so whatever the panel appends to the address is left
  // open.
  EXPECT_EQ(targets_.front().rfind("/guide", 0), 0u);
  // The article's panel is fetched before the tap, through the asset table and not by opening it.
  // The row must then fill this same object.
  auto content = frame::g::loader().asset().asset().getAssetClassObj("view_strategyContentPanel").nativeRef<StrategyContentPanel>();
  ASSERT_NE(content, nullptr);
  const rt::Rectangle row = view::testing::cells<StrategyComponent>(*list, "guides")[0]->getBounds(stage.get());
  // The point lies close to the middle of a row of 610 by 115. The frame between press and release
  // lets the list handle them as two separate events, and settling afterwards completes the switch
  // to the article.
  stage->injectMouseDown(row.x + 300, row.y + 57);
  loop().runFrame();
  stage->injectMouseUp(row.x + 300, row.y + 57);
  loop().runFrame();
  settle();
  ASSERT_NE(content->content(), nullptr);
  // Only the words after the break are looked for, so the check does not depend on how the text
  // field stores <br>.
  EXPECT_NE(content->content()->text().find("next"), std::string::npos);
  // Back to the list: the same object lists its articles without a new request.
  switchTo("view_strategyPanel");
  settle();
  EXPECT_EQ(view::testing::cells<StrategyComponent>(*list, "guides").size(), 2u);
  EXPECT_EQ(served(), 1u);
}

// The back arrow of the guide list stands over the list's top corner: a tap on it above the list goes back, and
// a tap on the first row just under it opens the row.
TEST_F(WebRepliesTest, TheGuideListsBackArrowTakesATapAcrossItsWholeFace) {
  art["art/bt_back.png"] = {32, 32};  // the pack's size
  art["art/barbg_3.png"] = {610, 115, 0xFF7A4A22};
  serve("[{\"title\": \"Start\", \"content\": \"x\"}]");
  auto list = module<StrategyPanel>("view_strategyPanel");
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(pump([&] { return view::testing::cells<StrategyComponent>(*list, "guides").size() == 1; }));
  auto back = view::testing::named(*list, "back");
  ASSERT_TRUE(back);
  auto arrow = std::dynamic_pointer_cast<view::components::DisplayButton>(back);
  // The arrow's picture is needed as well as the button, since the probes are laid out on the
  // picture's own bounds.
  ASSERT_TRUE(arrow && arrow->background());
  const auto& row = *view::testing::cells<StrategyComponent>(*list, "guides")[0];
  const rt::Rectangle face = arrow->background()->getBounds(stage.get()), first = row.getBounds(stage.get());
  // Nine points are tried: three heights by three columns. On a picture 32 wide the columns lie 4,
  // 16 and 28 from its left edge. The lowest height is tied to the first row, 2 above its top, and
  // not to the picture's lower edge, because below that line a tap belongs to the row.
  for (double y : {face.y + 4, face.y + face.height / 2, first.y - 2})
    for (double x : {face.x + 4, face.x + face.width / 2, face.right() - 4})
      EXPECT_TRUE(view::testing::reachedAt(*stage, *back, x, y)) << x << ", " << y;
  EXPECT_TRUE(view::testing::reachedUnder(*stage, *arrow->background(), row));
}

}  // namespace
}  // namespace view::user::testing

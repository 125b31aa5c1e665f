// The activities panel on the stage against a loopback activity server: the local rows and the server's
// activities above 1000, banners fetched once into the scratch store and the banner folder cleaned, replies
// that are no list, a reply after closing, the share and review claims (with a failure and a late reply), the
// exam gate, the addresses that open, the return button, and a PNG of the panel with pixel probes.

#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "engine/app/PlatformFacts.h"
#include "engine/render/ImageDecoder.h"
#include "frame/event/EventManage.h"
#include "frame/system/Status.h"
#include "game/app/EditionSettings.h"
#include "game/model/info_copy.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/net/task.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/login/NoticeSheet.h"
#include "game/view/promotion/PromotionBar.h"
#include "game/view/promotion/PromotionPanel.h"
#include "lib/http/HTTPBitmapData.h"
#include "tests/engine/http/TestHttpServer.h"
#include "tests/engine/net/Loopback.h"
#include "tests/game/view/user/UserFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

// Fontconfig keeps its caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace view::promotion::testing {
namespace {

namespace net = game::net;
using rt::testing::TestHttpServer;
using view::testing::named;

// The picture a row shows behind its button.
std::shared_ptr<rt::Bitmap> bannerOf(const PromotionBar& row) { return named<rt::Bitmap>(row, "banner"); }

// One colour per picture, so a single pixel tells which one a row shows.
constexpr uint32_t kShareColour = 0xFF2080C0, kExamColour = 0xFFC08020, kReviewColour = 0xFF20C080;
constexpr uint32_t kBannerA = 0xFFD02040, kBannerB = 0xFF40D020;

// Runs the real panel against a server inside the test. The handler logs each request and answers
// from the list and the banners set here, while bridges to the platform are replaced by recorders.
// The handler, serveList() and seen() take the same mutex for the log and the list reply.
class PromotionPanelTest : public view::user::testing::UserFixture {
 protected:
  PromotionPanelTest()
      : server_([this](const TestHttpServer::Request& rq, TestHttpServer::Connection& c) {
          std::lock_guard lock(mutex_);
          // Logged before the answer goes out, so seen() can count a request whose reply the panel
          // has not yet received.
          targets_.push_back(rq.method + " " + rq.target);
          // The list is served under two paths: one below the promotion variable's address, one
          // directly below the web host.
          if (rq.target.rfind("/promo/client/activity/gid/", 0) == 0 || rq.target.rfind("/client/activity/gid/", 0) == 0)
            return c.respond(listStatus_, list_);
          // Banners match by their exact path; one that was not registered is answered with 404.
          auto it = banners_.find(rq.target);
          if (it == banners_.end()) return c.respond(404, "missing");
          c.respond(200, std::string_view(reinterpret_cast<const char*>(it->second.data()), it->second.size()));
        }) {
    // The platform facts outlive the test, and the review test changes the system name. The
    // destructor puts this value back.
    savedOs_ = rt::platformFacts().os;
    useTexts({{"GVPTI0001", "Activities"}, {"GVPBT0001", "Exam"}, {"GVPBT0002", "Open"}, {"GVPBT0003", "Share"},
              {"GVPBT0004", "Shared"}, {"GVPBT0005", "Review"}, {"GVPBT0006", "Reviewed"},
              {"396001", "Come and play"}, {"396002", "https://pic.example/share.png"}, {"310001", "Hero"}});
    // Ends with a slash: a relative image link is appended to it directly, so "ban/a.png" is asked
    // for as /promo/ban/a.png.
    base = server_.url("/promo/");
    vars["promotionRqMainUrl"] = base;
    vars["canImperial"] = "1";
    // The level from which the exam opens; the exam test stands at 24 and then at 25.
    vars["ImperialOpenLevel"] = "25";
    vars["powerMax"] = "240";
    rows.add("clientVarsConfig", {{"name", "powerMax"}, {"vars", "240"}});
    // The share row holds text ids, not texts. 396001 and 396002 lead to "Come and play" and the
    // picture address registered above, which is what the share call must receive.
    rows.add("fenxiangneirong", {{"task_id", 999}, {"share", 396001}, {"share_pic", 396002}});
    art["art/huodong_fenxiang.jpg"] = {600, 200, kShareColour};
    art["art/huodong_keju.jpg"] = {600, 200, kExamColour};
    art["art/huodong_pinglun.jpg"] = {600, 200, kReviewColour};
    banner("/promo/ban/a.png", kBannerA);
    banner("/promo/ban/b.png", kBannerB);
    model::UserAccount account;
    account.setZoneId(3);
    // The zone becomes the last part of the list address: zone 3 asks for .../gid/3.
    view::services().settings().userAccountList().addItem(account);
    frame::g::event().addEventBridge(rt::Value(probe), "友盟.isSuper", rt::makeFunction([] { return rt::Value(true); }))
        .release();
    // Stands in for the platform's share sheet: it records text and picture and keeps the
    // completion callback without calling it. A share therefore succeeds only when the test calls
    // shareDone.
    frame::g::event()
        .addEventBridge(rt::Value(probe), "友盟.分享URL图片", rt::makeFunction([this](rt::Args a) {
          shares.push_back(a[0].toString() + " | " + a[1].toString());
          shareDone = a[2].asFunction() ? *a[2].asFunction() : rt::Function();
          return rt::Value();
        }))
        .release();
    // Keeps the text of reward prompts; other kinds of prompt pass without a trace.
    frame::g::event()
        .addEventBridge(rt::Value(probe), "场景.购买提示", rt::makeFunction([this](rt::Args a) {
          if (a.size() > 1 && a[0].toString() == "sharePrize") prompts.push_back(a[1].toString());
          return rt::Value();
        }))
        .release();
  }
  ~PromotionPanelTest() override {
    // The bitmap store's state is static and would otherwise reach the next test.
    lib::HTTPBitmapData::resetForTesting();
    rt::platformFacts().os = savedOs_;
  }

  void banner(const std::string& target, uint32_t colour) {
    // Served at 60 × 20, far smaller than the 600 × 200 of the local pictures.
    auto png = rt::encodePng(*rt::BitmapData::create(60, 20, false, colour));
    ASSERT_TRUE(png.ok());
    banners_[target] = png.value();
  }
  // Sets the answer for later list requests, so call it before opening the panel. Without it the
  // server answers with an empty list.
  void serveList(std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    list_ = std::move(body);
    listStatus_ = status;
  }
  // Counts by prefix over the whole test: "POST" takes in each list request so far, "GET
  // /promo/ban/" each banner in that folder. The count is not reset when the panel closes.
  size_t seen(std::string_view prefix) {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(targets_.begin(), targets_.end(),
                                             [&](const std::string& t) { return t.rfind(prefix, 0) == 0; }));
  }
  bool pump(const std::function<bool()>& done) { return rt::testing::pumpUntil(loop(), done); }

  std::shared_ptr<PromotionPanel> open() { return window<PromotionPanel>("view_PromotionPanel"); }
  // Opens the panel and waits for the list reply and the banners it asks for.
  std::shared_ptr<PromotionPanel> openAndWait(size_t lists, size_t stored) {
    auto panel = open();
    // The number of lists is a total since the test began, not for this opening: a second opening
    // has to pass 2.
    EXPECT_TRUE(pump([&] { return seen("POST /promo/client/activity/gid/3") + seen("POST /client/activity/gid/3") >= lists; }));
    // Also a total: pictures the test put into the scratch store itself count towards it.
    EXPECT_TRUE(pump([&] { return recorder->scratch.size() >= stored; }));
    // The reply has reached the server's socket: a few more turns hand it to the panel.
    int turns = 0;
    // The condition turns true by itself after 2000 turns, which makes this a bounded wait and not
    // a check.
    pump([&] { return ++turns > 2000; });
    settle();
    return panel;
  }
  // Ids in the order the rows stand in the list, so a comparison covers order as well as content.
  static std::vector<uint32_t> ids(const PromotionPanel& p) {
    std::vector<uint32_t> out;
    for (const auto& r : view::testing::cells<view::promotion::PromotionBar>(p, "activities")) out.push_back(r->id);
    return out;
  }
  static std::string label(const PromotionBar& row) { return row.buttonLabel(); }
  // Presses a point on the left part of the banner, 200 to the right and 100 down from the row's
  // corner. Press and release each get a frame of their own, and the row must be within the
  // visible stage.
  void tapRow(const PromotionBar& row) {
    const rt::Rectangle box = row.getBounds(stage.get());
    stage->injectMouseDown(box.x + 200, box.y + 100);
    loop().runFrame();
    stage->injectMouseUp(box.x + 200, box.y + 100);
    loop().runFrame();
  }
  // Gives null when there is no send at this index, so a missing claim fails an assertion instead
  // of reading past the list.
  std::shared_ptr<net::CS_PACK_PLAYER_COMPLETE_TASK_RQ> claim(size_t i) {
    return i < sends.size() ? sends[i].as<net::CS_PACK_PLAYER_COMPLETE_TASK_RQ>() : nullptr;
  }
  // Builds a successful answer from pairs of property kind and amount. The count field is filled
  // from the list, so the two agree; no pairs make an award of nothing.
  static net::SC_PACK_PLAYER_COMPLETE_TASK_RS claimed(std::initializer_list<std::pair<uint8_t, int32_t>> values) {
    net::SC_PACK_PLAYER_COMPLETE_TASK_RS rs;
    for (const auto& [kind, amount] : values) {
      auto v = std::make_shared<net::Stru_ACTION_PROPERTY_CHG>();
      v->miChgPropertyType = kind;
      v->miTargetValue = amount;
      rs.moAward->moAwardValueList->push_back(v);
    }
    rs.moAward->miAwardValueCount = static_cast<uint8_t>(rs.moAward->moAwardValueList->size());
    return rs;
  }
  model::ActivityModel activity() { return view::services().info().activity(); }

  std::string base;
  std::vector<std::string> shares, prompts;
  // Another name for the recorder's list, not a copy. It can be bound here because the base
  // fixture is constructed before this member.
  std::vector<std::string>& opened = recorder->openedAddresses;
  // Holds the callback of the latest share; empty until a share was asked for.
  rt::Function shareDone;

 private:
  TestHttpServer server_;
  std::mutex mutex_;
  std::vector<std::string> targets_;
  std::string list_ = "[]";
  int listStatus_ = 200;
  std::map<std::string, std::vector<uint8_t>> banners_;
  std::string savedOs_;
};

// Three entries of which two pass: 1000 is not above 1000 and drops out. The id 1002 comes as a
// string and must be read as a number, and it has no remark.
const char* kTwoActivities =
    R"([{"hd_id": 1000, "image_link": "ban/a.png", "remark": ""},
        {"hd_id": 1001, "image_link": "ban/a.png", "remark": "https://example.com/a"},
        {"hd_id": "1002", "image_link": "ban/b.png"}])";

TEST_F(PromotionPanelTest, TheServersActivitiesAboveOneThousandFollowTheLocalRows) {
  serveList(kTwoActivities);
  // The two rows that pass have two different banners, hence two stored pictures.
  auto panel = openAndWait(1, 2);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(ids(*panel), (std::vector<uint32_t>{999, 1, 1001, 1002}));
  std::vector<double> ys;
  std::vector<std::string> labels;
  for (const auto& r : view::testing::cells<view::promotion::PromotionBar>(*panel, "activities")) {
    ys.push_back(r->y());
    labels.push_back(label(*r));
  }
  // Rows follow each other at the height of a banner, 200, with no gap.
  EXPECT_EQ(ys, (std::vector<double>{0, 200, 400, 600}));
  // The labels are text ids: share, exam, then open for each server row.
  EXPECT_EQ(labels, (std::vector<std::string>{"GVPBT0003", "GVPBT0001", "GVPBT0002", "GVPBT0002"}));
  // Banners are kept under their full address, each fetched once.
  EXPECT_TRUE(recorder->scratch.count(base + "ban/a.png"));
  EXPECT_TRUE(recorder->scratch.count(base + "ban/b.png"));
  // The entry that drops out names the same picture as 1001, yet the server sees one request for
  // it.
  EXPECT_EQ(seen("GET /promo/ban/a.png"), 1u);
  EXPECT_EQ(view::testing::cells<view::promotion::PromotionBar>(*panel, "activities")[2]->bannerAddress(), base + "ban/a.png");
  ASSERT_TRUE(bannerOf(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities")[2]));
  ASSERT_NE(bannerOf(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities")[2])->bitmapData(), nullptr);
  // A pixel of the served colour shows that the picture was fetched and decoded, not just that a
  // bitmap stands there.
  EXPECT_EQ(bannerOf(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities")[2])->bitmapData()->getPixel32(1, 1), kBannerA);
}

// The window stands at the stage's top: its title's plate stands whole below the edge.
TEST_F(PromotionPanelTest, TheTitlePlateStandsWholeOnTheStage) {
  serveList(kTwoActivities);
  auto panel = openAndWait(1, 2);
  ASSERT_NE(panel, nullptr);
  auto plate = view::testing::named(*panel, "plate");
  ASSERT_TRUE(plate);
  EXPECT_GE(plate->getBounds(nullptr).y, 0);
}

TEST_F(PromotionPanelTest, BannersAreFetchedOnceAndTheCleanUpKeepsTheCurrentFolderOnly) {
  // Three old pictures: one in the banners' own folder, one in another folder of the same address,
  // one in a folder of the same name on another host. The clean-up may take the first alone.
  recorder->scratch[base + "ban/old.png"] = rt::BitmapData::create(4, 4, false, 0xFF000000);
  recorder->scratch[base + "other/keep.png"] = rt::BitmapData::create(4, 4, false, 0xFF000000);
  recorder->scratch["http://elsewhere/ban/old.png"] = rt::BitmapData::create(4, 4, false, 0xFF000000);
  serveList(kTwoActivities);
  // Four pictures are left after the clean-up: the two that must be kept and the two fetched now.
  auto panel = openAndWait(1, 4);
  EXPECT_FALSE(recorder->scratch.count(base + "ban/old.png"));
  EXPECT_TRUE(recorder->scratch.count(base + "other/keep.png"));
  EXPECT_TRUE(recorder->scratch.count("http://elsewhere/ban/old.png"));
  close(panel);
  settle();
  // The next opening shows the stored banners at once and fetches none again.
  recorder->scratch[base + "ban/old.png"] = rt::BitmapData::create(4, 4, false, 0xFF000000);
  // Taken before the second opening, so that a stored banner written again would show as a higher
  // count.
  const size_t writes = recorder->scratchWrites;
  panel = open();
  ASSERT_TRUE(pump([&] { return seen("POST /promo/client/activity/gid/3") >= 2 && view::testing::cells<view::promotion::PromotionBar>(*panel, "activities").size() == 4; }));
  settle();
  // Two requests over both openings: a.png and b.png, each from the first time.
  EXPECT_EQ(seen("GET /promo/ban/"), 2u);
  EXPECT_EQ(recorder->scratchWrites, writes);
  ASSERT_TRUE(bannerOf(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities")[3]) && bannerOf(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities")[3])->bitmapData());
  EXPECT_EQ(bannerOf(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities")[3])->bitmapData()->getPixel32(1, 1), kBannerB);
  // Nothing new to fetch: no clean-up either.
  EXPECT_TRUE(recorder->scratch.count(base + "ban/old.png"));
}

TEST_F(PromotionPanelTest, ARepliesThatAreNoListKeepTheLocalRows) {
  // Each case keeps the two local rows. The cases differ in what is logged: text that is no JSON
  // and an object in place of an array pass silently, an empty body and a failed fetch each log a
  // line.
  struct Case {
    const char* name;
    const char* body;
    int status;
    const char* errorLine;  // nullptr: none expected
  } cases[] = {{"not JSON", "<html>busy</html>", 200, nullptr},
               {"not an array", "{\"hd_id\": 1001}", 200, nullptr},
               {"empty", "", 200, "[通知平台]没有获取到活动!"},
               {"a failed fetch", "gone", 500, "HTTPBase"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.errorLine) expectErrorLine(c.errorLine);
    serveList(c.body, c.status);
    // Requests add up over the cases, so each one waits for a count above its own starting value.
    const size_t before = seen("POST");
    auto panel = open();
    ASSERT_TRUE(pump([&] { return seen("POST") > before; }));
    settle();
    EXPECT_EQ(ids(*panel), (std::vector<uint32_t>{999, 1}));
    close(panel);
    settle();
  }
}

// The edition setting of the web host for one test.
class WebHost {
 public:
  // Copies the whole settings before changing the host; the member is initialised before the body
  // runs. Restoring in the destructor also covers a test that leaves early at a failed assertion.
  explicit WebHost(std::string host) : saved_(app::EditionSettings::current()) {
    app::EditionSettings::current().set(std::string(app::EditionSettings::kWebHost), rt::Value(std::move(host)));
  }
  ~WebHost() { app::EditionSettings::current() = saved_; }

 private:
  app::EditionSettings saved_;
};

TEST_F(PromotionPanelTest, WithoutTheVariableTheWebHostServes) {
  vars.erase("promotionRqMainUrl");
  // Cuts "/promo/" off the end, which leaves scheme, host and port without a slash.
  const WebHost host(base.substr(0, base.size() - std::string_view("/promo/").size()));
  // With the web host as base, the image links resolve to /ban/ and no longer to /promo/ban/, so
  // the pictures are registered again there.
  banner("/ban/a.png", kBannerA);
  banner("/ban/b.png", kBannerB);
  serveList(kTwoActivities);
  auto panel = openAndWait(1, 2);
  EXPECT_EQ(ids(*panel), (std::vector<uint32_t>{999, 1, 1001, 1002}));
  EXPECT_EQ(seen("POST /client/activity/gid/3"), 1u);
}

TEST_F(PromotionPanelTest, WithNeitherAddressNothingIsAskedAndTheLocalRowsStay) {
  vars.erase("promotionRqMainUrl");
  const WebHost none("");
  auto panel = open();
  // No request is expected, so there is nothing to pump for; openAndWait() would wait for a list
  // that never gets asked for.
  settle();
  EXPECT_EQ(ids(*panel), (std::vector<uint32_t>{999, 1}));
  EXPECT_EQ(seen("POST"), 0u);
}

TEST_F(PromotionPanelTest, AListReplyAfterThePanelClosedChangesNothing) {
  serveList(kTwoActivities);
  auto panel = std::dynamic_pointer_cast<PromotionPanel>(push("view_PromotionPanel"));
  ASSERT_NE(panel, nullptr);
  // Closed before the loop is pumped for the reply: the request still reaches the server, but its
  // answer meets a closed panel.
  close(panel);
  ASSERT_TRUE(pump([&] { return seen("POST") == 1; }));
  settle();
  EXPECT_FALSE(named(*panel, "activities"));
  EXPECT_TRUE(panel->activities().empty());
  // The late list must not start banner downloads either.
  EXPECT_EQ(seen("GET"), 0u);
}

TEST_F(PromotionPanelTest, AShareClaimsItsRewardOnceAndASecondShareOnlyTells) {
  auto user = view::services().info().user();
  // Ten below the limit of 240, so the reward of 20 meets the cap: 230 + 20 would be 250, and the
  // power ends at 240. The prompt still names the full 20.
  user.setPower(230);
  auto panel = openAndWait(1, 0);
  auto row = view::testing::cells<view::promotion::PromotionBar>(*panel, "activities").front();
  ASSERT_EQ(row->id, 999u);
  tapRow(*row);
  ASSERT_EQ(shares, (std::vector<std::string>{"Come and play | https://pic.example/share.png"}));
  EXPECT_TRUE(sends.empty()) << "nothing is claimed before the share succeeded";
  // Success of the share raises the count to 1, moves the state from 1 to 2 and sends the claim.
  // The answer then moves the state to 3.
  shareDone.call();
  EXPECT_EQ(activity().share_task_num(), 1u);
  EXPECT_EQ(activity().share_task_state(), 2u);
  EXPECT_EQ(label(*row), "GVPBT0004");
  ASSERT_NE(claim(0), nullptr);
  // The claim carries the share's id alone.
  EXPECT_EQ(*claim(0)->miCompleteTaskIDList, (std::vector<uint32_t>{999}));
  EXPECT_TRUE(logged("已经发送领奖请求,任务ID为:999"));
  answer(claimed({{15, 20}}));
  EXPECT_EQ(activity().share_task_state(), 3u);
  EXPECT_EQ(user.power(), 240);
  EXPECT_EQ(prompts, (std::vector<std::string>{"\n 体力 20 "}));
  // The rows are looked up again because the answer rebuilt them; the row held above is no longer
  // the one on show.
  EXPECT_EQ(label(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities").front()), "GVPBT0004") << "the rows built again show the share made";
  // The count is 1 now: another share tells so and sends nothing.
  tapRow(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities").front());
  shareDone.call();
  EXPECT_EQ(toasts.back(), "GGTIP1002");
  // Still the one claim from the first share.
  EXPECT_EQ(sends.size(), 1u);
}

TEST_F(PromotionPanelTest, AShareClaimThatFailsGivesTheShareBack) {
  auto panel = openAndWait(1, 0);
  tapRow(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities").front());
  shareDone.call();
  // A refusal undoes what the share had set: the count returns to 0, the state to 1 and the label
  // to Share, so the player can try again.
  answer(refusal<net::SC_PACK_PLAYER_COMPLETE_TASK_RS>(0x80000011));
  EXPECT_EQ(recorder->socketErrors, (std::vector<uint32_t>{0x80000011}));
  EXPECT_EQ(activity().share_task_num(), 0u);
  EXPECT_EQ(activity().share_task_state(), 1u);
  EXPECT_EQ(label(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities").front()), "GVPBT0003");
  // The next share claims again; a claim without an answer gives the share back too.
  tapRow(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities").front());
  shareDone.call();
  ASSERT_EQ(sends.size(), 2u);
  EXPECT_EQ(sends.back().flags.repeat, 0u) << "a claim is never re-sent on its own";
  // The second way to fail, with no answer at all, ends in the same state as the refusal.
  giveUp<net::CS_PACK_PLAYER_COMPLETE_TASK_RQ>();
  EXPECT_EQ(activity().share_task_num(), 0u);
  EXPECT_EQ(activity().share_task_state(), 1u);
}

TEST_F(PromotionPanelTest, AClaimAnsweredAfterThePanelClosedStillCounts) {
  auto user = view::services().info().user();
  user.setGold(10);
  auto panel = openAndWait(1, 0);
  tapRow(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities").front());
  shareDone.call();
  // The claim is on its way when the panel goes. State, gold (10 + 500 = 510) and prompt must not
  // depend on the panel still being there.
  close(panel);
  settle();
  answer(claimed({{4, 500}}));
  EXPECT_EQ(activity().share_task_state(), 3u);
  EXPECT_EQ(user.gold(), 510);
  EXPECT_EQ(prompts.size(), 1u);
  EXPECT_FALSE(named(*panel, "activities"));
}

TEST_F(PromotionPanelTest, TheReviewRowClaimsOnlyWhatTheServerReportedClaimable) {
  rt::platformFacts().os = "IOS 7.0 iPhone5,1";
  // Reads the platform facts, so it has to follow the change of the system name.
  frame::g::status().setUserOS();
  view::services().settings().setClientVer("1.2.1");
  vars["showComment"] = "1";
  vars["commentIOS7"] = "https://store.example/review";
  // Before half an hour of running there is no review row.
  auto panel = openAndWait(1, 0);
  EXPECT_EQ(ids(*panel), (std::vector<uint32_t>{999, 1}));
  close(panel);
  settle();
  // 1,800,000 ms are the thirty minutes. The row is decided at opening, so the panel is closed
  // before and opened again after.
  advance(1800000);
  panel = openAndWait(2, 0);
  // The review row goes in front of the share row, which moves the others down by one.
  ASSERT_EQ(ids(*panel), (std::vector<uint32_t>{989, 999, 1}));
  EXPECT_EQ(label(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities").front()), "GVPBT0005");
  EXPECT_EQ(activity().comment_task_state(), 1u) << "the client does not make the review claimable";
  // In state 1 a tap opens the store page but sends no claim.
  tapRow(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities").front());
  EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/review"}));
  EXPECT_TRUE(sends.empty());
  // The server reported the review claimable: the next tap claims it.
  activity().setComment_task_state(2);
  tapRow(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities").front());
  ASSERT_NE(claim(0), nullptr);
  EXPECT_EQ(*claim(0)->miCompleteTaskIDList, (std::vector<uint32_t>{989}));
  // A successful answer with no award: the state still moves on to 3.
  answer(claimed({}));
  EXPECT_EQ(activity().comment_task_state(), 3u);
  EXPECT_TRUE(prompts.empty()) << "an award of nothing shows no prompt";
  close(panel);
  settle();
  panel = openAndWait(3, 0);
  EXPECT_EQ(label(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities").front()), "GVPBT0006");
  tapRow(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities").front());
  // Three taps, in states 1, 2 and 3, each opened the page. The claim went out in state 2 alone.
  EXPECT_EQ(opened.size(), 3u);
  EXPECT_EQ(sends.size(), 1u);
}

TEST_F(PromotionPanelTest, TheExamOpensFromItsLevelAndOnlyWebAddressesOpen) {
  // Three kinds of remark: a web address, a script address and none at all. They share one
  // picture, so one stored banner is enough to wait for.
  serveList(R"js([{"hd_id": 1001, "image_link": "ban/a.png", "remark": "https://example.com/a"},
                  {"hd_id": 1002, "image_link": "ban/a.png", "remark": "javascript:alert(1)"},
                  {"hd_id": 1003, "image_link": "ban/a.png"}])js");
  item("view_imperialPanel", "test.CountingScreen", true);  // the exam's screen stands apart from this panel
  // One below the required 25, so the tap on the exam row gives a toast and no change of screen.
  view::services().info().user().setLevel(24);
  auto panel = openAndWait(1, 1);
  ASSERT_EQ(ids(*panel), (std::vector<uint32_t>{999, 1, 1001, 1002, 1003}));
  tapRow(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities")[1]);
  EXPECT_EQ(toasts.back(), "GGTIP0013");
  // Rows 2 and 3 are 1001 and 1002. Both get a tap, and the list of opened addresses grows by the
  // web address alone.
  for (size_t i : {2u, 3u}) tapRow(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities")[i]);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a"}));
  // The button on the banner takes its own taps and opens the row once; one with nothing to open is greyed.
  tapOn(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities")[2]->button());
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a", "https://example.com/a"}));
  EXPECT_TRUE(view::testing::cells<view::promotion::PromotionBar>(*panel, "activities")[2]->button()->enabled());
  // Row 4 is 1003, the entry without a remark.
  EXPECT_FALSE(view::testing::cells<view::promotion::PromotionBar>(*panel, "activities")[4]->button()->enabled());
  view::services().info().user().setLevel(25);
  tapRow(*view::testing::cells<view::promotion::PromotionBar>(*panel, "activities")[1]);
  EXPECT_EQ(sounds.back(), "s_bt@音效");
  EXPECT_EQ(bridges.back(), "场景.切换模块:view_imperialPanel");
  settle();
  // Changing to the exam's screen takes this panel off the stage.
  EXPECT_EQ(panel->parent(), nullptr);
}

TEST_F(PromotionPanelTest, TheReturnButtonClosesThePanelAndGoesHome) {
  auto panel = openAndWait(1, 0);
  auto back = named<components::DisplayButton>(*panel, "back");
  ASSERT_TRUE(back);
  tapOn(*back);
  settle();
  // The way home is a module change to view_index, sent in addition to closing the panel.
  EXPECT_EQ(bridges.back(), "场景.切换模块:view_index");
  EXPECT_EQ(panel->parent(), nullptr);
}

TEST_F(PromotionPanelTest, SnapshotShowsTheBannersInTheirRows) {
  serveList(kTwoActivities);
  auto panel = openAndWait(1, 2);
  ASSERT_EQ(view::testing::cells<view::promotion::PromotionBar>(*panel, "activities").size(), 4u);
  auto& r = snap("promotion_panel.png");
  // Drops the alpha byte, so the expected colours are masked in the same way.
  auto rgb = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
  auto pane = named(*panel, "activities");
  ASSERT_TRUE(pane);
  const rt::Rectangle paneBox = pane->getBounds(stage.get());
  // 100 in from the left keeps the probes clear of the buttons on the right. The heights 100, 300,
  // 500 and 700 are the middles of the four rows of 200.
  const double left = paneBox.x + 100;
  EXPECT_EQ(rgb(left, paneBox.y + 100), kShareColour & 0xFFFFFF);
  EXPECT_EQ(rgb(left, paneBox.y + 300), kExamColour & 0xFFFFFF);
  // This point lies 100 right and 100 down in its row, outside the picture's own 60 × 20. It has
  // the banner's colour because the row stretches the picture.
  EXPECT_EQ(rgb(left, paneBox.y + 500), kBannerA & 0xFFFFFF);
  EXPECT_EQ(rgb(left, paneBox.y + 700), kBannerB & 0xFFFFFF);
  // The button stands over its banner on the right.
  EXPECT_NE(rgb(paneBox.x + PromotionBar::kButtonX, paneBox.y + PromotionBar::kButtonY), kShareColour & 0xFFFFFF);
}

}  // namespace
}  // namespace view::promotion::testing

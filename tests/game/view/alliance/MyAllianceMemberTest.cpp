// The member screen and the application pop-up on the main stage: the member order with the player's own
// row first, the count kept with the list, the action band, quitting, the search's 32-bit limit, the
// application tab's right and the dismissal's block, and decisions that remove an application only when
// the server took them. A PNG of the member list with pixel probes.

#include "game/view/alliance/AllianceApplyHandler.h"
#include "game/view/alliance/AllianceMemberBar.h"
#include "game/view/alliance/MyAllianceMember.h"

#include <gtest/gtest.h>

#include "game/net/guild.h"
#include "tests/game/view/alliance/GuildFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"

namespace view::alliance {
namespace {

namespace net = game::net;

// Two clearly different opaque colours, so that a pixel probe can tell the row's background from
// the picture at its right end. The probes mask off the alpha byte before they compare.
constexpr uint32_t kRowColour = 0xFF406080, kEndColour = 0xFFD0A030;

// Keeps the screen's art, texts and guild in one known state for each test. The player is member
// 1; a test that needs another post changes it on the own record before opening the screen.
class MyAllianceMemberTest : public testing::GuildFixture {
 protected:
  MyAllianceMemberTest() {
    art["art/barbg_3.png"] = {610, 110, kRowColour};
    art["art/bar_yellow_end.png"] = {50, 115, kEndColour};
    useTexts({{"GVATI0005", "Members"}, {"GVATI0010", "Applications"}, {"GVATXT0023", "user id"}, {"GVABT0022", "Find"},
              {"GVATXT0085", "%s/%s"}, {"GWD006016", "%s"}, {"PVP00040", "Lv%s"}, {"GVABA0009", "%s"}, {"GVABA0010", "%s"},
              {"GVABA0005", "Quit"}, {"GVABA0008", "View"}, {"GVABA0006", "Decide"}, {"GVABA0007", "%sh"},
              {"GVSTX0026", "w"}, {"31007", "President"}, {"GVATI0012", "Application"}, {"GVATXT0025", "%s"},
              {"GVATXT0024", "%s"}, {"GVATXT0084", "(nothing)"}, {"GVABT0012", "Accept"}, {"GVABT0013", "Refuse"}});
    // The player starts with post 6. The three members here are replaced once a test answers the
    // screen's member fetch, so the lists passed to open() decide what is shown.
    joinGuild(6, {member(2, 7, "Boss"), member(3, 1), member(4, 3)});
  }
  // Each record carries a contribution of 100000, which the rows show as "10w", so a test can
  // check the shortened number without setting one.
  static std::shared_ptr<net::Stru_CL_MEMBER_GUILD_DATA> record(uint32_t id, uint32_t post) {
    auto m = std::make_shared<net::Stru_CL_MEMBER_GUILD_DATA>();
    m->miUserID = id;
    m->miUserPost = static_cast<uint8_t>(post);
    m->miUserName = "M" + std::to_string(id);
    m->miUserContribute = 100000;
    return m;
  }
  // Opens the screen and answers its member fetch with the player and the given members.
  std::shared_ptr<MyAllianceMember> open(std::vector<std::pair<uint32_t, uint32_t>> members, uint8_t count) {
    // Opening the screen sends the member fetch, so the module has to be opened before the reply
    // is built and answered. The count travels in its own field beside the list, which is why
    // callers pass it separately.
    auto screen = module<MyAllianceMember>("view_MyAllianceMember");
    net::SC_PACK_MEMBER_GUILD_RS rs;
    for (auto [id, post] : members) rs.miMemberList->push_back(record(id, post));
    rs.miMemberCount = count;
    answer(rs);
    return screen;
  }
  // Taps at x measured from the row's left edge, because the action band is defined by its
  // distance from there. The height is fixed at 57, about the middle of a row 110 high; pressing
  // and releasing at one point makes it a tap.
  void tapRow(const std::shared_ptr<rt::DisplayObject>& row, double x) {
    const rt::Rectangle box = row->getBounds(stage.get());
    stage->injectMouseDown(box.x + x, box.y + 57);
    stage->injectMouseUp(box.x + x, box.y + 57);
  }
  // Members and applications are drawn in the same list with different row classes, so both casts
  // are tried. A cell of neither class gives 0, which makes an id comparison fail instead of
  // crashing.
  static uint32_t idOf(const std::shared_ptr<rt::DisplayObject>& row) {
    if (auto m = std::dynamic_pointer_cast<AllianceMemberBar>(row)) return m->getId();
    if (auto a = std::dynamic_pointer_cast<AllianceApplyBar>(row)) return a->getId();
    return 0;
  }
  // Puts an application straight into the guild's model, without a server reply. An empty text
  // stands for an applicant who wrote nothing.
  void applicant(uint32_t id, const std::string& said = "") {
    model::AllianceAppModel a;
    a.setId(id);
    a.setName("A" + std::to_string(id));
    a.setStr(said);
    a.setTime(3601);
    view::services().info().alliance().applys().addItem(a);
  }
};

// The reply lists the player second and the members out of post order. The rows must come out as
// the player, then posts 7, 3 and 1, which are members 2, 4 and 3.
TEST_F(MyAllianceMemberTest, TheOwnRowComesFirstThenPostsDownwardAndAPng) {
  auto screen = open({{3, 1}, {1, 6}, {2, 7}, {4, 3}}, 4);
  ASSERT_NE(screen, nullptr);
  auto rows = view::testing::cells<rt::DisplayObject>(*screen, "members");
  std::vector<uint32_t> ids;
  for (const auto& r : rows) ids.push_back(idOf(r));
  EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 4, 3}));  // the player once, drawn from the own record
  EXPECT_TRUE(std::dynamic_pointer_cast<AllianceMemberBar>(rows[0])->isMe());
  // 100000 is shown in units of ten thousand: 100000 / 10000 = 10, followed by the "w" text.
  EXPECT_TRUE(shows(*std::dynamic_pointer_cast<AllianceMemberBar>(rows[1]), "contribution", "GVABA0010", {rt::Value("10w")}));
  EXPECT_TRUE(shows(*screen, "count", "GVATXT0085", {rt::Value(4.0), rt::Value(30.0)}));
  EXPECT_EQ(sends.back().flags.repeat, 2u);  // a fetch may be repeated

  auto& r = snap("guild_members.png");
  auto rgb = [&](const std::shared_ptr<rt::DisplayObject>& row, double x, double y) {
    const rt::Rectangle box = row->getBounds(stage.get());
    return r.pixel(static_cast<int>(box.x + x), static_cast<int>(box.y + y)) & 0xFFFFFF;
  };
  // Both the own row and another member's row are probed. The point at x 300 lies on the
  // background alone, while x 580 falls on the picture at the right end.
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(rgb(rows[i], 300, 100), kRowColour & 0xFFFFFF) << "row " << i;
    EXPECT_EQ(rgb(rows[i], 580, 10), kEndColour & 0xFFFFFF) << "row " << i;
  }
}

TEST_F(MyAllianceMemberTest, APromotionOrAKickMovesOnlyThatRowAndTheRowsInViewShowTheirMembersNow) {
  auto screen = open({{3, 1}, {1, 6}, {2, 7}, {4, 3}, {5, 1}}, 5);
  auto ids = [&] {
    std::vector<uint32_t> out;
    for (const auto& r : view::testing::cells<rt::DisplayObject>(*screen, "members")) out.push_back(idOf(r));
    return out;
  };
  // Members 3 and 5 share post 1 and keep the order the server listed them in. The steps below
  // rely on this starting order.
  ASSERT_EQ(ids(), (std::vector<uint32_t>{1, 2, 4, 3, 5}));
  auto members = view::services().info().alliance().members();
  auto changed = [] { frame::g::event().runEventBridge("公会成员列表数据更新"); };
  members.getItem("id", rt::Value(5.0))->setPost(3);
  changed();
  EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 2, 4, 5, 3}));  // after the other elder, by the list's order
  // Deleting from the model does not by itself prove anything about the screen; the rows are read
  // again after the notice has run.
  members.delItem("id", rt::Value(4.0));
  changed();
  EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 2, 5, 3}));
  // A row that stays where it is still shows what its member holds now.
  members.getItem("id", rt::Value(2.0))->setContribution(250000);
  changed();
  auto rows = view::testing::cells<AllianceMemberBar>(*screen, "members");
  // Stops here if a row is missing, since rows[1] is read next.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(shows(*rows[1], "contribution", "GVABA0010", {rt::Value("25w")}));
}

// Checks the notice that carries a member's id against the one without an id: after each change
// both must leave the same order on the screen.
TEST_F(MyAllianceMemberTest, ANoticeNamingOneMemberMovesOrTakesThatRowAloneWhereADrawOfAllPutsIt) {
  auto screen = open({{3, 1}, {1, 6}, {2, 7}, {4, 3}, {5, 1}, {6, 3}}, 6);
  auto cells = [&] { return view::testing::cells<AllianceMemberBar>(*screen, "members"); };
  auto ids = [&] {
    std::vector<uint32_t> out;
    for (const auto& r : cells()) out.push_back(r->getId());
    return out;
  };
  ASSERT_EQ(ids(), (std::vector<uint32_t>{1, 2, 4, 6, 3, 5}));
  auto own = view::services().info().alliance();
  auto members = own.members();
  // Holds the cell objects themselves, not their ids, so the end of the test can tell a kept cell
  // from a newly built one showing the same member.
  const auto before = cells();
  // As the post change and the expulsion run it: the notice with the member's id.
  auto changed = [](uint32_t id) { frame::g::event().runEventBridge("公会成员列表数据更新", static_cast<double>(id)); };
  struct Case {
    uint32_t id;
    int post;  // -1: expelled
    std::vector<uint32_t> shown;
  };
  // The cases build on each other, each starting from the guild the one before left. For example,
  // member 6 has post 7 from the second case when the fourth expels it.
  for (const Case& c : std::vector<Case>{
           {5, 3, {1, 2, 4, 5, 6, 3}},  // among the elders by the list's order, not at their end
           {6, 7, {1, 2, 6, 4, 5, 3}},  // after the other of that post, the list's earlier member
           {4, 1, {1, 2, 6, 5, 3, 4}},  // demoted: after the plain member listed before it
           {6, -1, {1, 2, 5, 3, 4}},
           {1, 1, {1, 2, 5, 3, 4}},  // the own row stays first
           {99, -1, {1, 2, 5, 3, 4}},  // nobody shown: drawn whole
       }) {
    if (c.post < 0) {
      // The count drops only when a member was really removed. Id 99 matches nobody, so of the two
      // expulsion cases just one counts, and 6 members become 5.
      if (members.delItem("id", rt::Value(static_cast<double>(c.id)))) own.setCount(own.count() - 1);
    } else if (c.id == 1) {
      // The player's post is kept on the own record, so it is changed there and not through the
      // member list.
      own.me().setPost(static_cast<uint32_t>(c.post));
    } else {
      members.getItem("id", rt::Value(static_cast<double>(c.id)))->setPost(static_cast<uint32_t>(c.post));
    }
    changed(c.id);
    EXPECT_EQ(ids(), c.shown) << c.id;
    // If placing the single row had put it anywhere else than a full draw does, the order would
    // change here and the second check would fail.
    frame::g::event().runEventBridge("公会成员列表数据更新");  // a draw of all rows agrees
    EXPECT_EQ(ids(), c.shown) << c.id;
  }
  EXPECT_TRUE(shows(*screen, "count", "GVATXT0085", {rt::Value(5.0), rt::Value(30.0)}));
  // The rows that stayed kept their cells.
  const auto after = cells();
  // Compares pointers: the rows of members 1 and 2 must still be the same objects after all the
  // moves and redraws.
  EXPECT_EQ(after[1], before[1]);
  EXPECT_EQ(after[0], before[0]);
}

TEST_F(MyAllianceMemberTest, TheActionBandOpensDetailsOrQuitting) {
  expectErrorLine("框架 Error 模块");
  expectErrorLine("[事件桥:弹出窗口]获取失败");
  auto screen = open({{1, 6}, {2, 7}, {4, 3}}, 3);
  auto rows = view::testing::cells<rt::DisplayObject>(*screen, "members");
  // The band that reacts runs from 505 to 595, both ends included. 504 and 596 are the first
  // points outside it and 300 is the middle of the row; none of them may open a scene.
  for (double x : {504.0, 596.0, 300.0}) {
    tapRow(rows[1], x);
    EXPECT_TRUE(scenes.empty()) << x << ::testing::PrintToString(scenes);
  }
  tapRow(rows[1], 505);
  EXPECT_EQ(view::services().settings().asTemp().SelectAllianceMemId(), 2u);
  EXPECT_TRUE(saw("场景.弹出窗口:view_AllianceMemberDetail"));
  frame::g::event().runEventBridge("场景.关闭全部弹窗");  // the details covered the list
  scenes.clear();
  // The other edge of the band, on another row, so the selected id must change from 2 to 4.
  tapRow(rows[2], 595);
  EXPECT_EQ(view::services().settings().asTemp().SelectAllianceMemId(), 4u);
  frame::g::event().runEventBridge("场景.关闭全部弹窗");

  tapRow(rows[0], 550);  // the own row: leaving, after its confirmation
  ASSERT_TRUE(prompted("allianceQuit"));
  EXPECT_EQ(prompts.back().second.at(0).toNumber(), 8);
  const size_t before = sends.size();
  // The second argument picks the answer to the prompt: 2 cancels and sends nothing, 1 goes ahead
  // and sends the request.
  confirm("allianceQuit", 2);  // cancel
  EXPECT_EQ(sends.size(), before);
  confirm("allianceQuit", 1);
  ASSERT_EQ(sends.size(), before + 1);
  ASSERT_NE(sends.back().as<net::CS_PACK_PLAYER_QUIT_GUILD_RQ>(), nullptr);
  // Unlike the member fetch, which carries a repeat value of 2, quitting changes the guild and
  // goes out with 0.
  EXPECT_EQ(sends.back().flags.repeat, 0u);
  answer(refusal<net::SC_PACK_PLAYER_QUIT_GUILD_RS>(0x80004E76u));  // the server's text, not the guild prompt
  EXPECT_EQ(recorder->socketErrors, std::vector<uint32_t>{0x80004E76u});
  EXPECT_FALSE(prompted("allianceBeKick"));
  // A refused quit must leave the player's guild data as it was; the id is cleared only by the
  // successful reply below.
  EXPECT_EQ(view::services().info().alliance().id(), 500u);
  confirm("allianceQuit", 1);
  answer(net::SC_PACK_PLAYER_QUIT_GUILD_RS{});
  EXPECT_EQ(view::services().info().alliance().id(), 0u);
  EXPECT_TRUE(view::services().info().alliance().members().getAll().empty());
  EXPECT_TRUE(saw("场景.切换模块:view_index")) << ::testing::PrintToString(scenes);
}

TEST_F(MyAllianceMemberTest, ThePresidentCannotQuit) {
  // The post is set before the screen opens, and the reply lists the player with post 7 too, so
  // both sources agree.
  view::services().info().alliance().me().setPost(7);
  auto screen = open({{1, 7}}, 1);
  const size_t before = sends.size();
  // The same tap that offers quitting to other posts brings a different prompt here, and no
  // request leaves.
  tapRow(view::testing::cells<rt::DisplayObject>(*screen, "members")[0], 550);
  EXPECT_TRUE(prompted("allianceLeaderQuit"));
  EXPECT_FALSE(prompted("allianceQuit"));
  EXPECT_EQ(sends.size(), before);
}

TEST_F(MyAllianceMemberTest, TheSearchFindsMembersWithinThirtyTwoBits) {
  auto screen = open({{1, 6}, {2, 7}, {4294967295u, 1}}, 3);
  struct Case {
    const char* typed;
    // Cut down to 32 bits, 4294967296 would become 0 and 4294967297 would become 1, the player's
    // own id. The second of these would therefore wrongly show the player's row. An empty field
    // brings the whole list back.
    std::vector<uint32_t> ids;
  } cases[] = {
      {"1", {1}},  // the player's own record from the list
      {"4294967295", {4294967295u}},
      {"4294967296", {}},  // beyond 32 bits: nobody, not the member it would wrap onto
      {"4294967297", {}},
      {"77", {}},
      {"", {1, 2, 4294967295u}},
  };
  for (const auto& c : cases) {
    view::testing::named<rt::TextField>(*screen, "search")->setText(c.typed);
    tapOn(*view::testing::named(*screen, "searchButton"));
    std::vector<uint32_t> ids;
    for (const auto& r : view::testing::cells<rt::DisplayObject>(*screen, "members")) ids.push_back(idOf(r));
    EXPECT_EQ(ids, c.ids) << c.typed;
  }
  EXPECT_TRUE(shows(*screen, "count", "GVATXT0085", {rt::Value(3.0), rt::Value(30.0)}));
}

TEST_F(MyAllianceMemberTest, TheApplicationTabNeedsTheRightAndIsBlockedWhileDismissing) {
  expectErrorLine("框架 Error 模块");
  expectErrorLine("[事件桥:弹出窗口]获取失败");
  view::services().info().alliance().me().setPost(3);  // an elite: no join right
  auto screen = open({{1, 3}}, 1);
  // Taken after open(), so the screen's first fetch is not counted and the tap alone must account
  // for one more packet.
  const size_t before = sends.size();
  tapOn(*view::testing::named(*screen, "appsTab"));
  EXPECT_TRUE(prompted("alliancePowerNotEnough"));
  ASSERT_EQ(sends.size(), before + 1);
  EXPECT_NE(sends.back().as<net::CS_PACK_MEMBER_GUILD_RQ>(), nullptr);  // the members fetched again
  // Content type 1 is the member list and 2 the applications, so the refused tap leaves the screen
  // on the members.
  EXPECT_EQ(screen->contentType(), 1);

  view::services().info().alliance().me().setPost(6);
  press(*view::testing::named(*screen, "membersTab"));
  screen = open({{1, 6}}, 1);
  tapOn(*view::testing::named(*screen, "appsTab"));
  // With post 6 the same tab asks for the applications instead. The content type is checked after
  // the reply has been answered.
  ASSERT_NE(sends.back().as<net::CS_PACK_GUILD_APPLICATION_LIST_RQ>(), nullptr);
  net::SC_PACK_GUILD_APPLICATION_LIST_RS rs;
  auto a = std::make_shared<net::Stru_CL_GUILD_APPLICATION_DATA>();
  a->miUserId = 88;
  a->miUserName = "<i>new</i>";
  rs.miAppList->push_back(a);
  answer(rs);
  EXPECT_EQ(screen->contentType(), 2);
  auto rows = view::testing::cells<rt::DisplayObject>(*screen, "members");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(idOf(rows[0]), 88u);
  // The search field and the member count belong to the member list, so the application tab hides
  // the first and has no child for the second.
  EXPECT_FALSE(view::testing::named<rt::TextField>(*screen, "search")->parent()->visible());
  EXPECT_EQ(view::testing::named(*screen, "count"), nullptr);

  // With 100 the tap brings just the prompt; with 259200 the same tap on the same row stores the
  // applicant's id and opens the pop-up.
  view::services().info().alliance().setDismissTime(100);
  tapRow(rows[0], 550);
  EXPECT_TRUE(prompted("allianceAppCantOp"));
  EXPECT_FALSE(saw("场景.弹出窗口:view_AllianceAppHandler"));
  view::services().info().alliance().setDismissTime(259200);
  tapRow(rows[0], 550);
  EXPECT_EQ(view::services().settings().asTemp().SelectAllianceApplyId(), 88u);
  EXPECT_TRUE(saw("场景.弹出窗口:view_AllianceAppHandler"));
}

TEST_F(MyAllianceMemberTest, ADecisionRemovesTheApplicationOnlyWhenTheServerTookIt) {
  applicant(88);
  applicant(89, "let me in");
  std::vector<size_t> notices;
  // Records how many applications the model holds at the moment of each notice. This shows that
  // the list was already updated when listeners were told.
  frame::g::event().addEventBridge(rt::Value(probe), "公会申请列表数据更新", rt::makeFunction([&](rt::Args) {
    notices.push_back(view::services().info().alliance().applys().getAll().size());
    return rt::Value();
  })).release();
  // The pop-up finds its application by this id, so it is set before the pop-up opens.
  view::services().settings().asTemp().setSelectAllianceApplyId(88);
  auto w = pop<AllianceApplyHandler>("view_AllianceAppHandler");
  ASSERT_NE(view::testing::named(*w, "accept"), nullptr);
  auto said = std::dynamic_pointer_cast<rt::TextField>(layerOf(*w)->getChildByName("declaration"));
  EXPECT_EQ(said->text(), "(nothing)");

  tapOn(*view::testing::named(*w, "accept"));
  ASSERT_NE(sends.back().as<net::CS_PACK_PRESIDENT_ADD_GUILD_RQ>(), nullptr);
  EXPECT_EQ(sends.back().as<net::CS_PACK_PRESIDENT_ADD_GUILD_RQ>()->miUserID, 88u);
  EXPECT_EQ(sends.back().flags.repeat, 0u);
  answer(refusal<net::SC_PACK_PRESIDENT_ADD_GUILD_RS>(0x80001234u));
  EXPECT_EQ(recorder->socketErrors, std::vector<uint32_t>{0x80001234u});
  // The refusal alone removes nothing. It is followed by a new fetch of the applications, whose
  // reply then decides what is left.
  EXPECT_EQ(view::services().info().alliance().applys().getAll().size(), 2u);  // still pending on the server
  ASSERT_NE(sends.back().as<net::CS_PACK_GUILD_APPLICATION_LIST_RQ>(), nullptr);
  net::SC_PACK_GUILD_APPLICATION_LIST_RS list;
  auto a = std::make_shared<net::Stru_CL_GUILD_APPLICATION_DATA>();
  a->miUserId = 88;
  // The reply names 88 but not 89, so the list shrinks from two to one, and the single notice so
  // far records 1.
  list.miAppList->push_back(a);
  answer(list);
  EXPECT_EQ(notices, std::vector<size_t>{1});

  // The pop-up is still open and usable after the refusal, so the same decision can be sent again.
  tapOn(*view::testing::named(*w, "accept"));
  answer(net::SC_PACK_PRESIDENT_ADD_GUILD_RS{});
  EXPECT_TRUE(view::services().info().alliance().applys().getAll().empty());
  EXPECT_EQ(notices.back(), 0u);
  ASSERT_TRUE(prompted("allianceApplyHandle"));
  // The new member and the count come with the member list.
  ASSERT_NE(sends.back().as<net::CS_PACK_MEMBER_GUILD_RQ>(), nullptr);
  net::SC_PACK_MEMBER_GUILD_RS members;
  members.miMemberList->push_back(record(1, 6));
  members.miMemberList->push_back(record(88, 1));
  // The count goes from the reply into the guild record: the player and the accepted member 88
  // make 2.
  members.miMemberCount = 2;
  answer(members);
  EXPECT_EQ(view::services().info().alliance().count(), 2u);
  confirm("allianceApplyHandle");
  EXPECT_TRUE(wasClosed(w));

  view::services().settings().asTemp().setSelectAllianceApplyId(88);  // decided meanwhile
  w = pop<AllianceApplyHandler>("view_AllianceAppHandler");
  // The id no longer matches a pending application, so the pop-up opens without its two decision
  // buttons and nothing can be decided twice.
  EXPECT_EQ(view::testing::named(*w, "accept"), nullptr);
  EXPECT_EQ(view::testing::named(*w, "refuse"), nullptr);
}

}  // namespace
}  // namespace view::alliance

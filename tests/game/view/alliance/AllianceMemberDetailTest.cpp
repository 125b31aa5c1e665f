// Member details and the post change on the main stage: the officer buttons by post, expulsion by right
// and seniority with the count kept, befriending and messages on the friend road, a member gone meanwhile;
// the post change's tests in order, the abdication and the vice-president's name, and the posts taken from
// a refusing reply.

#include "game/view/alliance/AllianceChangePosition.h"
#include "game/view/alliance/AllianceMemberDetail.h"

#include <gtest/gtest.h>

#include "game/model/info_friend.h"
#include "game/net/friend.h"
#include "game/net/guild.h"
#include "lib/util/StringReplace.h"
#include "tests/game/view/alliance/GuildFixture.h"
#include "tests/support/Widgets.h"

namespace view::alliance {
namespace {

namespace net = game::net;

class AllianceMemberDetailTest : public testing::GuildFixture {
 protected:
  AllianceMemberDetailTest() {
    useTexts({{"GVATI0013", "Member"}, {"GVATXT0010", "%s"}, {"31007", "President"}, {"31006", "Vice"}, {"GVABT0014", "Post"},
              {"GVABT0015", "Expel"}, {"GVABT0016", "Friend"}, {"GVABT0017", "Compare"}, {"GVATXT0026", "a word"},
              {"GVATXT0004", "%s/%s"}, {"GVATI0014", "Post"}, {"GZD00009", "OK"}});
    lib::RegExpStr::resetForTesting();
  }
  ~AllianceMemberDetailTest() override { lib::RegExpStr::resetForTesting(); }
  std::shared_ptr<AllianceMemberDetail> details(uint32_t id) {
    view::services().settings().asTemp().setSelectAllianceMemId(id);
    return pop<AllianceMemberDetail>("view_AllianceMemberDetail");
  }
  std::shared_ptr<AllianceChangePosition> change(uint32_t id) {
    view::services().settings().asTemp().setSelectAllianceMemId(id);
    return pop<AllianceChangePosition>("view_allianceChangePosition");
  }
  void choose(const AllianceChangePosition& w, uint32_t post) { tapOn(*w.choice(post)); }
  std::optional<model::AllianceMemModel> memberOf(uint32_t id) {
    return view::services().info().alliance().members().getItem("id", rt::Value(static_cast<double>(id)));
  }
};

TEST_F(AllianceMemberDetailTest, OfficerButtonsFollowThePostAndTheExpulsionItsRightAndSeniority) {
  expectErrorLine("框架 Error 模块");  // the comparison is another feature's item
  expectErrorLine("[事件桥:弹出窗口]获取失败");
  joinGuild(2, {member(7, 7, "Boss")});
  auto w = details(7);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(shows(*layerOf(*w), "name", "GVATXT0010", {rt::Value("[President]Boss")}));
  EXPECT_FALSE(w->button("change")->enabled());
  EXPECT_FALSE(w->button("expel")->enabled());
  tapOn(*w->button("expel"));
  EXPECT_TRUE(prompts.empty());  // a disabled button ignores taps
  tapOn(*w->button("compare"));
  EXPECT_EQ(view::services().settings().asTemp().ComparePlayerID(), 7u);
  EXPECT_TRUE(saw("场景.弹出窗口:view_ZhenRongCompare"));
  sends.clear();  // the comparison asks for the other player's line-up; the expulsions below send nothing

  struct Case {
    uint32_t own, target;
    bool confirmation;
  } cases[] = {{3, 1, false},   // an elite whose row has no expel right
               {6, 7, false},   // a vice-president against the president
               {6, 6, false},   // and against another vice-president
               {6, 5, true}};
  for (const auto& c : cases) {
    close(w);
    view::services().info().alliance().members().delAll();
    joinGuild(c.own, {member(40, c.target, "Target")});
    w = details(40);
    tapOn(*w->button("expel"));
    EXPECT_EQ(prompted("allianceKick"), c.confirmation) << c.own << " on " << c.target;
    EXPECT_EQ(prompted("alliancePowerNotEnough"), !c.confirmation) << c.own << " on " << c.target;
  }
  EXPECT_TRUE(shows(*layerOf(*w), "name", "GVATXT0010", {rt::Value("Target")}));  // post 5 has no row: no brackets
  EXPECT_TRUE(sends.empty());
  int notices = 0;
  frame::g::event().addEventBridge(rt::Value(probe), "公会成员列表数据更新", rt::makeFunction([&](rt::Args args) {
    ++notices;
    EXPECT_EQ(args.empty() ? 0.0 : args[0].toNumber(), 40.0);  // the list takes that row alone out
    return rt::Value();
  })).release();
  confirm("allianceKick", 0);
  ASSERT_NE(sends.back().as<net::CS_PACK_KICKED_OUT_GUILD_RQ>(), nullptr);
  EXPECT_EQ(sends.back().as<net::CS_PACK_KICKED_OUT_GUILD_RQ>()->miUserId, 40u);
  EXPECT_EQ(sends.back().flags.repeat, 0u);
  answer(net::SC_PACK_KICKED_OUT_GUILD_RS{});
  EXPECT_FALSE(memberOf(40));
  EXPECT_EQ(view::services().info().alliance().count(), 1u);  // the count kept with the list
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(wasClosed(w));
}

TEST_F(AllianceMemberDetailTest, FriendsAndMessagesGoByTheFriendRoad) {
  joinGuild(7, {member(40, 1, "Ann")});
  auto w = details(40);
  tapOn(*w->button("befriend"));
  ASSERT_NE(sends.back().as<net::CS_PACK_PLAYER_ADD_FRIEND_RQ>(), nullptr);
  EXPECT_EQ(sends.back().flags.repeat, 0u);
  answer(refusal<net::SC_PACK_PLAYER_ADD_FRIEND_RS>(0x80004E76u));
  EXPECT_EQ(recorder->socketErrors, std::vector<uint32_t>{0x80004E76u});  // the server's text, not the guild prompt
  EXPECT_FALSE(prompted("allianceBeKick"));
  int added = 0;
  frame::g::event().addEventBridge(rt::Value(probe), "AddFriends_event", rt::makeFunction([&](rt::Args) {
    ++added;
    return rt::Value();
  })).release();
  tapOn(*w->button("befriend"));
  net::SC_PACK_PLAYER_ADD_FRIEND_RS rs;
  rs.miFirendData->miFriendID = 40;
  rs.miFirendData->mstrName = "Ann";
  answer(rs);
  EXPECT_TRUE(view::services().info().friendList().getItem("id", rt::Value(40.0)).has_value());
  EXPECT_EQ(added, 1);
  EXPECT_TRUE(prompted("addFriendOk"));

  const size_t before = sends.size();
  tapOn(*w->button("send"));  // the placeholder: nothing
  view::testing::named<rt::TextField>(*w, "message")->setText("");
  tapOn(*w->button("send"));
  lib::RegExpStr::addPingBiLib("坏");
  view::testing::named<rt::TextField>(*w, "message")->setText("坏话");
  tapOn(*w->button("send"));
  EXPECT_TRUE(prompted("pngbizi"));
  EXPECT_EQ(view::testing::named<rt::TextField>(*w, "message")->text(), "坏话");
  EXPECT_EQ(sends.size(), before);
  view::testing::named<rt::TextField>(*w, "message")->setText("hello <b>");
  tapOn(*w->button("send"));
  ASSERT_EQ(sends.size(), before + 1);
  auto message = sends.back().as<net::CS_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RQ>();
  EXPECT_EQ(message->miReceiverID, 40u);
  EXPECT_EQ(message->mstrMessage, "hello <b>");
  answer(net::SC_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RS{});
  EXPECT_EQ(recorder->toasts, std::vector<std::string>{"GGTIP0017"});
  EXPECT_EQ(view::testing::named<rt::TextField>(*w, "message")->text(), "");
}

TEST_F(AllianceMemberDetailTest, AMemberWhoLeftCannotBeActedOn) {
  joinGuild(7, {});
  auto w = details(99);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(layerOf(*w)->getChildByName("name"), nullptr);
  EXPECT_FALSE(w->button("change")->enabled());
  EXPECT_FALSE(w->button("expel")->enabled());
  close(w);
  auto c = change(99);
  tapOn(*view::testing::named(*c, "ok"));
  EXPECT_TRUE(sends.empty());
  EXPECT_TRUE(prompts.empty());
}

TEST_F(AllianceMemberDetailTest, ThePostChangeTestsSameQuotaAndSeniorityInOrder) {
  // Level 2 quotas: vice-president 1, controller 2, elite 2.
  joinGuild(5, {member(40, 1, "Ann"), member(41, 3), member(42, 3), member(43, 5)});
  auto w = change(40);
  EXPECT_EQ(w->position(), 1u);
  EXPECT_TRUE(w->choice(1)->checked());
  tapOn(*view::testing::named(*w, "ok"));
  EXPECT_TRUE(prompted("alliancePostSame"));  // the trainee's own post, chosen at first
  choose(*w, 3);
  EXPECT_FALSE(w->choice(1)->checked());
  EXPECT_TRUE(w->choice(3)->checked());
  EXPECT_EQ(w->position(), 3u);
  tapOn(*view::testing::named(*w, "ok"));
  EXPECT_TRUE(prompted("alliancePostFull"));  // two elites of two
  choose(*w, 7);
  tapOn(*view::testing::named(*w, "ok"));
  EXPECT_TRUE(prompted("alliancePowerNotEnough"));  // the presidency is the president's to give
  EXPECT_TRUE(sends.empty());
  choose(*w, 6);
  tapOn(*view::testing::named(*w, "ok"));
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends.back().as<net::CS_PACK_GUILD_ADJUST_POSITION_RQ>();
  EXPECT_EQ(rq->miUserId, 40u);
  EXPECT_EQ(rq->miUserPost, 6u);
  EXPECT_EQ(sends.back().flags.repeat, 0u);
  std::vector<double> named;  // the member each notice names: the list moves that row alone
  frame::g::event().addEventBridge(rt::Value(probe), "公会成员列表数据更新", rt::makeFunction([&](rt::Args args) {
    named.push_back(args.empty() ? 0.0 : args[0].toNumber());
    return rt::Value();
  })).release();
  answer(net::SC_PACK_GUILD_ADJUST_POSITION_RS{});
  EXPECT_EQ(named, std::vector<double>{40.0});
  EXPECT_EQ(memberOf(40)->post(), 6u);
  EXPECT_EQ(view::services().info().alliance().viceLeaderName(), "Ann");
  confirm("alliancePostChangeOk");
  EXPECT_TRUE(wasClosed(w));
  EXPECT_TRUE(saw("场景.弹出窗口:view_AllianceMemberDetail"));

  w = change(43);  // a controller like the player
  choose(*w, 2);
  tapOn(*view::testing::named(*w, "ok"));
  EXPECT_TRUE(prompted("alliancePowerNotEnough"));

  view::services().info().alliance().me().setPost(7);
  w = change(40);  // moving the vice-president away empties the name
  choose(*w, 2);
  tapOn(*view::testing::named(*w, "ok"));
  answer(net::SC_PACK_GUILD_ADJUST_POSITION_RS{});
  EXPECT_EQ(view::services().info().alliance().viceLeaderName(), "");
}

TEST_F(AllianceMemberDetailTest, AbdicationAndARefusalsPosts) {
  joinGuild(7, {member(40, 3, "Ann")});
  auto own = view::services().info().alliance();
  own.members().getItem("id", rt::Value(40.0))->setHeadId(1234);
  auto w = change(40);
  choose(*w, 2);
  tapOn(*view::testing::named(*w, "ok"));
  net::SC_PACK_GUILD_ADJUST_POSITION_RS refused;
  refused.miResult = 0x80003333u;
  refused.miOnselfPost = 2;
  refused.miTargetPost = 4;
  answer(refused);
  EXPECT_EQ(own.me().post(), 2u);  // the server's posts
  EXPECT_EQ(memberOf(40)->post(), 4u);
  EXPECT_EQ(recorder->socketErrors, std::vector<uint32_t>{0x80003333u});
  EXPECT_FALSE(wasClosed(w));
  // A refusal that carries only its code keeps the posts: a 0 would read as out of the guild.
  expectErrorLine("解二进制包readByte出错");
  own.me().setPost(7);
  memberOf(40)->setPost(3);
  choose(*w, 2);
  tapOn(*view::testing::named(*w, "ok"));
  answerCut(refused, 4);
  EXPECT_EQ(own.me().post(), 7u);
  EXPECT_EQ(memberOf(40)->post(), 3u);
  EXPECT_EQ(recorder->socketErrors, (std::vector<uint32_t>{0x80003333u, 0x80003333u}));

  own.me().setPost(7);
  choose(*w, 7);
  tapOn(*view::testing::named(*w, "ok"));
  ASSERT_NE(sends.back().as<net::CS_PACK_GUILD_ABDICATE_RQ>(), nullptr);
  EXPECT_EQ(sends.back().flags.repeat, 0u);
  net::SC_PACK_GUILD_ABDICATE_RS rs;
  rs.miPost = 6;
  answer(rs);
  EXPECT_EQ(own.me().post(), 6u);
  EXPECT_EQ(memberOf(1)->post(), 6u);
  EXPECT_EQ(memberOf(40)->post(), 7u);
  EXPECT_EQ(own.leaderId(), 40u);
  EXPECT_EQ(own.leaderName(), "Ann");
  EXPECT_EQ(own.leaderCardId(), 1234u);
  EXPECT_EQ(own.viceLeaderName(), "Me");
  confirm("allianceLeaderChangeOk");
  EXPECT_TRUE(wasClosed(w));
}

}  // namespace
}  // namespace view::alliance

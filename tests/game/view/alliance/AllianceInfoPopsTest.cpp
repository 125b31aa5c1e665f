// The information pop-up and the pop-ups it leads to, on the main stage: texts at the top level and without
// a vice-president, the rights and cool-downs of its buttons, the dismissal kept with the reply, the upgrade
// at exactly the cost, the fund distribution's remaining funds and request bytes, and the announcement
// editor's placeholder, banned words and notice. A PNG of the information pop-up with pixel probes.

#include "game/view/alliance/AllianceAnnouncePop.h"
#include "game/view/alliance/AllianceGoldSend.h"
#include "game/view/alliance/AllianceInfoPop.h"
#include "game/view/alliance/AllianceUpgradePop.h"

#include <gtest/gtest.h>

#include "game/net/guild.h"
#include "lib/util/StringReplace.h"
#include "tests/game/view/alliance/GuildFixture.h"
#include "tests/support/Widgets.h"

namespace view::alliance {
namespace {

namespace net = game::net;

constexpr uint32_t kWindowColour = 0xFF603020;

// Each test starts with the player in a guild of five and opens a window through pop(). Taps put
// requests in sends, answer() plays the server's reply, and prompts and scene calls are recorded
// for prompted() and saw(). The guild from view::services() is shared with the windows, so tests
// set up a case by changing it in place.
class AllianceInfoPopsTest : public testing::GuildFixture {
 protected:
  AllianceInfoPopsTest() {
    art["art/tanchu_bg.png"] = {560, 400, kWindowColour};
    useTexts({{"GVATI0008", "Guild"}, {"GVATXT0042", "%s"}, {"GVATXT0066", "%s"}, {"GVATXT0041", "%s"}, {"GVATXT0040", "%s"},
              {"GVATXT0065", "none"}, {"GVATXT0039", "%s"}, {"GVATXT0038", "%s/%s"}, {"GVATXT0037", "%s"},
              {"GVATXT0036", "%s"}, {"GVATXT0035", "%s/%s"}, {"GVATXT0034", "%s/%s"}, {"GVATXT0033", "%s/%s"},
              {"GVATXT0032", "%s"}, {"GVATXT0031", "%s"}, {"GVATXT0030", "%s/%s"}, {"GVATXT0029", "tickets"},
              {"GVATXT0086", "%s:%s"}, {"GVATXT0027", "%s %s:%s"}, {"GVABT0033", "Upgrade"}, {"GVABT0034", "Share"},
              {"GVABT0020", "Dismiss"}, {"GVABT0021", "Keep"}, {"GVATI0018", "Upgrade"}, {"GVATXT0043", "%s %s"},
              {"GVATXT0075", "%s"}, {"GVATXT0044", "Compare"}, {"GVATXT0046", "%s"}, {"GVATXT0047", "%s!"},
              {"GVSBT0001", "Go"}, {"GVATI0020", "Share"}, {"GVATXT0053", "%s"}, {"GVABT0035", "Send"},
              {"GVATI0011", "Notice"}, {"GVATXT0010", "%s"}, {"GVATXT0008", "say something"}, {"GVATXT0004", "%s/%s"},
              {"GVABT0031", "OK"}});
    // The player holds post 7, the president. member() takes an id and a post: two hold 5
    // (controllers), one holds 3 (elite) and one holds 1 (trainee). The counts and sums in the
    // tests rest on this.
    joinGuild(7, {member(2, 5), member(3, 5), member(4, 3), member(5, 1)});
    // The banned words are kept outside the fixture object, and a test here adds one. Clearing
    // them before and after each test keeps that word out of the others.
    lib::RegExpStr::resetForTesting();
  }
  ~AllianceInfoPopsTest() override { lib::RegExpStr::resetForTesting(); }
  std::shared_ptr<AllianceInfoPop> info() { return pop<AllianceInfoPop>("view_allianceInfoPop"); }
  // When the button is missing, the ASSERT leaves only this helper: the failure is recorded, but
  // the calling test goes on with its next line.
  void tapButton(const AllianceInfoPop& w, std::string_view name) {
    auto b = w.button(name);
    ASSERT_NE(b, nullptr) << name;
    tapOn(*b);
  }
  static bool dismissLabel(const AllianceInfoPop& w, const char* label) {
    auto b = w.button("dismiss");
    return b && b->label() && b->label()->textField()->text() == label;
  }
};

TEST_F(AllianceInfoPopsTest, TheInformationShowsCountsAgainstQuotasAndAPng) {
  auto own = view::services().info().alliance();
  own.setLevel(3);  // the top level: no cost
  own.setFightCount(5);
  // goldCD counts the seconds since the last distribution. The wait is 259200 (72 hours), so
  // 300000 lies past it and leaves no count-down to show.
  own.setGoldCD(300000);
  auto w = info();
  ASSERT_NE(w, nullptr);
  auto layer = layerOf(*w);
  ASSERT_NE(layer, nullptr);
  const auto& l = *layer;
  EXPECT_TRUE(shows(l, "cost", "GVATXT0040", {rt::Value("none")}));
  EXPECT_TRUE(shows(l, "vicePresident", "GVATXT0036", {rt::Value("none")}));
  // The count comes first, then the quota: two members hold post 5 against a quota of 0, and
  // nobody is a hall master against 3.
  EXPECT_TRUE(shows(l, "controllers", "GVATXT0035", {rt::Value(2.0), rt::Value(0.0)}));
  EXPECT_TRUE(shows(l, "hallMasters", "GVATXT0034", {rt::Value(0.0), rt::Value(3.0)}));
  EXPECT_TRUE(shows(l, "trainees", "GVATXT0031", {rt::Value(1.0)}));
  EXPECT_TRUE(shows(l, "tickets", "GVATXT0030", {rt::Value(5.0), rt::Value(3.0)}));  // above the maximum, unchanged
  EXPECT_EQ(l.getChildByName("countDown"), nullptr);  // cool-down passed, no dismissal

  auto& r = snap("guild_info.png");
  const rt::Rectangle box = w->getBounds(stage.get());
  auto rgb = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
  EXPECT_EQ(rgb(box.x + 280, box.y + 500), kWindowColour & 0xFFFFFF);
  EXPECT_NE(rgb(box.x - 5, box.y + 500), kWindowColour & 0xFFFFFF);  // the veil beside the panel

  tapButton(*w, "upgrade");
  EXPECT_TRUE(prompted("allianceLvMax"));
  EXPECT_TRUE(sends.empty());
}

TEST_F(AllianceInfoPopsTest, ButtonsTestTheRightFirstThenTheCoolDowns) {
  auto own = view::services().info().alliance();
  own.me().setPost(3);  // an elite's row grants none of the three
  auto w = info();
  for (const char* b : {"upgrade", "distribute", "dismiss"}) {
    // Without this, the prompt left by the previous button would satisfy the check for the next
    // one.
    prompts.clear();
    tapButton(*w, b);
    EXPECT_TRUE(prompted("alliancePowerNotEnough")) << b;
  }
  own.me().setPost(7);
  // The wait must be exceeded, not just reached: 259200 is still refused and 259201 passes. The
  // second value is set with the window open, so the tap reads the current figure, not one kept
  // from opening.
  own.setGoldCD(259200);
  close(w);
  w = info();
  tapButton(*w, "distribute");
  EXPECT_TRUE(prompted("allianceGoldSendCD"));
  own.setGoldCD(259201);
  tapButton(*w, "distribute");
  EXPECT_TRUE(wasClosed(w));
  EXPECT_TRUE(saw("场景.弹出窗口:view_allianceGoldSend"));
  EXPECT_TRUE(sends.empty());
}

TEST_F(AllianceInfoPopsTest, TheDismissalFollowsTheServersReply) {
  auto own = view::services().info().alliance();
  // Leaves 90061 seconds of the distribution's wait: 86400 + 3600 + 60 + 1, which the last
  // count-down of this test shows as 1 day, 1 hour and 1 minute.
  own.setGoldCD(259200 - 90061);
  auto w = info();
  tapButton(*w, "dismiss");
  EXPECT_TRUE(prompted("allianceDestroy"));  // others are members
  EXPECT_TRUE(sends.empty());
  own.members().delAll();
  own.setCount(1);
  tapButton(*w, "dismiss");
  ASSERT_NE(sends.back().as<net::CS_PACK_GUILD_DISMISS_RQ>(), nullptr);
  EXPECT_EQ(sends.back().flags.repeat, 0u);
  // A refusal changes nothing: the time stays at 259200, the value that stands for no running
  // dismissal, and the button keeps its label, so the same request can go out again.
  answer(refusal<net::SC_PACK_GUILD_DISMISS_RS>(0x80001111u));
  EXPECT_EQ(own.dismissTime(), 259200u);
  EXPECT_TRUE(dismissLabel(*w, "Dismiss"));
  tapButton(*w, "dismiss");  // the same request again
  answer(net::SC_PACK_GUILD_DISMISS_RS{});
  EXPECT_EQ(own.dismissTime(), 0u);  // at the reply, before any confirmation
  ASSERT_TRUE(prompted("destroyAllianceOk"));
  // With no time elapsed the whole 259200 seconds are left, and 259200 / 3600 = 72 hours.
  EXPECT_EQ(prompts.back().second.at(0).toNumber(), 72);
  // While a dismissal runs, its count-down takes the place of the distribution's, whose wait is
  // also unfinished here and comes back into view after the cancel.
  EXPECT_TRUE(shows(*layerOf(*w), "countDown", "GVATXT0086", {rt::Value(72.0), rt::Value(0.0)}));
  EXPECT_TRUE(dismissLabel(*w, "Keep"));

  own.setCount(3);  // a running dismissal is cancelled whatever the count
  tapButton(*w, "dismiss");
  ASSERT_NE(sends.back().as<net::CS_PACK_GUILD_DISMISS_CANCEL_RQ>(), nullptr);
  answer(net::SC_PACK_GUILD_DISMISS_CANCEL_RS{});
  EXPECT_EQ(own.dismissTime(), 259200u);
  EXPECT_TRUE(prompted("cancelDestroyAllianceOk"));
  // Now the distribution's cool-down.
  EXPECT_TRUE(shows(*layerOf(*w), "countDown", "GVATXT0027", {rt::Value(1.0), rt::Value(1.0), rt::Value(1.0)}));
  EXPECT_TRUE(dismissLabel(*w, "Dismiss"));
}

TEST_F(AllianceInfoPopsTest, TheUpgradeCostsTheLevelLeftAndReturnsToTheInformation) {
  auto own = view::services().info().alliance();
  // One short of the cost of 1000, so the tap stops at the prompt. With exactly 1000 the request
  // goes out: the funds may be spent down to nothing.
  own.setGold(999);
  auto w = pop<AllianceUpgradePop>("view_allianceUpgradePop");
  ASSERT_NE(w, nullptr);
  // The key tells the two kinds of row apart: GVATXT0047 for a value the next level changes,
  // GVATXT0046 for one that stays the same.
  EXPECT_TRUE(shows(*layerOf(*w), "compare0Next", "GVATXT0047", {rt::Value(40.0)}));  // members change
  EXPECT_TRUE(shows(*layerOf(*w), "compare2Next", "GVATXT0046", {rt::Value(2.0)}));   // elites stay
  EXPECT_NE(layerOf(*w)->getChildByName("lottery"), nullptr);
  tapOn(*view::testing::named(*w, "upgrade"));
  EXPECT_TRUE(prompted("allianceGoldNotEnough"));
  EXPECT_TRUE(sends.empty());
  own.setGold(1000);  // exactly the cost
  tapOn(*view::testing::named(*w, "upgrade"));
  ASSERT_NE(sends.back().as<net::CS_PACK_GUILD_UPGRADE_RQ>(), nullptr);
  EXPECT_EQ(sends.back().flags.repeat, 0u);
  int changed = 0;
  // Counts the notice that the guild has changed. One reply must raise it once, although both the
  // level and the funds change.
  frame::g::event().addEventBridge(rt::Value(probe), "帮派信息变化", rt::makeFunction([&](rt::Args) {
    ++changed;
    return rt::Value();
  })).release();
  // The reply is left at its defaults, so the new state is worked out on this side: level 2
  // becomes 3, and 1000 - 1000 leaves 0.
  answer(net::SC_PACK_GUILD_UPGRADE_RS{});
  EXPECT_EQ(own.level(), 3u);
  EXPECT_EQ(own.gold(), 0u);
  EXPECT_EQ(changed, 1);
  confirm("allianceUpgradeOk");
  EXPECT_TRUE(wasClosed(w));
  EXPECT_TRUE(saw("场景.弹出窗口:view_allianceInfoPop"));
}

TEST_F(AllianceInfoPopsTest, TheDistributionSpendsNoMoreThanTheFundsAndSendsEightSlots) {
  auto own = view::services().info().alliance();
  own.setGold(1000);
  own.me().setMoney(5);
  auto w = pop<AllianceGoldSend>("view_allianceGoldSend");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->remaining(), 1000);
  EXPECT_EQ(view::testing::named<rt::TextField>(*w, "amount7")->text(), "0");
  EXPECT_EQ(view::testing::named<rt::TextField>(*w, "amount7")->maxChars(), 7);
  // Holders: president 1 (the player), controllers 2, elite 1, trainee 1.
  view::testing::named<rt::TextField>(*w, "amount7")->setText("100");
  view::testing::named<rt::TextField>(*w, "amount5")->setText("300");
  view::testing::named<rt::TextField>(*w, "amount2")->setText("55");  // no holders: costs nothing, still sent
  view::testing::named<rt::TextField>(*w, "amount1")->setText("");    // empty counts 0
  // An amount is paid to every holder of its post: 100 x 1 + 300 x 2 + 301 x 1 = 1001, one more
  // than the funds. With 300 here the sum is 1000 and 0 remains, which is allowed.
  view::testing::named<rt::TextField>(*w, "amount3")->setText("301");
  tapOn(*view::testing::named(*w, "send"));
  EXPECT_EQ(w->remaining(), -1);
  EXPECT_TRUE(prompted("allianceAssignErr"));
  EXPECT_TRUE(sends.empty());
  view::testing::named<rt::TextField>(*w, "amount3")->setText("300");
  tapOn(*view::testing::named(*w, "send"));
  EXPECT_EQ(w->remaining(), 0);
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends.back().flags.repeat, 0u);
  auto bytes = sends.back().request->getByte();
  ASSERT_TRUE(bytes.ok());
  auto& b = *bytes.value();
  // The index is the post code, so a post without an amount still takes its slot as 0; leaving one
  // out would shift the others. A leading count byte and eight 32-bit amounts make 1 + 4 x 8 = 33
  // bytes.
  const std::vector<uint32_t> slots = {0, 0, 55, 300, 0, 300, 0, 100};  // by post code
  ASSERT_EQ(b.length(), 1u + 4 * slots.size());
  b.setPosition(0);
  EXPECT_EQ(b.readUnsignedByte(), 8u);
  for (uint32_t v : slots) EXPECT_EQ(b.readUnsignedInt(), v);

  net::SC_PACK_GUILD_MONEY_DISTRIBUTION_RS refused;
  refused.miResult = 0x80002222u;
  refused.miGuildMoney = 800;
  answer(refused);
  EXPECT_EQ(own.gold(), 800u);  // the funds follow the reply, refused or not
  EXPECT_EQ(own.me().money(), 5u);
  // The same amounts still need 1000 while the funds are now 800: 800 - 1000 = -200, so nothing is
  // sent.
  tapOn(*view::testing::named(*w, "send"));  // the remaining funds are computed anew
  EXPECT_TRUE(prompted("allianceAssignErr"));
  EXPECT_EQ(sends.size(), 1u);
  // 100 + 600 + 100 = 800, exactly the funds that are left.
  view::testing::named<rt::TextField>(*w, "amount3")->setText("100");
  // A refusal that carries only its code leaves the funds as they were, not at 0.
  expectErrorLine("解二进制包readByte出错");
  tapOn(*view::testing::named(*w, "send"));
  ASSERT_EQ(sends.size(), 2u);
  refused.miGuildMoney = 0;
  // Only the first four bytes arrive, the 32-bit result code. Reading on for the funds runs off
  // the end, which the expected error line reports.
  answerCut(refused, 4);
  EXPECT_EQ(own.gold(), 800u);
  tapOn(*view::testing::named(*w, "send"));
  net::SC_PACK_GUILD_MONEY_DISTRIBUTION_RS ok;
  ok.miGuildMoney = 0;
  own.setGoldCD(400000);
  answer(ok);
  EXPECT_EQ(own.gold(), 0u);
  EXPECT_EQ(own.me().money(), 105u);  // the president's amount
  EXPECT_EQ(own.goldCD(), 0u);
  confirm("allianceAssignOk");
  EXPECT_TRUE(wasClosed(w));
  EXPECT_TRUE(saw("场景.弹出窗口:view_allianceInfoPop"));
}

TEST_F(AllianceInfoPopsTest, TheAnnouncementEditorSendsThePlainTextAndTellsTheHub) {
  auto own = view::services().info().alliance();
  int notices = 0;
  frame::g::event().addEventBridge(rt::Value(probe), "公会公告数据更新", rt::makeFunction([&](rt::Args) {
    ++notices;
    return rt::Value();
  })).release();
  auto w = pop<AllianceAnnouncePop>("view_allianceAnnouncePop");
  ASSERT_NE(w, nullptr);
  auto input = view::testing::named<rt::TextField>(*w, "announcement");
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->text(), "");  // an empty announcement shows an empty input
  EXPECT_TRUE(shows(*input->parent()->parent(), "counter", "GVATXT0004", {rt::Value(100.0), rt::Value(100.0)}));
  // Losing the focus while empty is what brings in the placeholder; before that, the freshly
  // opened input is really empty.
  stage->setFocus(input);
  stage->setFocus(nullptr);
  EXPECT_EQ(input->text(), "say something");  // the placeholder, sent as nothing
  tapOn(*view::testing::named(*w, "ok"));
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends.back().as<net::CS_PACK_MODIFY_GUILD_ANNOUNCEMENT_RQ>()->miStr, "");
  EXPECT_EQ(sends.back().flags.repeat, 0u);
  giveUp<net::CS_PACK_MODIFY_GUILD_ANNOUNCEMENT_RQ>();  // that one never reaches the server

  lib::RegExpStr::addPingBiLib("坏");
  // The banned word stands between tags, so the check has to find it inside marked-up text. The
  // tap then prompts and sends nothing.
  input->setText("好<b>坏</b>");
  tapOn(*view::testing::named(*w, "ok"));
  EXPECT_TRUE(prompted("pngbizi"));
  EXPECT_EQ(sends.size(), 1u);
  input->setText("<b>All</b> 帮众 😀");
  advanceWithFrames(view::kSecondTapMs + 100);  // typed anew: a press of its own, not the rest of a double tap
  tapOn(*view::testing::named(*w, "ok"));
  ASSERT_EQ(sends.size(), 2u);
  answer(net::SC_PACK_MODIFY_GUILD_ANNOUNCEMENT_RS{});
  EXPECT_EQ(own.announcement(), "<b>All</b> 帮众 😀");
  // One notice for two requests: the first was given up without a reply, and the notice comes with
  // the accepted reply.
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(prompted("annChangeOk"));
  EXPECT_TRUE(wasClosed(w));
}

}  // namespace
}  // namespace view::alliance

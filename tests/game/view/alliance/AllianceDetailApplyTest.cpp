// The lobby's details and application windows on the main stage: the fields and the action by standing, the
// apply checks in order, the withdrawal with its prompt and notice, the application's declaration (default
// sent as "", banned words, 100 code units with wide characters) and what a success keeps.

#include "game/view/alliance/AllianceApply.h"
#include "game/view/alliance/AllianceDetail.h"

#include <gtest/gtest.h>

#include "game/net/guild.h"
#include "game/view/alliance/AllianceLobby.h"
#include "lib/util/StringReplace.h"
#include "tests/game/view/alliance/GuildFixture.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapText.h"

namespace view::alliance {
namespace {

namespace net = game::net;

// Model state comes first, then the window: pick and applyTo write into the shared services, and
// the tests pop a window that finds its guild there. The apply checks read that state again at
// each press, so a test can change it under an open window.
class AllianceDetailApplyTest : public testing::GuildFixture {
 protected:
  AllianceDetailApplyTest() {
    // Most templates are little more than their placeholders, so an expected text is just the
    // arguments a window passed in. The three action labels differ, which lets a test tell the
    // guild's standing from the button alone.
    useTexts({{"GVATI0008", "Details"}, {"GVATXT0010", "%s"}, {"GVATXT0064", "(dissolving)"}, {"GVATXT0011", "Lv%s"},
              {"GVATXT0012", "Id %s"}, {"GVATXT1013", "Leader %s"}, {"GVATXT1014", "Rank %s"}, {"GVATXT0083", "none"},
              {"GVATXT1015", "%s/%s"}, {"GVATXT0016", "Notice"}, {"GVATXT0017", "%s"}, {"GVABT1002", "Close"},
              {"GVABT0007", "Withdraw"}, {"GVABT0006", "Apply"}, {"GVATI0006", "Apply"}, {"GVATXT0018", "Take me"},
              {"GVATXT0004", "%s/%s"}, {"GVABT0008", "Send"}});
    // Banned words are added through static calls and would outlive a test, so the list is reset
    // here and again in the destructor.
    lib::RegExpStr::resetForTesting();
  }
  ~AllianceDetailApplyTest() override { lib::RegExpStr::resetForTesting(); }
  // A guild of the join list, selected as the join list selects it.
  model::AllianceModel pick(uint32_t id, uint32_t dismissTime = 259200, uint32_t rank = 0) {
    net::Stru_CL_GUILD_DATA g;
    g.miGuildid = id;
    // The markup in the name and announcement is deliberate: the tests expect both to appear
    // literally, tags included.
    g.miGuildName = "G<b>" + std::to_string(id);
    g.miGuildLv = 2;
    g.miGuildRank = static_cast<uint16_t>(rank);
    g.miGuildMemberCount = 4;
    // The default of 259200 counts as a guild that is not dissolving; one less, 259199, brings the
    // "(dissolving)" suffix and the allianceDismiss refusal.
    g.miGuildDissolutionTime = dismissTime;
    g.miGuildAnnouncement = "<font color='#ff0000'>hi</font>";
    view::services().info().allianceJoins().addItem(listingCopy(g));
    // The windows are popped by name alone, so this selection is what tells them which guild to
    // show.
    auto temp = view::services().settings().asTemp();
    temp.setSelectAllianceId(id);
    temp.setSelectAllianceType(1);
    return *view::services().info().allianceJoins().getItem("id", rt::Value(static_cast<double>(id)));
  }
  // A record holding nothing but the id is enough for the guild to count as applied for.
  void applyTo(uint32_t id) {
    model::AllianceModel g;
    g.setId(id);
    view::services().info().allianceApplys().addItem(g);
  }
  // Compares the counter's bitmap with one requested for the same text and arguments, so it relies
  // on equal requests yielding the same bitmap. A missing counter gives false rather than a crash.
  static bool counts(const AllianceApply& w, double left) {
    auto counter = view::testing::named<ui::BitmapText>(w, "counter");
    return counter && counter->bitmapData() ==
                          ui::language().getBitmapField("GVATXT0004", {rt::Value(left), rt::Value(100.0)})->bitmapData();
  }
};

TEST_F(AllianceDetailApplyTest, DetailsShowTheFieldsAndTheActionThatFitsTheStanding) {
  pick(101, 259199, 0);
  auto w = pop<AllianceDetail>("view_AllianceDetail");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(shows(*layerOf(*w), "name", "GVATXT0010", {rt::Value("G<b>101(dissolving)")}));
  EXPECT_TRUE(shows(*layerOf(*w), "rank", "GVATXT1014", {rt::Value("none")}));
  // The rank of 0 must be replaced by the "none" text, not drawn as a number.
  EXPECT_FALSE(shows(*layerOf(*w), "rank", "GVATXT1014", {rt::Value(0.0)}));
  EXPECT_TRUE(shows(*layerOf(*w), "members", "GVATXT1015", {rt::Value(4.0), rt::Value(30.0)}));
  auto note = std::dynamic_pointer_cast<rt::TextField>(layerOf(*w)->getChildByName("announcement"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), "<font color='#ff0000'>hi</font>");  // another player's text, shown as typed
  EXPECT_EQ(view::testing::named<components::DisplayButton>(*w, "action")->name(), "action");

  // The first case sets both flags, which shows that membership outranks an application. The free
  // player comes last because the press after the loop uses the window that case leaves open.
  struct Case {
    bool inGuild, applied;
    const char* label;
  } cases[] = {{true, true, "Close"}, {false, true, "Withdraw"}, {false, false, "Apply"}};
  for (const auto& c : cases) {
    // The window is closed and popped anew for each case, after the applications are emptied and
    // the player's guild is set, so nothing carries over from the case before.
    close(w);
    view::services().info().allianceApplys().delAll();
    view::services().info().alliance().setId(c.inGuild ? 7 : 0);
    pick(102, 259200, 3);
    if (c.applied) applyTo(102);
    w = pop<AllianceDetail>("view_AllianceDetail");
    EXPECT_TRUE(shows(*layerOf(*w), "name", "GVATXT0010", {rt::Value("G<b>102")}));
    ASSERT_NE(view::testing::named<components::DisplayButton>(*w, "action")->label(), nullptr);
    EXPECT_EQ(view::testing::named<components::DisplayButton>(*w, "action")->label()->textField()->text(), c.label);
  }
  tapOn(*view::testing::named<components::DisplayButton>(*w, "action"));  // the apply action for a player free to apply
  EXPECT_TRUE(wasClosed(w));
  EXPECT_TRUE(saw("场景.弹出窗口:view_AllianceApply"));
}

TEST_F(AllianceDetailApplyTest, ApplyChecksRunInOrderAndAGuildMemberOnlyCloses) {
  // All three obstacles are set up at once: a dissolving guild, five applications and a recent
  // departure. Removing them one at a time reveals the next check, which proves their order.
  pick(101, 259199);
  for (uint32_t id = 1; id <= 5; ++id) applyTo(900 + id);
  view::services().info().alliance().me().setJoinCD(10);
  auto w = pop<AllianceDetail>("view_AllianceDetail");
  tapOn(*view::testing::named<components::DisplayButton>(*w, "action"));
  EXPECT_TRUE(prompted("allianceApplyFull"));
  // Drops the last of the ids 901 to 905; with four left, the limit no longer stops the press.
  view::services().info().allianceApplys().delItem("id", rt::Value(905.0));
  tapOn(*view::testing::named<components::DisplayButton>(*w, "action"));
  ASSERT_TRUE(prompted("allianceApplyCD"));
  EXPECT_EQ(prompts.back().second.at(0).toNumber(), 8);  // the whole period in hours
  // 28800 seconds are the 8 hours named in the prompt, and at that value the wait no longer
  // refuses the player.
  view::services().info().alliance().me().setJoinCD(28800);
  tapOn(*view::testing::named<components::DisplayButton>(*w, "action"));
  EXPECT_TRUE(prompted("allianceDismiss"));
  EXPECT_FALSE(wasClosed(w));
  EXPECT_TRUE(sends.empty());

  close(w);
  // The guild is still dissolving, yet a member's press raises no prompt: membership is settled
  // before the apply checks.
  view::services().info().alliance().setId(7);
  w = pop<AllianceDetail>("view_AllianceDetail");
  tapOn(*view::testing::named<components::DisplayButton>(*w, "action"));
  EXPECT_TRUE(wasClosed(w));
  EXPECT_TRUE(sends.empty());
  EXPECT_TRUE(prompts.empty());
}

TEST_F(AllianceDetailApplyTest, AWithdrawalIsConfirmedSentOnceAndRemovesTheApplicationOnSuccessOnly) {
  pick(101);
  applyTo(101);
  std::vector<std::string> notices;
  // The handler records the state of the list at the moment of the notice, so "removed" proves
  // that the record went before listeners were told.
  frame::g::event().addEventBridge(rt::Value(probe), "我的申请列表数据更新", rt::makeFunction([&](rt::Args) {
    notices.push_back(view::services().info().allianceApplys().getAll().empty() ? "removed" : "kept");
    return rt::Value();
  })).release();
  auto w = pop<AllianceDetail>("view_AllianceDetail");
  tapOn(*view::testing::named<components::DisplayButton>(*w, "action"));
  ASSERT_TRUE(prompted("allianceApplyCancel"));
  EXPECT_TRUE(sends.empty());
  confirm("allianceApplyCancel", 0);
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends.back().as<net::CS_PACK_PLAYER_DEL_GUILD_RQ>()->miGuildId, 101u);
  EXPECT_EQ(sends.back().flags.repeat, 0u);  // never re-sent on its own
  // A refusal must leave the application in place and raise no notice.
  answer(refusal<net::SC_PACK_PLAYER_DEL_GUILD_RS>(0x80004E76u));
  EXPECT_TRUE(prompted("allianceBeKick"));
  EXPECT_EQ(view::services().info().allianceApplys().getAll().size(), 1u);
  EXPECT_TRUE(notices.empty());

  // Confirms the same prompt again without a new tap, which sends a fresh request for the next
  // answer.
  confirm("allianceApplyCancel", 0);
  answer(net::SC_PACK_PLAYER_DEL_GUILD_RS{});
  EXPECT_TRUE(view::services().info().allianceApplys().getAll().empty());
  EXPECT_EQ(notices, std::vector<std::string>{"removed"});
  EXPECT_FALSE(wasClosed(w));  // until the prompt is confirmed
  confirm("allianceApplyCancelOk");
  EXPECT_TRUE(wasClosed(w));
}

TEST_F(AllianceDetailApplyTest, TheApplicationSendsTheDeclarationAndKeepsOneCopyOfTheGuild) {
  pick(101);
  auto w = pop<AllianceApply>("view_AllianceApply");
  ASSERT_NE(w, nullptr);
  // The default text "Take me" uses up none of the allowance; counted, it would leave 93.
  EXPECT_TRUE(counts(*w, 100));
  EXPECT_FALSE(counts(*w, 99));
  tapOn(*view::testing::named(*w, "send"));
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends.back().as<net::CS_PACK_PLAYER_ADD_GUILD_RQ>();
  EXPECT_EQ(rq->miGuildId, 101u);
  EXPECT_EQ(rq->miStr, "");  // the default declaration counts as empty
  EXPECT_EQ(sends.back().flags.repeat, 0u);
  answer(net::SC_PACK_PLAYER_ADD_GUILD_RS{});
  answerAgain(net::SC_PACK_PLAYER_ADD_GUILD_RS{});  // a second success adds no second record
  auto applys = view::services().info().allianceApplys().getAll();
  ASSERT_EQ(applys.size(), 1u);
  // The reply was empty, so the name and dissolution time kept here come from the selected guild.
  EXPECT_EQ(applys[0].name(), "G<b>101");
  EXPECT_EQ(applys[0].dismissTime(), 259200u);
  ASSERT_TRUE(prompted("allianceApplyOk"));
  confirm("allianceApplyOk");
  EXPECT_TRUE(wasClosed(w));

  // Added only now, so the first application above was checked without this word.
  lib::RegExpStr::addPingBiLib("坏词");
  w = pop<AllianceApply>("view_AllianceApply");
  view::testing::named<rt::TextField>(*w, "declaration")->setText("有坏词");
  tapOn(*view::testing::named(*w, "send"));
  EXPECT_TRUE(prompted("pngbizi"));
  // Still the one request from the first application: the banned word stopped the second before
  // sending.
  EXPECT_EQ(sends.size(), 1u);
  EXPECT_EQ(view::testing::named<rt::TextField>(*w, "declaration")->text(), "有坏词");
}

TEST_F(AllianceDetailApplyTest, TheDeclarationHoldsAtMostOneHundredCodeUnits) {
  pick(101);
  auto w = pop<AllianceApply>("view_AllianceApply");
  stage->setFocus(view::testing::named<rt::TextField>(*w, "declaration"));
  EXPECT_EQ(view::testing::named<rt::TextField>(*w, "declaration")->text(), "");  // the default goes on focus
  std::string wide;
  // Each character is one code unit but three bytes in UTF-8, so 98 of them leave 2; a count of
  // bytes would already stand at 294.
  for (int i = 0; i < 98; ++i) wide += "帮";
  stage->injectTextInput(wide);
  EXPECT_TRUE(counts(*w, 2));
  // The first brings the total from 98 to exactly 100, the second would make 102 and is dropped
  // whole, never cut in half.
  stage->injectTextInput("😀😀");  // two units each: only the first fits
  EXPECT_EQ(view::testing::named<rt::TextField>(*w, "declaration")->text(), wide + "😀");
  EXPECT_TRUE(counts(*w, 0));
  stage->injectKeyDown(13);  // Enter adds no line
  EXPECT_EQ(view::testing::named<rt::TextField>(*w, "declaration")->text(), wide + "😀");
}

}  // namespace
}  // namespace view::alliance

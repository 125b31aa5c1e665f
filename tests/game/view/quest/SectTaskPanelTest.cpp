// The sect and guild task chains as a player meets them: the start of the day's chain, a quiz answered right
// and wrong, a condition task claimed or followed, the chain's end, the guild-task purchase with its prices,
// and a PNG of the quiz view with pixel probes. The rules behind them are tested by tables.

#include "game/view/quest/SectTaskPanel.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "game/control/Scene.h"
#include "game/model/info_arena.h"
#include "game/model/info_guild.h"
#include "game/model/rules/progression/TaskChain.h"
#include "game/net/guild.h"
#include "game/view/components/GameAlert.h"
#include "game/view/mainstage/VXStage.h"
#include "tests/game/view/quest/QuestFixture.h"
#include "tests/support/Widgets.h"

namespace view::quest::testing {
namespace {

namespace net = game::net;
using view::testing::named;
using model::progression::ChainView;

constexpr uint32_t kPanelColour = 0xFF603020, kChosenColour = 0xFF20C020, kNotChosenColour = 0xFF202080;

// Holds two tasks that the tests chain together: 501 is a quiz and 502 has a silver condition and
// a reward class. A test sets the player's chain state, opens the panel, taps, and answers the
// recorded request with taskRs.
class SectTaskPanelTest : public QuestFixture {
 protected:
  SectTaskPanelTest() {
    stage->setColor(0x000000);
    art["art/sect_bg.png"] = {100, 100, kPanelColour};
    art["art/select_true.png"] = {40, 40, kChosenColour};
    art["art/select_false.png"] = {40, 40, kNotChosenColour};
    // The texts are kept short so that a test can compare whole labels. A text with %s shows its
    // value: the count label reads "1/20", and the shortened coin text turns 25000 into "20k",
    // from the value 2 and the "0k" behind it.
    useTexts({{"GGQ51008", "Sect"}, {"GGQ51009", "%s/%s"}, {"GGQ50001", "%s"}, {"GGQ50005", "%s"},
              {"GGQ50004", "OK"}, {"GGQ50002", "Go"}, {"GGQ50022", "Claim"}, {"GGQ50003", "Quit"},
              {"GGQ50009", "silver %s"}, {"GGQ50010", "silver %s done"}, {"GGQ60001", "%s"}, {"GGQ20011", "Silver"},
              {"GGQ51010", "Guild"}, {"GGQ51011", "left"}, {"GGQ51015", "used"}, {"GGL00011", "%s"},
              {"GGL00014", "%s0k"}, {"GGQ50019", "Back"}, {"GGQ51013", "%s %s %s"}, {"GGQ51016", " silver"},
              {"GGQ51018", "short"}, {"GGQ51012", "none"}, {"GGQ51014", "post"}, {"GGI70009", "Note"},
              {"GZD00007", "Cancel"}, {"GGQ20019", "more"}, {"GZA000642", "power"}, {"GZA000641", "Note"},
              {"GZD00009", "OK"}, {"GGTIP0022", "ok"}, {"400501", "Q"}, {"710001", "Right"}, {"710002", "W1"},
              {"710003", "W2"}, {"710000", "Who?"}});
    // What makes this task a quiz is answer_type 9, the question_id of the kejutiku row below. It
    // has no condition rows.
    rows.add("questInfo", {{"task_id", 501}, {"task_name", 400501}, {"play_id", 5}, {"task_dec", 410001},
                           {"answer_type", 9}});
    // The answers are text ids, and the id of the picked answer is also what the request sends
    // back, so the three must differ.
    rows.add("kejutiku", {{"question_id", 9}, {"question_des", 710000}, {"answer_right", 710001},
                          {"answer_wrong1", 710002}, {"answer_wrong2", 710003}});
    // A silver task with a reward class giving 6 power and some silver.
    rows.add("questInfo", {{"task_id", 502}, {"task_name", 400501}, {"play_id", 5}, {"task_dec", 410001}});
    // Of the two rows of task 502 only this one, with code 4 and a minimum of 5000, shows as a
    // condition line. The row with code 19 names the reward class, 7, in its maximum.
    sectRow(502, 4, 5000);
    sectRow(502, 19, 0, 7);
    // The way from a task to its rewards: class 7 together with level 10 finds gift 9100, and the
    // libao rows of that gift are the single rewards. At another player level this row would not
    // match.
    rows.add("jianglipipei", {{"award", 7}, {"level", 10}, {"gift_id", 9100}});
    view::services().info().user().setLevel(10);  // the reward class's level
    // Award type 15 is power. Its 6 points set the boundary in the test of the power cap: 234 + 6
    // = 240 may still be claimed, 235 + 6 = 241 may not.
    rows.add("libao", {{"gift_id", 9100}, {"award_type", 15}, {"award_value", 6}});
    rows.add("libao", {{"gift_id", 9100}, {"award_type", 4}, {"award_value", 300}});
    rows.add("libao", {{"gift_id", 9100}, {"award_type", 3}, {"award_value", 2}});
    // Records the module each switch asks for; a switch without arguments is kept as an empty
    // name, so it still counts as one.
    frame::g::event().addEventBridge(rt::Value(probe), "场景.切换模块", rt::makeFunction([this](rt::Args a) {
      switches.push_back(a.empty() ? "" : a[0].toString());
    })).release();
  }
  // Differs from the fixture's condition() in the sign, 2 instead of 0; the action type is fixed
  // at 2.
  void sectRow(int task, int code, int min, int max = 0) {
    rows.add("questCondition", {{"task_id", task}, {"action_type", 2}, {"sign", 2}, {"condition_type", code},
                                {"condition_value_min", min}, {"condition_value_max", max}});
  }
  // View 0 is the sect's chain and 1 the guild's. The panel is pushed by name alone, so the view
  // has to stand in indexTemp before the push. Each call pushes a new panel, and the result is
  // null if the pushed view is of another type.
  std::shared_ptr<SectTaskPanel> open(int view = 0) {
    view::services().info().indexTemp().setCur_task_view(view);
    auto d = std::dynamic_pointer_cast<SectTaskPanel>(push("view_sectTaskPanel"));
    settle();
    return d;
  }
  // The answers the quiz shows, top first, as the ids they were drawn from.
  static std::array<int32_t, 3> answersShown(const SectTaskPanel& panel) {
    // The order of the answers is drawn at random, so the labels are read back into ids instead of
    // being expected at fixed places.
    const std::map<std::string, int32_t> ids{{"Right", 710001}, {"W1", 710002}, {"W2", 710003}};
    std::array<int32_t, 3> out{};
    for (size_t i = 0; i < 3; ++i) {
      auto it = ids.find(view::testing::textOf(panel, "answer" + std::to_string(i)));
      // A label that is none of the three becomes 0, which equals no answer id, so the comparison
      // in the test fails.
      out[i] = it == ids.end() ? 0 : it->second;
    }
    return out;
  }
  // How many lines named `prefix` and a number from 0 the panel shows.
  static size_t linesShown(const SectTaskPanel& panel, const std::string& prefix) {
    // Counting stops at the first missing number, so a gap in the numbering would hide the lines
    // behind it.
    size_t n = 0;
    while (named(panel, prefix + std::to_string(n))) ++n;
    return n;
  }
  std::shared_ptr<components::GameAlert> alertShown() { return view::testing::topOf<components::GameAlert>(*stage); }
  std::shared_ptr<net::CS_PACK_PLAYER_COMPLETE_TASK_TYPE_RQ> taskRq(size_t i) {
    return sends.at(i).as<net::CS_PACK_PLAYER_COMPLETE_TASK_TYPE_RQ>();
  }
  // The reply that ends one task and names the next; a next id of 0 ends the chain. With silver 0
  // the award stays empty, and for a quiz an empty award means a wrong answer.
  static net::SC_PACK_PLAYER_COMPLETE_TASK_TYPE_RS taskRs(uint32_t next, uint32_t silver = 0) {
    net::SC_PACK_PLAYER_COMPLETE_TASK_TYPE_RS rs;
    rs.miNextTaskID = next;
    if (silver) {
      auto change = std::make_shared<net::Stru_ACTION_PROPERTY_CHG>();
      change->miChgPropertyType = 4;
      change->miTargetValue = static_cast<int32_t>(silver);
      rs.moAward->moAwardValueList->push_back(change);
      // The list and its count are separate fields of the reply, so the count has to be kept in
      // step by hand.
      rs.moAward->miAwardValueCount = 1;
    }
    return rs;
  }
  // Returned by value, yet it is a handle on the shared record: what a test sets through one call
  // is seen by the panel and by the next call.
  model::SectModel sect() { return view::services().info().sect(); }
  std::vector<std::string> switches;
};

TEST(TaskChainRulesTest, AnswerOrderPressBandsGateSelectionAndCoins) {
  using namespace model::progression;
  // Each result holds 0, 1 and 2 once, so no answer is lost or shown twice. The draws 0.6 and 0.61
  // lie on either side of a bound and give different orders.
  EXPECT_EQ(answerOrder(0.0), (std::array<int, 3>{0, 2, 1}));
  EXPECT_EQ(answerOrder(0.2), (std::array<int, 3>{0, 2, 1}));
  EXPECT_EQ(answerOrder(0.6), (std::array<int, 3>{1, 0, 2}));
  EXPECT_EQ(answerOrder(0.61), (std::array<int, 3>{1, 2, 0}));
  // Answers count from 1, and 0 means the press hit none. Across, 0 to 400 hits and 401 misses.
  // Down, 57 to 60 is a gap between the first two bands, while the second and third meet directly
  // at 120 and 121.
  struct Press {
    double x, y;
    int answer;
  } presses[] = {{10, 0, 0}, {10, 1, 1}, {10, 55, 1}, {10, 57, 0}, {10, 60, 0}, {10, 61, 2},
                 {10, 120, 2}, {10, 121, 3}, {10, 180, 3}, {10, 181, 0}, {401, 30, 0}, {-1, 30, 0}, {400, 30, 1}};
  for (const auto& p : presses) EXPECT_EQ(answerAtPress(p.x, p.y), p.answer) << p.x << "," << p.y;
  // The chapter is the id rounded down to a hundred: 150 gives 100, 9999 gives 9900. Ids 150 and
  // 9999 are of type 1, type 2 is met at 10000, and type 3 both at 20000 and at 99, below the
  // first hundred.
  struct Gate {
    int32_t id;
    uint32_t type, chapter;
  } gates[] = {{150, 1, 100}, {10000, 2, 10000}, {20000, 3, 20000}, {99, 3, 0}, {9999, 1, 9900}};
  for (const auto& g : gates) {
    const auto s = gateSelection(g.id);
    EXPECT_EQ(s.type, g.type) << g.id;
    EXPECT_EQ(s.chapter, g.chapter) << g.id;
    EXPECT_EQ(s.gate, static_cast<uint32_t>(g.id));
  }
  // Coins are shortened to whole ten thousands, rounded down: 25000 / 10000 gives 2. The short
  // form starts above 10000, so exactly 10000 is written in full, and the flag asks for the full
  // number at any size.
  EXPECT_EQ(guildCoinsText(25000, false).textId, "GGL00014");
  EXPECT_EQ(guildCoinsText(25000, false).value, 2);
  EXPECT_EQ(guildCoinsText(25000, true).textId, "GGL00011");
  EXPECT_EQ(guildCoinsText(10000, false).textId, "GGL00011");
  // One more task ended, but never past the allowance: 19 of 20 becomes 20, and 20 stays 20.
  EXPECT_EQ(countEnded(19, 20), 20);
  EXPECT_EQ(countEnded(20, 20), 20);
  EXPECT_EQ(stepAfter(0), ChainStep::EndOfChain);
  EXPECT_EQ(stepAfter(7), ChainStep::NextTask);
}

TEST_F(SectTaskPanelTest, GuildQuotaAndPriceTable) {
  using namespace model::progression;
  // The middle row has a renwu_max of 0, so a search that divides by it must pass over that level.
  rows.add("bangpaidengji", {{"lv", 1}, {"renwu_max", 5}, {"mairenwu_max", 3}});
  rows.add("bangpaidengji", {{"lv", 2}, {"renwu_max", 0}, {"mairenwu_max", 3}});
  rows.add("bangpaidengji", {{"lv", 3}, {"renwu_max", 4}, {"mairenwu_max", 2}});
  rows.add("bangpairenwujiage", {{"num", 1}, {"type", 4}, {"price1", -5000}});
  rows.add("bangpairenwujiage", {{"num", 2}, {"type", 10}, {"price1", -50}});
  auto read = view::services().read();
  // The search runs upward from the guild's level to the first row whose renwu_max divides the
  // quota; purchases are the quotient less one. For 12 from level 1, 5 does not divide it, 0 is
  // skipped, and 4 does: 12 / 4 - 1 = 2 at level 3. From level 4 there is no row left, though
  // level 1 would fit 10.
  struct Quota {
    int32_t quota;
    uint32_t level;
    std::optional<int32_t> rowLevel, purchases;
  } quotas[] = {{12, 1, 3, 2}, {15, 1, 1, 2}, {12, 3, 3, 2}, {0, 1, {}, {}}, {7, 1, {}, {}}, {10, 4, {}, {}}};
  for (const auto& q : quotas) {
    auto got = guildQuota(read->bangpaidengji(), q.quota, q.level);
    // Both sides must agree on whether a row was found before either is dereferenced below.
    ASSERT_EQ(got.has_value(), q.rowLevel.has_value()) << q.quota << "@" << q.level;
    if (!got) continue;
    EXPECT_EQ(got->row.lv(), *q.rowLevel);
    EXPECT_EQ(got->purchases, *q.purchases);
  }
  // The argument is the number already bought, so the price comes from the row numbered one
  // higher. After two purchases row 3 would be needed, and there is none.
  auto price = [&](int32_t bought) { return guildTaskPrice(read->bangpairenwujiage(), bought); };
  EXPECT_EQ(price(0)->price1(), -5000);
  EXPECT_EQ(price(1)->type(), 10);
  EXPECT_FALSE(price(2));
  // Prices are stored as negative changes, and having exactly the price is enough: 5000 silver or
  // 50 ingots sends. Without a price row nothing happens, however rich the player is.
  struct Step {
    int32_t bought;
    double silver, ingots;
    BuyStep step;
  } steps[] = {{0, 4000, 0, BuyStep::ShortSilver}, {0, 5000, 0, BuyStep::Send}, {1, 0, 49, BuyStep::ShortIngots},
               {1, 0, 50, BuyStep::Send}, {2, 1e9, 1e9, BuyStep::Nothing}};
  for (const auto& s : steps) EXPECT_EQ(guildBuyStep(price(s.bought), s.silver, s.ingots), s.step) << s.bought;
  rows.add("bangpaizhiwei", {{"id", 1}, {"mrenwu", 1}});
  rows.add("bangpaizhiwei", {{"id", 2}, {"mrenwu", 0}});
  // The tables are read again because the post rows were added after the first read.
  read = view::services().read();
  auto mayBuy = read->bangpaizhiwei().getItem("id", rt::Value(1)), mayNot = read->bangpaizhiwei().getItem("id", rt::Value(2));
  // The row allows 3 purchases, so 3 bought leaves none and 1 bought leaves 2.
  GuildQuota full{*read->bangpaidengji().getItem("lv", rt::Value(1)), 3};
  GuildQuota some{full.row, 1};
  EXPECT_EQ(guildBuyGate(std::nullopt, some), BuyGate::Nothing);
  EXPECT_EQ(guildBuyGate(mayNot, some), BuyGate::PostMayNot);
  EXPECT_EQ(guildBuyGate(mayBuy, std::nullopt), BuyGate::Nothing);
  EXPECT_EQ(guildBuyGate(mayBuy, full), BuyGate::NoneLeft);
  EXPECT_EQ(guildBuyGate(mayBuy, some), BuyGate::Offer);
  EXPECT_EQ(purchasesLeft(some), 2);
  // More bought than the row allows gives 0, not a negative number.
  EXPECT_EQ(purchasesLeft(GuildQuota{full.row, 9}), 0);
}

TEST_F(SectTaskPanelTest, TheDaysChainStartsAndARightAnswerShowsTheNextTask) {
  auto panel = open();
  ASSERT_TRUE(panel);
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(taskRq(0)->miTaskType, 1u);
  // The sect chain's start is asked for with -1; the guild's fetch further down sends 0.
  EXPECT_EQ(taskRq(0)->miTaskID, -1);
  answer(taskRs(501));
  EXPECT_EQ(sect().cur_task_id(), 501u);
  EXPECT_EQ(sect().sect_task_num(), 0u);  // a start ends nothing
  EXPECT_EQ(sect().cur_task_state(), 2);  // a quiz is on show
  // Sorted, because only the set of answers is certain, not their order.
  auto shown = answersShown(*panel);
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::array<int32_t, 3>{710001, 710002, 710003}));
  EXPECT_EQ(panel->choice(), 1);
  // The label shows the task in hand, one more than the tasks ended.
  EXPECT_EQ(view::testing::textOf(*panel, "count"), "1/20");
  // Pressing the second answer's band picks it; the answer button sends its id.
  const rt::Rectangle list = named(*panel, "answers")->getBounds(stage.get());
  // Within the answer list, 90 down lies in the second band, 61 to 120.
  tapAt(list.x + 100, list.y + 90);
  EXPECT_EQ(panel->choice(), 2);
  tapOn(*named(*panel, "answer"));
  ASSERT_EQ(sends.size(), 2u);
  EXPECT_EQ(taskRq(1)->miTaskID, 501);
  // The request carries the id of the text shown second, not its position, since the position
  // changes with each draw.
  EXPECT_EQ(taskRq(1)->miParams, static_cast<uint32_t>(answersShown(*panel)[1]));
  EXPECT_EQ(taskRq(1)->miGiveUp, 0u);
  // Which answer stood second does not matter here: the award in the reply is what makes it right.
  answer(taskRs(502, 100));
  settle();
  EXPECT_EQ(sect().sect_task_num(), 1u);
  EXPECT_EQ(sect().cur_task_id(), 502u);
  EXPECT_EQ(sect().cur_task_state(), 0);
  EXPECT_NE(std::find(bridges.begin(), bridges.end(), "hand_finish_task"), bridges.end());
  EXPECT_FALSE(named(*panel, "answers"));
  EXPECT_EQ(linesShown(*panel, "condition"), 1u);  // the silver condition; the reward row shows no line
}

TEST_F(SectTaskPanelTest, AWrongAnswerPlaysItsAnimationThenTheChainGoesOn) {
  // With a current task already stored the panel sends no request on opening.
  sect().setCur_task_id(501);
  sect().setSect_task_num(3);
  auto panel = open();
  ASSERT_TRUE(sends.empty());
  tapOn(*named(*panel, "answer"));
  ASSERT_EQ(sends.size(), 1u);
  answer(taskRs(502));  // an empty award: wrong
  EXPECT_TRUE(named(*panel, "wrong1"));
  tapOn(*named(*panel, "answer"));  // the buttons wait for the animation
  EXPECT_EQ(sends.size(), 1u);
  // The next task and the raised count are checked only after the animation has run its time.
  advanceWithFrames(1000);
  EXPECT_FALSE(named(*panel, "wrong1"));
  EXPECT_FALSE(named(*panel, "wrong2"));
  EXPECT_EQ(sect().sect_task_num(), 4u);
  EXPECT_EQ(view::testing::textOf(*panel, "count"), "5/20");
  EXPECT_EQ(linesShown(*panel, "condition"), 1u);
}

TEST_F(SectTaskPanelTest, TheChainEndsAtNextIdZeroAndTheCountStopsAtTheAllowance) {
  // Lowers the day's allowance from the 20 seen in the other tests, so that the chain starts this
  // test already at its limit.
  vars["sectCount"] = "3";
  sect().setCur_task_id(502);
  sect().setSect_task_num(3);
  view::services().info().user().setGold(6000);
  auto panel = open();
  // The label is not held at the allowance: 3 ended plus the one in hand gives 4 of 3. Only the
  // stored count is held.
  EXPECT_EQ(view::testing::textOf(*panel, "count"), "4/3");
  // State 1 marks the task as ready to claim; state 0 would have the same button follow the
  // condition instead.
  sect().setCur_task_state(1);
  auto again = open();  // the label follows the state at the next build
  tapOn(*named(*again, "complete"));
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(taskRq(0)->miParams, 0u);
  EXPECT_EQ(taskRq(0)->miGiveUp, 0u);
  answer(taskRs(0, 300));
  settle();
  EXPECT_EQ(sect().sect_task_num(), 3u);  // never past "sectCount"
  EXPECT_EQ(sect().cur_task_id(), 0u);
  ASSERT_FALSE(switches.empty());
  EXPECT_EQ(switches.back(), "view_index");
}

TEST_F(SectTaskPanelTest, APowerRewardAboveTheCapRefusesTheClaim) {
  sect().setCur_task_id(502);
  sect().setSect_task_num(1);
  sect().setCur_task_state(1);
  // With the reward of 6 these two values end one above the cap and exactly on it.
  for (int32_t power : {235, 234}) {
    SCOPED_TRACE(power);
    view::services().info().user().setPower(power);
    // Both recorders are emptied for each value, or the first turn's alert would be counted again
    // in the second.
    recorder->alerts.clear();
    sends.clear();
    auto panel = open();
    tapOn(*named(*panel, "complete"));
    EXPECT_EQ(sends.size(), power > 234 ? 0u : 1u);
    EXPECT_EQ(recorder->alerts.size(), power > 234 ? 1u : 0u);
  }
  expectErrorLine("师门任务领取体力超过上限啦");
}

TEST_F(SectTaskPanelTest, GivingUpEndsTheTaskAndTheRewardListLeavesOutMaterials) {
  sect().setCur_task_id(502);
  sect().setSect_task_num(1);
  auto panel = open();
  // Power and silver are listed in the sect view; materials never.
  EXPECT_EQ(linesShown(*panel, "reward"), 2u);
  tapOn(*named(*panel, "giveUp"));
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(taskRq(0)->miGiveUp, 1u);
  answer(taskRs(501));
  // A task given up counts as ended, just as a completed one does.
  EXPECT_EQ(sect().sect_task_num(), 2u);
}

TEST_F(SectTaskPanelTest, GuildPurchaseStoresTheQuotaOnlyOnSuccessAndAFetchRefusalKeepsTheChain) {
  rows.add("bangpaidengji", {{"lv", 1}, {"renwu_max", 5}, {"mairenwu_max", 3}});
  rows.add("bangpaizhiwei", {{"id", 1}, {"mrenwu", 1}});
  rows.add("bangpairenwujiage", {{"num", 1}, {"type", 4}, {"price1", -5000}});
  auto info = view::services().info();
  info.alliance().setLevel(1);
  info.alliance().me().setPost(1);
  info.alliance().me().setMoney(25000);
  // Five done of five allowed gives the all-done view. Five is also the level's own quota, 5 / 5 -
  // 1 = 0, so nothing counts as bought yet.
  info.indexTemp().setMax_alliance_task_num(5);
  info.indexTemp().setAlliance_task_num(5);
  info.user().setGold(6000);
  auto panel = open(1);
  EXPECT_TRUE(sends.empty());
  EXPECT_TRUE(named(*panel, "backToGuild"));  // the all-done view
  EXPECT_EQ(view::testing::textOf(*panel, "barText"), "used");
  EXPECT_EQ(view::testing::textOf(*panel, "coins"), "25000");  // the all-done view counts every coin
  EXPECT_EQ(info.indexTemp().alliance_already_buy(), 0);

  // A failed ASSERT leaves only this lambda, not the test, so the number of requests is asserted
  // after the call.
  auto confirm = [&] {
    tapOn(*named(*panel, "buy"));
    auto alert = alertShown();
    ASSERT_TRUE(alert);
    tapOn(*alert->button(0));
  };
  confirm();
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends[0].as<net::CS_PACK_GUILD_BUY_TASK_RQ>();
  ASSERT_TRUE(rq);
  EXPECT_EQ(rq->miType, 5u);
  // The count sent is what was bought before this purchase, not after it.
  EXPECT_EQ(rq->miBuyCount, 0u);
  answer(refusal<net::SC_PACK_GUILD_BUY_TASK_RS>(0x80002799));
  EXPECT_EQ(recorder->socketErrors, std::vector<uint32_t>{0x80002799});
  EXPECT_EQ(info.indexTemp().max_alliance_task_num(), 5);
  EXPECT_EQ(info.user().gold(), 6000);
  ASSERT_TRUE(alertShown());  // the confirmation stays for another try

  tapOn(*alertShown()->button(0));
  ASSERT_EQ(sends.size(), 2u);
  net::SC_PACK_GUILD_BUY_TASK_RS ok;
  // The reply holds the new totals: one purchase on top of the level's 5 tasks makes 5 * 2 = 10.
  ok.miBuyCount = 1;
  ok.miMaxCount = 10;
  answer(ok);
  EXPECT_EQ(info.indexTemp().max_alliance_task_num(), 10);
  EXPECT_EQ(info.indexTemp().alliance_already_buy(), 1);
  // The reply names no silver; the price row's 5000 is taken from the 6000 once the purchase
  // succeeds.
  EXPECT_EQ(info.user().gold(), 1000);
  EXPECT_FALSE(alertShown());
  ASSERT_EQ(sends.size(), 3u);  // the fetch of the first bought task
  EXPECT_EQ(taskRq(2)->miTaskType, 4u);
  EXPECT_EQ(taskRq(2)->miTaskID, 0);
  answer(refusal<net::SC_PACK_PLAYER_COMPLETE_TASK_TYPE_RS>(0x80002798));
  EXPECT_EQ(info.indexTemp().alliance_task_id(), 0);  // a refused fetch stores nothing
  EXPECT_EQ(recorder->socketErrors.back(), 0x80002798u);
}

// The purchase bar with its buy button and the bouncing guide figure stand on the stage above the bottom bar,
// shown as the guild hub shows the screen, a module under the top bar, and as a window.
TEST_F(SectTaskPanelTest, TheGuildViewsBarAndFigureStandOnTheStage) {
  rows.add("bangpaidengji", {{"lv", 1}, {"renwu_max", 5}, {"mairenwu_max", 3}});
  auto info = view::services().info();
  info.alliance().setLevel(1);
  info.indexTemp().setMax_alliance_task_num(5);
  info.indexTemp().setAlliance_task_num(5);
  // Set here for the module case, which does not go through open().
  info.indexTemp().setCur_task_view(1);
  for (bool asModule : {true, false}) {
    SCOPED_TRACE(asModule ? "module" : "window");
    std::shared_ptr<SectTaskPanel> panel;
    if (asModule) {
      scene::switchModule("view_sectTaskPanel");
      settle();
      panel = std::dynamic_pointer_cast<SectTaskPanel>(main->module());
    } else {
      panel = open(1);
    }
    ASSERT_TRUE(panel);
    auto onStage = [&](const char* name) {
      auto part = named(*panel, name);
      // A missing part reads as not on the stage, so the test reports a failure instead of
      // dereferencing null.
      if (!part) return false;
      const rt::Rectangle box = part->getBounds(stage.get());
      return box.y >= 0 && box.bottom() <= 960 - VXStage::kEndHeight;
    };
    // The panel stands where the bar does, its bottom edge 430 above the stage's foot as the bar's top is 200
    // above it, and its button between the two.
    auto box = [&](const char* name) {
      auto part = named(*panel, name);
      return part ? part->getBounds(stage.get()) : rt::Rectangle{};
    };
    EXPECT_NEAR(box("purchaseBar").y - box("panel").bottom(), SectTaskPanel::kPanelBottomLess - SectTaskPanel::kBarLess, 1);
    EXPECT_LE(box("backToGuild").bottom(), box("purchaseBar").y);
    for (int half = 0; half < 2; ++half) {  // the figure at both ends of its bounce
      EXPECT_TRUE(onStage("purchaseBar"));
      EXPECT_TRUE(onStage("buy"));
      EXPECT_TRUE(onStage("guide"));
      advanceWithFrames(1000);
    }
  }
}

TEST_F(SectTaskPanelTest, SnapshotOfTheQuizView) {
  sect().setCur_task_id(501);
  auto panel = open();
  ASSERT_TRUE(named(*panel, "answers"));
  ASSERT_EQ(panel->markers().size(), 3u);
  const rt::Rectangle chosen = panel->markers()[0]->getBounds(stage.get());
  const rt::Rectangle other = panel->markers()[2]->getBounds(stage.get());
  const rt::Rectangle box = named(*panel, "panel")->getBounds(stage.get());
  // The bounds are taken before the picture, and the probes below rely on nothing having moved in
  // between.
  auto& r = snap("quest_sect_quiz.png");
  auto rgb = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
  // The markers are 40 by 40, so 20 and 20 is the middle, clear of any blended edge.
  EXPECT_EQ(rgb(chosen.x + 20, chosen.y + 20), kChosenColour & 0xFFFFFF);     // the first answer is picked
  EXPECT_EQ(rgb(other.x + 20, other.y + 20), kNotChosenColour & 0xFFFFFF);    // the third is not
  EXPECT_EQ(rgb(box.x + box.width - 8, box.y + box.height - 8), kPanelColour & 0xFFFFFF);  // the panel's corner
  EXPECT_NEAR(box.y + box.height, view::services().settings().stageHeight() - SectTaskPanel::kPanelBottomLess, 1);  // its bottom edge is fixed
}

}  // namespace
}  // namespace view::quest::testing

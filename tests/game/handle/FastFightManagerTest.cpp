// The sweep: its checks in order, the confirmation and its don't-ask switch, the request, and each way
// its reply can end.

#include "game/handle/FastFightManager.h"

#include "engine/display/Sprite.h"
#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/net/combat.h"
#include "tests/game/handle/SweepFixture.h"

namespace handle {
namespace {

using game::net::CS_PACK_PLAYER_CLEAN_OUT_INST_RQ;
using game::net::SC_PACK_PLAYER_CLEAN_OUT_INST_RS;

class FastFightManagerTest : public testing::SweepTest {
 protected:
  FastFightManagerTest() {
    // Replaces the real tick box with the ticked member: a display, a function that reads the
    // state and one that sets it. The functions capture this fixture, so they may be called only
    // while it lives.
    FastFightManager::setCheckBoxMaker([this] {
      return SweepCheckBox{rt::Sprite::create(), [this] { return ticked; }, [this](bool on) { ticked = on; }};
    });
    var("fastFightNeedLevel", "10");
    text("GZD10002", "[%s]");
    text("GZA10005", "don't ask");
    // The starting values just pass the checks: level 10 of 10 and leadership 20 of 20, with power
    // 20 for a gate that needs 6. A test breaks one of them to reach its case.
    row("copySmall", {{"gate_id", 101}, {"need_power", 6}});
    // With this row three cards fill the bag; two still leave room for a sweep.
    row("official", {{"official_id", 1}, {"prestige", 0}, {"role_max", 3}});
    user.setLevel(10);
    user.setPower(20);
    user.setConsumption(20);
    user.setConsumptionMax(20);
    auto copy = all().info().copy();
    copy.setSmall(101);
    model::CopyServerModel run;
    run.setId(101);
    run.setTimes(2);
    copy.serverInfo().addItem(run);
  }

  void cards(uint32_t n) {
    auto list = all().info().roleCard();
    for (uint32_t i = 0; i < n; ++i) {
      model::InfoRoleCardModel c;
      c.setServerId(i + 1);
      list.addItem(c);
    }
  }
  void sweep() {
    FastFightManager::fastfight(101, container, [this] { ++oks; });
  }
  // Sets the same switch that ticking the box and confirming would set, so sweep goes straight to
  // the checks.
  void noConfirmation() { all().info().setShowFastFightAlert(1); }
  uint32_t runs() { return all().info().copy().serverInfo().getItem("id", 101)->times(); }

  model::UserModel user = all().info().user();
  std::shared_ptr<rt::Sprite> container = rt::Sprite::create();
  bool ticked = false;
  int oks = 0;
};

TEST_F(FastFightManagerTest, ChecksStopAtTheFirstThatFails) {
  // The rows sit at the edges: power 6 is enough and 5 is not, leadership 20 of 20 passes and 21
  // does not. The last row fails two checks at once, so the window that opens shows which comes
  // first.
  struct Case {
    const char* name;
    int32_t level, power, consumption;
    uint32_t cards;
    bool sent;
    std::vector<std::string> windows, prompts;
  } cases[] = {
      {"enough of everything", 10, 6, 20, 2, true, {}, {}},
      {"too little power", 10, 5, 20, 2, false, {}, {"场景.购买提示 buyPowerAlert 0"}},
      {"leadership above its maximum", 10, 6, 21, 2, false, {"view_gameAlert"}, {}},
      {"the card bag is full, checked before leadership", 10, 6, 21, 3, false, {"view_RoleCardNumOutPanel"}, {}},
  };
  noConfirmation();
  text("GZS00016", "too much");
  text("GWD006002", "leadership");
  uint32_t owned = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    user.setLevel(c.level);
    user.setPower(c.power);
    user.setConsumption(c.consumption);
    // Cards are added and never removed between cases, so the rows must be ordered by a rising
    // number of cards.
    if (c.cards > owned) {
      cards(c.cards - owned);
      owned = c.cards;
    }
    // The cases share one fixture, so the recorders are emptied before each sweep; otherwise an
    // earlier case's windows would be counted again.
    socket->sent.clear();
    socket->windows.clear();
    bridges.clear();
    gameAlerts.clear();
    sweep();
    EXPECT_EQ(socket->sent.size(), c.sent ? 1u : 0u);
    EXPECT_EQ(socket->windows, c.windows);
    EXPECT_EQ(ran("场景.购买提示"), c.prompts);
    if (!c.windows.empty() && c.windows[0] == "view_gameAlert") {
      ASSERT_EQ(gameAlerts.size(), 1u);
      EXPECT_EQ(gameAlerts[0]->title(), "too much");
      EXPECT_EQ(gameAlerts[0]->content(), "leadership");
      EXPECT_TRUE(gameAlerts[0]->buttons.empty()) << "closed by its own close button";
    }
  }
  EXPECT_TRUE(toasts.empty());
}

TEST_F(FastFightManagerTest, BelowTheLevelOnlyTheToast) {
  text("GZA10003", "sweep?");
  // One below the needed 10. The confirmation is still switched on here, so its absence shows that
  // the level is checked before the player is asked.
  user.setLevel(9);
  sweep();
  EXPECT_EQ(toasts, (std::vector<std::string>{"0 GGTIP0020"}));
  EXPECT_TRUE(socket->windows.empty()) << "no confirmation";
  EXPECT_TRUE(socket->sent.empty());
}

TEST_F(FastFightManagerTest, ConfirmationAndItsSwitch) {
  text("GZA10003", "sweep?");
  text("GZA10004", "costs power");
  // Confirmed without the tick: sent, and asked again next time.
  sweep();
  ASSERT_EQ(gameAlerts.size(), 1u);
  auto alert = gameAlerts[0];
  EXPECT_EQ(alert->title(), "sweep?");
  EXPECT_EQ(alert->content(), "costs power");
  EXPECT_EQ(alert->buttons, (std::vector<std::string>{"GZA10006", "GZA10007"}));
  EXPECT_EQ(alert->displays.size(), 1u);
  EXPECT_TRUE(socket->sent.empty()) << "nothing before the answer";
  alert->press("GZA10006");
  EXPECT_EQ(socket->sent.size(), 1u);
  EXPECT_EQ(ran("场景.关闭弹窗").size(), 1u);
  // Confirming without the tick leaves the switch at 0, so the next sweep asks again.
  EXPECT_EQ(all().info().showFastFightAlert(), 0u);

  // Cancelled: nothing sent.
  socket->sent.clear();
  sweep();
  ASSERT_EQ(gameAlerts.size(), 2u);
  EXPECT_EQ(gameAlerts[1]->displays[0], alert->displays[0]) << "one tick box, reused";
  gameAlerts[1]->press("GZA10007");
  EXPECT_TRUE(socket->sent.empty());

  // Ticked and confirmed with too little power: the switch is set and the buy prompt opens.
  sweep();
  ticked = true;
  // Lowered while the alert is open: the checks run when the button is pressed, with the values of
  // that moment. The don't-ask switch is stored even though the sweep itself then stops at the
  // power check.
  user.setPower(1);
  gameAlerts[2]->press("GZA10006");
  EXPECT_EQ(all().info().showFastFightAlert(), 1u);
  EXPECT_EQ(ran("场景.购买提示"), (std::vector<std::string>{"场景.购买提示 buyPowerAlert 0"}));
  EXPECT_TRUE(socket->sent.empty());
  // The next sweep goes straight to the checks, with the box unticked again when it is shown.
  user.setPower(20);
  sweep();
  // Still the three alerts from before, so no new question was asked.
  EXPECT_EQ(gameAlerts.size(), 3u);
  EXPECT_EQ(socket->sent.size(), 1u);
}

TEST_F(FastFightManagerTest, SuccessfulReplySetsPowerAppliesTheAwardAndCountsTheRun) {
  noConfirmation();
  user.setGold(10);
  sweep();
  ASSERT_EQ(socket->sent.size(), 1u);
  EXPECT_EQ(socket->front<CS_PACK_PLAYER_CLEAN_OUT_INST_RQ>().miInstID, 101u);
  // The gate id goes out as two bytes, the lower one first.
  EXPECT_EQ(socket->frontBytes(), (std::vector<uint8_t>{101, 0}));
  const auto& s = socket->sent.front();
  EXPECT_EQ(s.flags.repeat, 0u);  // it spends: never sent again on its own
  EXPECT_TRUE(s.flags.closeWhenDone);
  EXPECT_FALSE(s.flags.alertOnFailure);  // a lost one says its outcome is unknown, and nothing else
  EXPECT_TRUE(s.flags.showWaiting);
  SC_PACK_PLAYER_CLEAN_OUT_INST_RS rs;
  // Chosen apart from 20 - 6 = 14, so a locally computed cost can't pass for the server's value.
  rs.miCurSpirit = 9;
  auto gold = std::make_shared<game::net::Stru_ACTION_PROPERTY_CHG>();
  gold->miChgPropertyType = 4;
  // Added to the gold at hand: 10 + 50 = 60.
  gold->miTargetValue = 50;
  rs.moAward->moAwardValueList->push_back(gold);
  rs.moAward->miAwardValueCount = 1;
  socket->answer(rs);
  EXPECT_EQ(user.power(), 9) << "the server's value, not 20 - 6";
  EXPECT_EQ(user.gold(), 60);
  // The run counter of gate 101 started at 2.
  EXPECT_EQ(runs(), 3u);
  EXPECT_EQ(oks, 1);
}

TEST_F(FastFightManagerTest, RefusalsAndFailuresCallNothing) {
  noConfirmation();
  // Refused by the server: its text in the shared alert, the login window stays closed.
  sweep();
  SC_PACK_PLAYER_CLEAN_OUT_INST_RS rs;
  rs.miResult = 0x80000005u;
  // A refused reply still carries a spirit value; power staying at 20 shows that it is not taken
  // over.
  rs.miCurSpirit = 1;
  socket->answer(rs);
  EXPECT_EQ(socket->windows, (std::vector<std::string>{"view_gameAlert"}));
  EXPECT_EQ(user.power(), 20);
  // Another reply id: the login window.
  sweep();
  // The reply arrives under id 7, which the sweep does not wait for, so its content is not looked
  // at and the login window opens.
  socket->answer(rs, 7);
  EXPECT_EQ(socket->windows.back(), "view_loginview");
  // A final failure: logged.
  sweep();
  socket->fail();
  EXPECT_TRUE(logged("FastFightManager sweep of gate 101 failed"));
  EXPECT_EQ(oks, 0);
  // None of the three endings counted a run.
  EXPECT_EQ(runs(), 2u);
}

}  // namespace
}  // namespace handle

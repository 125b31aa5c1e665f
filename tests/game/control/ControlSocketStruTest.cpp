// The player record applier: what a record sets, the VIP level from the top-up total, the refill
// count-downs, the saved account, a level without a row, a record applied twice and arguments that are no
// record.

#include "game/control/ControlSocketStru.h"

#include <algorithm>

#include "engine/value/Bind.h"
#include "engine/value/Json.h"
#include "frame/event/EventManage.h"
#include "game/control/ControlUserInfo.h"
#include "game/model/system_account.h"
#include "tests/game/control/PlayerStateFixture.h"

namespace game::control {
namespace {

// Drives the player record applier through the event bridge and checks what reaches the user
// model. The constructor lays out the tables, hooks and one full record; a test alters a field or
// two, calls send() and reads the model back through user. The hooks and the top-up listener
// append to calls, so one list shows both which side effects ran and in what order.
class ControlSocketStruTest : public testing::PlayerStateFixture {
 protected:
  ControlSocketStruTest() {
    // The only level row is for level 3, so any other miLv exercises the path without a row.
    rows.add("userExp", {{"lv", 3}, {"exp", 300}, {"power", 60}, {"energy", 30}, {"up_energy", 9},
                         {"bcard_max", 4}, {"leader_max", 33}, {"friend_max", 20}});
    // Each money value is the lowest total that earns its level: 1000 gives 4, while 9 falls short
    // of level 1.
    for (auto [lv, money] : {std::pair{1, 10}, {2, 100}, {3, 500}, {4, 1000}, {5, 5000}})
      rows.add("vipLevel", {{"vip_lv", lv}, {"money", money}});
    // The periods are stored as text and must come out as numbers: 360 for power, 600 for energy.
    rows.var("powerCD", "360");
    rows.var("energyCD", "600");
    ControlSocketStru::Hooks hooks;
    hooks.read = tables();
    hooks.sysSave = [this] { calls.push_back("sysSave"); };
    hooks.powerTimeOut = [this] { calls.push_back("power"); };
    hooks.energyTimeOut = [this] { calls.push_back("energy"); };
    applier = ControlSocketStru::create(std::move(hooks));
    // The listener reads the VIP level when the event runs, so the text it logs shows that the new
    // level was set before the event.
    frame::g::event().addEventBridge(rt::Value(allInfo), "数据.充值总元宝变化", rt::makeFunction([this] {
      calls.push_back("topUp vip " + std::to_string(info.user().vip()));
    })).release();
    record.mstrPlayerName = "Rin";
    record.miLv = 3;
    record.miExp = 40;
    record.miGold = 1200;
    record.miMoney = -5;
    record.miFriendPT = 70;
    record.miVIPLv = 2;
    record.miEnergy = 2;
    record.miReputation = 9;
    record.miTitleOfNobility = 4;
    record.miSkillPT = 6;
    record.miSpirit = 50;
    record.miHonour = 11;
    record.miLastRecoverSpiritDT = 100;
    record.miLastRecoverEnergyDT = 700;
    record.miSpiritBoughtTimers = 1;
    record.miEnergyBoughtTimers = 2;
    record.miCardBagBoughtCount = 3;
    record.miLoginDaysSum = 40;
    record.miContinuedLoginDaysSum = 4;
    record.miCurInstID = 105;
    record.miRechargeValue = 1000;
    record.miResetArmySkillCount = 1;
  }
  void send() { frame::g::event().runEventBridge("Socket.处理特定块", record.getObj()); }

  game::net::Stru_PLAYER_DISPLAY_INFO record;
  std::vector<std::string> calls;
  // Declared after calls, so it is destroyed first; its hooks append to that vector.
  std::shared_ptr<ControlSocketStru> applier;
  // A copy of the model object that still sees what the applier writes, so tests can take it
  // before send().
  model::UserModel user = info.user();
};

TEST_F(ControlSocketStruTest, ARecordSetsTheUserModel) {
  // Kept alive through send() so that the level rules are in place when the level changes and
  // could overwrite the record's energy.
  auto levelRules = ControlUserInfo::create(tables());
  user.setEnergy(25);
  send();
  EXPECT_EQ(user.nick(), "Rin");
  EXPECT_EQ(user.name(), "Rin");
  EXPECT_EQ(user.level(), 3);
  EXPECT_EQ(user.exp(), 40);
  EXPECT_EQ(user.expMax(), 300);
  EXPECT_EQ(user.powerMax(), 60);
  EXPECT_EQ(user.consumptionMax(), 33);
  EXPECT_EQ(user.friend_max(), 20);
  EXPECT_EQ(user.energy(), 2);  // the record's, not the level rules' top-up
  EXPECT_EQ(user.gold(), 1200);
  EXPECT_EQ(user.rmb(), -5);
  EXPECT_EQ(user.friendship(), 70);
  EXPECT_EQ(user.power(), 50);
  EXPECT_EQ(user.honor(), 11);
  // The period less the record's recovery time: 360 - 100 = 260, and for energy 600 - 700 = -100,
  // which is not clamped to zero.
  EXPECT_EQ(user.powerNextTime(), 260);
  EXPECT_EQ(user.energyNextTime(), -100);  // a recovery time past the period starts negative
  EXPECT_EQ(user.buyedRoleCardNum(), 3u);
  EXPECT_EQ(user.wholeLoginDays(), 40);
  EXPECT_EQ(user.curFbID(), 105);
  EXPECT_EQ(user.buyedRmb(), 1000);
  EXPECT_EQ(user.FreeResetArmySkillCount(), 1u);
  EXPECT_EQ(user.vip(), 4u);
  // Comparing the whole list fixes the order and also fails on a hook that runs twice.
  EXPECT_EQ(calls, (std::vector<std::string>{"sysSave", "power", "energy", "topUp vip 4"}));
  EXPECT_TRUE(logged("通过元宝计算,设置玩家VIP等级为:4"));
}

TEST_F(ControlSocketStruTest, VipIsTheHigherOfTheServersAndTheTopUpTotals) {
  struct Case {
    uint32_t server, total, vip;
  } cases[] = {{2, 1000, 4}, {5, 500, 5}, {0, 9, 0}, {1, 5000, 5}};
  // The model is not reset between cases, so the third also shows that the level can fall, from 5
  // back to 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.server << "/" << c.total);
    record.miVIPLv = c.server;
    record.miRechargeValue = c.total;
    send();
    EXPECT_EQ(user.vip(), c.vip);
  }
}

TEST_F(ControlSocketStruTest, ALevelWithoutARowStillAppliesTheRest) {
  user.setExpMax(77);
  record.miLv = 9;
  send();
  EXPECT_EQ(user.level(), 9);
  // 77 matches no table value, so finding it again proves the old maximum was left alone.
  EXPECT_EQ(user.expMax(), 77);
  EXPECT_EQ(user.gold(), 1200);
  EXPECT_EQ(user.buyedEnergyNum(), 2);
  EXPECT_EQ(user.vip(), 4u);
}

TEST_F(ControlSocketStruTest, TheFirstSavedAccountTakesTheRolesName) {
  send();  // no account: the settings are still saved
  EXPECT_EQ(calls.front(), "sysSave");
  for (const char* id : {"first", "second"}) {
    model::UserAccount account;
    account.setPlayerName(std::string("was ") + id);
    sys.userAccountList().addItem(account);
  }
  send();
  const auto accounts = sys.userAccountList().getAll();
  EXPECT_EQ(accounts[0].playerName(), "Rin");
  EXPECT_EQ(accounts[1].playerName(), "was second");
}

TEST_F(ControlSocketStruTest, TheSameRecordTwiceGivesTheSameModel) {
  send();
  const auto first = rt::jsonStringify(rt::Value(info.user().getObject()));
  ASSERT_TRUE(first.ok());
  send();
  // Comparing the whole model as JSON would reveal any field that is added to instead of set.
  EXPECT_EQ(rt::jsonStringify(rt::Value(info.user().getObject())).value(), *first);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "topUp vip 4"), 2);
}

TEST_F(ControlSocketStruTest, AnythingButAPlayerRecordIsIgnored) {
  const std::string nick = user.nick();
  auto partial = record.getObj();
  // The constructor gives this field no value of its own, so what counts is that the key is
  // present.
  partial.asObject()->remove("miTimeDifference");
  for (const rt::Value& v : {rt::Value(), rt::Value(3), rt::Value("Rin"), partial, rt::Value(rt::Object::create())}) {
    frame::g::event().runEventBridge("Socket.处理特定块", v);
  }
  // Not even the settings save ran, so the argument is rejected before any side effect.
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(user.nick(), nick);
  // The counterpart to the partial record: with the key present the same data is accepted, so its
  // absence alone caused the refusal.
  EXPECT_TRUE(ControlSocketStru::isPlayerRecord(record.getObj()));
}

}  // namespace
}  // namespace game::control

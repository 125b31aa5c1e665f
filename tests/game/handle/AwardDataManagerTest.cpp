// Awards applied to the player state: caps that never lower a value, repeated kinds summed, cards and
// items with their notices, the merged items, the summary markup with escaped texts, and the prize panel.

#include "game/handle/AwardDataManager.h"

#include "engine/display/Sprite.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/net/card.h"
#include "game/handle/LoginHandlers.h"
#include "tests/game/handle/FakeNeighbours.h"
#include "tests/game/handle/HandleFixture.h"

namespace handle {
namespace {

using namespace game::net;

class AwardDataManagerTest : public testing::HandleTest {
 protected:
  AwardDataManagerTest() {
    for (const char* key : {"数据.人物卡牌数量变化", "数据.背包材料数量变化"}) {
      const std::string k = key;
      // Counts how often each notice is sent; the key is copied into the function because the
      // loop's string is gone when a notice arrives.
      frame::g::event().addEventBridge(rt::Value(socket), key, rt::makeFunction([this, k](rt::Args) {
        ++notices[k];
        return rt::Value();
      })).release();
    }
  }

  model::InfoModel& info() { return all().info(); }
  // Takes pairs of value kind and amount and keeps their order. A kind may appear more than once,
  // which the summing tests rely on.
  static Stru_AWARD_INFO award(std::initializer_list<std::pair<uint32_t, int32_t>> values) {
    Stru_AWARD_INFO a;
    for (auto [kind, amount] : values) {
      auto c = std::make_shared<Stru_ACTION_PROPERTY_CHG>();
      c->miChgPropertyType = kind;
      c->miTargetValue = amount;
      a.moAwardValueList->push_back(c);
    }
    return a;
  }
  // The first id is the stack's own, kind is the goods kind and type is the row in that kind's
  // table. Merging goes by kind and type, not by the stack's id.
  static void addItem(Stru_AWARD_INFO& a, uint32_t id, uint32_t kind, uint32_t type, uint32_t count) {
    auto p = std::make_shared<Stru_PROPS_INST_INFO>();
    p->miPropsID = id;
    p->miPropsType = kind;
    p->miPropsTypeID = type;
    p->miCount = count;
    a.moPropsList->push_back(p);
  }
  static void addCard(Stru_AWARD_INFO& a, uint32_t id, uint32_t type) {
    auto c = std::make_shared<Stru_CARD_DISPLAY_INFO>();
    c->miCardID = id;
    c->miCardTypeID = type;
    a.moCardList->push_back(c);
  }
  std::shared_ptr<rt::Object> apply(const Stru_AWARD_INFO& a) { return applyAward(a, GainsPanel{.on = stage}); }

  std::shared_ptr<rt::Sprite> stage = rt::Sprite::create();
  std::map<std::string, int> notices;
  // Must stay above handlers and plays: members are initialised in the order they are declared,
  // and both of those read tips.
  std::shared_ptr<testing::RecordingToasts> tips = std::make_shared<testing::RecordingToasts>();
  std::shared_ptr<LoginHandlers> handlers = LoginHandlers::create(testing::withToasts(tips));
  std::vector<game::control::testing::PrizePlay>& plays = tips->plays;
};

TEST_F(AwardDataManagerTest, ValuesStopAtTheCapsWithoutLoweringAndRepeatsAreSummed) {
  var("powerMax", "240");
  var("energyMax", "40");
  struct Case {
    const char* name;
    int32_t power, energy;
    std::initializer_list<std::pair<uint32_t, int32_t>> values;
    int32_t wantPower, wantEnergy;
    double gainPower, gainEnergy;
  } cases[] = {
      {"up to the cap", 230, 0, {{15, 20}, {16, 0}}, 240, 0, 20, 0},
      {"above the cap stays", 250, 45, {{15, 5}, {16, 1}}, 250, 45, 5, 1},
      {"a repeated kind sums", 200, 10, {{15, 5}, {15, 7}, {16, 2}, {16, 3}}, 212, 15, 12, 5},
      {"a cost is taken whole", 250, 10, {{15, -20}, {16, -4}}, 230, 6, -20, -4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto user = info().user();
    user.setPower(c.power);
    user.setEnergy(c.energy);
    auto gain = apply(award(c.values));
    EXPECT_EQ(user.power(), c.wantPower);
    EXPECT_EQ(user.energy(), c.wantEnergy);
    EXPECT_EQ(gain->get("power").toNumber(), c.gainPower);
    EXPECT_EQ(gain->get("energy").toNumber(), c.gainEnergy);
  }
}

TEST_F(AwardDataManagerTest, EveryValueKindReachesItsRecordAndGainField) {
  auto user = info().user();
  user.setGold(100);
  user.setExp(1);
  auto guild = info().alliance();
  guild.setGold(10);
  auto me = guild.me();
  me.setMoney(3);
  // Kind 25 comes twice and sums to 11 - 50 = -39. The gain reports that figure, while the
  // contribution, starting from 0, stops at 0. Kind 5 leaves no gain field, and the fields appear
  // in the order in which their kinds first occur.
  auto gain = apply(award({{4, -30}, {10, 5}, {11, 6}, {12, 7}, {14, 8}, {17, 9}, {24, 2}, {25, 11}, {13, 4},
                           {5, 99}, {25, -50}}));
  EXPECT_EQ(user.gold(), 70);
  EXPECT_EQ(user.rmb(), 5);
  EXPECT_EQ(user.prestige(), 6);
  EXPECT_EQ(user.honor(), 7);
  EXPECT_EQ(user.friendship(), 8);
  EXPECT_EQ(user.exp(), 10);
  EXPECT_EQ(info().alliance().me().money(), 5u);
  EXPECT_EQ(info().alliance().me().contribution(), 0u);  // never below 0
  EXPECT_EQ(info().alliance().gold(), 14u);
  EXPECT_EQ(gain->keys(), (std::vector<std::string>{"gold", "rmb", "prestige", "honor", "friendship", "exp",
                                                    "bp_jingbi", "bp_gongxian", "bp_zijin"}));
  EXPECT_EQ(gain->get("bp_gongxian").toNumber(), -39);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].panel.on.lock(), stage);
  EXPECT_EQ(plays[0].gains.objectRef(), gain);
  EXPECT_EQ(plays[0].panel.top, 200);
  EXPECT_TRUE(logged("领奖更新本地数据完成并播放动画..."));
}

TEST_F(AwardDataManagerTest, NothingGainedPlaysNoPanel) {
  // A zero amount still creates its gain field but doesn't count as something gained, so no panel
  // plays.
  auto gain = apply(award({{4, 0}}));
  EXPECT_EQ(gain->get("gold").toNumber(), 0);
  EXPECT_FALSE(gain->has("card"));
  EXPECT_TRUE(plays.empty());
  applyAward(award({{4, 5}}));
  EXPECT_TRUE(plays.empty()) << "no panel named";
}

TEST_F(AwardDataManagerTest, AContainerGoneBeforeTheReplyStillGetsTheAwardApplied) {
  auto user = info().user();
  user.setGold(100);
  auto screen = rt::Sprite::create();
  // The panel holds its container weakly, so it doesn't keep the screen alive and can be used
  // again after the screen is gone.
  const GainsPanel panel{.on = screen};
  applyAward(award({{4, 5}}), panel);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].panel.on.lock(), screen) << "on the container while it stands";
  screen.reset();
  applyAward(award({{4, 7}}), panel);
  // 100 + 5 + 7: the second award counts in full although its container no longer exists.
  EXPECT_EQ(user.gold(), 112);
  EXPECT_EQ(plays.size(), 2u) << "the panel plays where the shell puts one without a container";
}

TEST_F(AwardDataManagerTest, CardsAndItemsJoinTheBagWithTheirNoticesAndOneLineEach) {
  row("cardRole", {{"card_id", 40}, {"Cquality", 3}, {"Cname", 1001}});
  row("cardRole", {{"card_id", 41}, {"Cquality", 5}, {"Cname", 1002}});
  row("itemData", {{"Itemid", 300}, {"quality", 2}, {"Name", 1003}});
  row("itemData", {{"Itemid", 301}, {"quality", 1}, {"Name", 1004}});
  row("cardEquip", {{"Id", 500}, {"quality", 4}, {"Name", 1005}});
  row("fragmentCompose", {{"Itemid", 700}, {"Type", 1}, {"Cardid", 41}});
  text("1001", "Blade <b>");
  text("1002", "Monk");
  text("1003", "Ore");
  text("1004", "Herb");
  text("1005", "Sword");
  // A stack already in the bag, with the same kind and type as the herb awarded below.
  model::PropsModel held;
  held.setServerId(90);
  held.setType(3);
  held.setPlanId(301);
  held.setCount(2);
  info().props().addItem(held);

  Stru_AWARD_INFO a;
  for (uint32_t id : {1, 2, 3}) addCard(a, id, 40);
  addCard(a, 4, 99);  // no type row: joins, no text
  addItem(a, 10, 3, 300, 2);
  addItem(a, 11, 3, 300, 3);   // merged into the first
  addItem(a, 90, 3, 301, 1);   // a held stack grows, no notice
  addItem(a, 12, 2, 500, 1);
  addItem(a, 13, 2, 500, 1);   // equipment stays one each
  addItem(a, 14, 7, 700, 1);   // a card fragment
  addItem(a, 15, 7, 1, 2);     // the universal fragment
  addItem(a, 16, 5, 9, 1);     // a kind without a line
  auto gain = apply(a);

  EXPECT_EQ(info().roleCard().getAll().size(), 4u);
  // One notice per card, including the one without a type row.
  EXPECT_EQ(notices["数据.人物卡牌数量变化"], 4);
  EXPECT_EQ(notices["数据.背包材料数量变化"], 6);  // 10, 12, 13, 14, 15, 16
  // 2 + 3 under the first stack's id; the second id never enters the bag.
  EXPECT_EQ(info().props().getItem("serverId", 10)->count(), 5u);
  EXPECT_FALSE(info().props().getItem("serverId", 11).has_value());
  EXPECT_EQ(info().props().getItem("serverId", 90)->count(), 3u);
  EXPECT_EQ(info().props().getList("type", 2).size(), 2u);

  const std::string count = "<font color=\"[GGQ39999]\">";
  // Lines are grouped by kind, not by the order of the award: cards, materials, fragments, then
  // equipment. Card names are escaped, so "<b>" shows as text and can't break the markup. A single
  // herb has no count, but a single fragment reads x1. The two swords share a line although the
  // bag keeps them apart, and fragment 700 takes name and quality from card 41.
  EXPECT_EQ(gain->get("card").toString(),
            "<font color=\"#q3\">Blade &lt;b&gt;</font>" + count + "x3</font><br>"
            "<font color=\"#q2\">Ore</font>" + count + "x5</font><br>"
            "<font color=\"#q1\">Herb</font><br>"
            "<font color=\"#q5\">Monk[GGQ300016]</font>" + count + "x1</font><br>"
            "<font color=\"#q5\">[GVD00003][GGQ300016]</font>" + count + "x2</font><br>"
            "<font color=\"#q4\">Sword</font>" + count + "x2</font><br>");
  EXPECT_EQ(plays.size(), 1u);
}

TEST_F(AwardDataManagerTest, AGiftPackReadsAsOneLine) {
  text("GGQ00111", "Silver");
  text("GGQ00112", "Honour");
  text("31", "Sword");
  text("41", "Monk");
  row("itemData", {{"Itemid", 3001}, {"Name", 31}});
  row("cardRole", {{"card_id", 1001}, {"Cname", 41}});
  auto line = [this](int32_t gift, int32_t kind, int32_t id, int32_t value) {
    row("libao", {{"gift_id", gift}, {"award_type", kind}, {"award_id", id}, {"award_value", value}});
  };
  line(7, 4, 0, 100);
  line(7, 12, 0, 50);
  line(8, 13, 0, 9);    // guild funds say nothing
  line(8, 4, 0, 100);
  line(8, 2, 3001, 2);
  line(8, 1, 1001, 1);
  line(8, 2, 4040, 3);  // an item without a row adds nothing
  // Values are written as name and amount with a full-width comma between them. Items and cards
  // read name*count and follow one another without a separator, as in "Sword*2Monk*1".
  EXPECT_EQ(AwardDataManager::getGiftString(7), "Silver100，Honour50");
  EXPECT_EQ(AwardDataManager::getGiftString(8), "Silver100，Sword*2Monk*1");
  // A gift without rows gives an empty string.
  EXPECT_EQ(AwardDataManager::getGiftString(9), "");
}

}  // namespace
}  // namespace handle

// The friend list's road without its pixels: a recording screen hears what the flow shows, and the
// requests are answered as the connection hands replies over.

#include "game/view/friend/FriendFlow.h"

#include <gtest/gtest.h>

#include "game/model/rules/FriendRules.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/friend.h"
#include "game/net/login.h"
#include "tests/game/view/friend/FriendFixture.h"

// Fonts are loaded once for the program and kept to its end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace view::friends::testing {
namespace {

using model::rules::ClearingKind;
namespace net = game::net;

class RecordingScreens : public FriendScreens {
 public:
  void showFriends(const std::vector<uint32_t>& list) override {
    ids = list;
    ++builds;
  }
  void insertFriend(size_t at, uint32_t id) override {
    ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(at), id);
    inserted.push_back(id);
  }
  void removeFriends(const std::vector<size_t>& at) override {
    for (size_t i = at.size(); i-- > 0;) ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(at[i]));
    removedAt.push_back(at);
  }
  void showCount(size_t n, int64_t l) override {
    friends = n;
    limit = l;
  }
  void showCollection(uint32_t s) override { collection.push_back(s); }
  void askClearing(ClearingKind k, int64_t price) override { asked.push_back({k, price}); }
  void closeClearing() override { ++closed; }
  void redrawFriend(uint32_t id) override { redrawn.push_back(id); }
  void showGains(const std::string& text) override { gains.push_back(text); }

  std::vector<uint32_t> ids;
  int builds = 0;
  std::vector<uint32_t> inserted;
  std::vector<std::vector<size_t>> removedAt;
  size_t friends = 99;
  int64_t limit = -1;
  std::vector<uint32_t> collection;
  std::vector<std::pair<ClearingKind, int64_t>> asked;
  int closed = 0;
  std::vector<uint32_t> redrawn;
  std::vector<std::string> gains;
};

class FriendFlowTest : public FriendFixture {
 protected:
  FriendFlowTest() {
    useTexts({{"GGQ30003", "#66FF66"}, {"GGQ30004", "#33AAFF"}, {"350001", "Iron <ore>"}, {"310001", "Hero"},
              {"GGQ300016", " shard"}});
    rows.add("itemData", {{"Itemid", 3001}, {"Name", 350001}, {"quality", 3}, {"value", 10}});
    rows.add("fragmentCompose", {{"Itemid", 20194}, {"Type", 1}, {"Cardid", 1001}, {"Sell", 20}});
  }
  std::shared_ptr<FriendFlow> makeFlow() { return FriendFlow::create(screens); }
  model::AS3TempModel temp() { return view::services().settings().asTemp(); }
  static std::shared_ptr<net::Stru_PROPS_INST_INFO> item(uint32_t id, uint32_t kind, uint32_t type, uint32_t count) {
    auto r = std::make_shared<net::Stru_PROPS_INST_INFO>();
    r->miPropsID = id;
    r->miPropsType = kind;
    r->miPropsTypeID = type;
    r->miCount = count;
    return r;
  }

  std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
};

TEST_F(FriendFlowTest, RowsFollowRelationThenStatusAndTheCountShowsTheLimit) {
  auto flow = makeFlow();
  flow->build();
  EXPECT_TRUE(screens->ids.empty());
  EXPECT_EQ(screens->friends, 0u);
  EXPECT_EQ(screens->limit, 37);  // 22 for VIP 1, 15 for level 10
  addFriend({.id = 1, .relation = 0, .status = 1});
  addFriend({.id = 2, .relation = 1, .status = 0});
  addFriend({.id = 3, .relation = 1, .status = 1});
  addFriend({.id = 4, .relation = 0, .status = 0});
  addFriend({.id = 5, .relation = 1, .status = 1});
  flow->build();
  EXPECT_EQ(screens->ids, (std::vector<uint32_t>{3, 5, 2, 1, 4}));
  EXPECT_EQ(screens->friends, 5u);
  // Without the rows of the player's VIP level and level the limit counts 0 for each.
  view::services().info().user().setVip(7);
  flow->build();
  EXPECT_EQ(screens->limit, 15);
}

TEST_F(FriendFlowTest, AFriendAddedToAListThatOnlyGrewIsPutInPlace) {
  addFriend({.id = 1, .relation = 1, .status = 1});
  addFriend({.id = 2, .relation = 1, .status = 0});
  addFriend({.id = 3, .relation = 0, .status = 1});
  auto flow = makeFlow();
  flow->build();
  // Each new friend stands after every row not below it, as the whole order would put it.
  addFriend({.id = 4, .relation = 1, .status = 0});
  addFriend({.id = 5, .relation = 1, .status = 1});
  flow->added();
  EXPECT_EQ(screens->ids, (std::vector<uint32_t>{1, 5, 2, 4, 3}));
  EXPECT_EQ(screens->inserted, (std::vector<uint32_t>{4, 5}));
  EXPECT_EQ(screens->builds, 1);
  EXPECT_EQ(screens->friends, 5u);
  // A row changed meanwhile (here a key): the rows are built anew, in the order of the models.
  friendOf(3)->setRelation(1);
  addFriend({.id = 6, .relation = 0, .status = 0});
  flow->added();
  EXPECT_EQ(screens->builds, 2);
  EXPECT_EQ(screens->ids, (std::vector<uint32_t>{1, 3, 5, 2, 4, 6}));
  // A friend taken out: built anew too.
  view::services().info().friendList().delItem("id", rt::Value(5.0));
  addFriend({.id = 7, .relation = 1, .status = 1});
  flow->added();
  EXPECT_EQ(screens->builds, 3);
  EXPECT_EQ(screens->ids, (std::vector<uint32_t>{1, 3, 7, 2, 4, 6}));
}

TEST_F(FriendFlowTest, FriendsTakenOutOfAListThatOnlyLostRowsTakeOnlyTheirRows) {
  for (uint32_t id = 1; id <= 6; ++id) addFriend({.id = id, .relation = id % 2, .status = id / 2 % 2});
  auto flow = makeFlow();
  flow->build();
  ASSERT_EQ(screens->ids, (std::vector<uint32_t>{3, 1, 5, 2, 6, 4}));
  auto list = view::services().info().friendList();
  list.delItem("id", rt::Value(5.0));
  list.delItem("id", rt::Value(2.0));
  flow->removed();
  EXPECT_EQ(screens->removedAt, (std::vector<std::vector<size_t>>{{2, 3}}));
  EXPECT_EQ(screens->ids, (std::vector<uint32_t>{3, 1, 6, 4}));
  EXPECT_EQ(screens->builds, 1);
  EXPECT_EQ(screens->friends, 4u);
  // The rows kept go on: a friend added lands where the whole order puts it, and the next one taken out.
  addFriend({.id = 7, .relation = 1, .status = 0});
  flow->added();
  list.delItem("id", rt::Value(1.0));
  flow->removed();
  EXPECT_EQ(screens->ids, (std::vector<uint32_t>{3, 7, 6, 4}));
  EXPECT_EQ(screens->builds, 1);
  // A row written or a friend come in meanwhile: built anew, in the order of the models.
  list.delItem("id", rt::Value(4.0));
  friendOf(6)->setRelation(1);
  flow->removed();
  EXPECT_EQ(screens->builds, 2);
  EXPECT_EQ(screens->ids, (std::vector<uint32_t>{3, 6, 7}));
  list.delItem("id", rt::Value(7.0));
  addFriend({.id = 8, .relation = 0, .status = 0});
  flow->removed();
  EXPECT_EQ(screens->builds, 3);
  EXPECT_EQ(screens->ids, (std::vector<uint32_t>{3, 6, 8}));
}

TEST_F(FriendFlowTest, TheCollectionOpensADayAfterTheLast) {
  auto flow = makeFlow();
  for (uint32_t since : {86400u, 86399u, 0u}) {
    view::services().info().friendGift().setSwapPropTime(since);
    flow->build();
  }
  EXPECT_EQ(screens->collection, (std::vector<uint32_t>{0, 1, 86400}));
}

TEST_F(FriendFlowTest, ACollectionMergesItsItemsByInstanceAndListsWhatWasGained) {
  model::PropsModel ore;
  ore.setServerId(70001);
  ore.setPlanId(3001);
  ore.setType(3);
  ore.setCount(5);
  view::services().info().props().addItem(ore);
  view::services().info().friendGift().setSwapPropTime(90000);
  auto flow = makeFlow();
  flow->collect();
  ASSERT_EQ(sends.size(), 1u);
  ASSERT_NE(sends[0].as<net::CS_PACK_PLAYER_GET_UPDATE_SWAP_RQ>(), nullptr);
  EXPECT_EQ(sends[0].flags.repeat, 0u);  // goods go into the bag: never sent again on its own
  net::SC_PACK_PLAYER_GET_UPDATE_SWAP_RS rs;
  rs.miPropsList->push_back(item(70001, 3, 3001, 8));   // 5 -> 8
  rs.miPropsList->push_back(item(70009, 7, 20194, 2));  // new
  rs.miPropsList->push_back(item(60001, 2, 2001, 1));   // equipment: no line
  answer(rs);
  auto props = view::services().info().props();
  EXPECT_EQ(props.getItem("serverId", 70001)->count(), 8u);
  EXPECT_EQ(props.getItem("serverId", 70009)->count(), 2u);
  ASSERT_EQ(screens->gains.size(), 1u);
  EXPECT_EQ(screens->gains[0],
            "<font color=\"#66FF66\">Iron &lt;ore&gt;</font> x3 \n<font color=\"#33AAFF\">Hero shard</font> x2 \n");
  EXPECT_EQ(view::services().info().friendGift().swapPropTime(), 0u);
  EXPECT_EQ(screens->collection.back(), 86400u);
  EXPECT_EQ(bridges, (std::vector<std::string>{"数据.背包材料数量变化"}));

  // A reply without lines plays no gains but still closes the collection for a day.
  view::services().info().friendGift().setSwapPropTime(90000);
  flow->collect();
  answer(net::SC_PACK_PLAYER_GET_UPDATE_SWAP_RS{});
  EXPECT_EQ(screens->gains.size(), 1u);
  EXPECT_EQ(view::services().info().friendGift().swapPropTime(), 0u);
}

TEST_F(FriendFlowTest, ARefusedCollectionChangesNothing) {
  expectErrorLine("请求交易物品失败啦！");
  view::services().info().friendGift().setSwapPropTime(90000);
  auto flow = makeFlow();
  flow->collect();
  answer(refusal<net::SC_PACK_PLAYER_GET_UPDATE_SWAP_RS>(7));
  EXPECT_EQ(recorder->socketErrors, (std::vector<uint32_t>{7}));
  EXPECT_EQ(view::services().info().friendGift().swapPropTime(), 90000u);
  EXPECT_TRUE(screens->collection.empty());
  // The waiting overlay is the connection's to close; the flow runs no bridge of its own.
  EXPECT_TRUE(bridges.empty());
}

TEST_F(FriendFlowTest, TheKindOfPaymentFollowsVipAndPoints) {
  struct Case {
    uint32_t vip;
    double points;
    ClearingKind kind;
    int64_t price;
  } cases[] = {{4, 1999, ClearingKind::Premium, 20}, {4, 2000, ClearingKind::Points, 2000}, {3, 0, ClearingKind::Points, 2000}};
  addFriend({.id = 20001, .blessing = nowSeconds() + 3600});
  auto flow = makeFlow();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vip * 10000 + c.points);
    view::services().info().user().setVip(c.vip);
    view::services().info().user().setFriendship(c.points);
    flow->clearCooldown(20001);
    ASSERT_FALSE(screens->asked.empty());
    EXPECT_EQ(screens->asked.back(), std::make_pair(c.kind, c.price));
  }
  // VIP 3 with 0 points confirms into the shortage prompt; nothing is sent.
  flow->confirmClearing(false);
  EXPECT_EQ(bridges, (std::vector<std::string>{"场景.购买提示:friendPointNotEnoughAlert"}));
  EXPECT_TRUE(sends.empty());
}

TEST_F(FriendFlowTest, TickingTheBoxTurnsTheReminderOffOnCancelAndOnConfirm) {
  addFriend({.id = 20001, .blessing = nowSeconds() + 3600});
  auto flow = makeFlow();
  flow->clearCooldown(20001);
  flow->cancelClearing(true);
  EXPECT_FALSE(temp().ShowPointClrFriendHint());
  EXPECT_TRUE(temp().ShowRmbClrFriendHint());
  EXPECT_EQ(screens->closed, 1);
  EXPECT_TRUE(sends.empty());
  // The reminder off: the request goes at once, without asking.
  flow->clearCooldown(20001);
  EXPECT_EQ(screens->asked.size(), 1u);
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends[0].as<net::CS_PACK_RESET_FIREND_CD_RQ>();
  ASSERT_NE(rq, nullptr);
  EXPECT_EQ(rq->miFirendID, 20001u);
  EXPECT_EQ(rq->miType, 0u);
  EXPECT_TRUE(logged("向服务器端 发送消息"));
}

TEST_F(FriendFlowTest, TheReplyChargesWhatItsRequestAskedForAndEndsThatFriendsCooldown) {
  temp().setShowPointClrFriendHint(false);
  temp().setShowRmbClrFriendHint(false);
  addFriend({.id = 20001, .blessing = nowSeconds() + 3600});
  addFriend({.id = 20002, .blessing = nowSeconds() + 3600});
  auto flow = makeFlow();
  flow->clearCooldown(20001);  // points: VIP 1
  ASSERT_EQ(sends.size(), 1u);
  // A later clearing of another kind is asked before the first reply comes.
  view::services().info().user().setVip(5);
  view::services().info().user().setFriendship(10);
  temp().setShowRmbClrFriendHint(true);
  flow->clearCooldown(20002);
  net::SC_PACK_RESET_FIREND_CD_RS rs;
  rs.miFirendID = 20001;
  answer(rs);
  EXPECT_EQ(view::services().info().user().friendship(), 0);  // 10 - 2000, not below 0
  EXPECT_EQ(view::services().info().user().rmb(), 100);
  EXPECT_EQ(recorder->toasts, (std::vector<std::string>{"GVFTIP00010"}));
  EXPECT_EQ(friendOf(20001)->friendBlessing(), nowSeconds());
  EXPECT_GT(friendOf(20002)->friendBlessing(), nowSeconds());
  EXPECT_EQ(screens->redrawn, (std::vector<uint32_t>{20001}));
}

TEST_F(FriendFlowTest, AClearingReplyForAnotherFriendChangesNothing) {
  expectErrorLine("请求清理好友CD失败啦！");
  temp().setShowPointClrFriendHint(false);
  addFriend({.id = 20001, .blessing = nowSeconds() + 3600});
  addFriend({.id = 20002, .blessing = nowSeconds() + 3600});
  auto flow = makeFlow();
  flow->clearCooldown(20001);
  net::SC_PACK_RESET_FIREND_CD_RS rs;
  rs.miFirendID = 20002;
  answer(rs);
  EXPECT_EQ(view::services().info().user().friendship(), 5000);
  EXPECT_GT(friendOf(20002)->friendBlessing(), nowSeconds());
  EXPECT_TRUE(screens->redrawn.empty());
}

TEST_F(FriendFlowTest, AnOfflineFriendOrOneBelowTenThousandShowsTheCaptainAlone) {
  expectErrorLine("[事件桥:弹出窗口]获取失败");
  addFriend({.id = 20001, .status = 0, .captain = 1001});
  addFriend({.id = 9001, .status = 1, .captain = 1002});
  auto flow = makeFlow();
  flow->showLineUp(20001, false);
  EXPECT_EQ(temp().DisplayBigHeroCardId(), 1001u);
  flow->showLineUp(9001, true);
  EXPECT_EQ(temp().DisplayBigHeroCardId(), 1002u);
  EXPECT_TRUE(sends.empty());
}

TEST_F(FriendFlowTest, ALineUpIsFetchedOnceAndShownFromTheCacheWithinTheInterval) {
  // The line-up pop-up opens on an army of the captain alone.
  expectErrorLine("【错误】没有找到好友队长的装备信息");
  vars["getFriendListSpace"] = "60";
  addFriend({.id = 20001, .name = "A"});
  addFriend({.id = 20002, .name = "B"});
  auto flow = makeFlow();
  flow->showLineUp(20001, true);
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].flags.repeat, 1u);
  EXPECT_TRUE(sends[0].flags.alertOnFailure);  // a lost connection offers the retry
  EXPECT_EQ(sends[0].as<net::CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ>()->miDestPlayerID, 20001u);
  net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS rs;
  rs.miDestPlayerID = 20001;
  rs.mstrName = "A";
  auto captain = std::make_shared<net::Stru_CARD_DISPLAY_INFO>();
  captain->miCardTypeID = 1001;
  captain->miCardID = 1;
  captain->miCardLv = 5;
  rs.moDetailArmy->moCards->push_back(captain);
  rs.moDetailArmy->moCombatCards->push_back(1);
  rs.moDetailArmy->miCaptainID = 1;
  answer(rs);
  EXPECT_NE(recorder->storedArmies[20001], nullptr);
  EXPECT_EQ(recorder->storedArmyNames[20001], "A");
  EXPECT_FALSE(temp().DisplayBigHeroIsMineOrFriend());
  EXPECT_EQ(temp().DisplayBigHeroServerId(), 20001u);
  EXPECT_NE(temp().getFriendInfoLastTime(), 0);
  // Cached and fresh: shown again without a request; a friend without a cached line-up is fetched.
  flow->showLineUp(20001, true);
  EXPECT_EQ(sends.size(), 1u);
  flow->showLineUp(20002, true);
  EXPECT_EQ(sends.size(), 2u);
  // Without the interval's row every line-up is fetched again.
  vars.erase("getFriendListSpace");
  flow->showLineUp(20001, true);
  EXPECT_EQ(sends.size(), 3u);
}

TEST_F(FriendFlowTest, ALineUpReplyForAnotherPlayerIsAnError) {
  expectErrorLine("[通知:后端]玩家具体信息出错，包ID没有对应上");
  addFriend({.id = 20001});
  auto flow = makeFlow();
  flow->showLineUp(20001, true);
  net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS rs;
  rs.miDestPlayerID = 20002;
  answer(rs);
  EXPECT_TRUE(recorder->storedArmies.empty());
  EXPECT_EQ(temp().getFriendInfoLastTime(), 0);
}

}  // namespace
}  // namespace view::friends::testing

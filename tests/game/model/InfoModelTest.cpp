// The player-state root: its members after start-up, its list slots, member setters and the clear.

#include <gtest/gtest.h>

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "game/model/PlayerDataClear.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "lib/data/ObjectPointer.h"
#include "tests/support/FrameTest.h"

namespace model {
namespace {

// The tests share one pattern: info is a view over the allInfo tree, and a check reads either
// through info, through the tree itself or through a watch on one of its paths.
class InfoModelTest : public frame::testing::FrameTest {
 protected:
  InfoModelTest() {
    lib::ObjectPointer::resetForTesting();
    // Models that are made without an object, such as FriendGiftModel() below, find their data
    // through this name, and watches are served through it too. It therefore has to lead to this
    // tree before a model is used.
    frame::g::bridge().setObjByName("allInfo", allInfo);
    info.setDefault();
  }
  ~InfoModelTest() override { lib::ObjectPointer::resetForTesting(); }

  // Must stay above info, which is built from it: members are initialised in the order of their
  // declaration.
  std::shared_ptr<rt::Object> allInfo = rt::Object::create();
  InfoModel info{allInfo, "allInfo", ""};
};

TEST_F(InfoModelTest, EveryMemberExistsAfterSetDefault) {
  // Walks the field table of the class itself, so a field added later is checked without a change
  // here.
  for (const auto& f : InfoModel::modelClass().fields()) {
    SCOPED_TRACE(f.name);
    EXPECT_TRUE(allInfo->has(f.name));
  }
  EXPECT_EQ(info.canFinishTasks(), 0u);
  EXPECT_TRUE(info.roleCard().getAll().empty());
  EXPECT_EQ(info.copy().seleteType(), 1u);
  EXPECT_FALSE(info.game().inGame());
  EXPECT_EQ(info.activity().share_task_state(), 1u);
  EXPECT_EQ(info.user().groupName(), "user");
  EXPECT_EQ(info.friendGift().groupName(), "friendGift");
  // The guild record is not tied to a path, unlike user and friendGift, whose group names are
  // checked above.
  EXPECT_FALSE(info.alliance().bound());
}

TEST_F(InfoModelTest, ListMembersShareTheirArrayWithTheirSlot) {
  auto props = info.props();
  // The tree reaches the list in two ways, and both have to give the very array the view works on.
  // If one of them held a copy, an item added through the view would be missing there.
  const rt::Value slot = allInfo->get("").asObject()->get("props");
  EXPECT_EQ(slot.arrayRef(), props.getArray());
  EXPECT_EQ(allInfo->get("props").arrayRef(), props.getArray());
  PropsModel p;
  p.setServerId(3);
  props.addItem(p);
  // Goes through a newly made view, so the item must have reached the shared array and not just
  // the view that added it.
  EXPECT_TRUE(info.props().getItem("serverId", 3).has_value());
}

TEST_F(InfoModelTest, OnlyTheThreeNoticeNumbersNotify) {
  int calls = 0;
  frame::g::event().addEventData(allInfo, "accountID", rt::makeFunction([&calls] { ++calls; })).release();
  // accountID still has its default, so writing 0 changes nothing and raises no notice; 77 does.
  info.setAccountID(0);
  EXPECT_EQ(calls, 0);
  info.setAccountID(77);
  EXPECT_EQ(calls, 1);
  int fight = 0;
  frame::g::event().addEventData(allInfo, "FightType", rt::makeFunction([&fight] { ++fight; })).release();
  // The value is stored, as the last check shows, but the watch stays silent: this setter writes
  // without a notice.
  info.setFightType(2);
  info.setShowZhenFaAlert(1);
  EXPECT_EQ(fight, 0);
  EXPECT_EQ(info.FightType(), 2u);
}

TEST_F(InfoModelTest, TwoReadsGiveTwoViewsOverOneRecord) {
  UserModel a = info.user(), b = info.user();
  a.setLevel(12);
  EXPECT_EQ(b.level(), 12);
  InfoPlayerPVPModel entry;
  entry.setUserID(5);
  // The setter puts the entry's own object into the tree instead of copying its fields, so a later
  // change through entry also shows in info.
  info.setUserPVPData(entry);
  EXPECT_EQ(info.userPVPData().getObject(), entry.getObject());
}

TEST_F(InfoModelTest, ClearResetsEveryPlayerScopedMember) {
  // accountID, FightType and showFastFightAlert are meant to survive the clear. What is set after
  // them has to go back to its default, and is moved away from it here because an untouched member
  // would pass without being cleared.
  info.setAccountID(42);
  info.setFightType(1);
  info.setShowFastFightAlert(1);
  info.setCanFinishTasks(3);
  info.user().setLevel(40);
  info.team().setItem1(9);
  info.copy().serverInfo().addItem(CopyServerModel());
  // A view on the guild record in the tree: the member and the chat line added through it have to
  // be gone when they are read through info afterwards.
  AllianceModel guild = info.alliance();
  guild.setId(77);
  guild.setName("old guild");
  AllianceMemModel member;
  member.setId(1);
  guild.members().addItem(member);
  guild.chat()->push("hello");
  info.allianceRanks().addItem(AllianceModel());
  InfoPlayerPVPModel pvp;
  pvp.setUserID(5);
  info.pvpTopList().addItem(pvp);
  info.userPVPData().setRank(3);
  info.chuancheng().setState(2);
  info.exam().setFreeNum(1);
  info.sect().setSect_task_num(4);
  info.monthCard().setMonthCardDays(5);
  info.activity().setShare_task_state(3);
  info.friendGift().giftFriendIdList()->push(8);
  FriendModel friendRecord;
  friendRecord.setId(8);
  info.friendList().addItem(friendRecord);
  info.sessionVars().currentSaleEquipArr()->push(1);

  PlayerDataClear::clear(info);

  // Cleared means back to the default, which is not always zero: level returns to 1, joinCD to
  // 28800 and share_task_state to 1. Each check asks info again instead of using a view from
  // before the clear, so it would also hold if a record had been replaced.
  EXPECT_EQ(info.user().level(), 1);
  EXPECT_EQ(info.team().item1(), 0u);
  EXPECT_TRUE(info.copy().serverInfo().getAll().empty());
  EXPECT_EQ(info.alliance().id(), 0u);
  EXPECT_EQ(info.alliance().name(), "");
  EXPECT_TRUE(info.alliance().members().getAll().empty());
  EXPECT_TRUE(info.alliance().chat()->empty());
  EXPECT_EQ(info.alliance().me().joinCD(), 28800u);
  EXPECT_TRUE(info.allianceRanks().getAll().empty());
  EXPECT_TRUE(info.pvpTopList().getAll().empty());
  EXPECT_EQ(info.userPVPData().rank(), 0u);
  EXPECT_EQ(info.chuancheng().state(), 0);
  EXPECT_EQ(info.exam().FreeNum(), 0u);
  EXPECT_EQ(info.sect().sect_task_num(), 0u);
  EXPECT_EQ(info.monthCard().monthCardDays(), 0);
  EXPECT_EQ(info.activity().share_task_state(), 1u);
  EXPECT_TRUE(info.friendGift().giftFriendIdList()->empty());
  EXPECT_TRUE(info.friendList().getAll().empty());
  EXPECT_EQ(info.sessionVars().SaleCardSelectType(), 1u);
  EXPECT_TRUE(info.sessionVars().currentSaleEquipArr()->empty());
  EXPECT_EQ(info.canFinishTasks(), 0u);
  // Device- and session-scoped values stay.
  EXPECT_EQ(info.accountID(), 42u);
  EXPECT_EQ(info.FightType(), 1u);
  EXPECT_EQ(info.showFastFightAlert(), 1u);
}

TEST_F(InfoModelTest, ClearNotifiesTheChangedFieldsOfNoticeRecords) {
  // Raised before the watch exists, so that the one call counted below comes from the clear, which
  // takes the level from 40 to 1.
  info.user().setLevel(40);
  int level = 0, team = 0;
  frame::g::event().addEventData(allInfo, "user.level", rt::makeFunction([&level] { ++level; })).release();
  frame::g::event().addEventData(allInfo, "team.item1", rt::makeFunction([&team] { ++team; })).release();
  PlayerDataClear::clear(info);
  EXPECT_EQ(level, 1);
  // item1 already stood at its default, so the clear changes nothing there and its watch is not
  // called.
  EXPECT_EQ(team, 0);
}

TEST_F(InfoModelTest, FriendGiftWithARecordReplacesTheLiveCounters) {
  auto fresh = rt::Object::create({{"swapCount", 4}});
  // Building the model over a record has a side effect: that very object becomes friendGift in the
  // tree, so a model made afterwards without arguments reads its 4.
  FriendGiftModel counters(fresh);
  EXPECT_EQ(allInfo->get("friendGift").objectRef(), fresh);
  EXPECT_EQ(FriendGiftModel().swapCount(), 4u);
}

}  // namespace
}  // namespace model

#include "game/model/BattleModel.h"

namespace game::model {
namespace {

TEST(BattleModel, NewRecordIsEmptyAndItsLogFormCountsTheRoundsHeld) {
  BattleModel battle;
  EXPECT_EQ(battle.award, nullptr);
  EXPECT_TRUE(battle.round.empty());
  ASSERT_NE(battle.detailArmy, nullptr);
  for (int i = 0; i < 3; ++i) battle.round.push_back(std::make_shared<net::Stru_COMBAT_ROUND>());
  // Differs from the three rounds held on purpose: miRoundCount follows the length of round, while
  // miTotalRoundCount repeats this field.
  battle.totalRoundCount = 9;
  battle.combatIdx = 1;
  const rt::Value obj = battle.getObj();
  EXPECT_EQ(obj.asObject()->get("miRoundCount").toInt32(), 3);
  EXPECT_EQ(obj.asObject()->get("miTotalRoundCount").toInt32(), 9);
  EXPECT_EQ(obj.asObject()->get("moRound").asArray()->size(), 3u);
}

}  // namespace
}  // namespace game::model

// The model kit: field conversions, binding, defaults, notices and the missing-group fallback.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "game/model/info_guild.h"
#include "game/model/info_user.h"
#include "lib/data/ObjectPointer.h"
#include "tests/support/FrameTest.h"

namespace model {
namespace {

class ModelKitTest : public frame::testing::FrameTest {
 protected:
  ModelKitTest() {
    lib::ObjectPointer::resetForTesting();
    frame::g::bridge().setObjByName("allInfo", allInfo);
  }
  ~ModelKitTest() override { lib::ObjectPointer::resetForTesting(); }

  // Counts the calls of a data watch on `path` of "allInfo".
  void watch(const std::string& path, int& calls) {
    frame::g::event().addEventData(allInfo, path, rt::makeFunction([&calls] { ++calls; })).release();
  }

  std::shared_ptr<rt::Object> allInfo = rt::Object::create({{"user", rt::Object::create()}});
};

TEST_F(ModelKitTest, SettersConvertToTheFieldType) {
  struct Case {
    const char* name;
    const char* field;
    rt::Value given;
    rt::Value stored;
  };
  const Case cases[] = {
      {"u32 wraps -1", "vip", -1, uint32_t{4294967295u}},
      {"u32 of NaN", "vip", std::numeric_limits<double>::quiet_NaN(), uint32_t{0}},
      {"u32 of text", "vip", " 0x10 ", uint32_t{16}},
      {"i32 cuts 3.9", "level", 3.9, int32_t{3}},
      {"i32 cuts -3.9", "level", -3.9, int32_t{-3}},
      {"i32 wraps 2^31", "level", 2147483648.0, int32_t{-2147483647 - 1}},
      {"bool of text false", "PVPRewarded", "false", true},
      {"bool of empty text", "PVPRewarded", "", false},
      {"text of number", "name", 0.5, "0.5"},
      {"text of true", "name", true, "true"},
      {"text of no value", "name", rt::Value::null(), rt::Value::null()},
      {"real of text", "gold", "1e3", 1000.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UserModel user(rt::Object::create(), "", "");
    user.set(c.field, c.given);
    EXPECT_TRUE(user.getObject()->get(c.field).strictEquals(c.stored)) << user.getObject()->get(c.field).toString();
    EXPECT_EQ(user.getObject()->get(c.field).kind(), c.stored.kind());
  }
}

TEST_F(ModelKitTest, ReadFillsDefaultsWithFreshCopiesAndKeepsPresentNulls) {
  UserModel user;  // bound at "user"
  EXPECT_EQ(user.name(), "Zephyrsaga");
  EXPECT_EQ(user.level(), 1);
  EXPECT_TRUE(allInfo->get("user").asObject()->has("level"));

  AllianceModel withNull(rt::Object::create({{"rank", rt::Value::null()}, {"name", rt::Value::null()}}));
  EXPECT_EQ(withNull.rank(), 0u);
  EXPECT_TRUE(withNull.get("name").isNull()) << "no text stays no text";
  EXPECT_TRUE(withNull.getObject()->get("rank").isNull()) << "a present null is not replaced by the default";

  AllianceModel a, b;
  EXPECT_NE(a.chat(), b.chat());
  a.chat()->push(1);
  EXPECT_TRUE(b.chat()->empty());
  a.members().addItem(AllianceMemModel());
  EXPECT_TRUE(AllianceModel::defaultObject()->get("chat").asArray()->empty());
  EXPECT_TRUE(AllianceModel::defaultObject()->get("members").asArray()->empty());
  EXPECT_EQ(a.me().joinCD(), 28800u);
  EXPECT_EQ(a.dismissTime(), 259200u);
}

TEST_F(ModelKitTest, DefaultRecordReportsDefaultsOnEveryRead) {
  auto d = AllianceModel::defaultObject();
  d->get("chat").asArray()->push(1);
  d->get("me").asObject()->set("joinCD", 5);
  auto again = AllianceModel::defaultObject();
  EXPECT_EQ(again, d);
  EXPECT_TRUE(again->get("chat").asArray()->empty());
  EXPECT_EQ(again->get("me").asObject()->get("joinCD").toUint32(), 28800u);
}

TEST_F(ModelKitTest, NoticeSettersNotifyTheirPathOnlyOnChange) {
  int level = 0, gold = 0;
  watch("user.level", level);
  watch("user.gold", gold);
  UserModel user;
  user.setLevel(5);
  EXPECT_EQ(level, 1);
  user.setLevel(5);
  EXPECT_EQ(level, 1) << "the value already stored changes nothing";
  user.set("level", "6");
  EXPECT_EQ(level, 2);
  EXPECT_EQ(gold, 0);
}

TEST_F(ModelKitTest, UnboundNoticeComparesTheWholeNamedObject) {
  int level = 0;
  watch("user.level", level);
  // An unbound view over a copy, addressing "allInfo": the whole-object notice finds nothing changed in
  // the tree itself.
  UserModel copy(rt::Object::create(), "allInfo", "");
  copy.setLevel(9);
  EXPECT_EQ(level, 0);
  allInfo->get("user").asObject()->set("level", 9);
  copy.setLevel(10);  // whole-object notice: the tree's user.level changed since the snapshot
  EXPECT_EQ(level, 1);
}

TEST_F(ModelKitTest, SetDefaultNotifiesOnlyChangedFields) {
  UserModel user;
  user.setDefault();
  int level = 0, vip = 0;
  watch("user.level", level);
  watch("user.vip", vip);
  user.setLevel(30);
  level = 0;
  user.setDefault();
  EXPECT_EQ(level, 1);
  EXPECT_EQ(vip, 0);
  EXPECT_EQ(user.level(), 1);
}

TEST_F(ModelKitTest, WatchersMayChangeTheDataTheyWatch) {
  int level = 0, gold = 0;
  UserModel user;
  user.setDefault();
  frame::g::event().addEventData(allInfo, "user.level", rt::makeFunction([&] {
    ++level;
    UserModel inner;
    inner.setGold(inner.gold() + 1);  // re-entrant notice of another path
    inner.setLevel(100);              // and of the path being run
  })).release();
  watch("user.gold", gold);
  user.setLevel(2);
  // The inner notice of "user.level" runs the watcher once more before the outer run updates its snapshot;
  // the second run writes nothing new, so the chain ends.
  EXPECT_EQ(user.level(), 100);
  EXPECT_GE(level, 1);
  EXPECT_LE(level, 2);
  EXPECT_EQ(user.gold(), level);
  EXPECT_EQ(gold, level);
}

TEST_F(ModelKitTest, MissingGroupIsMadeAsAnEmptyRecordWithALogLine) {
  expectErrorLine("模型分组不存在,已建空记录 : allInfo.user");
  expectErrorLine("模型数据源不存在,使用空记录 : allInfo.user");
  allInfo->remove("user");
  UserModel user;
  EXPECT_EQ(user.level(), 1);
  EXPECT_TRUE(logged("模型分组不存在,已建空记录 : allInfo.user"));
  user.setLevel(4);
  EXPECT_EQ(allInfo->get("user").asObject()->get("level").toInt32(), 4);

  frame::g::bridge().delObjByName("allInfo");
  UserModel orphan;
  EXPECT_EQ(orphan.level(), 1);
  orphan.setLevel(3);
  EXPECT_EQ(orphan.level(), 3);
  EXPECT_TRUE(logged("模型数据源不存在,使用空记录 : allInfo.user"));
}

TEST_F(ModelKitTest, NestedRecordsShareData) {
  AllianceModel guild;
  AllianceMemModel me1 = guild.me(), me2 = guild.me();
  me1.setPost(7);
  EXPECT_EQ(me2.post(), 7u);
  EXPECT_EQ(me1.getObject(), me2.getObject());

  // A bound record hands out a seeded binding below its own path.
  allInfo->set("alliance", rt::Object::create());
  AllianceModel bound(nullptr, "allInfo", "alliance");
  EXPECT_EQ(bound.me().groupName(), "alliance.me");
  EXPECT_FALSE(guild.me().bound());
}

// A new record starts on the keys of the one made before it; each still holds its own keys and values,
// whatever order it is written in and whatever keys it goes on to.
TEST_F(ModelKitTest, RecordsMadeOneAfterAnotherKeepTheirOwnKeysAndValues) {
  auto card = [](uint32_t serverId, bool levelFirst) {
    InfoRoleCardModel c;
    if (levelFirst) c.setLevel(serverId);
    c.setServerId(serverId);
    c.setPlanId(1000 + serverId);
    c.setLevel(serverId);
    return c;
  };
  const InfoRoleCardModel first = card(1, false), second = card(2, false), other = card(3, true);
  EXPECT_EQ(first.serverId(), 1u);
  EXPECT_EQ(second.serverId(), 2u);
  EXPECT_EQ(second.planId(), 1002u);
  EXPECT_EQ(other.level(), 3u);
  EXPECT_EQ(other.getObject()->keys(), (std::vector<std::string>{"level", "serverId", "planId"}));

  // A record that goes on to a key of its own leaves the others' keys as they were.
  InfoRoleCardModel grown = card(4, false);
  grown.setExp(9);
  EXPECT_EQ(second.getObject()->keys(), (std::vector<std::string>{"serverId", "planId", "level"}));
  EXPECT_EQ(grown.getObject()->keys(), (std::vector<std::string>{"serverId", "planId", "level", "exp"}));
  const InfoRoleCardModel after = card(5, false);
  EXPECT_EQ(after.getObject()->keys(), (std::vector<std::string>{"serverId", "planId", "level"}));
  EXPECT_FALSE(after.getObject()->has("exp"));
}

TEST_F(ModelKitTest, NestedGuildListsStayOnTheirOwnRecord) {
  AllianceModel own, searched;
  auto ownMembers = own.members();
  auto otherMembers = searched.members();
  AllianceMemModel m;
  m.setId(11);
  ownMembers.addItem(m);
  EXPECT_TRUE(ownMembers.getItem("id", 11).has_value());
  EXPECT_FALSE(otherMembers.getItem("id", 11).has_value());
  EXPECT_EQ(own.members().getArray(), ownMembers.getArray());
  EXPECT_NE(searched.members().getArray(), ownMembers.getArray());
  EXPECT_TRUE(own.applys().getAll().empty());
  EXPECT_NE(own.aEvents().getArray(), searched.aEvents().getArray());
}

}  // namespace
}  // namespace model

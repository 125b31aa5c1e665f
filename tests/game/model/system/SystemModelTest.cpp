// The settings root: defaults filled on read, the firing setters and their whole-tree watch, nested
// members, the version reset and what survives it, the debug account id.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "game/model/system/DebugAccount.h"
#include "game/model/system/SettingsReset.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/model/system_notice.h"
#include "game/model/system_purchase.h"
#include "game/model/system_temp.h"
#include "tests/game/model/system/SystemFixture.h"

namespace model {
namespace {

// Exercises the settings root as a typed view over one shared object tree: reading a nested record
// that is absent stores its default there, and setters write through to the same tree. The tests
// rely on that sharing, going in through the view and checking the tree, or the reverse. They also
// cover the watches run by firing setters, a reset that carries some fields over and refills
// others, and a debug account id gated by a second setting.
class SystemModelTest : public testing::SystemFixture {};

TEST_F(SystemModelTest, MissingFieldsReadTheirDefaultsAndJoinTheTree) {
  EXPECT_EQ(sys.music(), 100);
  EXPECT_EQ(sys.defaultLanguage(), "chs");
  EXPECT_EQ(sys.serverPort(), 8888u);
  EXPECT_EQ(sys.stageHeight(), 960u);
  EXPECT_EQ(sys.stageEndY(), 640);
  EXPECT_EQ(sys.stageQuality(), "medium");
  EXPECT_TRUE(sys.pushNotify());
  EXPECT_FALSE(sys.Debug());
  EXPECT_EQ(sys.inpotID(), 0u);
  // The getter has a side effect: the record is absent until it runs and is stored by it. Both
  // sides must then hold the same object, since a detached default would lose whatever a caller
  // wrote into it.
  EXPECT_FALSE(tree->has("lastMessage"));
  const rt::Value lastMessage = sys.lastMessage();
  ASSERT_TRUE(lastMessage.isObject());
  EXPECT_EQ(tree->get("lastMessage").objectRef(), lastMessage.objectRef());
  EXPECT_EQ(sys.platform().platformID(), 0);
  const auto web = sys.webMessage().getObject();
  EXPECT_EQ(web, tree->get("webMessage").objectRef());
  EXPECT_FALSE(sys.asTemp().bound());
}

// The web record is stored with the settings: what this client keeps is what another client's file holds.
TEST_F(SystemModelTest, TheWebRecordOfAnotherClientReadsWhole) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : WebMessageModel::defaultObject()->entries()) fields.emplace_back(name);
  EXPECT_EQ(fields, (std::vector<std::string>{"web_url", "gameid", "cid", "notice_url", "guide_url", "pt", "paypt", "os"}));
  tree->set("webMessage", rt::Value(rt::Object::create({{"web_url", "http://w/goods"}, {"gameid", 7}, {"cid", 2},
                                                         {"notice_url", "http://w/n/"}, {"guide_url", "http://w/g"},
                                                         {"pt", "apple"}, {"paypt", "apple|card"}, {"os", "ios"}})));
  const auto web = sys.webMessage();
  EXPECT_EQ(web.web_url(), "http://w/goods");
  EXPECT_EQ(web.gameid(), 7);
  EXPECT_EQ(web.cid(), 2);
  EXPECT_EQ(web.notice_url(), "http://w/n/");
  EXPECT_EQ(web.guide_url(), "http://w/g");
  EXPECT_EQ(web.pt(), "apple");
  EXPECT_EQ(web.paypt(), "apple|card");
  EXPECT_EQ(web.os(), "ios");
}

// Building a default record must not touch the live tree. One account and friend id 9 are written
// first, so defaults sharing their list or scratch record with the tree would show as a lost entry
// or a non-empty default list.
TEST_F(SystemModelTest, DefaultRecordReadsLeaveTheTreeMembersAlone) {
  auto accounts = sys.userAccountList();
  UserAccount a;
  a.setUserName("ann");
  accounts.addItem(a);
  sys.asTemp().setFriendID(9);
  (void)SystemModel::defaultObject();
  EXPECT_EQ(sys.userAccountList().getAll().size(), 1u);
  EXPECT_EQ(sys.asTemp().FriendID(), 9u);
  EXPECT_TRUE(SystemModel::defaultObject()->get("userAccountList").asArray()->empty());
}

TEST_F(SystemModelTest, FiringSettersRunTheWholeTreeWatch) {
  (void)sys.asTemp().TeamChangeMode();
  sys.setSound(50);  // before any watch: nothing to call, nothing fails
  int sound = 0, team = 0, music = 0;
  auto& event = frame::g::event();
  event.addEventData(tree, "sound", rt::makeFunction([&] { ++sound; })).release();
  event.addEventData(tree, "asTemp.TeamChangeMode", rt::makeFunction([&] { ++team; })).release();
  event.addEventData(tree, "music", rt::makeFunction([&] { ++music; })).release();

  sys.setSound(50);  // the same value: nothing stored, nothing called
  EXPECT_EQ(sound, 0);
  sys.setRuleReaded(true);  // no watch on this one
  EXPECT_EQ(sound + team + music, 0);

  // Written without a run, noticed by the next firing setter.
  tree->get("asTemp").asObject()->set("TeamChangeMode", false);
  // Sound goes from 50 to 0, so this setter fires, and its run covers the whole tree: the raw
  // write to TeamChangeMode is picked up too. Music did not change, so its counter stays at 0.
  sys.setSound(0);
  EXPECT_EQ(sound, 1);
  EXPECT_EQ(team, 1);
  EXPECT_EQ(music, 0);

  sys.asTemp().setTeamChangeMode(true);  // a watched field of the scratch record
  EXPECT_EQ(team, 2);
}

TEST_F(SystemModelTest, VersionResetKeepsTheSurvivorsOnly) {
  // The older stored version makes the reset due although the flag passed below is false; once the
  // reset has stored 1.2.36, the same call returns false.
  sys.setClientVer("1.2.35");
  // The value differs from the default, 0 against 100, so a kept field can be told from a refilled
  // one.
  sys.setMusic(0);
  sys.setSound(30);
  sys.setPlayMovie(false);
  sys.setMoviePlay(false);
  sys.setPushBug(false);
  sys.setMAC("0x0a0b0c0d0e0f");
  sys.setIMEI("imei");
  sys.setInpotID(77);
  sys.setRuleReaded(true);
  sys.setNotificationId(503);
  sys.setPushNotify(false);
  sys.asTemp().setFriendID(4);
  sys.userZoneIdList()->push(rt::Object::create());
  auto accounts = sys.userAccountList();
  UserAccount first, second;
  first.setUserName("first");
  first.setPassword("digest");
  second.setUserName("second");
  accounts.addItem(first);
  accounts.addItem(second);
  TransactionInfo app1, app2;
  app1.setIdentifier("a1");
  app1.setSendTimes(2);
  app2.setIdentifier("a2");
  sys.AppTransaction().addItem(app1);
  sys.AppTransaction().addItem(app2);
  GoogleTransactionInfo g1;
  g1.setTransactionId("g1");
  sys.GoogleTransaction().addItem(g1);
  NotificationsInfo n1;
  n1.setId(501);
  sys.notification().addItem(n1);

  ASSERT_TRUE(settingsResetDue(sys, false));
  setSysDefault(sys);

  EXPECT_EQ(sys.clientVer(), "1.2.36");
  EXPECT_FALSE(settingsResetDue(sys, false));
  EXPECT_EQ(sys.music(), 0);
  EXPECT_EQ(sys.sound(), 30);
  EXPECT_FALSE(sys.playMovie());
  // The two similarly named flags part ways: playMovie keeps its false, moviePlay returns to true.
  EXPECT_TRUE(sys.moviePlay());
  EXPECT_FALSE(sys.pushBug());
  EXPECT_EQ(sys.MAC(), "0x0a0b0c0d0e0f");
  EXPECT_EQ(sys.IMEI(), "imei");
  EXPECT_EQ(sys.inpotID(), 0u);
  EXPECT_FALSE(sys.ruleReaded());
  EXPECT_EQ(sys.notificationId(), 0);
  EXPECT_TRUE(sys.pushNotify());
  EXPECT_EQ(sys.asTemp().FriendID(), 0u);
  EXPECT_TRUE(sys.userZoneIdList()->empty());

  auto kept = sys.userAccountList().getAll();
  // Of the two accounts only the first is carried over, while the transaction and notification
  // lists keep their entries.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].getObject(), first.getObject());
  auto app = sys.AppTransaction().getAll();
  ASSERT_EQ(app.size(), 2u);
  EXPECT_EQ(app[0].getObject(), app1.getObject());
  EXPECT_EQ(app[0].sendTimes(), 2u);
  EXPECT_EQ(app[1].identifier(), "a2");
  ASSERT_EQ(sys.GoogleTransaction().getAll().size(), 1u);
  ASSERT_EQ(sys.notification().getAll().size(), 1u);
  EXPECT_EQ(sys.notification().getAll()[0].id(), 501);
}

TEST_F(SystemModelTest, FirstStartResetsAnEmptyTree) {
  ASSERT_TRUE(settingsResetDue(sys, true, "1.2.36"));
  setSysDefault(sys);
  // Walks the declared fields, so one added to the model is covered as well. The tree itself is
  // asked, because a getter could hide a missing field behind its default.
  for (const auto& f : SystemModel::modelClass().fields()) {
    SCOPED_TRACE(f.name);
    EXPECT_TRUE(tree->has(f.name));
  }
  EXPECT_TRUE(sys.userAccountList().getAll().empty());
  EXPECT_TRUE(sys.moviePlay());
}

TEST_F(SystemModelTest, DebugAccountIdCountsOnlyInDeveloperMode) {
  EXPECT_EQ(effectiveInpotID(sys), 0u);
  sys.setInpotID(4242);
  EXPECT_EQ(effectiveInpotID(sys), 0u);  // a stored id from an earlier developer run
  // Turning the mode on yields 4242 without setting it again: the earlier zero came from the mode
  // check, not from a cleared id.
  sys.setDebug(true);
  EXPECT_EQ(effectiveInpotID(sys), 4242u);
  sys.setDebug(false);
  EXPECT_EQ(effectiveInpotID(sys), 0u);
}

}  // namespace
}  // namespace model

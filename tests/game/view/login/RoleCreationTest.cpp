// Role creation's requests without pixels, over the scripted connection: the name check before sending, the
// creation request, the reply's processing into the models (line-up, war team, cards, items), the progress
// request and its endings (each leaves the player under an alert, never on a bare stage), the hand-over, and
// the random name.

#include "game/view/login/RoleCreation.h"

#include "engine/display/Sprite.h"
#include "game/app/ASLanguage.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/CardStats.h"
#include "game/model/system_root.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/login.h"
#include "game/view/login/LoginKeys.h"
#include "lib/util/StringReplace.h"
#include "tests/game/handle/HandleFixture.h"
#include "tests/support/RecordingServices.h"

namespace view::login {
namespace {

using namespace game::net;

class RoleCreationTest : public handle::testing::HandleTest {
 protected:
  RoleCreationTest() {
    for (const char* id : {"GLEW0000", "GLEW0001", "GLEW0004", "GLEW0005"}) text(id, std::string("[") + id + "]");
    app::ASLanguage::o().defaultName = "zh_cn";
    lib::RegExpStr::resetForTesting();
    info().setAccountID(77);
    RoleCreation::Hooks hooks;
    hooks.alert = [this](const app::PromptOptions& d) { shown.push_back(d); };
    creation = RoleCreation::create([this] { return rt::Value(window); }, hooks);
    auto& event = frame::g::event();
    event.addEventBridge(rt::Value(owner), keys::kCloseWindow, rt::makeFunction([this](rt::Args a) {
                           closedWindow = a[0].nativeRef<rt::Sprite>() == window;
                           calls.push_back("close");
                         })).release();
    event.addEventBridge(rt::Value(owner), keys::kPlayerRecord, rt::makeFunction([this] { calls.push_back("record"); })).release();
    event.addEventBridge(rt::Value(owner), keys::kHttpLog, rt::makeFunction([this](rt::Args a) {
      calls.push_back("log " + a[0].toString());
    })).release();
    event.addEventBridge(rt::Value(owner), keys::kPlayerDataReady, rt::makeFunction([this] { calls.push_back("ready"); })).release();
  }
  ~RoleCreationTest() override {
    frame::g::event().removeEventBridge(rt::Value(owner));
    lib::RegExpStr::resetForTesting();
  }
  model::InfoModel& info() { return all().info(); }
  uint32_t frontId() { return socket->sent.empty() ? 0 : socket->sent.front().request->bagID(); }

  SC_PACK_PLAYER_CREATE_RS created() {
    SC_PACK_PLAYER_CREATE_RS rs;
    rs.miAccountID = 77;
    rs.moPlayerInfo->miCaptainCardID = 100;
    rs.moPlayerInfo->mstrPlayerName = "Rin";
    rs.moPlayerInfo->miLv = 1;
    for (uint32_t id : {101u, 100u, 102u, 103u, 104u, 105u}) {
      auto card = std::make_shared<Stru_CARD_DISPLAY_INFO>();
      card->miCardID = id;
      rs.moAward->moCardList->push_back(card);
    }
    auto item = std::make_shared<Stru_PROPS_INST_INFO>();
    item->miPropsID = 8;
    item->miPropsTypeID = 300;
    item->miPropsLv = 2;
    item->miPropsType = 3;
    item->miPropsExp = 5;
    item->miCount = 4;
    item->miProtect = 1;
    rs.moAward->moPropsList->push_back(item);
    return rs;
  }
  void createAndAnswer() {
    ASSERT_TRUE(creation->create("  Rin  ", 2));
    ASSERT_EQ(frontId(), 3u);
    socket->answer(created());
  }

  std::shared_ptr<rt::Object> owner = rt::Object::create();
  // The window that owns the creation, as the stage holds it.
  std::shared_ptr<rt::Sprite> window = rt::Sprite::create();
  std::shared_ptr<RoleCreation> creation;
  std::vector<app::PromptOptions> shown;
  std::vector<std::string> calls;
  bool closedWindow = false;
};

TEST_F(RoleCreationTest, RefusedNamesSendNothing) {
  lib::RegExpStr::addPingBiLib("bad");
  struct Case {
    const char *name, *alert;
  } cases[] = {{"   ", "[GLEW0004]"}, {"a_b", "[GLEW0000]"}, {"1234567890", "[GLEW0001]"}, {"xbadx", "[GLEW0001]"}};
  for (const auto& c : cases) {
    EXPECT_FALSE(creation->create(c.name, 0));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().content, c.alert) << c.name;
  }
  EXPECT_TRUE(socket->sent.empty());
}

TEST_F(RoleCreationTest, CreationReplyFillsTheModelsThenAsksForTheProgress) {
  ASSERT_TRUE(creation->create("  Rin  ", 2));
  auto& rq = socket->front<CS_PACK_PLAYER_CREATE_RQ>();
  EXPECT_EQ(rq.mstrPlayerName, "Rin");  // trimmed
  EXPECT_EQ(rq.miSelectCardID, 2u);
  EXPECT_EQ(rq.miAccountID, 77u);
  EXPECT_EQ(socket->sent.front().flags.repeat, 0u);  // it makes a player: never sent again on its own
  EXPECT_FALSE(socket->sent.front().flags.closeWhenDone);
  EXPECT_FALSE(creation->create("Rin", 2));  // a second press while waiting sends nothing
  socket->answer(created());
  EXPECT_TRUE(closedWindow);
  EXPECT_EQ(calls, (std::vector<std::string>{"close", "record"}));
  auto team = info().team();
  EXPECT_EQ(team.item1(), 100u);
  // the first four cards other than the captain, in reply order; the fifth only joins the cards
  EXPECT_EQ((std::vector<uint32_t>{team.item2(), team.item3(), team.item4(), team.item5()}),
            (std::vector<uint32_t>{101, 102, 103, 104}));
  EXPECT_EQ((std::vector<uint32_t>{team.item6(), team.item7(), team.item8()}), (std::vector<uint32_t>{0, 0, 0}));
  auto war = info().teamWar();
  EXPECT_EQ((std::vector<uint32_t>{war.size0(), war.size1(), war.size2(), war.size3(), war.size4(), war.size5(),
                                   war.size6(), war.size7(), war.size8()}),
            (std::vector<uint32_t>{1, 2, 3, 4, 5, 9, 6, 7, 8}));
  EXPECT_EQ(info().roleCard().getAll().size(), 6u);
  auto props = info().props().getAll();
  ASSERT_EQ(props.size(), 1u);
  EXPECT_EQ(props[0].serverId(), 8u);
  EXPECT_EQ(props[0].planId(), 300u);
  EXPECT_EQ(props[0].count(), 4u);
  EXPECT_TRUE(props[0].protect());
  ASSERT_EQ(frontId(), 224u);
  EXPECT_EQ(socket->sent.front().flags.repeat, 2u);
  EXPECT_TRUE(socket->sent.front().flags.closeWhenDone);
  EXPECT_FALSE(socket->sent.front().flags.alertOnFailure);
  socket->answer(SC_PACK_PLAYER_PROGRESS_DATA_RS1());
  EXPECT_EQ(calls, (std::vector<std::string>{"close", "record", "log 3", "ready"}));
  EXPECT_EQ(creation->state(), RoleCreation::State::HandedOver);
}

// A starting card that wears a piece of the reply's own bag counts it, as the next login (bag, then cards)
// does: the line-up's power is one across a restart.
TEST_F(RoleCreationTest, AStartingCardWearsThePieceTheReplyBrings) {
  row("cardRole", {{"card_id", 7}, {"Catt", 50}});
  row("cardEquip", {{"Id", 500}, {"Type", 0}, {"Att", 25}});
  ASSERT_TRUE(creation->create("Rin", 0));
  auto rs = created();
  (*rs.moAward->moCardList)[1]->miCardTypeID = 7;  // the captain, 100
  (*rs.moAward->moCardList)[1]->moEquipIDList->push_back(9);
  auto piece = std::make_shared<Stru_PROPS_INST_INFO>();
  piece->miPropsID = 9;
  piece->miPropsTypeID = 500;
  piece->miPropsType = 2;
  piece->miCount = 1;
  rs.moAward->moPropsList->push_back(piece);
  socket->answer(rs);
  const auto captain = info().roleCard().getItem("serverId", 100.0);
  ASSERT_TRUE(captain);
  EXPECT_EQ(captain->attack(), 75u);
  EXPECT_EQ(info().props().getItem("serverId", 9.0)->ownerId(), 100u);
  EXPECT_EQ(info().user().combatPower(), model::rules::combatPower(*captain));
  EXPECT_EQ(info().user().combatPower(), 30u);
}

TEST_F(RoleCreationTest, EveryProgressEndingLeavesTheWayOn) {
  // A failed request: a locked alert whose only button asks again.
  createAndAnswer();
  socket->fail();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0].canClose);
  EXPECT_EQ(shown[0].content, "[GLEW0005]");
  shown[0].exit->run();
  ASSERT_EQ(frontId(), 224u);
  // A refusal: the server's error, and the same retry.
  SC_PACK_PLAYER_PROGRESS_DATA_RS1 refused;
  refused.miResult = 5;
  expectErrorLine("[通知:后端]注册时请求副本数据失败！");
  socket->answer(refused);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_FALSE(shown[1].canClose);
  shown[1].exit->run();
  // Another id: back to the login window under a locked alert.
  expectErrorLine("请求副本列表返回错误，包ID没有对应上");
  socket->answer(SC_PACK_PLAYER_PROGRESS_DATA_RS1(), 72);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_FALSE(shown[2].canClose);
  EXPECT_EQ(shown[2].content, "请求副本列表返回错误，包ID没有对应上,请联系客服!");
  socket->windows.clear();
  shown[2].exit->run();
  EXPECT_EQ(socket->windows, (std::vector<std::string>{"view_loginview"}));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ready"), 0);
}

TEST_F(RoleCreationTest, CreationReplyOfAnotherIdOrRefused) {
  ASSERT_TRUE(creation->create("Rin", 0));
  expectErrorLine("创建角色服务器返回错误，包ID没有对应上");
  socket->answer(SC_PACK_PLAYER_CREATE_RS(), 90);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0].canClose);
  EXPECT_TRUE(logged("创建角色服务器返回错误，包ID没有对应上90!=4"));
  // the screen stays and the player may try again
  ASSERT_TRUE(creation->create("Rin", 0));
  SC_PACK_PLAYER_CREATE_RS refused;
  refused.miResult = 0x80002714u;
  expectErrorLine("[通知:后端]创建角色失败啦！");
  socket->answer(refused);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(creation->create("Rin", 0));
}

TEST_F(RoleCreationTest, RandomNames) {
  // The roll's refusals and replies of another id take the screens' one reaction.
  auto recorder = std::make_shared<testing::RecordingServices>();
  view::installServices(recorder);
  std::vector<std::string> names;
  creation->rollName([&](const std::string& n) { names.push_back(n); });
  ASSERT_EQ(frontId(), 89u);
  EXPECT_EQ(socket->front<CS_PACK_PLAYER_ROLL_NAME_RQ>().miAccountID, 77u);
  SC_PACK_PLAYER_ROLL_NAME_RS rs;
  rs.miRollName = "清风";
  socket->answer(rs);
  EXPECT_EQ(names, (std::vector<std::string>{"清风"}));
  // a refusal logs its own line (not the creation's) and keeps the name
  creation->rollName([&](const std::string& n) { names.push_back(n); });
  rs.miResult = 3;
  expectErrorLine("[通知:后端]随机角色名失败！");
  socket->answer(rs);
  EXPECT_TRUE(logged("[通知:后端]随机角色名失败！"));
  EXPECT_FALSE(logged("[通知:后端]创建角色失败啦！"));
  EXPECT_EQ(recorder->socketErrors, std::vector<uint32_t>{3});
  EXPECT_EQ(names.size(), 1u);
  // another id: the reaction that reopens the login window
  creation->rollName([&](const std::string& n) { names.push_back(n); });
  expectErrorLine("随机角色名服务器返回错误");
  socket->answer(rs, 4);
  EXPECT_EQ(recorder->socketIdErrors, 1);
  EXPECT_TRUE(logged("随机角色名服务器返回错误，包ID没有对应上4!=90"));
  view::installServices(nullptr);
}

}  // namespace
}  // namespace view::login

// The login road without pixels: LoginFlow over a recording stand-in for the window, the login handlers and
// a scripted connection that answers each request in turn. The road for 0, 1 and 2 roles, the guild level
// threshold, the guest notice, Debug skipping the notices, two activations without a touch, a reply of
// another id, and the account forms' results.

#include "game/view/login/LoginFlow.h"

#include "engine/display/Sprite.h"
#include "frame/bridge/ObjBridge.h"
#include "game/handle/ZoneGroupManager.h"
#include "game/handle/ZoneVO.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system/SavedAccounts.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/model/system_root.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/login.h"
#include "game/net/task.h"
#include "game/view/ProgramScreenServices.h"
#include "game/view/ViewSprite.h"
#include "game/view/login/LoginKeys.h"
#include "tests/game/handle/HandleFixture.h"

namespace view::login {
namespace {

using namespace game::net;

// What the window was told, one word per call.
class RecordingScreens : public LoginScreens {
 public:
  void runTerms() override { calls.push_back("terms"); }
  void runNotice() override { calls.push_back("notice"); }
  void newEnterPanel(const EnterPanelSetup& s) override {
    calls.push_back("panel");
    panels.push_back(s);
  }
  void showEnterPanel() override { calls.push_back("panel again"); }
  void setPanelZone(const handle::ZoneVO& z) override { calls.push_back("zone " + std::to_string(z.zoneID)); }
  void setPanelAccount(bool shown, const std::optional<PanelAccount>& a) override {
    calls.push_back(std::string("account ") + (shown ? "shown " : "hidden ") + (a ? a->userName : "-"));
  }
  void showZoneChoice() override { calls.push_back("zones"); }
  void showServerChoice(uint32_t g) override { calls.push_back("servers " + std::to_string(g)); }
  void showAccountForm(const std::optional<std::string>& name, bool) override {
    calls.push_back("account form " + name.value_or("-"));
  }
  void showRegisterForm() override { calls.push_back("register form"); }
  void showPasswordForm() override { calls.push_back("password form"); }
  void showRoleList(const std::vector<RoleRow>& r) override {
    calls.push_back("roles");
    roles = r;
  }
  std::vector<std::string> calls;
  std::vector<EnterPanelSetup> panels;
  std::vector<RoleRow> roles;
};

class LoginFlowTest : public handle::testing::HandleTest {
 protected:
  LoginFlowTest() {
    // The road runs on the global root's tables, as in the program.
    view::installServices(std::make_shared<view::ProgramScreenServices>());
    for (const char* id : {"GLT000020", "GLT000021", "GLT000105", "GLT000106", "GLT000107", "GLT000108", "GLT000109"})
      text(id, std::string("[") + id + "]");
    sys().setOpenUDID("device-1");
    sys().platform().setPlatformID(3);
    frame::g::event().addEventBridge(rt::Value(owner_), keys::kPlayerDataReady, rt::makeFunction([this] { ++handOvers; })).release();
    frame::g::event().addEventBridge(rt::Value(owner_), keys::kCloseWindow, rt::makeFunction([this] { ++closes; })).release();
    frame::g::event().addEventBridge(rt::Value(owner_), keys::kHttpLog, rt::makeFunction([this](rt::Args a) {
      httpLogs.push_back(a[0].toInt32());
    })).release();
  }
  ~LoginFlowTest() override {
    if (flow) flow->destroy();
    frame::g::event().removeEventBridge(rt::Value(owner_));
  }

  model::SystemModel& sys() { return all().sys(); }
  model::InfoModel& info() { return all().info(); }

  void start(LoginFlow::Hooks hooks = {}) {
    hooks.alert = [this](const app::PromptOptions& d) { alerts.push_back(d); };
    flow = LoginFlow::create(
        screens, [this] { return rt::Value(window_); }, std::move(hooks));
    flow->init();
    flow->enter();
  }
  // The request in front, by its id.
  uint32_t frontId() { return socket->sent.empty() ? 0 : socket->sent.front().request->bagID(); }
  void answerZoneGroups() {
    ASSERT_EQ(frontId(), 120u);
    SC_PACK_ZONE_GROUP_LIST_RS rs;
    auto g = std::make_shared<Stru_ZONE_GROUP>();
    g->miZoneGroupID = 1;
    g->mstrGroupName = "East";
    rs.moZoneGroupList->push_back(g);
    auto z = std::make_shared<Stru_ZONE_CFG>();
    z->miZoneID = 30;
    z->mstrZoneName = "Z30";
    z->miGroupID = 1;
    z->miStatus = 2;
    rs.moRecommendSvrList->push_back(z);
    socket->answer(rs);
  }
  // From the enter button to the role list's reply with `roles` roles.
  void loginWithRoles(size_t roles) {
    flow->enterGameClick();
    ASSERT_EQ(frontId(), 1u);
    SC_PACK_USER_LOGIN_RS login;
    login.miAccountID = 77;
    login.mstrAccountName = "device-1";
    socket->answer(login);
    ASSERT_EQ(frontId(), 95u);
    SC_PACK_GET_ZONE_ENTRY_ADDRESS_RS entry;
    entry.miEntryIP = 0x0100007F;
    entry.miEntryPort = 8001;
    socket->answer(entry);
    ASSERT_EQ(frontId(), 112u);
    SC_PACK_ACCOUNT_USER_LIST_RS list;
    for (size_t i = 0; i < roles; ++i) {
      auto r = std::make_shared<Stru_USER_MINI_DISPLAY_INFO>();
      r->miUserID = 500 + static_cast<uint32_t>(i);
      r->miUserLv = static_cast<uint16_t>(10 + i);
      r->miUserHeadID = 7;
      r->mstrUserName = "R" + std::to_string(i);
      list.moUserList->push_back(r);
    }
    socket->answer(list);
  }
  // Enter game, items, cards and progress, each answered with result 0; the level of the player record.
  void answerTheGame(uint16_t level) {
    ASSERT_EQ(frontId(), 5u);
    SC_PACK_PLAYER_ENTER_GAME_RS enter;
    enter.moPlayerInfo->miLv = level;
    socket->answer(enter);
    info().user().setLevel(level);  // the record's bridge is not answered here
    ASSERT_EQ(frontId(), 7u);
    socket->answer(SC_PACK_PLAYER_PROPS_LIST_RS());
    // The lottery cool-downs, asked right after the entry, queued behind the bag.
    ASSERT_EQ(frontId(), 186u);
    socket->answer(SC_PACK_PLAYER_LOTTERY_DATA_RS());
    ASSERT_EQ(frontId(), 93u);
    socket->answer(SC_PACK_PLAYER_CARD_LIST_RS());
    ASSERT_EQ(frontId(), 224u);
    socket->answer(SC_PACK_PLAYER_PROGRESS_DATA_RS1());
  }

  std::shared_ptr<rt::Object> owner_ = rt::Object::create();
  // The login window that owns the flow, as the stage holds it.
  std::shared_ptr<rt::Sprite> window_ = rt::Sprite::create();
  RecordingScreens screens;
  std::shared_ptr<LoginFlow> flow;
  int handOvers = 0, closes = 0;
  std::vector<int32_t> httpLogs;
};

TEST_F(LoginFlowTest, DebugSkipsTheNoticesAndAsksForTheZoneGroupsAtOnce) {
  sys().setDebug(true);
  start();
  EXPECT_EQ(flow->state(), LoginFlow::State::ZoneGroupsAsked);
  answerZoneGroups();
  EXPECT_EQ(screens.calls, (std::vector<std::string>{"panel"}));
  const auto& panel = screens.panels.back();
  EXPECT_FALSE(panel.withOtherLogins);
  ASSERT_TRUE(panel.zone);
  EXPECT_EQ(panel.zone->zoneID, 30u);  // the first recommended zone, published
  EXPECT_EQ(handle::ZoneVO::published()->zoneID, 30u);
  EXPECT_EQ(panel.enterLabel, "GLA00105");  // no saved account
  EXPECT_EQ(panel.accountLabel, "GLA00106");
  EXPECT_EQ(flow->state(), LoginFlow::State::Panel);
}

TEST_F(LoginFlowTest, TermsThenNoticeThenZoneGroupsOnce) {
  start();
  EXPECT_EQ(screens.calls, (std::vector<std::string>{"terms"}));
  EXPECT_TRUE(socket->sent.empty());
  frame::g::event().runEventBridge(keys::kTermsDone);
  EXPECT_EQ(screens.calls.back(), "notice");
  frame::g::event().runEventBridge(keys::kGetZoneGroups);
  answerZoneGroups();
  // Closing the notice again once the list is held sends nothing.
  frame::g::event().runEventBridge(keys::kGetZoneGroups);
  EXPECT_TRUE(socket->sent.empty());
  EXPECT_TRUE(logged("已经获取过分区列表,关闭公告后不会触发获取分区的请求"));
  // After leaving, the entry's bridges are gone.
  flow->leave();
  frame::g::event().runEventBridge(keys::kTermsDone);
  EXPECT_EQ(screens.calls.back(), "panel");
}

TEST_F(LoginFlowTest, AnEntryAgainWithoutALeaveAsksForTheZoneGroupsOncePerNoticeClose) {
  // The login window opens again over the running flow (a reply for another user, or a refused entry into
  // the game): the entry runs again without a leave in between.
  start();
  frame::g::event().runEventBridge(keys::kTermsDone);
  frame::g::event().runEventBridge(keys::kGetZoneGroups);
  answerZoneGroups();
  flow->enter();
  screens.calls.clear();
  frame::g::event().runEventBridge(keys::kTermsDone);
  EXPECT_EQ(screens.calls, (std::vector<std::string>{"notice"}));
  frame::g::event().runEventBridge(keys::kGetZoneGroups);
  ASSERT_EQ(socket->sent.size(), 1u) << "one zone-group request per notice close";
  EXPECT_EQ(frontId(), 120u);
  answerZoneGroups();
  // One leave takes both handlers away.
  flow->leave();
  screens.calls.clear();
  frame::g::event().runEventBridge(keys::kTermsDone);
  frame::g::event().runEventBridge(keys::kGetZoneGroups);
  EXPECT_TRUE(screens.calls.empty());
  EXPECT_TRUE(socket->sent.empty());
}

TEST_F(LoginFlowTest, TheRoadForZeroOneAndTwoRoles) {
  sys().setDebug(true);
  sys().platform().setLoginMode(9);
  for (size_t roles : {0u, 1u, 2u}) {
    SCOPED_TRACE(roles);
    handOvers = closes = 0;
    httpLogs.clear();
    if (flow) flow->destroy();
    socket->sent.clear();
    socket->windows.clear();
    sys().userAccountList().delAll();  // the last road saved a guest account
    start();
    answerZoneGroups();
    loginWithRoles(roles);
    if (roles == 0) {
      EXPECT_EQ(closes, 1);
      EXPECT_EQ(socket->windows, (std::vector<std::string>{"view_creatrole"}));
      EXPECT_EQ(flow->state(), LoginFlow::State::RoleCreation);
      EXPECT_TRUE(socket->sent.empty());
      continue;
    }
    if (roles == 2) {
      ASSERT_EQ(screens.roles.size(), 2u);
      EXPECT_EQ(screens.roles[1].id, 501u);
      EXPECT_EQ(screens.roles[1].name, "R1");
      EXPECT_EQ(flow->state(), LoginFlow::State::RoleChoice);
      EXPECT_TRUE(socket->sent.empty());
      flow->loginTheRole(501);
    }
    EXPECT_EQ(info().user().id(), roles == 1 ? 500u : 501u);
    answerTheGame(3);
    EXPECT_EQ(httpLogs, (std::vector<int32_t>{2}));
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(flow->state(), LoginFlow::State::HandedOver);
  }
}

TEST_F(LoginFlowTest, GuildDataFromTheLevelOfTheClientVariable) {
  sys().setDebug(true);
  struct Case {
    uint16_t level;
    const char* var;
    bool guild;
  } cases[] = {{14, nullptr, false}, {15, nullptr, true}, {15, "20", false}, {20, "20", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    if (c.var) var("mainBtOpen0", c.var);
    if (flow) flow->destroy();
    socket->sent.clear();
    sys().userAccountList().delAll();
    handOvers = 0;
    int asked = 0;
    std::function<void()> finish;
    LoginFlow::Hooks hooks;
    hooks.guildInfo = [&](std::function<void()> ok, std::function<void()>) {
      ++asked;
      finish = ok;
    };
    start(hooks);
    answerZoneGroups();
    loginWithRoles(1);
    answerTheGame(c.level);
    EXPECT_EQ(asked, c.guild ? 1 : 0);
    EXPECT_EQ(handOvers, c.guild ? 0 : 1);
    if (finish) finish();
    EXPECT_EQ(handOvers, 1);  // after the guild data, when it was asked for
  }
}

TEST_F(LoginFlowTest, GuestNoticeForASavedGuestAccount) {
  sys().setDebug(true);
  sys().platform().setLoginMode(9);
  model::UserAccount guest;
  guest.setUserName("device-1");
  guest.setZoneId(30);
  guest.setZoneName("Z30");
  sys().userAccountList().addItem(guest);
  start();
  answerZoneGroups();
  EXPECT_EQ(screens.panels.back().enterLabel, "GLA00107");
  EXPECT_FALSE(screens.panels.back().showAccount);  // no password: the line stays hidden
  EXPECT_EQ(screens.panels.back().zone->status, 1u);  // the saved zone, status 1
  flow->enterGameClick();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].content, "[GLT000105]");
  EXPECT_TRUE(socket->sent.empty());
  ASSERT_TRUE(alerts[0].no && alerts[0].yes);
  alerts[0].yes->run();
  EXPECT_EQ(screens.calls.back(), "register form");
  alerts[0].no->run();
  ASSERT_EQ(frontId(), 1u);
  auto& rq = socket->front<CS_PACK_USER_LOGIN_RQ>();
  EXPECT_EQ(rq.mstrAccountName, "device-1");
  EXPECT_EQ(rq.miLoginMode, 9u);
}

TEST_F(LoginFlowTest, EnterWithoutAZoneIsRefused) {
  sys().setDebug(true);
  start();
  SC_PACK_ZONE_GROUP_LIST_RS rs;
  auto g = std::make_shared<Stru_ZONE_GROUP>();
  g->miZoneGroupID = 1;
  rs.moZoneGroupList->push_back(g);
  socket->answer(rs);
  EXPECT_FALSE(screens.panels.back().zone);
  flow->enterGameClick();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].content, "[GLT000106]");
  EXPECT_TRUE(socket->sent.empty());
}

TEST_F(LoginFlowTest, OwnLoginKeyRunsUntilTheAccountIsComplete) {
  sys().setDebug(true);
  sys().platform().setPlatformEvent("平台.uc.登录|平台.Facebook.登录");
  int storeLogins = 0;
  frame::g::event().addEventBridge(rt::Value(owner_), "平台.uc.登录", rt::makeFunction([&] { ++storeLogins; })).release();
  start();
  answerZoneGroups();
  EXPECT_TRUE(screens.panels.back().withOtherLogins);
  EXPECT_EQ(screens.panels.back().otherKeys, (std::vector<std::string>{"平台.Facebook.登录"}));
  flow->enterGameClick();
  EXPECT_EQ(storeLogins, 1);
  EXPECT_TRUE(socket->sent.empty());
}

TEST_F(LoginFlowTest, TwoActivationsWithoutATouchRunTheEntryOnce) {
  // The window's gate, as the login window has it: the flow's entry runs from the screen's activation.
  class Gate : public ViewSprite {
   public:
    explicit Gate(LoginFlow& f) : flow_(f) {}
    void moduleAddStage() override { flow_.enter(); }
    LoginFlow& flow_;
  };
  start();
  auto gate = std::make_shared<Gate>(*flow);
  gate->init();
  gate->addStage();
  EXPECT_EQ(screens.calls, (std::vector<std::string>{"terms", "terms"}));  // start() and init()
  gate->addStage();
  EXPECT_EQ(screens.calls.size(), 2u);
  frame::g::event().runEventBridge(keys::kLoginDone);  // runs regardless of the gate
  EXPECT_EQ(screens.calls.size(), 3u);
}

TEST_F(LoginFlowTest, AReplyOfAnotherIdStopsTheRoadAtTheSharedHandler) {
  sys().setDebug(true);
  start();
  answerZoneGroups();
  flow->enterGameClick();
  SC_PACK_USER_LOGIN_RS login;
  login.miAccountID = 77;
  socket->answer(login);
  SC_PACK_GET_ZONE_ENTRY_ADDRESS_RS entry;
  entry.miEntryIP = 0x0100007F;
  socket->answer(entry);
  // the role list is answered with the id of another reply: the shared handler's line names both ids
  expectErrorLine("Socket 72!=113");
  socket->answer(SC_PACK_ACCOUNT_USER_LIST_RS(), 72);
  EXPECT_EQ(socket->windows, (std::vector<std::string>{"view_loginview"}));  // the shared handler reopens the login window
  EXPECT_TRUE(socket->sent.empty());
  EXPECT_EQ(flow->state(), LoginFlow::State::ListingRoles);
  EXPECT_EQ(handOvers, 0);
}

TEST_F(LoginFlowTest, AccountFormResults) {
  sys().setDebug(true);
  start();
  answerZoneGroups();
  const std::string digest = model::rules::login::passwordDigest("secret1");
  flow->onFillAccountPwd("ann", digest);
  auto saved = model::localAccount(sys());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->userName(), "ann");
  EXPECT_EQ(saved->password(), digest);
  EXPECT_EQ(saved->zoneId(), 30u);  // the zone the panel shows
  EXPECT_EQ(sys().platform().loginMode(), 1);
  EXPECT_EQ(screens.calls.back(), "account shown ann");
  ASSERT_EQ(frontId(), 1u);
  EXPECT_EQ(socket->front<CS_PACK_USER_LOGIN_RQ>().mstrPwd, digest);
  socket->sent.clear();
  // The guest choice empties the saved name and secret and sends nothing.
  flow->onFillAccountPwd("", "");
  EXPECT_EQ(model::localAccount(sys())->userName(), "");
  EXPECT_EQ(model::localAccount(sys())->password(), "");
  EXPECT_TRUE(socket->sent.empty());
  EXPECT_EQ(screens.calls.back(), "panel again");
  // Registering, then the account form with the server's name and the alert.
  flow->onCreatAccount("newbie", digest, 2);
  ASSERT_EQ(frontId(), 1u);
  EXPECT_EQ(socket->front<CS_PACK_USER_LOGIN_RQ>().miLoginMode, 2u);
  SC_PACK_USER_LOGIN_RS reply;
  reply.miAccountID = 78;
  reply.mstrAccountName = "newbie";
  socket->answer(reply);
  EXPECT_EQ(screens.calls.back(), "account form newbie");
  EXPECT_EQ(alerts.back().content, "[GLT000020]");
  // Changing the password sends mode 5 with the new digest in the password field.
  flow->onModifyPwd("newbie", digest, model::rules::login::passwordDigest("secret2"));
  auto& rq = socket->front<CS_PACK_USER_LOGIN_RQ>();
  EXPECT_EQ(rq.miLoginMode, 5u);
  EXPECT_EQ(rq.mstrPwd, model::rules::login::passwordDigest("secret2"));
  EXPECT_EQ(rq.mstrOldPwd, digest);
  socket->answer(reply);
  EXPECT_EQ(alerts.back().content, "[GLT000021]");
  // No digest or password reached a log line.
  for (const auto& line : logInfos()) {
    EXPECT_EQ(line.find(digest), std::string::npos) << line;
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  }
}

TEST_F(LoginFlowTest, ZonePicks) {
  sys().setDebug(true);
  start();
  answerZoneGroups();
  auto group = handle::ZoneGroupManager::getZoneGroupByID(1);
  handle::ZoneVO four;
  four.zoneID = 4;
  four.zoneName = "Four";
  four.zoneGroupID = 1;
  four.status = 4;
  group->addZone(four);
  flow->selectServer(1, 9, "");  // not in the group: nothing happens
  EXPECT_EQ(handle::ZoneVO::published()->zoneID, 30u);
  flow->selectServer(1, 4, "");  // looked up in the store
  EXPECT_EQ(handle::ZoneVO::published()->status, 4u);
  flow->selectServer(1, 5, "Five");  // from the server view: status 1
  EXPECT_EQ(handle::ZoneVO::published()->status, 1u);
  EXPECT_EQ(handle::ZoneVO::published()->platformID, 3u);
  EXPECT_EQ(screens.calls.back(), "panel again");
}

}  // namespace
}  // namespace view::login

// The login window's panels on the headless stage: the enter-game panel's buttons and zone line, the
// other-login panel with a platform account and its strip, the scrolling lists and the role list's pooled
// rows, the name entry over the on-screen keyboard, the server view's fetch of an empty group, and the
// account form's guest choice by edition.

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "engine/app/PlatformFacts.h"
#include "engine/base/ClassWideState.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "game/app/AllData.h"
#include "game/handle/LoginManager.h"
#include "game/handle/ZoneGroupManager.h"
#include "game/net/login.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/model/system_root.h"
#include "game/view/login/AccountManager.h"
#include "game/view/login/EnterGameViewOther.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/login/NickNameText.h"
#include "game/view/login/RoleList.h"
#include "game/view/login/ServerView.h"
#include "game/view/login/ZoneView.h"
#include "tests/support/ListCells.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/ScrollPaneContent.h"
#include "tests/game/view/components/ComponentFixture.h"
#include "tests/support/Widgets.h"

namespace view::login {
namespace {

using view::testing::named;

// The pane a panel scrolls its rows in, found by its name.
std::shared_ptr<ui::ScrollPaneContent> pane(const rt::DisplayObjectContainer& panel, std::string_view name) {
  return named<ui::ScrollPaneContent>(panel, name);
}

// The zone or group buttons under `area`, in reading order.
std::vector<std::shared_ptr<ServerButton>> buttonsIn(const rt::DisplayObjectContainer& area) {
  auto out = view::testing::allOf<ServerButton>(area);
  std::sort(out.begin(), out.end(),
            [](const auto& a, const auto& b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
  return out;
}

class LoginPanelsTest : public view::testing::ComponentFixture {
 protected:
  LoginPanelsTest() {
    expectErrorLine("语言包中未获取到ID");
  }
  ~LoginPanelsTest() override {
    frame::g::event().removeEventBridge(rt::Value(owner));
    rt::resetClassWideState();
  }
  std::shared_ptr<rt::Object> owner = rt::Object::create();
};

TEST_F(LoginPanelsTest, EnterPanelButtonsAndZoneLine) {
  auto panel = EnterGameView::create();
  stage->addChild(panel);
  int enters = 0, accounts = 0, choices = 0;
  panel->showButtons("GLA00107", [&] { ++enters; });
  EXPECT_EQ(panel->enterButton()->x(), 286);  // alone, in the middle
  EXPECT_EQ(named(*panel, keys::kBtnAccount), nullptr);
  panel->showButtons("GLA00107", [&] { ++enters; }, "GLA00106", [&] { ++accounts; });
  EXPECT_EQ(panel->enterButton()->x(), 150);
  auto account = named(*panel, keys::kBtnAccount);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->x(), 440);
  click(*panel->enterButton());
  click(*account);
  handle::ZoneVO zone;
  zone.zoneName = "Z4";
  zone.status = 4;
  panel->setZone(zone, [&] { ++choices; });
  auto zoneLine = named<rt::DisplayObjectContainer>(*panel, "zoneLine");
  ASSERT_TRUE(zoneLine);
  ASSERT_EQ(zoneLine->numChildren(), 1);
  EXPECT_EQ(zoneLine->getChildAt(0)->name(), "GLD000004");  // the zone line's id by its status
  click(*zoneLine);
  EXPECT_EQ((std::vector<int>{enters, accounts, choices}), (std::vector<int>{1, 1, 1}));
  panel->setShowAccount(true);
  panel->setAccount(PanelAccount{"ann", "", ""});
  EXPECT_TRUE(named(*panel, "txtAccount"));
  panel->setShowAccount(false);
  EXPECT_FALSE(named(*panel, "txtAccount"));
  panel->dispose();
  click(*panel->enterButton());
  EXPECT_EQ(enters, 1);  // disposed: the operations are gone
}

TEST_F(LoginPanelsTest, OtherLoginsAndAPlatformAccount) {
  auto panel = EnterGameViewOther::create();
  stage->addChild(panel);
  panel->addOtherAccount({"平台.Facebook.登录", "平台.ky.支付"});
  ASSERT_EQ(panel->cells().size(), 2u);
  EXPECT_EQ(panel->cells()[1]->x(), 140);
  EXPECT_EQ(panel->cells()[0]->icon()->name(), "art/facebook_big.png");
  EXPECT_EQ(panel->cells()[1]->icon()->name(), "art/ky_big.png");
  std::vector<std::string> ran;
  for (const char* key : {"平台.ky.支付", "平台.Facebook.注销"})
    frame::g::event().addEventBridge(rt::Value(owner), key, rt::makeFunction([&ran, key] { ran.push_back(key); })).release();
  click(*panel->cells()[1]);
  EXPECT_EQ(ran, (std::vector<std::string>{"平台.ky.支付"}));
  panel->setShowAccount(true);
  panel->setAccount(PanelAccount{"fb-1", "平台.Facebook.登录", "Rin"});
  int forms = 0;
  panel->showButtons("GLA00107", [] {}, "", [&] { ++forms; });
  EXPECT_TRUE(named(*panel, "art/facebook_small.png"));
  EXPECT_EQ(panel->playerName()->text(), "Rin");
  auto logOut = named(*panel, "GLA00110");
  ASSERT_TRUE(logOut);
  EXPECT_EQ(named(*panel, keys::kBtnAccount), nullptr);
  click(*logOut);
  EXPECT_EQ(ran.back(), "平台.Facebook.注销");
  EXPECT_FALSE(named(*panel, "art/facebook_small.png"));
  EXPECT_TRUE(named(*panel, keys::kBtnAccount));
  EXPECT_EQ(named(*panel, "GLA00110"), nullptr);
  EXPECT_EQ(forms, 1);
}

// Drags the pointer from (x, y) by (dx, dy) in five steps, a frame after each, and lets go.
void drag(rt::Stage& stage, rt::FrameLoop& loop, double x, double y, double dy, double dx = 0) {
  stage.injectMouseDown(x, y);
  for (int i = 1; i <= 5; ++i) {
    stage.injectMouseMove(x + dx * i / 5, y + dy * i / 5);
    loop.runFrame();
  }
  stage.injectMouseUp(x + dx, y + dy);
  for (int i = 0; i < 60; ++i) loop.runFrame();
}

TEST_F(LoginPanelsTest, LongListsScrollInTheirPanesAndShortOnesStayPut) {
  frame::g::bridge().setSwfRoot(rt::Value(stage));
  ASSERT_TRUE(ui::MuroSkin::init(stage).ok());
  for (uint32_t id = 1; id <= 30; ++id)
    handle::ZoneGroupManager::addZoneGroup(std::make_shared<handle::ZoneGroupVO>(id, "G" + std::to_string(id)));
  handle::ZoneVO zone;
  zone.zoneID = 7;
  zone.zoneName = "Seven";
  handle::ZoneGroupManager::addRecommendServer(zone);
  auto zones = ZoneView::create(960);
  stage->addChild(zones);
  zones->setZoneData();
  const double recommendY = buttonsIn(*named<rt::DisplayObjectContainer>(*zones, "recommended"))[0]->localToGlobal({0, 0}).y;
  // ten rows of groups, 80 apart, in a view 485 high (960 - 451, less the 24 above the first row): a long drag
  // stops where the last row stands whole in view
  drag(*stage, loop(), 300, 400, -2000);
  EXPECT_EQ(pane(*zones, "groups")->content()->y(), 485 - 10 * 80);
  const auto shown = buttonsIn(*pane(*zones, "groups")->content());
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back()->serverID, 30u);
  EXPECT_LE(shown.back()->localToGlobal({0, ServerButton::kHeight}).y, pane(*zones, "groups")->localToGlobal({0, 509}).y);
  EXPECT_EQ(buttonsIn(*named<rt::DisplayObjectContainer>(*zones, "recommended"))[0]->localToGlobal({0, 0}).y, recommendY);  // the recommended area is fixed
  // the rebuild shown at every opening starts at the top again
  zones->setZoneData();
  EXPECT_EQ(pane(*zones, "groups")->content()->y(), 0);
  stage->removeChild(zones);

  // five other logins, 140 apart, in a strip 400 wide: it scrolls sideways only
  auto other = EnterGameViewOther::create();
  stage->addChild(other);
  other->addOtherAccount({"平台.a.登录", "平台.b.登录", "平台.c.登录", "平台.d.登录", "平台.e.登录"});
  const rt::Point stripAt = pane(*other, "stripPane")->localToGlobal({200, 20});
  drag(*stage, loop(), stripAt.x, stripAt.y, 0, -1000);
  const auto& strip = pane(*other, "stripPane")->content();
  EXPECT_EQ(strip->y(), 0);
  EXPECT_EQ(strip->x(), 400 - std::ceil(strip->width()));
  EXPECT_LT(strip->x(), 0);
  other->dispose();

  auto roles = RoleList::create();
  stage->addChild(roles);
  std::vector<uint32_t> picked;
  std::vector<RoleRow> rows;
  for (uint32_t id = 1; id <= 12; ++id) rows.push_back({id, id, 7, "R" + std::to_string(id)});
  roles->setRoleList(rows, [&](uint32_t id) { picked.push_back(id); });
  // only the rows in view and one more are made: 550 / 133 rounds up to 5
  EXPECT_EQ(view::testing::cells<view::login::RoleRender>(*roles, "roles").size(), 6u);
  const rt::Point paneAt = pane(*roles, "roles")->localToGlobal({100, 300});
  drag(*stage, loop(), paneAt.x, paneAt.y, -1000);
  EXPECT_EQ(pane(*roles, "roles")->content()->y(), 550 - 12 * 133);
  ASSERT_FALSE(view::testing::cells<view::login::RoleRender>(*roles, "roles").empty());
  EXPECT_EQ(view::testing::cells<view::login::RoleRender>(*roles, "roles").back()->data().name, "R12");
  EXPECT_LE(view::testing::cells<view::login::RoleRender>(*roles, "roles").size(), 6u);
  const rt::Point last = view::testing::cells<view::login::RoleRender>(*roles, "roles").back()->localToGlobal({150, 60});
  stage->injectMouseDown(last.x, last.y);
  loop().runFrame();
  stage->injectMouseUp(last.x, last.y);
  EXPECT_EQ(picked, (std::vector<uint32_t>{12}));

  // two roles fit: a drag leaves them where they are
  roles->setRoleList({rows[0], rows[1]}, [&](uint32_t id) { picked.push_back(id); });
  drag(*stage, loop(), paneAt.x, paneAt.y, -300);
  EXPECT_EQ(pane(*roles, "roles")->content()->y(), 0);
  EXPECT_EQ(view::testing::cells<view::login::RoleRender>(*roles, "roles").size(), 2u);
  ui::MuroSkin::resetForTesting();
}

TEST_F(LoginPanelsTest, TenThousandZonesMakeOnlyTheButtonsInView) {
  frame::g::bridge().setSwfRoot(rt::Value(stage));
  ASSERT_TRUE(ui::MuroSkin::init(stage).ok());
  constexpr uint32_t kGroups = 10000;
  auto list = std::make_shared<std::vector<std::shared_ptr<handle::ZoneGroupVO>>>();
  for (uint32_t id = 1; id <= kGroups; ++id)
    list->push_back(std::make_shared<handle::ZoneGroupVO>(id, "G" + std::to_string(id)));
  handle::ZoneGroupManager::setZonelist(list);
  auto group = std::make_shared<handle::ZoneGroupVO>(kGroups + 1, "Big");
  for (uint32_t id = 1; id <= kGroups; ++id) {
    handle::ZoneVO zone;
    zone.zoneID = id;
    zone.zoneName = "Z" + std::to_string(id);
    zone.status = 1;
    group->addZone(zone);
  }
  handle::ZoneGroupManager::addZoneGroup(group);

  // 509 / 80 rounds up to 7 rows in view, and one more: 24 buttons at most, before and after a drag
  constexpr size_t kMostButtons = 8 * 3;
  auto zones = ZoneView::create(960);
  stage->addChild(zones);
  std::vector<uint32_t> asked;
  zones->zoneClickCall = [&](uint32_t id) { asked.push_back(id); };
  zones->setZoneData();
  EXPECT_LE(pane(*zones, "groups")->content()->numChildren(), kMostButtons);
  drag(*stage, loop(), 300, 400, -400);
  EXPECT_LE(pane(*zones, "groups")->content()->numChildren(), kMostButtons);
  const auto shown = buttonsIn(*pane(*zones, "groups")->content());
  ASSERT_FALSE(shown.empty());
  EXPECT_GT(shown.front()->serverID, 1u);  // the first rows left the view
  // a tap at the place of a button on show picks its group
  const auto& pick = shown[shown.size() / 2];
  const rt::Point at = pick->localToGlobal({20, 20});
  stage->injectMouseDown(at.x, at.y);
  loop().runFrame();
  stage->injectMouseUp(at.x, at.y);
  EXPECT_EQ(asked, (std::vector<uint32_t>{pick->serverID}));
  stage->removeChild(zones);

  auto servers = ServerView::create(960);
  stage->addChild(servers);
  servers->setServerData(kGroups + 1);
  // 830 / 80 rounds up to 11 rows in view, and one more
  EXPECT_LE(pane(*servers, "zones")->content()->numChildren(), 12u * 3);
  drag(*stage, loop(), 300, 400, -1000);
  EXPECT_LE(pane(*servers, "zones")->content()->numChildren(), 12u * 3);
  EXPECT_GT(buttonsIn(*pane(*servers, "zones")->content()).front()->serverID, 1u);
  ui::MuroSkin::resetForTesting();
}

TEST_F(LoginPanelsTest, TheNameEntryRisesOverTheOnScreenKeyboardOnAndroidOnly) {
  for (const char* os : {"Linux 6.1.0", "Android Linux 3.4.0"}) {
    SCOPED_TRACE(os);
    rt::platformFacts().os = os;
    const bool android = rt::platformFacts().isAndroid();
    auto entry = NickNameText::create(RoleCreation::create([] { return rt::Value(); }, {}));
    entry->setY(699);
    stage->addChild(entry);
    stage->setFocus(entry->userName);
    stage->setSoftKeyboardShown(true);
    settle();
    EXPECT_EQ(entry->y(), android ? 230 : 699);
    stage->setSoftKeyboardShown(false);
    settle();
    EXPECT_EQ(entry->y(), 699);
    // a disposed entry no longer follows the keyboard
    entry->dispose();
    stage->addChild(entry);
    stage->setFocus(entry->userName);
    stage->setSoftKeyboardShown(true);
    settle();
    EXPECT_EQ(entry->y(), 699);
    stage->setSoftKeyboardShown(false);
    entry->dispose();
  }
  rt::resetPlatformFactsForTesting();
}

TEST_F(LoginPanelsTest, RoleRowsReplaceTheOldOnes) {
  auto list = RoleList::create();
  stage->addChild(list);
  std::vector<uint32_t> picked;
  list->setRoleList({{1, 10, 7, "A"}, {2, 20, 7, "B"}, {3, 30, 7, "C"}}, [&](uint32_t id) { picked.push_back(id); });
  ASSERT_EQ(view::testing::cells<view::login::RoleRender>(*list, "roles").size(), 3u);
  EXPECT_EQ(view::testing::cells<view::login::RoleRender>(*list, "roles")[2]->y(), 266);  // 133 apart, in reply order
  list->setRoleList({{9, 1, 7, "Z"}}, [&](uint32_t id) { picked.push_back(id); });
  ASSERT_EQ(view::testing::cells<view::login::RoleRender>(*list, "roles").size(), 1u);
  EXPECT_EQ(view::testing::cells<view::login::RoleRender>(*list, "roles")[0]->parent()->numChildren(), 1);  // nothing of the first list is left
  EXPECT_EQ(view::testing::cells<view::login::RoleRender>(*list, "roles")[0]->data().name, "Z");
  // through the list, as a player taps
  const rt::Point at = view::testing::cells<view::login::RoleRender>(*list, "roles")[0]->localToGlobal({150, 60});
  stage->injectMouseDown(at.x, at.y);
  loop().runFrame();
  stage->injectMouseUp(at.x, at.y);
  EXPECT_EQ(picked, (std::vector<uint32_t>{9}));
}

TEST_F(LoginPanelsTest, AnEmptyGroupIsAskedForEachTime) {
  auto view = ServerView::create(960);
  stage->addChild(view);
  handle::ZoneGroupManager::addZoneGroup(std::make_shared<handle::ZoneGroupVO>(1, "East"));
  auto asked = [this] { return sentCount<game::net::CS_PACK_ZONE__LIST_RQ>(); };
  view->setServerData(1);
  view->setServerData(1);
  EXPECT_EQ(asked(), 2u);
  EXPECT_TRUE(buttonsIn(*pane(*view, "zones")->content()).empty());
  handle::ZoneVO zone;
  zone.zoneID = 5;
  zone.zoneName = "Five";
  zone.status = 4;
  handle::ZoneGroupManager::getZoneGroupByID(1)->addZone(zone);
  std::vector<std::string> picks;
  view->serverSelectCall = [&](uint32_t g, uint32_t z, const std::string& n) {
    picks.push_back(std::to_string(g) + "/" + std::to_string(z) + "/" + n);
  };
  view->setServerData(1);
  EXPECT_EQ(asked(), 2u);  // held zones are shown without asking
  ASSERT_EQ(buttonsIn(*pane(*view, "zones")->content()).size(), 1u);
  // the first zone stands 28 in and 50 below the top of the area under the header (2, 101)
  const rt::Point at = buttonsIn(*pane(*view, "zones")->content())[0]->localToGlobal({0, 0}), area = view->localToGlobal({2, 101});
  EXPECT_EQ(at.x - area.x, 28);
  EXPECT_EQ(at.y - area.y, 50);
  view::testing::tapOn(*stage, *buttonsIn(*pane(*view, "zones")->content())[0]);  // an offline zone can be picked
  EXPECT_EQ(picks, (std::vector<std::string>{"1/5/Five"}));
}

TEST_F(LoginPanelsTest, TheGuestChoiceByEdition) {
  auto& sys = app::AllData::getInstance().sys();
  struct Case {
    const char *edition, *keys;
    int32_t mode;
    bool kept;
  } cases[] = {{"ios_app", "平台.x.登录", 0, true}, {"and_a", "", 9, true}, {"and_b", "平台.x.登录", 9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    sys.setPlatformType(c.edition);
    sys.platform().setPlatformEvent(c.keys);
    sys.userAccountList().delAll();
    model::UserAccount saved;
    saved.setUserName("old");
    sys.userAccountList().addItem(saved);
    auto form = AccountManager::create();
    std::vector<std::string> handed;
    form->loginCall = [&](const std::string& a, const std::string& d) { handed.push_back(a + "|" + d); };
    form->txtPwd->setText("123456");  // ignored with an empty account
    stage->addChild(form);
    tapOn(*form->btnLogin);
    stage->removeChild(form);
    EXPECT_EQ(handed, (std::vector<std::string>{"|"}));
    EXPECT_EQ(sys.platform().loginMode(), c.mode);
    EXPECT_EQ(sys.userAccountList().getAll().size(), c.kept ? 1u : 0u);
  }
}

}  // namespace
}  // namespace view::login

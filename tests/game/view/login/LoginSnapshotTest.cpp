// PNG snapshots of the login window, the enter-game panel, the zone choice and role creation, in zh_cn and
// ko_kr, over solid stand-in pictures; each test checks the pixels the layout fixes.

#include <gtest/gtest.h>

#include "engine/base/ClassWideState.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "game/app/ASLanguage.h"
#include "game/app/AllData.h"
#include "game/handle/LoginManager.h"
#include "game/handle/ZoneGroupManager.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/model/system_root.h"
#include "game/view/login/CreateRolePanel.h"
#include "game/view/login/LoginView.h"
#include "game/view/login/ServerButton.h"
#include "game/view/login/ZoneView.h"
#include "tests/game/view/components/ComponentFixture.h"
#include "tests/support/Widgets.h"

namespace view::login {
namespace {

using view::testing::ComponentFixture;

struct Language {
  const char* name;
  std::vector<std::pair<const char*, const char*>> texts;
};

const Language kLanguages[] = {
    {"zh_cn",
     {{"GLA00105", "开始游戏"}, {"GLA00106", "账号登录"}, {"GLA00107", "进入游戏"}, {"GLT0000010", "选择分区"},
      {"GLD000001", "%s (流畅)"}, {"GLD000006", "账号：%s"}, {"GLT0000030", "选择分区"}, {"GLT0000031", "返回"},
      {"GLT000111", "全部分区"}, {"GLT000102", "推荐服务器"}, {"GLT000103", "最近登录"}, {"GLT000013", "%s"},
      {"GLT000014", "%s"}, {"GLN000001", "点击骰子随机取名"}}},
    {"ko_kr",
     {{"GLA00105", "게임 시작"}, {"GLA00106", "계정 로그인"}, {"GLA00107", "게임 입장"}, {"GLT0000010", "서버 선택"},
      {"GLD000001", "%s (원활)"}, {"GLD000006", "계정: %s"}, {"GLT0000030", "서버 선택"}, {"GLT0000031", "뒤로"},
      {"GLT000111", "전체 서버"}, {"GLT000102", "추천 서버"}, {"GLT000103", "최근 접속"}, {"GLT000013", "%s"},
      {"GLT000014", "%s"}, {"GLN000001", "주사위를 눌러 이름 정하기"}}},
};

constexpr uint32_t kBackground = 0x203040, kLogo = 0xE05030, kNotice = 0x30A0E0, kFrame = 0x806040;
constexpr uint32_t kRedButton = 0xC03030, kGroup = 0x4060A0, kFast = 0x40A060, kHot = 0xD08020;

class LoginSnapshotTest : public ComponentFixture {
 protected:
  LoginSnapshotTest() {
    // No connection here: the zone-group request fails at once and the panels are driven directly.
    expectErrorLine("getZoneFail失败");
    expectErrorLine("GFile");
    auto& all = app::AllData::getInstance();
    for (auto* s : {&all.sys()}) {
      s->setStageHeight(960);
      s->setStageEndY(960);
      s->setDebug(true);
      s->setClientVer("1.0.0");
      s->setPlatformType("and_test");
    }
    auto published = view::services().settings();
    published.setStageHeight(960);
    published.setStageEndY(960);
    published.setDebug(true);
    art["art/loading.jpg"] = {640, 1136, 0xFF000000 | kBackground};
    art["art/loading_logo.png"] = {220, 110, 0xFF000000 | kLogo};
    art["art/notice.png"] = {64, 64, 0xFF000000 | kNotice};
    art["art/xuanqu_waikuang.png"] = {72, 72, 0xFF000000 | kFrame};
    art["art/btnred1.png"] = {90, 32, 0xFF000000 | kRedButton};  // buttons draw their art doubled
    art["art/daqu.png"] = {96, 60, 0xFF000000 | kGroup};
    art["art/fuwuqi02.png"] = {72, 60, 0xFF000000 | kFast};
    art["art/fuwuqi04.png"] = {72, 60, 0xFF000000 | kHot};
    registerViewTypes(rt::ClassRegistry::instance());
  }
  ~LoginSnapshotTest() override {
    if (view) view->flow()->destroy();
    rt::resetClassWideState();
    app::ASLanguage::o().defaultName = "zh_cn";
  }

  void useLanguage(const Language& l) {
    app::ASLanguage::o().defaultName = l.name;
    auto str = rt::Object::create();
    for (const auto& [id, text] : l.texts) str->set(id, text);
    auto pack = rt::Object::create();
    pack->set("str", rt::Value(str));
    const std::string name = std::string("login_") + l.name + std::to_string(++packs_);
    ui::language().loadConfigByte(name, rt::Value(pack));
    ui::language().setConfig(name);
    runUntilIdle();
  }
  void openLoginWindow() {
    if (view) {
      view->flow()->destroy();
      stage->removeChild(view);
    }
    view = LoginView::create();
    stage->addChild(view);
    runUntilIdle();
  }
  static uint32_t rgb(rt::StageRenderer& r, int x, int y) { return r.pixel(x, y) & 0xFFFFFF; }

  std::shared_ptr<LoginView> view;
  int packs_ = 0;
};

TEST_F(LoginSnapshotTest, LoginWindowAndEnterGamePanel) {
  for (const auto& l : kLanguages) {
    SCOPED_TRACE(l.name);
    useLanguage(l);
    openLoginWindow();
    auto& window = snap(std::string("login_window_") + l.name + ".png");
    EXPECT_EQ(rgb(window, 320, 300), kBackground);   // the background, centred over the stage
    EXPECT_EQ(rgb(window, 510, 73), kLogo);          // the logo, 20 from the right and 18 from the top
    EXPECT_EQ(rgb(window, 52, 50), kNotice);         // the notice button at 20, 18
    EnterPanelSetup setup;
    handle::ZoneVO zone;
    zone.zoneID = 30;
    zone.zoneName = "Z30";
    zone.status = 1;
    setup.zone = zone;
    setup.showAccount = true;
    setup.account = PanelAccount{"ann", "", ""};
    setup.enterLabel = "GLA00107";
    setup.accountLabel = "GLA00106";
    view->newEnterPanel(setup);
    auto& panel = snap(std::string("login_enter_panel_") + l.name + ".png");
    // 576 wide, centred, its top 450 above the bottom: the account frame, the zone frame 100 lower
    EXPECT_EQ(rgb(panel, 36, 514), kFrame);
    EXPECT_EQ(rgb(panel, 36, 614), kFrame);
    EXPECT_EQ(rgb(panel, 30, 514), kBackground);  // left of the panel
    // the enter button at 150, the account button at 440, both 240 below the panel's top
    EXPECT_EQ(rgb(panel, 32 + 150 - 85, 510 + 240 - 28), kRedButton);
    EXPECT_EQ(rgb(panel, 32 + 440 + 85, 510 + 240 + 28), kRedButton);
    EXPECT_EQ(rgb(panel, 32 + 295, 510 + 240 - 28), kBackground);  // between the two buttons
  }
}

TEST_F(LoginSnapshotTest, ZoneChoice) {
  auto groups = std::make_shared<std::vector<std::shared_ptr<handle::ZoneGroupVO>>>();
  for (uint32_t i = 1; i <= 4; ++i) groups->push_back(std::make_shared<handle::ZoneGroupVO>(i, "G" + std::to_string(i)));
  handle::ZoneGroupManager::setZonelist(groups);
  for (uint32_t id : {30u, 31u}) {
    handle::ZoneVO z;
    z.zoneID = id;
    z.zoneName = "Z" + std::to_string(id);
    z.status = id == 30 ? 1 : 3;
    handle::ZoneGroupManager::addRecommendServer(z);
  }
  auto recent = view::services().settings().userZoneIdList();
  for (uint32_t id : {30u, 31u, 32u}) {
    handle::ZoneVO z;
    z.zoneID = id;
    z.zoneName = "Z" + std::to_string(id);
    z.status = 3;
    recent->push(rt::Value(z.toObject()));
  }
  for (const auto& l : kLanguages) {
    SCOPED_TRACE(l.name);
    useLanguage(l);
    openLoginWindow();
    view->showZoneChoice();
    auto zones = std::dynamic_pointer_cast<ZoneView>(view->getChildByName("zoneView"));
    ASSERT_NE(zones, nullptr);
    EXPECT_EQ(view::testing::allOf<ServerButton>(*view::testing::named<rt::DisplayObjectContainer>(*zones, "recent")).size(), 2u);  // at most two recent zones
    auto& r = snap(std::string("login_zone_choice_") + l.name + ".png");
    // group buttons at 28 + (i mod 3) * 210 in a pane at (2, 101), rows 80 apart from y 24
    EXPECT_EQ(rgb(r, 2 + 28 + 6, 101 + 24 + 6), kGroup);
    EXPECT_EQ(rgb(r, 2 + 448 + 6, 101 + 24 + 6), kGroup);
    EXPECT_EQ(rgb(r, 2 + 28 + 6, 101 + 24 + 72), kFrame);    // buttons are 68 high
    EXPECT_EQ(rgb(r, 2 + 28 + 6, 101 + 104 + 6), kGroup);    // the fourth group, second row
    EXPECT_EQ(rgb(r, 2 + 238 + 6, 101 + 104 + 6), kFrame);   // no fifth group
    // recommended zones by their state, at H - 330 + 24
    EXPECT_EQ(rgb(r, 28 + 6, 960 - 330 + 24 + 6), kFast);
    EXPECT_EQ(rgb(r, 238 + 6, 960 - 330 + 24 + 6), kHot);
    // recent zones, 292 wide at 22 and 326, at H - 130 + 26
    EXPECT_EQ(rgb(r, 22 + 6, 960 - 130 + 26 + 6), kHot);
    EXPECT_EQ(rgb(r, 326 + 286, 960 - 130 + 26 + 6), kHot);
  }
}

TEST_F(LoginSnapshotTest, RoleCreation) {
  art["art/xuanrenBg.png"] = {640, 1136, 0xFF302028};
  for (int i = 1; i <= 4; ++i) art["art/js0" + std::to_string(i) + ".png"] = {120, 120, 0xFF5050C0};
  art["art/js01_big.png"] = {300, 400, 0xFFB0B0F0};
  art["art/login_btn02.png"] = {110, 40, 0xFFE0C040};
  for (const auto& l : kLanguages) {
    SCOPED_TRACE(l.name);
    useLanguage(l);
    auto panel = CreateRolePanel::create();
    stage->addChild(panel);
    runUntilIdle();
    auto& r = snap(std::string("login_create_role_") + l.name + ".png");
    EXPECT_EQ(rgb(r, 20, 300), 0x302028u);           // the background
    EXPECT_EQ(rgb(r, 170 + 150, 90 + 200), 0xB0B0F0u);  // role 1's portrait at (170, 90)
    EXPECT_EQ(rgb(r, 170 + 150, 90 + 420), 0x302028u);  // ends above the selector row
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rgb(r, 95 + 150 * i + 40, 580 - 40), 0x5050C0u) << i;  // the four selectors
    EXPECT_EQ(rgb(r, 95 + 75, 580), 0x302028u);  // between two selectors
    EXPECT_EQ(rgb(r, 320 + 100, 820), 0xE0C040u);    // the create button, centred below the name
    EXPECT_EQ(panel->selection(), 0);
    stage->removeChild(panel);
    runUntilIdle();
  }
}

TEST_F(LoginSnapshotTest, TheReturnLeavesTheRoleWindowBareUnderTheLoginWindow) {
  art["art/xuanrenBg.png"] = {640, 1136, 0xFF302028};
  std::vector<std::string> opened;
  frame::g::event()
      .addEventBridge(rt::Value(stage), "场景.弹出窗口", rt::makeFunction([&](rt::Args a) {
                        opened.push_back(a[0].toString());
                        return rt::Value();
                      }))
      .release();
  auto panel = CreateRolePanel::create();
  stage->addChild(panel);
  runUntilIdle();
  ASSERT_GT(panel->numChildren(), 8);
  tapAt(49, 35);  // the return button
  EXPECT_EQ(opened, std::vector<std::string>{"view_loginview"});
  EXPECT_EQ(panel->numChildren(), 0);
  EXPECT_EQ(panel->bagSize(), 0u);
  stage->removeChild(panel);
  runUntilIdle();
}

}  // namespace
}  // namespace view::login

/*
 * Drives the component kit through its public calls on a 640 x 960 stage and checks the results in
 * the display tree, the registry and the log. MuroSkin makes the components and picks their skins
 * from named libraries; a component holds its options in config and hands them to its skin on
 * reLoadConfig. A small second library, which knows just the alert, lets the tests tell a reskin
 * from a fallback. The tests cover start-up, resizing, reskinning, loading, destruction and the
 * alert's layout and buttons. Clicks are dispatched straight to the buttons, and loads that are
 * still pending finish when the loop is run.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/display/MouseEvent.h"
#include "engine/display/Stage.h"
#include "engine/value/Bind.h"
#include "tests/ui/kit/KitStage.h"
#include "ui/kit/Alert.h"
#include "ui/kit/AlertSkin.h"
#include "ui/kit/SheetLook.h"
#include "ui/kit/Massage.h"
#include "ui/kit/MassageSkin.h"
#include "ui/kit/SkinMobile.h"
#include "ui/kit/VarsAlert.h"
#include "ui/kit/Window.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/SkinType.h"

namespace ui {
namespace {

// A second library whose alert skin is a different class; every other type falls back.
class PlainAlertSkin : public AlertSkin {
  RT_CLASS(PlainAlertSkin, AlertSkin, "tests.PlainAlertSkin")

 public:
  // build runs after the shared_ptr has taken ownership, so the object already has an owner while
  // its parts are put together. Use create rather than the bare constructor, which leaves build
  // undone.
  static std::shared_ptr<PlainAlertSkin> create() {
    auto s = std::shared_ptr<PlainAlertSkin>(new PlainAlertSkin());
    s->build();
    return s;
  }
};

class OtherLib : public ISkinLib {
 public:
  // The library's own name can differ from the name it is registered or loaded under; the loading
  // and fallback tests rely on that.
  explicit OtherLib(std::string name = "other") : name_(std::move(name)) {}
  std::string version() const override { return "1"; }
  std::string skinName() const override { return name_; }
  std::optional<SkinClass> getSkin(std::string_view type) const override {
    // The answer pairs a class name with a factory, so asking for a skin class does not build a
    // skin. For the other types, nullopt sends the kit on to its fallback library.
    if (type == SkinType::Alert) return SkinClass{"tests.PlainAlertSkin", [] {
                                                    auto s = PlainAlertSkin::create();
                                                    return std::static_pointer_cast<SkinSprite>(s);
                                                  }};
    return std::nullopt;
  }

 private:
  std::string name_;
};

class KitTest : public testing::KitStage {
 protected:
  // Gives null when the component has no skin, as after destroy, or a skin of another kind. A
  // PlainAlertSkin passes, since it derives from AlertSkin.
  static std::shared_ptr<AlertSkin> skinOf(const std::shared_ptr<Alert>& a) {
    return std::dynamic_pointer_cast<AlertSkin>(a->skin());
  }
  // No coordinates or hit testing are involved: the event goes to the given object wherever it
  // lies.
  static void click(const std::shared_ptr<rt::DisplayObject>& d) {
    d->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK));
  }
};

TEST_F(KitTest, InitNeedsARootOnAStage) {
  expectErrorLine("初始化MuroSkin皮肤框架,必须设置g.bridge.swfRoot!");
  // The fixture has already started the kit, so it must be reset before the refusals can be seen.
  // Both a null root and a sprite outside a stage are refused, and a later init with a proper root
  // still succeeds.
  MuroSkin::resetForTesting();
  EXPECT_FALSE(MuroSkin::init(nullptr).ok());
  EXPECT_FALSE(MuroSkin::init(rt::Sprite::create()).ok());
  EXPECT_TRUE(logged("初始化MuroSkin皮肤框架,必须设置g.bridge.swfRoot!"));
  EXPECT_FALSE(MuroSkin::ready());
  EXPECT_TRUE(MuroSkin::init(root).ok());
}

// The phone models listed first settle the size whatever the stage says: iPhone1,2 gives 320 x 480
// even for 999 x 999. For the iPad the stage matters, as 1025 x 768 becomes 768 x 1024 while 1536
// x 2048 is kept. Android and the model iPhone9,9 take the stage's size.
TEST_F(KitTest, StageRectFromTheDeviceModel) {
  struct Case {
    const char* os;
    double stageW, stageH, w, h;
  } cases[] = {
      {"iPhone OS 7.0 iPhone6,1", 320, 480, 640, 1136}, {"iPhone OS iPhone1,2", 999, 999, 320, 480},
      {"iPad3,4", 1024, 768, 768, 1024},                  {"iPad3,4", 1025, 768, 768, 1024},
      {"iPad3,4", 1536, 2048, 1536, 2048},               {"Android 4.4", 720, 1280, 720, 1280},
      {"iPhone9,9", 375, 667, 375, 667},
  };
  for (const auto& c : cases) {
    rt::Rectangle r = MuroSkin::stageRectFor(c.os, c.stageW, c.stageH);
    EXPECT_EQ(r.width, c.w) << c.os << " " << c.stageW;
    EXPECT_EQ(r.height, c.h) << c.os << " " << c.stageW;
  }
}

TEST_F(KitTest, StageResizeReachesComponentsOnlyOnChange) {
  auto a = MuroSkin::alert("", "t", "m");
  a->config.showBg(true);
  a->reLoadConfig();
  // The log serves as the witness here: setting the rectangle already in force must add no entry.
  size_t before = frame::g::log().entries().size();
  MuroSkin::setStageRect(MuroSkin::stageRect());
  EXPECT_EQ(frame::g::log().entries().size(), before);
  stage->setStageSize(320, 480);
  EXPECT_TRUE(logged("场景范围改变 : (x=0, y=0, w=320, h=480)"));
  EXPECT_EQ(a->stageRect().width, 320);
  EXPECT_EQ(skinOf(a)->mcBg()->width(), 320);
  // The panel follows the stage as well: 320 * 0.9 = 288.
  EXPECT_EQ(skinOf(a)->theInfo()->width(), 288);
}

TEST_F(KitTest, OptionPresenceTellsAbsentFromFalse) {
  VarsAlert v;
  EXPECT_FALSE(v.has("hasBtYes"));
  v.hasBtYes(false);
  EXPECT_TRUE(v.has("hasBtYes"));
  EXPECT_FALSE(v.hasBtYes().toBoolean());
  // An option has three states: absent, false and true. Passing nullopt removes the entry, which
  // is not the same as storing false. Options that were not set read as their defaults, as the
  // title and the background show below.
  v.hasBtYes(std::nullopt);
  EXPECT_FALSE(v.has("hasBtYes"));
  EXPECT_EQ(v.titleName().toString(), "警告框");
  EXPECT_TRUE(v.showBg().toBoolean());
}

TEST_F(KitTest, FactoryRegistersAndDestroyIsOnce) {
  // One unknown type produces two lines, one for the failed lookup and one for the empty result,
  // so both are announced first.
  expectErrorLine("皮肤组件库中没有名称为 : Nothing的组件");
  expectErrorLine("获取到的皮肤组件为空");
  EXPECT_EQ(MuroSkin::getComponent("Nothing"), nullptr);
  EXPECT_TRUE(logged("皮肤组件库中没有名称为 : Nothing的组件"));
  EXPECT_TRUE(logged("获取到的皮肤组件为空"));

  auto a = MuroSkin::alert();
  EXPECT_EQ(MuroSkin::componentCount(), 1u);
  EXPECT_EQ(a->parent(), root);
  int destroyed = 0;
  auto f = rt::makeFunction([&] { ++destroyed; });
  a->onDestroy(f);
  // The second registration is refused with a log line. Together with the repeated destroy, the
  // count of 1 shows that neither a duplicate listener nor a second call runs the function again.
  a->onDestroy(f);
  EXPECT_TRUE(logged("onDestroy添加过相同函数!"));
  a->destroy();
  a->destroy();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(a->skin(), nullptr);
  EXPECT_EQ(a->componentType(), "Alert");
  EXPECT_EQ(a->parent(), nullptr);
  // A destroyed component can still be held and called. It has no skin left, so reLoadConfig logs
  // that and does nothing to the display.
  a->reLoadConfig();
  EXPECT_TRUE(logged("ComponentSprite在reLoadConfig中未设置Skin!"));
  // destroyComponent accepts a component that is destroyed already; afterwards it is gone from the
  // registry and its skin name is empty.
  MuroSkin::destroyComponent(a);
  EXPECT_EQ(MuroSkin::componentCount(), 0u);
  EXPECT_EQ(MuroSkin::getComponentSkinName(a), "");
}

TEST_F(KitTest, ReskinFollowsTheDisplayLibraryOnly) {
  MuroSkin::setSkinUseClass("other", std::make_shared<OtherLib>(), "tests.OtherLib");
  auto follower = MuroSkin::alert();
  // No library is called "nowhere". The component keeps the requested name all the same, and
  // having a name of its own exempts it from the change of default below.
  auto unlisted = MuroSkin::alert("nowhere");
  EXPECT_EQ(MuroSkin::getComponentSkinName(unlisted), "nowhere");
  // Holding the old skin keeps the object alive, so its destroyed flag can be read after the
  // exchange.
  auto firstSkin = follower->skin();
  EXPECT_NE(MuroSkin::setDefaultSkin("other"), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<PlainAlertSkin>(follower->skin()), nullptr);
  EXPECT_TRUE(firstSkin->isDestroyed());
  EXPECT_EQ(std::dynamic_pointer_cast<PlainAlertSkin>(unlisted->skin()), nullptr);
  // The options live in the component: the new skin shows them.
  follower->config.titleText("kept");
  follower->reLoadConfig();
  EXPECT_EQ(skinOf(follower)->txTitle()->text(), "kept");
  // Same class again: the skin is kept.
  auto now = follower->skin();
  // An empty name means the default library, which offers the class already worn. The call returns
  // false and builds nothing.
  EXPECT_FALSE(MuroSkin::setComponentSkin(follower, ""));
  EXPECT_EQ(follower->skin(), now);
  EXPECT_EQ(MuroSkin::setDefaultSkin("unknown"), nullptr);
}

TEST_F(KitTest, LoadSkinCompletesOnTheLoopAndKeepsDisplayUntilReady) {
  expectErrorLine("皮肤库加载失败 : bad");
  // The class has to be registered before loadSkin can make the library from its class name. This
  // one calls itself "renamed" although it is loaded as "lib", which sets off the correction
  // checked below.
  MuroSkin::registerSkinLibraryClass("tests.OtherLib", [] { return std::make_shared<OtherLib>("renamed"); });
  int built = 0, first = 0, second = 0, failed = 0;
  // The built-in library has nothing to fetch, so its callback has run by the time loadSkin
  // returns.
  MuroSkin::loadSkin(std::string(SkinMobile::kName), "", "", rt::makeFunction([&] { ++built; }));
  EXPECT_EQ(built, 1);

  auto follower = MuroSkin::alert();
  MuroSkin::loadSkin("lib", "skins/lib.pack", "tests.OtherLib", rt::makeFunction([&] { ++first; }));
  // A second request for a library still on its way is not lost: each caller is told once when the
  // load ends.
  MuroSkin::loadSkin("lib", "skins/lib.pack", "tests.OtherLib", rt::makeFunction([&] { ++second; }));
  EXPECT_EQ(first + second, 0);  // still loading: nobody is told yet
  // The default may name a library that is still loading. The alert keeps its present skin until
  // then and changes over when the load completes, in spite of the corrected name.
  MuroSkin::setDefaultSkin("lib");
  EXPECT_EQ(std::dynamic_pointer_cast<PlainAlertSkin>(follower->skin()), nullptr);
  runUntilIdle();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(logged("添加的皮肤和制作皮肤的名称不符自动更正皮肤名称为 : renamed"));
  EXPECT_NE(MuroSkin::getSkin("renamed"), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<PlainAlertSkin>(follower->skin()), nullptr);

  // tests.Missing was never registered, so the load fails. The failure callback runs alone, and
  // first stays at 1.
  MuroSkin::loadSkin("bad", "skins/bad.pack", "tests.Missing", rt::makeFunction([&] { ++first; }),
                     rt::makeFunction([&] { ++failed; }));
  runUntilIdle();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(logged("皮肤库加载失败 : bad"));
}

TEST_F(KitTest, RegistryDoesNotKeepReleasedComponents) {
  // A weak_ptr watches the alert without keeping it alive. Once the block ends, any owner left
  // over in the registry or the display tree would show as not expired.
  std::weak_ptr<Alert> closed;
  {
    auto a = MuroSkin::alert("", "提示", "done");
    a->config.hasBtExit(true);
    a->reLoadConfig();
    closed = a;
    EXPECT_EQ(MuroSkin::componentCount(), 1u);
    click(skinOf(a)->btExit());  // closes it as a player would, without destroyComponent
  }
  EXPECT_TRUE(closed.expired());
  EXPECT_EQ(MuroSkin::componentCount(), 0u);
  // A resize after the release must get by without the closed alert.
  stage->setStageSize(320, 480);
  EXPECT_EQ(MuroSkin::stageRect().width, 320);
}

TEST_F(KitTest, FallbackLibraryIsAskedButNotListed) {
  expectErrorLine("没有获得名称为  的皮肤类,设置皮肤失败!");
  MuroSkin::setSkinUseClass("other", std::make_shared<OtherLib>(), "tests.OtherLib");
  MuroSkin::setDefaultSkin("other");
  EXPECT_EQ(MuroSkin::defaultSkin(), "other");
  // The display library has no waiting message: the built-in fallback serves.
  EXPECT_NE(std::dynamic_pointer_cast<MassageSkin>(MuroSkin::massage()->skin()), nullptr);
  MuroSkin::setDefaultSkin(std::shared_ptr<ISkinLib>());  // ignored
  EXPECT_NE(MuroSkin::fallbackSkin(), nullptr);
  // A library of this name is not listed under it. It knows just the alert, so no library is left
  // to serve the waiting message: massage() still returns a component, but its skin is null. No
  // skin name was asked for, hence the gap in the logged line.
  MuroSkin::setDefaultSkin(std::make_shared<OtherLib>("fallback"));
  EXPECT_EQ(MuroSkin::getSkin("fallback"), nullptr);
  EXPECT_EQ(MuroSkin::massage()->skin(), nullptr);
  EXPECT_TRUE(logged("没有获得名称为  的皮肤类,设置皮肤失败!"));
}

TEST_F(KitTest, StageListenersCanBeSwitchedOff) {
  EXPECT_TRUE(MuroSkin::config_listenerStageReSize());
  // While the listener is off the stage can change without the kit noticing, so the rectangle
  // stays 640 wide. It follows again from the next resize after switching on.
  MuroSkin::setConfig_listenerStageReSize(false);
  stage->setStageSize(320, 480);
  EXPECT_EQ(MuroSkin::stageRect().width, 640);
  MuroSkin::setConfig_listenerStageReSize(true);
  MuroSkin::setConfig_listenerStageReSize(true);  // not added twice
  stage->setStageSize(480, 800);
  EXPECT_EQ(MuroSkin::stageRect(), rt::Rectangle(0, 0, 480, 800));
}

TEST_F(KitTest, DestroyWalksUpToTheNearestComponents) {
  auto outer = MuroSkin::window();
  auto inner = MuroSkin::alert("", "", "", "", false);
  auto button = rt::Sprite::create();
  root->addChild(outer);
  outer->addContent(inner);
  inner->addChild(button);
  EXPECT_EQ(MuroSkin::getComponentSkin(inner), inner->skin());
  // The search starts at the button and climbs through its parents. Without a count it stops after
  // the nearest component, so the alert goes and the window around it stays.
  MuroSkin::findComponentDestroy(button);
  EXPECT_TRUE(inner->isDestroyed());
  EXPECT_FALSE(outer->isDestroyed());
  auto again = MuroSkin::alert("", "", "", "", false);
  outer->addContent(again);
  // addChild moves the button out of the destroyed alert. With a count of 2 the climb takes the
  // alert first and then the window.
  again->addChild(button);
  MuroSkin::findComponentDestroy(button, 2);
  EXPECT_TRUE(again->isDestroyed());
  EXPECT_TRUE(outer->isDestroyed());
  MuroSkin::destroyComponent(outer);
  EXPECT_EQ(MuroSkin::getComponentSkin(outer), nullptr);
  MuroSkin::findComponentDestroy(rt::Sprite::create());  // no component above: nothing
}

TEST(AlertGeometry, PanelWidthsAndRowOffsets) {
  // The widths fit 0.9 of the stage below 450 and 0.85 from there on, cut to a whole number: 449 *
  // 0.9 = 404.1 gives 404, 450 * 0.85 = 382.5 gives 382, and 1536 * 0.85 = 1305.6 gives 1305, not
  // 1306.
  std::pair<double, int> widths[] = {{320, 288}, {449, 404}, {450, 382}, {640, 544}, {1080, 918}, {1536, 1305}};
  for (auto [stageW, w] : widths) EXPECT_EQ(AlertSkin::panelWidthFor(stageW), w) << stageW;
  // The offset is half of what the row leaves of 422: (422 - 100) / 2 = 161. A row wider than that
  // starts left of zero, as (422 - 430) / 2 = -4.
  EXPECT_EQ(AlertSkin::rowOffsetFor(100), 161);
  EXPECT_EQ(AlertSkin::rowOffsetFor(210), 106);
  EXPECT_EQ(AlertSkin::rowOffsetFor(430), -4);
}

TEST_F(KitTest, AlertButtonsCaptionsAndClosing) {
  auto a = MuroSkin::alert("", "提示", "<b>x</b> & y");
  auto s = skinOf(a);
  EXPECT_EQ(s->txTitle()->text(), "提示");
  EXPECT_EQ(s->txContent()->text(), "<b>x</b> & y");  // escaped, so shown as typed
  // A caption alone does not bring up a button: btNoText is set but hasBtNo is not, so the button
  // has no parent.
  a->config.hasBtYes(true).btNoText("never");
  a->reLoadConfig();
  EXPECT_EQ(s->btYes()->tx()->text(), "Yes");
  EXPECT_EQ(s->btNo()->parent(), nullptr);
  EXPECT_EQ(s->btYes()->x(), 161);

  int yes = 0, exitCalls = 0;
  a->config.hasBtExit(true).btYesMethod(rt::Value(rt::makeFunction([&] { ++yes; })))
      .btExitMethod(rt::Value(rt::makeFunction([&] { ++exitCalls; })));
  a->reLoadConfig();
  // Two buttons of 100 with a gap of 10 make a row of 210, which starts at (422 - 210) / 2 = 106.
  // The second one follows at 106 + 110 = 216.
  EXPECT_EQ(s->btYes()->x(), 106);
  EXPECT_EQ(s->btExit()->x(), 216);
  // The first click destroys the alert, so the test holds the button itself to have a target for
  // the second. The handler must not run again, and closing by this button does not call the exit
  // method.
  auto yesButton = s->btYes();
  click(yesButton);
  click(yesButton);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(exitCalls, 0);
  EXPECT_TRUE(a->isDestroyed());
  EXPECT_EQ(a->parent(), nullptr);
}

// The framework's alert wears the game alert's look: the title stands in the tab on the sheet's top edge,
// which grows with a long title up to the sheet's width, and the message is dark ink on the sheet. However
// long the title, the sheet keeps its size and its centre on the stage, and the title fits its tab.
TEST_F(KitTest, AlertTitleStandsInTheTabOfTheSheet) {
  // Filled by the first, short title and then used as the measure for the longer ones.
  std::optional<rt::Rectangle> sheetOfShortTitle;
  for (const char* title : {"提示", "服务器返回了一个很长很长的标题", "服务器返回了一个很长很长很长很长很长很长很长很长很长的标题"}) {
    auto a = MuroSkin::alert("", title, "m");
    auto s = skinOf(a);
    auto tab = std::dynamic_pointer_cast<rt::DisplayObject>(s->theInfo()->getChildByName("titleTab"));
    ASSERT_NE(tab, nullptr) << title;
    // Bounds are taken in the panel's coordinates, so they can be compared with the title's
    // position and the panel's constants whatever the scale on the stage.
    const rt::Rectangle box = tab->getBounds(s->theInfo().get());
    const auto& t = *s->txTitle();
    // textWidth does not include the field's own scale, so a title shrunk to fit has to be
    // multiplied by scaleX.
    const double shownWidth = t.textWidth() * t.scaleX();
    EXPECT_NEAR(t.y() + t.height() / 2, box.y + box.height / 2, 2) << title;
    EXPECT_NEAR(t.x() + t.width() / 2, AlertSkin::kPanelWidth / 2, 1) << title;
    EXPECT_GE(box.width, shownWidth) << title;
    EXPECT_LE(box.width, AlertSkin::kPanelWidth + 2) << title;
    EXPECT_GE(box.x, -2) << title;
    EXPECT_LT(box.y, 0) << title;  // on the top edge, not inside the sheet
    EXPECT_EQ(s->txContent()->defaultTextFormat().color, sheet::kInk);
    // The sheet: its rectangle on the stage without the tab, the same for every title.
    const rt::Point topLeft = s->theInfo()->localToGlobal({0, 0});
    const rt::Point bottomRight = s->theInfo()->localToGlobal({AlertSkin::kPanelWidth, AlertSkin::kPanelHeight});
    const rt::Rectangle sheet{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    if (!sheetOfShortTitle) sheetOfShortTitle = sheet;
    EXPECT_NEAR(sheet.width, sheetOfShortTitle->width, 0.5) << title;
    EXPECT_NEAR(sheet.x, sheetOfShortTitle->x, 0.5) << title;
    EXPECT_NEAR(sheet.y, sheetOfShortTitle->y, 0.5) << title;
    // Closed before the next title, so that each alert is measured alone on the stage.
    a->destroy();
  }
}

TEST_F(KitTest, SecondAlertLiesAboveAndClosesAlone) {
  auto first = MuroSkin::alert("", "a");
  auto second = MuroSkin::alert("", "b");
  EXPECT_GT(root->getChildIndex(second), root->getChildIndex(first));
  second->config.hasBtExit(true).btExitText("确定").showBg(false);
  second->reLoadConfig();
  EXPECT_FALSE(skinOf(second)->mcBg()->visible());
  // No exit method is set, and the button still closes its alert. The one below keeps its place on
  // the root.
  click(skinOf(second)->btExit());
  EXPECT_TRUE(second->isDestroyed());
  EXPECT_FALSE(first->isDestroyed());
  EXPECT_EQ(first->parent(), root);
}

}  // namespace
}  // namespace ui

#include <gtest/gtest.h>

#include "engine/display/Shape.h"
#include "game/control/ControlTips.h"
#include "game/view/components/DefaultTips.h"
#include "game/view/components/IconTip.h"
#include "game/view/components/TipsSprite.h"
#include "tests/game/view/components/ComponentFixture.h"
#include "tests/support/Widgets.h"
#include "ui/language/LanguageManage.h"
#include "ui/language/TextLib.h"

namespace view::testing {
namespace {

using components::DefaultTips;
using components::IconTip;

class TipsTest : public ComponentFixture {
 protected:
  TipsTest() {
    useTexts({{"T1", "第一条 %s"}, {"T2", "第二条"}, {"GVD004070", "%s"}});
    sys->set("stageWidth", 640);
    sys->set("stageHeight", 960);
    tips = game::control::createControlTips();
  }
  std::shared_ptr<DefaultTips> toast() { return std::dynamic_pointer_cast<DefaultTips>(tips->tip()); }
  bool showing() { return toast() && toast()->parent() != nullptr; }
  std::string toastText() {
    auto label = toast() ? named<rt::TextField>(*toast(), "m_label") : nullptr;
    return label ? label->text() : "<no label>";
  }
  std::shared_ptr<game::control::ControlTips> tips;
};

TEST_F(TipsTest, OneToastAtATimeFadingInAndGoneAfterTwoSeconds) {
  tips->run(0, {rt::Value("T1"), rt::Value(15)});
  ASSERT_NE(tips->tip(), nullptr);
  ASSERT_NE(toast(), nullptr);
  ASSERT_NE(tips->container(), nullptr);
  ASSERT_TRUE(showing());
  EXPECT_EQ(toastText(), "第一条 15");
  EXPECT_NEAR(toast()->alpha(), 0.1, 1e-9);
  EXPECT_EQ(toast()->x(), 320);
  EXPECT_EQ(toast()->y(), 480 - toast()->height());
  advanceWithFrames(600);
  EXPECT_NEAR(toast()->alpha(), 1, 1e-9);
  tips->run(0, {rt::Value("T2")});  // ignored while the first shows
  EXPECT_EQ(toastText(), "第一条 15");
  advanceWithFrames(1300);
  EXPECT_TRUE(showing());
  advanceWithFrames(200);
  EXPECT_FALSE(showing());
  tips->run(0, {rt::Value("T2")});
  EXPECT_TRUE(showing());
  EXPECT_NEAR(toast()->alpha(), 0.1, 1e-9);
}

// A notice that is a tap's only outcome ends the one showing and shows at once, for its own two seconds.
TEST_F(TipsTest, ANoticeInPlaceOfTheOneShowingShowsAtOnce) {
  tips->run(0, {rt::Value("T1"), rt::Value(15)});
  advanceWithFrames(1000);
  tips->runInstead({rt::Value("T2")});
  ASSERT_TRUE(showing());
  EXPECT_EQ(toastText(), "第二条");
  EXPECT_NEAR(toast()->alpha(), 0.1, 1e-9);
  advanceWithFrames(1500);
  EXPECT_TRUE(showing());
  advanceWithFrames(600);
  EXPECT_FALSE(showing());
  tips->runInstead({rt::Value("T2")});  // none showing
  EXPECT_TRUE(showing());
}

// A notice whose id sets no style (the sale's, the rename's, the top-up's) reads light on the black band at
// the size a phone reads; an id's own style holds for its notice only.
TEST_F(TipsTest, ANoticeReadsLightOnItsBandWhateverTheIdBefore) {
  auto str = rt::Object::create();
  str->set("PLAIN", "改名成功");
  auto styled = rt::Object::create();
  styled->set("str", "出售成功");
  styled->set("size", 30);
  styled->set("bold", true);
  str->set("STYLED", rt::Value(styled));
  auto pack = rt::Object::create();
  pack->set("str", rt::Value(str));
  ui::language().loadConfigByte("toasts", rt::Value(pack));
  ui::language().setConfig("toasts");
  runUntilIdle();
  auto label = [&] { return named<rt::TextField>(*toast(), "m_label"); };
  auto light = [](uint32_t rgb) { return (rgb >> 16 & 0xFF) > 0xC0 && (rgb >> 8 & 0xFF) > 0xC0 && (rgb & 0xFF) > 0xA0; };

  tips->run(0, {rt::Value("PLAIN")});
  ASSERT_TRUE(showing());
  EXPECT_EQ(toastText(), "改名成功");
  EXPECT_GE(ui::leastFontSize(*label()), 18);
  EXPECT_TRUE(light(label()->getTextFormat().color.value_or(0)));
  EXPECT_GE(label()->textWidth(), 4 * 18);
  tips->exit();

  tips->run(0, {rt::Value("STYLED")});
  EXPECT_EQ(label()->getTextFormat().size.value_or(0), 30);
  EXPECT_TRUE(label()->getTextFormat().bold.value_or(false));
  tips->exit();

  tips->run(0, {rt::Value("PLAIN")});
  EXPECT_EQ(label()->getTextFormat().size.value_or(0), DefaultTips::kTextSize);
  EXPECT_FALSE(label()->getTextFormat().bold.value_or(false));
}

TEST_F(TipsTest, APressEndsTheToastAndANewOneShowsAtOnce) {
  tips->run(0, {rt::Value("T1")});
  EXPECT_EQ(toastText(), "第一条 ");
  advanceWithFrames(500);
  toast()->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::MOUSE_DOWN));
  EXPECT_FALSE(showing());
  EXPECT_FALSE(toast()->playing());
  tips->run(0, {rt::Value("T2")});
  EXPECT_TRUE(showing());
  advanceWithFrames(1900);  // the first toast's timer was cancelled
  EXPECT_TRUE(showing());
}

TEST_F(TipsTest, TheBoxStaysInsideItsLimitsAndTheLeftOneWins) {
  struct Case {
    double tipX, icon, box;
    int32_t position, padding, left, right;
    double x;
  } cases[] = {
      {760, 40, 424, IconTip::CENTER, 125, 700, 1220, -60},  // would start at 693: moved right to 700
      {1000, 40, 240, IconTip::LEFT, 0, 700, 1220, -20},     // would reach 1240: right edge on 1220
      {1000, 40, 900, IconTip::LEFT, 0, 700, 1220, -300},    // wider than the space: the left limit wins
      {100, 40, 100, IconTip::RIGHT, 5, -1, -1, -55},
      {100, 40, 100, IconTip::CENTER, 0, -1, -1, -30},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IconTip::boxX(c.tipX, c.icon, c.box, c.position, c.padding, c.left, c.right), c.x) << c.tipX;
}

TEST_F(TipsTest, TheBoxShowsWhileTheFingerIsDownAndNeverAfterLeavingTheStage) {
  auto icon = rt::Shape::create();
  icon->graphics().beginFill(0xFF0000);
  icon->graphics().drawRect(0, 0, 40, 40);
  icon->graphics().endFill();
  auto tip = IconTip::create(icon, "说明");
  tip->setX(300);
  tip->setY(300);
  stage->addChild(tip);
  stage->injectMouseDown(310, 310);
  ASSERT_NE(named(*tip, "tipBox"), nullptr);
  EXPECT_LT(named(*tip, "tipBox")->y(), 0);
  stage->injectMouseUp(600, 900);  // far away
  EXPECT_EQ(named(*tip, "tipBox"), nullptr);
  stage->removeChild(tip);
  stage->addChild(tip);
  stage->injectMouseDown(310, 310);
  EXPECT_EQ(named(*tip, "tipBox"), nullptr);
  stage->injectMouseUp(310, 310);
  auto silent = IconTip::create(rt::Shape::create());
  silent->showTip();  // an empty tip still makes a box when asked directly; a press does not
}

// The toast over a grey stage: the band is black in the middle and fades out at its ends.
TEST_F(TipsTest, SnapshotOfAToast) {
  stage->setColor(0x808080);
  tips->run(0, {rt::Value("T1"), rt::Value(15)});
  advanceWithFrames(600);
  auto& r = snap("components_toast.png");
  const int bandY = static_cast<int>(toast()->y()) + 8;
  auto red = [&](int x, int y) { return static_cast<int>((r.pixel(x, y) >> 16) & 0xFF); };
  EXPECT_NEAR(red(320, bandY), 0x00, 3);        // opaque in the middle of the band
  EXPECT_NEAR(red(320 - 273, bandY), 0x80, 3);  // transparent at its ends
  EXPECT_NEAR(red(320, static_cast<int>(toast()->y()) - 5), 0x80, 1);  // above the band
}

}  // namespace
}  // namespace view::testing

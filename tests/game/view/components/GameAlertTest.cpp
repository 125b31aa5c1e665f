#include <gtest/gtest.h>

#include "game/view/components/CheckBox.h"
#include "game/view/components/GameAlert.h"
#include "tests/game/view/components/ComponentFixture.h"
#include "tests/support/Widgets.h"

namespace view::testing {
namespace {

using components::GameAlert;

class GameAlertTest : public ComponentFixture {
 protected:
  GameAlertTest() {
    useTexts({{"GZD10001", "%s"}, {"GZD10002", "%s"}, {"OK", "确定"}, {"NO", "取消"}});
    sys->set("stageHeight", 960);
    sys->set("stageEndX", 640);
    sys->set("stageEndY", 960);
  }
  std::shared_ptr<GameAlert> open() {
    auto a = std::dynamic_pointer_cast<GameAlert>(push("view_gameAlert"));
    EXPECT_NE(a, nullptr);
    a->setTitle("提示");
    a->setContent("卡牌背包已满");
    return a;
  }
  static std::shared_ptr<components::GameAlertBg> boxOf(const GameAlert& a) {
    return named<components::GameAlertBg>(a, "mcBg");
  }
  double textBottom(const GameAlert& a) {
    auto content = named<rt::TextField>(a, "txContent");
    return content ? content->y() + content->height() : -1;
  }
  bool shown(const std::shared_ptr<GameAlert>& a) { return a->parent() != nullptr; }
};

TEST_F(GameAlertTest, ButtonsStandByTheirCountInRowsBelowTheText) {
  struct Case {
    int n;
    double width;
    std::vector<double> xs;
    std::vector<double> rows;  // offsets below the text bottom
    double height;             // box height below the text bottom
  } cases[] = {{1, 500, {250}, {60}, 110},
               {2, 500, {155, 360}, {60, 60}, 110},
               {3, 565, {100, 282, 460}, {60, 60, 60}, 110},
               {4, 500, {155, 360, 155, 360}, {60, 60, 140, 140}, 190}};
  for (const auto& c : cases) {
    auto a = open();
    for (int i = 0; i < c.n; ++i) a->addButton("OK");
    const double bottom = textBottom(*a);
    EXPECT_EQ(boxOf(*a)->boxWidth(), c.width) << c.n;
    EXPECT_EQ(boxOf(*a)->boxHeight(), bottom + c.height) << c.n;
    for (int i = 0; i < c.n; ++i) {
      EXPECT_EQ(a->button(i)->x(), c.xs[i]) << c.n << " " << i;
      EXPECT_EQ(a->button(i)->y(), bottom + c.rows[i]) << c.n << " " << i;
    }
    EXPECT_EQ(a->x(), std::trunc((640 - c.width) / 2));
    close(a);
  }
}

TEST_F(GameAlertTest, TitleAndTextStandInTheMiddleOfTheBoxAtEitherWidth) {
  for (int buttons : {2, 3}) {
    auto a = open();
    for (int i = 0; i < buttons; ++i) a->addButton("OK");
    // "提示" and "卡牌背包已满": the middle of the first and last characters' boxes.
    for (auto [name, last] : {std::pair{"txTitle", 1}, std::pair{"txContent", 5}}) {
      auto field = named<rt::TextField>(*a, name);
      ASSERT_NE(field, nullptr) << name;
      const auto from = field->getCharBoundaries(0), to = field->getCharBoundaries(last);
      ASSERT_TRUE(from && to) << name;
      const double middle = field->x() + (from->x + to->x + to->width) / 2;
      EXPECT_NEAR(middle, boxOf(*a)->boxWidth() / 2, 3) << name << " " << buttons;
    }
    close(a);
  }
}

// The tab on the box's top edge carries the title, in letters a player reads; the text starts below the
// close cross.
TEST_F(GameAlertTest, TheTitleStandsInTheTabOnTheTopEdge) {
  art["art/tanchu_tt.png"] = {160, 40};
  art["art/tanchu_close.png"] = {32, 32};
  auto a = open();
  a->addButton("OK");
  auto tab = named<rt::Bitmap>(*a, "titlePicture");
  auto title = named<rt::TextField>(*a, "txTitle");
  ASSERT_NE(tab, nullptr);
  ASSERT_NE(title, nullptr);
  const rt::Rectangle inTab = tab->getBounds(a.get());
  EXPECT_NEAR(title->y() + title->height() / 2, inTab.y + inTab.height / 2, 2);
  EXPECT_GE(title->y(), inTab.y);
  EXPECT_LE(title->y() + title->height(), inTab.y + inTab.height);
  EXPECT_GE(title->textHeight(), 20);
  auto cross = named<rt::DisplayObject>(*a, "btnClose");
  ASSERT_NE(cross, nullptr);
  EXPECT_GE(named<rt::TextField>(*a, "txContent")->y(), cross->getBounds(a.get()).bottom());
}

TEST_F(GameAlertTest, AFifthButtonChangesNothingAndNoButtonEndsThirtyBelowTheText) {
  auto a = open();
  EXPECT_EQ(boxOf(*a)->boxHeight(), textBottom(*a) + 30);
  for (int i = 0; i < 4; ++i) a->addButton("OK");
  const double height = boxOf(*a)->boxHeight();
  const int children = a->numChildren();
  a->addButton("OK");
  EXPECT_EQ(boxOf(*a)->boxHeight(), height);
  EXPECT_EQ(a->numChildren(), children);
}

TEST_F(GameAlertTest, ADisplayGoesUnderTheTextAndItsButtonSixtyBelowIt) {
  auto a = open();
  auto box = components::CheckBox::create();
  a->addDisplay(box);
  a->addButton("OK");
  auto content = a->displayContent();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->y(), textBottom(*a) + 30);
  EXPECT_EQ(a->button(0)->y(), content->y() + content->height() + 60);
  EXPECT_EQ(content->x(), std::trunc((500 - content->width()) / 2));
}

TEST_F(GameAlertTest, TextSetAgainShrinksTheBoxButLeavesTheButtons) {
  auto a = open();
  a->addButton("OK");
  const double y = a->button(0)->y();
  a->setContent("短");
  EXPECT_EQ(boxOf(*a)->boxHeight(), textBottom(*a) + 30);
  EXPECT_EQ(a->button(0)->y(), y);
}

TEST_F(GameAlertTest, ClosingByTapByCrossByTimeOrByHandler) {
  {  // a tap anywhere closes at once with the sound; the late auto-close changes nothing
    auto a = open();
    a->setClickClose(true);
    a->setAutoClose(5000);
    EXPECT_EQ(a->bagSize(), 1u) << "the timed close";
    advanceWithFrames(1000);
    tapAt(5, 5);  // on the veil
    EXPECT_FALSE(shown(a));
    EXPECT_EQ(sounds, (std::vector<std::string>{"s_bt@音效"}));
    EXPECT_EQ(a->bagSize(), 0u) << "its departure ended the timed close";
    advanceWithFrames(5000);
    EXPECT_FALSE(shown(a));
  }
  sounds.clear();
  {  // the cross closes once, also while a tap anywhere closes it (its tap bubbles to the alert): the same
     // sounds either way
    std::vector<std::string> alone;
    for (bool clickClose : {false, true}) {
      sounds.clear();
      auto a = open();
      a->setClickClose(clickClose);
      tapOn(*named<components::DisplayButton>(*a, "btnClose"));
      EXPECT_FALSE(shown(a));
      if (!clickClose) alone = sounds;
      EXPECT_EQ(sounds, alone) << clickClose;
    }
    EXPECT_EQ(alone.back(), "s_bt@音效");
  }
  {  // auto-close alone: no sound
    sounds.clear();
    auto a = open();
    a->setAutoClose(2000);
    advanceWithFrames(1900);
    EXPECT_TRUE(shown(a));
    advanceWithFrames(200);
    EXPECT_FALSE(shown(a));
    EXPECT_TRUE(sounds.empty());
  }
  {  // a button without handler closes only while clickClose is on
    auto a = open();
    a->addButton("OK");
    click(*a->button(0));
    EXPECT_TRUE(shown(a));
    a->setClickClose(true);
    click(*a->button(0));
    EXPECT_FALSE(shown(a));
  }
  {  // a handler closes it itself
    std::shared_ptr<GameAlert> a = open();
    int ran = 0;
    a->addButton("OK", rt::makeFunction([&](rt::Args) {
      ++ran;
      close(a);
    }));
    click(*a->button(0));
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(shown(a));
  }
}

TEST_F(GameAlertTest, WithoutTheCrossATapOnTheVeilDoesNothing) {
  auto a = open();
  a->setCloseBtnVisible(false);
  EXPECT_FALSE(named<components::DisplayButton>(*a, "btnClose")->visible());
  tapAt(5, 5);
  EXPECT_TRUE(shown(a));
}

// A PNG of an alert with four buttons over a dark stage: the veil, the box and a button are checked.
TEST_F(GameAlertTest, SnapshotOfFourButtons) {
  stage->setColor(0x000000);
  art["art/btn_a_2.png"] = {80, 25, 0xFFE0A020};
  art["art/tanchu_close.png"] = {16, 16, 0xFFCC2222};
  art["art/tanchu_tt.png"] = {120, 20, 0xFF8844AA};
  auto a = open();
  for (const char* id : {"OK", "NO", "OK", "NO"}) a->addButton(id);
  auto& r = snap("components_alert_four_buttons.png");
  // Outside the box: the white veil at 0.3 over black.
  uint32_t veil = r.pixel(5, 5);
  EXPECT_NEAR((veil >> 16) & 0xFF, 0x4D, 2);
  // Inside the box, left of every text: the box fill.
  const int left = static_cast<int>(a->x()), top = static_cast<int>(a->y());
  uint32_t fill = r.pixel(left + 20, top + static_cast<int>(boxOf(*a)->boxHeight()) - 15);
  EXPECT_NEAR((fill >> 16) & 0xFF, (components::GameAlertBg::kFill >> 16) & 0xFF, 12);
  // The fourth button left of its centred label: its art (drawn doubled, centred on the origin).
  uint32_t button = r.pixel(left + 360 - 60, top + static_cast<int>(a->button(3)->y()) + 10);
  EXPECT_EQ(button & 0xFFFFFF, 0xE0A020u);
}

}  // namespace
}  // namespace view::testing

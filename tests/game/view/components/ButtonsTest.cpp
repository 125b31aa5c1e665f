/*
 * Sends touches through the stage to the display buttons and checks what they draw, which
 * callbacks run and which sound plays. A skin id or a name selects the art, the touch square and
 * the treatment of the label; two table tests pin those rows, and the others build real buttons
 * from them. Most art is drawn at twice its pixel size and centred on the button's position, so
 * the coordinates here are offsets from 320, 480. The layout tests measure letters, icons and art
 * in stage coordinates, where every scale is already applied.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/MouseEvent.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/TextFieldType.h"
#include "game/view/components/ButtonSkins.h"
#include "game/enums/ButtonSkinType.h"
#include "game/view/components/ComponentBar.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/DisplayIcoButton.h"
#include "tests/game/view/components/ComponentFixture.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/ToolTip.h"

namespace view::testing {
namespace {

using components::BaseButton;
using components::ComponentBar;
using components::DisplayButton;

class ButtonsTest : public ComponentFixture {
 protected:
  // Builds the button through the loader's asset class, as screens do, and puts it on the stage,
  // since touches reach only what is displayed. Its art is centred on 320, 480, so a touch at that
  // point lands in the middle of the button.
  std::shared_ptr<DisplayButton> button() {
    auto b = frame::g::loader().asset().asset().getAssetClassObj("displayButton").nativeRef<DisplayButton>();
    b->setX(320);
    b->setY(480);
    stage->addChild(b);
    return b;
  }
  int clicks = 0, downs = 0, ups = 0;
  // The callbacks only count, and they capture the fixture. A test can hand over one, two or all
  // three and read afterwards which of them ran.
  rt::Function onClick = rt::makeFunction([this](rt::Args) { ++clicks; });
  rt::Function onDown = rt::makeFunction([this](rt::Args) { ++downs; });
  rt::Function onUp = rt::makeFunction([this](rt::Args) { ++ups; });
};

TEST_F(ButtonsTest, PressTintsTheArtAndAClickPlaysTheSoundThenTheCallback) {
  auto t = BaseButton::pressTint();
  // A channel is multiplied and then offset: 0 becomes 63 and 200 becomes 213, so dark art
  // lightens clearly and bright art hardly changes. Alpha is left alone.
  EXPECT_EQ(t.redMultiplier, 0.75);
  EXPECT_EQ(t.blueOffset, 63);
  EXPECT_EQ(t.alphaMultiplier, 1);
  EXPECT_EQ(t.alphaOffset, 0);
  auto b = button();
  b->setButtonByType(enums::ButtonSkinType::YELLOW_2, "");
  b->mouseListener(onClick, onDown, onUp);
  stage->injectMouseDown(320, 480);
  EXPECT_EQ(b->background()->colorTransform().redMultiplier, 0.75);
  EXPECT_EQ(downs, 1);
  stage->injectMouseUp(320, 480);
  EXPECT_EQ(b->background()->colorTransform().redMultiplier, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 1);
  // Press, release and click leave a single entry together, so the sound belongs to the click and
  // not to the press.
  EXPECT_EQ(sounds, (std::vector<std::string>{"s_bt@音效"}));
}

TEST_F(ButtonsTest, ADisabledButtonIgnoresEveryTouchAndShowsItsDisabledArt) {
  auto b = button();
  b->setButtonByType(enums::ButtonSkinType::YELLOW_2, "");
  b->mouseListener(onClick, onDown, onUp);
  // The callbacks stay registered while the button is disabled. What keeps them quiet is the
  // disabled state, not their removal.
  b->setEnabled(false);
  EXPECT_EQ(requested.back(), "art/btn_c_2.png");
  tapAt(320, 480);
  EXPECT_EQ(b->background()->colorTransform().redMultiplier, 1);
  // Counts cannot be negative, so a sum of zero proves that none of the three ran.
  EXPECT_EQ(clicks + downs + ups, 0);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(ButtonsTest, ARollOutWithoutReleaseDropsTheTintAndRunsNoClick) {
  auto b = button();
  b->setButtonByType(enums::ButtonSkinType::YELLOW_2, "");
  b->mouseListener(onClick);
  stage->injectMouseDown(320, 480);
  // The pointer leaves the button while still pressed. The tint must go at this moment, because
  // the release that follows lands elsewhere and would not clear it.
  stage->injectMouseMove(10, 10);
  EXPECT_EQ(b->background()->colorTransform().redMultiplier, 1);
  stage->injectMouseUp(10, 10);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonsTest, MouseListenerReplacesAllThreeCallbacks) {
  auto b = button();
  b->setButtonByType(enums::ButtonSkinType::YELLOW_2, "");
  b->mouseListener(onClick, onDown, onUp);
  // The second call replaces the first set as a whole. The callbacks left out are dropped, and the
  // click callback is not added twice, so one tap counts one click.
  b->mouseListener(onClick);
  tapAt(320, 480);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(downs + ups, 0);
}

TEST_F(ButtonsTest, SkinTableA) {
  // Empty strings mean the skin names no art for that state. The hit value is the side of the
  // touch square, with 0 for none, and field tells whether the label field stays on the button.
  struct Case {
    int32_t id;
    const char *up, *down, *disabled;
    double hit;
    bool field;
  } cases[] = {
      {1, "art/btn_a_1.png", "art/btn_a_on_1.png", "art/btn_c_1.png", 0, true},
      {4, "art/btn_a_4.png", "art/btn_a_on_4.png", "art/btn_c_4.png", 0, true},
      {10, "art/btn_b_1.png", "art/btn_b_on_1.png", "art/btn_c_1.png", 0, true},
      {13, "art/btn_b_4.png", "art/btn_b_on_4.png", "art/btn_c_4.png", 0, true},
      {15, "art/login_btn02.png", "art/login_btn02_on.png", "art/login_btn02_gray.png", 0, true},
      {16, "art/close.png", "", "", 0, false},
      {17, "art/gonggao_close.png", "", "", 110, false},
      {18, "art/gonggao_rush.png", "art/gonggao_rush.png", "art/gonggao_rush_gray.png", 110, false},
      {19, "art/bt_back.png", "", "", 90, false},
      {25, "art/tanchu_close.png", "", "", 0, false},
      {30, "art/btn_goumai.png", "", "", 0, false},
      {34, "art/btn_goumai.png", "", "", 0, false},
      {37, "art/btn_kongbai.png", "", "", 90, true},
      {43, "art/btn_duihuan.png", "", "", 0, true},
      {10001, "art/bt_orange_big.png", "art/bt_orange_big.png", "art/bt_gray_big.png", 0, true},
      {11001, "art/haoyou_fasong2.png", "", "", 0, true},
      {12001, "art/gRoundBtn.png", "", "", 0, true},
  };
  for (const auto& c : cases) {
    const auto* s = components::buttonSkin(c.id);
    ASSERT_NE(s, nullptr) << c.id;
    EXPECT_EQ(s->up, c.up) << c.id;
    EXPECT_EQ(s->down, c.down) << c.id;
    EXPECT_EQ(s->disabled, c.disabled) << c.id;
    EXPECT_EQ(s->hitWidth, c.hit) << c.id;
    EXPECT_EQ(s->keepsField, c.field) << c.id;
  }
  int rows = 0;
  // Each non-null row adds 1, and the range runs past the highest id, 12001. The total catches a
  // row added or lost outside the samples above: 4 + 4 + 30 + 3 = 41.
  for (int32_t id = 0; id < 13000; ++id) rows += components::buttonSkin(id) != nullptr;
  EXPECT_EQ(rows, 4 + 4 + 30 + 3);  // the ids 1-4, 10-13, 14-43 and the three high ids
  EXPECT_EQ(components::buttonSkin(5), nullptr);
}

// This second table is looked up by a name instead of an id, and a name it does not hold gives
// null. Only the green back button among these shrinks its label field.
TEST_F(ButtonsTest, SkinTableB) {
  struct Case {
    const char *kind, *art;
    bool shrinks;
  } cases[] = {{"橙色胖按钮", "art/bt_orange_big.png", false},
               {"绿色返回", "art/bt_back.png", true},
               {"大香肠", "art/bt_fly_bg.png", false},
               {"小香肠", "art/bt_fly_small.png", false},
               {"小方块", "art/bt_create_user.png", false}};
  for (const auto& c : cases) {
    const auto* k = components::buttonKind(c.kind);
    ASSERT_NE(k, nullptr) << c.kind;
    EXPECT_EQ(k->art, c.art);
    EXPECT_EQ(k->shrinksField, c.shrinks);
  }
  EXPECT_EQ(components::buttonKind("蓝色"), nullptr);
}

TEST_F(ButtonsTest, AHitAreaTakesTouchesOverItsSquareOnly) {
  // The 20-pixel art is drawn 40 wide, while the bitmap keeps its 20. The picture thus reaches 20
  // pixels from the centre and the 110 square reaches 55.
  art["art/gonggao_close.png"] = {20, 20};
  auto b = button();
  b->setSkin(17);
  EXPECT_EQ(b->background()->bitmapData()->width(), 20);
  EXPECT_EQ(b->labelField()->parent(), nullptr);  // no stray field to the lower right
  b->mouseListener(onClick);
  tapAt(320 + 54, 480 + 54);  // inside the 110 square, outside the 40-pixel picture
  EXPECT_EQ(clicks, 1);
  // 58 is beyond the square's half side of 55, so the count stays at 1.
  tapAt(320 + 58, 480 + 58);
  EXPECT_EQ(clicks, 1);
}

// The touch square gives way where a widget beneath answers taps (a row, a field), never on its picture; over
// a backdrop that answers nothing, or once the row stops answering, the square keeps its touches.
TEST_F(ButtonsTest, ATouchSquareYieldsToAWidgetBeneathThatAnswersTapsButNotOnItsPicture) {
  art["art/gonggao_close.png"] = {20, 20};
  auto backdrop = rt::Sprite::create();  // a screen's background: drawn, answering nothing
  backdrop->graphics().beginFill(0x202020, 1);
  backdrop->graphics().drawRect(0, 0, 640, 960);
  backdrop->graphics().endFill();
  stage->addChild(backdrop);
  int rowTaps = 0;
  auto row = rt::Sprite::create();  // the first row of a list, its top under the button's picture
  row->graphics().beginFill(0x404040, 1);
  // The row covers x 200 to 440 and y 470 to 570. The button's picture spans y 460 to 500, so its
  // lower part overlaps the row.
  row->graphics().drawRect(200, 480 - 10, 240, 100);
  row->graphics().endFill();
  auto onRow = rt::makeFunction([&](rt::Args) { ++rowTaps; });
  // The click listener is what makes the row a widget that answers taps; the backdrop has none.
  // The function object is kept in a variable because removing the listener at the end needs the
  // same one.
  row->addEventListener(rt::MouseEvent::CLICK, onRow);
  stage->addChild(row);
  auto field = rt::TextField::create();  // an input field under the square's left part
  field->setType(rt::TextFieldType::INPUT);
  field->setX(320 - 54);
  field->setY(480 - 54);
  field->setWidth(30);
  field->setHeight(30);
  stage->addChild(field);
  // The button is added last and so lies over row, field and backdrop. Without the yielding rule
  // its square would take every touch from 265 to 375 across and 425 to 535 down.
  auto b = button();
  b->setButtonByType(17, "");
  b->mouseListener(onClick);
  // Traced on the stage: 370, 515 is on the square and the row, so the row wins; 330, 495 is on
  // the picture, so the button wins; 370, 440 lies above the row and stays with the button; 270,
  // 430 goes to the field; 378, 538 is outside the square altogether.
  const struct {
    const char* where;
    double x, y;
    bool button;
  } cases[] = {{"the square over the row", 320 + 50, 480 + 35, false},
               {"the picture over the row", 320 + 10, 480 + 15, true},
               {"the square over the backdrop", 320 + 50, 480 - 40, true},
               {"the square over the field", 320 - 50, 480 - 50, false},
               {"past the square over the row", 320 + 58, 480 + 58, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const int clicksBefore = clicks, rowBefore = rowTaps;
    EXPECT_EQ(stage->mouseTargetAt(c.x, c.y) == b, c.button);
    tapAt(c.x, c.y);
    EXPECT_EQ(clicks - clicksBefore, c.button ? 1 : 0);
    // The row gains a tap only where the button yields and the point lies below the row's top at
    // 470. The field's point, at y 430, must give neither of them a tap.
    EXPECT_EQ(rowTaps - rowBefore, !c.button && c.y > 480 - 10 ? 1 : 0);
  }
  row->removeEventListener(rt::MouseEvent::CLICK, onRow);
  tapAt(320 + 50, 480 + 35);
  // Two of the cases above clicked the button, and this tap is the third: without its listener the
  // row no longer takes the square's touch at that point.
  EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonsTest, AnUnknownSkinKeepsTheArtAndDropsTheHitArea) {
  // The colour serves as a fingerprint: reading it back after the unknown id proves that the
  // picture on show is still the one from skin 17.
  art["art/gonggao_close.png"] = {60, 25, 0xFF112233};
  auto b = button();
  b->setSkin(17);
  b->setSkin(999);
  ASSERT_TRUE(b->background() && b->background()->bitmapData());
  EXPECT_EQ(b->background()->bitmapData()->getPixel32(0, 0), 0xFF112233u);  // skin 17's art
  // The touch square is drawn into the button's own graphics, so empty graphics mean that the
  // square is gone.
  EXPECT_TRUE(b->graphics().empty());
}

TEST_F(ButtonsTest, AnUpPathAloneServesEveryState) {
  auto b = button();
  b->setSkinbyPath("art/x.png");
  b->setEnabled(false);
  // No disabled art was given, so the disabled button asks for the up picture again.
  EXPECT_EQ(requested.back(), "art/x.png");
}

TEST_F(ButtonsTest, AnEmptyLabelTakesTheOldOneOff) {
  useTexts({{"GTX1", "确定"}});
  art["art/btn_b_1.png"] = {60, 25, 0xFF445566};
  auto b = button();
  b->setButtonByType(enums::ButtonSkinType::YELLOW_2, "GTX1");
  ASSERT_NE(b->label(), nullptr);
  EXPECT_EQ(b->label()->parent().get(), b.get());
  b->setButtonByType(10, "");
  // The label object still exists and is only taken off the button, which is why it can be asked
  // for its parent here.
  EXPECT_EQ(b->label()->parent(), nullptr);
  ASSERT_TRUE(b->background() && b->background()->bitmapData());
  // The same call that removes the label must also change the skin, so the pixel is checked
  // against skin 10's art.
  EXPECT_EQ(b->background()->bitmapData()->getPixel32(0, 0), 0xFF445566u);  // skin 10's face
}

// Where the label's letters are drawn on the stage, and how far their middle lies from the button's.
struct Letters {
  rt::Rectangle box;
  // Signed distances in stage pixels: positive dx means the letters sit to the right of the art's
  // middle, positive dy means below it.
  double dx, dy;
};
// Both boxes are measured in stage coordinates, so the doubled art and a label scaled down compare
// directly. The button must have a label and art, since both pointers are followed unchecked.
Letters lettersOf(const DisplayButton& b, const rt::Stage& stage) {
  const rt::Rectangle box = b.label()->getBounds(&stage);
  const rt::Rectangle art = b.background()->getBounds(&stage);
  return {box, box.x + box.width / 2 - (art.x + art.width / 2), box.y + box.height / 2 - (art.y + art.height / 2)};
}

TEST_F(ButtonsTest, ALabelStandsInTheMiddleOfItsArtAtTheOneLabelSize) {
  useTexts({{"GTX1", "确定"}, {"GTX2", "发起帮战"}});
  art["art/btn_a_2.png"] = {80, 30};   // a wide button, drawn 160 x 60
  art["art/btn_b_4.png"] = {40, 40};   // a square one, drawn 80 x 80
  art["art/btn_d_1.png"] = {120, 20};  // a long flat one, whose label used to sit higher
  struct Case {
    int32_t skin;
    const char* text;
  } cases[] = {{enums::ButtonSkinType::YELLOW_2, "GTX1"},
               {enums::ButtonSkinType::GREEN_4, "GTX2"},
               {enums::ButtonSkinType::SMALL_YELLOW, "GTX1"}};
  for (const auto& c : cases) {
    auto b = button();
    b->setButtonByType(c.skin, c.text);
    const Letters l = lettersOf(*b, *stage);
    // One pixel of tolerance leaves room for positions rounded to whole pixels.
    EXPECT_LE(std::abs(l.dx), 1) << c.skin;
    EXPECT_LE(std::abs(l.dy), 1) << c.skin;
    // Letters of the label size, not the text field's small default.
    EXPECT_GE(l.box.height, DisplayButton::kLabelSize * 0.7) << c.skin;
    EXPECT_LE(l.box.height, DisplayButton::kLabelSize * 1.3) << c.skin;
    b->dispose();
  }
}

TEST_F(ButtonsTest, ALabelLongerThanItsArtIsDrawnSmallerAndStaysWholeOnIt) {
  useTexts({{"GTX3", "领取第12名奖励"}});
  art["art/pvplingjiangbtn.png"] = {50, 20};  // drawn 100 x 40
  auto b = button();
  b->setButtonByType(enums::ButtonSkinType::FISH_GET_BTN, "GTX3");
  const Letters l = lettersOf(*b, *stage);
  EXPECT_LE(l.box.width, 100);
  // The lower bound matters as much as the upper one: the text is shrunk only as far as the
  // 100-pixel art requires, not to some small fixed size.
  EXPECT_GE(l.box.width, 80);
  EXPECT_LE(std::abs(l.dx), 1);
  EXPECT_LE(std::abs(l.dy), 1);
}

TEST_F(ButtonsTest, ANewSkinCentresTheLabelAgainButAPlaceTheScreenGaveStays) {
  useTexts({{"GTX1", "确定"}});
  art["art/btn_a_2.png"] = {80, 30};
  art["art/btn_b_1.png"] = {50, 50};
  auto b = button();
  b->setButtonByType(enums::ButtonSkinType::YELLOW_2, "GTX1");
  // Changing the skin alone keeps the label's text but must lay it out again for the new art.
  b->setSkin(enums::ButtonSkinType::GREEN_1);  // other art, the label kept
  EXPECT_LE(std::abs(lettersOf(*b, *stage).dx), 1);
  EXPECT_LE(std::abs(lettersOf(*b, *stage).dy), 1);
  // A position set by hand switches the automatic centring off. Disabling the button changes its
  // art, and that must not move the label back to the middle.
  b->setTextPosition(-70, -20);
  b->setEnabled(false);
  EXPECT_EQ(b->label()->x(), -70);
  EXPECT_EQ(b->label()->y(), -20);
  b->setButtonByType(enums::ButtonSkinType::YELLOW_2, "GTX1");  // labelled anew: centred again
  EXPECT_LE(std::abs(lettersOf(*b, *stage).dy), 1);
}

// Label, icon and price read as one row on the art: in that order, apart, the row's middle on the art's middle,
// and so again when the price changes or the icon goes.
TEST_F(ButtonsTest, AnIconButtonsLabelIconAndPriceStandInOneRowCentredOnItsArt) {
  useTexts({{"GTX1", "传承"}, {"GTX2", "%s"}});
  art["art/btn_b_4.png"] = {80, 30};  // drawn 160 x 60
  art["art/coin.png"] = {32, 32};
  auto b = components::DisplayIcoButton::create();
  b->setX(320);
  b->setY(480);
  stage->addChild(b);
  b->setText("GTX1");
  b->setIco("art/coin.png");
  // The price and the icon do not change the art, so one measurement of the face serves every row
  // check below.
  const rt::Rectangle face = b->background()->getBounds(stage.get());
  // Collects the boxes of the parts now on display, in the order label, icon, price, and checks
  // them as one row. It returns how many parts it found, so the caller can tell that a missing
  // part was not passed over silently.
  auto row = [&] {
    std::vector<rt::Rectangle> parts = {b->label()->getBounds(stage.get())};
    if (b->icon()->parent()) parts.push_back(b->icon()->getBounds(stage.get()));
    if (b->second() && b->second()->parent()) parts.push_back(b->second()->getBounds(stage.get()));
    // Each part must end before the next one begins, which checks both the order and that nothing
    // overlaps.
    for (size_t i = 1; i < parts.size(); ++i) EXPECT_LE(parts[i - 1].right(), parts[i].x) << "part " << i;
    rt::Rectangle whole = parts.front();
    // Horizontally the union of all boxes is centred, so single parts may lie off the middle.
    // Vertically each part is centred by itself.
    for (const auto& p : parts) whole = whole.unionWith(p);
    EXPECT_LE(std::abs(whole.x + whole.width / 2 - (face.x + face.width / 2)), 1);
    for (const auto& p : parts) EXPECT_LE(std::abs(p.y + p.height / 2 - (face.y + face.height / 2)), 1);
    EXPECT_GE(whole.x, face.x);
    EXPECT_LE(whole.right(), face.right());
    return parts.size();
  };
  // The two prices differ in width, so the second round passes only if the row is laid out anew
  // when the text changes.
  for (const char* price : {"0", "45000"}) {
    SCOPED_TRACE(price);
    b->setSmallText("GTX2", price);
    EXPECT_EQ(row(), 3u);
  }
  // Hiding takes the icon off the display list, and label and price must close up and centre again
  // as a row of two.
  b->setIcoVisible(false);
  EXPECT_EQ(row(), 2u);
}

TEST_F(ButtonsTest, ARowForgetsItsRightPictureForGood) {
  auto row = ComponentBar::create();
  row->setSkinbyPath("art/row.png");
  row->setRightImage("art/r.png", "art/r_off.png");
  ASSERT_NE(row->rightPicture(), nullptr);
  EXPECT_EQ(row->rightPicture()->x(), 478);
  EXPECT_EQ(row->background()->x(), 0);  // rows are placed by their corner
  // Empty paths have to clear the stored pictures as well as the one on display. Switching enabled
  // off and on redraws both states, and a remembered path would bring the picture back.
  row->setRightImage("", "");
  row->setEnabled(false);
  row->setEnabled(true);
  EXPECT_EQ(row->rightPicture(), nullptr);
}

TEST_F(ButtonsTest, TheIconStaysUntilItHasAPicture) {
  auto b = components::DisplayIcoButton::create();
  // Without a picture the call has no effect and the icon keeps its starting place of 21, -14. The
  // same call takes effect once setIco has supplied one.
  b->setIcoPosition(50, 50);
  EXPECT_EQ(b->icon()->x(), 21);
  EXPECT_EQ(b->icon()->y(), -14);
  b->setIco("art/icon.png");
  b->setIcoPosition(50, 50);
  EXPECT_EQ(b->icon()->x(), 50);
  b->setIcoVisible(false);
  // The icon object outlives being hidden; it only loses its parent.
  EXPECT_EQ(b->icon()->parent(), nullptr);
}

TEST_F(ButtonsTest, ATooltipShowsWhilePressedAndGoesAtAReleaseAnywhere) {
  useTexts({{"TIP", "说明"}});
  auto root = rt::Sprite::create();
  stage->addChild(root);
  // The tooltip belongs to the shared skin, which needs a root sprite on the stage before a press
  // can show anything.
  ASSERT_TRUE(ui::MuroSkin::init(root).ok());
  auto b = button();
  // The third argument is the text id of the tooltip; the empty second one leaves the button
  // without a label.
  b->setButtonByType(enums::ButtonSkinType::YELLOW_2, "", "TIP");
  stage->injectMouseDown(320, 480);
  auto tip = ui::MuroSkin::toolTip();
  auto shown = [&] { return tip->configVars()->get("visible").toBoolean(); };
  EXPECT_TRUE(shown());
  // The pointer leaves the button before the release, so the button itself is not under the touch
  // when it ends. The tooltip must still go, or it would stay on the screen.
  stage->injectMouseMove(20, 900);
  stage->injectMouseUp(20, 900);  // far outside the button
  EXPECT_FALSE(shown());
  // The skin is reached through static calls and outlives this test, so it is reset here to keep
  // later tests from finding this stage's root.
  ui::MuroSkin::resetForTesting();
}

}  // namespace
}  // namespace view::testing

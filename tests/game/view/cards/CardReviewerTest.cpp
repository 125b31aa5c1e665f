// The album viewers: the strip follows the finger, lags at the ends of the album and turns past 100.

#include <gtest/gtest.h>

#include "game/view/cards/CardReviewer.h"
#include "game/view/cards/DisplaySelfHeroCardContent.h"
#include "game/view/components/DisplayButton.h"
#include "tests/game/view/cards/CardFixture.h"
#include "tests/support/Widgets.h"
#include "ui/language/LanguageManage.h"
#include "ui/language/TextLib.h"

namespace view::cards::testing {
namespace {

class CardReviewerTest : public CardFixture {
 protected:
  CardReviewerTest() {
    sys->set("stageHeight", 960);
    expectErrorLine("skillCommonModel");
    cardType(1, {{"Ctujianno", 6}, {"Ctujian", 1}});
    cardType(2, {{"Ctujianno", 7}, {"Ctujian", 1}});
    cardType(3, {{"Ctujianno", 9}, {"Ctujian", 1}});
    cardType(4, {{"Ctujianno", 8}, {"Ctujian", 0}});  // not in the album
  }
  std::shared_ptr<RoleCardReviewer> open(uint32_t id) {
    temp().setDisplayBigHeroCardId(id);
    auto r = std::dynamic_pointer_cast<RoleCardReviewer>(push("view_roleCardReviewer"));
    advanceWithFrames(20);
    return r;
  }
  // Where the strip of cards stands, found by its name.
  static double stripX(const RoleCardReviewer& r) {
    auto strip = view::testing::named(r, "strip");
    return strip ? strip->x() : -1e9;
  }
  // A drag from x 300 by `dx`, followed for a few frames, released at its end.
  void drag(double dx, bool release = true) {
    stage->injectMouseDown(300, 500);
    advanceWithFrames(20);
    stage->injectMouseMove(300 + dx, 500);
    advanceWithFrames(20);
    if (release) stage->injectMouseUp(300 + dx, 500);
  }
  static int32_t planOf(const std::shared_ptr<rt::DisplayObject>& page) {
    auto face = std::dynamic_pointer_cast<DisplaySelfHeroCardContent>(page);
    return face && face->read() ? static_cast<int32_t>(face->read()->card_id()) : 0;
  }
};

TEST_F(CardReviewerTest, NeighboursAreTheNextAndPreviousAlbumNumbersInTheAlbum) {
  auto r = open(2);
  ASSERT_TRUE(r);
  EXPECT_EQ(planOf(r->page(0)), 1);
  EXPECT_EQ(planOf(r->page(1)), 2);
  EXPECT_EQ(r->page(2), nullptr);  // number 8 is not in the album, so 9 is not reached either
  EXPECT_EQ(r->page(0)->x(), -630);
  EXPECT_EQ(r->page(1)->x(), 10);
}

TEST_F(CardReviewerTest, ADragPastAHundredTurnsThePageAndAShorterOneSpringsBack) {
  auto r = open(1);
  drag(-100, false);
  EXPECT_EQ(stripX(*r), -100);
  stage->injectMouseUp(200, 500);
  advanceWithFrames(400);
  EXPECT_EQ(planOf(r->page(1)), 1);
  EXPECT_EQ(stripX(*r), 0);

  drag(-101);
  EXPECT_NE(stripX(*r), 0);  // settling
  // A press while it settles starts no drag.
  stage->injectMouseDown(300, 500);
  stage->injectMouseMove(500, 500);
  advanceWithFrames(400);
  stage->injectMouseUp(500, 500);
  EXPECT_EQ(planOf(r->page(1)), 2);
  EXPECT_EQ(stripX(*r), 0);
  EXPECT_EQ(planOf(r->page(1)), 2);
  EXPECT_EQ(planOf(r->page(0)), 1);
}

TEST_F(CardReviewerTest, TheEndsOfTheAlbumLag) {
  auto r = open(1);  // the lowest number: nothing on the left
  drag(200, false);
  EXPECT_EQ(stripX(*r), 60);
  stage->injectMouseMove(620, 500);
  advanceWithFrames(20);
  EXPECT_EQ(stripX(*r), 96);
  stage->injectMouseUp(620, 500);
  advanceWithFrames(400);
  EXPECT_EQ(planOf(r->page(1)), 1);
  EXPECT_EQ(stripX(*r), 0);

  // Toward an existing neighbour the strip follows the finger whole and pages.
  auto middle = open(2);
  EXPECT_EQ(middle, r);
  drag(300, false);
  EXPECT_EQ(stripX(*r), 300);
  stage->injectMouseUp(600, 500);
  advanceWithFrames(400);
  EXPECT_EQ(planOf(r->page(1)), 1);
  EXPECT_EQ(stripX(*r), 0);
}

TEST_F(CardReviewerTest, ClosingWhileItSettlesLeavesNoCallbackBehind) {
  auto r = open(1);
  drag(-300);
  EXPECT_NE(stripX(*r), 0);  // settling
  frame::g::event().runEventBridge("场景.关闭弹窗", rt::Value(r));
  advanceWithFrames(400);
  EXPECT_EQ(r->page(1), nullptr);
  auto again = open(1);
  EXPECT_EQ(planOf(again->page(1)), 1);
  EXPECT_EQ(stripX(*again), 0);
  // A tap on the close button settles back and closes through the button.
  tapAt(320, 95 + 720);
  advanceWithFrames(400);
  EXPECT_EQ(again->parent(), nullptr);
}

// Each opening shows the close button with its word: the leaving clears the viewer's bitmap texts.
TEST_F(CardReviewerTest, TheCloseButtonKeepsItsWordFromOneOpeningToTheNext) {
  useTexts({{"GWD004025", "关闭"}});
  auto word = [](const RoleCardReviewer& r) -> std::string {
    auto close = view::testing::named<components::DisplayButton>(r, "close");
    if (!close || !close->label() || !close->label()->parent() || !close->label()->bitmapData()) return "<no label>";
    const ui::ShownText* shown = ui::language().textLib().shownText(close->label()->bitmapData());
    return shown ? shown->text : "<blank>";
  };
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    auto r = open(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(word(*r), "关闭");
    frame::g::event().runEventBridge("场景.关闭弹窗", rt::Value(r));
    advanceWithFrames(20);
  }
}

}  // namespace
}  // namespace view::cards::testing

// The draw results as a player meets them: the ten-draw reveal in its order on the manual clock (deal,
// turn-over, move-up, fragments, then the bar), the backs of empty places, an award past ten entries and
// its currencies, the one-draw reveal, taps to the detail pop-ups, the guild bar and the picture.

#include <gtest/gtest.h>

#include "game/handle/GetRewardMsgCount.h"
#include "game/view/getreward/MoreButtonGroup.h"
#include "game/view/getreward/ShowOneRewardPanel.h"
#include "game/view/getreward/ShowTenRewardPanel.h"
#include "tests/game/view/getreward/GetRewardFixture.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapText.h"

namespace view::getreward::testing {
namespace {

using view::testing::named;

// Plays the result screens from a scripted award to the finished reveal. drawAndWin() sends the
// draw through the handler and answers it, which opens the screen; advanceWithFrames() then moves
// the clock, and the tests read cards, backs and fragments at chosen moments. The waits within a
// test add up, so changing one shifts the later checks. Taps on cards count only once revealed()
// is true.
class RewardResultTest : public GetRewardFixture {
 protected:
  RewardResultTest() {
    for (const char* m : {"assets/movie/view.getreward.RedboxEffect.as3Movie",
                          "assets/movie/view.getreward.YellowFireEffect.as3Movie",
                          "assets/movie/view.getreward.YellowLightEffect.as3Movie"})
      movies[m] = {4, 200, 100, 0xFFF0C040};
    // The size gives the 50 and 60 offsets to a back's centre, and the colour is what
    // SnapshotMidReveal looks for there.
    art["art/cardbg.png"] = {100, 120, 0xFF8E24AA};
    frame::g::event().addEventBridge(rt::Value(probe), "场景.弹出窗口", rt::makeFunction([this](rt::Args a) {
      opened.push_back(a.empty() ? "" : a[0].toString());
    })).release();
  }
  void drawAndWin(int32_t kindId, int32_t times, game::net::SC_PACK_PLAYER_LOTTERY_RS1 rs) {
    handle::GetRewardMsgCount::sendGetRewardReq(1, kindId, times);
    answer(rs);
    // Cleared after the answer, so the opening of the result screen itself does not show up in the
    // later comparisons.
    opened.clear();
  }
  // Counts a big card only when it has a display that is both attached and visible; a card not yet
  // turned over counts as zero.
  static size_t shownBig(const RewardResultPanel& p) {
    size_t n = 0;
    for (const auto& s : p.bigCards()) n += s.display && s.display->parent() && s.display->visible();
    return n;
  }
  // A removed back leaves a null in its place, so the vector keeps its ten entries and an index
  // still names the same back.
  static size_t backsLeft(const ShowTenRewardPanel& p) {
    size_t n = 0;
    for (const auto& b : p.backs()) n += b != nullptr;
    return n;
  }
  std::vector<std::string> opened;
};

TEST_F(RewardResultTest, TenDrawRevealsInOrderAndKeepsBacksOfEmptyPlaces) {
  // Eight cards leave two places empty, and of the three fragment entries the one with id 1 is
  // dropped, which leaves two fragments.
  drawAndWin(102, 10, award(8, {{7, 501}, {7, 1}, {7, 501}}));
  auto ten = item<ShowTenRewardPanel>("view_showTenRewardPanel");
  ASSERT_TRUE(ten && ten->parent());
  EXPECT_EQ(ten->bigCards().size(), 8u);
  EXPECT_EQ(shownBig(*ten), 0u);
  EXPECT_TRUE(ten->backs().empty()) << "the red box plays first";
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "s_chouka@音效"), 1);

  advanceWithFrames(400);  // the red box ends: one back flies in
  ASSERT_EQ(ten->backs().size(), 10u);
  EXPECT_TRUE(ten->backs()[9]->visible());
  EXPECT_FALSE(ten->backs()[0]->visible());
  advanceWithFrames(1900);  // flight, fan and most of the deal: back 0 is dealt last
  ASSERT_EQ(backsLeft(*ten), 10u);
  // Starts at 3 because the lower indices are dealt last and may still be in flight: back 2 has a
  // delay of 0.7, back 0 one of 0.9.
  for (size_t k = 3; k < 10; ++k) {
    const Point slot = dealSlot(9 - k);
    EXPECT_DOUBLE_EQ(ten->backs()[k]->x(), slot.x) << k;
    EXPECT_DOUBLE_EQ(ten->backs()[k]->y(), slot.y) << k;
  }
  EXPECT_EQ(shownBig(*ten), 0u) << "nothing turned before the deal ends";
  advanceWithFrames(200);
  EXPECT_GE(shownBig(*ten), 1u);
  EXPECT_LE(shownBig(*ten), 2u) << "the top row turns one by one";
  EXPECT_FALSE(ten->revealed());
  tapOn(*ten->bigCards()[0].display);
  EXPECT_TRUE(opened.empty()) << "no tap is handled during the reveal";

  advanceWithFrames(3000);
  EXPECT_TRUE(ten->revealed());
  EXPECT_EQ(shownBig(*ten), 8u);
  EXPECT_DOUBLE_EQ(ten->bigCards()[0].display->y(), 112);
  EXPECT_DOUBLE_EQ(ten->bigCards()[5].display->y(), 280);
  // At a half, a big card of 220 by 336 fills its 110 by 168 place.
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_DOUBLE_EQ(ten->bigCards()[i].display->scaleX(), 0.5) << i;
    EXPECT_DOUBLE_EQ(ten->bigCards()[i].display->scaleY(), 0.5) << i;
  }
  EXPECT_EQ(backsLeft(*ten), 2u);
  // Big cards 8 and 9 lie over slots 8 and 9, and the deal runs backwards, so those slots hold
  // backs 1 and 0.
  EXPECT_TRUE(ten->backs()[0] && ten->backs()[1]) << "the places of big cards 8 and 9 keep their backs";
  ASSERT_EQ(ten->fragments().size(), 2u) << "plan id 1 takes no slot";
  // Fragments fill from the right, at the same x as deal slots 0 and 1.
  EXPECT_DOUBLE_EQ(ten->fragments()[0].display->x(), 490);
  EXPECT_DOUBLE_EQ(ten->fragments()[1].display->x(), 380);
  EXPECT_DOUBLE_EQ(ten->fragments()[1].display->alpha(), 1);
  ASSERT_TRUE(named<MoreButtonGroup>(*ten, "moreButtonGroup"));
  EXPECT_TRUE(named(*ten, "tenMore"));

  tapOn(*ten->bigCards()[3].display);
  EXPECT_EQ(opened, (std::vector<std::string>{"displaySelfHeroCard"}));
  // The id belongs to the card at index 3, so the pop-up shows the card that was tapped and not
  // merely some card.
  EXPECT_EQ(temp().DisplayBigHeroServerId(), 903u);
}

TEST_F(RewardResultTest, AnAwardPastTenShowsTenAndItsCurrenciesAsALine) {
  // Eleven cards are one more than the screen has places, and the currency entry must not take a
  // place from them.
  drawAndWin(102, 10, award(11, {}, {{10, 30}}));
  auto ten = item<ShowTenRewardPanel>("view_showTenRewardPanel");
  ASSERT_TRUE(ten);
  advanceWithFrames(6000);
  EXPECT_TRUE(ten->revealed());
  EXPECT_EQ(ten->bigCards().size(), 10u);
  EXPECT_EQ(shownBig(*ten), 10u);
  // With ten places covered no back remains, unlike the award of eight.
  EXPECT_EQ(backsLeft(*ten), 0u);
  EXPECT_TRUE(named(*ten, "currencies")) << "the currency is a line, no big card";
  EXPECT_EQ(view::services().info().roleCard().getAll().size(), 11u) << "every card is credited all the same";
}

TEST_F(RewardResultTest, OneDrawShowsTheCardAndItsFragmentEachWithItsPopUp) {
  drawAndWin(102, 1, award(1, {{7, 501}}));
  auto one = item<ShowOneRewardPanel>("view_showOneRewardPanel");
  ASSERT_TRUE(one && one->parent());
  advanceWithFrames(3000);
  ASSERT_TRUE(one->revealed());
  ASSERT_EQ(one->bigCards().size(), 1u);
  EXPECT_DOUBLE_EQ(one->bigCards()[0].display->x(), 316);
  EXPECT_FALSE(one->back()) << "the card back is gone";
  ASSERT_EQ(one->fragments().size(), 1u);
  EXPECT_DOUBLE_EQ(one->fragments()[0].display->y(), 570);
  tapOn(*one->fragments()[0].display);
  EXPECT_EQ(opened, (std::vector<std::string>{"view_displayHeroCard"}));
  // Fragment 501 leads to card 1001: the pop-up receives the card's id, not the fragment's.
  EXPECT_EQ(temp().DisplayBigHeroCardId(), 1001u) << "the card the fragment makes";
  EXPECT_TRUE(temp().DisplayBigCardIsSP());

  // Drawing ten from it opens the ten-draw screen and closes this one.
  opened.clear();
  // Set after the first draw, so the ten-draw passes its price check whatever the first one cost.
  user().setRmb(1000);
  tapOn(*named(*one, "tenMore"));
  auto again = award(10);
  answer(again);
  EXPECT_EQ(opened, (std::vector<std::string>{"view_showTenRewardPanel"}));
  EXPECT_FALSE(one->parent());
}

TEST_F(RewardResultTest, AGuildDrawOffersOnlyTheReturn) {
  kind(41, 4, 0, 24, 50, 0);
  // Called again because kind 41 was added after the fixture had been set up.
  tablesReady();
  // Covers the price of 50, so the draw can be paid from guild coins.
  view::services().info().alliance().me().setMoney(100);
  drawAndWin(41, 1, award(1));
  auto one = item<ShowOneRewardPanel>("view_showOneRewardPanel");
  advanceWithFrames(3000);
  ASSERT_TRUE(one->revealed());
  EXPECT_FALSE(named(*one, "onceMore"));
  EXPECT_FALSE(named(*one, "tenMore"));
  // With no other button beside it, the return button takes the middle of the bar.
  EXPECT_DOUBLE_EQ(named<MoreButtonGroup>(*one, "moreButtonGroup")->back()->x(), MoreButtonGroup::kWidth / 2);
}

TEST_F(RewardResultTest, SnapshotMidReveal) {
  stage->setColor(0x3050A0);
  drawAndWin(102, 10, award(3));
  auto ten = item<ShowTenRewardPanel>("view_showTenRewardPanel");
  // The same moment as in the order test: most backs are dealt and no big card has turned yet, so
  // the backs' colour is uncovered.
  advanceWithFrames(400 + 1900);
  auto& img = snap("getreward_ten_reveal.png");
  auto at = [&](double x, double y) {
    const auto g = ten->localToGlobal({x, y});
    return img.pixel(static_cast<int>(g.x), static_cast<int>(g.y));
  };
  // Slot 5's corner plus half a back; back 4 lies there, one of those already dealt at this
  // moment.
  EXPECT_EQ(at(50 + 50, 680 + 60), 0xFF8E24AAu);   // a dealt back in the bottom row
  EXPECT_EQ(at(490 + 50, 512 + 60), 0xFF8E24AAu);  // and in the top row
  // The lower row ends at 680 + 120 = 800, so y 930 shows only what lies behind the cards.
  EXPECT_NE(at(320, 930), 0xFF8E24AAu);            // below the rows
  EXPECT_NE(at(320, 930), 0xFF3050A0u) << "the dark layer covers the stage";
}

}  // namespace
}  // namespace view::getreward::testing

// PNG snapshots of a row of small icons of every tier and of the card pop-ups, written into the test's
// working folder and looked at; each test checks a few pixels that the layout fixes.

#include <gtest/gtest.h>

#include "game/view/cards/DisplayHeroCard.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/cards/DisplaySelfHeroCard.h"
#include "tests/game/view/cards/CardFixture.h"
#include "ui/display/BitmapMovie.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace view::cards::testing {
namespace {

// Tier colours of the frames, and the cell's inner colours.
constexpr uint32_t kTier[] = {0xFF9A9A9A, 0xFF3CB043, 0xFF3A6FD8, 0xFF9B42C8, 0xFFE08A1E};  // 1, 3, 4, 5, 6
constexpr uint32_t kHead = 0xFF22AA22, kBackground = 0xFF402818, kTopLock = 0xFFD8B040, kCellLock = 0xFFC09030;

class CardSnapshotsTest : public CardFixture {
 protected:
  CardSnapshotsTest() {
    sys->set("stageHeight", 960);
    sys->set("stageEndX", 640);
    sys->set("stageEndY", 960);
    stage->setColor(0x101010);
    auto solid = recorder->pictures;
    recorder->pictures = [this, solid](std::string_view path) -> std::shared_ptr<rt::BitmapData> {
      const std::string p(path);
      const int tiers[] = {1, 3, 4, 5, 6};
      for (size_t i = 0; i < 5; ++i) {
        if (p == "art/card_kuang_" + std::to_string(tiers[i]) + ".png") return ring(99, 99, 5, kTier[i]);
        if (p == "art/card_big_kuang_" + std::to_string(tiers[i]) + ".png") return ring(220, 300, 12, kTier[i]);
      }
      if (p.rfind("art/card_bg_", 0) == 0) return rt::BitmapData::create(95, 95, true, kBackground);
      if (p == "art/nobody.png" || p.rfind("assets/img/card/big/", 0) == 0)
        return rt::BitmapData::create(196, 276, true, 0xFF7A5A40);
      if (p == "art/skillbg.png") return rt::BitmapData::create(560, 100, true, 0xFF2A2A44);
      return solid(path);
    };
  }
  // A frame: a border of `edge` pixels in the colour around a transparent middle.
  static std::shared_ptr<rt::BitmapData> ring(int w, int h, int edge, uint32_t argb) {
    auto b = rt::BitmapData::create(w, h, true, argb);
    b->fillRect({static_cast<double>(edge), static_cast<double>(edge), static_cast<double>(w - 2 * edge),
                 static_cast<double>(h - 2 * edge)},
                0x00000000);
    return b;
  }
};

TEST_F(CardSnapshotsTest, ARowOfSmallIconsOfEveryTier) {
  useTexts({{"GWD005001", "Lv%s"}});
  const int qualities[] = {1, 3, 4, 5, 6};
  std::vector<std::shared_ptr<rt::DisplayObject>> row;
  for (int i = 0; i < 5; ++i) {
    cardType(100 + i, {{"Cquality", qualities[i]}});
    auto icon = view::cards::createSmallRoleIcon({.planId = 100 + i, .lv = static_cast<uint32_t>(10 * (i + 1)), .showLv = true});
    icon->setX(20 + 120 * i);
    icon->setY(200);
    stage->addChild(icon);
    row.push_back(icon);
  }
  // An empty slot with the add sign below.
  auto empty = view::cards::createSmallRoleIcon({.showAdd = true});
  empty->setX(20);
  empty->setY(360);
  stage->addChild(empty);
  // A locked card with the corner lock and a card of a locked cell with the lock over it, at the sizes of
  // the installed pictures.
  art["imageTopLock"] = {26, 32, kTopLock};
  art["imageTeamLock"] = {56, 66, kCellLock};
  cardType(110, {{"Cquality", 4}});
  auto locked = view::cards::createSmallRoleIcon({.planId = 110, .lv = 1, .showTopLock = true});
  locked->setX(140);
  locked->setY(360);
  stage->addChild(locked);
  auto cell = view::cards::createSmallRoleIcon({.planId = 110, .lv = 1, .showCenterLock = true});
  cell->setX(260);
  cell->setY(360);
  stage->addChild(cell);
  auto& r = snap("cards_small_icon_row.png");
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const int x = 20 + 120 * i;
    EXPECT_EQ(r.pixel(x + 1, 200 + 50), kTier[i]);         // the frame's left edge
    EXPECT_EQ(r.pixel(x + 97, 200 + 20), kTier[i]);        // and its right edge
    EXPECT_EQ(r.pixel(x + 50, 200 + 30), kHead);           // the head inside
  }
  EXPECT_EQ(r.pixel(10, 250), 0xFF101010u);                // the stage between the icons
  EXPECT_EQ(r.pixel(20 + 1, 360 + 50), kTier[0]);          // the empty slot's lowest frame
  EXPECT_EQ(r.pixel(140 + 72 + 13, 360 - 10 + 3), kTopLock);  // the corner lock stands out over the top
  EXPECT_EQ(r.pixel(140 + 50, 360 + 50), kHead);
  EXPECT_EQ(r.pixel(260 + 49, 360 + 49), kCellLock);         // the cell lock over the middle
  EXPECT_EQ(r.pixel(260 + 10, 360 + 10), kHead);             // and not over its edge
}

TEST_F(CardSnapshotsTest, TheCardPopupByPlanId) {
  expectErrorLine("skillCommonModel");
  useTexts({{"GWD004000", "%s"}, {"GVD004001", "No.%s"}, {"601", "Qiao Feng"}, {"GWD003999", "%s"},
            {"602", "A hero of the north"}, {"GZH00021", "Card"}});
  cardType(5, {{"Cname", 601}, {"Cdescribe", 602}, {"Ctujianno", 12}, {"Cquality", 5}});
  temp().setDisplayBigHeroCardId(5);
  auto popup = std::dynamic_pointer_cast<DisplayHeroCard>(push("view_displayHeroCard"));
  ASSERT_TRUE(popup);
  advanceWithFrames(20);
  auto& r = snap("cards_hero_card_popup.png");
  const int top = 95;  // (960 - 770) / 2
  // The card's frame around its centre at (160, 50 + 230) of the pop-up, in the tier-5 colour.
  EXPECT_EQ(r.pixel(160 - 110 + 2, top + 50 + 230), kTier[3]);
  EXPECT_EQ(r.pixel(160 + 110 - 3, top + 50 + 230), kTier[3]);
  // The dim layer over the stage above the pop-up: black at 0.85 over the stage colour.
  const uint32_t dim = r.pixel(5, 5);
  EXPECT_LE(dim & 0xFF, 0x04u);
  // The frame's top picture at the pop-up's top.
  EXPECT_EQ(r.pixel(320, top + 5), 0xFF5A3A1Eu);
}

TEST_F(CardSnapshotsTest, TheOwnCardPopupOnItsFirstPage) {
  useTexts({{"GVD004000", "%s"}, {"601", "Yue"}, {"GWD004005", "Lv %s/%s"}});
  cardType(10, {{"Cname", 601}, {"Cquality", 6}, {"Clvcap", 40}});
  ownCard(5, 10, 12);
  temp().setDisplayBigHeroServerId(5);
  auto popup = std::dynamic_pointer_cast<DisplaySelfHeroCard>(push("displaySelfHeroCard"));
  ASSERT_TRUE(popup);
  advanceWithFrames(20);
  auto& r = snap("cards_self_hero_card_popup.png");
  const int top = 25, page = top + 80;
  // The big card at (140, 200) of page 1 in the tier-6 frame; the first slot's lowest background.
  EXPECT_EQ(r.pixel(140 - 110 + 2, page + 200), kTier[4]);
  const rt::Rectangle slot = popup->info()->slot(0)->getBounds(stage.get());
  EXPECT_EQ(r.pixel(static_cast<int>(slot.x) + 5, static_cast<int>(slot.y) + 5), 0xFF3366CCu);
  // Page 2 is clipped away by the frame's mask.
  EXPECT_EQ(r.pixel(630, page + 150) & 0xFFFFFF, 0x6E4A28u);
  // The right arrow, half-way down the frame at its right edge, showing the frame it plays.
  auto arrow = std::dynamic_pointer_cast<ui::BitmapMovie>(child(*popup, "pageSkill_tab"));
  ASSERT_TRUE(arrow);
  EXPECT_EQ(r.pixel(613, top + 455), movies[std::string(keys::kArrowRight)].shade(arrow->currentFrame() - 1));
}

}  // namespace
}  // namespace view::cards::testing

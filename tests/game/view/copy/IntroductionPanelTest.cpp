// The stage intro: opened by a press on a stage's icon and closed by the release, its texts, the drops of
// the fixed waves in type order each id once, three cells a row, its height and its place.

#include "game/view/copy/IntroductionPanel.h"

#include <gtest/gtest.h>

#include "frame/g.h"
#include "game/view/copy/LevelListSprite.h"
#include "tests/game/view/copy/CampaignFixture.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::testing {
namespace {

using copy::IntroductionPanel;

class IntroductionPanelTest : public CampaignFixture {
 protected:
  IntroductionPanelTest() {
    copyRecord().set("big", 100);
    table("copyToBattle", {{{"gate_id", 104}, {"battle_id", 1}}, {{"gate_id", 104}, {"battle_id", 2}},
                           {{"gate_id", 104}, {"battle_id", 3}}});
    table("battleMessage", {{{"battle_id", 1}, {"random_open", 0}, {"monster1_id", 8001}, {"monster2_id", 0}, {"monster3_id", 8002}},
                            {{"battle_id", 2}, {"random_open", 1}, {"monster1_id", 8003}},
                            {{"battle_id", 3}, {"random_open", 0}, {"monster1_id", 9999}}});
    table("monsterAttribute", {{{"Id", 8001}, {"lootid", 1}}, {{"Id", 8002}, {"lootid", 2}}, {{"Id", 8003}, {"lootid", 3}}});
    table("monsterDown", {{{"lootid", 1}, {"Type", 3}, {"Id", 3001}}, {{"lootid", 1}, {"Type", 2}, {"Id", 2001}},
                          {{"lootid", 2}, {"Type", 1}, {"Id", 3001}}, {{"lootid", 2}, {"Type", 1}, {"Id", 1001}},
                          {{"lootid", 2}, {"Type", 3}, {"Id", 3002}}, {{"lootid", 3}, {"Type", 1}, {"Id", 1002}}});
    table("cardRole", {{{"card_id", 3001}}, {{"card_id", 1001}}, {{"card_id", 1002}}});
    table("cardEquip", {{{"Id", 2001}}});
    table("itemData", {{{"Itemid", 3001}}, {{"Itemid", 3002}}});
    useTexts({{"GZA00094", "%s/%s"}, {"GZA00157", "no limit"}, {"GZA00093", "%s"}, {"GZA00158", "%s"},
              {"GZA00089", "power:"}, {"GZA00090", "  tael:"}, {"9604", "A pass in the hills."}});
  }
};

TEST_F(IntroductionPanelTest, APressOnTheIconShowsTheStagesDropsAndTheReleaseClosesIt) {
  progress(104, 0, 2);
  switchTo("view_LevelListSprite");
  settle();
  auto screen = frame::g::loader().asset().asset().getAssetClassObj("view_LevelListSprite").nativeRef<copy::LevelListSprite>();
  ASSERT_NE(screen, nullptr);
  const auto stages = named<ui::ScrollPaneContent>(*screen, "stages");
  ASSERT_TRUE(stages);
  const rt::Point at = stages->content()->localToGlobal({25, 50});  // stage 104's icon
  stage->injectMouseDown(at.x, at.y);
  auto intro = frame::g::loader().asset().asset().getAssetClassObj("IntroductionPanel").nativeRef<IntroductionPanel>();
  ASSERT_NE(intro, nullptr);
  ASSERT_NE(intro->parent(), nullptr);
  EXPECT_EQ(intro->text("txt2"), "A pass in the hills.");
  EXPECT_EQ(intro->text("txt8"), "2/no limit");
  // The power's value and the tael's label read apart, though the label's leading spaces are trimmed away.
  auto power = named<ui::BitmapText>(*intro, "txt4");
  auto tael = named<ui::BitmapText>(*intro, "txt5");
  ASSERT_TRUE(power && tael);
  EXPECT_GE(tael->x() - (power->x() + power->width()), 10);
  // Cards first (3001 and 1001), then equipment; item 3001 repeats a card's id and is left out; wave 2 is drawn
  // at random and wave 3's monster has no row.
  ASSERT_EQ(intro->cells().size(), 4u);
  EXPECT_EQ(intro->cells()[0]->type(), 1);
  EXPECT_EQ(intro->cells()[1]->type(), 1);
  EXPECT_EQ(intro->cells()[2]->type(), 2);
  EXPECT_EQ(intro->cells()[3]->type(), 3);
  const double gridX = intro->cells()[0]->x(), gridY = intro->cells()[0]->y();
  EXPECT_EQ(intro->cells()[2]->x(), gridX + 2 * 119);
  EXPECT_EQ(intro->cells()[3]->x(), gridX);
  EXPECT_EQ(intro->cells()[3]->y(), gridY + 142);
  EXPECT_EQ(intro->panelHeight(), gridY + 142 + 100 + 40);
  // Its arrow touches the row's point, 140 right of the row, half a row down, unless that runs past the bottom.
  const rt::Point arrow = intro->parent()->globalToLocal(stages->content()->localToGlobal({140, 57.5}));
  EXPECT_EQ(intro->x(), arrow.x);
  EXPECT_EQ(intro->y(), model::cards::introY(arrow.y, intro->panelHeight(), 960));
  stage->injectMouseUp(at.x, at.y);
  EXPECT_EQ(intro->parent(), nullptr);
}

}  // namespace
}  // namespace view::testing

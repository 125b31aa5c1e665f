// The material bag and tip: the listed types and their counts, a row opening the tip, the tip's buttons by
// the dropping stage, and its close resetting the scratch id.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/model/info_copy.h"
#include "game/view/cards/CardImages.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/material/MaterialComponent.h"
#include "game/view/material/MaterialPanel.h"
#include "game/view/material/MaterialTip.h"
#include "tests/game/view/bag/BagFixture.h"
#include "tests/support/Widgets.h"

namespace view::bag::testing {
namespace {

using material::MaterialComponent;
using material::MaterialPanel;
using material::MaterialTip;
using view::testing::named;

class MaterialTest : public BagFixture {
 protected:
  MaterialTest() {
    rows.add("itemData", {{"Itemid", 301}, {"Image", "301"}, {"Itemtype", 3}, {"display", 1}, {"quality", 3}, {"loot1", 1}, {"loot2", 300}, {"loot3", 301}});
    rows.add("itemData", {{"Itemid", 302}, {"Itemtype", 3}, {"display", 0}, {"quality", 3}});
    rows.add("itemData", {{"Itemid", 303}, {"Image", "303"}, {"Itemtype", 3}, {"display", 1}, {"quality", 4}, {"loot1", 0}});
    rows.add("itemData", {{"Itemid", 304}, {"Itemtype", 2}, {"display", 1}});
    ownItem(90, 303, 1, 3).setCount(4);
    tablesReady();
  }
};

TEST_F(MaterialTest, TheBagListsTheDisplayedMaterialsOwnedOrNotAndARowOpensTheTip) {
  switchTo("view_materialPanel");
  settle();
  auto bag = std::dynamic_pointer_cast<MaterialPanel>(
      frame::g::loader().asset().asset().getAssetClassObj("view_materialPanel").nativeRef<rt::DisplayObject>());
  ASSERT_TRUE(bag);
  ASSERT_EQ(named<ui::ScrollPaneContent>(*bag, "list")->fast_Lib.size(), 2u);
  // The rows in table order, each with the count of the first owned stack on its icon.
  std::vector<std::pair<uint32_t, int32_t>> shown;
  for (const auto& row : view::testing::allOf<MaterialComponent>(*bag))
    if (auto* icon = dynamic_cast<cards::IEquipCardImage*>(row->icon().get()))
      shown.emplace_back(row->returnGetPlace(), icon->values().num);
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::pair<uint32_t, int32_t>>{{301, 0}, {303, 4}}));
  expectErrorLine("控制器未创建");
  tapList(*named<ui::ScrollPaneContent>(*bag, "list"), 300, 115 + 40);
  EXPECT_EQ(temp().MaterialTipID(), 303u);
  EXPECT_EQ(opened.back(), "view_materialTip");
}

TEST_F(MaterialTest, TheTipShowsGoGetOnlyForADroppedMaterialAndCloseResetsTheId) {
  temp().setMaterialTipID(303);  // no dropping stage
  auto tip = std::dynamic_pointer_cast<MaterialTip>(push("view_materialTip"));
  advanceWithFrames(10);
  ASSERT_TRUE(tip);
  EXPECT_FALSE(named(*tip, "goGet"));
  EXPECT_DOUBLE_EQ(tip->closeButton()->x(), 320);
  tapOn(*tip->closeButton());
  advanceWithFrames(10);
  EXPECT_EQ(temp().MaterialTipID(), 0u);

  // A stage the campaign does not hold open: "GZA00132", disabled.
  expectErrorLine("控制器未创建");
  temp().setMaterialTipID(301);
  tip = std::dynamic_pointer_cast<MaterialTip>(push("view_materialTip"));
  advanceWithFrames(10);
  auto goGet = named<components::DisplayButton>(*tip, "goGet");
  ASSERT_TRUE(goGet);
  EXPECT_FALSE(goGet->enabled());
  tapOn(*goGet);
  advanceWithFrames(10);
  EXPECT_EQ(view::services().info().copy().big(), 0u);
  EXPECT_EQ(temp().MaterialTipID(), 301u);
}

}  // namespace
}  // namespace view::bag::testing

// The card album: the listed types of each tab in table order, the cells' places, the hand-over to the
// reviewers, and a tab that is shown already.

#include <gtest/gtest.h>

#include "game/model/system_temp.h"
#include "game/view/components/TabBtnComponent.h"
#include "game/view/lineup/CardHome.h"
#include "game/view/lineup/CardHomeItem.h"
#include "tests/game/view/lineup/LineUpFixture.h"
#include "tests/support/ListCells.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::lineup {
namespace {

class CardHomeTest : public testing::LineUpFixture {
 protected:
  CardHomeTest() {
    art[std::string(keys::kArtTabUp)] = {70, 30, 0xFF806020};
    art[std::string(keys::kArtTabOn)] = {70, 30, 0xFFE0B040};
    // Nine listed role types (one of them opens no reviewer) and one that is not listed.
    for (uint32_t id = 2001; id <= 2009; ++id)
      cardType(id, {{"Ctujian", id == 2005 ? 2 : 1}, {"Ctujianno", static_cast<int32_t>(id - 2000)},
                    {"Cquality", 3}});
    cardType(2010, {{"Ctujian", 0}});
    equipType(601, {{"display", 1}, {"tujianno", 1}});
    equipType(602, {{"display", 0}});
    equipType(603, {{"display", 1}, {"tujianno", 2}});
    frame::g::event()
        .addEventBridge(rt::Value(probe), "场景.弹出窗口", rt::makeFunction([this](rt::Args a) {
                          if (!a.empty()) popped.push_back(a[0].toString());
                        }))
        .release();
  }
  std::shared_ptr<CardHome> openAlbum() {
    auto w = std::dynamic_pointer_cast<CardHome>(push(std::string(keys::kItemCardHome)));
    settle();
    return w;
  }
  static std::shared_ptr<components::TabBtnComponent> tab(const CardHome& album, std::string_view name) {
    return named<components::TabBtnComponent>(album, name);
  }
  static std::vector<std::shared_ptr<CardHomeItem>> cells(const CardHome& album) {
    return view::testing::cells<CardHomeItem>(album, "album");
  }
  void tapCell(const CardHomeItem& cell) {
    const rt::Point p = cell.localToGlobal({40, 40});
    stage->injectMouseDown(p.x, p.y);
    loop().runFrame();
    stage->injectMouseUp(p.x, p.y);
  }

  std::vector<std::string> popped;
};

TEST_F(CardHomeTest, ListedTypesInTableOrderAtTheirCells) {
  auto album = openAlbum();
  ASSERT_TRUE(album);
  EXPECT_EQ(album->tab(), CardHome::Tab::Roles);
  EXPECT_FALSE(album->showTop);
  EXPECT_TRUE(album->showEnd);
  auto shown = cells(*album);
  ASSERT_EQ(shown.size(), 9u);  // three rows: 4, 4 and 1
  // Where each icon stands on the grid's content: role icons 10 into their 146-wide cells.
  auto iconAt = [](const CardHomeItem& cell) {
    return rt::Point{cell.x() + cell.icon()->x(), cell.y() + cell.icon()->y()};
  };
  const double xs[] = {10, 156, 302, 448};
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i]->planId(), static_cast<int32_t>(2001 + i));
    EXPECT_EQ(shown[i]->type(), CardHomeItem::kRoleType);
    ASSERT_TRUE(shown[i]->icon()) << i;
    EXPECT_EQ(iconAt(*shown[i]).x, xs[i % 4]) << i;
    EXPECT_EQ(iconAt(*shown[i]).y, 125.0 * static_cast<double>(i / 4)) << i;
  }
  // The grid maps a content point to its cell.
  EXPECT_EQ(named<ui::ScrollPaneContent>(*album, "album")->indexAt({300, 130}), 6);

  const int rebuilds = album->gridRebuilds();
  tapOn(*tab(*album, "roleTab"));  // shown already: nothing is rebuilt
  EXPECT_EQ(album->gridRebuilds(), rebuilds);

  tapOn(*tab(*album, "equipTab"));
  EXPECT_EQ(album->tab(), CardHome::Tab::Equips);
  EXPECT_TRUE(tab(*album, "equipTab")->selected());
  EXPECT_FALSE(tab(*album, "roleTab")->selected());
  shown = cells(*album);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->planId(), 601);
  EXPECT_EQ(shown[1]->planId(), 603);
  EXPECT_EQ(iconAt(*shown[0]).x, 0);
  EXPECT_EQ(iconAt(*shown[1]).x, 146);

  // Back and forth: every cell shows one icon.
  tapOn(*tab(*album, "roleTab"));
  tapOn(*tab(*album, "equipTab"));
  tapOn(*tab(*album, "roleTab"));
  for (const auto& cell : cells(*album)) EXPECT_EQ(cell->numChildren(), 1) << cell->planId();
}

TEST_F(CardHomeTest, ATapHandsTheTypeToItsReviewer) {
  auto album = openAlbum();
  popped.clear();
  auto shown = cells(*album);
  ASSERT_EQ(shown.size(), 9u);
  tapCell(*shown[4]);  // 2005 is listed but opens nothing
  EXPECT_EQ(temp().DisplayBigHeroCardId(), 2005u);
  EXPECT_TRUE(popped.empty());
  tapCell(*shown[1]);
  EXPECT_EQ(temp().DisplayBigHeroCardId(), 2002u);
  EXPECT_EQ(popped, std::vector<std::string>{"view_roleCardReviewer"});
  scene::closeAllWindows();
  settle();

  album = openAlbum();
  tapOn(*tab(*album, "equipTab"));
  temp().setDisplayBigEquipPlanOrSvr(false);
  popped.clear();
  expectErrorLine("没有获取到大图的图形");  // the reviewer's own look-up: these types have no picture
  tapCell(*cells(*album)[1]);
  EXPECT_EQ(temp().DisplayBigEquipServerId(), 603u);
  EXPECT_TRUE(temp().DisplayBigEquipPlanOrSvr());
  EXPECT_EQ(popped, std::vector<std::string>{"view_equipCardReviewer"});
}

}  // namespace
}  // namespace view::lineup

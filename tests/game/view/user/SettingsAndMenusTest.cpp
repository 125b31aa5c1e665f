// The settings, the more menu and the service menu on the main stage: what showing the settings draws and
// what a tap writes, the more menu's entries and where they lead, the service menu's rows by edition, and a
// PNG of the settings with pixel probes.

#include <gtest/gtest.h>

#include "game/model/system_edition.h"
#include "game/view/mainstage/MenuEnd.h"
#include "game/view/user/GMPanel.h"
#include "game/view/user/MorePanel.h"
#include "game/view/user/SetBar.h"
#include "game/view/user/SetPanel.h"
#include "tests/game/view/user/UserFixture.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::user::testing {
namespace {

// These are opaque ARGB values. The snapshot's probes compare only the low 24 bits, so kOnColour
// is looked for as 0x20C040. The row colour differs from both switch colours, so a probe that
// misses a switch and lands on the row behind it fails.
constexpr uint32_t kOnColour = 0xFF20C040, kOffColour = 0xFF808080, kRowColour = 0xFF7A4A22;

class SettingsAndMenusTest : public UserFixture {
 protected:
  // The pictures are registered here, before a test opens a panel, so that rows and switches have
  // known sizes for the taps and known colours for the probes. The black stage matches none of the
  // three colours.
  SettingsAndMenusTest() {
    stage->setColor(0x000000);
    art["art/img_musicOpen.png"] = {110, 50, kOnColour};
    art["art/img_musicClose.png"] = {110, 50, kOffColour};
    art["art/barbg_3.png"] = {610, 115, kRowColour};
    art["art/more_bt_bg.png"] = {305, 52, kRowColour};
    // The screens behind the more menu's entries belong to other features.
    expectErrorLine("[事件桥:切换模块]");
    expectErrorLine("[事件桥:弹出窗口]");
    expectErrorLine("框架 Error 模块 ID  ");
    expectErrorLine("框架 Error 模块 详细");
    expectErrorLine("没有取出来内容");
    expectErrorLine("语言包中未获取到ID");
  }
  // Finds a settings row by its own number, not by its place in the list: row 9 stands third. It
  // gives null when no cell carries the number, and the callers below dereference the result
  // unchecked, so they must ask for a row the panel shows.
  static std::shared_ptr<SetBar> rowOf(const SetPanel& p, uint32_t n) {
    for (const auto& r : view::testing::cells<SetBar>(p, "settings"))
      if (r->row() == n) return r;
    return nullptr;
  }
  // Presses and releases at one point of the row, in stage coordinates, with one frame run in
  // between. The offset of 100 and 40 lies inside both row pictures set above, 610 by 115 and 305
  // by 52. No frame runs after the release, so the checks that follow a call need the tap's effect
  // to be there already.
  void tapRow(const std::shared_ptr<rt::DisplayObject>& row) {
    const rt::Rectangle box = row->getBounds(stage.get());
    stage->injectMouseDown(box.x + 100, box.y + 40);
    loop().runFrame();
    stage->injectMouseUp(box.x + 100, box.y + 40);
  }
};

TEST_F(SettingsAndMenusTest, ShowingTheSettingsWritesNothingAndATapWritesTheSwitch) {
  auto sys = view::services().settings();
  // 50 is neither of the values a tap writes, 0 and 100, so a panel that wrote the volume back
  // while drawing its switch would be noticed.
  sys.setMusic(50);
  sys.setSound(0);
  sys.setPushNotify(true);
  sys.setClientVer("1.2.3");
  auto panel = module<SetPanel>("view_setPanel");
  ASSERT_NE(panel, nullptr);
  const auto rows = view::testing::cells<SetBar>(*panel, "settings");
  ASSERT_EQ(rows.size(), 6u);
  std::vector<uint32_t> order;
  for (const auto& r : rows) order.push_back(r->row());
  // The rows come in the panel's own order, not in that of their numbers: 9 and 10 stand before 7
  // and 8.
  EXPECT_EQ(order, (std::vector<uint32_t>{1, 2, 9, 10, 7, 8}));
  EXPECT_EQ(rowOf(*panel, 1)->value(), "1");
  EXPECT_EQ(sys.music(), 50);  // drawn from the value, not rewritten as 100
  EXPECT_EQ(rowOf(*panel, 2)->value(), "0");
  // A volume above zero counts as on, so the first tap takes 50 to 0. The second tap writes the
  // full 100 and does not bring the earlier 50 back.
  tapRow(rowOf(*panel, 1));
  EXPECT_EQ(sys.music(), 0);
  EXPECT_EQ(rowOf(*panel, 1)->value(), "0");
  tapRow(rowOf(*panel, 1));
  EXPECT_EQ(sys.music(), 100);
  tapRow(rowOf(*panel, 10));
  EXPECT_FALSE(sys.pushNotify());
  // The test sets no starting value for playMovie, so expecting false after a single tap relies on
  // the flag being on by default.
  tapRow(rowOf(*panel, 9));
  EXPECT_FALSE(sys.playMovie());
  // The information rows change nothing.
  tapRow(rowOf(*panel, 7));
  EXPECT_EQ(sys.music(), 100);
  EXPECT_NE(rowOf(*panel, 7)->info(), nullptr);
}

TEST_F(SettingsAndMenusTest, SnapshotOfTheSettingsWithOnAndOffSwitches) {
  auto sys = view::services().settings();
  sys.setMusic(100);
  sys.setSound(0);
  auto panel = module<SetPanel>("view_setPanel");
  // The bounds are taken relative to the stage because the probes below read the picture in stage
  // coordinates. Each probe takes the middle of its switch, 55 and 25 in from the corner of a 110
  // by 50 picture, away from the edges.
  const rt::Rectangle music = view::testing::named(*rowOf(*panel, 1), "switch")->getBounds(stage.get());
  const rt::Rectangle sound = view::testing::named(*rowOf(*panel, 2), "switch")->getBounds(stage.get());
  auto& r = snap("settings.png");
  auto rgb = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
  EXPECT_EQ(rgb(music.x + music.width / 2, music.y + music.height / 2), kOnColour & 0xFFFFFF);
  EXPECT_EQ(rgb(sound.x + sound.width / 2, sound.y + sound.height / 2), kOffColour & 0xFFFFFF);
}

TEST_F(SettingsAndMenusTest, TheMoreMenuListsItsEntriesAndLeadsToTheSettings) {
  EXPECT_EQ(MenuEnd::tabOfModule("view_morePanel"), 5);
  // The platform type and both variables are set before the menu is opened, so that they are in
  // place when it builds its entries.
  view::services().settings().setPlatformType("dev_local");
  vars["viewTuiguangyuan"] = "1";
  vars["showBBS"] = "0";
  auto more = module<MorePanel>("view_morePanel");
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->entries(), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 10, 8}));
  // Coming back does not duplicate the entries.
  switchTo("modA");
  settle();
  more = module<MorePanel>("view_morePanel");
  const auto rows = view::testing::cells<MorePanelComponent>(*more, "moreList");
  // rows[5] is read next, so at least six cells must exist. The check does not ask for a cell for
  // each of the eight entries.
  ASSERT_GE(rows.size(), 6u);
  EXPECT_EQ(rows[5]->mcpType(), 6u);
  // Clearing the record here means that a module switch found below can only come from the tap.
  // The search looks for one call among those recorded, so the tap may make others as well.
  bridges.clear();
  tapRow(rows[5]);
  EXPECT_NE(std::find(bridges.begin(), bridges.end(), "场景.切换模块:view_setPanel"), bridges.end());
}

TEST_F(SettingsAndMenusTest, TheServiceMenuShowsTheEntriesOfItsEdition) {
  auto sys = view::services().settings();
  sys.setPlatformType("ios_x");
  sys.webMessage().setPt("x");
  sys.webMessage().setPaypt("y");
  auto gm = module<GMPanel>("view_gm");
  ASSERT_NE(gm, nullptr);
  std::vector<std::string> ids;
  for (const auto& r : view::testing::cells<GMComponent>(*gm, "entries")) ids.push_back(r->id());
  EXPECT_EQ(ids, (std::vector<std::string>{"SWG00002", "SWG00003", "SWG00006"}));
  // A new login clears the account and asks for the login window.
  view::services().info().setAccountID(7);
  // The first row is SWG00002, as the list above has shown. The account was set to 7 beforehand,
  // so the zero expected below proves that the tap cleared it.
  tapRow(view::testing::cells<GMComponent>(*gm, "entries")[0]);
  EXPECT_EQ(view::services().info().accountID(), 0u);
  EXPECT_TRUE(sys.isLoginAgain());
}

}  // namespace
}  // namespace view::user::testing

// The guild buildings and the blessing on the main stage, opened by their item names: the listed buildings
// and where their taps lead, pictures kept inside the data pack, the ring with the prayer, the call's
// cool-down on the manual clock, the robot's confirmation and price, and a PNG with pixel probes.

#include "game/view/alliance/MyAllianceBuilding.h"

#include <gtest/gtest.h>

#include "engine/display/MouseEvent.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "game/view/alliance/AllianceBuildingBar.h"
#include "game/view/alliance/MyAllianceBless.h"
#include "tests/game/view/guildwar/GuildFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"

namespace view::alliance {
namespace {

namespace net = ::game::net;

// Both colours are opaque ARGB. The pixel probes mask with 0xFFFFFF, so only red, green and blue
// are compared, and the two differ so that a probe can tell the frame from the building's picture.
constexpr uint32_t kFrame = 0xFFC0A030, kPicture = 0xFF3030C0;

// Each test drives the real screens through scripted art, texts and table rows, then plays the
// server by answering the latest request. The constructor has to fill these before a screen is
// opened, since the screens read them while being built.
class MyAllianceBuildingTest : public guildwar::testing::GuildFixture {
 protected:
  MyAllianceBuildingTest() {
    art["art/yellowrect.png"] = {60, 60, kFrame};
    art["art/building_1.png"] = {100, 100, kPicture};
    useTexts({{"GVD004070", "%s"}, {"GVATXT0087", "robot"}, {"GVATXT0088", "[%s]%s Lv%s"}, {"GVATXT0089", " blessed"}, {"398003", "Elder"}});
    rows.clear("bangpaijianzhu");
    rows.add("bangpaijianzhu", {{"id", 1}, {"name", 398011}, {"lv", 1}, {"display", 1}, {"res1", "art/building_1.png"}});
    // Hidden by display 0 and placed between ids 1 and 2, so finding id 2 as the second bar shows
    // that the row was skipped and table order kept.
    rows.add("bangpaijianzhu", {{"id", 5}, {"name", 398013}, {"lv", 9}, {"display", 0}});
    rows.add("bangpaijianzhu", {{"id", 2}, {"name", 398012}, {"lv", 8}, {"display", 1}, {"res1", "../../etc/passwd"}});
    rows.add("bangpaijianzhu", {{"id", 3}, {"name", 398014}, {"lv", 1}, {"display", 1}});
  }
  // Post 3 picks text 398003, "Elder". The level is left unset, which is why the hint later reads
  // Lv0.
  static std::shared_ptr<net::Stru_CL_GUILD_BENEDICTION_DATA> entry(uint32_t id, bool blessed = true) {
    auto e = std::make_shared<net::Stru_CL_GUILD_BENEDICTION_DATA>();
    e->miBenediction = blessed ? 1 : 0;
    e->miMemberData->miUserID = id;
    e->miMemberData->miUserName = "M" + std::to_string(id);
    e->miMemberData->miUserPost = 3;
    return e;
  }
  // Serves the list, prayer and call replies, which share these two fields. The position in ids is
  // the place in the ring, and miCount must match the list; it is a uint8_t, so at most 255 ids
  // fit. Id 0 makes the entry whose hint reads "robot", while places past the end stay empty.
  template <typename Rs>
  static Rs ring(std::vector<uint32_t> ids) {
    Rs rs;
    for (uint32_t id : ids) rs.miBenedictionList->push_back(entry(id));
    rs.miCount = static_cast<uint8_t>(ids.size());
    return rs;
  }
  std::shared_ptr<MyAllianceBless> openBless() {
    switchTo("view_allianceBless");
    settle();
    return item<MyAllianceBless>("view_allianceBless");
  }
};

TEST_F(MyAllianceBuildingTest, ListedBuildingsInTableOrderAndWhereTheirTapsLead) {
  switchTo("view_MyAllianceBuilding");
  settle();
  auto screen = item<MyAllianceBuilding>("view_MyAllianceBuilding");
  ASSERT_NE(screen, nullptr);
  auto bars = view::testing::cells<view::alliance::AllianceBuildingBar>(*screen, "buildings");
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(bars[0]->id(), 1u);
  EXPECT_EQ(bars[1]->id(), 2u);
  EXPECT_FALSE(asked("../../etc/passwd"));  // a table path that leaves the pack is never looked up
  pressIn(*bars[2], 300, 70);  // another building does nothing
  EXPECT_TRUE(bridges.empty() || bridges.back().find("view_showBangPaiRewardPanel") == std::string::npos);
  // Announced before the tap, because the tap itself produces the error line.
  expectErrorLine("框架 Error 模块");  // the lottery is another screen's item
  pressIn(*bars[0], 300, 145);  // the 10 below the frame count for the row
  EXPECT_EQ(bridges.back(), "场景.切换模块:view_showBangPaiRewardPanel");
  auto& r = snap("guild_buildings.png");
  bars = view::testing::cells<view::alliance::AllianceBuildingBar>(*item<MyAllianceBuilding>("view_MyAllianceBuilding"), "buildings");
  if (!bars.empty()) {
    const rt::Rectangle b = bars[0]->getBounds(stage.get());
    // Offsets count from the row's own corner on the stage, so the probes hold wherever the list
    // puts the row.
    EXPECT_EQ(r.pixel(static_cast<int>(b.x + 300), static_cast<int>(b.y + 140)) & 0xFFFFFF, kFrame & 0xFFFFFF);
    EXPECT_EQ(r.pixel(static_cast<int>(b.x + 85), static_cast<int>(b.y + 75)) & 0xFFFFFF, kPicture & 0xFFFFFF);
  }
  EXPECT_EQ(packPicture("art/x.png"), "art/x.png");
  // A refused path tests false. "art/../../x" begins inside the pack and climbs out, and even the
  // harmless "./x" is refused.
  for (const char* bad : {"", "/etc/passwd", "art/../../x", "c:\\x", "art\\x", "./x"}) EXPECT_FALSE(packPicture(bad)) << bad;
}

TEST_F(MyAllianceBuildingTest, PrayerCallCoolDownAndTheRobot) {
  advanceWithFrames(1000);
  auto bless = openBless();
  ASSERT_NE(bless, nullptr);
  ASSERT_NE(sends.back().as<net::CS_PACK_GUILD_BENEDICTION_LIST_RQ>(), nullptr);
  // The player is not in this ring, so the prayer is open and both ways of calling are turned down
  // with the same toast.
  answer(ring<net::SC_PACK_GUILD_BENEDICTION_LIST_RS>({501, 0}));
  EXPECT_TRUE(view::testing::named<components::DisplayButton>(*bless, "pray")->enabled());
  tapOn(*view::testing::named(*bless, "call"));
  EXPECT_EQ(toasts.back(), "GVATIP00036");
  click(*bless->places()[3]);  // an empty place: pray first
  EXPECT_EQ(toasts.back(), "GVATIP00036");
  const size_t before = sends.size();

  tapOn(*view::testing::named<components::DisplayButton>(*bless, "pray"));
  ASSERT_NE(sends.back().as<net::CS_PACK_GUILD_BENEDICTION_RQ>(), nullptr);
  EXPECT_EQ(sends.back().flags.repeat, 0u);
  // The ring now includes kMe, which disables the prayer and lets the next call through.
  answer(ring<net::SC_PACK_GUILD_BENEDICTION_RS>({501, 0, guildwar::testing::GuildFixture::kMe}));
  EXPECT_FALSE(view::testing::named<components::DisplayButton>(*bless, "pray")->enabled());
  EXPECT_EQ(bridges.back(), "场景.购买提示:blessHint");

  tapOn(*view::testing::named(*bless, "call"));
  ASSERT_NE(sends.back().as<net::CS_PACK_GUILD_BENEDICTION_CALL_RQ>(), nullptr);
  answer(net::SC_PACK_GUILD_BENEDICTION_CALL_RS{});
  EXPECT_EQ(toasts.back(), "GVATIP00041");
  EXPECT_EQ(bridges.back(), "index_repeat_run_chat");
  const size_t calls = sends.size();
  advanceWithFrames(180000);
  tapOn(*view::testing::named(*bless, "call"));
  EXPECT_EQ(sends.size(), calls);  // 180 s on the dot still cools down
  EXPECT_EQ(toasts.back(), "GVATIP00042");
  // The wait must exceed 180000 ms: the call refused at exactly that age goes out at 180050 ms.
  advanceWithFrames(50);
  tapOn(*view::testing::named(*bless, "call"));
  EXPECT_EQ(sends.size(), calls + 1);
  EXPECT_GT(sends.size(), before);

  // Without the confirmation, too little premium currency sends nothing.
  temp().setShowBlessCallRobotHint(false);
  // The robot costs 5: 4 is refused before any request, while 7 pays and leaves 2 after the reply.
  view::services().info().user().setRmb(4);
  click(*bless->places()[4]);
  EXPECT_EQ(bridges.back(), "场景.购买提示:RmbNotEnoughAlert");
  EXPECT_EQ(sends.size(), calls + 1);
  view::services().info().user().setRmb(7);
  click(*bless->places()[4]);
  auto rq = sends.back().as<net::CS_PACK_GUILD_BENEDICTION_CALL_RQ>();
  ASSERT_NE(rq, nullptr);
  // Call type 1 marks the request as one for the robot.
  EXPECT_EQ(rq->miCallType, 1);
  answer(ring<net::SC_PACK_GUILD_BENEDICTION_CALL_RS>({501, 0, guildwar::testing::GuildFixture::kMe, 0}));
  EXPECT_EQ(view::services().info().user().rmb(), 2);
  // A press on a taken place shows who holds it until the finger lifts.
  auto hintAt = [&](size_t place) {
    // The press goes straight to the place, but the release is injected on the stage at 5, 5, so
    // the hint has to close without the place receiving the release. The text is read in between,
    // as the box is gone afterwards.
    bless->places()[place]->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::MOUSE_DOWN));
    EXPECT_TRUE(view::testing::named(*bless, "hintBox")) << place;
    const std::string shown = view::testing::textOf(*bless, "hintBox");
    stage->injectMouseUp(5, 5);
    EXPECT_FALSE(view::testing::named(*bless, "hintBox")) << place;
    return shown;
  };
  EXPECT_EQ(hintAt(1), "robot");
  // Built from "[%s]%s Lv%s" with Elder, M501 and 0, then " blessed" because miBenediction is 1.
  EXPECT_EQ(hintAt(0), "[Elder]M501 Lv0 blessed");
}

}  // namespace
}  // namespace view::alliance

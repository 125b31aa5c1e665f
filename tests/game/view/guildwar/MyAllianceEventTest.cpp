// The guild event log on the main stage, opened by its item name: the tabs' lists newest first without
// duplicates across visits, a row's text and age, the return to the hub, the war declaration's row leading to
// the war hub, and a PNG with pixel probes.

#include "game/view/alliance/MyAllianceEvent.h"

#include <gtest/gtest.h>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/handle/AllianceManager.h"
#include "game/net/guild.h"
#include "game/view/alliance/AllianceEventBar.h"
#include "game/view/bangzhan/WaiwuPanel.h"
#include "tests/game/view/guildwar/GuildFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"

namespace view::alliance {
namespace {

namespace net = game::net;

constexpr uint32_t kInnerFrame = 0xFF2060A0, kOuterFrame = 0xFFA06020, kIcon = 0xFF20C020;

class MyAllianceEventTest : public guildwar::testing::GuildFixture {
 protected:
  MyAllianceEventTest() {
    art["art/xiaoxi_xitong_02.png"] = {100, 100, kInnerFrame};
    art["art/xiaoxi_hy_02.png"] = {100, 100, kOuterFrame};
    art["art/icon_a_event.png"] = {80, 60, kIcon};
    useTexts({{"GVATI0015", "All"}, {"GVATI0016", "Inner"}, {"GVATI0017", "Outer"}, {"GVABA0018", "%s"},
              {"GVABA0020", "%s"}, {"GVABA0019", "%s"}, {"GVATXT0068", "%s joined via %s"},
              {"GVATXT0077", "war on %s"}, {"GGM20002", "%s h"}, {"GGM20003", "%s min"}, {"GGM20004", "now"}});
  }
  // The event fetch as the hub makes it before switching here.
  void fetch(std::vector<std::tuple<uint32_t, uint32_t, std::vector<std::string>>> events) {
    handle::AllianceManager::getAllianceEvent([](auto) {});
    net::SC_PACK_GUILD_EVENT_RS rs;
    for (auto& [type, age, parts] : events) {
      auto e = std::make_shared<net::Stru_CL_GUILD_EVENT_DATA>();
      e->miType = static_cast<uint8_t>(type);
      e->miTime = age;
      for (auto& p : parts) e->miContentList->push_back(p);
      e->miContentCount = static_cast<uint8_t>(parts.size());
      rs.miEventList->push_back(e);
    }
    answer(rs);
  }
  std::shared_ptr<MyAllianceEvent> open() {
    switchTo("view_MyAllianceEvent");
    settle();
    return item<MyAllianceEvent>("view_MyAllianceEvent");
  }
  static std::vector<uint32_t> types(const MyAllianceEvent& log) {
    std::vector<uint32_t> out;
    for (const auto& r : view::testing::cells<view::alliance::AllianceEventBar>(log, "events")) out.push_back(r->type());
    return out;
  }
};

TEST_F(MyAllianceEventTest, TabsListNewestFirstAndAVisitAfterAnotherFetchListsEachEventOnce) {
  fetch({{0, 3600, {"Ann", "Bob"}}, {101, 59, {"<i>Foes</i>"}}, {100, 120, {}}, {2, 7200, {}}});
  auto log = open();
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(types(*log), (std::vector<uint32_t>{101, 100, 0, 2}));
  auto rows = view::testing::cells<view::alliance::AllianceEventBar>(*log, "events");
  EXPECT_EQ(view::testing::textOf(*rows[2], "text"), "Bob joined via Ann");
  EXPECT_EQ(view::testing::textOf(*rows[0], "text"), "war on <i>Foes</i>");  // a name is shown as typed, never as markup
  tapOn(*log->tabs()[1]);  // outer
  EXPECT_EQ(types(*log), (std::vector<uint32_t>{101, 100}));
  tapOn(*log->tabs()[2]);  // inner
  EXPECT_EQ(types(*log), (std::vector<uint32_t>{0, 2}));
  expectErrorLine("框架 Error 模块");  // the hub is another screen's item
  tapOn(*view::testing::named(*log, "back"));
  EXPECT_EQ(bridges.back(), "场景.切换模块:view_MyAllianceMainPanel");

  fetch({{0, 3600, {"Ann", "Bob"}}, {101, 59, {"Foes"}}});
  log = open();
  EXPECT_EQ(types(*log), (std::vector<uint32_t>{101, 0}));  // the new fetch replaced the old list
  fetch({});
  tapOn(*log->tabs()[0]);  // a tap on a tab fills it anew, the selected one too

  EXPECT_TRUE(view::testing::cells<view::alliance::AllianceEventBar>(*log, "events").empty());
}

// Only a war declaration's row leads anywhere: to the war hub, with the war state marked for a fetch first.
TEST_F(MyAllianceEventTest, OnlyAWarDeclarationsRowOpensTheWarHub) {
  for (uint32_t type : {0u, 1u, 100u, 101u, 102u, 103u, 106u}) {
    SCOPED_TRACE(type);
    bridges.clear();
    temp().setBangzhanDataInvalid(false);
    auto event = model::AllianceEvent::fromRow(rt::Object::create());
    event.setType(type);
    event.setTime(30);
    event.setArr(rt::Array::create({rt::Value("Foes"), rt::Value("x")}));
    auto row = AllianceEventBar::create();
    row->setInfo(rt::Value(event.getObject()));
    const bool war = type == 101;
    EXPECT_EQ(row->openWar(), war);
    EXPECT_EQ(temp().bangzhanDataInvalid(), war);
    EXPECT_EQ(count("场景.切换模块:view_bangZhan"), war ? 1u : 0u);
    row->removeHandler();
    EXPECT_FALSE(row->openWar()) << "a row given back to the pool leads nowhere";
  }
}

// On the screen a tap on the declaration's row opens the war hub, which fetches the war state; a tap on
// another row does nothing.
TEST_F(MyAllianceEventTest, ATapOnTheDeclarationsRowSwitchesToTheWarHub) {
  fetch({{102, 10, {"Foes"}}, {101, 500, {"Rivals"}}});
  auto log = open();
  auto rows = view::testing::cells<view::alliance::AllianceEventBar>(*log, "events");
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(rows[0]->type(), 102u);
  temp().setBangzhanDataInvalid(false);
  bridges.clear();
  const size_t before = sends.size();
  pressIn(*rows[0], 300, 60);
  settle();
  EXPECT_EQ(count("场景.切换模块:view_bangZhan"), 0u);
  EXPECT_EQ(sends.size(), before);
  pressIn(*rows[1], 300, AllianceEventBar::kHeight - 2);  // the lower edge still belongs to the row
  settle();
  EXPECT_EQ(count("场景.切换模块:view_bangZhan"), 1u);
  auto war = item<bangzhan::WaiwuPanel>("view_bangZhan");
  ASSERT_TRUE(war);
  EXPECT_TRUE(war->parent()) << "the war hub is shown";
  ASSERT_FALSE(sends.empty());
  EXPECT_TRUE(sends.back().as<net::CS_PACK_GUILD_FIGHTING_INFO_RQ>()) << "and fetches the war state";
  EXPECT_FALSE(temp().bangzhanDataInvalid()) << "the hub took the mark";
}

TEST_F(MyAllianceEventTest, PngOfInnerAndOuterRows) {
  fetch({{101, 10, {"Foes"}}, {4, 100, {"Ann", "7", "x"}}});
  auto log = open();
  auto rows = view::testing::cells<view::alliance::AllianceEventBar>(*log, "events");
  ASSERT_EQ(rows.size(), 2u);
  auto& r = snap("guild_events.png");
  auto rgb = [&](const rt::DisplayObject& row, double x, double y) {
    const rt::Rectangle b = row.getBounds(stage.get());
    return r.pixel(static_cast<int>(b.x + x), static_cast<int>(b.y + y)) & 0xFFFFFF;
  };
  EXPECT_EQ(rgb(*rows[0], 590, 120), kOuterFrame & 0xFFFFFF);
  EXPECT_EQ(rgb(*rows[1], 590, 120), kInnerFrame & 0xFFFFFF);
  EXPECT_EQ(rgb(*rows[0], 35, 35), kIcon & 0xFFFFFF);
}

}  // namespace
}  // namespace view::alliance

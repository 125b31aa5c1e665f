// The world-boss screen as the home screen opens it: the activity chosen from the server's list, the boss
// data drawn (hit points, bar, ranking), the cool-down and its paid skip, the fight hand-off, the encourage
// steps, and a PNG with pixel probes.

#include "game/view/worldboss/WorldBossPanel.h"

#include <gtest/gtest.h>

#include "engine/display/text/TextField.h"
#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system_temp.h"
#include "game/net/combat.h"
#include "game/net/player.h"
#include "game/net/task.h"
#include "game/view/components/PreviewGreenBar.h"
#include "game/view/worldboss/HurtPlayerComponent.h"
#include "game/view/worldboss/WorldBossKeys.h"
#include "tests/game/view/ranked/RankedFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace view::worldboss::testing {
namespace {

namespace net = game::net;
using view::testing::named;

// The ids tie the tables together: an activity's id is its chapter_id, and copyConnection leads
// from there to the gate the screen asks the server about, so 20200 leads to 20201 and 20300 to
// 20301.
constexpr uint32_t kSelf = 20001, kChapter = 20200, kGate = 20201, kOtherChapter = 20300, kOtherGate = 20301;
// Opaque flat colours, one for each picture probed in the PNG, so that a pixel tells which picture
// was painted there. The probes compare the lower 24 bits.
constexpr uint32_t kBorderColour = 0xFF3A5A8A, kRowColour = 0xFF7A4A22, kTitleColour = 0xFF8A2A2A;

// One ranking line of the boss data answer. The answer holds its lines by shared pointer, hence
// the make_shared.
std::shared_ptr<net::Stru_BOSS_INST_RANK_DATA> entry(uint32_t id, const std::string& name, int32_t damage) {
  auto e = std::make_shared<net::Stru_BOSS_INST_RANK_DATA>();
  e->miUserID = id;
  e->mstrName = name;
  e->miDamage = damage;
  return e;
}

// Sets up the player, the tables, the client variables and the texts before the screen opens. A
// test then calls activities(), open() and answer(boss()) in that order, because the screen picks
// its activity on opening and draws the boss once the answer lands.
class WorldBossPanelTest : public view::ranked::testing::RankedFixture {
 protected:
  WorldBossPanelTest() {
    // Width, height and colour of the pictures. The sizes matter too, as the tests measure drawn
    // bounds and probe points close to the edges.
    art["art/worldbossborder.png"] = {310, 230, kBorderColour};
    art["art/barbg_3.png"] = {610, 110, kRowColour};
    art["art/keju_title_bg.png"] = {580, 40, kTitleColour};
    // The two screens the panel can lead to. Their activation counts show whether a tap on the
    // fight, or the way back home, really switched screens.
    item("view_gameFormation", "test.AlertScreen", true);
    item("view_index", "test.CountingScreen", true);
    auto user = view::services().info().user();
    user.setId(kSelf);
    user.setName("me");
    // Honour and ingots start at 100, enough for the first encourage step at 20 honour. Tests that
    // need a shortage lower the amount themselves.
    user.setHonor(100);
    user.setRmb(100);
    user.setVip(3);
    // This row has play_id 3 and so is no boss activity, which the test of going back home relies
    // on. The order of the next two rows matters as well: when both run, the one first in this
    // table is shown.
    rows.add("activityMessage", {{"chapter_id", 20100}, {"play_id", 3}});
    rows.add("activityMessage", {{"chapter_id", kChapter}, {"play_id", 4}});
    rows.add("activityMessage", {{"chapter_id", kOtherChapter}, {"play_id", 4}});
    rows.add("copyConnection", {{"chapter_id", kChapter}, {"gate_id", kGate}});
    // A second gate of the same chapter, placed after kGate. The request is expected to name
    // kGate, so the chapter's first row has to win.
    rows.add("copyConnection", {{"chapter_id", kChapter}, {"gate_id", kGate + 1}});
    rows.add("copyConnection", {{"chapter_id", kOtherChapter}, {"gate_id", kOtherGate}});
    rows.add("copySmall", {{"gate_id", kGate}, {"gate_name", 392201}, {"need_power", 5}, {"gate_ico", 1007}});
    rows.add("copySmall", {{"gate_id", kOtherGate}, {"gate_name", 392301}, {"need_power", 6}, {"gate_ico", 1004}});
    // At 5 percent a step, 2 steps read as "Boost 10" and 3 steps as "Boost 15". A step paid in
    // honour costs 20.
    vars = {{"encouragepercent", "5"}, {"encouragecost", "20"}, {"encouragecostgold", "10"}, {"encouragecostgoldbig", "25"}};
    // Looks the key up in vars at the time of the call, so a test can change a value while the
    // screen is open. A key that is not in the map comes back as nullopt, not as an empty string.
    recorder->clientVars = [this](std::string_view key) -> std::optional<std::string> {
      auto it = vars.find(std::string(key));
      return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    // The number texts carry their own zeros: 150,000 hit points become 15 in "%s0k", which reads
    // "150k", and 1,000,000 become 100, which reads "1000k".
    useTexts({{"WBS00001", "Boss %s"}, {"WBS00002", "%s (%s)"}, {"WBS00003", "Me %s (%s)"}, {"WBS00004", "dmg %s"},
              {"WBS00007", "power %s"}, {"WBS00008", "%s pc"}, {"WBS00010", "Ranking"}, {"WBS00011", "Fight"},
              {"WBS00012", "Boost %s"}, {"WBS00013", "%s / %s"}, {"WBS00014", "Boss"}, {"WBS00015", "honour %s %s"},
              {"WBS00016", "big %s %s"}, {"WBS00017", "OK"}, {"WBS00018", "Cancel"}, {"WBS00019", "no more"},
              {"WBS00020", "wait %s"}, {"WBS00021", "opens in %s"}, {"WBS000211", "%s d"}, {"WBS000212", "%s h"},
              {"WBS000213", "%s m"}, {"WBS00022", "skip for %s?"}, {"WBS00023", "Rewards"}, {"WBS00026", "not now"},
              {"WBS00029", "short"}, {"WBS00116", "gold %s %s %s"}, {"WBS00126", "info"}, {"GGI10010", "%s"},
              {"GGI10011", "%s"}, {"GWA00002", "%s"}, {"GWA00009", "%s0k"}, {"GWA00011", "%s00M"},
              {"392201", "Dragon"}, {"392301", "Tiger"}});
  }
  // The boss activities as the server's list left them, in seconds around now.
  void activities(std::vector<std::tuple<uint32_t, double, double>> list) {
    // Emptied first, so a test that calls this once per case never keeps the activity of the case
    // before.
    auto all = view::services().info().copy().activityServerInfo();
    all.delAll();
    // The clock gives milliseconds while activity times are in seconds. A start of -10 thus means
    // begun ten seconds ago.
    const double now = view::services().nowMs() / 1000;
    for (auto [id, start, end] : list) {
      model::ActivityServerModel a;
      a.setActivityID(id);
      a.setActivityStartTime(now + start);
      a.setActivityEndTime(now + end);
      all.addItem(a);
    }
    // Fresh: no fetch of the list on opening.
    temp().setGetActiveInfoNextTime(view::services().nowMs() + 600000);
  }
  // Shows the screen, lets it settle and fetches its panel from the loader. The boss data request
  // has gone out by then if a boss activity was chosen, but nothing is answered until the test
  // calls answer().
  std::shared_ptr<WorldBossPanel> open() {
    switchTo("view_worldboss");
    settle();
    return module<WorldBossPanel>("view_worldboss");
  }
  // The defaults describe a boss at 850,000 of 1,000,000 hit points, so 150,000 are done, with no
  // cool-down and two encourage steps taken. The player stands second in a ranking of four.
  static net::SC_PACK_PLAYER_BOSS_INST_INFO_RS boss(int32_t current = 850000, uint8_t cd = 0, uint8_t steps = 2) {
    net::SC_PACK_PLAYER_BOSS_INST_INFO_RS rs;
    rs.miBufferTimes = steps;
    rs.miCD = cd;
    rs.miTotalDamage = 4200;
    rs.miBosCurHP = current;
    rs.miBossTotalHP = 1000000;
    *rs.moBossInstRankData = {entry(30001, "first", 90000), entry(kSelf, "me", 4200), entry(30003, "third <b>", 800),
                              entry(30004, "fourth", 10)};
    rs.miRankCount = 4;
    return rs;
  }
  // Gives an empty string when the button or its label is missing, so the comparison in the test
  // fails with a readable message instead of a null access.
  std::string encourageLabel(const WorldBossPanel& panel) {
    auto field = button(panel, "encourage") ? button(panel, "encourage")->labelField() : nullptr;
    return field ? field->text() : std::string();
  }
  // What the player sees, found by its name.
  static std::shared_ptr<components::DisplayButton> button(const rt::DisplayObjectContainer& in, std::string_view name) {
    return named<components::DisplayButton>(in, name);
  }
  static std::shared_ptr<ui::BitmapText> text(const rt::DisplayObjectContainer& in, std::string_view name) {
    return named<ui::BitmapText>(in, name);
  }
  // The art of a ranking row's badge: the pictures of the badge arts it shows, each named by its art.
  static std::string badgeArt(const HurtPlayerComponent& row) {
    // Names are joined rather than the first one returned: a row that showed two badges would give
    // a longer string and fail the comparison with a single art name.
    std::string found;
    for (auto art : {keys::kPicBadgeTop, keys::kPicBadgeOther, keys::kPicNoRank})
      if (named<rt::Bitmap>(row, art)) found += std::string(art);
    return found;
  }
  // The stamp over a boss killed or a fight over, a picture named by its art.
  static std::shared_ptr<rt::Bitmap> stampOf(const WorldBossPanel& panel) {
    // Returns the first stamp found, with the killed one looked for before the other, and null
    // when the boss carries neither.
    for (auto art : {keys::kPicKilled, keys::kPicOver})
      if (auto stamp = named<rt::Bitmap>(panel, art)) return stamp;
    return nullptr;
  }
  // Client variables by key, read anew at each lookup. Changing an entry in the middle of a test
  // changes the next encourage offer.
  std::map<std::string, std::string> vars;
};

TEST_F(WorldBossPanelTest, TheRankingEndsAboveTheBottomBar) {
  activities({{kChapter, -10, 3600}});
  auto panel = open();
  ASSERT_NE(panel, nullptr);
  answer(boss());
  // The centre's 720 leave one row under the ranking's title; the bar's buttons rise 55 above its end.
  auto ranking = named<ui::ScrollPaneContent>(*panel, "ranking");
  ASSERT_NE(ranking, nullptr);
  // A point 20 above the lower end of a centre 720 high, which lies inside the bar. It is
  // converted to stage coordinates because the hit test below works in those.
  const rt::Point bar = panel->localToGlobal({320, 720 - 20});
  for (auto t = stage->mouseTargetAt(bar.x, bar.y); t; t = t->parent()) EXPECT_NE(t, ranking);
  // The return button stands over the boss's picture.
  auto back = child(*panel, "back"), boss = child(*panel, "boss");
  ASSERT_NE(back, nullptr);
  ASSERT_NE(boss, nullptr);
  // A higher child index is drawn later and therefore on top. With the order reversed the picture
  // would cover the button.
  EXPECT_GT(panel->getChildIndex(back), panel->getChildIndex(boss));
}

// Drawn around its origin, the boss's picture stands whole on the stage, left of the boss's figures.
TEST_F(WorldBossPanelTest, TheBossPictureStandsWholeOnTheStage) {
  // All six frame tiers get the same size before the screen opens, so the bounds measured below do
  // not depend on which tier the boss's picture uses.
  for (int tier = 1; tier <= 6; ++tier) art["art/card_big_kuang_" + std::to_string(tier) + ".png"] = {190, 250};
  activities({{kChapter, -10, 3600}});
  auto panel = open();
  ASSERT_NE(panel, nullptr);
  answer(boss());
  auto boss = child(*panel, "boss"), hp = child(*panel, "hp");
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(hp, nullptr);
  // Measured in stage coordinates: a picture drawn around its origin reaches left of and above its
  // own position, so x and y alone would not show that it is cut off.
  const rt::Rectangle drawn = boss->getBounds(stage.get());
  EXPECT_GE(drawn.x, 0);
  EXPECT_GE(drawn.y, panel->localToGlobal({0, 0}).y);
  EXPECT_LT(drawn.right(), hp->getBounds(stage.get()).x);
}

TEST_F(WorldBossPanelTest, TheRunningActivityIsShownWithItsHitPointsAndRanking) {
  // The server lists the other chapter first on purpose. The screen must still choose kChapter,
  // which proves that the table's order decides and not the list's.
  activities({{kOtherChapter, -10, 3600}, {kChapter, -10, 3600}});
  // A centre tall enough for the whole ranking.
  sys->set("heightCenter", WorldBossPanel::kListY + 5 * HurtPlayerComponent::kHeight + 55);
  auto panel = open();
  ASSERT_NE(panel, nullptr);
  // Both run: the first in the activity table.
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends[0].as<net::CS_PACK_PLAYER_BOSS_INST_INFO_RQ>();
  ASSERT_NE(rq, nullptr);
  EXPECT_EQ(rq->miInstID, kGate);
  answer(boss());
  EXPECT_EQ(panel->gate(), kGate);
  EXPECT_TRUE(shows(text(*panel, "title"), "WBS00001", {rt::Value("Dragon")}));
  // 150,000 of 1,000,000 done.
  EXPECT_TRUE(shows(text(*panel, "hp"), "WBS00013", {rt::Value("150k"), rt::Value("1000k")}));
  EXPECT_TRUE(shows(text(*panel, "percent"), "WBS00008", {rt::Value(15.0)}));
  ASSERT_NE(named<components::PreviewGreenBar>(*panel, "hpBar"), nullptr);
  EXPECT_EQ(named<components::PreviewGreenBar>(*panel, "hpBar")->max(), 1000000);
  // The bar fills with damage done, not with hit points left: 1,000,000 - 850,000 = 150,000.
  EXPECT_EQ(named<components::PreviewGreenBar>(*panel, "hpBar")->vars(), 150000);
  EXPECT_TRUE(button(*panel, "fight")->enabled());
  EXPECT_EQ(stampOf(*panel), nullptr);
  // Two steps at the table's 5 % a step.
  EXPECT_EQ(encourageLabel(*panel), "Boost 10");

  const auto list = view::testing::cells<view::worldboss::HurtPlayerComponent>(*panel, "ranking");
  ASSERT_EQ(list.size(), 5u);
  // Kind, place and badge from top to bottom. The player's own line comes first and repeats place
  // 2, then the whole ranking follows with the player in it again. Places 1 to 3 share one badge
  // and place 4 has the next.
  const std::tuple<uint32_t, uint32_t, const char*> expected[] = {
      {HurtPlayerComponent::OWN, 2, "art/keju_num_1.png"},   {HurtPlayerComponent::ENTRY, 1, "art/keju_num_1.png"},
      {HurtPlayerComponent::ENTRY, 2, "art/keju_num_1.png"}, {HurtPlayerComponent::ENTRY, 3, "art/keju_num_1.png"},
      {HurtPlayerComponent::ENTRY, 4, "art/keju_num_2.png"}};
  for (size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i]->kind(), std::get<0>(expected[i]));
    EXPECT_EQ(list[i]->place(), std::get<1>(expected[i]));
    EXPECT_EQ(badgeArt(*list[i]), std::get<2>(expected[i]));
    // Rows are stacked without gaps, the fifth starting at 4 times kHeight.
    EXPECT_DOUBLE_EQ(list[i]->y(), static_cast<double>(i) * HurtPlayerComponent::kHeight);
  }
  EXPECT_TRUE(shows(text(*list[0], "name"), "WBS00003", {rt::Value("me"), rt::Value(static_cast<double>(kSelf))}));
  EXPECT_TRUE(shows(text(*list[1], "damage"), "WBS00004", {rt::Value("90000")}));
  // A name as the player typed it, markup and all.
  EXPECT_TRUE(shows(text(*list[3], "name"), "WBS00002", {rt::Value("third <b>"), rt::Value(30003.0)}));
  // Reads back the text behind the drawn picture. Comparing pictures alone would not show whether
  // "<b>" was kept as letters or taken for markup.
  const ui::ShownText* typed = ui::language().textLib().shownText(text(*list[3], "name")->bitmapData());
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->text, "third <b> (30003)");

  auto border = child(*panel, "border");
  auto title = child(*panel, "rankTitleBg");
  ASSERT_NE(border, nullptr);
  ASSERT_NE(title, nullptr);
  // Bounds are taken in stage coordinates, which are used directly as pixel positions in the
  // snapshot.
  const rt::Rectangle b = border->getBounds(stage.get()), t = title->getBounds(stage.get()),
                      row = list[1]->getBounds(stage.get());
  auto& r = snap("world_boss.png");
  // Cuts the position to whole pixels and drops the alpha byte, hence the same mask on the
  // expected colours.
  auto rgb = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
  EXPECT_EQ(rgb(b.x + b.width - 4, b.y + b.height - 4), kBorderColour & 0xFFFFFF);
  EXPECT_EQ(rgb(t.x + t.width - 20, t.y + 6), kTitleColour & 0xFFFFFF);
  EXPECT_EQ(rgb(row.x + row.width - 20, row.y + 40), kRowColour & 0xFFFFFF);
}

// The fight stands greyed while the screen does not know its boss yet (the activity list late, then the boss
// data): a tap then takes nothing. Once the running boss is drawn it leads to the formation.
TEST_F(WorldBossPanelTest, TheFightWaitsGreyedUntilTheBossIsKnown) {
  // A next fetch time of 0 is already past, so opening the screen asks for the activity list. The
  // helper activities() sets it ten minutes ahead to prevent just that.
  temp().setGetActiveInfoNextTime(0);
  auto panel = open();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(sentCount<net::CS_PACK_PLAYER_ACTIVITY_LIST_RQ>(), 1u);
  ASSERT_NE(button(*panel, "fight"), nullptr);
  EXPECT_FALSE(button(*panel, "fight")->enabled()) << "before the activity list";
  tap(button(*panel, "fight"));
  EXPECT_EQ(screen("view_gameFormation")->activations, 0);

  net::SC_PACK_PLAYER_ACTIVITY_LIST_RS list;
  auto running = std::make_shared<net::Stru_ACTIVITY_DATA>();
  running->miActivityID = kChapter;
  // Times in this answer are seconds remaining: -10 has begun ten seconds ago, and 3600 leaves an
  // hour to the end.
  running->miRemainStartTime = -10;
  running->miRemainEndTime = 3600;
  list.moActivityList->push_back(running);
  list.miActivityCount = 1;
  list.miNextRefreshTime = 600;
  answer(list);
  ASSERT_EQ(sentCount<net::CS_PACK_PLAYER_BOSS_INST_INFO_RQ>(), 1u);
  EXPECT_FALSE(button(*panel, "fight")->enabled()) << "before the boss data";
  answer(boss());
  EXPECT_TRUE(button(*panel, "fight")->enabled());
  tap(button(*panel, "fight"));
  EXPECT_EQ(screen("view_gameFormation")->activations, 1);
  close(screen("view_gameFormation"));
  settle();

  // Back on the screen with the list still fresh: greyed again until the boss data of this visit.
  switchTo("view_index");
  settle();
  panel = open();
  // The second visit sends its own boss request. Data from the first visit must not enable the
  // fight, as the boss may have changed meanwhile.
  ASSERT_EQ(sentCount<net::CS_PACK_PLAYER_BOSS_INST_INFO_RQ>(), 2u);
  EXPECT_FALSE(button(*panel, "fight")->enabled());
  answer(boss());
  EXPECT_TRUE(button(*panel, "fight")->enabled());
}

TEST_F(WorldBossPanelTest, AnOutsiderAndTheStatesOfTheActivity) {
  struct Case {
    const char* name;
    double start, end;
    int32_t current;
    const char* stamp;
    bool fight, opensIn;
    const char* told;  // what a tap on the greyed fight says
  } cases[] = {
      {"killed while running", -10, 3600, -5, "art/bosskill.png", false, false, "WBS00026"},
      {"ended 30 minutes ago", -7200, -1800, 1000, "art/bossover.png", false, false, "WBS00026"},
      {"not begun", 3600 * 5, 3600 * 6, 1000000, nullptr, false, true, "WBS00021"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Start and end are seconds from now. The boss that ended 1800 seconds ago is still shown,
    // being within the hour in which an ended activity counts as recent.
    activities({{kChapter, c.start, c.end}});
    auto panel = open();
    auto rs = boss(c.current);
    // Index 1 is the player's entry in the list that boss() builds.
    rs.moBossInstRankData->erase(rs.moBossInstRankData->begin() + 1);  // the player is outside the ranking
    answer(rs);
    ASSERT_NE(button(*panel, "fight"), nullptr);
    EXPECT_EQ(button(*panel, "fight")->enabled(), c.fight);
    EXPECT_EQ(stampOf(*panel) ? stampOf(*panel)->name() : "", c.stamp ? c.stamp : "");
    EXPECT_EQ(text(*panel, "opensIn") != nullptr, c.opensIn);
    // Toasts of the case before are dropped, so the comparison below sees exactly what this tap
    // said.
    recorder->toasts.clear();
    tap(button(*panel, "fight"));
    EXPECT_EQ(recorder->toasts, (std::vector<std::string>{c.told}));
    EXPECT_EQ(screen("view_gameFormation")->activations, 0);
    if (c.current < 0) {
      // With -5 hit points left the plain difference would be 1,000,005, and the bar must stop at
      // the total of 1,000,000.
      EXPECT_EQ(named<components::PreviewGreenBar>(*panel, "hpBar")->vars(), 1000000);  // never past the total
    }
    const auto list = view::testing::cells<view::worldboss::HurtPlayerComponent>(*panel, "ranking");
    ASSERT_FALSE(list.empty());
    // The own line stays on top even without a place. It then shows the art for no rank and no
    // place number.
    EXPECT_EQ(badgeArt(*list[0]), "art/ranknone.png");
    EXPECT_EQ(text(*list[0], "place"), nullptr);
    // Leaving the screen makes the next open() a new activation, which chooses the activity and
    // asks for the boss data again.
    switchTo("view_index");
    settle();
  }
}

TEST_F(WorldBossPanelTest, NoBossActivityAtAllGoesBackHome) {
  // The activity is running, but its table row has play_id 3, so no boss is left to choose and no
  // request may go out.
  activities({{20100, -10, 3600}});
  open();
  settle();
  EXPECT_TRUE(sends.empty());
  ASSERT_NE(screen("view_index"), nullptr);
  EXPECT_EQ(screen("view_index")->activations, 1);
}

TEST_F(WorldBossPanelTest, TheCoolDownCountsDownAndItsSkipCostsThirtyIngots) {
  activities({{kChapter, -10, 3600}});
  auto panel = open();
  answer(boss(850000, 3));
  EXPECT_TRUE(shows(text(*panel, "coolDown"), "WBS00020", {rt::Value(3.0)}));
  // The answer gives the cool-down in seconds, and the stored end is a clock time in milliseconds:
  // 3 becomes now + 3000.
  EXPECT_DOUBLE_EQ(temp().worldBossFightNextTime(), view::services().nowMs() + 3000);
  advanceWithFrames(1000);
  EXPECT_TRUE(shows(text(*panel, "coolDown"), "WBS00020", {rt::Value(2.0)}));

  // During it the fight offers the skip; short of ingots a second alert says so.
  view::services().info().user().setRmb(29);
  tap(button(*panel, "fight"));
  ASSERT_EQ(recorder->alerts.size(), 1u);
  EXPECT_EQ(recorder->alerts[0].content, "skip for 30?");
  // Checks that the alert offers a yes with an action before the next line runs it.
  ASSERT_TRUE(recorder->alerts[0].yes && recorder->alerts[0].yes->run);
  recorder->alerts[0].yes->run();
  ASSERT_EQ(recorder->alerts.size(), 2u);
  EXPECT_EQ(recorder->alerts[1].content, "short");
  // Confirming with 29 ingots, one short of the price, must neither mark the fight as paid nor
  // open the formation.
  EXPECT_FALSE(temp().worldBossMoneyFight());
  EXPECT_EQ(screen("view_gameFormation")->activations, 0);

  // Exactly the price is enough.
  view::services().info().user().setRmb(30);
  tap(button(*panel, "fight"));
  ASSERT_EQ(recorder->alerts.size(), 3u);
  recorder->alerts[2].yes->run();
  EXPECT_TRUE(temp().worldBossMoneyFight());
  // The hand-off to the formation: the paid mark, the fight type and the gate are all set by the
  // time that screen is active.
  EXPECT_EQ(view::services().info().FightType(), 3u);
  EXPECT_EQ(view::services().info().copy().small(), kGate);
  EXPECT_EQ(temp().worldBossID(), kGate);
  EXPECT_EQ(screen("view_gameFormation")->activations, 1);
  close(screen("view_gameFormation"));
  settle();

  // After the last tick the text is gone and the fight starts at once, unpaid.
  advanceWithFrames(2500);
  // One second was let pass earlier and 2.5 more just now, 3.5 in all against a cool-down of 3.
  EXPECT_EQ(text(*panel, "coolDown"), nullptr);
  recorder->alerts.clear();
  tap(button(*panel, "fight"));
  EXPECT_TRUE(recorder->alerts.empty());
  EXPECT_FALSE(temp().worldBossMoneyFight());
  EXPECT_EQ(screen("view_gameFormation")->activations, 2);
}

TEST_F(WorldBossPanelTest, AnEncourageStepIsPaidOnlyOnceTheServerTookIt) {
  activities({{kChapter, -10, 3600}});
  auto panel = open();
  // Three steps at 5 percent give the 15 in the alert, and 20 is the honour price.
  answer(boss(850000, 0, 3));
  tap(button(*panel, "encourage"));
  ASSERT_EQ(recorder->alerts.size(), 1u);
  EXPECT_EQ(recorder->alerts[0].content, "honour 15 20");
  recorder->alerts[0].yes->run();
  // The first request sent was the one for the boss data, so the encourage request is the second.
  ASSERT_EQ(sends.size(), 2u);
  auto rq = sends[1].as<net::CS_PACK_PLAYER_BOSS_INST_BUFFER_RQ>();
  ASSERT_NE(rq, nullptr);
  EXPECT_EQ(rq->miInstID, kGate);
  // Confirming has only sent the request. Honour stays at 100 until the answer arrives, then drops
  // to 80 while the label moves from 3 steps to 4.
  EXPECT_EQ(view::services().info().user().honor(), 100);
  answer(net::SC_PACK_PLAYER_BOSS_INST_BUFFER_RS());
  EXPECT_EQ(view::services().info().user().honor(), 80);
  EXPECT_EQ(encourageLabel(*panel), "Boost 20");

  // A refused step takes nothing.
  tap(button(*panel, "encourage"));
  // The alert of the first step is still recorded, so the newest one is taken from the back.
  recorder->alerts.back().yes->run();
  net::SC_PACK_PLAYER_BOSS_INST_BUFFER_RS refused;
  refused.miResult = 0x80000011u;
  answer(refused);
  EXPECT_EQ(view::services().info().user().honor(), 80);
  EXPECT_EQ(encourageLabel(*panel), "Boost 20");
  frame::g::event().runEventBridge("场景.关闭全部弹窗");  // the server's text
  settle();

  // At the cap nothing is for sale, whatever the VIP level.
  vars["encouragepercent"] = "40";
  // The refused step was not counted, so 4 steps at 40 percent make 160, which is the cap.
  tap(button(*panel, "encourage"));
  EXPECT_EQ(recorder->alerts.back().content, "no more");
  EXPECT_FALSE(recorder->alerts.back().yes.has_value());
}

}  // namespace
}  // namespace view::worldboss::testing

// The guild lobby on the running program against the development server, as a player without a guild taps
// it: the home screen's guild building opens the lobby hub, the join list shows a batch of the server's
// guilds, one is applied to from its row and another, found by search, from its details, and both stand
// among the player's applications; the ranking pages past what it holds; then the player founds a guild,
// is charged for it, and the guild building leads to the new guild's own hub.

#include "tests/content/ProgramFixture.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "game/model/info_guild.h"
#include "game/view/alliance/AllianceApply.h"
#include "game/view/alliance/AllianceCreate.h"
#include "game/view/alliance/AllianceDetail.h"
#include "game/view/alliance/AllianceJoin.h"
#include "game/view/alliance/AllianceMainPanel.h"
#include "game/view/alliance/AllianceMyApplication.h"
#include "game/view/alliance/AllianceRank.h"
#include "game/view/alliance/AllianceRankBar.h"
#include "game/view/alliance/MyAllianceMainPanel.h"
#include "game/view/home/HomeBt.h"
#include "game/view/home/Index.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "tools/devserver/Sample.h"

namespace {

using namespace program_testing;
using view::alliance::AllianceRankBar;

constexpr double kSilver = 6000000, kSilverPrice = 5000000;
constexpr uint32_t kDissolving = 107;  // the sample guild being dissolved, which takes no application

// The sample player at a level that opens the guild building and allows founding, in no guild, with
// silver for the founding.
devserver::DevServer::Player lobbyPlayer() {
  auto player = sample();
  player.data.asObject()->get("roles").asArray()->get(0).asObject()->set("miUserLv", 20);
  rt::Object& p = objectAt(player.data, "player");
  p.set("miLv", 20);
  p.set("miGold", kSilver);
  rt::Object& guild = objectAt(player.data, "guild");
  for (const char* key : {"guild", "member", "members", "applications"}) guild.set(key, rt::Value());
  return player;
}

class RunningGuildLobbyTest : public ProgramTest {
 protected:
  std::shared_ptr<view::home::Index> home() {
    std::shared_ptr<view::home::Index> shown;
    runUntil([&] { return (shown = onStage<view::home::Index>()) && shown->parent(); }, kRoadFrames);
    if (shown) settled(*shown);
    return shown;
  }
  // The alert the server's answer put up, tapped on its first button.
  void confirmAlert() {
    std::shared_ptr<view::components::GameAlert> alert;
    runUntil([&] { return (alert = onStage<view::components::GameAlert>()) && alert->button(0); }, kRoadFrames);
    ASSERT_TRUE(alert) << "the alert";
    settled(*alert);
    tapMiddle(*alert->button(0));
    runUntil([&] { return !onStage<view::components::GameAlert>(); }, kRoadFrames);
  }
  // The application window as the row or the details opened it, a declaration typed and sent.
  void sendApplication(const std::string& declaration) {
    std::shared_ptr<view::alliance::AllianceApply> apply;
    runUntil([&] { return (apply = onStage<view::alliance::AllianceApply>()) && view::testing::named(*apply, "send"); }, kRoadFrames);
    ASSERT_TRUE(apply) << "the application window";
    settled(*apply);
    view::testing::named<rt::TextField>(*apply, "declaration")->setText(declaration);
    view::testing::named<rt::TextField>(*apply, "declaration")->dispatchEvent(rt::Event::create(rt::Event::CHANGE));
    tapMiddle(*view::testing::named(*apply, "send"));
    confirmAlert();
    runUntil([&] { return !onStage<view::alliance::AllianceApply>(); }, kRoadFrames);
    EXPECT_FALSE(onStage<view::alliance::AllianceApply>()) << "the confirmed application closes its window";
  }
  size_t sent(const std::string& id) {
    auto all = requests();
    return static_cast<size_t>(std::count(all.begin(), all.end(), id));
  }
  rt::Array* serverApplys() {
    return devserver::at(devserver::at(server_->sample(), "guild"), "applys").asArray();
  }
};

TEST_F(RunningGuildLobbyTest, APlayerWithoutAGuildAppliesFromTheJoinListAndTheSearchThenFoundsItsOwnGuild) {
  start(lobbyPlayer());
  loginRoad();
  untilRequested(kMailPoll);
  auto index = home();
  ASSERT_TRUE(index);
  ASSERT_EQ(info().alliance().id(), 0u);
  tapMiddle(*index->building(0));
  std::shared_ptr<view::alliance::AllianceMainPanel> hub;
  runUntil([&] { return (hub = onStage<view::alliance::AllianceMainPanel>()) && view::testing::cells<view::alliance::AllianceItemBar>(*hub, "entries").size() == 4; },
           kRoadFrames);
  ASSERT_TRUE(hub) << "the lobby hub";
  settled(*hub);
  ASSERT_EQ(view::testing::cells<view::alliance::AllianceItemBar>(*hub, "entries").size(), 4u);

  // The join entry: a batch of ten of the server's twelve guilds, the rows in view drawn.
  tapMiddle(*view::testing::cells<view::alliance::AllianceItemBar>(*hub, "entries")[1]);
  std::shared_ptr<view::alliance::AllianceJoin> join;
  runUntil([&] {
    return (join = onStage<view::alliance::AllianceJoin>()) && !view::testing::cells<view::alliance::AllianceRankBar>(*join, "guilds").empty() &&
           info().allianceJoins().getAll().size() == 10;
  }, kRoadFrames);
  ASSERT_TRUE(join) << "the join list";
  settled(*join);
  const auto batch = info().allianceJoins().getAll();
  ASSERT_EQ(batch.size(), 10u);
  std::set<uint32_t> unlisted;
  for (uint32_t id = 101; id <= 112; ++id) unlisted.insert(id);
  for (const auto& g : batch) unlisted.erase(g.id());
  ASSERT_EQ(unlisted.size(), 2u) << "the batch names each guild once";
  auto rows = view::testing::cells<view::alliance::AllianceRankBar>(*join, "guilds");
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0]->getAllianceId(), batch[0].id()) << "in the server's order";

  // A tap on a row away from its details end applies.
  auto target = rows[0]->getAllianceId() == kDissolving ? rows[1] : rows[0];
  const uint32_t firstId = target->getAllianceId();
  tapAt(*target, 100, AllianceRankBar::kHeight / 2);
  sendApplication("愿为帮派效力");
  ASSERT_EQ(info().allianceApplys().getAll().size(), 1u);
  EXPECT_EQ(info().allianceApplys().getAll()[0].id(), firstId);
  runUntil([&] {
    for (const auto& r : view::testing::cells<view::alliance::AllianceRankBar>(*join, "guilds"))
      if (r->getAllianceId() == firstId) return view::testing::named(*r, "appliedBadge") != nullptr;
    return false;
  }, kRoadFrames);
  bool badge = false;
  for (const auto& r : view::testing::cells<view::alliance::AllianceRankBar>(*join, "guilds")) badge = badge || (r->getAllianceId() == firstId && view::testing::named(*r, "appliedBadge"));
  EXPECT_TRUE(badge) << "the list marks the guild applied to";

  // A guild outside the batch is found by its id and applied to through its details.
  const uint32_t searched = *unlisted.begin() == kDissolving ? *unlisted.rbegin() : *unlisted.begin();
  view::testing::named<rt::TextField>(*join, "search")->setText(std::to_string(searched));
  tapMiddle(*view::testing::named(*join, "searchButton"));
  runUntil([&] { return view::testing::cells<view::alliance::AllianceRankBar>(*join, "guilds").size() == 1 && view::testing::cells<view::alliance::AllianceRankBar>(*join, "guilds")[0]->getAllianceId() == searched; }, kRoadFrames);
  ASSERT_EQ(view::testing::cells<view::alliance::AllianceRankBar>(*join, "guilds").size(), 1u) << "the search result alone";
  EXPECT_EQ(view::testing::cells<view::alliance::AllianceRankBar>(*join, "guilds")[0]->getAllianceId(), searched);
  EXPECT_EQ(sent("152"), 1u);
  settled(*join);
  tapAt(*view::testing::cells<view::alliance::AllianceRankBar>(*join, "guilds")[0], (AllianceRankBar::kDetailsLeft + AllianceRankBar::kDetailsRight) / 2,
        AllianceRankBar::kHeight / 2);
  std::shared_ptr<view::alliance::AllianceDetail> detail;
  runUntil([&] { return (detail = onStage<view::alliance::AllianceDetail>()) && view::testing::named(*detail, "action"); }, kRoadFrames);
  ASSERT_TRUE(detail) << "the details, their announcement fetched first";
  EXPECT_EQ(sent("138"), 1u);
  settled(*detail);
  tapMiddle(*view::testing::named(*detail, "action"));
  sendApplication("");
  EXPECT_EQ(info().allianceApplys().getAll().size(), 2u);
  ASSERT_TRUE(serverApplys());
  EXPECT_EQ(serverApplys()->size(), 2u) << "the server keeps both applications";
  EXPECT_EQ(sent("128"), 2u) << "each application is sent once";

  // Back on the hub, the player's applications list both guilds.
  auto backToHub = [&](const rt::DisplayObject& back) {
    tapMiddle(back);
    runUntil([&] { return (hub = onStage<view::alliance::AllianceMainPanel>()) && view::testing::cells<view::alliance::AllianceItemBar>(*hub, "entries").size() == 4; },
             kRoadFrames);
    if (hub) settled(*hub);
    return static_cast<bool>(hub);
  };
  ASSERT_TRUE(backToHub(*view::testing::named(*join, "back"))) << "the hub again";
  tapMiddle(*view::testing::cells<view::alliance::AllianceItemBar>(*hub, "entries")[3]);
  std::shared_ptr<view::alliance::AllianceMyApplication> mine;
  runUntil([&] { return (mine = onStage<view::alliance::AllianceMyApplication>()) && view::testing::cells<view::alliance::AllianceRankBar>(*mine, "applications").size() == 2; },
           kRoadFrames);
  ASSERT_TRUE(mine) << "the player's applications";
  settled(*mine);
  std::set<uint32_t> appliedIds;
  for (const auto& r : view::testing::cells<view::alliance::AllianceRankBar>(*mine, "applications")) appliedIds.insert(r->getAllianceId());
  EXPECT_EQ(appliedIds, (std::set<uint32_t>{firstId, searched}));

  // The ranking: the first page of ten, the second with the last two guilds fetched past its end, and no
  // request for a third.
  ASSERT_TRUE(backToHub(*view::testing::named(*mine, "back"))) << "the hub from the applications";
  tapMiddle(*view::testing::cells<view::alliance::AllianceItemBar>(*hub, "entries")[2]);
  std::shared_ptr<view::alliance::AllianceRank> ranking;
  runUntil([&] { return (ranking = onStage<view::alliance::AllianceRank>()) && !view::testing::cells<view::alliance::AllianceRankBar>(*ranking, "guilds").empty(); },
           kRoadFrames);
  ASSERT_TRUE(ranking) << "the ranking";
  settled(*ranking);
  ASSERT_EQ(info().allianceRanks().getAll().size(), 10u);
  EXPECT_EQ(view::testing::cells<view::alliance::AllianceRankBar>(*ranking, "guilds")[0]->getAllianceId(), 101u) << "the first place first";
  tapMiddle(*view::testing::named(*ranking, "next"));
  runUntil([&] { return ranking->page() == 1 && info().allianceRanks().getAll().size() == 12; }, kRoadFrames);
  EXPECT_EQ(ranking->page(), 1u);
  EXPECT_EQ(info().allianceRanks().getAll().size(), 12u);
  EXPECT_EQ(view::testing::cells<view::alliance::AllianceRankBar>(*ranking, "guilds").size(), 2u);
  tapMiddle(*view::testing::named(*ranking, "next"));
  frames(20);
  EXPECT_EQ(ranking->page(), 1u);
  EXPECT_EQ(sent("132"), 3u) << "one batch and two pages";

  // The founding window: a name typed, silver chosen as it stands.
  ASSERT_TRUE(backToHub(*view::testing::named(*ranking, "back"))) << "the hub from the ranking";
  tapMiddle(*view::testing::cells<view::alliance::AllianceItemBar>(*hub, "entries")[0]);
  std::shared_ptr<view::alliance::AllianceCreate> create;
  runUntil([&] { return (create = onStage<view::alliance::AllianceCreate>()) && view::testing::named<rt::TextField>(*create, "name"); }, kRoadFrames);
  ASSERT_TRUE(create) << "the founding window";
  settled(*create);
  const std::string name = "青龙会";
  view::testing::named<rt::TextField>(*create, "name")->setText(name);
  tapMiddle(*view::testing::named(*create, "create"));
  confirmAlert();
  EXPECT_EQ(sent("130"), 1u) << "the founding is sent once";
  EXPECT_NE(info().alliance().id(), 0u);
  EXPECT_EQ(info().alliance().name(), name);
  EXPECT_DOUBLE_EQ(info().user().gold(), kSilver - kSilverPrice) << "charged in silver";
  EXPECT_DOUBLE_EQ(devserver::at(devserver::at(server_->sample(), "player"), "miGold").toNumber(),
                   kSilver - kSilverPrice)
      << "the server charged the same";

  // The confirmed founding lands on the home screen, whose guild building opens the new guild's own hub.
  index = home();
  ASSERT_TRUE(index) << "the home screen";
  tapMiddle(*index->building(0));
  std::shared_ptr<view::alliance::MyAllianceMainPanel> own;
  runUntil([&] { return static_cast<bool>(own = onStage<view::alliance::MyAllianceMainPanel>()); }, kRoadFrames);
  ASSERT_TRUE(own) << "the own guild's hub";
  settled(*own);
  EXPECT_EQ(info().alliance().name(), name);
  EXPECT_EQ(info().alliance().me().post(), 7u) << "the founder leads the guild";
  EXPECT_TRUE(info().allianceApplys().getAll().empty()) << "a member applies nowhere";
  EXPECT_EQ(errors(), "");
}

}  // namespace

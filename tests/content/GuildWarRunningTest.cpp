// The guild war on the running program, tapped as a player taps them, against the development server: the
// hub opened as the guild hub's war button opens it, a war declared on a nemesis, the enemy strongholds
// from the server, an attack through the formation into the fight, and the capture shown on return; the
// target list's pages of opponents.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/control/Scene.h"
#include "game/handle/AllianceManager.h"
#include "game/handle/BangZhanManager.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "game/view/bangzhan/BangpaiListView.h"
#include "game/view/bangzhan/FightJudianListView.h"
#include "game/view/bangzhan/JudianComponent.h"
#include "game/view/bangzhan/SudiComponent.h"
#include "game/view/bangzhan/SudiView.h"
#include "game/view/bangzhan/WaiwuPanel.h"
#include "game/view/bangzhan/ZhandouView.h"
#include "game/view/components/GameAlert.h"
#include "game/view/prize/GetPrizeResultView.h"
#include "tests/content/ProgramFixture.h"
// Last: the battle folder's namespace view::game would hide ::game from the headers above.
#include "game/view/game/GameFormation.h"
#include "game/view/game/PVPOver.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "tools/devserver/Sample.h"

namespace {

using namespace program_testing;

// The hub's tab views found by their names, while shown.
std::shared_ptr<view::bangzhan::ZhandouView> ticketView(const view::bangzhan::WaiwuPanel& hub) {
  return view::testing::named<view::bangzhan::ZhandouView>(hub, "zhandou");
}
std::shared_ptr<view::bangzhan::FightJudianListView> strongholdView(const view::bangzhan::WaiwuPanel& hub) {
  return view::testing::named<view::bangzhan::FightJudianListView>(hub, "judianList");
}
class GuildWarRunningTest : public ProgramTest {
 protected:
  // The guild's president logs in and opens the war hub as the guild hub's war button opens it: the hub
  // standing with its ticket view, or null.
  std::shared_ptr<view::bangzhan::WaiwuPanel> warHub();
};

// The guild member of the screens' tests as the guild's president, with the lobby's guilds beside.
devserver::DevServer::Player warLeader() {
  auto player = guildPlayer();
  const rt::Value lobby = sample().data.asObject()->get("guild");
  rt::Object& guild = *player.data.asObject()->get("guild").asObject();
  guild.set("guilds", lobby.asObject()->get("guilds"));
  guild.get("member").asObject()->set("miUserPost", 7);
  return player;
}

std::shared_ptr<view::bangzhan::WaiwuPanel> GuildWarRunningTest::warHub() {
  start(warLeader());
  loginRoad();
  untilRequested(kMailPoll);
  frames(10);
  app::AllData::getInstance().sys().asTemp().setBangzhanDataInvalid(true);
  scene::switchModule("view_bangZhan");
  std::shared_ptr<view::bangzhan::WaiwuPanel> hub;
  runUntil([&] { return (hub = onStage<view::bangzhan::WaiwuPanel>()) && ticketView(*hub); }, kRoadFrames);
  EXPECT_TRUE(hub && ticketView(*hub)) << "the ticket view";
  if (!hub || !ticketView(*hub)) return nullptr;
  settled(*hub);
  return hub;
}

TEST_F(GuildWarRunningTest, AWarIsDeclaredOnANemesisAndAStrongholdAttackedThroughTheFight) {
  auto hub = warHub();
  ASSERT_TRUE(hub);
  ASSERT_NE(info().alliance().id(), 0u);

  tapAt(*hub->tabs()[2], 60, 25);
  std::vector<std::shared_ptr<view::bangzhan::SudiComponent>> rows;
  runUntil([&] {
    auto nemeses = view::testing::named<view::bangzhan::SudiView>(*hub, "sudi");
    return nemeses && !(rows = view::testing::cells<view::bangzhan::SudiComponent>(*nemeses, "nemeses")).empty();
  }, kRoadFrames);
  ASSERT_FALSE(rows.empty()) << "the nemeses";
  auto attackButton = view::testing::named(*rows[0], "attack");
  ASSERT_TRUE(attackButton) << "the nemesis's attack button";
  const rt::Rectangle attack = attackButton->getBounds(rows[0].get());
  tapAt(*rows[0], attack.x + attack.width / 2, attack.y + attack.height / 2);
  std::shared_ptr<view::components::GameAlert> confirm;
  runUntil([&] { return static_cast<bool>(confirm = onStage<view::components::GameAlert>()); }, kRoadFrames);
  ASSERT_TRUE(confirm) << "the declaration's confirmation";
  settled(*confirm);
  tapAt(*confirm->button(0), 20, 10);

  runUntil([&] { return strongholdView(*hub) && view::testing::cells<view::bangzhan::JudianComponent>(*strongholdView(*hub), "strongholds").size() == 3; }, kRoadFrames);
  ASSERT_TRUE(strongholdView(*hub)) << "the enemy strongholds";
  EXPECT_TRUE(strongholdView(*hub)->isCounting());
  auto strongholds = view::testing::cells<view::bangzhan::JudianComponent>(*strongholdView(*hub), "strongholds");
  ASSERT_EQ(strongholds.size(), 3u);
  ASSERT_TRUE(strongholds[1]->button());
  settled(*hub);
  const rt::Rectangle b = strongholds[1]->button()->getBounds(strongholds[1].get());
  tapAt(*strongholds[1], b.x + b.width / 2, b.y + b.height / 2);
  std::shared_ptr<view::game::GameFormation> formation;
  runUntil([&] { return static_cast<bool>(formation = onStage<view::game::GameFormation>()); }, kRoadFrames);
  ASSERT_TRUE(formation) << "the formation";
  settled(*formation);
  auto startButton = view::testing::named(*formation, "start");
  ASSERT_TRUE(startButton) << "the start button";
  tapAt(*startButton, 20, 10);
  auto all = requests();
  runUntil([&] { return (all = requests(), std::count(all.begin(), all.end(), "194") > 0); }, kRoadFrames);
  EXPECT_EQ(std::count(all.begin(), all.end(), "194"), 1) << "the attack is sent once";

  // The fight replays and ends on the duel result; its return leads to the hub, which fetches the war
  // state again and shows the capture.
  std::shared_ptr<view::battle::PVPOver> result;
  runUntil([&] { return (result = onStage<view::battle::PVPOver>()) && result->buttons()[2]; }, 4 * kRoadFrames);
  ASSERT_TRUE(result) << "the duel result";
  EXPECT_TRUE(result->victory());
  settled(*result);
  tapAt(*result->buttons()[2], 20, 10);
  runUntil([&] {
    auto h = onStage<view::bangzhan::WaiwuPanel>();
    if (!h || !strongholdView(*h)) return false;
    auto r = view::testing::cells<view::bangzhan::JudianComponent>(*strongholdView(*h), "strongholds");
    return r.size() == 3 && view::testing::named(*r[1], "stamp") != nullptr;
  }, kRoadFrames);
  hub = onStage<view::bangzhan::WaiwuPanel>();
  ASSERT_TRUE(hub && strongholdView(*hub));
  ASSERT_EQ(view::testing::cells<view::bangzhan::JudianComponent>(*strongholdView(*hub), "strongholds").size(), 3u);
  EXPECT_NE(view::testing::named(*view::testing::cells<view::bangzhan::JudianComponent>(*strongholdView(*hub), "strongholds")[1], "stamp"), nullptr) << "the captured stronghold";
  EXPECT_EQ(std::count(all.begin(), all.end(), "190"), 1) << "the declaration is sent once";
  EXPECT_EQ(errors(), "");
}

// The president ends a war he won: what it plundered reaches the guild's funds, and the hub, standing on the
// next war's start, shows it among the end's gains.
TEST_F(GuildWarRunningTest, AWonWarEndedByThePresidentShowsItsPlunderOnTheHub) {
  auto hub = warHub();
  ASSERT_TRUE(hub);
  // A war on a guild of the lobby, one stronghold of it taken.
  const rt::Value lobby = devserver::at(server_->sample(), "guild");
  const rt::Value target = devserver::arrayAt(lobby, "guilds").get(0);
  handle::BangZhanManager::startBangZhan(devserver::at(target, "miGuildid").toUint32(), [] {});
  runUntil([&] { return devserver::at(devserver::at(server_->sample(), "guildWar"), "war").asObject() != nullptr; }, kRoadFrames);
  frames(10);
  const rt::Value running = devserver::at(devserver::at(server_->sample(), "guildWar"), "war");
  ASSERT_TRUE(running.asObject()) << "the war runs";
  const uint32_t loot = devserver::at(running, "loot").toUint32();
  ASSERT_GT(loot, 0u);
  auto captures = rt::Array::create();
  captures->push(rt::Value(rt::Object::create({{"miUserID", static_cast<double>(info().user().id())}})));
  running.asObject()->set("captures", rt::Value(captures));
  // The war tab fetches the war state again.
  handle::BangZhanManager::bangzhanInfo() = nullptr;
  tapAt(*hub->tabs()[0], 60, 25);
  runUntil([&] { return (hub = onStage<view::bangzhan::WaiwuPanel>()) && strongholdView(*hub); }, kRoadFrames);
  ASSERT_TRUE(hub && strongholdView(*hub)) << "the enemy strongholds";
  settled(*hub);
  const double funds = info().alliance().gold();

  auto stop = view::testing::named(*strongholdView(*hub), "stop");
  ASSERT_TRUE(stop) << "the stop button";
  tapAt(*stop, 20, 10);
  std::shared_ptr<view::components::GameAlert> confirm;
  runUntil([&] { return static_cast<bool>(confirm = onStage<view::components::GameAlert>()); }, kRoadFrames);
  ASSERT_TRUE(confirm) << "the end's confirmation";
  settled(*confirm);
  tapAt(*confirm->button(0), 20, 10);
  runUntil([&] { auto all = requests(); return std::count(all.begin(), all.end(), "192") == 1 && ticketView(*hub); }, kRoadFrames);
  ASSERT_TRUE(ticketView(*hub)) << "the next war's start";
  frames(10);
  EXPECT_EQ(info().alliance().gold(), funds + loot) << "the plunder reaches the funds";
  EXPECT_EQ(info().alliance().gold(),
            devserver::at(devserver::at(devserver::at(server_->sample(), "guild"), "guild"), "miGuildMoney").toNumber());
  std::string shown;
  for (const auto& panel : view::testing::allOf<view::prize::GetPrizeResultView>(*hub))
    if (panel->stage()) shown += view::testing::textOf(*panel);
  EXPECT_NE(shown.find(std::to_string(loot)), std::string::npos) << "the hub shows the plunder: " << shown;
  EXPECT_EQ(errors(), "");
}

// The war tab's start button opens the target list; whatever random page each of its pages asks for, the
// server answers with guilds the own guild can attack.
TEST_F(GuildWarRunningTest, TheTargetListShowsOpponentsOnEachPage) {
  auto hub = warHub();
  ASSERT_TRUE(hub);
  tapMiddle(*view::testing::named(*ticketView(*hub), "start"));
  std::shared_ptr<view::bangzhan::BangpaiListView> targets;
  runUntil([&] { return (targets = onStage<view::bangzhan::BangpaiListView>()) && !view::testing::cells<view::bangzhan::SudiComponent>(*targets, "targets").empty(); },
           kRoadFrames);
  ASSERT_TRUE(targets) << "the target list";
  settled(*targets);
  auto shown = [&] {
    std::vector<uint32_t> ids;
    for (const auto& row : view::testing::cells<view::bangzhan::SudiComponent>(*targets, "targets")) ids.push_back(row->guildId());
    return ids;
  };
  const auto first = shown();
  ASSERT_FALSE(first.empty()) << "opponents on the first page";
  // Guild 107 is being dismissed.
  EXPECT_EQ(std::count(first.begin(), first.end(), 107u), 0);
  EXPECT_EQ(std::count(first.begin(), first.end(), kGuildId), 0);
  for (uint32_t id : first) EXPECT_GT(handle::AllianceManager::calcFightResultByID(id), 0u) << "loot on guild " << id;

  frames(130);  // the page buttons' throttle
  auto all = requests();
  const auto asked = std::count(all.begin(), all.end(), "132");
  tapMiddle(*view::testing::named(*targets, "next"));
  runUntil([&] { return (all = requests(), std::count(all.begin(), all.end(), "132") > asked) && !view::testing::cells<view::bangzhan::SudiComponent>(*targets, "targets").empty(); },
           kRoadFrames);
  EXPECT_EQ(std::count(all.begin(), all.end(), "132"), asked + 1) << "the next page is asked for";
  EXPECT_FALSE(shown().empty()) << "opponents on the next page";
  EXPECT_EQ(errors(), "");
}

}  // namespace

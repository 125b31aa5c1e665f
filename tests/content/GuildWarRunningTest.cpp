// The guild war on the running program, tapped as a player taps them, against the development server: the
// hub opened as the guild hub's war button opens it, a war declared on a nemesis, the enemy strongholds
// from the server, an attack through the formation into the fight, and the capture shown on return.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/control/Scene.h"
#include "game/handle/BangZhanManager.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "game/view/bangzhan/FightJudianListView.h"
#include "game/view/bangzhan/JudianComponent.h"
#include "game/view/bangzhan/SudiComponent.h"
#include "game/view/bangzhan/SudiView.h"
#include "game/view/bangzhan/WaiwuPanel.h"
#include "game/view/bangzhan/ZhandouView.h"
#include "game/view/components/GameAlert.h"
#include "tests/content/ProgramFixture.h"
// Last: the battle folder's namespace view::game would hide ::game from the headers above.
#include "game/view/game/GameFormation.h"
#include "game/view/game/PVPOver.h"

namespace {

using namespace program_testing;
using GuildWarRunningTest = ProgramTest;

// The guild member of the screens' tests as the guild's president, with the lobby's guilds beside.
devserver::DevServer::Player warLeader() {
  auto player = guildPlayer();
  const rt::Value lobby = sample().data.asObject()->get("guild");
  rt::Object& guild = *player.data.asObject()->get("guild").asObject();
  guild.set("guilds", lobby.asObject()->get("guilds"));
  guild.get("member").asObject()->set("miUserPost", 7);
  return player;
}

TEST_F(GuildWarRunningTest, AWarIsDeclaredOnANemesisAndAStrongholdAttackedThroughTheFight) {
  start(warLeader());
  loginRoad();
  untilRequested(kMailPoll);
  frames(10);
  ASSERT_NE(info().alliance().id(), 0u);

  // What the guild hub's war button does.
  app::AllData::getInstance().sys().asTemp().setBangzhanDataInvalid(true);
  scene::switchModule("view_bangZhan");
  std::shared_ptr<view::bangzhan::WaiwuPanel> hub;
  runUntil([&] { return (hub = onStage<view::bangzhan::WaiwuPanel>()) && hub->zhandou() && hub->zhandou()->parent(); },
           kRoadFrames);
  ASSERT_TRUE(hub && hub->zhandou()) << "the ticket view";
  settled(*hub);

  tapAt(*hub->tabs()[2], 60, 25);
  std::vector<std::shared_ptr<view::bangzhan::SudiComponent>> rows;
  runUntil([&] { return hub->nemeses() && !(rows = hub->nemeses()->rows()).empty(); }, kRoadFrames);
  ASSERT_FALSE(rows.empty()) << "the nemeses";
  const rt::Rectangle attack = rows[0]->attackButton()->getBounds(rows[0].get());
  tapAt(*rows[0], attack.x + attack.width / 2, attack.y + attack.height / 2);
  std::shared_ptr<view::components::GameAlert> confirm;
  runUntil([&] { return static_cast<bool>(confirm = onStage<view::components::GameAlert>()); }, kRoadFrames);
  ASSERT_TRUE(confirm) << "the declaration's confirmation";
  settled(*confirm);
  tapAt(*confirm->button(0), 20, 10);

  runUntil([&] { return hub->enemies() && hub->enemies()->parent() && hub->enemies()->rows().size() == 3; }, kRoadFrames);
  ASSERT_TRUE(hub->enemies() && hub->enemies()->parent()) << "the enemy strongholds";
  EXPECT_TRUE(hub->enemies()->isCounting());
  auto strongholds = hub->enemies()->rows();
  ASSERT_EQ(strongholds.size(), 3u);
  ASSERT_TRUE(strongholds[1]->button());
  settled(*hub);
  const rt::Rectangle b = strongholds[1]->button()->getBounds(strongholds[1].get());
  tapAt(*strongholds[1], b.x + b.width / 2, b.y + b.height / 2);
  std::shared_ptr<view::game::GameFormation> formation;
  runUntil([&] { return static_cast<bool>(formation = onStage<view::game::GameFormation>()); }, kRoadFrames);
  ASSERT_TRUE(formation) << "the formation";
  settled(*formation);
  tapAt(*formation->startButton(), 20, 10);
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
    if (!h || !h->enemies() || !h->enemies()->parent()) return false;
    auto r = h->enemies()->rows();
    return r.size() == 3 && r[1]->stamp() != nullptr;
  }, kRoadFrames);
  hub = onStage<view::bangzhan::WaiwuPanel>();
  ASSERT_TRUE(hub && hub->enemies());
  ASSERT_EQ(hub->enemies()->rows().size(), 3u);
  EXPECT_NE(hub->enemies()->rows()[1]->stamp(), nullptr) << "the captured stronghold";
  EXPECT_EQ(std::count(all.begin(), all.end(), "190"), 1) << "the declaration is sent once";
  EXPECT_EQ(errors(), "");
}

}  // namespace

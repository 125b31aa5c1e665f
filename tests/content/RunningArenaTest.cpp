// The arena and the world boss on the running program, tapped as a player taps them, against the development
// server. A duel: the arena opened from the bottom bar, a challenger picked, the formation's start, the fight
// replayed to the duel result (its comparison and its replay), and back in the arena the rank, the streak,
// the energy and the honour the server now holds; a lost duel's cool-down and the paid duel that skips it;
// the rank reward claimed. A world-boss attack: the screen opened from the home screen's entrance, the fight
// through the formation and the victory screen, and back on the screen the boss's hit points, the own damage
// and place and the cool-down the server now holds; an encourage step and the paid cool-down skip.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/control/BattleFetch.h"
#include "game/handle/WorldBossManager.h"
#include "game/net/combat.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_user.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/components/GameAlert.h"
#include "game/view/home/Index.h"
#include "game/view/mainstage/MenuEnd.h"
#include "game/view/pvp/PVPRoleComponents.h"
#include "game/view/pvp/PvpPanel.h"
#include "game/view/pvp/WuShenTan.h"
#include "game/view/pvp/ZhenRongCompare.h"
#include "game/view/pvp/ZhenRongComponent.h"
#include "game/view/worldboss/HurtPlayerComponent.h"
#include "game/view/worldboss/WorldBossPanel.h"
#include "tests/content/ProgramFixture.h"
#include "tests/support/GameServer.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "tools/devserver/Sample.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/Alert.h"
#include "ui/kit/AlertSkin.h"
#include "ui/language/LanguageManage.h"
// Last: the battle folder's namespace view::game would hide ::game from the headers above.
#include "game/view/game/GameFormation.h"
#include "game/view/game/GameHome.h"
#include "game/view/game/GameOverWin.h"
#include "game/view/game/PVPOver.h"

namespace {

using namespace program_testing;

// The ladder, found by the name the screen gives it.
std::shared_ptr<view::pvp::WuShenTan> arenaOf(const view::pvp::PvpPanel& panel) {
  return view::testing::named<view::pvp::WuShenTan>(panel, "arena");
}
// The sample player raised to `level`: the arena tab opens at 18, the world boss's entrance shows from 30.
devserver::DevServer::Player sampleAt(int level) {
  auto player = sample();
  player.data.asObject()->get("roles").asArray()->get(0).asObject()->set("miUserLv", level);
  objectAt(player.data, "player").set("miLv", level);
  return player;
}
constexpr int kArenaLevel = 20, kWorldBossLevel = 30;

rt::Value arenaOf(devserver::DevServer& server) { return devserver::at(devserver::at(server.sample(), "ranked"), "arena"); }

class RunningRanked : public ProgramTest {
 protected:
  // Logs in at `level` and waits until the home screen stands, slid in.
  void homeAt(int level = kArenaLevel) {
    start(sampleAt(level));
    loginRoad();
    untilRequested(kMailPoll);
    auto strip = named("team1");
    runUntil([&] { return strip && strip->localToGlobal({0, 0}).x >= 0; }, kRoadFrames);
    frames(10);
  }
  // Taps a challenger's row and the formation's start.
  void challenge(const view::pvp::PvpPanel& panel, uint32_t user) {
    auto row = rowOf(panel, user);
    ASSERT_TRUE(row) << "the challenger's row";
    ASSERT_EQ(row->type(), view::pvp::PVPRoleComponents::FIGHT_PLAYER);
    tapAt(*row, 300, 40);
    std::shared_ptr<view::game::GameFormation> formation;
    runUntil([&] { return static_cast<bool>(formation = onStage<view::game::GameFormation>()); }, kRoadFrames);
    ASSERT_TRUE(formation) << "the formation";
    EXPECT_EQ(info().FightType(), 1);
    EXPECT_EQ(app::AllData::getInstance().sys().asTemp().PvPFightID(), user);
    settled(*formation);
    auto startButton = view::testing::named(*formation, "start");
    ASSERT_TRUE(startButton) << "the start button";
    tapAt(*startButton, 20, 10);
  }
  // The fight replayed through the battle screen up to the duel result.
  std::shared_ptr<view::battle::PVPOver> duelResult() {
    std::shared_ptr<view::battle::PVPOver> result;
    bool fought = false;
    runUntil([&] {
      fought = fought || static_cast<bool>(onStage<view::game::GameHome>());
      return (result = onStage<view::battle::PVPOver>()) && result->buttons()[2];
    }, 4 * kRoadFrames);
    EXPECT_TRUE(result) << "the duel result";
    EXPECT_TRUE(fought) << "the battle screen replayed the fight";
    if (result) settled(*result);
    return result;
  }
  std::shared_ptr<view::pvp::PvpPanel> backToArena(const view::battle::PVPOver& result) {
    tapAt(*result.buttons()[2], 20, 10);
    std::shared_ptr<view::pvp::PvpPanel> panel;
    runUntil([&] { return (panel = onStage<view::pvp::PvpPanel>()) && !view::testing::cells<view::pvp::PVPRoleComponents>(*arenaOf(*panel), "arenaList").empty(); }, kRoadFrames);
    EXPECT_TRUE(panel) << "the arena again";
    if (panel) settled(*panel);
    return panel;
  }
  // The home screen stands; the bottom bar's arena tab is tapped until the ladder shows its rows.
  std::shared_ptr<view::pvp::PvpPanel> openArena() {
    auto bar = onStage<view::MenuEnd>();
    EXPECT_TRUE(bar) << "the bottom bar";
    if (!bar) return nullptr;
    tapAt(*bar, view::MenuEnd::kTabSpacing * 2 + view::MenuEnd::kTabSpacing / 2, 60);
    std::shared_ptr<view::pvp::PvpPanel> panel;
    runUntil([&] { return (panel = onStage<view::pvp::PvpPanel>()) && !view::testing::cells<view::pvp::PVPRoleComponents>(*arenaOf(*panel), "arenaList").empty(); }, kRoadFrames);
    EXPECT_TRUE(panel && !view::testing::cells<view::pvp::PVPRoleComponents>(*arenaOf(*panel), "arenaList").empty()) << "the ladder";
    if (!panel) return nullptr;
    settled(*panel);
    return panel;
  }
  // Puts away the notices that stand over the screen (the first one tells of the open rank reward).
  void dismissNotices() {
    while (auto notice = onStage<ui::Alert>())
      if (notice->parent()) notice->parent()->removeChild(notice);
    frames(10);
  }
  // A bitmap text draws the same shared picture as the language pack's text of the same id and values.
  static bool shows(const std::shared_ptr<ui::BitmapText>& label, const std::string& id,
                    const std::vector<rt::Value>& values) {
    if (!label) return false;
    auto made = ui::language().getBitmapField(id, values);
    const bool same = made && made->bitmapData() == label->bitmapData();
    ui::language().removeBitmapText(made);
    return same;
  }
  // The skin of the message box that comes up next.
  std::shared_ptr<ui::AlertSkin> alertSkin() {
    std::shared_ptr<ui::Alert> alert;
    runUntil([&] { return static_cast<bool>(alert = onStage<ui::Alert>()); }, kRoadFrames);
    if (!alert) return nullptr;
    settled(*alert);
    return std::dynamic_pointer_cast<ui::AlertSkin>(alert->skin());
  }
  std::shared_ptr<view::pvp::PVPRoleComponents> rowOf(const view::pvp::PvpPanel& panel, uint32_t user) {
    for (const auto& r : view::testing::cells<view::pvp::PVPRoleComponents>(*arenaOf(panel), "arenaList"))
      if (r->data().userID() == user) return r;
    return nullptr;
  }
};

TEST_F(RunningRanked, ArenaDuelAChallengerIsFoughtThroughTheBattleAndTheArenaShowsTheServersNewStanding) {
  homeAt();
  const int32_t energyBefore = info().user().energy();
  const int32_t honourBefore = info().user().honor();

  auto panel = openArena();
  ASSERT_TRUE(panel);
  runUntil([&] { return static_cast<bool>(onStage<ui::Alert>()); }, 60);
  dismissNotices();
  EXPECT_EQ(info().userPVPData().rank(), 12u);
  EXPECT_EQ(info().userPVPData().winningStreak(), 2u);

  // The challenger ranked 9th: a win takes his rank.
  constexpr uint32_t kChallenger = 30011;
  challenge(*panel, kChallenger);
  auto result = duelResult();
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->victory());
  EXPECT_EQ(result->opponentName(), "青衫客");
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "83"), 1) << "the duel is sent once";

  // The result's comparison shows the opponent's army the duel brought, without asking for it.
  tapAt(*result->buttons()[1], 20, 10);
  std::shared_ptr<view::pvp::ZhenRongCompare> compare;
  runUntil([&] { return static_cast<bool>(compare = onStage<view::pvp::ZhenRongCompare>()); }, kRoadFrames);
  ASSERT_TRUE(compare) << "the comparison";
  settled(*compare);
  EXPECT_FALSE(view::testing::cells<view::pvp::ZhenRongComponent>(*compare, "ownColumn").empty());
  EXPECT_FALSE(view::testing::cells<view::pvp::ZhenRongComponent>(*compare, "otherColumn").empty());
  all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "110"), 0) << "the army came with the duel";
  auto back = compare->getChildByName("back");
  ASSERT_TRUE(back);
  tapAt(*back, 10, 10);
  runUntil([&] { return !compare->parent(); }, kRoadFrames);
  EXPECT_FALSE(compare->parent()) << "the comparison closed over the result";
  ASSERT_TRUE(result->parent());

  // The replay plays the same fight again and credits nothing again.
  const int32_t honourWon = info().user().honor();
  EXPECT_GT(honourWon, honourBefore);
  tapAt(*result->buttons()[0], 20, 10);
  runUntil([&] { return !result->parent(); }, kRoadFrames);
  result = duelResult();
  ASSERT_TRUE(result) << "the replay's result";
  EXPECT_TRUE(result->victory());
  EXPECT_EQ(result->opponentName(), "青衫客");
  EXPECT_EQ(info().user().honor(), honourWon) << "a replay credits nothing";
  all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "83"), 1) << "a replay asks for nothing";

  // Back in the arena, which fetches the ladder again: the server's new rank and streak.
  panel = backToArena(*result);
  ASSERT_TRUE(panel);
  runUntil([&] { return info().userPVPData().rank() == 9; }, kRoadFrames);
  dismissNotices();
  const rt::Value arena = arenaOf(*server_);
  const uint32_t serverRank = devserver::at(devserver::at(arena, "self"), "miRank").toUint32();
  EXPECT_EQ(serverRank, 8u) << "the server's 0-based rank";
  EXPECT_EQ(info().userPVPData().rank(), serverRank + 1);
  EXPECT_EQ(info().userPVPData().winningStreak(), 3u);
  EXPECT_TRUE(shows(view::testing::named<ui::BitmapText>(*arenaOf(*panel), "ownRank"), "PVP00128", {rt::Value(9.0)})) << "the rank shown";
  EXPECT_TRUE(shows(view::testing::named<ui::BitmapText>(*arenaOf(*panel), "streak"), "PVP00029", {rt::Value(3.0)})) << "the streak shown";
  auto beaten = rowOf(*panel, kChallenger);
  ASSERT_TRUE(beaten);
  EXPECT_EQ(beaten->data().rank(), 12u) << "the beaten challenger takes the old rank";

  const rt::Value player = devserver::at(server_->sample(), "player");
  EXPECT_EQ(info().user().energy(), devserver::at(player, "miEnergy").toInt32());
  EXPECT_LT(info().user().energy(), energyBefore) << "the duel costs energy";
  EXPECT_EQ(info().user().honor(), devserver::at(player, "miHonour").toInt32());
  EXPECT_GT(info().user().honor(), honourBefore) << "the duel's honour is credited";
  all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "81"), 2) << "the ladder before and after";
  EXPECT_EQ(errors(), "");
}

// A campaign fight the server resolved before the duel, for a line-up the player has changed since (the
// leader alone in slot 5): the duel's round download brings none of its rounds, so the replay is the duel's
// alone and names no empty slot.
TEST_F(RunningRanked, ArenaDuelAfterACampaignFightReplaysTheDuelAlone) {
  homeAt();
  stopPump();
  game::net::CS_PACK_PLAYER_START_COMBAT_RQ1 campaign;
  campaign.miInstID = 101;
  campaign.miPosCount = 9;
  *campaign.moPosSet = {0, 0, 0, 0, 0, 50001, 0, 0, 0};
  const auto sent = campaign.getByte();
  ASSERT_TRUE(sent.ok());
  const auto answered = server_->handle(
      99, game::net::testing::encodeFrame(
              {static_cast<uint16_t>(campaign.ID), 0, 0, server_->user(), sent.value()->bytes()}));
  ASSERT_FALSE(answered.empty()) << "the campaign fight was resolved";
  startPump();

  auto panel = openArena();
  ASSERT_TRUE(panel);
  runUntil([&] { return static_cast<bool>(onStage<ui::Alert>()); }, 60);
  dismissNotices();
  challenge(*panel, 30011);
  auto result = duelResult();
  ASSERT_TRUE(result);
  const auto battle = game::control::publishedBattle();
  ASSERT_TRUE(battle);
  ASSERT_TRUE(server_->wholeFightRounds().has_value());
  EXPECT_EQ(battle->round.size(), *server_->wholeFightRounds()) << "the duel's own rounds";
  EXPECT_EQ(errors(), "");
}

TEST_F(RunningRanked, ArenaRankRewardIsClaimedOnceAndKeptByTheServer) {
  homeAt();
  EXPECT_TRUE(info().user().PVPRewarded()) << "the login tells of the waiting reward";
  const double silver = info().user().gold();
  size_t cardsBefore = 0;
  for (const auto& card : info().roleCard().getAll()) cardsBefore += card.planId() == 1010;
  auto panel = openArena();
  ASSERT_TRUE(panel);
  runUntil([&] { return static_cast<bool>(onStage<ui::Alert>()); }, 60);
  dismissNotices();
  auto rewardText = view::testing::named(*arenaOf(*panel), "rewardText");
  ASSERT_TRUE(rewardText) << "the reward strip's text";
  EXPECT_NE(view::testing::textOf(*rewardText).find(ui::language().getString("310010")), std::string::npos)
      << "the strip names the gift of the 12th: " << view::testing::textOf(*rewardText);
  auto button = view::testing::named(*arenaOf(*panel), "rewardButton");
  ASSERT_TRUE(button && button->parent()) << "the reward button";
  tapMiddle(*button);
  runUntil([&] { return info().userPVPData().awarded() == 1; }, kRoadFrames);
  EXPECT_EQ(info().userPVPData().awarded(), 1u);
  EXPECT_FALSE(info().user().PVPRewarded());
  EXPECT_FALSE(view::testing::named(*arenaOf(*panel), "rewardButton")) << "the button goes";
  frames(60);
  dismissNotices();
  const rt::Value player = devserver::at(server_->sample(), "player");
  // The rank's gift as the strip named it (the 12th: the card 1010), held alike by the client and the server.
  EXPECT_EQ(info().user().gold(), silver) << "no silver the strip did not name";
  EXPECT_EQ(info().user().gold(), devserver::at(player, "miGold").toNumber());
  size_t held = 0, stored = 0;
  for (const auto& card : info().roleCard().getAll()) held += card.planId() == 1010;
  const rt::Array& cards = devserver::arrayAt(server_->sample(), "cards");
  for (size_t i = 0; i < cards.size(); ++i) stored += devserver::at(cards.get(i), "miCardTypeID").toUint32() == 1010;
  EXPECT_EQ(held, stored);
  EXPECT_EQ(held, cardsBefore + 1) << "the gift's card";
  EXPECT_EQ(devserver::at(devserver::at(arenaOf(*server_), "self"), "mbAwarded").toUint32(), 1u);
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "114"), 1) << "claimed once";
  EXPECT_EQ(errors(), "");
}

TEST_F(RunningRanked, ArenaDuelALostDuelStartsTheCoolDownAndThePaidDuelSkipsIt) {
  homeAt();
  auto panel = openArena();
  ASSERT_TRUE(panel);
  runUntil([&] { return static_cast<bool>(onStage<ui::Alert>()); }, 60);
  dismissNotices();
  ASSERT_TRUE(view::testing::named<rt::TextField>(*arenaOf(*panel), "coolDown"));
  EXPECT_EQ(view::testing::named<rt::TextField>(*arenaOf(*panel), "coolDown")->text(), "") << "never lost: no count-down";

  // The sample's strong challenger wins.
  challenge(*panel, 30012);
  auto result = duelResult();
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->victory());
  EXPECT_EQ(result->opponentName(), "浪子");
  panel = backToArena(*result);
  ASSERT_TRUE(panel);
  frames(40);
  EXPECT_NE(view::testing::named<rt::TextField>(*arenaOf(*panel), "coolDown")->text(), "") << "the cool-down counts down";
  EXPECT_EQ(info().userPVPData().winningStreak(), 0u);
  EXPECT_EQ(info().userPVPData().rank(), 12u);
  EXPECT_TRUE(shows(view::testing::named<ui::BitmapText>(*arenaOf(*panel), "streak"), "PVP00029", {rt::Value(0.0)})) << "the streak ended";

  // During the cool-down the formation offers the paid duel; agreeing fights it.
  const double ingots = info().user().rmb();
  challenge(*panel, 30011);
  std::shared_ptr<view::components::GameAlert> offer;
  runUntil([&] { return static_cast<bool>(offer = onStage<view::components::GameAlert>()); }, kRoadFrames);
  ASSERT_TRUE(offer) << "the paid duel's offer";
  settled(*offer);
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "83"), 1) << "no ordinary duel during the cool-down";
  tapMiddle(*offer->button(0));
  result = duelResult();
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->victory());
  const rt::Value player = devserver::at(server_->sample(), "player");
  EXPECT_EQ(info().user().rmb(), ingots - 10);
  EXPECT_EQ(info().user().rmb(), devserver::at(player, "miMoney").toNumber());
  panel = backToArena(*result);
  ASSERT_TRUE(panel);
  runUntil([&] { return info().userPVPData().rank() == 9; }, kRoadFrames);
  dismissNotices();
  EXPECT_EQ(info().userPVPData().rank(), 9u);
  EXPECT_EQ(info().userPVPData().winningStreak(), 1u);
  frames(40);
  EXPECT_EQ(view::testing::named<rt::TextField>(*arenaOf(*panel), "coolDown")->text(), "") << "the win ended the cool-down";
  all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "83"), 2) << "the lost duel and the paid one";
  EXPECT_EQ(errors(), "");
}

TEST_F(RunningRanked, WorldBossAttackFromTheHomeEntranceThroughTheFightShowsTheServersNewBossState) {
  homeAt(kWorldBossLevel);
  std::shared_ptr<view::home::Index> home;
  std::shared_ptr<rt::DisplayObject> entrance;
  runUntil([&] { return (home = onStage<view::home::Index>()) && (entrance = view::testing::named(*home, "worldBoss")); }, kRoadFrames);
  ASSERT_TRUE(home && entrance) << "the world boss's entrance";
  settled(*home);
  tapMiddle(*entrance);
  std::shared_ptr<view::worldboss::WorldBossPanel> boss;
  auto hasRanking = [&] { return (boss = onStage<view::worldboss::WorldBossPanel>()) && !view::testing::cells<view::worldboss::HurtPlayerComponent>(*boss, "ranking").empty(); };
  runUntil(hasRanking, kRoadFrames);
  ASSERT_TRUE(boss && !view::testing::cells<view::worldboss::HurtPlayerComponent>(*boss, "ranking").empty()) << "the boss and its ranking";
  settled(*boss);
  const rt::Value serverBoss = devserver::at(server_->sample(), "worldBoss");
  EXPECT_EQ(boss->gate(), devserver::at(serverBoss, "gate").toUint32());
  const int64_t hpBefore = devserver::wholeNumber(devserver::at(serverBoss, "hp"));
  EXPECT_EQ(view::testing::cells<view::worldboss::HurtPlayerComponent>(*boss, "ranking")[0]->kind(), view::worldboss::HurtPlayerComponent::OWN);
  EXPECT_EQ(view::testing::cells<view::worldboss::HurtPlayerComponent>(*boss, "ranking")[0]->place(), 0u) << "not yet in the ranking";
  EXPECT_FALSE(boss->coolDownRunning());
  const int32_t powerBefore = info().user().power();

  ASSERT_TRUE(view::testing::named<view::components::DisplayButton>(*boss, "fight") && view::testing::named<view::components::DisplayButton>(*boss, "fight")->enabled());
  tapMiddle(*view::testing::named<view::components::DisplayButton>(*boss, "fight"));
  std::shared_ptr<view::game::GameFormation> formation;
  runUntil([&] { return static_cast<bool>(formation = onStage<view::game::GameFormation>()); }, kRoadFrames);
  ASSERT_TRUE(formation) << "the formation";
  EXPECT_EQ(info().FightType(), 3);
  settled(*formation);
  auto startButton = view::testing::named(*formation, "start");
  ASSERT_TRUE(startButton) << "the start button";
  tapAt(*startButton, 20, 10);

  // The fight replays through the battle screen and ends on the victory screen, whose exit leads back.
  std::shared_ptr<view::battle::GameOverWin> won;
  bool fought = false;
  runUntil([&] {
    fought = fought || static_cast<bool>(onStage<view::game::GameHome>());
    return (won = onStage<view::battle::GameOverWin>()) && won->exitButton() && won->exitButton()->parent();
  }, 4 * kRoadFrames);
  ASSERT_TRUE(won) << "the victory screen";
  EXPECT_TRUE(fought) << "the battle screen replayed the fight";
  // The fight's top bar counted the goods the victory drops, as the victory shows them.
  const auto battleData = ::game::control::publishedBattle();
  ASSERT_TRUE(battleData && battleData->award);
  EXPECT_EQ(info().game().dropOther(), battleData->award->moPropsList->size());
  EXPECT_EQ(info().game().dropOther(), 1u);
  EXPECT_EQ(info().game().dropCard(), battleData->award->moCardList->size());
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "216"), 1) << "the attack is sent once";
  settled(*won);
  frames(120);
  tapMiddle(*won->exitButton());

  // Back on the boss screen, which asks for the boss again: the server's hit points, damage and cool-down.
  runUntil([&] {
    return hasRanking() && view::testing::cells<view::worldboss::HurtPlayerComponent>(*boss, "ranking")[0]->place() != 0 && boss->coolDownRunning();
  }, kRoadFrames);
  ASSERT_TRUE(boss) << "the boss screen again";
  settled(*boss);
  const int64_t hpAfter = devserver::wholeNumber(devserver::at(serverBoss, "hp"));
  EXPECT_LT(hpAfter, hpBefore) << "the attack struck the boss";
  auto info214 = handle::WorldBossManager::bossInfo();
  ASSERT_TRUE(info214);
  EXPECT_EQ(info214->miBosCurHP, hpAfter);
  EXPECT_EQ(info214->miTotalDamage, hpBefore - hpAfter);
  // The ranking by damage: the sample's four others, the player 4th with his one strike.
  // The ranking ends above the bottom bar: the own line on top, the server's five entries behind it.
  const auto rows = view::testing::cells<view::worldboss::HurtPlayerComponent>(*boss, "ranking");
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0]->place(), 4u);
  ASSERT_EQ(info214->moBossInstRankData->size(), 5u);
  EXPECT_EQ((*info214->moBossInstRankData)[3]->miUserID, info().user().id());
  EXPECT_TRUE(boss->coolDownRunning()) << "the server's cool-down after a fight";
  EXPECT_TRUE(view::testing::named(*boss, "coolDown")) << "the cool-down's text";
  EXPECT_EQ(info().user().power(), devserver::at(devserver::at(server_->sample(), "player"), "miSpirit").toInt32());
  EXPECT_LT(info().user().power(), powerBefore) << "the fight costs power";
  all = requests();
  EXPECT_GE(std::count(all.begin(), all.end(), "214"), 2) << "the boss before and after";
  EXPECT_EQ(errors(), "");
}

TEST_F(RunningRanked, WorldBossStepIsBoughtAndTheCoolDownSkippedForIngots) {
  // The player fought the boss a moment ago: its cool-down runs.
  auto player = sampleAt(kWorldBossLevel);
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  objectAt(player.data, "worldBoss").set("lastFight", static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
  start(std::move(player));
  loginRoad();
  untilRequested(kMailPoll);
  std::shared_ptr<view::home::Index> home;
  std::shared_ptr<rt::DisplayObject> entrance;
  runUntil([&] { return (home = onStage<view::home::Index>()) && (entrance = view::testing::named(*home, "worldBoss")); }, kRoadFrames);
  ASSERT_TRUE(home && entrance) << "the world boss's entrance";
  settled(*home);
  tapMiddle(*entrance);
  std::shared_ptr<view::worldboss::WorldBossPanel> boss;
  runUntil([&] { return (boss = onStage<view::worldboss::WorldBossPanel>()) && !view::testing::cells<view::worldboss::HurtPlayerComponent>(*boss, "ranking").empty(); }, kRoadFrames);
  ASSERT_TRUE(boss && !view::testing::cells<view::worldboss::HurtPlayerComponent>(*boss, "ranking").empty()) << "the boss";
  settled(*boss);
  EXPECT_TRUE(boss->coolDownRunning());
  const rt::Value serverPlayer = devserver::at(server_->sample(), "player");
  const rt::Value serverBoss = devserver::at(server_->sample(), "worldBoss");

  // One encourage step, paid in honour.
  const int32_t honour = info().user().honor();
  tapMiddle(*view::testing::named<view::components::DisplayButton>(*boss, "encourage"));
  auto offer = alertSkin();
  ASSERT_TRUE(offer && offer->btYes() && offer->btYes()->parent()) << "the step's offer";
  tapMiddle(*offer->btYes());
  runUntil([&] { return devserver::wholeNumber(devserver::at(serverBoss, "steps")) == 1 && info().user().honor() != honour; },
           kRoadFrames);
  EXPECT_EQ(handle::WorldBossManager::bossInfo()->miBufferTimes, 1);
  EXPECT_EQ(info().user().honor(), honour - 20) << "the content's step price";
  EXPECT_EQ(info().user().honor(), devserver::at(serverPlayer, "miHonour").toInt32());

  // During the cool-down the fight button offers the 30-ingot skip; paying fights at once.
  const double ingots = info().user().rmb();
  tapMiddle(*view::testing::named<view::components::DisplayButton>(*boss, "fight"));
  auto skip = alertSkin();
  ASSERT_TRUE(skip && skip->btYes() && skip->btYes()->parent()) << "the paid skip's offer";
  tapMiddle(*skip->btYes());
  std::shared_ptr<view::game::GameFormation> formation;
  runUntil([&] { return static_cast<bool>(formation = onStage<view::game::GameFormation>()); }, kRoadFrames);
  ASSERT_TRUE(formation) << "the formation";
  settled(*formation);
  auto startButton = view::testing::named(*formation, "start");
  ASSERT_TRUE(startButton) << "the start button";
  tapAt(*startButton, 20, 10);
  std::shared_ptr<view::battle::GameOverWin> won;
  runUntil([&] { return (won = onStage<view::battle::GameOverWin>()) && won->exitButton() && won->exitButton()->parent(); },
           4 * kRoadFrames);
  ASSERT_TRUE(won) << "the victory screen";
  EXPECT_EQ(info().user().rmb(), ingots - 30);
  EXPECT_EQ(info().user().rmb(), devserver::at(serverPlayer, "miMoney").toNumber());
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "216"), 1) << "the paid start is sent once";
  EXPECT_EQ(errors(), "");
}

}  // namespace

// Card strengthening on the running program against the development server: the home screen's
// strengthening building opens the hub, a row opens the card's window, the main button makes the automatic
// choice and strengthens; the success plays through its movies and the window shows the card at the
// level the server gave it.

#include "tests/content/ProgramFixture.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "game/app/AllData.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/home/HomeBt.h"
#include "tools/devserver/Sample.h"
#include "game/view/home/Index.h"
#include "game/view/cards/CardImages.h"
#include "game/view/strengthen/RoleCardStrengthenPanel.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/strengthen/SimpleRoleCard.h"
#include "game/view/strengthen/StrengthenPanel.h"
#include "tests/support/Widgets.h"

namespace {

// The materials the six slots show, by their cards' ids.
std::vector<uint32_t> materialsShown(const view::strengthen::RoleCardStrengthenPanel& w) {
  std::vector<uint32_t> ids;
  for (int i = 0; i < 6; ++i)
    if (auto icon = view::testing::named(w, "slot" + std::to_string(i)))
      if (auto* card = dynamic_cast<view::cards::ICardImage*>(icon.get())) ids.push_back(card->values().serverId);
  return ids;
}

using namespace program_testing;
using RunningStrengthenTest = ProgramTest;
using view::strengthen::RoleCardStrengthenPanel;
using view::strengthen::SimpleRoleCard;
using view::strengthen::StrengthenPanel;

std::optional<model::InfoRoleCardModel> cardOf(uint32_t id) {
  return app::AllData::getInstance().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)));
}
uint32_t levelOf(uint32_t id) {
  const auto card = cardOf(id);
  return card ? card->level() : 0;
}

TEST_F(RunningStrengthenTest, StrengtheningACardFromHomePlaysTheSuccessAndShowsItsNewLevel) {
  homeStanding();
  std::shared_ptr<view::home::Index> home;
  runUntil([&] { return static_cast<bool>(home = onStage<view::home::Index>()); }, kRoadFrames);
  ASSERT_TRUE(home && home->building(5));
  settled(*home);
  tapMiddle(*home->building(5));
  std::shared_ptr<StrengthenPanel> hub;
  std::shared_ptr<SimpleRoleCard> row;
  runUntil([&] {
    if (!(hub = onStage<StrengthenPanel>())) return false;
    row = view::testing::cellWhere<SimpleRoleCard>(*hub, "list", [](const SimpleRoleCard& r) { return r.serverId() != 0; });
    return static_cast<bool>(row);
  }, kRoadFrames);
  ASSERT_TRUE(hub && row) << "the hub's role list";
  settled(*hub);
  const uint32_t mainId = row->serverId();
  // Right of the portrait: the card's window.
  tapAt(*row, view::strengthen::kPortraitTo + 100, SimpleRoleCard::kHeight / 2);
  std::shared_ptr<RoleCardStrengthenPanel> window;
  runUntil([&] { return static_cast<bool>(window = onStage<RoleCardStrengthenPanel>()); }, kRoadFrames);
  ASSERT_TRUE(window) << "the role strengthening window";
  settled(*window);
  EXPECT_EQ(app::AllData::getInstance().sys().asTemp().StrengthenRoleCardId(), mainId);

  auto mainButton = view::testing::named<view::components::DisplayButton>(*window, "main");
  ASSERT_TRUE(mainButton) << "the window's button";
  tapMiddle(*mainButton);  // the automatic choice
  const std::vector<uint32_t> chosen = materialsShown(*window);
  ASSERT_FALSE(chosen.empty()) << "the sample has cards to feed";
  const uint32_t skillBefore = cardOf(mainId)->activeSkillLv();
  const auto preview = window->preview();
  ASSERT_GT(preview.previewLevel, preview.level) << "the materials raise the card";
  const double silver = info().user().gold();
  tapMiddle(*mainButton);  // strengthen

  // The show runs on the program's clock with the packed movies: fireballs, the flame, the bar's shine
  // and the skill level's burst (the server gives a skill level a strengthening).
  bool fireball = false, flame = false, shine = false, burst = false, played = false;
  runUntil([&] {
    fireball = fireball || named("fireballEff");
    flame = flame || named("flameEff");
    shine = shine || named("shineEff");
    burst = burst || named("lvEff");
    played = played || window->playing();
    return played && !window->playing();
  }, kRoadFrames);
  EXPECT_TRUE(played) << "the success plays";
  EXPECT_TRUE(fireball);
  EXPECT_TRUE(flame);
  EXPECT_TRUE(shine);
  ASSERT_FALSE(window->playing());
  runUntil([&] { return burst = burst || named("lvEff"); }, 60);
  EXPECT_TRUE(burst);
  frames(60);  // the pulses end

  // The server reckons with the client's tables: the card stands at the level the window previewed, with the
  // values it previewed (give or take the rounding of the card's own recomputation).
  const uint32_t after = preview.previewLevel;
  EXPECT_EQ(levelOf(mainId), after);
  EXPECT_GT(cardOf(mainId)->health(), preview.now.health);
  EXPECT_NEAR(cardOf(mainId)->health(), preview.next.health, 1);
  EXPECT_NEAR(cardOf(mainId)->attack(), preview.next.attack, 1);
  EXPECT_EQ(window->preview().level, after) << "the window shows the new level";
  EXPECT_EQ(window->preview().skillLevel, skillBefore + 1);
  EXPECT_TRUE(window->canClick());
  EXPECT_TRUE(materialsShown(*window).empty());
  for (uint32_t m : chosen) EXPECT_EQ(levelOf(m), 0u) << "material " << m << " is gone";
  EXPECT_LT(info().user().gold(), silver);
  EXPECT_DOUBLE_EQ(info().user().gold(), devserver::at(devserver::at(server_->sample(), "player"), "miGold").toNumber()) << "the client and the server charge the same price";
  EXPECT_EQ(app::AllData::getInstance().sys().asTemp().LastStrengthenRoleCardId(), mainId);
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "11"), 1) << "sent once";

  // Back on the hub, the strengthened card is listed first and its materials are not listed.
  auto back = named("back");
  ASSERT_TRUE(back) << "the window's return button";
  tapMiddle(*back);
  std::shared_ptr<SimpleRoleCard> first;
  runUntil([&] {
    first = nullptr;
    if (onStage<RoleCardStrengthenPanel>() || !(hub = onStage<StrengthenPanel>())) return false;
    first = view::testing::cellWhere<SimpleRoleCard>(*hub, "list", [](const SimpleRoleCard& r) { return r.serverId() != 0; });
    return static_cast<bool>(first);
  }, kRoadFrames);
  ASSERT_TRUE(first) << "the hub's role list again";
  EXPECT_EQ(first->serverId(), mainId) << "the strengthened card is listed first";
  for (const auto& r : view::testing::cells<SimpleRoleCard>(*hub, "list"))
    for (uint32_t m : chosen) EXPECT_NE(r->serverId(), m) << "material " << m << " is not listed";
  EXPECT_EQ(errors(), "");
}

}  // namespace

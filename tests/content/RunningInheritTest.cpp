// Card inheritance and card-bag room on the running program, tapped as a player taps them from the home
// screen, against the development server, which keeps what they change.

#include "tests/content/ProgramFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/handle/BagNumCount.h"
#include "game/model/info_arena.h"
#include "game/view/chuancheng/ChuanchengFukaPanel.h"
#include "game/view/chuancheng/ChuanchengMaterialCard.h"
#include "game/view/chuancheng/ChuanchengPanel.h"
#include "game/view/components/DisplayIcoButton.h"
#include "game/view/components/GameAlert.h"
#include "game/view/components/RoleCardNumOut.h"
#include "game/view/evolution/ChuanchengRoleCard.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/evolution/EvolutionPanel.h"
#include "game/view/fragment/FragmentComponent.h"
#include "game/view/fragment/FragmentPanel.h"
#include "game/view/home/Index.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace {

using namespace program_testing;

// The sample's main card (type 1023, quality 4, level 7, in the line-up) and the one card of its quality
// outside the line-up (type 1027, level 11).
constexpr uint32_t kMain = 50003, kMaterial = 50007;
// The home screen's evolution and fragment buildings.
constexpr int kEvolutionBuilding = 4, kFragmentBuilding = 7;

class RunningInheritTest : public ProgramTest {
 protected:
  void homeStandingAs(devserver::DevServer::Player player) {
    start(std::move(player));
    loginRoad();
    untilRequested(kMailPoll);
    auto strip = named("team1");
    runUntil([&] { return strip && strip->localToGlobal({0, 0}).x >= 0; }, kRoadFrames);
    frames(10);
  }
  template <typename T>
  std::shared_ptr<T> until(const std::function<bool(const T&)>& test = {}) {
    std::shared_ptr<T> found;
    runUntil([&] { return static_cast<bool>(found = onStage<T>(test)); }, kRoadFrames);
    return found;
  }
  // The game alert shown last.
  std::shared_ptr<view::components::GameAlert> topAlert() {
    std::shared_ptr<view::components::GameAlert> found;
    std::function<void(const rt::DisplayObjectContainer&)> walk = [&](const rt::DisplayObjectContainer& c) {
      for (int i = 0; i < c.numChildren(); ++i) {
        auto child = c.getChildAt(i);
        if (auto a = std::dynamic_pointer_cast<view::components::GameAlert>(child); a && a->stage()) found = a;
        if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child)) walk(*inner);
      }
    };
    walk(shell_->stage());
    return found;
  }
  // The row of the screen's list that shows `id` now.
  template <typename Row>
  static std::shared_ptr<Row> rowOf(const rt::DisplayObjectContainer& screen, uint32_t id) {
    return view::testing::cellWhere<Row>(screen, "list", [id](const Row& r) { return r.serverId() == id; });
  }
  static size_t owned(uint32_t type) {
    size_t n = 0;
    for (const auto& c : info().roleCard().getAll()) n += c.planId() == type;
    return n;
  }
  static std::optional<model::InfoRoleCardModel> card(uint32_t id) {
    return info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)));
  }
  size_t sent(const std::string& id) {
    auto all = requests();
    return static_cast<size_t>(std::count(all.begin(), all.end(), id));
  }
};

// The evolution building's inheritance tab offers the main card; the slot's plus sign opens the picker, which
// offers the material card; the window previews the higher level, asks (the stage does not change) and sends
// once. The success plays its effect in full, the model takes the new card and the silver, the window's
// before column shows the new level, and the next login brings the same back from the server.
TEST_F(RunningInheritTest, ACardInheritedFromTheEvolutionScreenTakesTheMaterialsLevel) {
  homeStandingAs(sample());
  auto home = onStage<view::home::Index>();
  ASSERT_TRUE(home && home->building(kEvolutionBuilding));
  tapMiddle(*home->building(kEvolutionBuilding));
  auto evolution = until<view::evolution::EvolutionPanel>();
  ASSERT_TRUE(evolution) << "the evolution screen";
  auto inheritTab = view::testing::named(*evolution, view::evolution::keys::kTextTabInherit);
  ASSERT_TRUE(inheritTab) << "the inheritance tab";
  settled(*evolution);
  tapMiddle(*inheritTab);
  frames(5);
  auto mainRow = rowOf<view::evolution::ChuanchengRoleCard>(*evolution, kMain);
  ASSERT_TRUE(mainRow) << "the main card's row of the inheritance tab";
  tapAt(*mainRow, 400, view::chuancheng::ChuanchengMaterialCard::kHeight / 2);
  auto panel = until<view::chuancheng::ChuanchengPanel>();
  ASSERT_TRUE(panel) << "the inheritance window";
  settled(*panel);
  EXPECT_EQ(info().chuancheng().main_server_id(), static_cast<int32_t>(kMain));
  EXPECT_EQ(info().chuancheng().state(), 1);

  auto plus = view::testing::named(*panel, "plus");
  ASSERT_TRUE(plus) << "the slot's plus sign";
  tapMiddle(*plus);
  auto picker = until<view::chuancheng::ChuanchengFukaPanel>();
  ASSERT_TRUE(picker) << "the material picker";
  settled(*picker);
  auto materialRow = rowOf<view::chuancheng::ChuanchengMaterialCard>(*picker, kMaterial);
  ASSERT_TRUE(materialRow) << "the material card's row";
  tapAt(*materialRow, 400, view::chuancheng::ChuanchengMaterialCard::kHeight / 2);
  runUntil([&] { return panel->stage() && view::testing::named(*panel, "materialIcon"); }, kRoadFrames);
  ASSERT_TRUE(view::testing::named(*panel, "materialIcon")) << "the window again, with the material card";
  settled(*panel);
  EXPECT_EQ(info().chuancheng().state(), 2);
  EXPECT_EQ(panel->price(), 1000u);
  EXPECT_EQ(panel->preview().level, 11u);
  EXPECT_EQ(panel->afterTexts(), 4u);
  // The previewed level reads as large as the level it replaces, in the changed colour.
  auto before = std::dynamic_pointer_cast<ui::BitmapText>(named("levelBefore"));
  auto after = std::dynamic_pointer_cast<ui::BitmapText>(named("levelAfter"));
  ASSERT_TRUE(before && after);
  EXPECT_NEAR(after->height(), before->height(), 2) << "the after column's level is " << after->height() << " high";

  const double gold = info().user().gold();
  auto inherit = view::testing::named<view::components::DisplayIcoButton>(*panel, "inherit");
  ASSERT_TRUE(inherit) << "the inherit button";
  tapMiddle(*inherit);
  frames(5);
  auto ask = topAlert();
  ASSERT_TRUE(ask) << "the question of an unchanged stage";
  tapMiddle(*ask->button(0));
  bool effect = false;
  runUntil([&] {
    effect = effect || panel->effectPlaying();
    return !card(kMaterial);
  }, kRoadFrames);
  ASSERT_FALSE(card(kMaterial)) << "the material card is consumed";
  effect = effect || panel->effectPlaying();
  EXPECT_TRUE(effect) << "the success effect plays";
  runUntil([&] { return !panel->effectPlaying(); }, kRoadFrames);
  EXPECT_EQ(card(kMain)->level(), 11u);
  EXPECT_EQ(info().user().gold(), gold - 1000);
  EXPECT_EQ(info().chuancheng().state(), 1);
  EXPECT_EQ(info().chuancheng().material_server_id(), 0);
  EXPECT_EQ(panel->price(), 0u);
  EXPECT_EQ(panel->afterTexts(), 0u);
  // The before column now shows level 11: the same drawing as the level text of 11.
  auto level = std::dynamic_pointer_cast<ui::BitmapText>(named("levelBefore"));
  ASSERT_TRUE(level);
  auto eleven = ui::language().getBitmapField("GGC00005", {rt::Value(11.0)});
  ASSERT_TRUE(eleven);
  EXPECT_EQ(level->bitmapData(), eleven->bitmapData());
  ui::language().removeBitmapText(eleven);
  frames(30);
  EXPECT_EQ(sent("126"), 1u) << "sent once";

  frame::g::event().runEventBridge("场景.弹出窗口", "view_loginview");
  loginRoad();
  EXPECT_FALSE(card(kMaterial));
  ASSERT_TRUE(card(kMain));
  EXPECT_EQ(card(kMain)->level(), 11u);
  EXPECT_EQ(info().user().gold(), gold - 1000);
  EXPECT_EQ(errors(), "");
}

// A full card bag on the fragment screen: a composable row opens the bag-full notice, whose first button
// offers room; buying it charges the ingots once, and the same row then composes its card. The server
// keeps the purchase for the next login.
TEST_F(RunningInheritTest, BagRoomBoughtFromAFullBagLetsAFragmentStackCompose) {
  // The sample with as many cards as its bag holds (level 12 and the second official rank: 36 + 5), with the
  // evolution's extra card that joins them at the login.
  auto player = sample();
  auto& cards = *player.data.asObject()->get("cards").asArray();
  const rt::Array* extra = objectAt(player.data, "evolution").get("cards").asArray();
  const size_t joining = extra ? extra->size() : 0;
  for (uint32_t id = 52001; cards.size() + joining < 41; ++id)
    cards.push(rt::Value(rt::Object::create({{"miCardTypeID", 1001.0},
                                             {"miCardID", static_cast<double>(id)},
                                             {"miCardLv", 1.0},
                                             {"miCardExp", 0.0},
                                             {"moCardProtect", 0.0},
                                             {"moEquipIDList", rt::Value(rt::Array::create())},
                                             {"moSkillIDList", rt::Value(rt::Array::create())},
                                             {"moArmySkillID", 0.0},
                                             {"moLearnArmySkillID", 0.0},
                                             {"miAdvSkillLv", 0.0},
                                             {"moCardCambatBaseInfo", rt::Value(rt::Object::create())}})));
  homeStandingAs(std::move(player));
  const uint32_t room = handle::BagNumCount::cardBagNumSum();
  ASSERT_EQ(info().roleCard().getAll().size(), room) << "the bag is full";

  auto home = onStage<view::home::Index>();
  ASSERT_TRUE(home && home->building(kFragmentBuilding));
  tapMiddle(*home->building(kFragmentBuilding));
  auto fragments = until<view::fragment::FragmentPanel>();
  ASSERT_TRUE(fragments) << "the fragment screen";
  settled(*fragments);
  // The best composable stack stands first: 16 of 20 with the universal fragments, making a 1023.
  auto firstRow = [&] {
    const auto shown = view::testing::cells<view::fragment::FragmentComponent>(*fragments, "list");
    return shown.empty() ? nullptr : shown.front();
  };
  auto row = firstRow();
  ASSERT_TRUE(row);
  ASSERT_EQ(row->containerData.planCardImgId, 1023u);
  tapAt(*row, 400, view::fragment::FragmentComponent::kHeight / 2);
  auto full = until<view::components::RoleCardNumOut>([](const auto& p) { return p.stage() != nullptr; });
  ASSERT_TRUE(full && full->buttons().size() == 4) << "the bag-full notice";
  settled(*full);
  const double ingots = info().user().rmb();
  tapMiddle(*full->buttons()[0]);
  frames(10);
  auto offer = topAlert();
  ASSERT_TRUE(offer) << "the offer of room";
  tapMiddle(*offer->button(0));
  runUntil([&] { return info().user().buyedRoleCardNum() > 0; }, kRoadFrames);
  EXPECT_EQ(info().user().buyedRoleCardNum(), 1u);
  EXPECT_EQ(info().user().rmb(), ingots - 50);
  EXPECT_EQ(handle::BagNumCount::cardBagNumSum(), room + 5);
  frames(30);
  EXPECT_EQ(info().user().rmb(), ingots - 50) << "charged once";
  EXPECT_EQ(sent("85"), 1u);
  // The notice of the purchase, then the bag-full notice, closed.
  if (auto done = topAlert()) tapMiddle(*done->button(0));
  frames(10);
  if (full->stage()) tapMiddle(*full->buttons()[3]);
  frames(10);

  const size_t before = owned(1023);
  row = firstRow();
  ASSERT_TRUE(row);
  tapAt(*row, 400, view::fragment::FragmentComponent::kHeight / 2);
  frames(10);
  EXPECT_FALSE(full->stage()) << "room now: no bag-full notice";
  auto confirm = topAlert();
  ASSERT_TRUE(confirm) << "the composition's confirmation";
  tapMiddle(*confirm->button(0));
  runUntil([&] { return owned(1023) > before; }, kRoadFrames);
  EXPECT_EQ(owned(1023), before + 1);
  EXPECT_EQ(sent("210"), 1u);

  frame::g::event().runEventBridge("场景.弹出窗口", "view_loginview");
  loginRoad();
  EXPECT_EQ(info().user().buyedRoleCardNum(), 1u);
  EXPECT_EQ(info().user().rmb(), ingots - 50);
  EXPECT_EQ(errors(), "");
}

}  // namespace

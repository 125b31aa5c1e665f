// Growing cards on the running program, tapped as a player taps them, against the development server: a
// card evolves from the evolution hub of the home screen, and a card is trained from the attribute-point
// list; the models and the screens show the new values.

#include "game/view/addpoint/AddPointKeys.h"
#include "tests/content/ProgramFixture.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/display/Bitmap.h"
#include "game/app/AllData.h"
#include "game/model/info_user.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/addpoint/AddPointCardListPanel.h"
#include "game/view/addpoint/AddPointPanel.h"
#include "game/view/addpoint/WashPointPanel.h"
#include "game/view/changeEquip/ChangeEquipEquipCard.h"
#include "game/view/changeEquip/ChangeEquipPanel.h"
#include "game/view/changeEquip/ChangeEquipRoleCard.h"
#include "game/view/changeEquip/EquipSelectPanel.h"
#include "game/view/cards/CardImages.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/evolution/EquipCardEvolutionPanel.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/evolution/EvolutionPanel.h"
#include "game/view/evolution/EvolveEquipCard.h"
#include "game/view/evolution/EvolveRoleCard.h"
#include "game/view/evolution/EvolveRoleMaterial.h"
#include "game/view/evolution/RoleEvolutionSelectPanel.h"
#include "game/view/evolution/RoleCardEvolutionPanel.h"
#include "game/view/home/Index.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/BitmapText.h"

namespace {

using namespace program_testing;
using RunningGrowthTest = ProgramTest;

std::shared_ptr<view::components::DisplayButton> buttonOf(const rt::DisplayObjectContainer& in, std::string_view name) {
  return view::testing::named<view::components::DisplayButton>(in, name);
}

// The evolution hub's ready card of the sample, the card type it becomes and its materials.
constexpr uint32_t kEvolving = 50101, kEvolvedType = 1016, kMaterialCard = 50009, kMaterialStack = 70002;
// Home buildings: attribute points and evolution.
constexpr int kAddPointBuilding = 2, kEquipmentBuilding = 3, kEvolutionBuilding = 4;

// The sample at a level where the attribute-point building is open (the sample itself stands below it).
devserver::DevServer::Player trainingLevelSample() {
  auto player = sample();
  player.data.asObject()->get("roles").asArray()->get(0).asObject()->set("miUserLv", 20);
  objectAt(player.data, "player").set("miLv", 20);
  return player;
}

// The sample with a piece of equipment at its recipe's level, worn by nobody: the equipment tab's ready row.
constexpr uint32_t kEquip = 60101, kEquipType = 2001, kEvolvedEquipType = 2004, kEquipStack = 70001;
devserver::DevServer::Player readyEquipmentSample() {
  auto player = sample();
  auto& extras = *objectAt(player.data, "evolution").get("props").asArray();
  extras.push(rt::Value(rt::Object::create({{"miPropsID", kEquip},
                                            {"miPropsLv", 30},
                                            {"miPropsType", 2},
                                            {"miPropsTypeID", kEquipType},
                                            {"miPropsExp", 0},
                                            {"miCount", 1},
                                            {"miProtect", 0}})));
  return player;
}

bool ownsCard(uint32_t id) {
  return app::AllData::getInstance().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id))).has_value();
}
bool ownsItem(uint32_t id) {
  return app::AllData::getInstance().info().props().getItem("serverId", rt::Value(static_cast<double>(id))).has_value();
}

// The hub's role tab lists the ready card first; a tap on it opens its evolution window, whose confirm
// evolves it on the server after the animation: the card becomes its target type, the materials leave the
// models, the window stands done and the hub, rebuilt, no longer lists the material card.
TEST_F(RunningGrowthTest, ACardEvolvesFromTheHubAndItsMaterialsLeave) {
  homeStanding();
  auto home = onStage<view::home::Index>();
  ASSERT_TRUE(home && home->building(kEvolutionBuilding));
  tapMiddle(*home->building(kEvolutionBuilding));
  std::shared_ptr<view::evolution::EvolutionPanel> hub;
  runUntil([&] { return (hub = onStage<view::evolution::EvolutionPanel>()) && view::testing::named<ui::ScrollPaneContent>(*hub, "list"); }, kRoadFrames);
  ASSERT_TRUE(hub) << "the evolution hub";
  settled(*hub);
  ASSERT_TRUE(ownsCard(kMaterialCard) && ownsItem(kMaterialStack)) << "the sample holds the materials";

  std::shared_ptr<view::evolution::EvolveRoleCard> row;
  runUntil([&] {
    row = onStage<view::evolution::EvolveRoleCard>([](const auto& r) { return r.serverId() == kEvolving; });
    return static_cast<bool>(row);
  }, kRoadFrames);
  ASSERT_TRUE(row) << "the ready card's row";
  EXPECT_EQ(row->status(), 0u) << "ready";
  EXPECT_TRUE(row->sect() && row->sect()->bitmapData()) << "the row's sect emblem is drawn from the language pack";
  tapAt(*row, 300, view::evolution::EvolutionPanel::kRowHeight / 2);

  std::shared_ptr<view::evolution::RoleCardEvolutionPanel> window;
  runUntil([&] { return static_cast<bool>(window = onStage<view::evolution::RoleCardEvolutionPanel>()); }, kRoadFrames);
  ASSERT_TRUE(window) << "the role evolution window";
  settled(*window);
  EXPECT_EQ(window->serverId(), kEvolving);
  const auto& used = window->consumption();
  EXPECT_NE(std::find(used.begin(), used.end(), kMaterialCard), used.end()) << "the card material is chosen";
  EXPECT_NE(std::find(used.begin(), used.end(), kMaterialStack), used.end()) << "the stack is chosen";

  // The card slot (the recipe's second) opens the picker, whose first row is the slot's choice with its
  // sect emblem; OK brings the window back with the same choice.
  const double top = view::testing::named(*window, "slot0")->y();
  tapAt(*window, view::evolution::RoleCardEvolutionPanel::kSlotX + view::evolution::RoleCardEvolutionPanel::kSlotDX + 50,
        top + 50);
  std::shared_ptr<view::evolution::RoleEvolutionSelectPanel> picker;
  runUntil([&] { return static_cast<bool>(picker = onStage<view::evolution::RoleEvolutionSelectPanel>()); }, kRoadFrames);
  ASSERT_TRUE(picker) << "the material picker";
  settled(*picker);
  std::shared_ptr<view::evolution::EvolveRoleMaterial> choice;
  runUntil([&] {
    choice = onStage<view::evolution::EvolveRoleMaterial>([](const auto& t) { return t.serverId() == kMaterialCard; });
    return static_cast<bool>(choice);
  }, kRoadFrames);
  ASSERT_TRUE(choice) << "the slot's choice is listed";
  EXPECT_TRUE(choice->isSelect());
  EXPECT_TRUE(choice->sect() && choice->sect()->bitmapData()) << "the tile's sect emblem";
  ASSERT_TRUE(buttonOf(*picker, "ok"));
  tapMiddle(*buttonOf(*picker, "ok"));
  runUntil([&] { return window->stage() && !picker->stage(); }, kRoadFrames);
  ASSERT_TRUE(window->stage()) << "the window is back";
  settled(*window);
  EXPECT_NE(std::find(window->consumption().begin(), window->consumption().end(), kMaterialCard),
            window->consumption().end());

  ASSERT_TRUE(buttonOf(*window, "confirm") && buttonOf(*window, "confirm")->enabled());
  const double silver = info().user().gold();
  tapMiddle(*buttonOf(*window, "confirm"));

  using State = view::evolution::RoleCardEvolutionPanel::State;
  runUntil([&] { return window->state() == State::Done; }, kRoadFrames);
  ASSERT_EQ(window->state(), State::Done) << "the evolution and its animation end";
  EXPECT_EQ(window->ghostsShown(), 5);
  const auto card = info().roleCard().getItem("serverId", rt::Value(static_cast<double>(kEvolving)));
  ASSERT_TRUE(card);
  EXPECT_EQ(card->planId(), kEvolvedType);
  EXPECT_TRUE(view::testing::named(*window, "plusSign")) << "the done window pulses its plus sign";
  EXPECT_FALSE(buttonOf(*window, "confirm")->enabled());
  EXPECT_FALSE(ownsCard(kMaterialCard));
  EXPECT_FALSE(ownsItem(kMaterialStack)) << "an exact stack leaves";
  EXPECT_LT(info().user().gold(), silver) << "the silver is charged";

  // Back in the hub, which rebuilt its list from the models.
  frame::g::event().runEventBridge("场景.关闭弹窗", rt::Value(window));
  settled(*hub);
  frames(20);
  auto material = onStage<view::evolution::EvolveRoleCard>([](const auto& r) { return r.serverId() == kMaterialCard; });
  EXPECT_FALSE(material) << "the consumed card is not listed";
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "15"), 1) << "the evolution is sent once";
  EXPECT_EQ(errors(), "");
}

// The hub's equipment tab lists the ready piece; its window evolves it on the server: the piece becomes its
// target type, the recipe's three units leave the stack of twelve, which stays.
TEST_F(RunningGrowthTest, EquipmentEvolvesFromTheHubsEquipmentTab) {
  start(readyEquipmentSample());
  loginRoad();
  untilRequested(kMailPoll);
  std::shared_ptr<view::home::Index> home;
  runUntil([&] { return static_cast<bool>(home = onStage<view::home::Index>()); }, kRoadFrames);
  ASSERT_TRUE(home && home->building(kEvolutionBuilding));
  settled(*home);
  tapMiddle(*home->building(kEvolutionBuilding));
  std::shared_ptr<view::evolution::EvolutionPanel> hub;
  runUntil([&] { return (hub = onStage<view::evolution::EvolutionPanel>()) && view::testing::named<ui::ScrollPaneContent>(*hub, "list"); }, kRoadFrames);
  ASSERT_TRUE(hub) << "the evolution hub";
  auto equipTab = view::testing::named(*hub, view::evolution::keys::kTextTabEquips);
  ASSERT_TRUE(equipTab) << "the equipment tab";
  settled(*hub);
  tapMiddle(*equipTab);
  std::shared_ptr<view::evolution::EvolveEquipCard> row;
  runUntil([&] {
    row = onStage<view::evolution::EvolveEquipCard>([](const auto& r) { return r.serverId() == kEquip; });
    return static_cast<bool>(row);
  }, kRoadFrames);
  ASSERT_TRUE(row) << "the ready piece's row";
  EXPECT_EQ(row->status(), 0u) << "ready";
  tapAt(*row, 300, view::evolution::EvolutionPanel::kRowHeight / 2);

  std::shared_ptr<view::evolution::EquipCardEvolutionPanel> window;
  runUntil([&] { return static_cast<bool>(window = onStage<view::evolution::EquipCardEvolutionPanel>()); }, kRoadFrames);
  ASSERT_TRUE(window) << "the equipment evolution window";
  settled(*window);
  EXPECT_EQ(window->serverId(), kEquip);
  const auto& used = window->consumption();
  EXPECT_NE(std::find(used.begin(), used.end(), kEquipStack), used.end()) << "the stack is chosen";
  ASSERT_TRUE(buttonOf(*window, "confirm") && buttonOf(*window, "confirm")->enabled());
  tapMiddle(*buttonOf(*window, "confirm"));

  using State = view::evolution::EquipCardEvolutionPanel::State;
  runUntil([&] { return window->state() == State::Done; }, kRoadFrames);
  ASSERT_EQ(window->state(), State::Done) << "the evolution and its animation end";
  EXPECT_EQ(window->ghostsShown(), 5);
  auto props = info().props();
  const auto piece = props.getItem("serverId", rt::Value(static_cast<double>(kEquip)));
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->planId(), kEvolvedEquipType);
  const auto stack = props.getItem("serverId", rt::Value(static_cast<double>(kEquipStack)));
  ASSERT_TRUE(stack) << "a stack with units left stays";
  EXPECT_EQ(stack->count(), 9u);
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "37"), 1) << "the evolution is sent once";
  EXPECT_EQ(errors(), "");
}

// The attribute-point building opens the card list; a card's row opens the adding window, whose strength
// button adds a point on the server: the card's trained strength, its potential and the honour follow the
// reply, and the strength value is redrawn and pulses. The wash tab's window burns its incense and washes
// the point back off for premium currency.
TEST_F(RunningGrowthTest, ACardIsTrainedFromTheAttributePointList) {
  start(trainingLevelSample());
  loginRoad();
  untilRequested(kMailPoll);
  std::shared_ptr<view::home::Index> home;
  runUntil([&] { return static_cast<bool>(home = onStage<view::home::Index>()); }, kRoadFrames);
  ASSERT_TRUE(home && home->building(kAddPointBuilding));
  settled(*home);
  tapMiddle(*home->building(kAddPointBuilding));
  std::shared_ptr<view::addpoint::AddPointCardListPanel> list;
  runUntil([&] { return (list = onStage<view::addpoint::AddPointCardListPanel>()) && view::testing::named<ui::ScrollPaneContent>(*list, "list"); }, kRoadFrames);
  ASSERT_TRUE(list) << "the attribute-point card list";
  settled(*list);
  frames(10);
  // The first row: the leader of the line-up.
  tapAt(*view::testing::named<ui::ScrollPaneContent>(*list, "list"), 300, view::addpoint::AddPointCardListPanel::kRowHeight / 2);
  std::shared_ptr<view::addpoint::AddPointPanel> window;
  runUntil([&] { return static_cast<bool>(window = onStage<view::addpoint::AddPointPanel>()); }, kRoadFrames);
  ASSERT_TRUE(window) << "the adding window";
  settled(*window);
  auto temp = app::AllData::getInstance().sys().asTemp();
  const uint32_t id = temp.AddPointServerID();
  auto card = info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)));
  ASSERT_TRUE(card) << "the window's card is owned";
  // The model reads through to the player's tree: keep the values as they stand now.
  const int32_t trained = card->Pstr();
  const uint32_t strength = card->str(), potential = card->potential();
  ASSERT_GT(potential, 0u) << "the card has potential to train";
  const int32_t honour = info().user().honor();
  auto shown = std::dynamic_pointer_cast<ui::BitmapText>(named("value1"));
  ASSERT_TRUE(shown);
  const auto oldText = shown->bitmapData();

  tapMiddle(*view::testing::named(*window, "attr1"));
  runUntil([&] {
    auto c = info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)));
    return c && c->Pstr() != trained;
  }, kRoadFrames);
  auto after = info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)));
  ASSERT_TRUE(after);
  EXPECT_EQ(after->Pstr(), trained + 1) << "one point without blessings";
  EXPECT_EQ(after->str(), strength + 1);
  EXPECT_EQ(after->potential(), potential - 1);
  EXPECT_LT(info().user().honor(), honour) << "the press is paid in honour";
  shown = std::dynamic_pointer_cast<ui::BitmapText>(named("value1"));
  ASSERT_TRUE(shown);
  EXPECT_NE(shown->bitmapData(), oldText) << "the strength is redrawn with its new value";
  frames(2);
  EXPECT_GT(shown->scaleX(), 1.0) << "the changed value pulses";
  frames(24);
  EXPECT_DOUBLE_EQ(shown->scaleX(), 1.0) << "and comes back to its size";
  EXPECT_FALSE(window->locked());

  // The window's way back, as a player takes it: the card list again. Then the wash: the card list's second
  // tab, the same card, the burner and its smoke.
  auto back = window->getChildByName("back");
  ASSERT_TRUE(back);
  tapMiddle(*back);
  runUntil([&] { return list->stage() && list->localToGlobal({0, 0}).x > -0.5; }, kRoadFrames);
  EXPECT_FALSE(window->stage()) << "the window has left";
  settled(*list);
  auto washTab = view::testing::named(*list, view::addpoint::keys::kTextTabWash);
  ASSERT_TRUE(washTab);
  tapMiddle(*washTab);
  tapAt(*view::testing::named<ui::ScrollPaneContent>(*list, "list"), 300, view::addpoint::AddPointCardListPanel::kRowHeight / 2);
  std::shared_ptr<view::addpoint::WashPointPanel> wash;
  runUntil([&] { return static_cast<bool>(wash = onStage<view::addpoint::WashPointPanel>()); }, kRoadFrames);
  ASSERT_TRUE(wash) << "the washing window";
  settled(*wash);
  auto burner = view::testing::named<rt::Bitmap>(*wash, "burner");
  auto smoke = view::testing::named<ui::BitmapMovie>(*wash, "smoke");
  ASSERT_TRUE(burner && burner->bitmapData()) << "the burner's picture";
  ASSERT_TRUE(smoke && smoke->totalFrames() > 1) << "the smoke's movie";
  EXPECT_TRUE(smoke->isPlaying());

  // The point just trained washes back off at the normal price.
  EXPECT_EQ(app::AllData::getInstance().sys().asTemp().AddPointServerID(), id) << "the same card";
  ASSERT_EQ(wash->cost(1).kind, model::rules::training::WashKind::Normal);
  const double money = info().user().rmb();
  const int64_t price = wash->cost(1).price;
  tapMiddle(*view::testing::named(*wash, "wash1"));
  runUntil([&] {
    auto c = info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)));
    return c && c->Pstr() == trained;
  }, kRoadFrames);
  auto washed = info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)));
  ASSERT_TRUE(washed);
  EXPECT_EQ(washed->Pstr(), trained);
  EXPECT_EQ(washed->str(), strength);
  EXPECT_EQ(washed->potential(), potential);
  EXPECT_DOUBLE_EQ(info().user().rmb(), money - static_cast<double>(price));
  EXPECT_FALSE(wash->locked());

  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "43"), 1) << "the press is sent once";
  EXPECT_EQ(std::count(all.begin(), all.end(), "206"), 1) << "the wash is sent once";
  EXPECT_EQ(errors(), "");
}

// The equipment building's list opens the leader's slots window; a piece from the bag is put on there, and
// leaving the window sends the card's new slots once: the server keeps them and the list's row shows the
// piece.
TEST_F(RunningGrowthTest, APieceIsPutOnInTheSlotsWindowAndSentAsItIsShown) {
  constexpr uint32_t kLeader = 50001, kWorn = 60001, kBagPiece = 60002;
  homeStanding();
  auto home = onStage<view::home::Index>();
  ASSERT_TRUE(home && home->building(kEquipmentBuilding));
  tapMiddle(*home->building(kEquipmentBuilding));
  std::shared_ptr<view::changeEquip::ChangeEquipRoleCard> row;
  runUntil([&] {
    row = onStage<view::changeEquip::ChangeEquipRoleCard>([](const auto& r) { return r.serverId() == kLeader; });
    return static_cast<bool>(row);
  }, kRoadFrames);
  ASSERT_TRUE(row) << "the leader's row of the equipment list";
  auto list = onStage<view::changeEquip::ChangeEquipPanel>();
  ASSERT_TRUE(list);
  settled(*list);
  // The pieces the row's six slot icons show.
  auto shownPieces = [&] {
    std::vector<uint32_t> out;
    for (const auto& slot : row->slots())
      if (auto icon = std::dynamic_pointer_cast<view::cards::IEquipCardImage>(slot); icon && icon->values().serverId)
        out.push_back(icon->values().serverId);
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(shownPieces(), std::vector<uint32_t>{kWorn}) << "the leader wears one piece";
  tapAt(*row, 300, view::changeEquip::ChangeEquipRoleCard::kHeight / 2);

  std::shared_ptr<view::changeEquip::EquipSelectPanel> window;
  runUntil([&] { return static_cast<bool>(window = onStage<view::changeEquip::EquipSelectPanel>()); }, kRoadFrames);
  ASSERT_TRUE(window) << "the slots window";
  settled(*window);
  std::shared_ptr<view::changeEquip::ChangeEquipEquipCard> tile;
  runUntil([&] {
    tile = onStage<view::changeEquip::ChangeEquipEquipCard>([](const auto& t) { return t.serverId() == kBagPiece; });
    return static_cast<bool>(tile);
  }, kRoadFrames);
  ASSERT_TRUE(tile) << "the bag's piece is offered";
  tapAt(*tile, 300, view::changeEquip::EquipSelectPanel::kRowHeight / 2);
  ASSERT_TRUE(tile->isSelect());
  const auto button = tile->getChildByName(std::string(view::changeEquip::ChangeEquipEquipCard::kButtonPart));
  ASSERT_TRUE(button) << "the selected piece offers its put-on button";
  const rt::Rectangle band = button->getBounds(tile.get());
  tapAt(*tile, band.x + band.width / 2, 10);
  const auto piece = info().props().getItem("serverId", rt::Value(static_cast<double>(kBagPiece)));
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->ownerId(), kLeader) << "put on at once, on the models";
  runUntil([&] {
    auto all = requests();
    return std::count(all.begin(), all.end(), "39") > 0;
  }, kRoadFrames);  // sent as the slots show it, the window still standing

  ASSERT_TRUE(window->getChildByName("back"));
  tapMiddle(*window->getChildByName("back"));
  frames(20);
  settled(*list);
  EXPECT_EQ(piece->ownerId(), kLeader) << "the server took the change";
  const auto worn = info().props().getItem("serverId", rt::Value(static_cast<double>(kWorn)));
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->ownerId(), kLeader) << "a piece of another slot stays on";
  row = onStage<view::changeEquip::ChangeEquipRoleCard>([](const auto& r) { return r.serverId() == kLeader; });
  ASSERT_TRUE(row);
  EXPECT_EQ(shownPieces(), (std::vector<uint32_t>{kWorn, kBagPiece})) << "the list's row shows both pieces";
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "39"), 1) << "the change is sent once";
  EXPECT_EQ(errors(), "");
}

}  // namespace

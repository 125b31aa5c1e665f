#pragma once
// The battle classes on the component fixture: a 640 x 960 design stage, a container for the battle stage,
// a player with a line-up and a war team, the configuration tables the battle reads (cards, waves, monsters,
// stories, stages), and a fake round interpreter whose phases the test ends by hand or lets end at once.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "tests/game/view/components/ComponentFixture.h"

#include "engine/value/Array.h"
#include "game/app/AllData.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "game/control/BattleFetch.h"
#include "game/model/BattleModel.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/net/combat.h"
#include "game/view/game/GameStage.h"
#include "game/view/game/PlayGame.h"
#include "game/view/game/RoundInterpreter.h"
#include "game/view/game/TeamSize.h"
#include "game/view/game/WarCard.h"
#include "lib/time/TimeLine.h"
#include "ui/tween/LiteManage.h"

namespace view::testing {

// Ends each phase at once unless told to hold it; counts what it was asked.
class FakeInterpreter : public game::RoundInterpreter {
 public:
  void setGameModel(const ::model::GameModel&) override { ++models; }
  void setItem(std::shared_ptr<::game::net::Stru_COMBAT_ROUND> round) override { rounds.push_back(round); }
  void runBuff(std::function<void()> done) override {
    ++buffs;
    if (holdBuff) heldBuff = std::move(done);
    else done();
  }
  void runAction(std::function<void()> done) override {
    ++actions;
    if (holdAction) heldAction = std::move(done);
    else done();
  }
  int32_t liveEffects() const override { return live; }
  bool oneShotPlaying() const override { return movie; }
  void stopEffects() override {
    ++stops;
    live = 0;
  }
  std::shared_ptr<rt::DisplayObject> playBuff(game::WarCard&, uint32_t skillId) override {
    auto icon = rt::Sprite::create();
    icon->setName("buff" + std::to_string(skillId));
    return icon;
  }
  void showHeal(game::WarCard& card, uint32_t amount) override { heals.push_back({card.sizeId(), amount}); }

  bool holdBuff = false, holdAction = false;
  std::function<void()> heldBuff, heldAction;
  std::vector<std::shared_ptr<::game::net::Stru_COMBAT_ROUND>> rounds;
  int models = 0, buffs = 0, actions = 0, stops = 0;
  int32_t live = 0;
  bool movie = false;
  std::vector<std::pair<uint32_t, uint32_t>> heals;
};

class BattleFixture : public ComponentFixture {
 protected:
  BattleFixture() {
    ui::LiteManage::resetForTesting();
    sys->set("stageWidth", 640);
    sys->set("stageHeight", 960);
    sys->set("stageScale", 1);
    game::TeamSize::getP0_5(960);
    tree = rt::Object::create();
    recorder->tables = [this] { return model::ReadModel::getThis(tree); };
    // The shell's root (the card-bag capacity reads it) over the same trees, made before the player is filled.
    app::AllData::getInstance().setRead(model::ReadModel::getThis(tree));
    table("cardRole", {row({{"card_id", 1001}, {"Cstartrage", 30}}), row({{"card_id", 1002}, {"Cstartrage", 40}})});
    // The player: cards 11 (type 1001) and 12 (type 1002) in line-up entries 1 and 2.
    auto cards = rt::Array::create();
    cards->push(rt::Value(row({{"serverId", 11}, {"planId", 1001}, {"health", 500}, {"level", 7}})));
    cards->push(rt::Value(row({{"serverId", 12}, {"planId", 1002}, {"health", 420}, {"level", 9}})));
    info->set("roleCard", rt::Value(cards));
    auto model = services().info();
    model.team().setItem1(11);
    model.team().setItem2(12);
    setWar({1, 2, 3, 9, 4, 5, 6, 7, 8});  // entries 3 to 5 and 9 empty
    container = rt::Sprite::create();
    stage->addChild(container);
  }
  ~BattleFixture() override {
    if (battleStage) battleStage->playGame->stop();
    battleStage.reset();
    ui::LiteManage::resetForTesting();
    rt::resetClassWideState();
  }

  static ScreenServices& services() { return view::services(); }

  static std::shared_ptr<rt::Object> row(std::initializer_list<rt::Object::Entry> fields) {
    return rt::Object::create(fields);
  }
  void table(const std::string& name, std::initializer_list<std::shared_ptr<rt::Object>> rows) {
    auto list = rt::Array::create();
    for (const auto& r : rows) list->push(rt::Value(r));
    tree->set(name, rt::Value(list));
    app::AllData::getInstance().setRead(model::ReadModel::getThis(tree));
  }
  void setWar(std::vector<uint32_t> sizes) {
    auto war = services().info().teamWar();
    for (size_t i = 0; i < sizes.size(); ++i) war.set("size" + std::to_string(i), rt::Value(sizes[i]));
  }
  uint32_t war(uint32_t slot) { return services().info().teamWar().get("size" + std::to_string(slot)).toUint32(); }

  // A battle of `rounds` empty rounds against the given enemy looks (entry i is slot 128 + i).
  static std::shared_ptr<::game::model::BattleModel> battle(size_t rounds, std::vector<uint32_t> looks,
                                                            uint32_t result = 3) {
    auto b = std::make_shared<::game::model::BattleModel>();
    b->combatResult = result;
    for (size_t i = 0; i < rounds; ++i) b->round.push_back(std::make_shared<::game::net::Stru_COMBAT_ROUND>());
    for (uint32_t look : looks) b->opposites.push_back({.miCardTypeID = look, .miStatus = 0, .miHP = 300});
    return b;
  }

  void makeStage() {
    battleStage = game::GameStage::create(container, fake);
    driver = battleStage->playGame;
  }

  std::shared_ptr<rt::Object> tree;
  std::shared_ptr<rt::Sprite> container;
  std::shared_ptr<FakeInterpreter> fake = std::make_shared<FakeInterpreter>();
  std::shared_ptr<game::GameStage> battleStage;
  std::shared_ptr<game::PlayGame> driver;
};

}  // namespace view::testing

// The round interpreter joined to the real battle stage: a scripted fight replayed to its outcome on the
// manual clock, and the board's slot checks.

#include "tests/game/view/game/BattleFixture.h"

#include "frame/event/EventManage.h"
#include "game/view/game/ActionCut.h"
#include "game/view/game/StageRoundBoard.h"

namespace view::testing {
namespace {

using ::game::net::Stru_ACTION_PROPERTY_CHG;
using ::game::net::Stru_ACTION_TARGET_STATUS;
using ::game::net::Stru_COMBAT_ACTION;
using game::GameStage;
using game::PlayGame;

// The program's interpreter, counting the ends of each phase it reports.
class CountingInterpreter : public game::RoundInterpreter {
 public:
  void setGameModel(const ::model::GameModel& m) override { inner->setGameModel(m); }
  void setItem(std::shared_ptr<::game::net::Stru_COMBAT_ROUND> round) override {
    ++rounds;
    inner->setItem(std::move(round));
  }
  void runBuff(std::function<void()> done) override {
    inner->runBuff([this, done] {
      ++buffEnds;
      done();
    });
  }
  void runAction(std::function<void()> done) override {
    inner->runAction([this, done] {
      ++actionEnds;
      done();
    });
  }
  int32_t liveEffects() const override { return inner->liveEffects(); }
  bool oneShotPlaying() const override { return inner->oneShotPlaying(); }
  void stopEffects() override { inner->stopEffects(); }
  std::shared_ptr<rt::DisplayObject> playBuff(game::WarCard& c, uint32_t id) override { return inner->playBuff(c, id); }
  void showHeal(game::WarCard& c, uint32_t amount) override { inner->showHeal(c, amount); }

  std::shared_ptr<game::RoundInterpreter> inner;
  int rounds = 0, buffEnds = 0, actionEnds = 0;
};

std::shared_ptr<Stru_COMBAT_ACTION> attack(uint32_t from, uint32_t to, int32_t hp) {
  auto a = std::make_shared<Stru_COMBAT_ACTION>();
  a->miActionType = 0;
  a->miActionPos = from;
  auto t = std::make_shared<Stru_ACTION_TARGET_STATUS>();
  t->miTargetPos = to;
  for (auto [kind, value] : {std::pair<uint32_t, int32_t>{game::kMarker, 0}, {game::kHp, hp}}) {
    auto p = std::make_shared<Stru_ACTION_PROPERTY_CHG>();
    p->miChgPropertyType = kind;
    p->miTargetValue = value;
    t->moChgPropertyList->push_back(p);
  }
  a->moTargets->push_back(t);
  return a;
}

class StageRoundBoardTest : public BattleFixture {
 protected:
  StageRoundBoardTest() {
    expectErrorLine("getAssetClassObj");
    expectErrorLine("[事件桥:弹出窗口]获取失败");
    owner = rt::Object::create();
    windows = frame::g::event().addEventBridge(rt::Value(owner), "场景.弹出窗口", rt::makeFunction([this](rt::Args a) {
      opened.push_back(a.size() ? a[0].toString() : "");
      return rt::Value();
    }));
    battleStage = GameStage::create(container, counting);
    counting->inner = game::makeRoundInterpreter(*battleStage);
    driver = battleStage->playGame;
    auto model = services().info();
    model.setFightType(0);
    model.copy().setSmall(101);
    model.game().setField(1);
    model.game().setInGame(true);
  }

  std::shared_ptr<CountingInterpreter> counting = std::make_shared<CountingInterpreter>();
  std::shared_ptr<rt::Object> owner;
  std::vector<std::string> opened;
  rt::Subscription windows;
};

TEST_F(StageRoundBoardTest, AScriptedFightPlaysOnTheStageToItsOutcome) {
  // Two cards a side; in the second round the own card in slot 0 kills the enemy in slot 128.
  table("effectDisplay", {row({{"id", 11}, {"attackMoveType", 2}, {"showNumber", 1}})});
  table("skillActive", {row({{"id", 11}, {"Effect_id", 11}})});
  auto b = battle(2, {2001, 2002});
  b->round[1]->moActions->push_back(attack(0, 128, -300));
  GameStage::serverInfo = b;
  battleStage->addCard();
  ASSERT_NE(battleStage->card(0)->planId(), 0u);
  ASSERT_NE(battleStage->card(129)->planId(), 0u);
  driver->run();
  stepFrames(1);
  for (int i = 0; i < 200 && driver->phase() != PlayGame::Phase::Result; ++i) stepFrames(1);
  EXPECT_EQ(driver->phase(), PlayGame::Phase::Result);
  EXPECT_EQ(opened, (std::vector<std::string>{"view_gameOverWin"}));
  EXPECT_EQ(counting->rounds, 2);
  EXPECT_EQ(counting->buffEnds, 2);
  EXPECT_EQ(counting->actionEnds, 2);
  EXPECT_EQ(battleStage->card(128)->mcBlood->hp(), 0);
  EXPECT_EQ(battleStage->card(129)->mcBlood->hp(), 300);
  stepFrames(30);  // nothing reports twice
  EXPECT_EQ(counting->buffEnds, 2);
  EXPECT_EQ(counting->actionEnds, 2);
}

// The start rage is the card-rule handler's answer for the card's instance id, on the stage and for a bench
// card entering it.
TEST_F(StageRoundBoardTest, OwnCardsAndABenchEntryStartWithTheRageTheCardRuleHandlerGives) {
  recorder->startRages = [](uint32_t serverId) { return serverId == 11 ? 77u : 5u; };
  GameStage::serverInfo = battle(1, {2001});
  battleStage->addCard();
  EXPECT_EQ(battleStage->card(0)->mcBlood->rage(), 77);
  EXPECT_EQ(battleStage->card(1)->mcBlood->rage(), 5);
  setWar({1, 0, 3, 9, 4, 5, 2, 7, 8});  // line-up entry 2 (card 12) on bench slot 6
  recorder->rageAsked.clear();
  game::StageRoundBoard board(*battleStage);
  const auto entering = board.benchCard(6);
  ASSERT_TRUE(entering.has_value());
  EXPECT_EQ(entering->rage, 5u);
  EXPECT_EQ(recorder->rageAsked, (std::vector<uint32_t>{12}));
}

TEST_F(StageRoundBoardTest, OnlyTheTwelveSlotsAreCards) {
  game::StageRoundBoard board(*battleStage);
  for (uint32_t slot : GameStage::kSlots) {
    ASSERT_NE(board.card(slot), nullptr) << slot;
    EXPECT_EQ(board.card(slot)->sizeId(), slot);
    EXPECT_EQ(board.card(slot), board.card(slot));
  }
  for (uint32_t slot : {6u, 7u, 127u, 134u, 255u, 0xFFFFFFFFu}) EXPECT_EQ(board.card(slot), nullptr) << slot;
  // An entry into a slot that is none of the twelve changes nothing and still ends.
  bool done = false;
  board.enterCard(200, {2001, 100, 0}, [&] { done = true; });
  EXPECT_TRUE(done);
  for (int i = 0; i < 5; ++i) {
    const double r = board.random();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
  }
}

}  // namespace
}  // namespace view::testing

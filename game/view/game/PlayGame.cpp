/*
 * Drives a battle replay from start to result: a banner, the rounds one after another, a wait for
 * the last effects, then either a result window or the next wave. A next wave goes through
 * preview, countdown, download and perhaps a story before run() starts the cycle again. Each step
 * hands over to the next by callback, and most of these go through bound(), so that a run() or
 * stop() in between silences them. The wave being played is GameStage::serverInfo, and the round
 * reached is kept in the game model, where -1 means that none has begun.
 */
#include "game/view/game/PlayGame.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "engine/value/Function.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/control/BattleFetch.h"
#include "game/control/Scene.h"
#include "game/model/BattleModel.h"
#include "game/model/info_friend.h"
#include "game/model/info_user.h"
#include "game/model/read_battle.h"
#include "game/model/read_copy.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/game/DJS.h"
#include "game/view/game/GameKeys.h"
#include "game/view/game/GameStage.h"
#include "game/view/game/MotionPlan.h"
#include "game/view/game/Other_No4.h"
#include "game/view/game/RoundInterpreter.h"
#include "game/view/game/TeamSize.h"
#include "game/view/game/WarCard.h"
#include "ui/tween/LiteInfo.h"
#include "ui/tween/LiteManage.h"

namespace view::game {

// Set by startRounds() and cleared by halt(). Reaching end() does not clear it, so it can still be
// true while results or the next wave are shown.
bool PlayGame::isPlay = false;
std::weak_ptr<PlayGame> PlayGame::this_;

namespace {

// The module a fight returns to when the player leaves it.
std::string_view fightModule(uint32_t fightType, const ::model::InfoModel& info, double nowMs) {
  switch (fightType) {
    case 1: return keys::kPvpModule;
    case 2: return keys::kBangZhanModule;
    case 3: return keys::kWorldBossModule;
    default: break;
  }
  // Whole seconds, compared strictly: at 5999 ms the second is 5, so a friendBlessing of 5 does
  // not count as free until 6000 ms.
  const double second = std::floor(nowMs / 1000);
  bool friendFree = false;
  for (const auto& f : info.friendList().getAll())
    if (f.status() == 1 && second > f.friendBlessing()) friendFree = true;
  // The level list is chosen only when both sources of help are empty: no friend of status 1 whose
  // time has passed, and no stranger at all.
  if (!friendFree && info.strangerList().getAll().empty()) return keys::kLevelListModule;
  return keys::kFightingFriendsModule;
}

}  // namespace

std::shared_ptr<PlayGame> PlayGame::create(const std::shared_ptr<GameStage>& stage,
                                           std::shared_ptr<RoundInterpreter> interpreter) {
  auto driver = std::shared_ptr<PlayGame>(new PlayGame());
  driver->game_ = stage;
  driver->interpreter_ = std::move(interpreter);
  driver->djs_ = DJS::create();
  // The driver owns djs_, so a strong capture here would make a cycle and neither object would
  // ever be freed.
  std::weak_ptr<PlayGame> weak = driver;
  driver->djs_->effectPlaying = [weak] {
    auto self = weak.lock();
    return self && self->interpreter_->oneShotPlaying();
  };
  const ui::MPoint* points[6] = {&TeamSize::p0, &TeamSize::p1, &TeamSize::p2,
                                 &TeamSize::p3, &TeamSize::p4, &TeamSize::p5};
  for (size_t i = 0; i < 6; ++i) {
    driver->markers_[i] = Other_No4::create();
    driver->markers_[i]->setName(std::string("k").append(std::to_string(i)));
    driver->markers_[i]->setX(points[i]->x);
    driver->markers_[i]->setY(points[i]->y);
  }
  // A weak reference, so this static does not keep a driver alive; creating another driver
  // replaces it.
  this_ = driver;
  return driver;
}

PlayGame::~PlayGame() = default;

// Without a frame loop the time stays 0, so differences are 0 too and the end phase's watchdog
// cannot run out.
double PlayGame::now() const {
  auto* loop = frame::g::loopOrNull();
  return loop ? loop->now() : 0;
}

// Ties a callback to the present generation. One made at generation 4 does nothing once run() or
// stop() has raised it to 5. The lock also holds the driver for the length of the call, which is
// why the wrapped lambdas may capture a plain this. It needs a driver already owned by a
// shared_ptr.
std::function<void()> PlayGame::bound(std::function<void()> f) {
  std::weak_ptr<PlayGame> weak = std::static_pointer_cast<PlayGame>(shared_from_this());
  return [weak, generation = generation_, f = std::move(f)] {
    auto self = weak.lock();
    if (!self || self->generation_ != generation) return;
    f();
  };
}

// ---- Start and rounds

void PlayGame::run() {
  auto stage = game();
  if (!stage) return;
  // Raised before anything is bound below, so leftovers of the previous run are dropped while this
  // run's own callbacks carry the new number.
  ++generation_;
  bannerWait_.reset();
  storyWait_.reset();
  djs_->stopThis();
  auto info = services().info();
  interpreter_->setGameModel(info.game());
  log(frame::LogType::_UserAction, keys::kStartLog);
  endPhase_.reset();
  GameStage::setPlaySpeed(GameStage::playSpeed());
  // The player's cards are locked for the fight; startCountdown() unlocks them again between
  // waves.
  for (uint32_t slot = 0; slot < 6; ++slot) {
    auto c = stage->card(slot);
    c->setHasBlood(true);
    c->canDrag(false);
  }
  phase_ = Phase::Banner;
  prepareWave();
  auto done = bound([this] { startRounds(); });
  // With a gameStart hook the rounds begin only when the hook calls done. Otherwise they begin
  // from a zero timeout, or at once if there is no loop to defer to.
  if (gameStart) {
    gameStart(info.game().field(), done);
    return;
  }
  if (auto* loop = frame::g::loopOrNull()) bannerWait_ = loop->setTimeout(0, done);
  else done();
}

// What the wave will play is readied a piece a frame from the banner on, as the opening readies the cards'
// pictures: the first frames of the banner take the first pieces, and the hits find them ready.
void PlayGame::prepareWave() {
  preparing_.reset();
  interpreter_->prepare(GameStage::serverInfo ? GameStage::serverInfo->round
                                              : std::vector<std::shared_ptr<::game::net::Stru_COMBAT_ROUND>>());
  // Dropping the subscription from inside its own step ends the per-frame work as soon as
  // prepareNext() has nothing left.
  auto step = bound([this] {
    if (!interpreter_->prepareNext()) preparing_.reset();
  });
  preparing_ = frame::g::event().addEnterFrame(rt::makeFunction([step](rt::Args) { step(); }));
}

void PlayGame::startRounds() {
  bannerWait_.reset();
  isPlay = true;
  phase_ = Phase::Rounds;
  // runGound() adds one before it plays, so -1 makes round 0 the first.
  services().info().game().setRoundId(-1);
  runGound();
}

// Plays one round and comes back here through actionsOver when its actions are done. With two
// rounds, ids 0 and 1 are played; id 2 is out of range, so the id is put back to 1 and end()
// follows. With no battle, id 0 is put back to -1 and end() follows at once.
void PlayGame::runGound() {
  if (!isPlay) return;
  auto game = services().info().game();
  const int32_t id = game.roundId() + 1;
  game.setRoundId(id);
  frame::g::mlog(std::string(keys::kRoundLog) + std::to_string(id) + "]");
  const auto& battle = GameStage::serverInfo;
  if (battle && id >= 0 && static_cast<size_t>(id) < battle->round.size()) {
    interpreter_->setItem(battle->round[static_cast<size_t>(id)]);
    auto actionsOver = bound([this] { runGound(); });
    interpreter_->runBuff(bound([this, actionsOver] {
      // Checked again because halt() clears isPlay without raising the generation, so bound()
      // alone would let the actions start after a halt during the buffs.
      if (isPlay) interpreter_->runAction(actionsOver);
    }));
    return;
  }
  game.setRoundId(id - 1);
  end();
}

// ---- End phase and outcome

void PlayGame::end() {
  auto stage = game();
  if (!stage) return;
  phase_ = Phase::End;
  for (uint32_t slot = 0; slot < 6; ++slot) stage->card(slot)->removeAllBuff();
  frame::g::mlog(keys::kAllPlayedLog);
  seenCount_ = 0;
  changeTime_ = now();
  std::weak_ptr<PlayGame> weak = std::static_pointer_cast<PlayGame>(shared_from_this());
  // This subscription is not bound to a generation; run() and stop() end it by resetting
  // endPhase_.
  endPhase_ = frame::g::event().addEnterFrame(rt::makeFunction([weak](rt::Args) {
    if (auto self = weak.lock()) self->endFrame();
    return rt::Value();
  }));
}

void PlayGame::endFrame() {
  if (interpreter_->oneShotPlaying()) return;
  const int32_t live = interpreter_->liveEffects();
  // Any change in the number of live effects counts as progress and restarts the watchdog's clock.
  if (live != seenCount_) {
    seenCount_ = live;
    changeTime_ = now();
    frame::g::mlog(std::string(keys::kEffectsLeftLog) + std::to_string(live) + "]");
  }
  // When the count has stood still too long, halt() stops the effects. seenCount_ keeps its old
  // value for this frame, so a stuck count of 3 is read anew on the next frame, and the outcome
  // follows once it is zero.
  if (now() - changeTime_ > kWatchdogMs) halt();
  if (seenCount_ <= 0) {
    // Ended before outcome(), so the result is handled once and not again on the next frame.
    endPhase_.reset();
    outcome();
  }
}

void PlayGame::outcome() {
  frame::g::mlog(keys::kCanEndLog);
  auto info = services().info();
  const auto& battle = GameStage::serverInfo;
  phase_ = Phase::Result;
  // Without a battle (the offline launch) there is no wave to follow: the field stays as it is.
  if (!battle) return;
  const uint32_t result = battle->combatResult;
  const uint32_t fightType = info.FightType();
  // Result 0 means the fight goes on with another wave, and it is tested before the fight type.
  // For types 0 and 3, results 1 and 2 open the losing window and 3 the winning one.
  if (result == 0) {
    prepareNextWave();
    return;
  }
  if (fightType == 1 || fightType == 2) {
    info.game().setInGame(false);
    scene::openWindow(keys::kPKOverItem);
    return;
  }
  if (fightType != 0 && fightType != 3) return;
  if (result == 1 || result == 2) {
    info.game().setInGame(false);
    // After a loss, a helper of type 2 leaves the stranger list, which fightModule() later
    // consults to choose the module to return to.
    const auto copy = info.copy();
    if (copy.helpFriendType() == 2 && copy.helpFriendId() != 0)
      info.strangerList().delItem("id", static_cast<double>(copy.helpFriendId()));
    scene::openWindow(keys::kLoseItem);
  } else if (result == 3) {
    info.game().setInGame(false);
    scene::openWindow(keys::kWinItem);
  }
}

// ---- Next wave

void PlayGame::prepareNextWave() {
  auto stage = game();
  if (!stage) return;
  phase_ = Phase::Preview;
  auto info = services().info();
  // Card 0 goes into each enemy slot first, since the monsters found below may fill only some of
  // the six.
  for (uint32_t slot = 128; slot <= 133; ++slot) stage->addSizeCard(slot, 0, false, 0, 0);
  info.game().setRoundId(-1);
  for (uint32_t slot = 0; slot < 6; ++slot) stage->addSelfCard(slot);
  for (uint32_t slot : GameStage::kSlots) stage->card(slot)->setHasBlood(false);
  allPositionReady_ = false;

  auto read = services().read();
  const uint32_t gate = info.copy().small();
  const int32_t field = info.game().field();
  std::vector<::model::CopyToBattleModel> waves;
  if (read) waves = read->copyToBattle().getList("gate_id", static_cast<double>(gate));
  // field is the index of the wave within the gate's rows. With no read the list stays empty and
  // this branch returns, so the code below can use read without a test.
  if (field < 0 || static_cast<size_t>(field) >= waves.size()) {
    logError(std::string(keys::kNoWaveRowLog) + std::to_string(waves.size()) + "现在的关卡" + std::to_string(gate) +
             " " + std::to_string(field));
    startCountdown();
    return;
  }
  auto message = read->battleMessage().getItem("battle_id", static_cast<double>(waves[size_t(field)].battle_id()));
  if (!message || message->random_open() != 0) {
    startCountdown();
    return;
  }
  struct Monster {
    uint32_t slot;
    ::model::MonsterAttributeModel row;
  };
  std::vector<Monster> monsters;
  TeamSize::clearLists();
  for (uint32_t i = 1; i <= 6; ++i) {
    // Columns monster1_id to monster6_id map to slots 128 to 133, so monster3_id goes to slot 130.
    // An id of 0 or one without a row leaves its slot out.
    const int32_t id = message->get("monster" + std::to_string(i) + "_id").toInt32();
    if (id == 0) continue;
    auto row = read->monsterAttribute().getItem("Id", static_cast<double>(id));
    if (!row) continue;
    const uint32_t slot = 127 + i;
    TeamSize::allMonsterArray.push_back(slot);
    if (row->Boss() == 1) {
      TeamSize::topBossArray = {128, 129, 130};
      TeamSize::endBossArray = {131, 132, 133};
    }
    monsters.push_back({slot, *row});
  }
  if (monsters.empty()) {
    startCountdown();
    return;
  }
  double delay = 0;
  bool first = true;
  for (const auto& m : monsters) {
    // Clamped before the cast, because a negative value would wrap to a huge unsigned one: -1
    // would become 4294967295.
    const uint32_t hp = static_cast<uint32_t>(std::max(0, m.row.Hp()));
    stage->addSizeCard(m.slot, static_cast<uint32_t>(m.row.Card()), m.row.Boss() == 1, hp,
                       static_cast<uint32_t>(std::max(0, m.row.Anger())), hp);
    auto c = stage->card(m.slot);
    c->setY(c->initY - kPreviewRise);
    c->setAlpha(0);
    c->showOpen(true);
    auto step = ui::LiteInfo::create();
    step->set("y", c->initY).set("alpha", 1);
    step->delay = delay;
    // Only the first monster's tween reports, so previewArrived() is called once for the preview
    // and not once for each card. Its delay is 0, while the third card, for example, waits two
    // preview steps.
    if (first) {
      auto arrived = bound([this] { previewArrived(); });
      step->onComplete = rt::makeFunction([arrived](rt::Args) {
        arrived();
        return rt::Value();
      });
      first = false;
    }
    ui::LiteManage::append(c, kPreviewSeconds, step);
    delay += kPreviewStep;
  }
}

void PlayGame::previewArrived() {
  auto stage = game();
  if (!stage || allPositionReady_) return;
  for (uint32_t slot = 128; slot <= 133; ++slot) {
    auto c = stage->card(slot);
    // A card without a parent is not on display, so it is left alone.
    if (!c->parent()) continue;
    c->setX(c->initX);
    c->setY(c->initY);
    c->showOpen(false);
  }
  startCountdown();
}

// Every way to the next download meets here: after the preview, when there is nothing to preview,
// and after a failed fetch. Setting allPositionReady_ makes a preview arrival that comes later
// return without starting a second countdown.
void PlayGame::startCountdown() {
  auto stage = game();
  if (!stage) return;
  allPositionReady_ = true;
  phase_ = Phase::Countdown;
  for (uint32_t slot = 0; slot < 6; ++slot) stage->card(slot)->canDrag(true);
  // Index 0 puts the markers beneath the cards already in the display. contentServer() and stop()
  // take them off again.
  for (const auto& marker : markers_) stage->cardDisplay()->addChildAt(marker, 0);
  frame::g::mlog(keys::kCountdownLog);
  djs_->setX(0);
  djs_->setY(0);
  stage->other()->addChild(djs_);
  djs_->playThis(bound([this] { contentServer(); }));
}

void PlayGame::contentServer() {
  auto stage = game();
  if (!stage) return;
  phase_ = Phase::Fetching;
  for (uint32_t slot = 0; slot < 6; ++slot) stage->card(slot)->drogOver();
  for (const auto& marker : markers_)
    if (auto p = marker->parent()) p->removeChild(marker);
  // With the network off, the battle already in serverInfo is played again.
  if (services().settings().DebugOffNet()) {
    run();
    return;
  }
  const rt::Value key = frame::g::bridge().getObjByName(keys::kPlayGameEvent, false);
  // A retry after the next wave's start came but its rounds did not goes on with that wave's download: a
  // fresh start would ask for the wave after it.
  const auto published = ::game::control::publishedBattle();
  if (fetchFailures_ == 0 || !published || published == GameStage::serverInfo)
    frame::g::bridge().delObjByName(keys::kPlayGameInfo);
  auto ready = bound([this] { nextWaveReady(); });
  auto failed = bound([this] { fetchFailed(false); });
  auto mayHaveBegun = bound([this] { fetchFailed(true); });
  auto readyFn = rt::makeFunction([ready](rt::Args) {
    ready();
    return rt::Value();
  });
  // The first argument tells the two failures apart: true means the wave may have begun on the
  // server, while false or no argument is an ordinary failure that may be retried.
  auto failedFn = rt::makeFunction([failed, mayHaveBegun](rt::Args args) {
    if (!args.empty() && args[0].toBoolean()) mayHaveBegun();
    else failed();
    return rt::Value();
  });
  frame::g::event().runEventBridge(key.toString(), rt::Value(readyFn), rt::Value(failedFn));
}

void PlayGame::nextWaveReady() {
  auto stage = game();
  if (!stage) return;
  fetchFailures_ = 0;
  // Replaced before the team sizes, cards and story order below are worked out, since they belong
  // to the new wave.
  GameStage::serverInfo = ::game::control::publishedBattle();
  if (GameStage::serverInfo) TeamSize::getInfo(*GameStage::serverInfo);
  stage->addCard();
  auto info = services().info();
  const auto copy = info.copy();
  const uint32_t gate = copy.small();
  const bool cleared = copy.serverInfo().getItem("id", static_cast<double>(gate)).has_value();
  if (!cleared || copy.oldQuality() == 0) {
    auto read = services().read();
    // Story rows count battles from 1 and combatIdx from 0, so combatIdx 1 looks for battle_order
    // 2. The first matching row is played, and run() waits for the story to finish.
    const uint32_t order = (GameStage::serverInfo ? GameStage::serverInfo->combatIdx : 0) + 1;
    if (read) {
      for (const auto& row : read->story().getList("gate_id", static_cast<double>(gate))) {
        if (row.battle_order() != static_cast<int32_t>(order)) continue;
        frame::g::mlog(keys::kStoryLog);
        phase_ = Phase::Story;
        playStory(static_cast<int32_t>(gate), info.game().field(), bound([this] { run(); }));
        return;
      }
    }
  }
  run();
}

void PlayGame::playStory(int32_t gate, int32_t field, std::function<void()> done) {
  if (openStory) {
    openStory(gate, field, std::move(done));
    return;
  }
  app::AllData::getInstance().openStory(gate, field, rt::Value(rt::makeFunction([done](rt::Args) {
                                          done();
                                          return rt::Value();
                                        })));
}

void PlayGame::fetchFailed(bool mayHaveBegun) {
  frame::g::mlog(keys::kCountdownAgainLog);
  ++fetchFailures_;
  // A start whose answer was lost may have fought the wave on the server, as the fetcher has told: it is
  // not sent again on its own. The stage list the player may leave to starts it again on his word.
  if (mayHaveBegun || fetchFailures_ >= kFetchTries) {
    offerLeaving();
    return;
  }
  // The retry is not immediate: a full countdown runs again, and its end calls contentServer().
  startCountdown();
}

void PlayGame::offerLeaving() {
  phase_ = Phase::Countdown;
  // Both buttons share one generation, and leaveTo() raises it through stop(), so once one has
  // been used the other does nothing.
  auto home = bound([this] { leaveTo(true); });
  auto back = bound([this] { leaveTo(false); });
  app::PromptOptions dialog;
  dialog.title = lang(keys::kWaveFailTitle);
  dialog.content = lang(keys::kWaveFailText);
  dialog.yes = app::PromptButton{lang(keys::kWaveFailHome), home};
  dialog.no = app::PromptButton{lang(keys::kWaveFailBack), back};
  services().alert(dialog);
}

void PlayGame::leaveTo(bool home) {
  auto info = services().info();
  // Copied into a string before stop() and the changes to the game state, so the choice rests on
  // the fight as it stood.
  const std::string target(home ? std::string_view(keys::kHomeModule)
                                : fightModule(info.FightType(), info, services().nowMs()));
  stop();
  fetchFailures_ = 0;
  info.game().setInGame(false);
  scene::closeAllWindows();
  scene::switchModule(target);
}

// ---- Stop

void PlayGame::halt() {
  preparing_.reset();
  interpreter_->stopEffects();
  GameStage::resetTimeBases();
  ui::LiteManage::killAll();
  MotionPlan::forgetReports();
  if (auto stage = game())
    if (auto* tweens = frame::g::tweensOrNull())
      for (uint32_t slot : GameStage::kSlots) tweens->killTweensOf(rt::TweenTargetKey(stage->card(slot)));
  isPlay = false;
  services().info().game().setRoundId(-1);
  if (auto stage = game())
    for (uint32_t slot : GameStage::kSlots) stage->card(slot)->removeAllBuff();
}

void PlayGame::stop() {
  // Raised first, so a bound callback set off by the teardown below finds itself out of date and
  // cannot start another step.
  ++generation_;
  preparing_.reset();
  endPhase_.reset();
  bannerWait_.reset();
  storyWait_.reset();
  djs_->stopThis();
  if (auto stage = game()) {
    for (uint32_t slot = 0; slot < 6; ++slot) stage->card(slot)->canDrag(false);
    for (const auto& marker : markers_)
      if (auto p = marker->parent()) p->removeChild(marker);
  }
  halt();
  phase_ = Phase::Idle;
}

}  // namespace view::game

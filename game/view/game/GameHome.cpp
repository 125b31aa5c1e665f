/*
 * Runs the battle screen from opening to leaving. On entry it resets the round's counters, takes
 * the published battle, sets music and background, and starts the opening, while three chains of
 * one-frame waits decode opponents' pictures, make card pictures and draw glyphs. The opening is a
 * chain of tween callbacks: rise, grow, land, show enemies, then start the replay, with a story in
 * between for some campaign fights. Play speed and auto mode live in statics of GameStage, so they
 * outlast a visit to the screen. The static prepare functions need no screen and can run before
 * one opens.
 */
#include "game/view/game/GameHome.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/display/Bitmap.h"
#include "engine/display/MouseEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVars.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/AssetSoundManage.h"
#include "frame/loader/Load.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/control/BattleFetch.h"
#include "game/model/BattleModel.h"
#include "game/model/info_copy.h"
#include "game/model/info_user.h"
#include "game/model/read_copy.h"
#include "game/view/Lang.h"
#include "game/view/components/Kit.h"
#include "game/view/game/GameKeys.h"
#include "game/view/game/AttackNumber.h"
#include "game/view/game/GameStage.h"
#include "game/view/game/PlayGameStart.h"
#include "ui/language/LanguageManage.h"
#include "game/view/game/PlayGame.h"
#include "game/view/game/TeamSize.h"
#include "game/view/game/WarCard.h"
#include "ui/display/BitmapText.h"
#include "ui/tween/ShakeDisplay.h"
#include "ui/tween/TweenSubscription.h"

namespace view::game {

namespace {

// Each counter's number starts 45 to the right of its icon: 35 to 80 for the cards, 160 to 205 for
// the boxes.
constexpr double kCardIconX = 35, kCardIconY = 10;
constexpr double kBoxIconX = 160, kBoxIconY = 7;
constexpr double kCounterY = 18;
constexpr double kCardCountX = 80, kBoxCountX = 205;
constexpr double kRoundCaptionX = 430, kRoundNumberX = 530;
constexpr double kSpeedPictureScale = 2;
// The opening, in the card layer's coordinates.
constexpr double kLeaderStartY = 600, kLeaderTopY = -175;
// The light climbs 784 while the leader climbs 775, in the same time and with the same ease, so
// the two travel up nearly together.
constexpr double kLightX = -123, kLightStartY = 444, kLightTopY = -340;
// With a leader, the stages add up to about 2.1 seconds before the replay or story: 0.8 rising,
// 0.5 growing, 0.1 landing, the 0.5 wait below and 0.2 of fading in.
constexpr double kRiseSeconds = 0.8, kGrowSeconds = 0.5, kLandSeconds = 0.1, kFadeSeconds = 0.2;
constexpr double kLeaderScaleFrom = 1.8, kLeaderScaleTo = 2;
constexpr double kRoundMovieSeconds = 0.5;  // the opening's ring movies at 12 frames a second
// Where one of the leader's companions appears, and where it drifts to while the leader grows.
struct Wing {
  double x, y, toX, toY;
};
// Six own slots less the leader leave at most five companions. The first four move 40 outwards to
// the sides, the fifth 60 downwards.
constexpr Wing kWings[5] = {{-180, -187, -220, -187}, {180, -187, 220, -187}, {-180, 0, -220, 0}, {180, 0, 220, 0},
                            {0, 90, 0, 150}};
// A format's place in this array is the number prepareGlyphs takes and the quotient prepareGlyph
// works out, so a new format also needs kGlyphFormats raised.
constexpr const char* kFormats[GameHome::kGlyphFormats] = {AttackNumber::kDamageFormat, AttackNumber::kHealFormat,
                                                           AttackNumber::kCritFormat};
constexpr std::string_view kGlyphs = AttackNumber::kGlyphs;  // one byte a glyph

}  // namespace

GameHome::GameHome() {
  showTop = false;
  showEnd = false;
  showCenter = false;
}

GameHome::~GameHome() = default;

// ---- Rules

GameHome::Speed GameHome::speedStep(double speed, bool isAuto, int32_t level, uint32_t vip) {
  // With VIP the clicks go 1, 2, 3, 3 auto and back to 1. Without it, from level 8 on, they go 1,
  // 2, 2 auto and back to 1; below that, speed 1 is refused.
  if (speed == 1) {
    if (level > 7 || vip > 0) return {2, isAuto, false};
    return {speed, isAuto, true};
  }
  if (speed == 2) {
    // Auto mode is carried along here, so a player who gains VIP while at 2 auto goes to 3 auto,
    // and from there to 1.
    if (vip > 0) return {3, isAuto, false};
    if (!isAuto) return {2, true, false};
    return {1, false, false};
  }
  if (speed == 3 && !isAuto) return {3, true, false};
  // Reached from 3 auto, and also from any speed outside the table, such as 0.5 or 4, so one click
  // returns to a known setting.
  return {1, false, false};
}

std::string GameHome::speedArt(double speed, bool isAuto) {
  if (isAuto) return keys::kSpeedAutoArt;
  // The pictures exist by whole number from 1 to 3: 0.5 floors to 0 and is raised to 1, 2.5 uses
  // 2, and 4 is lowered to 3.
  const int n = std::clamp(static_cast<int>(std::floor(speed)), 1, 3);
  return std::string(keys::kSpeedArtPrefix) + std::to_string(n) + ".png";
}

int32_t GameHome::backgroundOf(uint32_t fightType, int32_t stageBackground, bool& missing) {
  missing = false;
  // These fight types ignore the stage's background altogether, so a lacking row is not reported
  // for them.
  if (fightType == 1 || fightType == 2) return 8;
  if (stageBackground > 0) return stageBackground;
  // The caller still gets a usable background, 1, and learns through the flag that it is a
  // fallback.
  missing = true;
  return 1;
}

std::optional<int32_t> GameHome::battleBackground(bool& missing) {
  missing = false;
  auto info = services().info();
  const uint32_t fightType = info.FightType();
  // No value tells the caller to leave the stage's background alone; moduleAddStage then skips
  // setBg.
  if (fightType > 3) return std::nullopt;
  // Stays 0 when the tables or the row are absent, which backgroundOf turns into background 1 with
  // `missing` set.
  int32_t stageBg = 0;
  if (fightType == 0 || fightType == 3)
    if (auto read = services().read())
      if (auto row = read->copySmall().getItem("gate_id", double(info.copy().small()))) stageBg = row->backgroud();
  return backgroundOf(fightType, stageBg, missing);
}

// ---- Build and opening

void GameHome::moduleInit() {
  const auto sys = services().settings();
  speedButton_ = addChild(rt::Sprite::create());
  speedButton_->setName("speedButton");
  speedButton_->setX(sys.stageStartX() + kSpeedButtonX);
  speedButton_->setY(sys.stageHeight() - kSpeedButtonFromBottom);
  TeamSize::getP0_5(sys.stageHeight());
  gameStage_ = GameStage::create(std::static_pointer_cast<rt::Sprite>(sharedAs(this)));
  // The banner is built on the stage's host, so the stage has to exist first.
  waveBanner_ = battle::PlayGameStart::create(gameStage_->host());
  // The banner holds nothing of the replay driver, so the driver may hold it.
  gameStage_->playGame->gameStart = [banner = waveBanner_](int32_t wave, std::function<void()> done) {
    banner->play(wave, std::move(done));
  };
  kit::picture(*this, {.name = "cardIcon", .x = kCardIconX, .y = kCardIconY, .art = keys::kDropCardIcon});
  kit::picture(*this, {.name = "boxIcon", .x = kBoxIconX, .y = kBoxIconY, .art = keys::kBoxIcon});
  if (sys.Debug()) {
    kit::button(*this, {.name = "btAdd", .x = 60, .y = 120, .onTap = tap(&GameHome::debugSpeed, true)});
    kit::button(*this, {.name = "btDel", .x = 180, .y = 120, .onTap = tap(&GameHome::debugSpeed, false)});
    kit::button(*this, {.name = "btNext", .x = 300, .y = 120, .onTap = tap(&GameHome::debugNext)});
    kit::button(*this, {.name = "btRePlay", .x = 420, .y = 120, .onTap = tap(&GameHome::debugReplay)});
  }
}

void GameHome::moduleAddStage() {
  auto info = services().info();
  auto game = info.game();
  // The speed choice is kept between battles of one account; another account signing in during the
  // same run starts again at speed 1 without auto.
  if (GameStage::speedUser != info.accountID()) {
    GameStage::speedUser = info.accountID();
    GameStage::setPlaySpeed(1);
    GameStage::isAuto = false;
  }
  game.setInGame(true);
  game.setDropCard(0);
  game.setDropGold(0);
  game.setDropOther(0);
  watch(services().allInfo(), "game.dropCard", &GameHome::showDropCard);
  watch(services().allInfo(), "game.dropOther", &GameHome::showDropOther);
  watch(services().allInfo(), "game.roundId", &GameHome::showRoundId);
  // The first values are drawn directly, after the resets above, so the counters do not depend on
  // a later change to appear.
  showDropCard();
  showDropOther();
  showRoundId();
  shown(txHuiHe_, kit::label(*this, {.name = "txHuiHe", .x = kRoundCaptionX, .y = kCounterY, .text = keys::kRoundCaption}));

  const uint32_t fightType = info.FightType();
  const uint32_t gate = info.copy().small();
  auto read = services().read();
  // In the campaign the number of waves is the number of battle rows for the gate, or 0 without
  // the tables. Types 1 to 3 have a single wave, and higher types keep whatever was set.
  if (fightType == 0) {
    game.setMaxField(read ? static_cast<int32_t>(read->copyToBattle().getList("gate_id", double(gate)).size()) : 0);
  } else if (fightType <= 3) {
    game.setMaxField(1);
  }
  // Has to be set before the team sizes are read from it below. It may be null, in which case the
  // lists are emptied so that the previous battle's do not remain.
  GameStage::serverInfo = ::game::control::publishedBattle();

  auto& sound = frame::g::loader().asset().sound();
  sound.stopTeam(keys::kMusicGroup);
  services().playSound(keys::kWarMusic, keys::kMusicGroup, 0, -1, 0);

  bool missing = false;
  if (const auto bg = battleBackground(missing)) {
    if (missing && frame::g::log().isLog) logError(keys::kNoStageRowLog);
    gameStage_->setBg(*bg);
  }
  if (GameStage::serverInfo) TeamSize::getInfo(*GameStage::serverInfo);
  else TeamSize::clearLists();
  // The opening shows the leader alone at first: the other cards' pictures are made a card a frame while it
  // plays, each before it shows (preparePictures), so the frame that opens the screen makes one.
  gameStage_->addCardPicturesLater();
  // The screen is reused, so these guards still stand at true from the last battle and would stop
  // the opening at its landing. They are cleared before playOpening, which may call showEnemies at
  // once when there is no leader.
  replayStarted_ = false;
  enemiesShown_ = false;
  landed_ = false;
  playOpening();
  // This call also sets enemiesPrefetched_ back to 0. After an earlier battle it can still hold
  // kAllPrefetched, and preparePictures would then not wait for the decoding.
  prefetchEnemies(0);
  preparePictures(0);
  cacheGlyphs(0);
}

// The count is noted before the wait, so during the frame in which entry 0 starts decoding it
// becomes 1. When the stage reports no further entry, the count jumps to kAllPrefetched, which
// releases every opponent still waiting in preparePictures.
void GameHome::prefetchEnemies(size_t entry) {
  enemiesPrefetched_ = entry;
  after(1, [this, entry] {
    if (gameStage_->prefetchEnemyPicture(entry)) prefetchEnemies(entry + 1);
    else enemiesPrefetched_ = kAllPrefetched;
  });
}

// The cards' pictures from the slot at `index` of the twelve on, one a frame.
void GameHome::preparePictures(size_t index) {
  while (index < GameStage::kSlots.size() && !gameStage_->card(GameStage::kSlots[index])->picturePending()) ++index;
  // No picture from here on is pending, so the chain ends.
  if (index >= GameStage::kSlots.size()) return;
  // Due a moment after now, so the next one waits for the frame after.
  after(1, [this, index] {
    // An opponent's picture waits until its decoding has had a frame of its own.
    const uint32_t slot = GameStage::kSlots[index];
    // Slot 128 waits while the count is 0 or 1 and goes ahead at 2, when its decoding began at
    // least a frame ago. Waiting retries the same index, and the scan above then passes over a
    // card whose picture was made in the meantime.
    if (slot >= 128 && slot - 128 + 1 >= enemiesPrefetched_) {
      preparePictures(index);
      return;
    }
    gameStage_->card(slot)->preparePicture();
    preparePictures(index + 1);
  });
}

// The values have to match what moduleAddStage shows first, zero drops and roundId + 1; with
// others, the texts drawn here would not be the ones the screen opens with.
void GameHome::prepareCounters() {
  const rt::Value none(0);
  const rt::Value round(services().info().game().roundId() + 1);
  const std::pair<std::string_view, std::vector<rt::Value>> texts[] = {
      {keys::kDropCardText, {none}}, {keys::kDropOtherText, {none}}, {keys::kRoundText, {round}}, {keys::kRoundCaption, {}}};
  for (const auto& [id, values] : texts) {
    // The language's cache keeps a drawn text while someone holds it.
    auto text = ui::language().getBitmapField(std::string(id), values);
    if (!text) continue;
    // The bitmap is held before the text is given back, since the cache may drop a drawing that
    // nobody holds.
    GameStage::holdAhead(text->bitmapData());
    ui::language().removeBitmapText(text);
  }
}

void GameHome::prepareGlyphs(size_t format) {
  if (format < kGlyphFormats) ui::language().cacheChar(kGlyphs.substr(0, 1), kFormats[format], true);
}

size_t GameHome::glyphCount() { return kGlyphFormats * kGlyphs.size(); }

// Indexes run through all glyphs of one format before the next: with n glyphs, index n + 2 is
// glyph 2 of format 1. Indexes past the end are ignored.
void GameHome::prepareGlyph(size_t index) {
  if (index < glyphCount())
    ui::language().cacheChar(kGlyphs.substr(index % kGlyphs.size(), 1), kFormats[index / kGlyphs.size()], true);
}

// The floating numbers' glyphs the formation has not drawn, drawn before the first hits rather than during
// them: one a frame while the opening plays, which lasts seconds; one drawn already is found at once.
void GameHome::cacheGlyphs(size_t index) {
  if (index >= glyphCount()) return;
  after(1, [this, index] {
    prepareGlyph(index);
    cacheGlyphs(index + 1);
  });
}

void GameHome::moduleDelStage() {
  gameStage_->setBg(-1);
  auto& sound = frame::g::loader().asset().sound();
  sound.stopTeam(keys::kMusicGroup);
  if (services().settings().music() == 0) sound.changeTeamVolume(keys::kMusicGroup, 0);
  services().playSound(keys::kHomeMusic, keys::kMusicGroup, 0, -1, 0);
  // The light is still on the card layer if the screen is left during the rise, because
  // openingRisen, which normally removes it, then does not run.
  if (light_) {
    if (auto p = light_->parent()) p->removeChild(light_);
    light_.reset();
  }
  // The replay is stopped before the cards it plays with are taken down.
  gameStage_->playGame->stop();
  gameStage_->delCard();
  gameStage_->clearCard();
  gameStage_->clearBg();
  GameStage::forgetPreparedBg();  // what the formation made ahead has been taken
}

// ---- Counters

void GameHome::showDropCard() {
  shown(txCard_, kit::label(*this, {.name = "txCard", .x = kCardCountX, .y = kCounterY, .text = keys::kDropCardText,
                                    .values = {rt::Value(services().info().game().dropCard())}}));
}

void GameHome::showDropOther() {
  shown(txGold_, kit::label(*this, {.name = "txGold", .x = kBoxCountX, .y = kCounterY, .text = keys::kDropOtherText,
                                    .values = {rt::Value(services().info().game().dropOther())}}));
}

void GameHome::showRoundId() {
  // Rounds are counted from 0, as debugNext's indexing shows, so round 0 is shown as 1.
  shown(txRoundId_, kit::label(*this, {.name = "txRoundId", .x = kRoundNumberX, .y = kCounterY, .text = keys::kRoundText,
                                       .values = {rt::Value(services().info().game().roundId() + 1)}}));
}

// ---- The opening

std::shared_ptr<rt::DisplayObject> GameHome::tweenTo(const std::shared_ptr<rt::DisplayObject>& target, double seconds,
                                                     std::initializer_list<std::pair<const char*, double>> values,
                                                     std::function<void()> done, bool cubic) {
  rt::TweenVars vars;
  for (const auto& [name, value] : values) vars.set(name, value);
  if (cubic) vars.ease = rt::Ease::cubicOut();
  if (done) {
    // The tween manager holds this callback, and `done` usually captures a bare `this`. The weak
    // pointer keeps it from being called on a screen that is gone, without the tween prolonging
    // the screen's life.
    std::weak_ptr<rt::NativeObject> alive = weak_from_this();
    vars.onComplete = rt::TweenCallback([alive, done] {
      if (!alive.expired()) done();
    });
  }
  // The subscription is kept by the screen, which ties the tween to the screen's stay.
  keep(ui::tweenSubscription(frame::g::tweens().to(target, seconds, std::move(vars))));
  return target;
}

void GameHome::playOpening() {
  auto war = services().info().teamWar();
  // The leader is the first slot from 0 to 8 whose size entry is 1; the search stops there.
  int32_t leader = -1;
  for (uint32_t p = 0; p <= 8 && leader < 0; ++p)
    if (war.get("size" + std::to_string(p)).toUint32() == 1) leader = static_cast<int32_t>(p);
  leaderSlot_ = leader;
  // Only slots 0 to 5 are on the field. A leader found in 6 to 8 is remembered in leaderSlot_ but
  // gives no card, so the battle opens without a charge.
  auto card = leader >= 0 && leader <= 5 ? gameStage_->card(static_cast<uint32_t>(leader)) : nullptr;
  // Without a leader on the field there is no charge; the enemies show and the replay starts.
  if (!card || !card->parent()) {
    // With no opening to spread the work over, every picture is needed now, so they are all made
    // in this frame.
    gameStage_->prefetchEnemyPictures();
    for (uint32_t slot : GameStage::kSlots) gameStage_->card(slot)->preparePicture();
    showEnemies();
    return;
  }
  card->preparePicture();
  auto layer = gameStage_->cardDisplay();
  card->setX(0);
  card->setY(kLeaderStartY);
  if (auto art = services().picture(keys::kOpeningLight)) {
    light_ = rt::Bitmap::create(art, rt::PixelSnapping::Auto, true);
    light_->setName("beginfightlight");
    light_->setX(kLightX);
    light_->setY(kLightStartY);
  }
  // The leader is raised to the top of the layer and the light added after it, which puts the
  // light over the leader.
  layer->setChildIndex(card, layer->numChildren() - 1);
  if (light_) layer->addChild(light_);
  services().playUrlSound(keys::kRushSound);
  // Just one of the two equally long tweens carries the callback, the light's if there is a light
  // and the card's otherwise, so openingRisen runs once.
  const bool withLight = light_ != nullptr;
  tweenTo(card, kRiseSeconds, {{"y", kLeaderTopY}}, withLight ? std::function<void()>() : [this] { openingRisen(); }, true);
  if (light_) tweenTo(light_, kRiseSeconds, {{"y", kLightTopY}}, [this] { openingRisen(); }, true);
  // Everyone but the leader is hidden: openingRisen brings back the own cards, showEnemies the
  // opponents. A card without a parent is not in this battle.
  for (uint32_t slot : GameStage::kSlots) {
    auto other = gameStage_->card(slot);
    if (other != card && other->parent()) other->setVisible(false);
  }
}

void GameHome::openingRisen() {
  if (light_) {
    if (auto p = light_->parent()) p->removeChild(light_);
    light_.reset();
  }
  // The cast is sound because playOpening gets this far only with a leader in slots 0 to 5.
  auto leader = gameStage_->card(static_cast<uint32_t>(leaderSlot_));
  auto layer = gameStage_->cardDisplay();
  leader->setScaleX(kLeaderScaleFrom);
  leader->setScaleY(kLeaderScaleFrom);
  tweenTo(leader, kGrowSeconds, {{"scaleX", kLeaderScaleTo}, {"scaleY", kLeaderScaleTo}}, [this] { openingGrown(); });
  // Counts companions placed, not slots, so empty slots leave no gap: with the leader in slot 1
  // and cards in 0, 2 and 4, these take wings 0, 1 and 2.
  size_t k = 0;
  for (uint32_t slot = 0; slot < 6; ++slot) {
    auto c = gameStage_->card(slot);
    if (c == leader || !c->parent()) continue;
    // The one-a-frame chain may not have reached this card yet, and it is about to show.
    c->preparePicture();
    c->setVisible(true);
    layer->setChildIndex(c, layer->numChildren() - 1);
    const Wing& w = kWings[std::min<size_t>(k, 4)];
    c->setX(w.x);
    c->setY(w.y);
    tweenTo(c, kGrowSeconds, {{"x", w.toX}, {"y", w.toY}});
    ++k;
  }
  // The companions were each raised to the top in turn, so the leader is raised again to stay in
  // front of them.
  layer->setChildIndex(leader, layer->numChildren() - 1);
}

void GameHome::openingGrown() {
  services().playUrlSound(keys::kDownSound);
  bool first = true;
  for (uint32_t slot = 0; slot < 6; ++slot) {
    auto c = gameStage_->card(slot);
    if (!c->parent()) continue;
    c->setScaleX(1);
    c->setScaleY(1);
    const ui::MPoint p = TeamSize::getSizePoint(slot);
    // All cards land in the same time, so the first one found speaks for the rest. There is at
    // least one, the leader.
    tweenTo(c, kLandSeconds, {{"x", double(p.x)}, {"y", double(p.y)}}, first ? std::function<void()>([this] { openingLanded(); }) : std::function<void()>());
    first = false;
  }
}

void GameHome::openingLanded() {
  if (landed_) return;
  landed_ = true;
  ui::ShakeDisplay::run(gameStage_->display(), 24, 400, 10, 10);
  // The wait is in milliseconds: 0.5 seconds become 500.
  after(kRoundMovieSeconds * 1000, [this] { showEnemies(); });
}

void GameHome::showEnemies() {
  if (enemiesShown_) return;
  enemiesShown_ = true;
  bool first = true;
  // The opponents' slots are 128 to 133. Only the first card present carries the step to the
  // replay, as all fade equally long.
  for (uint32_t slot = 128; slot <= 133; ++slot) {
    auto c = gameStage_->card(slot);
    if (!c->parent()) continue;
    c->preparePicture();
    c->setVisible(true);
    // Visibility was switched off by playOpening; the card is made visible but fully transparent,
    // so that the fade starts from nothing.
    c->setAlpha(0);
    tweenTo(c, kFadeSeconds, {{"alpha", 1}}, first ? std::function<void()>([this] { startReplay(); }) : std::function<void()>());
    first = false;
  }
  // Without an enemy card nothing fades; the replay starts all the same.
  if (first) startReplay();
}

void GameHome::startReplay() {
  if (replayStarted_) return;
  replayStarted_ = true;
  auto info = services().info();
  const uint32_t fightType = info.FightType();
  if (fightType == 0) {
    auto copy = info.copy();
    const uint32_t gate = copy.small();
    // The rating before the fight was noted when its first wave was asked for: by now the start reply of a
    // one-wave victory has counted the clear.
    if (copy.oldQuality() == 0) {
      // The story plays only for a gate with no rating before this fight and a story row whose
      // battle_order is 1.
      auto read = services().read();
      bool story = false;
      if (read)
        for (const auto& row : read->story().getList("gate_id", double(gate)))
          if (row.battle_order() == 1) story = true;
      if (story) {
        // Two frames at the loop's rate, about 33 ms at 60 frames a second, pass before the story
        // starts.
        const double twoFrames = 2 * frame::g::loop().frameIntervalMs();
        after(twoFrames, [this, gate] {
          // The story gets runReplay as its continuation. If starting it throws, the error is
          // logged and the replay runs directly, so a broken story does not leave the battle
          // standing still.
          try {
            gameStage_->playGame->playStory(static_cast<int32_t>(gate), services().info().game().field(),
                                            tap(&GameHome::runReplay));
          } catch (const std::exception& e) {
            logError(std::string(keys::kStoryErrorLog) + e.what());
            runReplay();
          }
        });
        // The replay is now the story's to start; going on would run it twice.
        return;
      }
    }
  } else if (fightType <= 3) {
    info.game().setField(1);
  }
  runReplay();
}

void GameHome::runReplay() {
  // The button listens only from here on, so clicks during the opening or the story do not change
  // the speed.
  gameStage_->playGame->run();
  listen(speedButton_, rt::MouseEvent::CLICK, &GameHome::onSpeed);
  drawSpeed();
}

// ---- Speed

void GameHome::onSpeed() {
  auto user = services().info().user();
  const Speed next = speedStep(GameStage::playSpeed(), GameStage::isAuto, user.level(), user.vip());
  // A refusal shows the tip and leaves both statics and the button's picture as they were.
  if (next.refused) {
    services().tips(keys::kSpeedLockedTip);
    return;
  }
  GameStage::isAuto = next.isAuto;
  GameStage::setPlaySpeed(next.speed);
  drawSpeed();
}

void GameHome::drawSpeed() {
  shown(speedPicture_, kit::picture(*speedButton_, {.name = "speed", .art = speedArt(GameStage::playSpeed(), GameStage::isAuto),
                                                    .scale = kSpeedPictureScale}));
  // The button goes back on top, since children added after it would otherwise cover it.
  setChildIndex(speedButton_, numChildren() - 1);
}

// ---- Debug controls

void GameHome::debugSpeed(bool up) {
  // Below 1 the speed doubles or halves, above it moves in whole steps: up goes 0.5, 1, 2, 3 and
  // on without a limit here, down goes 3, 2, 1, 0.5, 0.25 and does not reach 0 by a step.
  const double s = GameStage::playSpeed();
  double next = s;
  if (up) next = s < 1 ? s * 2 : std::floor(s + 1);
  else next = s > 2 ? std::floor(s - 1) : s / 2;
  GameStage::setPlaySpeed(next);
  shown(tx_, kit::label(*this, {.name = "tx", .x = 540, .y = 120, .text = keys::kRoundText, .values = {rt::Value(next)}}));
}

void GameHome::debugNext() {
  const auto& battle = GameStage::serverInfo;
  const int32_t id = services().info().game().roundId();
  if (battle && !battle->round.empty()) {
    logError("卡住的运行回合 : " + std::to_string(id));
    // The index is checked only for the log; the driver is pushed on even when the round shown
    // lies outside the battle's list.
    if (id >= 0 && static_cast<size_t>(id) < battle->round.size())
      logError("卡住的运行内容 : " + frame::g::jsonGetStr(battle->round[size_t(id)]->getObj()));
    gameStage_->playGame->runGound();
    return;
  }
  logError("卡住的运行无数据,请检测是不是没有运行战斗! ");
}

// Goes to the driver directly, since startReplay would return at once with replayStarted_ set. The
// cards are put back between stopping and running, so the replay begins with a full field.
void GameHome::debugReplay() {
  gameStage_->playGame->stop();
  gameStage_->addCard();
  gameStage_->playGame->run();
}

}  // namespace view::game

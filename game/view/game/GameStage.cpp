/*
 * Sets up the battlefield and fills it, and keeps the speed that a battle's replay runs at. create
 * makes the host, then the replay driver, then the layers and cards, because the card callbacks
 * made in build hold the driver. Card data comes from two sources: the player's slots follow the
 * war team through to a role card or the assisting player, while the enemy slots read the battle
 * in serverInfo, and both end in addSizeCard. The battle, the speed and the pieces made ahead are
 * static, so they outlast a single stage and must be reset or forgotten explicitly. A background
 * made ahead by prepareBg is consumed by the next setBg that loads a picture.
 */
#include "game/view/game/GameStage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/base/ClassWideState.h"
#include "engine/display/Painter.h"
#include "engine/render/BitmapDrawing.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/model/BattleModel.h"
#include "game/model/read/ReadModel.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/BiglHeroIcon.h"
#include "game/view/game/BattleAssist.h"
#include "game/view/game/GameKeys.h"
#include "game/view/game/PlayGame.h"
#include "game/view/game/RoundInterpreter.h"
#include "game/view/game/TeamSize.h"
#include "game/view/game/WarCard.h"
#include "lib/time/TimeLine.h"
#include "ui/tween/LiteManage.h"

namespace view::game {

// Null while no battle is set, so the slot code tests it before each use and treats null as no
// opponents and zero assist values.
std::shared_ptr<::game::model::BattleModel> GameStage::serverInfo;
bool GameStage::isAuto = false;
uint32_t GameStage::speedUser = 0;

namespace {

// movieRate and delay read this value, so they keep the battle's speed even after resetTimeBases
// has put the global time bases back to 1.
double storedSpeed = 1;

// Ids only count up, so a token can erase no entry but its own, and the ordered map calls
// followers in the order they registered.
struct Followers {
  uint64_t next = 1;
  std::map<uint64_t, std::function<void(double)>> list;
};
Followers& followers() {
  static Followers f;
  return f;
}

// A background's doubled part made while another screen stood (prepareBg), with what it was made of: the
// stage takes it only for the same picture and the same part.
struct PreparedBg {
  // The weak reference does not keep the source picture alive. If that picture goes and is decoded
  // anew, the comparison in setBg fails and the part is made again.
  int32_t id = -1;
  std::weak_ptr<rt::BitmapData> picture;
  rt::Rectangle shown;
  std::shared_ptr<rt::BitmapData> doubled;
};
PreparedBg preparedBg;
// A shared pointer to const void still runs the original deleter, so pictures and movies of
// different types can share this list.
std::vector<std::shared_ptr<const void>> heldAhead;

// The part `shown` of `picture` scaled by `scale`, smoothed. A JPEG has no transparent pixel: the copy is
// opaque, so the renderer leaves out what lies beneath it.
std::shared_ptr<rt::BitmapData> doubledPart(const rt::BitmapData& picture, double scale, const rt::Rectangle& shown) {
  auto doubled =
      rt::BitmapData::create(static_cast<int>(shown.width), static_cast<int>(shown.height), false, 0xFF000000);
  rt::paintBitmap(*doubled, [&](rt::Painter& p) {
    // Scales first, then shifts the corner of the shown part to 0,0. With scale 2 and shown.x 296,
    // source column 148 lands at 148 * 2 - 296 = 0.
    p.setMatrix(rt::Matrix(scale, 0, 0, scale, -shown.x, -shown.y));
    p.drawBitmap(picture, true);
  });
  return doubled;
}

// Exact comparison of doubles is enough here, since both rectangles come out of shownPart and hold
// whole numbers.
bool sameRectangle(const rt::Rectangle& a, const rt::Rectangle& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The stage as the battle sounds, the wave banner and the entry movie reach it; held by the stage.
class StageHost final : public battle::PlayGameHost {
 public:
  // Holds a plain reference, since an owning pointer would form a cycle with the stage's host_.
  // The host must therefore not be used once the stage is gone.
  explicit StageHost(GameStage& stage) : stage_(stage) {}
  double playSpeed() const override { return GameStage::playSpeed(); }
  rt::Point sizePoint(int32_t slot) const override {
    const auto p = TeamSize::getSizePoint(static_cast<uint32_t>(slot));
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
  }
  std::shared_ptr<rt::DisplayObjectContainer> topLayer() override { return stage_.other(); }

 private:
  GameStage& stage_;
};

}  // namespace

// ---- Speed

void GameStage::setPlaySpeed(double v) {
  // The stored speed and both time bases change before the followers run, so a follower that calls
  // movieRate or playSpeed already gets the new value.
  storedSpeed = v;
  ui::LiteManage::setTimeScale(v);
  lib::TimeLine::globalSpeed = v;
  // Followers are copied out first because one may register or drop a subscription while it runs,
  // which would disturb a walk over the map itself. One dropped during the round is still called
  // this once.
  std::vector<std::function<void(double)>> snapshot;
  for (const auto& [id, f] : followers().list) snapshot.push_back(f);
  for (const auto& f : snapshot) f(v);
}

void GameStage::resetTimeBases() {
  ui::LiteManage::setTimeScale(1);
  lib::TimeLine::globalSpeed = 1;
}

rt::Subscription GameStage::followSpeed(std::function<void(double)> follower) {
  const uint64_t id = followers().next++;
  followers().list.emplace(id, std::move(follower));
  // The token captures just the id and the list is static, so a subscription may outlive the stage
  // under which it was made.
  return rt::Subscription([id] { followers().list.erase(id); });
}

double GameStage::playSpeed() { return storedSpeed; }
// The speed must not be zero. At speed 2 a wait of 500 ms becomes 250 ms.
double GameStage::delay(double ms) { return ms / storedSpeed; }
// Rounds down: a base rate of 12 at speed 1.3 gives 15.6 and so 15. A product below 1 gives a rate
// of 0.
double GameStage::movieRate(double baseRate) { return std::floor(baseRate * storedSpeed); }

// No battle, real time, manual play.
RT_CLASS_WIDE_STATE([] {
  GameStage::serverInfo.reset();
  GameStage::isAuto = false;
  GameStage::speedUser = 0;
  storedSpeed = 1;
  preparedBg = {};
  heldAhead.clear();
  // The followers are left registered, as their tokens own them, and this call does not notify
  // them.
  GameStage::resetTimeBases();
});

// ---- Construction

std::shared_ptr<GameStage> GameStage::create(const std::shared_ptr<rt::Sprite>& container,
                                             std::shared_ptr<RoundInterpreter> interpreter) {
  auto stage = std::shared_ptr<GameStage>(new GameStage());
  stage->host_ = std::make_shared<StageHost>(*stage);
  // The driver first, so that it stands before anything sets the speed.
  if (!interpreter) interpreter = makeRoundInterpreter(*stage);
  // Must come before build, which copies playGame into the card callbacks as a weak pointer. Set
  // later, those pointers would stay empty and no heal or buff icon would show.
  stage->playGame = PlayGame::create(stage, std::move(interpreter));
  frame::g::bridge().setObjByName(keys::kGameStageObject, rt::Value(stage), true, true);
  if (auto* loop = frame::g::loopOrNull()) ui::LiteManage::setStageFPS(loop->frameRate());
  stage->build(container);
  return stage;
}

GameStage::~GameStage() {
  // The screen stops the replay when it leaves; a stage that goes with the program leaves no gate open.
  PlayGame::isPlay = false;
  // The time bases are global, so without this a stage that ends at double speed would leave later
  // tweens and timed sequences running fast.
  resetTimeBases();
}

void GameStage::build(const std::shared_ptr<rt::Sprite>& container) {
  const auto sys = services().settings();
  display_ = rt::Sprite::create();
  display_->setName("GameStage");
  // The display's origin is the screen's centre, so children are placed relative to the centre.
  // That is why setBg uses negative half sizes.
  const rt::Point origin = restOrigin();
  display_->setX(origin.x);
  display_->setY(origin.y);
  // The order of these calls is the stacking order: cards lowest, "other" on top.
  auto layer = [this](const char* name, bool input) {
    auto l = display_->addChild(rt::Sprite::create());
    l->setName(name);
    l->setMouseEnabled(input);
    l->setMouseChildren(input);
    return l;
  };
  cardDisplay_ = layer("cardDisplay", true);
  effect_ = layer("effect", false);
  effectName_ = layer("effectName", false);
  attNumber_ = layer("attNumber", false);
  other_ = layer("other", true);
  // Cards take no touches until the countdown between waves lets them be dragged.
  cardDisplay_->setMouseEnabled(false);
  cardDisplay_->setMouseChildren(false);
  if (container) container->addChildAt(display_, 0);

  // The stage owns the cards, so a strong pointer in their callbacks would keep the stage alive
  // for ever.
  std::weak_ptr<GameStage> weak = std::static_pointer_cast<GameStage>(shared_from_this());
  for (size_t i = 0; i < kSlots.size(); ++i) {
    auto c = WarCard::create();
    c->setName("card" + std::to_string(kSlots[i]));
    c->attach(cardDisplay_, [weak](uint32_t slot) {
      if (auto self = weak.lock()) self->addSelfCard(slot);
    });
    // Weak for the same reason: once the driver is gone the callbacks do nothing, and makeBuffIcon
    // returns null.
    std::weak_ptr<PlayGame> driver = playGame;
    c->showHeal = [driver](WarCard& card, uint32_t amount) {
      if (auto d = driver.lock()) d->interpreter().showHeal(card, amount);
    };
    c->makeBuffIcon = [driver](WarCard& card, uint32_t skillId) -> std::shared_ptr<rt::DisplayObject> {
      auto d = driver.lock();
      return d ? d->interpreter().playBuff(card, skillId) : nullptr;
    };
    c->dropBuffIconOf = [driver](const std::shared_ptr<rt::DisplayObject>& icon) {
      if (auto d = driver.lock()) d->interpreter().dropBuff(icon);
    };
    cards_[i] = c;
  }
}

std::shared_ptr<WarCard> GameStage::card(uint32_t sizeId) const {
  for (size_t i = 0; i < kSlots.size(); ++i)
    if (kSlots[i] == sizeId) return cards_[i];
  return nullptr;
}

// ---- Background

std::string GameStage::bgPath(int32_t id) { return std::string(keys::kStageArtPrefix) + std::to_string(id) + ".jpg"; }

// -1 means no background. It empties the bitmap but keeps the object for the next picture, whereas
// clearBg drops the object too.
void GameStage::setBg(int32_t id) {
  if (id == bgId_) return;
  if (bgId_ != -1) services().releasePicture(bgPath(bgId_));
  bgId_ = id;
  if (id == -1) {
    if (bg_) {
      bg_->setBitmapData(nullptr);
      if (auto p = bg_->parent()) p->removeChild(bg_);
    }
    return;
  }
  auto picture = services().findPicture(bgPath(id));
  if (!picture) {
    bgId_ = 1;
    picture = services().picture(bgPath(1));
  }
  if (!bg_) {
    bg_ = rt::Bitmap::create();
    bg_->setName("bg");
  }
  // With no picture at all the sizes are 0, nothing is doubled, and the branch below simply sets a
  // null bitmap.
  const double w = picture ? picture->width() : 0, h = picture ? picture->height() : 0;
  const bool twice = picture && picture->valid() && w < kBgDoubleBelow;
  const double scale = twice ? 2 : 1;
  // Centres the picture on the display's origin. Rounding down keeps it on whole pixels: a width
  // of 801 at scale 1 gives -401.
  const double left = std::floor(-w * scale / 2), top = std::floor(-h * scale / 2);
  const auto sys = services().settings();
  // The bitmap is reused, so a scale of 2 left by an earlier picture must be undone before a part
  // that is already doubled goes in.
  bg_->setScaleX(1);
  bg_->setScaleY(1);
  bg_->setSmoothing(sys.stageScale() != 1);
  const rt::Rectangle shown =
      twice ? shownPart(w * scale, h * scale, display_->x() + left, display_->y() + top) : rt::Rectangle();
  // Takes the prepared part out whether or not it fits, so it serves one background at most and
  // its pixels are not held on.
  PreparedBg ahead = std::exchange(preparedBg, {});
  if (shown.isEmpty()) {
    // Drawn as it is: a picture shown at its own size, or a doubled one the stage does not show.
    bg_->setBitmapData(picture);
    bg_->setScaleX(scale);
    bg_->setScaleY(scale);
    bg_->setSmoothing(twice || sys.stageScale() != 1);
    bg_->setX(left);
    bg_->setY(top);
  } else {
    // Doubled once, smoothed, and only the part the stage can show: a frame then copies its pixels instead
    // of scaling the whole picture again. The picture itself is of no further use.
    const bool fits = ahead.doubled && ahead.id == bgId_ && ahead.picture.lock() == picture &&
                      sameRectangle(ahead.shown, shown);
    auto doubled = fits ? std::move(ahead.doubled) : doubledPart(*picture, scale, shown);
    picture.reset();
    services().releasePicture(bgPath(bgId_));
    bg_->setBitmapData(doubled);
    // The part's offset inside the doubled picture is added back, so the crop sits where the whole
    // picture would have had it.
    bg_->setX(left + shown.x);
    bg_->setY(top + shown.y);
  }
  display_->addChildAt(bg_, 0);
}

rt::Rectangle GameStage::shownPart(double width, double height, double atX, double atY) {
  // What the display shows of the screen, letterbox included, and the reach of a shake of the stage.
  const auto sys = services().settings();
  const double stageWidth = sys.stageWidth(), stageHeight = sys.stageHeight();
  // The start edges can lie below 0 when there is a letterbox, hence the minimum. The far edges
  // likewise take the largest candidate, so the part covers each of them.
  const double x0 = std::min(0.0, double(sys.stageStartX())) - kBgShakeReach;
  const double y0 = std::min(0.0, double(sys.stageStartY())) - kBgShakeReach;
  const double x1 =
      std::max({stageWidth, double(sys.stageEndX()), double(sys.stageStartX() + sys.stageEndX())}) + kBgShakeReach;
  const double y1 =
      std::max({stageHeight, double(sys.stageEndY()), double(sys.stageStartY() + sys.stageEndY())}) + kBgShakeReach;
  // In the picture's coordinates.
  const double px0 = std::max(0.0, std::floor(x0 - atX)), py0 = std::max(0.0, std::floor(y0 - atY));
  // Rounding outwards and clamping to the picture keeps whole pixels. A 640 x 900 picture doubled
  // to 1280 x 1800, on a 640 x 960 screen without letterbox, has atX -320 and atY -420. Columns
  // 296 to 984 and rows 396 to 1404 remain, a copy of 688 x 1008.
  const double px1 = std::min(width, std::ceil(x1 - atX)), py1 = std::min(height, std::ceil(y1 - atY));
  if (px1 <= px0 || py1 <= py0 || stageWidth <= 0 || stageHeight <= 0) return {};
  return {px0, py0, px1 - px0, py1 - py0};
}

rt::Point GameStage::restOrigin() {
  const auto sys = services().settings();
  return {std::floor(sys.stageWidth() / 2.0), std::floor(sys.stageHeight() / 2.0)};
}

void GameStage::prepareBg(int32_t id, const std::shared_ptr<rt::BitmapData>& picture) {
  preparedBg = {};
  if (!picture || !picture->valid() || picture->width() >= kBgDoubleBelow) return;
  const double scale = 2, w = picture->width() * scale, h = picture->height() * scale;
  // No stage is needed, so the resting position is assumed. A setBg that runs while the display
  // stands elsewhere computes another rectangle and makes its own part.
  const rt::Point origin = restOrigin();
  const rt::Rectangle shown = shownPart(w, h, origin.x + std::floor(-w / 2), origin.y + std::floor(-h / 2));
  if (shown.isEmpty()) return;
  preparedBg = {.id = id, .picture = picture, .shown = shown, .doubled = doubledPart(*picture, scale, shown)};
}

void GameStage::holdAhead(std::shared_ptr<const void> piece) {
  if (piece) heldAhead.push_back(std::move(piece));
}

void GameStage::forgetPreparedBg() {
  preparedBg = {};
  heldAhead.clear();
  WarCard::forgetAhead();
}

void GameStage::clearBg() {
  if (bgId_ != -1) services().releasePicture(bgPath(bgId_));
  bgId_ = -1;
  if (bg_) {
    bg_->setBitmapData(nullptr);
    if (auto p = bg_->parent()) p->removeChild(bg_);
    bg_.reset();
  }
}

// ---- Slots

bool GameStage::prefetchEnemyPicture(size_t entry) const {
  if (!serverInfo || entry >= serverInfo->opposites.size()) return false;
  if (const auto tables = services().read()) {
    const auto look = static_cast<int32_t>(serverInfo->opposites[entry].miCardTypeID);
    const std::string name = cards::bigRolePictureName(*tables, look);
    if (!name.empty()) services().prefetchPicture(cards::bigRolePicturePath(name));
  }
  // True means only that the entry exists. It is returned even when there are no tables or no
  // picture name, so that prefetchEnemyPictures goes on to the entries after it.
  return true;
}

void GameStage::prefetchEnemyPictures() const {
  size_t entry = 0;
  while (prefetchEnemyPicture(entry)) ++entry;
}

void GameStage::addCard() {
  // The enemies' pictures decode side by side before the cards take them one by one; an opening that makes
  // them later starts their decoding later too.
  if (!picturesLater_) prefetchEnemyPictures();
  for (uint32_t slot = 0; slot < 6; ++slot) addSelfCard(slot);
  for (uint32_t slot = 128; slot <= 133; ++slot) {
    // Slots 128 to 133 map to entries 0 to 5, so slot 130 shows entry 2. A slot without an entry
    // is emptied, which clears a card left from an earlier fill.
    const size_t entry = slot - 128;
    if (!serverInfo || entry >= serverInfo->opposites.size()) {
      addSizeCard(slot, 0, false, 0, 0);
      continue;
    }
    const auto& o = serverInfo->opposites[entry];
    addSizeCard(slot, o.miCardTypeID, o.miStatus == 1, o.miHP, o.miRage, o.maxHP);
  }
  for (const auto& c : cards_) c->setHasBlood(true);
}

void GameStage::addCardPicturesLater() {
  // The flag reaches addSizeCard through the member and must be off again afterwards, or later
  // single-slot fills would also put off their pictures.
  picturesLater_ = true;
  addCard();
  picturesLater_ = false;
}

void GameStage::addSelfCard(uint32_t sizeId) {
  auto info = services().info();
  // The war team stores a position, not a card: 0 is empty, 9 is the assisting player, and another
  // value names a team item. If "size2" holds 4, then "item4" gives the server id by which the
  // role card is found. A failed lookup empties the slot.
  const uint32_t v = info.teamWar().get("size" + std::to_string(sizeId)).toUint32();
  if (v == 0) {
    addSizeCard(sizeId, 0, false, 0, 0);
    return;
  }
  if (v == 9) {
    auto assist = findAssist(info);
    if (!assist) {
      addSizeCard(sizeId, 0, false, 0, 0);
      return;
    }
    if (assist->friendRow) {
      // The battle's card type replaces the one in the friend's row, so the field shows the card
      // the fight was reckoned with. c is a local, so it is handed back through setCard before
      // planId is read below.
      if (serverInfo && serverInfo->assitPlayerCardTypeID != 0) {
        auto c = assist->card();
        c.setPlanId(serverInfo->assitPlayerCardTypeID);
        assist->friendRow->setCard(c);
      }
    } else {
      ensureAssistCard(*assist, keys::kStrangerCardLog);
    }
    const uint32_t hp = serverInfo ? serverInfo->assitPlayerHP : 0;
    const uint32_t rage = serverInfo ? serverInfo->assitPlayerRage : 0;
    // The health also goes in as the maximum, so the assisting card starts with a full bar.
    addSizeCard(sizeId, assist->card().planId(), false, hp, rage, hp);
    return;
  }
  const uint32_t serverId = info.team().get("item" + std::to_string(v)).toUint32();
  if (serverId == 0) {
    addSizeCard(sizeId, 0, false, 0, 0);
    return;
  }
  auto card = info.roleCard().getItem("serverId", static_cast<double>(serverId));
  // A team item that names a card the player does not hold is logged as an error, unlike the empty
  // item above, which is a normal state.
  if (!card || card->planId() == 0) {
    logError("[战斗]阵容中的卡牌没有找到 serverId : " + std::to_string(serverId));
    addSizeCard(sizeId, 0, false, 0, 0);
    return;
  }
  addSizeCard(sizeId, card->planId(), false, card->health(), services().startRage(serverId), card->health());
}

void GameStage::addSizeCard(uint32_t sizeId, uint32_t pId, bool isBoss, uint32_t hp, uint32_t rage, uint32_t maxHP) {
  auto c = card(sizeId);
  // Slot numbers outside kSlots are ignored. A pId of 0 is how callers empty a slot.
  if (!c) return;
  c->setInfo(sizeId, pId, isBoss, hp, rage, maxHP, picturesLater_);
}

void GameStage::delCard() {
  // Empties the slots through setInfo and leaves the card objects in use, while clearCard calls
  // remove on each card.
  for (uint32_t slot : kSlots) addSizeCard(slot, 0, false, 0, 0);
}

void GameStage::clearCard() {
  for (const auto& c : cards_) c->remove();
}

}  // namespace view::game

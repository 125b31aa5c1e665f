/*
 * Builds and animates the card of one battle slot, from its scaled picture to its buffs, heals,
 * death and drag. setInfo first clears what the last occupant left, then places the card, fills
 * the bar and makes the picture, or leaves that to preparePicture. A picture comes from the
 * process-wide list that keepAhead fills, or from the card's own icon, and the stealth fade and
 * the grey death copy both work on it. The bar reports deaths back through setDie. A drop on an
 * own slot swaps two entries of the shared team record and asks the stage, through refill, to
 * rebuild those slots.
 */
#include "game/view/game/WarCard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/ClassWideState.h"
#include "engine/display/Event.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Painter.h"
#include "engine/display/Stage.h"
#include "engine/render/BitmapDrawing.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/game/GameKeys.h"
#include "game/view/game/TeamSize.h"
#include "ui/display/BitmapSprite.h"
#include "ui/display/ImagesFilters.h"
#include "engine/tween/TweenManager.h"
#include "ui/tween/LiteManage.h"

namespace view::game {

namespace {

struct Sizes {
  double scale, barWidth, barX, barY, iconScale;
};
constexpr Sizes kOrdinary{WarCard::kCardScale, WarCard::kBarWidth, -55, 82, 1};
constexpr Sizes kBoss{0.8, WarCard::kBossBarWidth, -80, 120, 1.33};
constexpr double kSpinStep = 15;
constexpr double kXiXiePerSecond = 12;
constexpr double kStealthAlpha = 0.5;

// Shared by all cards. An entry leaves when a card takes it or when forgetAhead hands its icon
// back.
std::vector<WarCard::Ahead> ahead;

}  // namespace

RT_CLASS_WIDE_STATE([] { ahead.clear(); });

// ---- The card

std::shared_ptr<WarCard> WarCard::create() { return std::shared_ptr<WarCard>(new WarCard()); }

WarCard::WarCard() : mcBlood(std::make_unique<CardBlood>()) {
  mcBlood->bitmap()->setName("mcBlood");
  // The bar owns no card: it tells this one, which owns it, of a death.
  mcBlood->die = [this](bool dead) { setDie(dead); };
}

WarCard::~WarCard() = default;

void WarCard::attach(const std::shared_ptr<rt::Sprite>& cardDisplay, std::function<void(uint32_t)> refill) {
  cardDisplay_ = cardDisplay;
  refill_ = std::move(refill);
}

// Skips the first four characters unread and parses the digits after them. A name of four
// characters or fewer gives 0, which is also the number of the first own slot.
uint32_t WarCard::getSize() const {
  const std::string& n = name();
  if (n.size() <= 4) return 0;
  return static_cast<uint32_t>(std::strtoul(n.c_str() + 4, nullptr, 10));
}

void WarCard::setInfo(uint32_t sizeId, uint32_t painId, bool isBoss, uint32_t hp, uint32_t rage, uint32_t maxHP,
                      bool pictureLater) {
  setDie(false);
  // Needed besides setDie(false), which returns early on a card that was not dead and would then
  // leave the last occupant's heals queued.
  stopXiXie();
  // Running tweens end before alpha and position are set below; one still running could move or
  // fade the new occupant.
  ui::LiteManage::killTweensOf(rt::TweenTargetKey(sharedAs(this)));
  if (auto* tweens = frame::g::tweensOrNull()) tweens->killTweensOf(rt::TweenTargetKey(sharedAs(this)));
  rotateIng(false);
  removeAllBuff();
  picturePending_ = false;
  // An emptied slot returns here, so sizeId_ and isBoss_ keep the values of the last occupant;
  // planId_ 0 is what marks the card as empty.
  if (painId == 0) {
    remove();
    planId_ = 0;
    if (auto p = parent()) p->removeChild(sharedAs(this));
    return;
  }
  setAlpha(1);
  setVisible(true);
  isBoss_ = isBoss;
  sizeId_ = sizeId;
  planId_ = painId;
  const ui::MPoint point = TeamSize::getSizePoint(sizeId);
  setX(point.x);
  setY(point.y);
  // The slot point is kept apart from x and y, which a drag changes.
  initX = point.x;
  initY = point.y;

  const Sizes& s = isBoss ? kBoss : kOrdinary;
  mcBlood->bitmap()->setX(s.barX);
  mcBlood->bitmap()->setY(s.barY);
  // A picture left for later takes its bar with it: the opening frame draws neither.
  mcBlood->setAll(s.barWidth, maxHP == 0 ? hp : maxHP, hp, rage, pictureLater);
  if (pictureLater) {
    // Only the old picture goes. The icon in cardObj_ stays, so that makePicture can change it to
    // the new type instead of creating another.
    if (card_ && card_->parent()) card_->parent()->removeChild(card_);
    card_.reset();
    dropPicture();
    picturePending_ = true;
  } else {
    makePicture(false);
  }
  // Applies the standing choice again, because remove() takes the bar off the card without
  // touching hasBlood_.
  setHasBlood(hasBlood_);
  if (auto layer = cardLayer()) layer->addChild(sharedAs(this));
}

// The bar is drawn even when no picture is pending. The picture goes in at the bottom, since the
// bar and perhaps buff icons are on the card by now.
void WarCard::preparePicture() {
  mcBlood->drawNow();
  if (!picturePending_ || planId_ == 0) return;
  makePicture(true);
}

void WarCard::makePicture(bool under) {
  picturePending_ = false;
  if (card_ && card_->parent()) card_->parent()->removeChild(card_);
  dropPicture();
  // Only ordinary cards look in the list: its copies are used at kCardScale, 0.6, while a boss is
  // drawn at 0.8.
  if (!isBoss_ && takeAhead()) {
    if (!picture_) picture_ = sizedPicture(*card_);
    addPicture(under);
    return;
  }
  const int32_t planId = static_cast<int32_t>(planId_);
  if (!cardObj_) cardObj_ = cards::createBigRoleIcon({.planId = planId});
  else cards::changeBigRoleIcon(cardObj_, {.planId = planId});
  card_ = cardObj_ ? cards::getBigRoleBitmap(cardObj_) : nullptr;
  // Without a flattened copy the card stands with no picture, which is why the buff and death code
  // tests picture_ before using it.
  if (!card_) return;
  const Sizes& s = isBoss_ ? kBoss : kOrdinary;
  card_->setScaleX(s.scale);
  card_->setScaleY(s.scale);
  card_->setAlpha(1);
  card_->setX(0);
  card_->setY(0);
  card_->setSmoothing(true);
  showPicture(under);
}

void WarCard::remove() {
  picturePending_ = false;
  stopXiXie();
  rotateIng(false);
  dropPicture();
  if (card_) {
    if (auto p = card_->parent()) p->removeChild(card_);
    card_.reset();
  }
  if (cardObj_) cardObj_ = cards::disposeBigRoleIcon(cardObj_), cardObj_.reset();
  if (mcBlood->bitmap()->parent()) removeChild(mcBlood->bitmap());
}

void WarCard::showPicture(bool under) {
  picture_ = sizedPicture(*card_);
  addPicture(under);
}

std::shared_ptr<rt::Bitmap> WarCard::sizedPicture(const ui::BitmapSprite& card) {
  // The sprite's own accessors speak of its registration point; the display object's give where it draws.
  const rt::DisplayObject& placed = card;
  const auto& source = card.bitmapData();
  const double x = placed.x(), y = placed.y(), sx = placed.scaleX(), sy = placed.scaleY();
  // Written as a negated comparison so that a scale that is not a number is refused along with
  // zero and negative ones.
  if (!source || !source->valid() || !(sx > 0) || !(sy > 0)) return nullptr;
  // Drawn at the same fraction of a pixel as the source was, so the pixels come out as they did.
  const double left = std::floor(x), top = std::floor(y);
  // The size covers the fraction cut off by the floor. With x -54.3, scale 0.6 and a source 180
  // wide, left is -55, the offset 0.7 and the width ceil(0.7 + 108) = 109.
  const int width = static_cast<int>(std::ceil(x - left + source->width() * sx));
  const int height = static_cast<int>(std::ceil(y - top + source->height() * sy));
  auto scaled = rt::BitmapData::create(width, height, true, 0);
  rt::paintBitmap(*scaled, [&](rt::Painter& p) {
    p.setMatrix(rt::Matrix(sx, 0, 0, sy, x - left, y - top));
    p.drawBitmap(*source, true);
  });
  auto picture = rt::Bitmap::create(scaled, rt::PixelSnapping::Auto, true);
  picture->setName("picture");
  picture->setX(left);
  picture->setY(top);
  return picture;
}

void WarCard::addPicture(bool under) {
  // With nothing to scale, picture_ and card_ become the same object, so dropPicture then takes
  // the source itself off the card. card_ must be set before this is called.
  if (!picture_) picture_ = card_;
  picture_->setAlpha(card_->alpha());
  // A picture made after setInfo goes below the bar, where setInfo would have put it.
  if (under) addChildAt(picture_, 0);
  else addChild(picture_);
}

void WarCard::keepAhead(Ahead made) {
  // An entry without an icon or a copy is not kept, because takeAhead uses the copy unchecked. The
  // scaled picture may be missing; makePicture then draws it.
  if (made.icon && made.card) ahead.push_back(std::move(made));
}

void WarCard::forgetAhead() {
  // The list is emptied before the loop starts, so the loop runs over entries that no card can
  // take any more.
  for (auto& a : std::exchange(ahead, {})) cards::disposeBigRoleIcon(a.icon);
}

bool WarCard::takeAhead() {
  const auto it = std::find_if(ahead.begin(), ahead.end(), [this](const Ahead& a) { return a.planId == planId_; });
  if (it == ahead.end()) return false;
  // Moved out before the erase ends the entry. One entry serves one card: two cards of the same
  // type need two entries, or the second draws its own.
  Ahead taken = std::move(*it);
  ahead.erase(it);
  // A card that entered from the bench leaves its last occupant's icon for the one made ahead.
  if (cardObj_) cards::disposeBigRoleIcon(cardObj_);
  cardObj_ = std::move(taken.icon);
  card_ = std::move(taken.card);
  // As makePicture sets its own copy.
  card_->setScaleX(kCardScale);
  card_->setScaleY(kCardScale);
  card_->setAlpha(1);
  card_->setX(0);
  card_->setY(0);
  card_->setSmoothing(true);
  picture_ = std::move(taken.picture);
  return true;
}

void WarCard::dropPicture() {
  if (!picture_) return;
  if (auto p = picture_->parent()) p->removeChild(picture_);
  picture_.reset();
}

void WarCard::setHasBlood(bool on) {
  hasBlood_ = on;
  if (on) layBloodOnTop();
  else if (mcBlood->bitmap()->parent()) removeChild(mcBlood->bitmap());
}

void WarCard::layBloodOnTop() {
  if (!mcBlood->bitmap()->parent()) addChild(mcBlood->bitmap());
}

// ---- Buffs

std::optional<model::cards::BuffResult> WarCard::changeBuff(uint32_t buffId, bool adding) {
  // Until the tables can be read a buff changes nothing, neither the counts nor the icons.
  auto read = services().read();
  if (!read) return std::nullopt;
  const int32_t id = static_cast<int32_t>(buffId);
  const auto r = adding ? model::cards::addBuff(buffs_, read->effectBuffInfo(), read->effectBuffDisplay(), id)
                        : model::cards::removeBuff(buffs_, read->effectBuffInfo(), read->effectBuffDisplay(), id);
  if (r.change == model::cards::BuffChange::MissingInfo) {
    logError((adding ? keys::kBuffInfoMissingLog : keys::kBuffInfoMissingDelLog) + std::to_string(buffId));
    return std::nullopt;
  }
  if (r.change == model::cards::BuffChange::MissingDisplay) {
    logError((adding ? keys::kBuffDisplayMissingLog : keys::kBuffDisplayMissingDelLog) + std::to_string(buffId));
    return std::nullopt;
  }
  return r;
}

void WarCard::addBuff(uint32_t buffId) {
  const int32_t stealthBefore = buffs_.halfOpacity;
  const auto r = changeBuff(buffId, true);
  if (!r) return;
  // Comparing the count before and after lets only a buff that raises it fade the picture: 0 to 1
  // sets alpha 0.5, while a buff without stealth leaves the alpha alone.
  if (buffs_.halfOpacity > stealthBefore && picture_) picture_->setAlpha(kStealthAlpha);
  if (r->change != model::cards::BuffChange::StartMovie) return;
  // One icon per movie: a further buff that names a movie already shown adds no second one.
  for (const auto& b : buffList_)
    if (b.skillId == r->movie) return;
  auto icon = makeBuffIcon ? makeBuffIcon(*this, r->movie) : nullptr;
  if (!icon) return;
  const double scale = isBoss_ ? kBoss.iconScale : kOrdinary.iconScale;
  icon->setScaleX(scale);
  icon->setScaleY(scale);
  icon->setX(0);
  icon->setY(0);
  buffList_.push_back({r->movie, static_cast<int32_t>(r->sort), icon});
  auto sorted = buffList_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const BuffIcon& a, const BuffIcon& b) { return a.sort < b.sort; });
  // Adding a child again moves it to the top, so going through the icons by rising sort leaves the
  // highest in front. With sorts 5 and 2 on the card and a new 3, they are added as 2, 3, 5. Equal
  // sorts keep their order of arrival.
  for (const auto& b : sorted) addChild(b.icon);
}

void WarCard::dropBuffIcon(uint32_t skillId) {
  for (auto it = buffList_.begin(); it != buffList_.end(); ++it) {
    if (it->skillId != skillId) continue;
    // The entry leaves the list before the maker is told, so a callback that comes back to this
    // card no longer finds the icon.
    auto icon = std::move(it->icon);
    buffList_.erase(it);
    if (auto p = icon->parent()) p->removeChild(icon);
    if (dropBuffIconOf) dropBuffIconOf(icon);
    return;
  }
}

void WarCard::delBuff(uint32_t buffId) {
  const bool wasHalf = model::cards::drawnHalfTransparent(buffs_);
  const auto r = changeBuff(buffId, false);
  if (!r) return;
  // The picture turns opaque only when the last stealth buff goes; while another one still counts,
  // it stays faded.
  if (wasHalf && !model::cards::drawnHalfTransparent(buffs_) && picture_) picture_->setAlpha(1);
  if (r->change == model::cards::BuffChange::StopMovie) dropBuffIcon(r->movie);
}

void WarCard::removeAllBuff() {
  // Loops over a copy, because dropBuffIcon erases from buffList_ itself.
  for (const auto& b : std::vector(buffList_)) dropBuffIcon(b.skillId);
  buffs_ = {};
  if (picture_) picture_->setAlpha(1);
}

// ---- Life steal

void WarCard::pushXiXie(uint32_t amount) {
  // The timer runs only while amounts wait. The first push starts it, later pushes just join the
  // queue, and runXiXie ends it on taking the last amount.
  const bool wasEmpty = xiXieList_.empty();
  xiXieList_.push_back(amount);
  if (wasEmpty && !xiXie_.active())
    xiXie_ = frame::g::event().addFPSEnterFrame(kXiXiePerSecond, tap(&WarCard::runXiXie));
}

void WarCard::runXiXie() {
  if (xiXieList_.empty()) {
    xiXie_.reset();
    return;
  }
  const uint32_t amount = xiXieList_.front();
  xiXieList_.pop_front();
  // The timer ends before the heal is shown, so a showHeal that pushes another amount finds an
  // empty queue and starts a fresh timer, which a later reset would have cut off.
  if (xiXieList_.empty()) xiXie_.reset();
  // Without showHeal the bar rises at most to its maximum: 480 of 500 with a heal of 50 gives 500.
  if (showHeal) showHeal(*this, amount);
  else mcBlood->setHp(std::min<int64_t>(mcBlood->maxHp(), mcBlood->hp() + amount));
}

void WarCard::stopXiXie() {
  xiXieList_.clear();
  xiXie_.reset();
}

// ---- Spin, death, entrance

void WarCard::rotateIng(bool on) {
  // Repeated calls do not speed the spin up, as a running subscription is kept. Switching off sets
  // the card upright again.
  if (on) {
    if (!spin_.active())
      spin_ = frame::g::event().addEnterFrame(tap([this] { setRotation(rotation() + kSpinStep); }));
    return;
  }
  spin_.reset();
  setRotation(0);
}

bool WarCard::greyIsCurrent() const {
  // The grey copy is valid only for the very pixels it was made from. The weak pointer is empty
  // once those are gone, so new pixels at the same address cannot pass for them.
  return grey_ && picture_ && picture_->bitmapData() && greyOf_.lock() == picture_->bitmapData();
}

bool WarCard::prepareDeath() {
  if (die_ || !picture_ || !picture_->bitmapData() || greyIsCurrent()) return false;
  grey_ = ui::ImagesFilters::grayFilter(*picture_->bitmapData());
  greyOf_ = picture_->bitmapData();
  return true;
}

void WarCard::setDie(bool on) {
  if (on == die_) return;
  die_ = on;
  if (on) {
    // The card still counts as dead without a picture; it just shows no grey copy.
    if (!picture_ || !picture_->bitmapData()) return;
    // The grey copy of the picture as shown: a fraction of the source's pixels to filter, made ahead when it
    // could be.
    const rt::DisplayObject& shown = *picture_;
    if (!greyIsCurrent()) grey_ = ui::ImagesFilters::grayFilter(*picture_->bitmapData());
    // The prepared copy is used up here, so a later death needs a new one, from prepareDeath or
    // from the filter call above.
    dieDisplay_ = rt::Bitmap::create(std::exchange(grey_, nullptr), rt::PixelSnapping::Auto, true);
    greyOf_.reset();
    dieDisplay_->setName("dead");
    dieDisplay_->setScaleX(shown.scaleX());
    dieDisplay_->setScaleY(shown.scaleY());
    dieDisplay_->setX(shown.x());
    dieDisplay_->setY(shown.y());
    // Directly over the picture, so that what stood above it, such as the bar, stays above the
    // grey copy.
    addChildAt(dieDisplay_, getChildIndex(picture_) + 1);
    return;
  }
  stopXiXie();
  if (dieDisplay_) {
    if (auto p = dieDisplay_->parent()) p->removeChild(dieDisplay_);
    dieDisplay_.reset();
  }
}

void WarCard::showOpen(bool on) {
  if (on) {
    if (openAdd_) return;
    auto art = services().picture(keys::kCardOpenArt);
    auto overlay = rt::Bitmap::create(art, rt::PixelSnapping::Auto, true);
    overlay->setName("WarCardOpen");
    if (art) {
      // Rounding down keeps the overlay on whole pixels: art 101 wide goes to x -50. Without art
      // an empty overlay is still added, so opening() holds until showOpen(false).
      overlay->setX(-std::floor(art->width() / 2.0));
      overlay->setY(-std::floor(art->height() / 2.0));
    }
    openAdd_ = addChild(overlay);
    return;
  }
  if (!openAdd_) return;
  if (auto p = openAdd_->parent()) p->removeChild(openAdd_);
  openAdd_.reset();
  openMovie_.reset();
}

// ---- Dragging between waves

void WarCard::canDrag(bool on) {
  draggable_ = on;
  auto layer = cardLayer();
  if (on) {
    setMouseEnabled(true);
    // A press on the picture, the bar or an icon then counts as a press on the card.
    setMouseChildren(false);
    if (layer) {
      layer->setMouseEnabled(true);
      layer->setMouseChildren(true);
    }
    // During a drag the press listener is off on purpose; drogOver puts it back if the card may
    // still be dragged.
    if (!press_.active() && !isDrog_)
      press_ = frame::g::event().addListener(rt::Value(sharedAs(this)), rt::MouseEvent::MOUSE_DOWN,
                                             tap(&WarCard::onPress));
    return;
  }
  // Switching off in the middle of a drag ends it without a drop: no slots are swapped, refill is
  // not called and the card stays where it was let go.
  press_.reset();
  followFrame_.reset();
  rootUp_.reset();
  rootLeave_.reset();
  isDrog_ = false;
  setMouseEnabled(false);
  if (layer) {
    layer->setMouseEnabled(false);
    layer->setMouseChildren(false);
  }
}

void WarCard::onPress() { drogGo(); }

void WarCard::drogGo() {
  auto root = stage();
  if (!root || isDrog_) return;
  isDrog_ = true;
  if (auto layer = cardLayer()) layer->setChildIndex(sharedAs(this), layer->numChildren() - 1);
  press_.reset();
  // Listened for on the stage, since the button may come up away from the card. Leaving the stage
  // ends the drag in the same way.
  rootUp_ = frame::g::event().addListener(rt::Value(root), rt::MouseEvent::MOUSE_UP,
                                          tap(&WarCard::drogOver));
  rootLeave_ = frame::g::event().addListener(rt::Value(root), rt::Event::MOUSE_LEAVE,
                                             tap(&WarCard::drogOver));
  followFrame_ = frame::g::event().addEnterFrame(tap(&WarCard::follow));
}

void WarCard::follow() {
  auto root = stage();
  auto layer = cardLayer();
  if (!root || !layer) return;
  const rt::Point p = layer->globalToLocal(rt::Point(root->mouseX(), root->mouseY()));
  // Whole pixels, cut towards zero: -12.7 becomes -12.
  const double x = std::trunc(p.x), y = std::trunc(p.y);
  if (x != this->x()) setX(x);
  if (y != this->y()) setY(y);
}

void WarCard::drogOver() {
  if (!isDrog_) return;
  // Cleared first, so that a second end of the same drag does nothing.
  isDrog_ = false;
  followFrame_.reset();
  rootUp_.reset();
  rootLeave_.reset();
  if (draggable_)
    press_ = frame::g::event().addListener(rt::Value(sharedAs(this)), rt::MouseEvent::MOUSE_DOWN,
                                           tap(&WarCard::onPress));
  auto root = stage();
  auto layer = cardLayer();
  std::optional<uint32_t> target;
  if (root && layer) {
    const rt::Point p = layer->globalToLocal(rt::Point(root->mouseX(), root->mouseY()));
    // The pointer decides, not the card's position. The lowest slot nearer than the radius wins,
    // and a distance of exactly 70 misses.
    for (uint32_t slot = 0; slot < 6 && !target; ++slot) {
      const auto point = TeamSize::getStaticPoint(slot);
      if (point && std::hypot(p.x - point->x, p.y - point->y) < kDropRadius) target = slot;
    }
  }
  const auto refill = refill_;  // the rebuilds below may replace what this card holds
  const uint32_t own = sizeId_;
  if (target) {
    auto war = services().info().teamWar();
    const std::string a = "size" + std::to_string(own), b = "size" + std::to_string(*target);
    // Both entries are read before either is written. From slot 1 to slot 4, "size1" and "size4"
    // trade values; a drop on the card's own slot changes nothing and rebuilds it once.
    const rt::Value va = war.get(a), vb = war.get(b);
    war.set(a, vb);
    war.set(b, va);
    if (refill) {
      refill(own);
      if (*target != own) refill(*target);
    }
    return;
  }
  // A miss leaves the team record alone and only has the card's own slot rebuilt.
  if (refill) refill(own);
}

}  // namespace view::game

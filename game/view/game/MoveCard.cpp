/*
 * Runs one draggable card through a press, drag and drop cycle built from subscriptions held as
 * members. setInfo arms the press listener; a press in drogGo swaps it for release listeners and a
 * frame callback, and drogOver swaps them back before the host decides where the card lands.
 * dragging_ guards both ends, so a repeated press or a second release signal does nothing. The
 * host is looked up afresh in each step, since it may already be gone.
 */
#include "game/view/game/MoveCard.h"

#include <cmath>
#include <utility>

#include "engine/display/Event.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Stage.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/game/GameFormation.h"
#include "ui/display/BitmapSprite.h"

namespace view::game {

std::shared_ptr<MoveCard> MoveCard::create(uint32_t inTeamNum, const std::shared_ptr<GameFormation>& host) {
  return std::shared_ptr<MoveCard>(new MoveCard(inTeamNum, host));
}

MoveCard::MoveCard(uint32_t inTeamNum, const std::shared_ptr<GameFormation>& host)
    : inTeamNum(inTeamNum), thisParent_(host) {
  setName("bigIcon" + std::to_string(inTeamNum));
  setMouseChildren(false);
}

MoveCard::~MoveCard() = default;

// An empty value takes the remove() path, which also drops the press listener. Otherwise an
// existing icon is changed in place rather than created again.
void MoveCard::setInfo(const std::optional<::model::InfoRoleCardModel>& info) {
  info_ = info;
  if (!info) {
    remove();
    return;
  }
  const int32_t planId = static_cast<int32_t>(info->planId());
  if (!icon_) icon_ = cards::createBigRoleIcon({.planId = planId});
  else cards::changeBigRoleIcon(icon_, {.planId = planId});
  // The old picture leaves the display list before card_ is overwritten, because afterwards this
  // object has no handle left to remove it by.
  if (card_ && card_->parent()) card_->parent()->removeChild(card_);
  card_ = icon_ ? cards::getBigRoleBitmap(icon_) : nullptr;
  if (card_) {
    card_->setScaleX(kPictureScale);
    card_->setScaleY(kPictureScale);
    card_->setSmoothing(true);
    card_->setX(0);
    card_->setY(0);
    addChild(card_);
  }
  listenForPress(true);
}

void MoveCard::remove() {
  info_.reset();
  listenForPress(false);
  // A removal in mid-drag ends the drag here as well, so no later release reaches the host's drop
  // rules.
  release_.reset();
  rootUp_.reset();
  rootLeave_.reset();
  follow_.reset();
  dragging_ = false;
  if (card_) {
    if (auto p = card_->parent()) p->removeChild(card_);
    card_.reset();
  }
  if (icon_) {
    cards::disposeBigRoleIcon(icon_);
    icon_.reset();
  }
}

MoveCard::Picture MoveCard::handOver() {
  if (card_)
    if (auto p = card_->parent()) p->removeChild(card_);
  // Both members are left null, so a later remove() does not dispose the icon now held by the
  // receiver, and the next setInfo creates a new one.
  return {.icon = std::exchange(icon_, nullptr), .card = std::exchange(card_, nullptr)};
}

void MoveCard::listenForPress(bool on) {
  if (!on) {
    press_.reset();
    return;
  }
  if (!press_.active())
    press_ = frame::g::event().addListener(rt::Value(sharedAs(this)), rt::MouseEvent::MOUSE_DOWN,
                                           tap(&MoveCard::drogGo));
}

// Positions 0 to 5 are the grid. Any higher one takes the card off its parent, and sizeId_ is
// recorded in both cases.
void MoveCard::setSizeId(uint32_t position) {
  auto formation = host();
  if (position < 6) {
    setX(kAnchors[position][0]);
    setY(kAnchors[position][1]);
    if (formation) {
      formation->showLevel(position, info_ ? std::optional<uint32_t>(info_->level()) : std::nullopt);
      formation->addChild(sharedAs(this));
    }
  } else {
    if (auto p = parent()) p->removeChild(sharedAs(this));
    // Bench positions 6, 7 and 8 map to bench numbers 1, 2 and 3.
    if (formation && formation->hasTB() && formation->hastb() && position <= 8) formation->setBenchServerId(position - 5, serverId);
  }
  sizeId_ = position;
}

void MoveCard::drogGo() {
  auto formation = host();
  if (!formation || dragging_) return;
  dragging_ = true;
  formation->addChild(sharedAs(this));
  listenForPress(false);
  auto self = sharedAs(this);
  // The drag can end by a release on the card, a release on the stage or the pointer leaving the
  // stage. Whichever comes first does the work and drops the others.
  release_ = frame::g::event().addListener(rt::Value(self), rt::MouseEvent::MOUSE_UP,
                                           tap(&MoveCard::drogOver));
  if (auto root = formation->stage()) {
    rootUp_ = frame::g::event().addListener(rt::Value(root), rt::MouseEvent::MOUSE_UP,
                                            tap(&MoveCard::drogOver));
    rootLeave_ = frame::g::event().addListener(rt::Value(root), rt::Event::MOUSE_LEAVE,
                                               tap(&MoveCard::drogOver));
  }
  follow_ = frame::g::event().addEnterFrame(tap(&MoveCard::follow));
  if (sizeId_ < 6) {
    formation->showLevel(sizeId_, std::nullopt);
    formation->showFrame(sizeId_, true);
  }
}

void MoveCard::follow() {
  auto formation = host();
  if (!formation) return;
  const double x = std::floor(formation->mouseX()), y = std::floor(formation->mouseY());
  if (x != this->x()) setX(x);
  if (y != this->y()) setY(y);
}

void MoveCard::drogOver() {
  // One release can arrive through both the card and the stage listener; the second stops here.
  if (!dragging_) return;
  dragging_ = false;
  listenForPress(true);
  follow_.reset();
  release_.reset();
  rootUp_.reset();
  rootLeave_.reset();
  auto formation = host();
  if (!formation) return;
  const double px = formation->mouseX(), py = formation->mouseY();
  // The three bench anchors, 6 to 8, take part only when hasTB() is true.
  const uint32_t candidates = formation->hasTB() ? 9 : 6;
  for (uint32_t t = 0; t < candidates; ++t) {
    // Neighbouring anchors are at least 165 apart, so two circles of radius 70 never overlap and
    // the order of the search does not matter. A pointer at (200, 250) is about 60 from anchor 0
    // and drops there.
    if (std::hypot(px - kAnchors[t][0], py - kAnchors[t][1]) < kDropRadius) {
      formation->moveTo(*this, t);
      return;
    }
  }
  formation->userDataToCard();
}

}  // namespace view::game

/*
 * Draws a sect's emblem in a small and a big form from the values each icon holds. A redraw gives
 * back the parts of the previous one and makes new ones from the quality and the sect number, so
 * it can run repeatedly on the same icon. Clearing empties the handles and returns the values to
 * their defaults; reSet also restores the display state first.
 */
#include "game/view/cards/MenpaiIcons.h"

#include <cmath>

#include "game/model/rules/cards/ScreenRules.h"
#include "game/view/cards/CardKeys.h"
#include "game/model/rules/cards/CardRules.h"
#include "game/view/cards/CardRules.h"

namespace view::cards {

namespace {
constexpr double kInset = 2;
constexpr double kBadgeX = 32, kBadgeY = 22;
constexpr double kTopLockX = 72, kTopLockY = -10;
constexpr double kBigBadgeX = -50, kBigBadgeY = -80, kBigBadgeScale = 2.5;
std::string badgeId(uint32_t menpai) { return model::cards::sectEmblem(menpai); }
}  // namespace

// Sect 0 and sect 13 both fail here; the icons then keep the frame and leave the badge handle
// empty.
bool hasSectBadge(uint32_t menpai) { return menpai >= 1 && menpai <= 12; }

void SmallMenpaiIcon::redraw() {
  for (Part* p : {&bg_, &frame_, &badge_}) release(*p);
  bg_ = art(model::cards::smallBackPicture(values_.quality), kInset, kInset, true, "bg");
  frame_ = art(model::cards::smallFramePicture(values_.quality), 0, 0, true, "frame");
  if (hasSectBadge(values_.menpai)) {
    badge_ = languageImage(badgeId(values_.menpai), true, "menpai");
    badge_->setX(kBadgeX);
    badge_->setY(kBadgeY);
  }
  // The lock is made last because new parts go on top; made earlier, it would lie under the frame.
  release(lock_);
  if (values_.showTopLock) {
    lock_ = assetImage(keys::kImageTopLock, "topLock");
    lock_->setX(kTopLockX);
    lock_->setY(kTopLockY);
  }
}

void SmallMenpaiIcon::clear() {
  values_ = MenpaiValues{};
  for (Part* p : {&bg_, &frame_, &badge_, &lock_}) release(*p);
  clearBoundTexts();
}

void SmallMenpaiIcon::reSet() {
  resetDisplay();
  clear();
}

void BigMenpaiIcon::redraw() {
  release(frame_);
  release(badge_);
  frame_ = art(model::cards::bigFramePicture(values_.quality), 0, 0, true, "frame");
  // Half the size is taken off so that the holder places the frame by its centre: a frame 200 wide
  // starts at x -100.
  frame_->setX(-frame_->width() / 2);
  frame_->setY(-frame_->height() / 2);
  if (hasSectBadge(values_.menpai)) {
    badge_ = languageImage(badgeId(values_.menpai), true, "menpai");
    badge_->setScaleX(kBigBadgeScale);
    badge_->setScaleY(kBigBadgeScale);
    badge_->setX(kBigBadgeX);
    badge_->setY(kBigBadgeY);
  }
}

void BigMenpaiIcon::clear() {
  values_ = MenpaiValues{};
  release(frame_);
  release(badge_);
}

void BigMenpaiIcon::reSet() {
  resetDisplay();
  clear();
}

}  // namespace view::cards

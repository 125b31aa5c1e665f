/*
 * Builds a role card's large art from separate layers and can flatten the result into one bitmap.
 * redraw() reads the card's row for the current values and remakes the layers; getBitmap() then
 * renders what stands there into a sprite the icon keeps and reuses. reset() undoes both and
 * serves clear(), dispose() and recover(), of which recover() also puts the icon into the pool.
 */
#include "game/view/cards/BiglHeroIcon.h"

#include "engine/display/DisplayObjectContainer.h"
#include "game/view/ScreenServices.h"
#include "game/model/rules/cards/ScreenRules.h"
#include "game/view/cards/CardKeys.h"
#include "game/model/rules/cards/CardRules.h"
#include "game/view/cards/CardRules.h"
#include "game/view/cards/SmallEquipIcon.h"
#include "ui/display/BitmapSprite.h"
#include "ui/display/GetBitmapData.h"

namespace view::cards {

namespace {
constexpr double kVocationX = 80, kVocationY = 96;
constexpr double kSectX = 56, kSectY = 62;
constexpr double kTupoX = -107, kTupoY = 70;

// Works from the size at the time of the call, so a layer's bitmap must be set before; a layer
// that was not made is skipped.
void centre(const IconSprite::Part& p) {
  if (!p) return;
  p->setX(-p->width() / 2);
  p->setY(-p->height() / 2);
}
}  // namespace

std::shared_ptr<BiglHeroIcon> BiglHeroIcon::instance() {
  if (auto pooled = takePooled()) return pooled;
  return create();
}

void BiglHeroIcon::recover(const std::shared_ptr<BiglHeroIcon>& icon) {
  if (icon) icon->recover();
}

void BiglHeroIcon::clear(BiglHeroIcon& icon) { icon.reset(); }

void BiglHeroIcon::recover() {
  // An icon put into the pool twice could be handed to two callers at once.
  if (inPool()) return;
  // Resetting on the way in lets instance() hand out a pooled icon as it is.
  reset();
  putPooled(std::static_pointer_cast<BiglHeroIcon>(shared_from_this()));
}

void BiglHeroIcon::dispose() {
  if (auto p = parent()) p->removeChild(sharedAs(this));
  reset();
}

// Frees the pixels along with the sprite, so a copy got from getBitmap() must not be shown once
// the icon is reset.
void BiglHeroIcon::releaseCopy() {
  if (!copy_) return;
  if (auto item = copy_->item()) {
    if (auto pixels = item->bitmapData()) pixels->dispose();
  }
  // copy_ is emptied before dispose() runs, so nothing called from there can reach the dying
  // sprite through this icon.
  auto gone = std::move(copy_);
  copy_.reset();
  gone->dispose();
}

void BiglHeroIcon::reset() {
  setX(0);
  setY(0);
  setScaleX(1);
  setScaleY(1);
  setRotation(0);
  setVisible(true);
  setAlpha(1);
  setCacheAsBitmap(false);
  setMouseEnabled(false);
  setMouseChildren(false);
  read_.reset();
  values_ = BigRoleValues{};
  pictureName_.clear();
  for (Part* p : {&backing_, &frame_, &picture_, &sp_, &vocation_, &menpai_, &tupo_}) release(*p);
  releaseCopy();
}

// Takes two steps: CImage in the card's row is the id of a cardRoleSize row, and that row holds
// the name.
std::string bigRolePictureName(const model::ReadModel& tables, int32_t planId) {
  const auto card = tables.cardRole().getItem("card_id", rt::Value(planId));
  if (!card) return {};
  const auto size = tables.cardRoleSize().getItem("id", rt::Value(card->CImage()));
  return size ? size->name() : std::string();
}

std::string bigRolePicturePath(const std::string& name) { return std::string(keys::kBigRolePrefix) + name + ".png"; }

void BiglHeroIcon::redraw() {
  const auto& v = values_;
  auto tables = services().read();
  read_.reset();
  if (tables) read_ = tables->cardRole().getItem("card_id", rt::Value(v.planId));
  release(backing_);
  if (v.isBed) {
    backing_ = art(keys::kArtBigBacking, 0, 0, true, "backing");
    centre(backing_);
  }
  release(frame_);
  // A card without a row gets the frame of quality 0.
  frame_ = art(model::cards::bigFramePicture(read_ ? read_->Cquality() : 0), 0, 0, true, "frame");
  centre(frame_);
  release(picture_);
  picture_ = art("", 0, 0, true, "picture");
  pictureName_ = tables ? bigRolePictureName(*tables, v.planId) : std::string();
  std::shared_ptr<rt::BitmapData> big;
  if (!pictureName_.empty()) {
    big = services().findPicture(bigRolePicturePath(pictureName_));
    if (!big)
      logCardError(std::string(keys::kLogNoBigRoleArt) + pictureName_ + std::string(keys::kLogNoBigRoleArtEnd));
  }
  if (!big) {
    pictureName_.clear();
    big = services().picture(keys::kArtNobodyBig);
  }
  picture_->setBitmapData(big);
  centre(picture_);
  release(sp_);
  if (v.isSp) {
    sp_ = art(keys::kArtSpBigRole, 0, 0, false, "sp");
    centre(sp_);
  }
  release(vocation_);
  release(menpai_);
  if (read_) {
    const std::string vocation = vocationPath(read_->Cprofession());
    if (!vocation.empty()) {
      vocation_ = art(vocation, 0, 0, false, "vocation");
      // Centres the sign on (80, 96) whatever its size: one 40 wide starts at x 60. The two
      // language badges below are placed by their own position instead.
      vocation_->setX(kVocationX - vocation_->width() / 2);
      vocation_->setY(kVocationY - vocation_->height() / 2);
    }
    menpai_ = languageImage(model::cards::sectEmblem(read_->Cmenpai()), false, "menpai");
    menpai_->setX(kSectX);
    menpai_->setY(kSectY);
  }
  release(tupo_);
  if (read_ && read_->CtupoLV() > 0) {
    tupo_ = languageImage(model::cards::breakthroughImage(read_->CtupoLV()), false, "tupo");
    tupo_->setX(kTupoX);
    tupo_->setY(kTupoY);
  }
}

// Renders the icon as it is now, so a later redraw() does not show in the copy until this is
// called again. Until a reset, repeated calls return the same sprite with new pixels, so one icon
// cannot supply two different pictures at a time.
std::shared_ptr<ui::BitmapSprite> BiglHeroIcon::getBitmap() {
  // Drawn as it stands at the origin: the copy's offset places the picture's centre where the copy is put.
  auto item = ui::GetBitmapData::cacheBitmap(*this, true, 0, 1, true, "best", false);
  if (!copy_) {
    copy_ = ui::BitmapSprite::instance();
    copy_->setSmoothing(true);
  } else {
    // The new item replaces the old one below, so the old pixels are freed while they can still be
    // reached.
    if (auto old = copy_->item()) {
      if (auto pixels = old->bitmapData()) pixels->dispose();
    }
    // The sprite is shared with callers, who may have faded it.
    copy_->setAlpha(1);
  }
  copy_->setDataItem(item);
  return copy_;
}

}  // namespace view::cards

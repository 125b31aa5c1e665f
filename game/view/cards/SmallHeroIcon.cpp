/*
 * Draws the cell of a role card from one table row, found through the owned card or through
 * planId. redraw looks up the row first, since nearly every later step reads it, then builds the
 * cell from the background up and adds the requested extras over it. Each extra is released before
 * its flag is tested, so switching the flag off and redrawing removes it. Without a row the cell
 * shows the placeholder picture and can carry the add sign.
 */
#include "game/view/cards/SmallHeroIcon.h"

#include <algorithm>
#include <cmath>

#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/model/rules/cards/ScreenRules.h"
#include "game/view/cards/CardKeys.h"
#include "game/model/rules/cards/CardRules.h"
#include "game/view/cards/CardRules.h"
#include "ui/display/BitmapSprite.h"

namespace view::cards {

namespace {
constexpr double kInset = 2;          // picture, background and overlay
constexpr double kTextWidth = 100;    // texts are centred on it
constexpr double kCell = 99;          // marks are centred on it
constexpr double kLevelY = 80, kMarkY = 77, kAlbumY = 87, kNameY = 105;
constexpr double kCountCorner = 97;
constexpr double kTopLockX = 72, kTopLockY = -10;
constexpr double kTupoX = -13, kTupoY = -8, kTupoScale = 0.78;
constexpr double kSectScale = 0.6, kSectX = 70, kSectY = 66, kVocationX = 70, kVocationY = 75;

void centreText(const IconSprite::Part& t, double y) {
  if (!t) return;
  t->setX(std::trunc((kTextWidth - t->width()) / 2));
  t->setY(y);
}
}  // namespace

// Lists every part handle of the class; clear depends on it to take the whole icon off the
// display.
void SmallHeroIcon::releaseAll() {
  for (Part* p : {&bg_, &frame_, &picture_, &lvText_, &maxMark_, &evolveMark_, &tupo_, &add_, &topLock_,
                  &centerLock_, &menpai_, &vocation_, &sp_, &name_, &num_})
    release(*p);
}

void SmallHeroIcon::clear() {
  values_ = SmallRoleValues{};
  card_.reset();
  row_.reset();
  releaseAll();
  clearBoundTexts();
}

void SmallHeroIcon::reSet() {
  resetDisplay();
  clear();
}

void SmallHeroIcon::redraw() {
  auto& v = values_;
  auto read = services().read();
  card_.reset();
  row_.reset();
  // The owned card leads to the row through its own planId. If the card or its row is not found,
  // the planId in the values is tried instead; if the row is found, that planId is overwritten to
  // match the card.
  if (v.serverId != 0) card_ = services().info().roleCard().getItem("serverId", rt::Value(v.serverId));
  if (card_ && read) row_ = read->cardRole().getItem("card_id", rt::Value(card_->planId()));
  if (!row_) {
    if (read && v.planId != 0) row_ = read->cardRole().getItem("card_id", rt::Value(v.planId));
  } else {
    v.planId = static_cast<int32_t>(card_->planId());
  }

  drawCell();
  release(sp_);
  if (v.isSp) sp_ = art(keys::kArtSpSmall, kInset, kInset, false, "sp");
  drawLevelSlot();
  release(topLock_);
  if (v.showTopLock) {
    topLock_ = assetImage(keys::kImageTopLock, "topLock");
    topLock_->setX(kTopLockX);
    topLock_->setY(kTopLockY);
  }
  release(tupo_);
  // A breakthrough level of 0 gets no badge even when showTupo is on.
  if (v.showTupo && row_ && row_->CtupoLV() > 0) {
    tupo_ = languageImage(model::cards::breakthroughImage(row_->CtupoLV()), true, "tupo");
    tupo_->setScaleX(kTupoScale);
    tupo_->setScaleY(kTupoScale);
    tupo_->setX(kTupoX);
    tupo_->setY(kTupoY);
  }
  drawMenpai();
  if (!v.showLv) release(lvText_);
  // Level and album number share lvText_, so the number needs showLv off. A card numbered 0 in the
  // album shows none.
  if (v.showNO && !v.showLv && row_ && row_->Ctujianno() > 0) {
    release(lvText_);
    lvText_ = text(keys::kTextAlbumNo, {rt::Value(row_->Ctujianno())}, "albumNo");
    centreText(lvText_, kAlbumY);
  }
  release(name_);
  // The name needs a row, so an empty cell stays unnamed even with showName on.
  if (v.showName && row_) {
    name_ = text(keys::kTextName, {rt::Value(lang(std::to_string(row_->Cname())))}, "name");
    centreText(name_, kNameY);
  }
  release(num_);
  if (v.showNum) {
    num_ = text(keys::kTextRoleCount, {rt::Value(v.num)}, "num");
    if (num_) {
      // The right edge stays at 97 whatever the number of digits: a count 20 wide starts at x 77.
      num_->setX(std::trunc(kCountCorner - num_->width()));
      num_->setY(std::trunc(kCountCorner - num_->height()));
    }
  }
  // Made as the last part, so that the centre lock covers the head picture and all the other
  // extras.
  release(centerLock_);
  if (v.showCenterLock) {
    centerLock_ = assetImage(keys::kImageTeamLock, "centerLock");
    centreInCell(centerLock_);
  }
}

void SmallHeroIcon::drawCell() {
  for (Part* p : {&add_, &centerLock_, &frame_, &bg_, &picture_}) release(*p);
  // A row whose card_id is 0 counts as an empty cell, just like a missing row: quality 0, the
  // placeholder picture and, on request, the add sign.
  const bool typed = row_ && row_->card_id() != 0;
  const int32_t quality = typed ? row_->Cquality() : 0;
  bg_ = art(model::cards::smallBackPicture(quality), kInset, kInset, true, "bg");
  if (typed) {
    // When no head picture comes back, picture_ stays empty and the cell shows only its background
    // and frame, not the placeholder.
    if (auto head = services().smallHeadImg(row_->card_id())) {
      head->setName("picture");
      head->setX(kInset);
      head->setY(kInset);
      addChild(head);
      picture_ = head;
    }
  } else {
    picture_ = art(keys::kArtNobodySmall, kInset, kInset, false, "picture");
  }
  // The frame follows the picture so that it lies over the picture's edges; the add sign has to
  // come after both.
  frame_ = art(model::cards::smallFramePicture(quality), 0, 0, true, "frame");
  if (!typed && values_.showAdd) {
    add_ = art(keys::kArtAdd, 0, 0, false, "add");
    centreInCell(add_);
  }
}

void SmallHeroIcon::placeLevelText(uint32_t lv) {
  lvText_ = text(keys::kTextLevel, {rt::Value(lv)}, "lv");
  // Lifted only as far as its letters need to stay on the icon: the level must read on a 60 % thumbnail too.
  centreText(lvText_, lvText_ ? std::min(kLevelY, kCell - lvText_->height()) : kLevelY);
}

void SmallHeroIcon::placeMark(Part& mark, std::string_view path, std::string_view name) {
  mark = art(path, 0, kMarkY, false, name);
  // Only x depends on the picture: a mark 60 wide goes to x 19, the floor of 19.5.
  mark->setX(std::floor((kCell - mark->width()) / 2));
}

// Fills the strip at the bottom with either a number or one mark. A level above 0 in the values is
// written directly; at 0 the owned card's level is used and compared with the cap. If that is 0
// too, or no row is known, the strip stays empty.
void SmallHeroIcon::drawLevelSlot() {
  auto& v = values_;
  if (!v.showLv || v.showNO) return;
  for (Part* p : {&lvText_, &maxMark_, &evolveMark_}) release(*p);
  if (v.lv > 0) {
    placeLevelText(v.lv);
    return;
  }
  if (card_) v.lv = card_->level();
  // A kind that neither stops at its cap nor evolves shows nothing in the slot.
  if (v.lv == 0 || !row_ || row_->Cjinhua() > 1) return;
  const bool full = row_->Cjinhua() == 0;
  const auto mark = model::cards::levelCapMark(v.lv, row_->Clvcap(), row_->Cjinhua(), false);
  // The mark needs both a picture for this level and showJinjie; if either is missing, the number
  // appears in its place.
  if (!mark.empty() && v.showJinjie) placeMark(full ? maxMark_ : evolveMark_, mark, full ? "maxMark" : "evolveMark");
  else placeLevelText(v.lv);
}

void SmallHeroIcon::drawMenpai() {
  // Both signs are released before the test, so that a redraw without showMenpai or without a row
  // takes them away.
  release(vocation_);
  release(menpai_);
  if (!values_.showMenpai || !row_) return;
  const std::string path = vocationPath(row_->Cprofession());
  if (path.empty()) {
    vocation_ = art("", 0, 0, false, "vocation");
  } else {
    vocation_ = art(path, 0, 0, false, "vocation");
  }
  vocation_->setScaleX(kSectScale);
  vocation_->setScaleY(kSectScale);
  // The sign is shifted left and up by 0.3 of the size it reports after scaling has been set: a
  // reported width of 40 gives x 58. Reading the size earlier could change the place.
  vocation_->setX(kVocationX - 0.3 * vocation_->width());
  vocation_->setY(kVocationY - 0.3 * vocation_->height());
  // Added after the profession sign, so the sect badge lies on top where the two overlap.
  menpai_ = languageImage(model::cards::sectEmblem(row_->Cmenpai()), false, "menpai");
  menpai_->setScaleX(kSectScale);
  menpai_->setScaleY(kSectScale);
  menpai_->setX(kSectX);
  menpai_->setY(kSectY);
}

}  // namespace view::cards

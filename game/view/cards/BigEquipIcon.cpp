/*
 * Finds the table row of one item by its type and draws its picture, centred on the icon's origin,
 * over a background chosen by quality. The values are set first and redraw() then reads them,
 * rebuilding the parts each time. clear() empties values, item and parts, and reSet() resets the
 * display as well.
 */
#include "game/view/cards/BigEquipIcon.h"

#include <cmath>

#include "game/view/ScreenServices.h"
#include "game/view/cards/CardKeys.h"
#include "game/model/rules/cards/ScreenRules.h"
#include "game/view/cards/CardRules.h"
#include "game/view/cards/SmallEquipIcon.h"

namespace view::cards {

namespace {
constexpr int32_t kEmpty = 0, kEquipment = 2, kMaterial = 3, kFragment = 7;
constexpr double kOverlayShiftX = -3, kOverlayShiftY = 8;
}  // namespace

void BigEquipIcon::releaseAll() {
  release(bg_);
  release(picture_);
  release(sp_);
}

void BigEquipIcon::clear() {
  values_ = BigEquipValues{};
  item_.reset();
  releaseAll();
  clearBoundTexts();
}

void BigEquipIcon::reSet() {
  resetDisplay();
  clear();
}

// Needs picture_ to exist already. An empty name skips the lookup but is logged like a missing
// file, and the part then stays without a picture.
void BigEquipIcon::bigPicture(const std::string& image) {
  std::shared_ptr<rt::BitmapData> data;
  const std::string path = std::string(keys::kBigEquipPrefix) + image + ".png";
  if (!image.empty()) data = services().findPicture(path);
  if (!data) {
    logCardError(std::string(keys::kLogNoBigEquipArt) + image + ".png");
    return;
  }
  picture_->setBitmapData(data);
}

void BigEquipIcon::redraw() {
  auto& v = values_;
  auto read = services().read();
  // An item found among the player's props overrides the type and plan id that were set, and the
  // change is written back into values_.
  item_ = services().info().props().getItem("serverId", rt::Value(v.serverId));
  if (item_) {
    v.serverType = static_cast<int32_t>(item_->type());
    v.planId = static_cast<int32_t>(item_->planId());
  }
  // Any other type leaves the icon blank. kEmpty passes this test and gets the background of
  // quality 0 without a picture.
  if (v.serverType != kEmpty && v.serverType != kEquipment && v.serverType != kMaterial && v.serverType != kFragment) {
    releaseAll();
    return;
  }
  release(bg_);
  release(picture_);
  int64_t quality = 0;
  std::string image;
  bool hasImage = false;
  const rt::Value id(v.planId);
  if (v.serverType == kEquipment) {
    if (auto e = read ? read->cardEquip().getItem("Id", id) : std::nullopt) {
      quality = e->quality();
      image = e->Image();
      hasImage = true;
    } else {
      logEquipWarning(keys::kLogNoEquipRow, v.planId);
    }
  } else if (v.serverType == kMaterial) {
    if (auto m = read ? read->itemData().getItem("Itemid", id) : std::nullopt) {
      quality = m->quality();
      image = m->Image();
      hasImage = true;
    } else {
      logEquipWarning(keys::kLogNoItemRow, v.planId);
    }
  } else if (v.serverType == kFragment) {
    v.isSp = true;
    // A fragment borrows its look: Cardid in its row names the equipment whose quality and image
    // are drawn.
    auto f = read ? read->fragmentCompose().getItem("Itemid", id) : std::nullopt;
    // A row in f means that read is not null, so the equipment lookup further down needs no test
    // of its own.
    if (!f) {
      logEquipError(keys::kLogNoFragmentRow, v.planId);
    } else if (f->Type() != kEquipment) {
      logEquipError(keys::kLogRoleFragment, v.planId);
    } else if (auto e = read->cardEquip().getItem("Id", rt::Value(f->Cardid()))) {
      quality = e->quality();
      image = e->Image();
      hasImage = true;
    } else {
      logEquipWarning(keys::kLogNoEquipRow, v.planId);
    }
  }
  bg_ = art(model::cards::equipBigFrame(static_cast<int32_t>(quality)), 0, 0, true, "bg");
  // Rounded down to a whole pixel: a width of 101 gives -50.5, which becomes -51.
  bg_->setX(std::floor(-bg_->width() / 2));
  bg_->setY(std::floor(-bg_->height() / 2));
  picture_ = art("", 0, 0, true, "picture");
  if (hasImage) bigPicture(image);
  // The size is known only once the bitmap is set, so centring comes after bigPicture().
  picture_->setX(-picture_->width() / 2);
  picture_->setY(-picture_->height() / 2);
  release(sp_);
  if (v.isSp) {
    sp_ = art(keys::kArtSpBigEquip, 0, 0, false, "sp");
    sp_->setX(-sp_->width() / 2 + kOverlayShiftX);
    sp_->setY(-sp_->height() / 2 + kOverlayShiftY);
  }
}

}  // namespace view::cards

/*
 * Draws the cell of an equipment, a material or a fragment in two stages. resolve turns the
 * requested ids into at most one table row, kept in equip_, material_ or fragment_, and the
 * drawing steps then read those rows and the flags in values_. Each step releases its own parts
 * before making new ones, and the order of the steps sets what lies on top. drawCell has to run
 * before the overlay step, because it switches isSp on for fragments.
 */
#include "game/view/cards/SmallEquipIcon.h"

#include <algorithm>
#include <cmath>

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardKeys.h"
#include "game/model/rules/cards/ScreenRules.h"
#include "game/view/cards/CardRules.h"
#include "ui/display/BitmapSprite.h"

namespace view::cards {

namespace {
constexpr double kInset = 2;
constexpr double kTextWidth = 100;
constexpr double kCell = 99;
// kNameY is beyond the 99-pixel cell, so the name hangs below the icon, and the list that holds it
// needs room there.
constexpr double kLevelY = 80, kMarkY = 77, kAlbumY = 87, kNameY = 105;
constexpr double kCountCorner = 97;
constexpr double kTopLockX = 72, kTopLockY = -10;
constexpr int32_t kEmpty = 0, kEquipment = 2, kMaterial = 3, kFragment = 7;
constexpr int32_t kEquipmentFragment = 2;

// Centres on a width of 100 and cuts towards zero: a text 41 wide goes to x 29, one 121 wide to x
// -10. An empty handle is ignored because text() can return one.
void centreText(const IconSprite::Part& t, double y) {
  if (!t) return;
  t->setX(std::trunc((kTextWidth - t->width()) / 2));
  t->setY(y);
}
frame::LogSource source() { return frame::LogSource::ofClass("view.cards.SmallEquipIcon"); }
}  // namespace

void logEquipWarning(std::string_view line, int32_t planId) {
  log(frame::LogType::_Warning, std::string(line) + std::to_string(planId), source());
}
// Goes through logCardError and so is silent while logging is off; logEquipWarning makes no such
// check itself.
void logEquipError(std::string_view line, int32_t planId) { logCardError(std::string(line) + std::to_string(planId)); }
void logCardError(const std::string& line) {
  if (frame::g::log().isLog) log(frame::LogType::_ErrorLog, line, source());
}

// Every part the class holds has to be in this list, since clear relies on it; a part left out
// would stay on the display of an icon that goes to its next holder.
void SmallEquipIcon::releaseAll() {
  for (Part* p : {&bg_, &picture_, &lvText_, &maxMark_, &evolveMark_, &add_, &topLock_, &sp_, &name_, &num_})
    release(*p);
}

void SmallEquipIcon::clear() {
  values_ = SmallEquipValues{};
  item_.reset();
  equip_.reset();
  material_.reset();
  fragment_.reset();
  releaseAll();
  clearBoundTexts();
}

void SmallEquipIcon::reSet() {
  resetDisplay();
  clear();
}

// Finds the row to draw. An owned item, found by serverId, decides the kind and the id; without
// one, the caller's serverType and planId count. An empty slot returns true with no row, while a
// kind outside the four known ones, such as 5, returns false.
bool SmallEquipIcon::resolve() {
  auto& v = values_;
  auto read = services().read();
  item_.reset();
  equip_.reset();
  material_.reset();
  fragment_.reset();
  // Fills the one row that fits the kind; without the tables all three stay empty.
  auto lookUp = [&](int32_t kind, uint32_t id) {
    if (!read) return;
    if (kind == kEquipment) equip_ = read->cardEquip().getItem("Id", rt::Value(id));
    else if (kind == kMaterial) material_ = read->itemData().getItem("Itemid", rt::Value(id));
    else if (kind == kFragment) fragment_ = read->fragmentCompose().getItem("Itemid", rt::Value(id));
  };
  if (v.serverId != 0) {
    item_ = services().info().props().getItem("serverId", rt::Value(v.serverId));
    if (item_) {
      v.serverType = static_cast<int32_t>(item_->type());
      if (v.serverType != kEquipment && v.serverType != kMaterial && v.serverType != kFragment) return false;
      lookUp(v.serverType, item_->planId());
    }
  }
  if (v.serverType == kEmpty) return true;
  if (v.serverType != kEquipment && v.serverType != kMaterial && v.serverType != kFragment) return false;
  const bool found = equip_ || material_ || fragment_;
  // The caller's planId is the second try when the owned item's id led to no row. It has to be
  // used before the next step overwrites it with the item's own id.
  if (!found && v.planId != 0) lookUp(v.serverType, static_cast<uint32_t>(v.planId));
  if (item_) v.planId = static_cast<int32_t>(item_->planId());
  return true;
}

void SmallEquipIcon::redraw() {
  auto& v = values_;
  if (!resolve()) {
    // A kind that can't be drawn leaves the cell bare, without even a background.
    releaseAll();
    return;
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
  if (!v.showLv) release(lvText_);
  // The album number uses the same handle as the level, so it is drawn only when the level is not
  // asked for, and only for equipment with a number above 0.
  if (v.showNO && !v.showLv && equip_ && equip_->tujianno() > 0) {
    release(lvText_);
    lvText_ = text(keys::kTextAlbumNo, {rt::Value(equip_->tujianno())}, "albumNo");
    centreText(lvText_, kAlbumY);
  }
  release(name_);
  if (v.showName) {
    int64_t nameId = 0;
    if (equip_) nameId = equip_->Name();
    else if (material_) nameId = material_->Name();
    else if (fragment_) {
      if (auto read = services().read())
        if (auto e = read->cardEquip().getItem("Id", rt::Value(fragment_->Cardid()))) nameId = e->Name();
    }
    name_ = text(keys::kTextName, {rt::Value(lang(std::to_string(nameId)))}, "name");
    centreText(name_, kNameY);
  }
  release(num_);
  if (v.showNum) {
    num_ = text(keys::kTextEquipCount, {rt::Value(v.num)}, "num");
    if (num_) {
      // The count is anchored by its lower right corner and grows to the left: 30 wide starts at x
      // 67, 45 wide at x 52.
      num_->setX(std::trunc(kCountCorner - num_->width()));
      num_->setY(std::trunc(kCountCorner - num_->height()));
    }
  }
}

// Without a thumbnail picture_ stays empty, and drawCell reads that as the sign to fall back to
// the slot picture for equipment.
void SmallEquipIcon::placeThumb(int32_t id, int32_t kind) {
  if (auto thumb = services().smallEquipImg(static_cast<uint32_t>(id), kind)) {
    thumb->setName("picture");
    thumb->setX(kInset);
    thumb->setY(kInset);
    addChild(thumb);
    picture_ = thumb;
  }
}

void SmallEquipIcon::drawCell() {
  auto& v = values_;
  for (Part* p : {&add_, &bg_, &picture_}) release(*p);
  // Quality 0 is what the background gets for an empty slot or when no row was found.
  int64_t quality = 0;
  bool slotPlaceholder = false;
  switch (v.serverType) {
    case kEmpty:
      break;
    case kEquipment:
      if (equip_) {
        quality = equip_->quality();
      } else {
        slotPlaceholder = true;
        // A planId of 0 means that no type was asked for, so a missing row is logged only for
        // other ids.
        if (v.planId != 0) logEquipWarning(keys::kLogNoEquipRow, v.planId);
      }
      break;
    case kMaterial:
      if (material_) quality = material_->quality();
      else if (v.planId != 0) logEquipWarning(keys::kLogNoItemRow, v.planId);
      break;
    case kFragment:
      v.isSp = true;
      break;
    default:
      break;
  }
  std::optional<model::EquipCardModel> fragmentEquip;
  if (v.serverType == kFragment) {
    auto read = services().read();
    // A fragment is drawn through two rows: its own, which must be of type 2, and then the
    // equipment named by its Cardid, which supplies quality and thumbnail. If either fails, the
    // cell keeps the quality 0 background and no picture.
    if (!fragment_) {
      logEquipError(keys::kLogNoFragmentRow, v.planId);
    } else if (fragment_->Type() != kEquipmentFragment) {
      logEquipError(keys::kLogRoleFragment, v.planId);
    } else if (read) {
      fragmentEquip = read->cardEquip().getItem("Id", rt::Value(fragment_->Cardid()));
      if (fragmentEquip) quality = fragmentEquip->quality();
      else if (v.planId != 0) logEquipWarning(keys::kLogNoEquipRow, v.planId);
    }
  }
  // Made once the quality is settled and before the thumbnail, which has to lie on top of it.
  bg_ = art(model::cards::equipSmallFrame(static_cast<int32_t>(quality)), 0, 0, false, "bg");
  if (v.serverType == kEquipment && equip_) {
    placeThumb(static_cast<int32_t>(equip_->Id()), kEquipment);
    if (!picture_) slotPlaceholder = true;
  } else if (v.serverType == kMaterial && material_) {
    placeThumb(material_->Itemid(), kMaterial);
  } else if (fragmentEquip) {
    placeThumb(static_cast<int32_t>(fragmentEquip->Id()), kEquipment);
  }
  // Reached for equipment without a row or without a thumbnail; the picture then depends on typeId
  // alone.
  if (slotPlaceholder) picture_ = art(equipSlotPath(v.typeId), 0, 0, false, "picture");
  if (v.serverType == kEmpty && v.showAdd) {
    add_ = art(keys::kArtAdd, 0, 0, false, "add");
    centreInCell(add_);
  }
}

void SmallEquipIcon::placeLevelText(uint32_t lv) {
  lvText_ = text(keys::kTextLevel, {rt::Value(lv)}, "lv");
  // Lifted only as far as its letters need to stay on the icon: the level must read on a 60 % thumbnail too.
  centreText(lvText_, lvText_ ? std::min(kLevelY, kCell - lvText_->height()) : kLevelY);
}

void SmallEquipIcon::drawLevelSlot() {
  auto& v = values_;
  if (!v.showLv || v.showNO) return;
  for (Part* p : {&lvText_, &maxMark_, &evolveMark_}) release(*p);
  // A level above 0 in the values is written as a number without a look at the cap; only a level
  // of 0 leads on to the owned item and a possible mark.
  if (v.lv > 0) {
    placeLevelText(v.lv);
    return;
  }
  if (item_) v.lv = item_->level();
  if (v.lv == 0 || !equip_ || v.serverType != kEquipment) return;
  // A kind that neither stops at its cap nor evolves shows nothing in the slot.
  if (equip_->jinhua() > 1) return;
  const auto path = model::cards::levelCapMark(v.lv, equip_->Lvcap(), equip_->jinhua(), false);
  // No mark for this level means that the plain number is shown.
  if (path.empty()) {
    placeLevelText(v.lv);
    return;
  }
  // jinhua 0 puts the mark into maxMark_, otherwise it goes into evolveMark_; only one of the two
  // is filled, as both were released above.
  const bool full = equip_->jinhua() == 0;
  Part& mark = full ? maxMark_ : evolveMark_;
  mark = art(path, 0, kMarkY, false, full ? "maxMark" : "evolveMark");
  mark->setX(std::floor((kCell - mark->width()) / 2));
}

}  // namespace view::cards

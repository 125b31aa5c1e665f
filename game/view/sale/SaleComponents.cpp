/*
 * Fills a reusable list row from a sale record and carries ticks between the two. setInfo() clears
 * the last filling, takes the record, and hands its item to the filler for its type, which looks
 * up the table row, the price and the icon and then chooses between tick box, lock and mark. Ticks
 * travel both ways: setSelected() writes the row's tick into the record, and getNowSelected()
 * brings the record's tick back to the row. reomoveIcon() empties the row, after which setInfo()
 * can fill it again.
 */
#include "game/view/sale/SaleComponents.h"

#include <algorithm>

#include "engine/value/Array.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/handle/RoleCardCount.h"
#include "game/model/info_user.h"
#include "game/model/rules/BagRules.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/components/RowTap.h"
#include "game/view/sale/SaleKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::sale {

namespace {
constexpr double kIconX = 20, kIconY = 10, kTextX = 135, kNameY = 12, kValueY = 45, kPriceY = 80, kCoinX = 135;
constexpr double kStripX = 125, kStripY = 72, kStripWidth = 335, kBoxX = 520, kBoxY = 35, kMarkX = 545, kMarkY = 45;
constexpr double kBadgeX = 400, kEmblemX = 440, kBadgeY = 8, kBadgeScale = 0.6, kMaterialPriceY = 45;

// Numbers go into a Value as doubles, which hold every uint32_t exactly. Prices and power pass
// through here as well as ids.
rt::Value id(uint32_t v) { return rt::Value(static_cast<double>(v)); }
// A linear search by server id. A list that does not exist yet counts as empty, so nothing is
// ticked.
bool listed(const std::shared_ptr<rt::Array>& a, uint32_t sid) {
  if (!a) return false;
  for (const auto& v : a->items())
    if (v.toUint32() == sid) return true;
  return false;
}
}  // namespace

// A null item is stored as an empty value; item() then gives null, and setInfo() logs it and
// leaves the row blank.
std::shared_ptr<rt::Object> SaleRecord::make(const std::shared_ptr<rt::Object>& item, uint32_t type, int32_t state) {
  auto r = rt::Object::create();
  r->set("item", item ? rt::Value(item) : rt::Value());
  r->set("type", id(type));
  r->set("state", rt::Value(static_cast<double>(state)));
  return r;
}

// 0 stands for a record without an item.
uint32_t SaleRecord::serverId(const rt::Object& r) {
  auto i = item(r);
  return i ? i->get("serverId").toUint32() : 0;
}

void SaleComponents::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicRow), std::string(keys::kPicRow), std::string(keys::kPicRowGrey));
  setRightImage(std::string(keys::kPicEndBlue), std::string(keys::kPicEndGrey));
  // A fill with alpha 0 draws nothing visible but gives the row an area of 640 by 115, also where
  // no picture lies.
  graphics().beginFill(0, 0);
  graphics().drawRect(0, 0, 640, kHeight);
  graphics().endFill();
}

// These strings are what callers by name look up, so the spelling of "reomoveIcon" has to stay the
// same here and there.
void SaleComponents::bindMembers(rt::ClassBuilder<SaleComponents>& b) {
  b.method("setInfo", &SaleComponents::setInfo);
  b.method("reomoveIcon", &SaleComponents::reomoveIcon);
  b.method("getNowSelected", &SaleComponents::getNowSelected);
  b.property("selected", &SaleComponents::selected, &SaleComponents::setSelected);
}

void SaleComponents::clearFill() {
  // The type still describes the old icon here and picks its disposer. For that reason setInfo()
  // calls this before it reads the new record's type; the other way round, a role icon could go to
  // the equipment disposer.
  if (icon_) icon_ = type == 1 ? cards::disposeSmallRoleIcon(icon_) : cards::disposeSmallEquipIcon(icon_);
  if (emblem_) emblem_ = cards::disposeSmallMenpaipIcon(emblem_);
  emptyBag();  // what the last filling showed
}

void SaleComponents::setInfo(const rt::Value& record) {
  clearFill();
  // Undoes the disabling that a locked, in-team or worn item left on this row object, which may
  // now show a free one.
  setEnabled(true);
  data = record.asObject() ? record.objectRef() : nullptr;
  auto item = data ? SaleRecord::item(*data) : nullptr;
  if (!item) {
    logError(keys::kLogNoRecord);
    return;
  }
  type = SaleRecord::type(*data);
  // The strip is the same for all items, so it stays outside the bag and survives clearFill(). It
  // is made on the first filling, and again after reomoveIcon() has dropped it.
  if (!strip_) {
    strip_ = kit::picture(*this, {.name = "strip", .x = kStripX, .y = kStripY, .art = keys::kPicStrip});
    if (strip_) strip_->setWidth(kStripWidth);
  }
  // A material has no value line, so its coin and price move up from y 80 to 45.
  shown(coin_, kit::picture(*this, {.name = "coin", .x = kCoinX, .y = type == 3 ? kMaterialPriceY : kPriceY, .art = keys::kPicCoin}));
  const int32_t state = SaleRecord::state(*data);
  selected_ = state == model::rules::kSaleTicked;
  // Any type other than 1 and 2 is filled as a material.
  switch (type) {
    case 1: fillRole(*item); break;
    case 2: fillEquip(*item); break;
    default: fillMaterial(*item); break;
  }
  // Each filler leaves its icon in icon_, and the common name and place are given here. Added
  // last, the icon lies above the other parts.
  if (icon_) {
    icon_->setName(std::string(kit::kIconPart));
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
}

void SaleComponents::drawBox() {
  shown(box_, kit::picture(*this, {.name = "box", .x = kBoxX, .y = kBoxY, .art = selected_ ? keys::kPicTicked : keys::kPicClear}));
}

// The cast is there because fromRow() takes a non-const pointer; shared_from_this() requires the
// item to have a shared owner, which the record in data is.
void SaleComponents::fillRole(const rt::Object& itemObj) {
  auto& s = services();
  const auto card = model::InfoRoleCardModel::fromRow(std::const_pointer_cast<rt::Object>(itemObj.shared_from_this()));
  isCanClickSale = true;
  // The session's list of chosen cards decides the tick drawn here, replacing the value setInfo()
  // took from the record's state.
  selected_ = listed(s.info().sessionVars().currentSaleRoleCardArr(), card.serverId());
  auto read = s.read();
  // Without the read tables or a matching row the price becomes 0, and name, vocation and emblem
  // are left out; the icon, power and price still appear.
  const auto row = read ? read->cardRole().getItem("card_id", id(card.planId())) : std::nullopt;
  icon_ = cards::createSmallRoleIcon({.serverId = card.serverId(), .planId = static_cast<int32_t>(card.planId()),
                                 .lv = card.level(), .showLv = true, .showTupo = true, .showTopLock = card.protect()});
  if (row) {
    cardPrice = model::rules::roleSalePrice(*row, card.level());
    shown(name_, strengthen::nameLabel(*this, kTextX, kNameY, row->Cquality(), row->Cname()));
    if (const auto voc = strengthen::vocationPicture(row->Cprofession()); !voc.empty())
      shown(vocation_, kit::picture(*this, {.name = "vocation", .x = kBadgeX, .y = kBadgeY, .art = voc, .scale = kBadgeScale}));
    emblem_ = cards::createSmallMenpaiIcon({.menpai = row->Cmenpai()});
    if (emblem_) {
      emblem_->setScaleX(kBadgeScale);
      emblem_->setScaleY(kBadgeScale);
      emblem_->setX(kEmblemX);
      emblem_->setY(kBadgeY);
      addChild(emblem_);
    }
  } else {
    cardPrice = 0;
  }
  const int32_t state = SaleRecord::state(*data);
  // Being in the team goes before protection: a protected card in the team shows the mark, not the
  // lock. A card that is protected but not in the team has its record set to locked, which makes
  // setSelected() refuse it later.
  if (card.protect() && state != model::rules::kSaleInTeam) {
    shown(lock_, kit::picture(*this, {.name = "lock", .x = kBoxX, .y = kBoxY, .art = keys::kPicLock}));
    isCanClickSale = false;
    setEnabled(false);
    SaleRecord::setState(*data, model::rules::kSaleLocked);
  } else if (state == model::rules::kSaleInTeam) {
    setEnabled(false);
    shown(mark_, kit::label(*this, {.name = "mark", .x = kMarkX, .y = kMarkY, .text = keys::kTextInTeam, .centred = true}));
  } else {
    drawBox();
  }
  zhanLi = handle::RoleCardCount::combatPower(card);
  shown(label_, kit::label(*this, {.name = "label", .x = kTextX, .y = kValueY, .text = keys::kTextPowerLabel}));
  shown(value_, kit::label(*this, {.name = "value", .x = kTextX + 90, .y = kValueY, .text = keys::kTextValue, .values = {id(zhanLi)}}));
  shown(price_, kit::label(*this, {.name = "price", .x = kCoinX + 30, .y = kPriceY, .text = keys::kTextPrice, .values = {id(cardPrice)}}));
}

// Follows the same order as fillRole(), with worn in place of in the team: a protected piece that
// is worn shows the mark and its record is not set to locked.
void SaleComponents::fillEquip(const rt::Object& itemObj) {
  auto& s = services();
  const auto item = model::PropsModel::fromRow(std::const_pointer_cast<rt::Object>(itemObj.shared_from_this()));
  selected_ = listed(s.info().sessionVars().currentSaleEquipArr(), item.serverId());
  isCanClickSale = true;
  auto read = s.read();
  const auto row = read ? read->cardEquip().getItem("Id", id(item.planId())) : std::nullopt;
  cardPrice = row ? model::rules::equipSalePrice(*row, item.level()) : 0;
  icon_ = cards::creatSmallEquipIcon({.serverId = item.serverId(), .serverType = 2, .planId = static_cast<int32_t>(item.planId()),
                                 .lv = item.level(), .showLv = true, .showTopLock = item.protect()});
  const int32_t state = SaleRecord::state(*data);
  if (item.protect() && state != model::rules::kSaleWorn) {
    shown(lock_, kit::picture(*this, {.name = "lock", .x = kBoxX, .y = kBoxY, .art = keys::kPicLock}));
    isCanClickSale = false;
    setEnabled(false);
    SaleRecord::setState(*data, model::rules::kSaleLocked);
  } else if (state == model::rules::kSaleWorn) {
    setEnabled(false);
    shown(mark_, kit::label(*this, {.name = "mark", .x = kMarkX, .y = kMarkY, .text = keys::kTextWorn, .centred = true}));
  } else {
    drawBox();
  }
  if (row) {
    shown(name_, strengthen::nameLabel(*this, kTextX, kNameY, static_cast<int32_t>(row->quality()), row->Name()));
    // The type description is a number in the table; its decimal form is the key of the text.
    shown(value_, kit::label(*this, {.name = "value", .x = kTextX + 90, .y = kValueY, .text = keys::kTextValue,
                                     .values = {rt::Value(lang(std::to_string(row->typedec())))}}));
  }
  shown(label_, kit::label(*this, {.name = "label", .x = kTextX, .y = kValueY, .text = keys::kTextEquipLabel}));
  shown(price_, kit::label(*this, {.name = "price", .x = kCoinX + 30, .y = kPriceY, .text = keys::kTextPrice, .values = {id(cardPrice)}}));
}

void SaleComponents::fillMaterial(const rt::Object& itemObj) {
  auto& s = services();
  const auto item = model::PropsModel::fromRow(std::const_pointer_cast<rt::Object>(itemObj.shared_from_this()));
  isCanClickSale = true;
  selected_ = listed(s.info().sessionVars().currentSalePropsArr(), item.serverId());
  auto read = s.read();
  const auto row = read ? read->itemData().getItem("Itemid", id(item.planId())) : std::nullopt;
  icon_ = cards::creatSmallEquipIcon({.serverId = item.serverId(), .serverType = 3, .planId = static_cast<int32_t>(item.planId()),
                                 .num = static_cast<int32_t>(item.count()), .showNum = true});
  if (row) {
    // The price is worked out from the stack's count as well as the table row, so the row shows
    // one price for the stack.
    cardPrice = model::rules::materialSalePrice(*row, item.count());
    shown(name_, strengthen::nameLabel(*this, kTextX, kNameY, row->quality(), static_cast<uint32_t>(row->Name())));
  } else {
    cardPrice = 0;
    logError(keys::kLogNoMaterial);
  }
  // Materials have no lock or mark here, so the box is drawn whatever the record's state.
  drawBox();
  shown(price_, kit::label(*this, {.name = "price", .x = kCoinX + 30, .y = kMaterialPriceY, .text = keys::kTextPrice,
                                   .values = {id(cardPrice)}}));
}

void SaleComponents::setSelected(bool value) {
  if (!data) return;
  const int32_t state = SaleRecord::state(*data);
  // A locked or in-team record keeps its state, since writing a tick would overwrite the reason it
  // cannot be sold.
  if (state == model::rules::kSaleLocked || state == model::rules::kSaleInTeam) return;
  selected_ = value;
  // selected_ has to be set first, as drawBox() picks the picture from it. A row without a box
  // gets none here.
  if (box_) drawBox();
  // The tick goes into the shared record, so it is still there when another row object shows the
  // same item.
  SaleRecord::setState(*data, value ? model::rules::kSaleTicked : model::rules::kSaleFree);
}

void SaleComponents::getNowSelected() {
  if (!data) return;
  const int32_t state = SaleRecord::state(*data);
  // Other states say nothing about a tick, so the row keeps what it has. The record is read and
  // not changed.
  if (state != model::rules::kSaleFree && state != model::rules::kSaleTicked) return;
  selected_ = state == model::rules::kSaleTicked;
  if (box_) drawBox();
}

void SaleComponents::reomoveIcon() {
  // Comes first because the icon's disposer is chosen by type, and the parts must go before the
  // row lets go of its record.
  clearFill();
  kit::drop(strip_);
  data.reset();
  selected_ = false;
}

}  // namespace view::sale

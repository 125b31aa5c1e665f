/*
 * Creates, changes and disposes of card icons through one template per operation, each tied to a
 * family by its interface type. takeIcon() settles the class and prefers its pool; the interface
 * then gives access to the values and to redraw(), in that order, because drawing reads the
 * values. Disposal resets the icon and returns it to the pool of its actual class. Big role cards
 * share only the creation and have their own change, disposal and flattened copy.
 */
#include "game/view/cards/CardFactory.h"

#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "frame/g.h"
#include "frame/loader/AssetClass.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"
#include "game/view/cards/CardIcons.h"
#include "game/view/cards/CardKeys.h"
#include "ui/display/BitmapSprite.h"

namespace view::cards {

namespace {

using keys::kItemBigEquip;
using keys::kItemBigHero;
using keys::kItemBigMenpai;
using keys::kItemSmallEquip;
using keys::kItemSmallHero;
using keys::kItemSmallMenpai;

// An icon of the class the asset list names for the item, from that class's pool, else new; an item the
// list lacks falls back to the family's own class, as the shared controls do.
std::shared_ptr<rt::DisplayObject> takeIcon(std::string_view item, std::string_view ownClass) {
  auto& assets = frame::g::loader().asset().asset();
  std::shared_ptr<frame::AssetClass> cls;
  // The class is asked for only when the list has the item; if cls stays null, the family's own
  // class name is used.
  if (assets.getAssetItem(std::string(item))) cls = assets.getAssetClass(std::string(item));
  const std::string_view name = cls ? std::string_view(cls->className()) : ownClass;
  // A pool wins over cls->create(), and it also serves items the list lacks, as long as the
  // family's own class has a pool. Null comes out when there is neither a pool nor a class, or
  // when the created object is no display object.
  if (const auto* pool = iconPoolOf(name)) return pool->take();
  return cls ? std::dynamic_pointer_cast<rt::DisplayObject>(cls->create()) : nullptr;
}

// The icon leaves its parent first, or it would still hang in the old screen when the pool hands
// it out again. The pool is found by the icon's real class, which can differ from the family's own
// class if the asset list named another. Without a pool the icon is only taken off the display.
void giveBack(const std::shared_ptr<rt::DisplayObject>& icon) {
  if (auto p = icon->parent()) p->removeChild(icon);
  if (const auto* pool = iconPoolOf(icon->classInfo().name())) pool->giveBack(icon);
}

// Casts across from the display object to the family's interface, giving null both for a null icon
// and for one of another family. The result owns nothing, so the shared pointer must be kept while
// it is used.
template <typename I>
I* family(const std::shared_ptr<rt::DisplayObject>& icon) {
  return icon ? dynamic_cast<I*>(icon.get()) : nullptr;
}

// A new icon of a family with its values set and drawn.
template <typename I, typename Values>
std::shared_ptr<rt::DisplayObject> createFamily(std::string_view item, std::string_view ownClass,
                                                const Values& values) {
  auto icon = takeIcon(item, ownClass);
  auto* i = family<I>(icon);
  // Returns a null icon as null, and an icon whose class lacks the family's interface as it was
  // taken, without values or drawing.
  if (!i) return icon;
  // No clear() is needed before this, since disposeFamily() resets an icon before it is pooled.
  i->values() = values;
  i->redraw();
  return icon;
}

// Clearing first drops what the former values left behind. It also means that the values passed in
// must not be a reference to the icon's own values(), which clear() may empty before they are
// copied. A null icon is refused and logged like one of another family.
template <typename I, typename Values>
void changeFamily(const std::shared_ptr<rt::DisplayObject>& icon, const Values& values, std::string_view refusal) {
  auto* i = family<I>(icon);
  if (!i) return logError(refusal);
  i->clear();
  i->values() = values;
  i->redraw();
}

// Reset, off the display and back to the pool; an object of another family is handed back unchanged.
template <typename I>
std::shared_ptr<rt::DisplayObject> disposeFamily(const std::shared_ptr<rt::DisplayObject>& icon,
                                                 std::string_view refusal) {
  auto* i = family<I>(icon);
  if (!i) {
    logError(refusal);
    return icon;
  }
  // The reset has to come before the icon is given back, as the pool may hand it to another caller
  // from then on.
  i->reSet();
  giveBack(icon);
  return nullptr;
}

// The big emblem has no lock of its own.
MenpaiValues withoutLock(MenpaiValues values) {
  // The parameter is a copy, so the caller's values keep their flag.
  values.showTopLock = false;
  return values;
}

}  // namespace

std::shared_ptr<rt::DisplayObject> createSmallRoleIcon(const SmallRoleValues& values) {
  return createFamily<ICardImage>(kItemSmallHero, "view.cards.SmallHeroIcon", values);
}

void changeSmallRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon, const SmallRoleValues& values) {
  changeFamily<ICardImage>(icon, values, keys::kLogChangeSmallHero);
}

// Callers should store the result over their pointer: after null the icon belongs to the pool and
// may turn up on another screen.
std::shared_ptr<rt::DisplayObject> disposeSmallRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon) {
  return disposeFamily<ICardImage>(icon, keys::kLogDisposeSmallHero);
}

std::shared_ptr<rt::DisplayObject> createBigRoleIcon(const BigRoleValues& values) {
  return createFamily<IBigCardImage>(kItemBigHero, "view.cards.BiglHeroIcon", values);
}

// Goes without clear(), as BiglHeroIcon::redraw() releases each layer before remaking it. A
// flattened copy taken earlier keeps showing the old card until getBigRoleBitmap() is called
// again.
void changeBigRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon, const BigRoleValues& values) {
  auto* i = family<IBigCardImage>(icon);
  if (!i) return logError(keys::kLogChangeBigHero);
  i->values() = values;
  i->redraw();
}

// The icon comes back whether or not it was accepted, so here a result that is not null is no sign
// of a refusal.
std::shared_ptr<rt::DisplayObject> disposeBigRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon) {
  auto* i = family<IBigCardImage>(icon);
  if (!i) logError(keys::kLogDisposeBigHero);
  else i->dispose();
  return icon;
}

// The sprite remains tied to the icon: BiglHeroIcon frees its pixels on dispose, so the icon
// should be disposed of only when the copy is no longer shown.
std::shared_ptr<ui::BitmapSprite> getBigRoleBitmap(const std::shared_ptr<rt::DisplayObject>& icon) {
  auto* i = family<IBigCardImage>(icon);
  if (!i) {
    logError(keys::kLogBigHeroBitmap);
    return nullptr;
  }
  return i->getBitmap();
}

std::shared_ptr<rt::DisplayObject> creatSmallEquipIcon(const SmallEquipValues& values) {
  return createFamily<IEquipCardImage>(kItemSmallEquip, "view.cards.SmallEquipIcon", values);
}

void changeSmallEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon, const SmallEquipValues& values) {
  changeFamily<IEquipCardImage>(icon, values, keys::kLogChangeSmallEquip);
}

std::shared_ptr<rt::DisplayObject> disposeSmallEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon) {
  return disposeFamily<IEquipCardImage>(icon, keys::kLogDisposeSmallEquip);
}

// The default serverType of 2 is the type BigEquipIcon looks up in the equipment table; materials
// and fragments need theirs set.
std::shared_ptr<rt::DisplayObject> creatBigEquipIcon(const BigEquipValues& values) {
  return createFamily<IBigEquipCardImage>(kItemBigEquip, "view.cards.BigEquipIcon", values);
}

void changeBigEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon, const BigEquipValues& values) {
  changeFamily<IBigEquipCardImage>(icon, values, keys::kLogChangeBigEquip);
}

std::shared_ptr<rt::DisplayObject> disposeBigEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon) {
  return disposeFamily<IBigEquipCardImage>(icon, keys::kLogDisposeBigEquip);
}

// The lock flag is passed on as given, unlike for the big emblem.
std::shared_ptr<rt::DisplayObject> createSmallMenpaiIcon(const MenpaiValues& values) {
  return createFamily<IMenpaiImage>(kItemSmallMenpai, "view.cards.SmallMenpaiIcon", values);
}

void changeSmallMenpaiIcon(const std::shared_ptr<rt::DisplayObject>& icon, const MenpaiValues& values) {
  changeFamily<IMenpaiImage>(icon, values, keys::kLogChangeSmallMenpai);
}

std::shared_ptr<rt::DisplayObject> disposeSmallMenpaipIcon(const std::shared_ptr<rt::DisplayObject>& icon) {
  return disposeFamily<IMenpaiImage>(icon, keys::kLogDisposeSmallMenpai);
}

std::shared_ptr<rt::DisplayObject> createBigMenpaiIcon(const MenpaiValues& values) {
  return createFamily<IBigMenpaiIcon>(kItemBigMenpai, "view.cards.BigMenpaiIcon", withoutLock(values));
}

// Strips the lock flag just as the creation does, so a change cannot bring it into the icon.
void changeBigMenpaiIcon(const std::shared_ptr<rt::DisplayObject>& icon, const MenpaiValues& values) {
  changeFamily<IBigMenpaiIcon>(icon, withoutLock(values), keys::kLogChangeBigMenpai);
}

std::shared_ptr<rt::DisplayObject> disposBigMenpaipIcon(const std::shared_ptr<rt::DisplayObject>& icon) {
  return disposeFamily<IBigMenpaiIcon>(icon, keys::kLogDisposeBigMenpai);
}

}  // namespace view::cards

#pragma once
// The card icons of the six families, made from the classes the asset list names for their items and taken
// from their pools, so that every screen draws them alike.
//
// A create gives the icon drawn and unplaced, or null when the asset list has no class for the item. A
// change clears the icon (not the big role-card picture), sets the values and redraws it; a dispose resets
// it, takes it off its parent and gives it back, returning null. An object of another family is refused with
// the family's log line (a dispose then returns it unchanged).
//
// EXAMPLE:
//   auto head = cards::createSmallRoleIcon({.planId = 1001, .lv = 12, .showLv = true});
//   head = cards::disposeSmallRoleIcon(head);

#include <memory>

#include "game/view/cards/CardImages.h"

namespace rt {
class DisplayObject;
}

namespace ui {
class BitmapSprite;
}

namespace view::cards {

std::shared_ptr<rt::DisplayObject> createSmallRoleIcon(const SmallRoleValues& values = {});
void changeSmallRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon, const SmallRoleValues& values = {});
std::shared_ptr<rt::DisplayObject> disposeSmallRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon);

std::shared_ptr<rt::DisplayObject> createBigRoleIcon(const BigRoleValues& values = {});
void changeBigRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon, const BigRoleValues& values = {});
// Resets the picture, which goes into no pool; returns the argument.
std::shared_ptr<rt::DisplayObject> disposeBigRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon);
// The flattened copy of a big role-card picture, or null.
std::shared_ptr<ui::BitmapSprite> getBigRoleBitmap(const std::shared_ptr<rt::DisplayObject>& icon);

std::shared_ptr<rt::DisplayObject> creatSmallEquipIcon(const SmallEquipValues& values = {.serverType = 2});
void changeSmallEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon,
                          const SmallEquipValues& values = {.serverType = 2});
std::shared_ptr<rt::DisplayObject> disposeSmallEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon);

std::shared_ptr<rt::DisplayObject> creatBigEquipIcon(const BigEquipValues& values = {.serverType = 2});
void changeBigEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon, const BigEquipValues& values = {.serverType = 2});
std::shared_ptr<rt::DisplayObject> disposeBigEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon);

std::shared_ptr<rt::DisplayObject> createSmallMenpaiIcon(const MenpaiValues& values = {});
void changeSmallMenpaiIcon(const std::shared_ptr<rt::DisplayObject>& icon, const MenpaiValues& values = {});
std::shared_ptr<rt::DisplayObject> disposeSmallMenpaipIcon(const std::shared_ptr<rt::DisplayObject>& icon);

// The big emblem has no lock: `showTopLock` is not read.
std::shared_ptr<rt::DisplayObject> createBigMenpaiIcon(const MenpaiValues& values = {});
void changeBigMenpaiIcon(const std::shared_ptr<rt::DisplayObject>& icon, const MenpaiValues& values = {});
std::shared_ptr<rt::DisplayObject> disposBigMenpaipIcon(const std::shared_ptr<rt::DisplayObject>& icon);

}  // namespace view::cards

/*
 * Fills one row of the material bag from a type id, combining two sources: the item table gives
 * name, quality and description, while the player's own goods give the count on the icon. A row
 * can be filled again and again, so setInfo first clears what the last filling left. The tap
 * handler later reads the stored id back through returnGetPlace.
 */
#include "game/view/material/MaterialComponent.h"

#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/material/MaterialKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::material {

namespace {
constexpr double kIconX = 20, kIconY = 10, kTextX = 135, kNameY = 20, kDescriptionY = 65;
constexpr uint32_t kMaterialKind = 3;
}  // namespace

void MaterialComponent::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicRow), std::string(keys::kPicRow), std::string(keys::kPicRow));
  graphics().beginFill(0, 0);
  graphics().drawRect(0, 0, 640, kHeight);
  graphics().endFill();
}

// Exposes members by string name; the bag's list passes "reomoveIcon" as its release step, so the
// spelling here and there must stay the same.
void MaterialComponent::bindMembers(rt::ClassBuilder<MaterialComponent>& b) {
  b.method("setInfo", &MaterialComponent::setInfo);
  b.method("reomoveIcon", &MaterialComponent::reomoveIcon);
  b.property("y", &MaterialComponent::rowY, &MaterialComponent::setRowY);
}

uint32_t MaterialComponent::ownedCount(uint32_t planId) {
  for (const auto& p : services().info().props().getAll())
    if (p.type() == kMaterialKind && p.planId() == planId) return p.count();
  // No matching stack counts as 0, and setInfo still asks for an icon, with num 0.
  return 0;
}

void MaterialComponent::setInfo(uint32_t planId) {
  reomoveIcon();
  emptyBag();  // what the last filling showed
  planId_ = planId;
  auto& s = services();
  auto read = s.read();
  // Without a read model or a table row, name and description are left out, yet planId_ is already
  // set and the icon is still requested.
  const auto row = read ? read->itemData().getItem("Itemid", rt::Value(static_cast<double>(planId))) : std::nullopt;
  if (row) {
    shown(name_, strengthen::nameLabel(*this, kTextX, kNameY, row->quality(), static_cast<uint32_t>(row->Name())));
    shown(description_, kit::label(*this, {.name = "description", .x = kTextX, .y = kDescriptionY, .text = keys::kTextRowDescription,
                                           .values = {rt::Value(lang(std::to_string(row->describe())))}}));
  }
  icon_ = cards::creatSmallEquipIcon({.serverType = static_cast<int32_t>(kMaterialKind), .planId = static_cast<int32_t>(planId),
                                 .num = static_cast<int32_t>(ownedCount(planId)), .showNum = true});
  if (icon_) {
    icon_->setName("icon");
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
}

void MaterialComponent::reomoveIcon() {
  // Does nothing when no icon is held, as on a row's first filling.
  if (icon_) icon_ = cards::disposeSmallEquipIcon(icon_);
}

}  // namespace view::material

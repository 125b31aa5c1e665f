/*
 * Builds the small pieces that rows and screens have in common, and converts between id lists and
 * script arrays. The functions keep no state: a caller holds what it gets back, and raisePortrait
 * stores its shape in a field the caller lends. Pieces that are display objects are put into the
 * parent or row passed in, so the order of calls decides what lies on top.
 */
#include "game/view/strengthen/RowParts.h"

#include <algorithm>
#include <cmath>

#include "game/model/rules/cards/CardRules.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/components/Looks.h"
#include "game/view/components/TapArea.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::strengthen {

std::shared_ptr<ui::BitmapText> nameLabel(rt::DisplayObjectContainer& parent, double x, double y, int32_t quality,
                                          uint32_t nameId) {
  const auto style = model::cards::qualityNameStyle(quality);
  // Leaves before a label is made, so the parent gains no child; callers have to accept null.
  if (style.empty()) return nullptr;
  return kit::label(parent, {.name = "name", .x = x, .y = y, .text = style, .values = {rt::Value(lang(std::to_string(nameId)))}});
}

std::string vocationPicture(uint32_t profession) {
  if (profession < 1 || profession > 5) return {};
  return components::looks::professionEmblem(profession);
}

double fitBig(rt::DisplayObject& picture, double x, double y, double w, double h) {
  // Measured in the picture's own space, so a scale set earlier does not count and a second call
  // gives the same result.
  const rt::Rectangle own = picture.getBounds(&picture);
  double scale = 1;
  if (own.width > w) scale = w / own.width;
  // The smaller of the two ratios wins, which keeps the proportions: 400 x 300 in a box of 200 x
  // 200 gives 0.5 by width and 0.67 by height, so 0.5 is used. A picture of size zero skips both
  // divisions and keeps scale 1.
  if (own.height > h) scale = std::min(scale, h / own.height);
  picture.setScaleX(scale);
  picture.setScaleY(scale);
  picture.setX(x);
  picture.setY(y);
  return scale;
}

void raisePortrait(rt::DisplayObjectContainer& row, std::shared_ptr<rt::Shape>& area, double from, double to) {
  constexpr double kRowHeight = 115;
  // Both edges belong to the band: a bounds test leaves the right one out.
  if (!area) area = kit::tapArea({.name = kit::kIconPart, .x = from, .w = std::nextafter(to, to + 1) - from, .h = kRowHeight});
  // Adding a child that is already there moves it to the front, so this is called again after new
  // parts were added. The shape is made once, and a later call's from and to change nothing.
  row.addChild(area);
}

std::shared_ptr<components::TabBtnComponent> hubTab(rt::DisplayObjectContainer& parent, double x, double y,
                                                    std::string_view text,
                                                    const std::shared_ptr<components::SelectGroup>& group,
                                                    rt::Function onTap) {
  auto tab = components::TabBtnComponent::create();
  tab->setName(std::string(text));
  tab->setUpImg(std::string(keys::kPicTabUp));
  tab->setSelectImg(std::string(keys::kPicTabOn));
  // The text in its own style in both states, set before the first drawing.
  tab->setUplanguageID(std::string(text));
  tab->setSelectlanguageID(std::string(text));
  tab->setText(std::string(text));
  tab->setX(x);
  tab->setY(y);
  tab->setGroup(group);
  // The link goes both ways: the tab is told its group, and the group is told of the tab.
  group->addObj(tab);
  tab->setOnMouseClick(std::move(onTap));
  parent.addChild(tab);
  return tab;
}

std::vector<uint32_t> idsOf(const std::shared_ptr<rt::Array>& list) {
  std::vector<uint32_t> out;
  // A null list counts as an empty one. Ids written by arrayOf come back unchanged, as a double
  // holds each uint32_t exactly.
  if (list)
    for (const auto& v : list->items()) out.push_back(v.toUint32());
  return out;
}

std::shared_ptr<rt::Array> arrayOf(const std::vector<uint32_t>& ids) {
  auto a = rt::Array::create();
  for (uint32_t id : ids) a->push(rt::Value(static_cast<double>(id)));
  return a;
}

bool offNet() {
#ifndef NDEBUG
  auto sys = services().settings();
  return sys.Debug() && sys.DebugOffNet();
#else
  // With NDEBUG defined the settings are not even read, so no setting can turn the switch on.
  return false;
#endif
}

std::string amountText(const model::rules::Amount& amount, std::string_view unitId) {
  // A plain 9500 gives "9500"; a number of 12 marked as ten-thousands gives "12" followed by the
  // unit's text.
  if (!amount.tenThousands) return std::to_string(amount.number);
  return std::to_string(amount.number) + lang(unitId);
}

}  // namespace view::strengthen

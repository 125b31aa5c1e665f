/*
 * Supplies the drawing helpers that evolution rows share. The module holds no state: shapes,
 * emblems and texts live in handles the calling row owns, and the row passes them back to be
 * reused or dropped. The mark is worked out from the line-up as it stands at the call, so a row
 * has to ask again after the line-up changes.
 */
#include "game/view/evolution/TileParts.h"

#include "game/model/rules/cards/ScreenRules.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/ComponentBar.h"
#include "game/view/components/Kit.h"
#include "game/view/components/TapArea.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::evolution {

void showIconArea(rt::DisplayObjectContainer& row, std::shared_ptr<rt::Shape>& area) {
  constexpr double kIconAreaX = 20, kIconAreaW = 100, kIconAreaH = 115;
  // Call this after the icon and its mark are added, or they would lie over the area.
  if (!area) area = kit::tapArea({.name = kit::kIconPart, .x = kIconAreaX, .w = kIconAreaW, .h = kIconAreaH});
  row.addChild(area);
}

namespace {
constexpr double kStatusX = 470, kUpperY = 45, kLowerY = 75, kEmblemScale = 0.6;
}  // namespace

std::shared_ptr<rt::Bitmap> sectEmblem(rt::DisplayObjectContainer& row, uint32_t sect, double x, double y) {
  if (sect == 0) return nullptr;
  auto b = rt::Bitmap::create();
  b->setName(model::cards::sectEmblem(sect));
  b->setX(x);
  b->setY(y);
  b->setScaleX(kEmblemScale);
  b->setScaleY(kEmblemScale);
  row.addChild(b);
  // Going through the language manager, instead of setting a bitmap directly, is what ties the
  // picture to the pack in use.
  ui::language().setBitmap(b, model::cards::sectEmblem(sect));
  return b;
}

void dropEmblem(std::shared_ptr<rt::Bitmap>& emblem) {
  if (emblem && emblem->parent()) emblem->parent()->removeChild(emblem);
  emblem.reset();
}

std::string_view teamMarkPicture(uint32_t id) {
  // Answered before the line-up is read, so that 0 cannot match a place holding 0.
  if (id == 0) return {};
  const auto team = services().info().team();
  if (team.item1() == id) return keys::kPicLeader;
  for (uint32_t k : {team.item2(), team.item3(), team.item4(), team.item5()})
    if (k == id) return keys::kPicMember;
  for (uint32_t k : {team.item6(), team.item7(), team.item8(), team.item9()})
    if (k == id) return keys::kPicReserve;
  return {};
}

void materialLook(components::ComponentBar& tile, rt::Bitmap* strip, uint32_t status) {
  // This numbering is not that of StatusTexts: 1 is a normal tile here but means lacking materials
  // there.
  const bool normal = status == 1 || status == 2;
  tile.setEnabled(normal);
  if (strip) strip->setBitmapData(services().picture(normal ? keys::kPicLowerBarMaterial : keys::kPicLowerBarMaterialGrey));
}

void StatusTexts::drop() {
  kit::drop(upper);
  kit::drop(lower);
}

void StatusTexts::draw(rt::DisplayObjectContainer& row, uint32_t status, uint32_t lv) {
  // Old texts go first, so a reused row does not pile them up, and a status above 3 leaves the row
  // without any.
  drop();
  const rt::Value level(static_cast<double>(lv));
  switch (status) {
    case 0: upper = kit::label(row, {.name = "status", .x = kStatusX, .y = kUpperY, .text = keys::kTextReady}); break;
    case 1: upper = kit::label(row, {.name = "status", .x = kStatusX, .y = kUpperY, .text = keys::kTextLacking}); break;
    case 2:
      upper = kit::label(row, {.name = "status", .x = kStatusX, .y = kUpperY, .text = keys::kTextLevelShort, .values = {level}});
      break;
    case 3:
      // Both shortages take two lines, at y 45 and 75; the level goes with the lower one.
      upper = kit::label(row, {.name = "status", .x = kStatusX, .y = kUpperY, .text = keys::kTextLacking});
      lower = kit::label(row, {.name = "status2", .x = kStatusX, .y = kLowerY, .text = keys::kTextLevelShort, .values = {level}});
      break;
    default: break;
  }
}

}  // namespace view::evolution

/*
 * Fills one reusable row with the picture and name of an exam kind. updateView first empties the
 * row through removeHandler, so a cell can be given another kind without old parts staying behind.
 * The name is a text field inside its own sprite, handed to the language module, which must be
 * told to clear it before the sprite goes.
 */
#include "game/view/imperial/ImperialSelectBar.h"

#include <string>

#include "engine/display/text/TextField.h"
#include "engine/display/text/TextFormat.h"
#include "engine/display/text/TextFormatAlign.h"
#include "game/app/ASLanguage.h"
#include "game/view/components/Kit.h"
#include "game/view/imperial/ImperialKeys.h"
#include "ui/language/LanguageManage.h"

namespace view::imperial {
namespace {
constexpr double kPictureX = 20, kPictureY = 8, kNameX = 320, kNameY = 40;
// The kind's name: size 30, centred in a field 115 wide, its letters 10 apart where the words are short.
constexpr double kNameWidth = 115, kNameSize = 30, kNameSpacing = 10;

// False for the two languages whose names would be too wide with the extra spacing.
bool spacedLetters() {
  const std::string& name = app::ASLanguage::o().defaultName;
  return name != keys::kLanguageVietnamese && name != keys::kLanguageIndonesian;
}
}  // namespace

void ImperialSelectBar::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicRow), std::string(keys::kPicRow));
}

void ImperialSelectBar::bindMembers(rt::ClassBuilder<ImperialSelectBar>& b) {
  b.method("removeHandler", &ImperialSelectBar::removeHandler);
}

void ImperialSelectBar::updateView(uint32_t index) {
  removeHandler();
  index_ = index;
  const std::string_view pictures[] = {keys::kPicKind1, keys::kPicKind2, keys::kPicKind3};
  // Kinds count from 1 while the arrays count from 0, so kind 3 takes entry 2. Any other number
  // leaves the row empty, though index_ still holds it.
  if (index < 1 || index > 3) return;
  shown(picture_, kit::picture(*this, {.x = kPictureX, .y = kPictureY, .art = pictures[index - 1]}));
  name_ = rt::Sprite::create();
  name_->setName("kindName");
  // Centres the field on kNameX: 320 - 57.5 = 262.5.
  name_->setX(kNameX - kNameWidth / 2);
  name_->setY(kNameY);
  auto field = rt::TextField::create();
  field->setWidth(kNameWidth);
  rt::TextFormat look;
  look.size = kNameSize;
  look.align = rt::TextFormatAlign::CENTER;
  look.letterSpacing = spacedLetters() ? kNameSpacing : 0;
  field->setDefaultTextFormat(look);
  name_->addChild(field);
  addChild(name_);
  ui::language().setBitmapField(field, std::string(keys::kTextKinds[index - 1]));
}

void ImperialSelectBar::removeHandler() {
  emptyBag();
  if (!name_) return;
  ui::language().bitmapFieldClear(name_);
  if (name_->parent()) name_->parent()->removeChild(name_);
  name_.reset();
}

}  // namespace view::imperial

/*
 * Builds a white rounded box with an input field inside and hangs it on the parent. The hint is
 * real text in the field, not a layer above it, and two focus listeners take it out and put it
 * back. A caller that reads the field must therefore treat text equal to the hint as nothing
 * entered, as ChangeName does through its placeholder.
 */
#include "game/view/user/InputField.h"

#include "engine/display/FocusEvent.h"
#include "engine/display/Graphics.h"
#include "engine/value/Bind.h"
#include "engine/value/Function.h"
#include "game/app/ASLanguage.h"
#include "ui/kit/SkinType.h"

namespace view::user {
namespace {

constexpr double kPad = 8, kCorner = 16, kTextSize = 25;

}  // namespace

std::shared_ptr<rt::TextField> makeHintedInput(rt::DisplayObjectContainer& parent, double x, double y, double w,
                                               double h, int maxChars, const std::string& hint, bool multiline) {
  auto box = rt::Sprite::create();
  box->setName("inputBox");
  box->setX(x);
  box->setY(y);
  auto& g = box->graphics();
  g.beginFill(0xFFFFFF, 1);
  g.drawRoundRect(0, 0, w, h, kCorner, kCorner);
  g.endFill();
  parent.addChild(box);

  auto field = rt::TextField::create();
  field->setName("input");
  field->setType("input");
  field->setMaxChars(maxChars);
  field->setMultiline(multiline);
  field->setWordWrap(multiline);
  field->setX(kPad);
  field->setY(kPad);
  // The padding is taken off both sides: a box of 500 x 55 leaves a field of 484 x 39.
  field->setWidth(w - 2 * kPad);
  field->setHeight(h - 2 * kPad);
  std::optional<std::string> font;
  // The skin's font wins over the language rule. With neither, as in the zh_cn pack without a skin
  // font, the format names no font.
  if (!ui::SkinVer::LanguageFontId().empty()) font = ui::SkinVer::LanguageFontId();
  else if (app::ASLanguage::o().defaultName != "zh_cn") font = "MSYH_Bold";
  field->setDefaultTextFormat(rt::TextFormat(font, kTextSize, 0x000000, true));
  field->setText(hint);
  box->addChild(field);
  if (!hint.empty()) {
    // The field's own listeners: they run only while it stands.
    rt::TextField* f = field.get();
    // The listeners hold a plain pointer, because a shared one stored in the field's own listeners
    // would make the field own itself and never be freed. The comparison is exact, so a typed text
    // equal to the hint is also cleared on focus.
    field->addEventListener(rt::FocusEvent::FOCUS_IN, rt::makeFunction([f, hint](rt::Args) {
      if (f->text() == hint) f->setText("");
    }));
    field->addEventListener(rt::FocusEvent::FOCUS_OUT, rt::makeFunction([f, hint](rt::Args) {
      if (f->text().empty()) f->setText(hint);
    }));
  }
  return field;
}

}  // namespace view::user

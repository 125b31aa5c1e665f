#include "game/view/components/TipNumber.h"

#include <cmath>

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/ComponentKeys.h"
#include "ui/language/LanguageManage.h"

namespace view::components {

TipNumber::TipNumber() {
  setMouseEnabled(false);
  setMouseChildren(false);
  setCacheAsBitmap(true);
}

TipNumber::~TipNumber() = default;

std::string TipNumber::shownText(int32_t value) { return value > 99 ? "99" : std::to_string(value); }

void TipNumber::setValue(int32_t value) {
  setVisible(value != 0);
  num_ = value;
  if (text_) {
    text_->dispose();
    text_.reset();
  }
  text_ = ui::language().getBitmapField(std::string(keys::kTextBadge), {rt::Value(shownText(value))});
  if (!text_) return;
  text_->setX(std::trunc(-text_->width() / 2));
  text_->setY(std::trunc(-text_->height() / 2));
  addChild(text_);
}

void TipNumber::bindMembers(rt::ClassBuilder<TipNumber>& b) { b.property("value", &TipNumber::value, &TipNumber::setValue); }

void TipNumber::setAutoGroup(const std::string& path) {
  // An auto-link: the value at the path goes into `value` now and after every change of it; the framework
  // drops the link once the badge is gone.
  frame::g::event().addAotoLinkVar(rt::Value(sharedAs(this)), services().allInfo(), "value", path);
}

}  // namespace view::components

#include "game/view/components/TipNumber.h"

#include <cmath>

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/tool/ToolManage.h"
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

void TipNumber::follow() {
  auto v = frame::g::tool().obj.action.getGroupVar(services().allInfo(), path_, false);
  setValue(v.isNumber() ? static_cast<int32_t>(v.toNumber()) : 0);
}

void TipNumber::setAutoGroup(const std::string& path) {
  watch_.reset();
  path_ = path;
  watch_ = frame::g::event().addEventData(services().allInfo(), path_, rt::bindWeak(sharedAs(this), &TipNumber::follow));
  follow();
}

}  // namespace view::components

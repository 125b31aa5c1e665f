#include "game/view/components/DisplayIcoButton.h"

#include "game/view/ScreenServices.h"
#include "ui/language/LanguageManage.h"

namespace view::components {

DisplayIcoButton::DisplayIcoButton() = default;

void DisplayIcoButton::onCreated() {
  DisplayButton::onCreated();
  icon_ = rt::Bitmap::create();
  icon_->setX(21);
  icon_->setY(-14);
  addChild(icon_);
  numField_ = rt::TextField::create();
  numField_->setWidth(100);
  numField_->setHeight(30);
  numField_->setX(70);
  numField_->setY(-14);
  addChild(numField_);
}

void DisplayIcoButton::setText(const std::string& languageId, int32_t skinType) {
  labelAcross_ = kLabelAcross;
  setButtonByType(skinType, languageId);
}

void DisplayIcoButton::setIco(const std::string& url) { icon_->setBitmapData(url.empty() ? nullptr : services().picture(url)); }

void DisplayIcoButton::setIcoPosition(double x, double y) {
  if (!icon_->bitmapData()) return;
  icon_->setX(x);
  icon_->setY(y);
}

void DisplayIcoButton::setNum(const std::string& languageId, int32_t n) { setSmallText(languageId, std::to_string(n)); }

void DisplayIcoButton::setSmallText(const std::string& languageId, const std::string& arg) {
  num_ = ui::language().setBitmapField(numField_, languageId, {rt::Value(arg)});
  if (num_ && !num_->parent()) addChild(num_);
}

void DisplayIcoButton::setNumPosition(double x, double y) {
  if (!num_) return;
  num_->setX(x);
  num_->setY(y);
}

void DisplayIcoButton::hideNum() {
  if (numField_->parent()) numField_->parent()->removeChild(numField_);
}

void DisplayIcoButton::setNumVisible(bool value) {
  if (value) {
    if (!numField_->parent() && !(num_ && num_->parent())) addChild(numField_);
    return;
  }
  if (num_ && num_->parent()) num_->parent()->removeChild(num_);
  hideNum();
}

void DisplayIcoButton::setIcoVisible(bool value) {
  if (value)
    addChild(icon_);
  else if (icon_->parent())
    removeChild(icon_);
}

}  // namespace view::components

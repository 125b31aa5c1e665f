/*
 * Adds an icon and a second text to the button and lays them out with the label as one centred
 * row. Calls that change a picture, a text or what is shown end in centreLabel, which first lets
 * the base class size the label and then has arrange place the whole row. A part that a screen has
 * placed by hand drops out of the row.
 */
#include "game/view/components/DisplayIcoButton.h"

#include <cmath>
#include <vector>

#include "game/view/ScreenServices.h"
#include "ui/language/LanguageManage.h"

namespace view::components {

DisplayIcoButton::DisplayIcoButton() = default;

void DisplayIcoButton::onCreated() {
  DisplayButton::onCreated();
  icon_ = rt::Bitmap::create();
  // These starting places hold until arrange first puts the parts in the row.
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

void DisplayIcoButton::setText(const std::string& languageId, int32_t skinType) { setButtonByType(skinType, languageId); }

void DisplayIcoButton::centreLabel() {
  DisplayButton::centreLabel();
  arrange();
}

void DisplayIcoButton::arrange() {
  // A label moved by hand stops the layout of the whole row, not of the label alone, until a new
  // label text clears the flag.
  if (labelPlaced_ || !bgBmp_ || !bgBmp_->bitmapData()) return;
  // Each part by the box its pixels take, placed through the plain display object: a drawn text's own x and y
  // address its field's corner, not its pixels.
  std::vector<rt::DisplayObject*> parts;
  auto onFace = [this](const rt::DisplayObject* o) { return o && o->parent().get() == this; };
  if (label_ && onFace(label_.get())) parts.push_back(label_.get());
  if (!iconPlaced_ && onFace(icon_.get()) && icon_->bitmapData()) parts.push_back(icon_.get());
  if (!numPlaced_ && num_ && onFace(num_.get())) parts.push_back(num_.get());
  if (parts.empty()) return;
  double across = kPartGap * static_cast<double>(parts.size() - 1);
  for (const auto* p : parts) across += p->width();
  // A row longer than the art draws its label smaller, so that the price stays whole on the button.
  const double room = bgBmp_->width() - 2 * kFaceMargin;
  // Label 100, icon 30 and number 50 with two gaps of 6 take 192. Art 160 wide has room for 152,
  // the others need 92, so the label shrinks to 60, a scale of 0.6. With the art's middle at 0 the
  // parts start at -76, -10 and 26. If the others alone fill the room, the label keeps its size.
  if (parts.front() == label_.get() && across > room) {
    const double others = across - label_->width();
    if (room - others > 0) {
      const double scale = label_->scaleX() * (room - others) / label_->width();
      label_->setScaleX(scale);
      label_->setScaleY(scale);
      across = others + label_->width();
    }
  }
  const double middleX = bgBmp_->x() + bgBmp_->width() / 2, middleY = bgBmp_->y() + bgBmp_->height() / 2;
  double x = std::round(middleX - across / 2);
  for (auto* p : parts) {
    p->setX(x);
    p->setY(std::round(middleY - p->height() / 2));
    x += p->width() + kPartGap;
  }
}

void DisplayIcoButton::setIco(const std::string& url) {
  // An empty url clears the picture, and arrange then closes the gap it left.
  icon_->setBitmapData(url.empty() ? nullptr : services().picture(url));
  centreLabel();
}

void DisplayIcoButton::setIcoPosition(double x, double y) {
  // Without a picture the call is ignored, so setIco has to come first. Once set, the flag is not
  // cleared again by this class.
  if (!icon_->bitmapData()) return;
  iconPlaced_ = true;
  icon_->setX(x);
  icon_->setY(y);
}

void DisplayIcoButton::setNum(const std::string& languageId, int32_t n) { setSmallText(languageId, std::to_string(n)); }

void DisplayIcoButton::setSmallText(const std::string& languageId, const std::string& arg) {
  num_ = ui::language().setBitmapField(numField_, languageId, {rt::Value(arg)});
  if (num_ && !num_->parent()) addChild(num_);
  centreLabel();
}

void DisplayIcoButton::setNumPosition(double x, double y) {
  if (!num_) return;
  numPlaced_ = true;
  num_->setX(x);
  num_->setY(y);
}

void DisplayIcoButton::hideNum() {
  if (numField_->parent()) numField_->parent()->removeChild(numField_);
  centreLabel();
}

void DisplayIcoButton::setNumVisible(bool value) {
  if (value) {
    if (!numField_->parent() && !(num_ && num_->parent())) addChild(numField_);
    return;
  }
  // The drawn text goes first; hideNum then takes its field off and lays out the row again.
  if (num_ && num_->parent()) num_->parent()->removeChild(num_);
  hideNum();
}

void DisplayIcoButton::setIcoVisible(bool value) {
  if (value)
    addChild(icon_);
  else if (icon_->parent())
    removeChild(icon_);
  centreLabel();
}

}  // namespace view::components

#include "game/view/components/DisplayButton.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Bitmap.h"
#include "engine/display/Rectangle.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextFormat.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "engine/display/MouseEvent.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/ButtonSkins.h"
#include "ui/display/EasyFilter.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/ToolTip.h"
#include "ui/language/LanguageManage.h"

namespace view::components {

namespace {
constexpr uint32_t kLabelColour = 0xFFF6E0, kLabelEdge = 0x2A1606;
constexpr double kLabelMargin = 4;
constexpr std::string_view kTouchArea = "touchArea";
constexpr uint32_t kOpaqueArt = 0x80;

// With a floor, the button takes touches over the square down to the floor and where its picture is drawn:
// the bare corners of the picture's box, below the floor, leave the taps to what stands there.
void touchArea(rt::Sprite& button, const rt::DisplayObject* face, const rt::Rectangle& square) {
  auto area = std::dynamic_pointer_cast<rt::Sprite>(button.getChildByName(std::string(kTouchArea)));
  if (!area) {
    area = rt::Sprite::create();
    area->setName(std::string(kTouchArea));
    area->setVisible(false);
    area->setMouseEnabled(false);
    button.addChild(area);
  }
  auto& g = area->graphics();
  g.clear();
  auto fill = [&g](double x, double y, double w, double h) {
    g.beginFill(0, 0);
    g.drawRect(x, y, w, h);
    g.endFill();
  };
  fill(square.x, square.y, square.width, square.height);
  const auto* picture = dynamic_cast<const rt::Bitmap*>(face);
  const auto art = picture ? picture->bitmapData() : nullptr;
  if (art && art->valid() && art->width() > 0 && art->height() > 0) {
    const rt::Rectangle box = face->getBounds(&button);
    const double sx = box.width / art->width(), sy = box.height / art->height();
    for (int y = 0; y < art->height(); ++y)
      for (int x = 0; x < art->width();) {
        if ((art->getPixel32(x, y) >> 24) < kOpaqueArt) {
          ++x;
          continue;
        }
        int end = x;
        while (end < art->width() && (art->getPixel32(end, y) >> 24) >= kOpaqueArt) ++end;
        fill(box.x + x * sx, box.y + y * sy, (end - x) * sx, sy);
        x = end;
      }
  }
  button.setHitArea(area);
}
}  // namespace

DisplayButton::DisplayButton() = default;

void DisplayButton::onCreated() {
  BaseButton::onCreated();
  field_ = rt::TextField::create();
  field_->setWidth(kFieldWidth);
  field_->setHeight(kFieldHeight);
  field_->setMultiline(true);
  field_->setWordWrap(true);
  addChild(field_);
}

DisplayButton::~DisplayButton() { listenStage(false); }

void DisplayButton::drawLabel(const std::string& languageId, const std::string& arg) {
  if (languageId.empty()) {
    if (label_ && label_->parent()) label_->parent()->removeChild(label_);
    return;
  }
  if (!field_->parent() && !label_) addChild(field_);
  field_->setWidth(kFieldWidth);
  field_->setHeight(kFieldHeight);
  // The words buttons carry read alike: light letters on a dark edge, as the art's own words are drawn, at
  // the one label size; the pack's own size or colour, where a text has one, goes over these.
  rt::TextFormat look;
  look.size = kLabelSize;
  look.color = kLabelColour;
  field_->setDefaultTextFormat(look);
  label_ = ui::language().setBitmapField(field_, languageId, {rt::Value(arg)});
  if (label_ && !label_->parent()) addChild(label_);
  if (label_) ui::EasyFilter::MiaoBian(label_.get(), kLabelEdge, 2);
  labelPlaced_ = false;
}

void DisplayButton::centreLabel() {
  if (!label_ || labelPlaced_ || label_->parent().get() != this) return;
  double x = 0, y = 0;
  label_->setScaleX(1);
  label_->setScaleY(1);
  if (bgBmp_ && bgBmp_->bitmapData()) {
    x += bgBmp_->x() + bgBmp_->width() / 2;
    y += bgBmp_->y() + bgBmp_->height() / 2;
    // A label longer than its art is drawn smaller, so that it stays whole on the button.
    const double room = bgBmp_->width() - 2 * kLabelMargin;
    if (room > 0 && label_->width() > room) {
      label_->setScaleX(room / label_->width());
      label_->setScaleY(label_->scaleX());
    }
  }
  // The label is placed by its field's corner; the letters lie `shifting` inside it.
  label_->setX(std::round(x - label_->width() / 2) - label_->shiftingX() * label_->scaleX());
  label_->setY(std::round(y - label_->height() / 2) - label_->shiftingY() * label_->scaleY());
}

void DisplayButton::resetSkin() {
  BaseButton::resetSkin();
  centreLabel();
}

void DisplayButton::setButtonByType(int32_t skinType, const std::string& languageId, const std::string& tipLanguageId,
                                    const std::string& languageArg) {
  drawLabel(languageId, languageArg);
  if (!languageId.empty() && label_) addChild(label_);
  tipId = tipLanguageId;
  skinId_ = skinType;
  setSkin(skinType);
  centreLabel();  // also under an id the table lacks, which keeps the art
}

void DisplayButton::setButton(const std::string& kind, const std::string& languageId, const std::string& tipLanguageId) {
  const ButtonKind* k = buttonKind(kind);
  if (k && k->shrinksField) {
    field_->setWidth(1);
    field_->setHeight(1);
  }
  drawLabel(languageId, "");
  if (!languageId.empty() && label_) addChild(label_);
  tipId = tipLanguageId;
  if (k)
    setSkinbyPath(std::string(k->art));
  else
    setSkinbyPath("", "", "");
  if (bgBmp_) {
    addChildAt(bgBmp_, 0);
    graphics().clear();
    if (auto pic = bgBmp_->bitmapData()) hitRect(bgBmp_->x(), bgBmp_->y(), pic->width() * 2, pic->height() * 2);
  }
}

void DisplayButton::hitRect(double x, double y, double width, double height) {
  graphics().clear();
  graphics().beginFill(0, 0);
  graphics().drawRect(x, y, width, height);
  graphics().endFill();
}

void DisplayButton::setSkin(int32_t skinType) {
  graphics().clear();
  const ButtonSkin* s = buttonSkin(skinType);
  if (!s) return;
  if (!s->keepsField && !label_ && field_->parent()) field_->parent()->removeChild(field_);
  setSkinbyPath(std::string(s->up), std::string(s->down), std::string(s->disabled));
  touchRect(*s);  // after the art, which the touch area follows below a floor
}

void DisplayButton::touchRect(const ButtonSkin& s) {
  if (s.hitWidth <= 0) return;
  const double top = -s.hitHeight / 2, height = std::clamp(touchFloor_ - top, 0.0, s.hitHeight);
  hitRect(-s.hitWidth / 2, top, s.hitWidth, height);
  if (std::isfinite(touchFloor_)) touchArea(*this, bgBmp_.get(), {-s.hitWidth / 2, top, s.hitWidth, height});
}

void DisplayButton::keepTouchesAbove(double y) {
  touchFloor_ = y - this->y();
  if (const ButtonSkin* s = buttonSkin(skinId_)) touchRect(*s);
}

void DisplayButton::mouseListener(rt::Function click, rt::Function down, rt::Function up) {
  click_ = std::move(click);
  down_ = std::move(down);
  up_ = std::move(up);
}

void DisplayButton::setTextPosition(int32_t x, int32_t y) {
  if (!label_) return;
  labelPlaced_ = true;
  label_->setX(x);
  label_->setY(y);
}

void DisplayButton::onClick() {
  BaseButton::onClick();
  if (auto f = click_) f();  // a copy: the callback may dispose the button
}

void DisplayButton::onDown() {
  if (!tipId.empty()) {
    auto text = lang(tipId);
    if (auto tip = ui::MuroSkin::toolTip("", text)) tip->show(text);
    listenStage(true);
  }
  if (auto f = down_) f();
}

void DisplayButton::onUp() {
  hideTip();
  if (auto f = up_) f();
}

void DisplayButton::hideTip() {
  if (tipId.empty()) return;
  if (auto tip = ui::MuroSkin::toolTip()) tip->hide();
  listenStage(false);
}

void DisplayButton::listenStage(bool on) {
  stageUp_.reset();
  auto s = stage();
  if (on && s)
    stageUp_ = frame::g::event().addListener(rt::Value(s), rt::MouseEvent::MOUSE_UP,
                                             rt::bindWeak(sharedAs(this), &DisplayButton::hideTip));
}

void DisplayButton::dispose() {
  BaseButton::dispose();
  ui::language().removeField(field_);
  label_.reset();
  click_ = down_ = up_ = rt::Function();
  listenStage(false);
  if (parent()) parent()->removeChild(sharedAs(this));
}

}  // namespace view::components

/*
 * Draws a button's art, label and touch area, and turns presses into a tooltip and the screen's
 * callbacks. Set up by skin type, it draws the label first, then the skin, then centres the label,
 * since the skin step looks at whether a label exists and the centring needs the art's size.
 * resetSkin centres the label again unless a screen has moved it. A skin with a touch size gets an
 * invisible hit area, which asks the stage what lies beneath before it claims a touch off the
 * picture.
 */
#include "game/view/components/DisplayButton.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/EventDispatcher.h"
#include "engine/display/Rectangle.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextFieldType.h"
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
// Compared with a pixel's alpha, 0 to 255: 128 or more counts as picture, a fainter pixel does
// not.
constexpr uint32_t kOpaqueArt = 0x80;

// A touch square larger than its picture: the button takes touches wherever its picture is drawn, and over
// the rest of the square unless a widget beneath answers taps there (a list's first row, a tab, a field),
// which then takes its own.
class TouchArea final : public rt::Sprite {
 public:
  static std::shared_ptr<TouchArea> make() { return std::shared_ptr<TouchArea>(new TouchArea()); }

  // The order matters: a touch on drawn art is kept at once, and a point outside the square is
  // refused before the stage is searched. Without a DisplayButton as parent the square alone
  // decides.
  bool hitsShape(const rt::Point& p, const rt::Point& stagePoint, bool honourVisibility) const override {
    auto button = std::dynamic_pointer_cast<DisplayButton>(parent());
    if (button && onPicture(*button, stagePoint)) return true;
    if (!rt::Sprite::hitsShape(p, stagePoint, honourVisibility)) return false;
    return !button || !answeredBeneath(*button, stagePoint);
  }

 private:
  TouchArea() = default;

  static bool onPicture(const DisplayButton& button, const rt::Point& stagePoint) {
    const auto& face = button.background();
    const auto art = face ? face->bitmapData() : nullptr;
    // Art with no usable bitmap, or taken off the button, has no pixels to touch, which leaves the
    // decision to the square.
    if (!art || !art->valid() || !face->parent()) return false;
    const rt::Point at = face->globalToLocal(stagePoint);
    // Floor, not a bare cast: -0.4 must become -1 and miss, where a cast would give 0 and hit the
    // first column.
    const int x = static_cast<int>(std::floor(at.x)), y = static_cast<int>(std::floor(at.y));
    return x >= 0 && y >= 0 && x < art->width() && y < art->height() && (art->getPixel32(x, y) >> 24) >= kOpaqueArt;
  }

  // What the touch would reach without the button, and whether it or what holds it (short of what holds the
  // button too) answers taps.
  static bool answeredBeneath(DisplayButton& button, const rt::Point& stagePoint) {
    auto stage = button.stage();
    if (!stage) return false;
    // Mouse input is off during the lookup, so that the stage reports what lies under the button
    // and not the button itself.
    button.setMouseEnabled(false);
    const auto beneath = stage->mouseTargetAt(stagePoint.x, stagePoint.y);
    button.setMouseEnabled(true);
    // Climbs from the widget found and stops at the first container that also holds the button. A
    // tap listener on a shared window therefore does not count as a widget beneath.
    for (rt::DisplayObject* o = beneath.get(); o && !holds(*o, button); o = o->parent().get()) {
      const auto* field = dynamic_cast<const rt::TextField*>(o);
      if (field && field->type() == rt::TextFieldType::INPUT) return true;
      const auto* target = dynamic_cast<const rt::EventDispatcher*>(o);
      if (target && (target->hasEventListener(rt::MouseEvent::MOUSE_DOWN) ||
                     target->hasEventListener(rt::MouseEvent::MOUSE_UP) ||
                     target->hasEventListener(rt::MouseEvent::CLICK)))
        return true;
    }
    return false;
  }

  // An object counts as holding itself, so the climb above also ends on reaching the button.
  static bool holds(const rt::DisplayObject& container, const rt::DisplayObject& object) {
    for (const rt::DisplayObject* o = &object; o; o = o->parent().get())
      if (o == &container) return true;
    return false;
  }
};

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
    // label_ keeps its pointer after leaving the button; centreLabel tells a label that was taken
    // off by its parent.
    if (label_ && label_->parent()) label_->parent()->removeChild(label_);
    return;
  }
  // setSkin may have taken the bare field off; it is put back only while no label has been drawn.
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
  // A new text is centred again, so a screen must call setTextPosition after setting the label,
  // not before. An empty id returns earlier and leaves the flag alone.
  labelPlaced_ = false;
}

void DisplayButton::centreLabel() {
  if (!label_ || labelPlaced_ || label_->parent().get() != this) return;
  double x = 0, y = 0;
  // Back to full size before measuring, or the shrink of an earlier pass would count in width()
  // and a short text would stay small.
  label_->setScaleX(1);
  label_->setScaleY(1);
  if (bgBmp_ && bgBmp_->bitmapData()) {
    x += bgBmp_->x() + bgBmp_->width() / 2;
    y += bgBmp_->y() + bgBmp_->height() / 2;
    // A label longer than its art is drawn smaller, so that it stays whole on the button.
    const double room = bgBmp_->width() - 2 * kLabelMargin;
    // Art 120 wide leaves room for 112, so a label 160 wide is scaled by 0.7 both ways; with the
    // art's middle at 0 its letters then start at -56. A label that fits is never enlarged.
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
  // The label comes before the skin because setSkin takes the bare field off when it finds no
  // label.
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
  // A kind missing from the table gets three empty paths, unlike an unknown skin id, which leaves
  // the art as it is.
  if (k)
    setSkinbyPath(std::string(k->art));
  else
    setSkinbyPath("", "", "");
  if (bgBmp_) {
    // The art goes to the bottom of the child list so that it does not cover the label.
    addChildAt(bgBmp_, 0);
    graphics().clear();
    if (auto pic = bgBmp_->bitmapData()) hitRect(bgBmp_->x(), bgBmp_->y(), pic->width() * 2, pic->height() * 2);
  }
}

void DisplayButton::hitRect(double x, double y, double width, double height) {
  graphics().clear();
  // The fill has alpha 0: nothing is seen, yet the rectangle gives the shape an area that hit
  // tests can find.
  graphics().beginFill(0, 0);
  graphics().drawRect(x, y, width, height);
  graphics().endFill();
}

void DisplayButton::setSkin(int32_t skinType) {
  graphics().clear();
  const ButtonSkin* s = buttonSkin(skinType);
  // Runs even when the id is unknown: the null skin removes the touch square of the skin before,
  // while the art stays.
  touchRect(s);
  if (!s) return;
  if (!s->keepsField && !label_ && field_->parent()) field_->parent()->removeChild(field_);
  setSkinbyPath(std::string(s->up), std::string(s->down), std::string(s->disabled));
}

void DisplayButton::touchRect(const ButtonSkin* s) {
  auto area = std::dynamic_pointer_cast<rt::Sprite>(getChildByName(std::string(kTouchArea)));
  // A width of zero or less means the skin sets no touch square, so one left by an earlier skin is
  // removed and the hit area is cleared with it.
  if (!s || s->hitWidth <= 0) {
    if (area) removeChild(area);
    setHitArea(nullptr);
    return;
  }
  // The square is centred on the button's origin: a 100 by 60 touch size runs from -50, -30 to 50,
  // 30.
  const rt::Rectangle square{-s->hitWidth / 2, -s->hitHeight / 2, s->hitWidth, s->hitHeight};
  hitRect(square.x, square.y, square.width, square.height);
  if (!area) {
    area = TouchArea::make();
    area->setName(std::string(kTouchArea));
    // The area lends only its shape to the hit test, so it is neither shown nor a mouse target
    // itself. Its name lets the next skin find it and redraw it instead of adding a second one.
    area->setVisible(false);
    area->setMouseEnabled(false);
    addChild(area);
  }
  auto& g = area->graphics();
  g.clear();
  g.beginFill(0, 0);
  g.drawRect(square.x, square.y, square.width, square.height);
  g.endFill();
  setHitArea(area);
}

// Replaces all three callbacks together: passing a click alone clears an earlier press and release
// callback.
void DisplayButton::mouseListener(rt::Function click, rt::Function down, rt::Function up) {
  click_ = std::move(click);
  down_ = std::move(down);
  up_ = std::move(up);
}

// Does nothing before a label exists. The scale that centreLabel last gave the label stays in
// force.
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
    // The finger may slide off before it lifts, and then onUp may not come; the stage's release
    // still takes the tip away.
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
  // The old subscription goes first, so at most one is held. With `on` false no shared pointer to
  // this button is asked for, which matters because the destructor calls here too.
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
  // Empty callbacks let go of whatever they captured, which may include the screen that owns the
  // button.
  click_ = down_ = up_ = rt::Function();
  listenStage(false);
  if (parent()) parent()->removeChild(sharedAs(this));
}

}  // namespace view::components

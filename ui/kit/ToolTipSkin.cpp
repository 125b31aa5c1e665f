/*
 * Draws the tooltip's box, arrow and content, and keeps the arrow's tip on an anchor point.
 * reLoadConfig() reads the options, fills in the text or display, then starts a fade and places
 * the box. updatePosition() measures the content, asks placeFor() for a side and moves the
 * component, not the skin. While following, onFrame() repeats that placement until a finished fade
 * out or destroy() stops it.
 */
#include "ui/kit/ToolTipSkin.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ClassWideState.h"
#include "engine/display/Stage.h"
#include "engine/display/text/HtmlText.h"
#include "engine/display/text/TextFormat.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "ui/display/EasyFilter.h"
#include "ui/kit/Alert.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/SkinType.h"
#include "ui/kit/SystemPointer.h"

namespace ui {

namespace {

// A number option, or `fallback` when it is absent or not a number.
double numberOr(const rt::Object& o, std::string_view key, double fallback) {
  const std::optional<double> v = optionNumber(&o, key);
  return v && !std::isnan(*v) ? *v : fallback;
}

}  // namespace

// ---- ToolTipSkin

ToolTipSkin::Placement ToolTipSkin::placeFor(double ax, double ay, double boxW, double boxH, double arrowH,
                                             double stageW) {
  Placement p{};
  // Across the stage, x + arrowX equals ax in all three cases. With a box 100 wide on a stage of
  // 1000, ax 950 opens left at x 865 with the arrow at 85, and ax 50 opens right at x 35 with the
  // arrow at 15. This test comes first, so left wins when neither side has room.
  if (ax + boxW + kArrowMargin > stageW) {
    p.across = Across::Left;
    p.arrowX = boxW - kArrowMargin;
    p.x = ax - boxW + kArrowMargin;
  } else if (ax - boxW <= 0) {
    p.across = Across::Right;
    p.arrowX = kArrowMargin;
    p.x = ax - kArrowMargin;
  } else {
    p.across = Across::Centre;
    p.arrowX = boxW / 2;
    p.x = ax - p.arrowX;
  }
  // With a box 30 high and an arrow of 10, ay 30 leaves no room above, so the box goes below at y
  // 40; ay 100 puts it above at y 60, with the arrow starting at its lower edge, 30.
  if (ay - boxH - arrowH < 0) {
    p.along = Along::Below;
    p.y = std::round(ay + arrowH);
    p.arrowY = 0;
  } else {
    p.along = Along::Above;
    p.y = std::round(ay - boxH - arrowH);
    p.arrowY = boxH;
  }
  return p;
}

std::shared_ptr<ToolTipSkin> ToolTipSkin::create() {
  auto s = std::shared_ptr<ToolTipSkin>(new ToolTipSkin());
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  s->mcBg_ = rt::Sprite::create();
  s->mcBg_->setName("mcBg");
  s->mcRect_ = rt::Shape::create();
  s->mcRect_->setName("mcRect");
  s->mcRect_->graphics().beginFill(0x1E1A14, 0.9);
  // The size drawn here is only a start; changeSize() stretches the shape to the measured box.
  s->mcRect_->graphics().drawRect(0, 0, 100, 100);
  s->mcRect_->graphics().endFill();
  s->mcArrow_ = rt::Shape::create();
  s->mcArrow_->setName("mcArrow");
  auto& g = s->mcArrow_->graphics();
  g.beginFill(0x1E1A14, 0.9);
  // The origin is the middle of the arrow's base and the tip points down, so changeSize() can turn
  // it upwards by flipping the y scale.
  g.moveTo(-6, 0);
  g.lineTo(6, 0);
  g.lineTo(0, kArrowHeight);
  g.lineTo(-6, 0);
  g.endFill();
  s->mcBg_->addChild(s->mcRect_);
  s->mcBg_->addChild(s->mcArrow_);
  EasyFilter::MiaoBian(s->mcBg_.get(), 0x286154, 4, true);
  EasyFilter::MiaoBian(s->mcBg_.get(), 0x000000, 2, false);
  s->addChild(s->mcBg_);
  s->txLabel_ = rt::TextField::create();
  s->txLabel_->setName("txLabel");
  s->txLabel_->setX(kLabelX);
  s->txLabel_->setY(kLabelY);
  s->txLabel_->setTextColor(0xFFFFFF);
  s->addChild(s->txLabel_);
  s->holder_ = rt::Sprite::create();
  s->holder_->setX(kLabelX);
  s->holder_->setY(kLabelY);
  // Bound weakly, so the frame registration does not keep the skin alive, and stored because
  // stopFrames() must pass the same function to remove it.
  s->perFrame_ = rt::bindWeak(s, &ToolTipSkin::onFrame);
  return s;
}

void ToolTipSkin::reLoadConfig(std::shared_ptr<rt::Object> vars) {
  SkinSprite::reLoadConfig(std::move(vars));
  const rt::Object* o = this->vars().get();
  if (!o || isDestroyed()) return;
  // Removing these options later keeps the values last read.
  if (o->has("followMouse")) follow_ = o->get("followMouse").toBoolean();
  maxW_ = numberOr(*o, "maxWidth", maxW_);
  minW_ = numberOr(*o, "minWidth", minW_);
  // Depends on follow_ having been read above. Unlike the widths, a missing offset goes back to 0
  // instead of keeping its last value.
  offX_ = numberOr(*o, follow_ ? "xPosition" : "x", 0);
  offY_ = numberOr(*o, follow_ ? "yPosition" : "y", 0);
  mcBg_->setVisible(!optionTrue("hideSkin"));
  std::string text = o->has("text") ? o->get("text").toString() : "";
  // Text wins over a display when both are set. The holder must be emptied here, because
  // updatePosition() takes an empty holder to mean that the label is to be measured.
  if (!text.empty()) {
    if (holder_->parent()) removeChild(holder_);
    holder_->removeChildren();
    applyText(*o, text);
  } else if (const rt::Value* d = o->find("display")) {
    auto obj = d->nativeRef<rt::DisplayObject>();
    holder_->removeChildren();
    if (obj) holder_->addChild(obj);
    addChild(holder_);  // on top, also when already there
  }
  if (optionTrue("visible")) {
    fade(Fade::In);
    updatePosition();
    // The flag keeps repeated shows from registering the function twice.
    if (follow_ && !framesOn_) {
      frame::g::event().addEnterFrame(perFrame_).release();
      framesOn_ = true;
    }
  } else {
    SystemPointer::show();
    fade(Fade::Out);
  }
}

void ToolTipSkin::applyText(const rt::Object& o, const std::string& text) {
  std::optional<rt::TextFormat> format;
  if (o.has("textSize") || o.has("labelColor")) {
    format.emplace();
    const double size = std::trunc(o.get("textSize").toNumber());
    // A size that is not finite, or that truncates to 0 or less, is ignored; 14.7 becomes 14.
    if (std::isfinite(size) && size > 0) format->size = size;
    if (o.has("labelColor")) format->color = o.get("labelColor").toUint32() & 0xFFFFFF;
    txLabel_->setDefaultTextFormat(*format);
  }
  SkinVer::applyFont(txLabel_);
  // Measured unwrapped: a label wrapped earlier would otherwise give its old wrapped width.
  txLabel_->setWordWrap(false);
  txLabel_->setMultiline(false);
  txLabel_->setHtmlText(text);
  if (format) txLabel_->setTextFormat(*format);
  double w = std::ceil(txLabel_->textWidth() + 4);
  bool wrap = optionTrue("multiLine");
  if (wrap) {
    // The minimum is applied last and so beats the maximum: a natural width of 120 with a maximum
    // of 50 gives 50, but a minimum of 80 makes it 80.
    w = std::max(std::min(w, maxW_), minW_);
    txLabel_->setMultiline(true);
    txLabel_->setWordWrap(true);
  }
  // Width goes first, since the height of a wrapped text depends on it.
  txLabel_->setWidth(w);
  txLabel_->setHeight(txLabel_->textHeight() + 4);
}

void ToolTipSkin::fade(Fade f) {
  const bool hiding = f == Fade::Out;
  const double alpha = hiding ? 0 : 1;
  const double seconds = hiding ? hideDelay : showDelay;
  auto self = sharedAs(this);
  rt::TweenManager* tweens = frame::g::tweensOrNull();
  std::weak_ptr<ToolTipSkin> weak = self;
  auto done = [weak, hiding] {
    // The fade may end after the skin is gone or destroyed, so both are checked before its members
    // are used.
    auto s = weak.lock();
    // A show that came in between keeps the placement running.
    if (s && hiding && !s->isDestroyed() && !s->optionTrue("visible")) s->stopFrames();
  };
  // Without a tween service the end state is set at once, and the same completion step still runs.
  if (!tweens) {
    setAlpha(alpha);
    setVisible(alpha > 0);
    done();
    return;
  }
  // An earlier fade is stopped where it stands, so a hide during a show starts from the current
  // alpha and the two do not compete.
  tweens->killTweensOf(self, rt::KillMode::Stop);
  rt::TweenVars v;
  v.set("alpha", alpha);
  v.ease = rt::Ease::linear();
  v.visibilityFollowsAlpha = true;
  v.onComplete = rt::TweenCallback(std::move(done));
  tweens->to(self, seconds, std::move(v));
  // A fade of no length takes effect within the call, as a show or hide is expected to.
  if (seconds <= 0) tweens->killTweensOf(self, rt::KillMode::Complete);
}

void ToolTipSkin::onFrame() {
  if (isDestroyed() || !visible() || alpha() <= 0) return;
  updatePosition();
}

void ToolTipSkin::stopFrames() {
  if (!framesOn_) return;
  framesOn_ = false;
  frame::g::event().removeEnterFrame(perFrame_);
}

void ToolTipSkin::changeSize(const Placement& p) {
  mcRect_->setWidth(boxW_);
  mcRect_->setHeight(boxH_);
  mcArrow_->setX(p.arrowX);
  mcArrow_->setY(std::round(p.arrowY));
  mcArrow_->setScaleY(p.along == Along::Below ? -1 : 1);
}

void ToolTipSkin::updatePosition() {
  // The offsets alone are the anchor for a fixed tooltip; when following, the pointer's stage
  // position is added to them.
  double ax = offX_, ay = offY_;
  auto c = component();
  if (follow_ && c) {
    if (auto st = c->stage()) {
      ax += st->mouseX();
      ay += st->mouseY();
    }
  }
  bool text = holder_->numChildren() == 0;
  if (text) {
    // The label's offset serves as padding on both sides: a text 100 wide and 20 high gives a box
    // of 112 by 30.
    boxW_ = txLabel_->textWidth() + 2 * txLabel_->x();
    boxH_ = txLabel_->textHeight() + 2 + 2 * txLabel_->y();
  } else {
    boxW_ = holder_->width() + 2 * holder_->x();
    boxH_ = holder_->height() + 2 * holder_->y();
  }
  Placement p = placeFor(ax, ay, boxW_, boxH_, kArrowHeight, stageRect().width);
  changeSize(p);
  // Over a text opening to the right the device's pointer would cover the words; hide shows it again.
  if (text && p.across == Across::Right) SystemPointer::hide();
  if (c) {
    c->setX(p.x);
    c->setY(p.y);
    c->topIndex();
  }
}

void ToolTipSkin::destroy() {
  if (isDestroyed()) return;
  if (holder_->parent()) removeChild(holder_);
  // Detaches the caller's display, so it does not stay a child of a dead skin.
  holder_->removeChildren();
  if (auto* tweens = frame::g::tweensOrNull()) tweens->killTweensOf(sharedAs(this), rt::KillMode::Stop);
  stopFrames();
  // Comes last because it sets the flag that the guard at the top tests and drops the component
  // and options.
  SkinSprite::destroy();
}

void ToolTipSkin::move(int x, int y) {
  setX(x + offX_);
  setY(y + offY_);
}

}  // namespace ui

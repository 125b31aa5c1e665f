#include "ui/kit/ToolTip.h"

#include <algorithm>
#include <cmath>

#include "engine/app/FrameLoop.h"
#include "engine/display/Stage.h"
#include "ui/kit/Alert.h"
#include "ui/kit/MuroSkin.h"

namespace ui {

std::shared_ptr<ToolTip> ToolTip::create() {
  auto t = std::shared_ptr<ToolTip>(new ToolTip());
  t->setMouseEnabled(false);
  t->setMouseChildren(false);
  t->initialize();
  return t;
}

void ToolTip::place(int x, int y) {
  if (optionIsTrue(config.vars().get(), "followMouse")) {
    config.xPosition(x).yPosition(y);
  } else {
    config.x(x).y(y);
  }
  if (auto r = MuroSkin::root()) r->addChild(sharedAs(this));
  if (auto s = skin()) s->reLoadConfig(config.vars());
}

void ToolTip::show(std::string_view label, int x, int y) {
  config.text(rt::Value(escapeHtml(label))).visible(true);
  place(x, y);
}

void ToolTip::showDisplay(const std::shared_ptr<rt::DisplayObject>& display, int x, int y) {
  config.display(display ? std::optional<rt::Value>(rt::Value(display)) : std::nullopt).visible(true);
  place(x, y);
}

void ToolTip::hide() {
  config.visible(false);
  if (auto s = skin()) s->reLoadConfig(config.vars());
}

void ToolTip::setFollowMouse(bool v) {
  config.followMouse(v);
  if (auto s = skin()) s->reLoadConfig(config.vars());
}

ToolTipSkin::Placement ToolTipSkin::placeFor(double ax, double ay, double boxW, double boxH, double arrowH,
                                             double stageW) {
  Placement p{};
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
  s->mcBg_ = rt::Sprite::create();
  s->mcBg_->setName("mcBg");
  s->mcRect_ = rt::Shape::create();
  s->mcRect_->setName("mcRect");
  s->mcRect_->graphics().beginFill(0x1E1A14, 0.9);
  s->mcRect_->graphics().drawRect(0, 0, 100, 100);
  s->mcRect_->graphics().endFill();
  s->mcArrow_ = rt::Shape::create();
  s->mcArrow_->setName("mcArrow");
  auto& g = s->mcArrow_->graphics();
  g.beginFill(0x1E1A14, 0.9);
  g.moveTo(-6, 0);
  g.lineTo(6, 0);
  g.lineTo(0, kArrowHeight);
  g.lineTo(-6, 0);
  g.endFill();
  s->mcBg_->addChild(s->mcRect_);
  s->mcBg_->addChild(s->mcArrow_);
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
  return s;
}

void ToolTipSkin::reLoadConfig(std::shared_ptr<rt::Object> vars) {
  SkinSprite::reLoadConfig(std::move(vars));
  const rt::Object* o = this->vars().get();
  if (!o || isDestroyed()) return;
  if (o->has("followMouse")) follow_ = o->get("followMouse").toBoolean();
  if (o->has("maxWidth")) maxW_ = o->get("maxWidth").toNumber();
  if (o->has("minWidth")) minW_ = o->get("minWidth").toNumber();
  offX_ = o->get(follow_ ? "xPosition" : "x").toNumber();
  offY_ = o->get(follow_ ? "yPosition" : "y").toNumber();
  if (std::isnan(offX_)) offX_ = 0;
  if (std::isnan(offY_)) offY_ = 0;
  mcBg_->setVisible(!optionTrue("hideSkin"));
  std::string text = o->has("text") ? o->get("text").toString() : "";
  if (!text.empty()) {
    if (holder_->parent()) removeChild(holder_);
    holder_->removeChildren();
    txLabel_->setHtmlText(text);
    double w = std::ceil(txLabel_->textWidth() + 4);
    bool wrap = optionTrue("multiLine");
    txLabel_->setMultiline(wrap);
    txLabel_->setWordWrap(wrap);
    if (wrap) w = std::max(std::min(w, maxW_), minW_);
    txLabel_->setWidth(w);
    txLabel_->setHeight(txLabel_->textHeight() + 4);
  } else if (const rt::Value* d = o->find("display")) {
    holder_->removeChildren();
    if (auto obj = d->nativeRef<rt::DisplayObject>()) holder_->addChild(obj);
    addChild(holder_);
  }
  if (optionTrue("visible")) {
    setVisible(true);
    setAlpha(1);
    updatePosition();
    perFrame_.reset();
    if (follow_) {
      perFrame_ = rt::FrameLoop::current().onPhase(rt::FramePhase::EnterFrame, [this] {
        if (visible() && alpha() > 0) updatePosition();
      });
    }
  } else {
    setAlpha(0);
    setVisible(false);
    perFrame_.reset();
  }
}

void ToolTipSkin::changeSize(const Placement& p) {
  mcRect_->setWidth(boxW_);
  mcRect_->setHeight(boxH_);
  mcArrow_->setX(p.arrowX);
  mcArrow_->setY(p.arrowY);
  mcArrow_->setScaleY(p.along == Along::Below ? -1 : 1);
}

void ToolTipSkin::updatePosition() {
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
    boxW_ = txLabel_->textWidth() + 2 * txLabel_->x();
    boxH_ = txLabel_->textHeight() + 2 + 2 * txLabel_->y();
  } else {
    boxW_ = holder_->width() + 2 * holder_->x();
    boxH_ = holder_->height() + 2 * holder_->y();
  }
  Placement p = placeFor(ax, ay, boxW_, boxH_, kArrowHeight, MuroSkin::stageRect().width);
  changeSize(p);
  if (c) {
    c->setX(p.x);
    c->setY(p.y);
    c->topIndex();
  }
}

void ToolTipSkin::destroy() {
  if (isDestroyed()) return;
  if (holder_->parent()) removeChild(holder_);
  holder_->removeChildren();
  perFrame_.reset();
  SkinSprite::destroy();
}

}  // namespace ui

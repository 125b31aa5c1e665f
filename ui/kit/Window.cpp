#include "ui/kit/Window.h"

#include <algorithm>
#include <cmath>

#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "ui/kit/MuroSkin.h"

namespace ui {
namespace {

const char* const kPartNames[] = {"mcKuangTop",     "mcKuangEnd",      "mcKuangLeft",    "mcKuangRight",
                                  "mcKuangLeftTop", "mcKuangRightTop", "mcKuangLeftEnd", "mcKuangRightEnd",
                                  "mcTopMenu",      "btClose",         "btBig",          "btSmall",
                                  "mcContentTop",   "mcContentLeft",   "mcContentRight", "mcContentEnd",
                                  "mcContentBg"};

uint32_t partColor(std::string_view name) {
  if (name.rfind("mcKuang", 0) == 0) return 0xC89B4A;
  if (name == "mcTopMenu") return 0x5A3A1E;
  if (name.rfind("bt", 0) == 0) return 0x8A5A2B;
  if (name == "mcContentBg") return 0x2B1B10;
  return 0xE8C27A;
}

double num(const rt::Object* o, std::string_view key, double fallback = 0) {
  const rt::Value* v = o->find(key);
  return v && !v->isNullish() ? v->toNumber() : fallback;
}

}  // namespace

void Window::addContent(const std::shared_ptr<rt::DisplayObject>& d) {
  content()->addChild(d);
  reLoadConfig();
}

void Window::removeContent(const std::shared_ptr<rt::DisplayObject>& d) {
  if (d && d->parent() == content()) content()->removeChild(d);
  reLoadConfig();
}

void Window::removeAllContent() {
  content()->removeChildren();
  reLoadConfig();
}

void Window::reSize(double width, double height) {
  config.width(static_cast<int>(width)).height(static_cast<int>(height));
  reLoadConfig(config.vars());
}

void Window::reSizeContent(double width, double height) {
  config.contentWidth(width).contentHeight(height);
  reLoadConfig(config.vars());
}

std::map<std::string, rt::Rectangle> WindowSkin::partsFor(double W, double H, double b, double c) {
  const double T = kTitleHeight;
  const double j = std::trunc((T - kButtonSize) / 2);
  std::map<std::string, rt::Rectangle> p;
  p["mcKuangTop"] = {b, 0, W - 2 * b, b};
  p["mcKuangEnd"] = {b, H - b, W - 2 * b, b};
  p["mcKuangLeft"] = {0, b, b, H - 2 * b};
  p["mcKuangRight"] = {W - b, b, b, H - 2 * b};
  p["mcKuangLeftTop"] = {0, 0, b, b};
  p["mcKuangRightTop"] = {W - b, 0, b, b};
  p["mcKuangLeftEnd"] = {0, H - b, b, b};
  p["mcKuangRightEnd"] = {W - b, H - b, b, b};
  p["mcTopMenu"] = {b, b, W - 2 * b, T};
  double closeX = W - b - j - kButtonSize;
  double buttonY = std::trunc(b + c + j);
  p["btClose"] = {closeX, buttonY, kButtonSize, kButtonSize};
  p["btBig"] = {closeX - kButtonSize + 1, buttonY, kButtonSize, kButtonSize};
  p["btSmall"] = {closeX - 2 * kButtonSize + 2, buttonY, kButtonSize, kButtonSize};
  double inner = H - 2 * b - T - 2 * c;
  p["mcContentTop"] = {b, b + T, W - 2 * b, c};
  p["mcContentLeft"] = {b, b + T + c, c, inner};
  p["mcContentRight"] = {W - c - b, b + T + c, c, inner};
  p["mcContentEnd"] = {b, H - c - b, W - 2 * b, c};
  p["mcContentBg"] = {b + c, b + T + c, W - 2 * b - 2 * c, inner};
  return p;
}

std::shared_ptr<WindowSkin> WindowSkin::create() {
  auto s = std::shared_ptr<WindowSkin>(new WindowSkin());
  s->mcBg_ = rt::Sprite::create();
  s->mcBg_->graphics().beginFill(0x000000, 0.5);
  s->mcBg_->graphics().drawRect(0, 0, 100, 100);
  s->mcBg_->graphics().endFill();
  s->addChild(s->mcBg_);
  s->mcWindow_ = rt::Sprite::create();
  s->mcWindow_->setName("mcWindow");
  s->addChild(s->mcWindow_);
  for (const char* name : kPartNames) {
    auto part = rt::Sprite::create();
    part->setName(name);
    part->graphics().beginFill(partColor(name));
    part->graphics().drawRect(0, 0, 100, 100);
    part->graphics().endFill();
    s->mcWindow_->addChild(part);
    s->parts_[name] = part;
  }
  s->txTitle_ = rt::TextField::create();
  s->txTitle_->setName("txTitle");
  s->txTitle_->setHeight(kTitleFieldHeight);
  s->txTitle_->setTextColor(0xFFFFFF);
  s->txTitle_->setMouseEnabled(false);
  s->mcWindow_->addChild(s->txTitle_);
  s->mask_ = rt::Shape::create();
  s->close_ = rt::bindWeak(s, &WindowSkin::onClose);
  s->parts_["btClose"]->addEventListener(rt::MouseEvent::CLICK, s->close_);
  return s;
}

const std::shared_ptr<rt::Sprite>& WindowSkin::part(const std::string& name) const {
  static const std::shared_ptr<rt::Sprite> none;
  auto it = parts_.find(name);
  return it == parts_.end() ? none : it->second;
}

void WindowSkin::onClose() {
  if (auto c = component(); c && parts_["btClose"]->mouseEnabled()) c->destroy();
}

void WindowSkin::reLoadConfig(std::shared_ptr<rt::Object> vars) {
  SkinSprite::reLoadConfig(std::move(vars));
  if (!this->vars() || isDestroyed()) return;
  loadConfig();
  const rt::Rectangle& r = stageRect();
  mcBg_->setVisible(optionTrue("showBg"));
  mcBg_->setX(r.x);
  mcBg_->setY(r.y);
  mcBg_->setWidth(std::max(1.0, r.width));
  mcBg_->setHeight(std::max(1.0, r.height));
}

void WindowSkin::stageRectChange() {
  SkinSprite::stageRectChange();
  if (vars() && state_ == "Big") layout(stageRect().width, stageRect().height);
}

void WindowSkin::loadConfig() {
  rt::Object* o = vars().get();
  txTitle_->setText(o->has("titleName") ? o->get("titleName").toString() : "");
  txTitle_->setWidth(txTitle_->textWidth() + 4);
  if (auto content = o->get("content").nativeRef<rt::DisplayObject>()) {
    content->setName("content");
    mcWindow_->addChild(content);
  }
  if (o->has("x") && o->has("y")) {
    mcWindow_->setX(num(o, "x"));
    mcWindow_->setY(num(o, "y"));
  }
  if (o->has("width") && o->has("height") && (num(o, "width") != w_ || num(o, "height") != h_))
    layout(num(o, "width"), num(o, "height"));
  auto enable = [&](const char* option, const char* button) {
    if (!o->has(option)) return;
    bool on = optionTrue(option);
    parts_[button]->setAlpha(on ? 1 : 0.3);
    parts_[button]->setMouseEnabled(on);
  };
  enable("canChangeBig", "btBig");
  enable("canChangeSmall", "btSmall");
  enable("canClose", "btClose");
  parts_["mcContentBg"]->setAlpha(o->has("showBackground") && !optionTrue("showBackground") ? 0 : 1);
  if (o->has("stateType")) {
    std::string state = o->get("stateType").toString();
    if (state != state_) {
      state_ = state;
      if (state == "Big") {
        layout(stageRect().width, stageRect().height);
      } else {
        if (o->has("basicX")) mcWindow_->setX(num(o, "basicX"));
        if (o->has("basicY")) mcWindow_->setY(num(o, "basicY"));
        layout(num(o, "basicWidth"), num(o, "basicHeight"));
      }
    }
  }
}

void WindowSkin::layout(double w, double h) {
  rt::Object* o = vars().get();
  w = std::trunc(w);
  h = std::trunc(h);
  for (int pass = 0; pass < 2; ++pass) {
    bool big = state_ == "Big";
    double b = big ? 0 : 3, c = big ? 0 : 1;
    if (big) {
      mcWindow_->setX(stageRect().x);
      mcWindow_->setY(stageRect().y);
    }
    double m = 2 * b + 2 * c + kTitleHeight;
    double bw = w, bh = h;
    if (o->has("minWidth")) bw = std::max(bw, num(o, "minWidth"));
    if (o->has("minHeight")) bh = std::max(bh, num(o, "minHeight"));
    if (o->has("maxWidth")) bw = std::min(bw, num(o, "maxWidth"));
    if (o->has("maxHeight")) bh = std::min(bh, num(o, "maxHeight"));
    bw = std::max(bw, double(kMinWidth));
    bh = std::max(bh, m);
    bool changed = bw != w || bh != h;
    w = bw;
    h = bh;
    if (changed && pass == 0) {
      state_.clear();
      o->set("stateType", rt::Value(""));
      continue;
    }
    auto rects = partsFor(w, h, b, c);
    for (auto& [name, rect] : rects) {
      auto& p = parts_[name];
      p->setX(rect.x);
      p->setY(rect.y);
      p->setWidth(std::max(0.0, rect.width));
      p->setHeight(std::max(0.0, rect.height));
    }
    double i = std::trunc((kTitleHeight - kTitleFieldHeight) / 2);
    txTitle_->setX(b + i);
    txTitle_->setY(b + i);
    const rt::Rectangle& bg = rects["mcContentBg"];
    if (o->has("stateType") && o->get("stateType").toString().empty()) {
      o->set("basicX", rt::Value(mcWindow_->x()));
      o->set("basicY", rt::Value(mcWindow_->y()));
      o->set("basicWidth", rt::Value(w));
      o->set("basicHeight", rt::Value(h));
    }
    w_ = w;
    h_ = h;
    o->set("contentWidth", rt::Value(bg.width));
    o->set("contentHeight", rt::Value(bg.height));
    if (auto content = o->get("content").nativeRef<rt::DisplayObject>()) {
      content->setX(num(o, "contentX") + b + c);
      content->setY(num(o, "contentY") + b + kTitleHeight + c);
    }
    break;
  }
}

void WindowSkin::destroy() {
  if (isDestroyed()) return;
  if (close_) parts_["btClose"]->removeEventListener(rt::MouseEvent::CLICK, close_);
  close_ = {};
  SkinSprite::destroy();
}

}  // namespace ui

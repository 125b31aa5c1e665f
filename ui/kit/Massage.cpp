#include "ui/kit/Massage.h"

#include <cmath>

#include "engine/app/FrameLoop.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "ui/kit/MuroSkin.h"

namespace ui {
namespace {

// No artwork ships: the pictures are plain framed shapes of their size.
std::shared_ptr<rt::Shape> framedPicture(double w, double h, uint32_t color) {
  auto s = rt::Shape::create();
  s->graphics().beginFill(0xFFFFFF, 0.8);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->graphics().beginFill(color);
  s->graphics().drawRect(2, 2, w - 4, h - 4);
  s->graphics().endFill();
  return s;
}

}  // namespace

std::shared_ptr<Massage> Massage::create() {
  auto m = std::shared_ptr<Massage>(new Massage());
  m->initialize();
  return m;
}

void Massage::show(std::string_view text) {
  config.text(rt::Value(text)).visible(true);
  if (auto s = skin()) s->reLoadConfig(config.vars());  // a hide may destroy the skin
}

void Massage::showDisplay(const std::shared_ptr<rt::DisplayObject>& display) {
  config.display(display ? std::optional<rt::Value>(rt::Value(display)) : std::nullopt).visible(true);
  if (auto s = skin()) s->reLoadConfig(config.vars());  // a hide may destroy the skin
}

void Massage::hide() {
  config.visible(false);
  if (auto s = skin()) s->reLoadConfig(config.vars());  // a hide may destroy the skin
}

std::shared_ptr<MassageSkin> MassageSkin::create() {
  auto s = std::shared_ptr<MassageSkin>(new MassageSkin());
  s->mcInfo_ = rt::Sprite::create();
  s->mcInfo_->setName("mcInfo");
  s->addChild(s->mcInfo_);
  s->cloud_ = framedPicture(400, 160, 0xDDE6F0);
  s->cloud_->setX(-200);
  s->cloud_->setY(-30);
  s->cloudText_ = framedPicture(240, 40, 0x6A4A2A);
  s->cloudText_->setX(-120);
  s->cloudText_->setY(35);
  s->mcInfo_->addChild(s->cloud_);
  s->mcInfo_->addChild(s->cloudText_);
  return s;
}

void MassageSkin::reLoadConfig(std::shared_ptr<rt::Object> vars) {
  SkinSprite::reLoadConfig(std::move(vars));
  touchHidden_ = false;  // an explicit reload is a new request
  apply(false);
}

void MassageSkin::stageRectChange() {
  SkinSprite::stageRectChange();
  apply(true);
}

void MassageSkin::apply(bool fromStageChange) {
  if (!vars() || isDestroyed()) return;
  revealCall_.reset();
  if (touch_) removeEventListener(rt::MouseEvent::CLICK, touch_);
  touch_ = {};
  // A touch-hidden overlay stays hidden through stage changes until it is asked for again.
  if (optionTrue("visible") && !(fromStageChange && touchHidden_)) {
    showNow();
  } else {
    hideNow();
  }
}

void MassageSkin::showNow() {
  auto c = component();
  auto root = MuroSkin::root();
  if (c && root) root->addChild(c);  // adding again moves it on top
  mcInfo_->setAlpha(0);
  revealed_ = false;
  if (!spinner_) {
    spinner_ = rt::Shape::create();
    auto& g = spinner_->graphics();
    for (int i = 0; i < 8; ++i) {
      double a = i * M_PI / 4;
      g.beginFill(0xFFFFFF, 0.3 + 0.7 * i / 8);
      g.drawCircle(std::cos(a) * 24, std::sin(a) * 24, 5);
      g.endFill();
    }
    spinner_->setY(-15);
  }
  mcInfo_->addChild(spinner_);
  // 12 steps a second, one eighth of a turn each.
  spin_ = rt::FrameLoop::current().setInterval(1000.0 / 12, [this] { spinner_->setRotation(spinner_->rotation() + 45); });
  const rt::Rectangle& r = stageRect();
  setX(r.x);
  setY(r.y);
  drawFill(0.05);
  mcInfo_->setScaleX(1);
  mcInfo_->setScaleY(1);
  double w = mcInfo_->width();
  double scale = w > 0 ? std::floor(r.width / 2) / w : 1;
  mcInfo_->setScaleX(scale);
  mcInfo_->setScaleY(scale);
  mcInfo_->setX(std::floor(r.width / 2));
  mcInfo_->setY(std::floor(r.height / 2));
  if (optionTrue("clickHide")) {
    touch_ = rt::bindWeak(sharedAs(this), &MassageSkin::onTouch);
    addEventListener(rt::MouseEvent::CLICK, touch_);
  }
  revealCall_ = rt::FrameLoop::current().setTimeout(kRevealMs, [this] { reveal(); });
}

void MassageSkin::reveal() {
  mcInfo_->setAlpha(1);
  setX(stageRect().x);
  setY(stageRect().y);
  drawFill(0.3);
  revealed_ = true;
}

void MassageSkin::drawFill(double alpha) {
  fillAlpha_ = alpha;
  auto& g = graphics();
  g.clear();
  g.beginFill(0x000000, alpha);
  g.drawRect(0, 0, stageRect().width, stageRect().height);
  g.endFill();
}

void MassageSkin::hideNow() {
  revealCall_.reset();
  spin_.reset();
  auto c = component();
  if (c) {
    if (auto p = c->parent()) p->removeChild(c);
  }
  if (c && optionTrue("hideDestroy")) c->destroy();
}

void MassageSkin::onTouch() {
  if (touch_) removeEventListener(rt::MouseEvent::CLICK, touch_);
  touch_ = {};
  touchHidden_ = true;
  hideNow();
}

void MassageSkin::destroy() {
  if (isDestroyed()) return;
  if (touch_) removeEventListener(rt::MouseEvent::CLICK, touch_);
  touch_ = {};
  revealCall_.reset();
  spin_.reset();
  SkinSprite::destroy();
}

}  // namespace ui

#include "ui/kit/Loading.h"

#include <algorithm>
#include <cmath>

#include "engine/app/FrameLoop.h"
#include "engine/value/Array.h"
#include "ui/kit/SkinType.h"

namespace ui {
namespace {

bool readRect(const rt::Object* o, const rt::Rectangle& stage, rt::Rectangle& out) {
  if (o) {
    if (const rt::Value* v = o->find("maskRect")) {
      // A rectangle travels as an object with x, y, width and height.
      if (const rt::Object* r = v->asObject()) {
        out = {r->get("x").toNumber(), r->get("y").toNumber(), r->get("width").toNumber(),
               r->get("height").toNumber()};
        return true;
      }
    }
  }
  out = stage;
  return stage.width > 0 || stage.height > 0;
}

double number(const rt::Object* o, std::string_view key, bool& present) {
  const rt::Value* v = o ? o->find(key) : nullptr;
  present = v && !v->isNullish();
  return present ? v->toNumber() : 0;
}

}  // namespace

// ---- Loading skin

std::shared_ptr<LoadingSkin> LoadingSkin::create() {
  auto s = std::shared_ptr<LoadingSkin>(new LoadingSkin());
  s->mcInfo_ = rt::Sprite::create();
  s->mcInfo_->setName("mcInfo");
  s->addChild(s->mcInfo_);
  s->filename_ = rt::TextField::create();
  s->filename_->setName("filename");
  s->filename_->setSelectable(false);
  s->filename_->setMouseEnabled(false);
  s->filename_->setX(-220);
  s->filename_->setY(-40);
  s->filename_->setWidth(440);
  s->filename_->setHeight(30);
  s->filename_->setTextColor(0xFFFFFF);
  s->mcInfo_->addChild(s->filename_);
  s->bar_ = rt::Shape::create();
  s->bar_->setX(-220);
  s->bar_->setY(1);
  // The bar's track, so the screen reads without art.
  auto track = rt::Shape::create();
  track->graphics().beginFill(0x3A2A1A);
  track->graphics().drawRoundRect(-222, -1, 444, 25, 21, 21);
  track->graphics().endFill();
  s->mcInfo_->addChild(track);
  return s;
}

double LoadingSkin::scaleFor(double w) {
  if (w < 640) return 1 + (w - 640) / 640;
  if (w > 640) return 1 + 0.85 * (w - 640) / 640;
  return 1;
}

int LoadingSkin::barTargetFor(double loaded, double total) {
  if (total == 0) return 0;
  return std::min(kBarMax, static_cast<int>(std::floor(kBarMax * loaded / total)));
}

void LoadingSkin::setChangeGo(int width) {
  changeGo_ = width;
  auto& g = bar_->graphics();
  g.clear();
  g.beginFill(0xD4BF43);  // the middle of the bar's gold gradient
  g.drawRoundRect(0, 0, width, 21, 21, 21);
  g.endFill();
}

void LoadingSkin::backgroundArrived() {
  if (background_) return;
  background_ = rt::Shape::create();
  background_->graphics().beginFill(0x1A1410);
  background_->graphics().drawRect(-320, -523, 640, 1136);
  background_->graphics().endFill();
  mcInfo_->addChildAt(background_, 0);
  reLoadConfig();
}

void LoadingSkin::reLoadConfig(std::shared_ptr<rt::Object> vars) {
  SkinSprite::reLoadConfig(std::move(vars));
  layout();
}

void LoadingSkin::stageRectChange() {
  SkinSprite::stageRectChange();
  layout();
}

void LoadingSkin::layout() {
  const rt::Object* o = vars().get();
  if (!o || isDestroyed()) return;
  rt::Rectangle r;
  if (readRect(o, stageRect(), r)) {
    if (background_) {
      graphics().clear();
      graphics().beginFill(0x000000);
      graphics().drawRect(r.x, r.y, r.width, r.height);
      graphics().endFill();
    }
    double s = scaleFor(r.width);
    mcInfo_->setScaleX(s);
    mcInfo_->setScaleY(s);
    mcInfo_->setX(std::trunc(r.width / 2));
    mcInfo_->setY(std::trunc(r.height / 2 + 100 * s));
  }
  bool hasTotal = false, hasLoaded = false;
  double total = number(o, "total", hasTotal);
  double loaded = number(o, "loaded", hasLoaded);
  if (hasTotal && hasLoaded && total != 0 && loaded != 0) {
    if (!bar_->parent()) mcInfo_->addChild(bar_);
    int target = barTargetFor(loaded, total);
    barTween_.reset();
    if (changeGo_ > target) {
      setChangeGo(target);
    } else if (changeGo_ < target) {
      auto& loop = rt::FrameLoop::current();
      double start = loop.now();
      int from = changeGo_;
      barTween_ = loop.onPhase(rt::FramePhase::Tweens, [this, start, from, target] {
        double t = std::min(1.0, (rt::FrameLoop::current().now() - start) / kBarTweenMs);
        setChangeGo(from + static_cast<int>((target - from) * t));
        if (t >= 1) barTween_.reset();
      });
    }
  }
  if (const rt::Value* list = o->find("itemSelectArr"); list && !list->isNullish()) {
    bool hasId = false;
    int id = static_cast<int>(number(o, "itemSelectId", hasId));
    std::string caption;
    if (auto arr = list->asArray(); arr && id >= 0 && static_cast<size_t>(id) < arr->size())
      caption = arr->get(id).toString();
    filename_->setText(caption);
  }
}

void LoadingSkin::destroy() {
  if (isDestroyed()) return;
  barTween_.reset();
  bar_->graphics().clear();
  if (bar_->parent()) mcInfo_->removeChild(bar_);
  filename_->setText("");
  SkinSprite::destroy();
}

// ---- MinLoading skin

std::shared_ptr<MinLoadingSkin> MinLoadingSkin::create() {
  auto s = std::shared_ptr<MinLoadingSkin>(new MinLoadingSkin());
  s->mcInfo_ = rt::Sprite::create();
  s->mcInfo_->setName("mcInfo");
  s->addChild(s->mcInfo_);
  auto cloud = rt::Shape::create();
  cloud->graphics().beginFill(0xDDE6F0);
  cloud->graphics().drawRect(-100, -30, 200, 80);
  cloud->graphics().endFill();
  s->mcInfo_->addChild(cloud);
  s->spinner_ = rt::Shape::create();
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    s->spinner_->graphics().beginFill(0x6A4A2A, 0.3 + 0.7 * i / 8);
    s->spinner_->graphics().drawCircle(std::cos(a) * 16, std::sin(a) * 16, 4);
    s->spinner_->graphics().endFill();
  }
  s->mcInfo_->addChild(s->spinner_);
  s->txInfo_ = rt::TextField::create();
  s->txInfo_->setName("txInfo");
  s->txInfo_->setMouseEnabled(false);
  s->txInfo_->setX(-40);
  s->txInfo_->setY(24);
  s->txInfo_->setWidth(80);
  s->txInfo_->setHeight(24);
  s->mcInfo_->addChild(s->txInfo_);
  return s;
}

std::string MinLoadingSkin::percentText(double loaded, double total) {
  if (total == 0) return "0%";
  double ratio = loaded / total;
  return std::to_string(static_cast<long long>(std::trunc(ratio * 100))) + "%";
}

void MinLoadingSkin::reLoadConfig(std::shared_ptr<rt::Object> vars) {
  SkinSprite::reLoadConfig(std::move(vars));
  layout();
}

void MinLoadingSkin::stageRectChange() {
  SkinSprite::stageRectChange();
  layout();
}

void MinLoadingSkin::layout() {
  const rt::Object* o = vars().get();
  if (!o || isDestroyed()) return;
  if (!SkinVer::LanguageFontId().empty() && SkinVer::fontApplier())
    SkinVer::fontApplier()(txInfo_, SkinVer::LanguageFontId());
  spinner_->setRotation(0);
  spin_ = rt::FrameLoop::current().setInterval(1000.0 / 12, [this] { spinner_->setRotation(spinner_->rotation() + 45); });
  bool hasTotal = false, hasLoaded = false;
  double total = number(o, "total", hasTotal);
  double loaded = number(o, "loaded", hasLoaded);
  if (hasTotal && hasLoaded) txInfo_->setText(percentText(loaded, total));
  rt::Rectangle r;
  if (readRect(o, stageRect(), r)) {
    graphics().clear();
    graphics().beginFill(0x000000, 0.1);
    graphics().drawRect(r.x, r.y, r.width, r.height);
    graphics().endFill();
  }
}

void MinLoadingSkin::destroy() {
  if (isDestroyed()) return;
  spin_.reset();
  SkinSprite::destroy();
}

}  // namespace ui

/*
 * Draws a small loading box from a dim backdrop, a cloud picture, a spinner and a percentage.
 * create() builds it at once with a drawn shape in place of the cloud, and the fetch it starts
 * swaps in the real picture through cloudArrived(). Both reLoadConfig() and stageRectChange() let
 * the base class take the change first and then run layout(), which reads the numbers and the
 * rectangle from vars().
 */
#include "ui/kit/MinLoadingSkin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app/FrameLoop.h"
#include "engine/display/Event.h"
#include "engine/display/Matrix.h"
#include "engine/display/ProgressEvent.h"
#include "engine/tween/TweenTarget.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/AbstractItemBase.h"
#include "frame/loader/Team.h"
#include "lib/http/HTTPBitmapData.h"
#include "ui/display/BitmapPools.h"
#include "ui/kit/Massage.h"
#include "ui/kit/SkinMinLoader.h"
#include "ui/kit/SkinType.h"
#include "ui/tween/LiteInfo.h"
#include "ui/tween/LiteTweenService.h"
#include "ui/kit/internal/LoadingParts.h"

namespace ui {

using internal::readRect;
using internal::number;
using internal::centredPicture;
using internal::giveBack;

// ---- MinLoading skin

std::shared_ptr<MinLoadingSkin> MinLoadingSkin::create() {
  auto s = std::shared_ptr<MinLoadingSkin>(new MinLoadingSkin());
  s->mcInfo_ = rt::Sprite::create();
  s->mcInfo_->setName("mcInfo");
  s->addChild(s->mcInfo_);
  // Shown until the cloud picture arrives; stays when it is not installed.
  s->cloudStandIn_ = rt::Shape::create();
  s->cloudStandIn_->graphics().beginFill(0xDDE6F0);
  // Spans x -100 to 100 and y -30 to 50: centred across, with its top at the same -30 that
  // cloudArrived() passes for the real picture.
  s->cloudStandIn_->graphics().drawRect(-100, -30, 200, 80);
  s->cloudStandIn_->graphics().endFill();
  s->mcInfo_->addChild(s->cloudStandIn_);
  // May give no movie, so each later use of spinner_ checks it first.
  s->spinner_ = BitmapMovie::create(SkinMinLoader::source());
  if (s->spinner_) {
    // A pooled movie keeps its former rate; this spinner follows the display frames.
    if (s->spinner_->FPS() != 0) s->spinner_->setFPS(0);
    s->spinner_->setSmoothing(true);
    s->mcInfo_->addChild(s->spinner_);
  }
  s->txInfo_ = rt::TextField::create();
  s->txInfo_->setName("txInfo");
  s->txInfo_->setMouseEnabled(false);
  s->txInfo_->setX(-40);
  s->txInfo_->setY(24);
  s->txInfo_->setWidth(80);
  s->txInfo_->setHeight(24);
  s->mcInfo_->addChild(s->txInfo_);
  // Held weakly so that a pending fetch does not keep the skin alive. An answer that comes after
  // destroy(), or without a picture, changes nothing and the drawn shape stays.
  std::weak_ptr<MinLoadingSkin> weak = s;
  s->cloudFetch_ = lib::HTTPMinBitmapData::create(kCloud, [weak](lib::HTTPMinBitmapData& r) {
    auto self = weak.lock();
    if (!self || self->isDestroyed() || !r.bitmapData) return;
    self->cloudArrived(r.bitmapData);
  });
  return s;
}

void MinLoadingSkin::cloudArrived(std::shared_ptr<rt::BitmapData> picture) {
  if (cloudStandIn_ && cloudStandIn_->parent()) mcInfo_->removeChild(cloudStandIn_);
  cloudStandIn_.reset();
  giveBack(cloud_);
  cloud_ = centredPicture(std::move(picture), -30);
  // Index 0 puts the cloud beneath the text; adding the spinner again moves it to the top.
  mcInfo_->addChildAt(cloud_, 0);
  if (spinner_) mcInfo_->addChild(spinner_);
}

std::string MinLoadingSkin::percentText(double loaded, double total) {
  if (total == 0) return "0%";
  double ratio = loaded / total;
  // Cut, not rounded: 199 of 200 is 99.5 and shows "99%", so "100%" waits until loaded reaches the
  // total.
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
  SkinVer::applyFont(txInfo_);
  if (spinner_) spinner_->gotoPlay(rt::Value(1), 0);
  bool hasTotal = false, hasLoaded = false;
  double total = number(o, "total", hasTotal);
  double loaded = number(o, "loaded", hasLoaded);
  // With either number absent the former text stays.
  if (hasTotal && hasLoaded) txInfo_->setText(percentText(loaded, total));
  rt::Rectangle r;
  if (readRect(o, stageRect(), r)) {
    // Cleared first, since a second fill at 0.1 over the old one would darken the backdrop with
    // each layout.
    graphics().clear();
    graphics().beginFill(0x000000, 0.1);
    graphics().drawRect(r.x, r.y, r.width, r.height);
    graphics().endFill();
  }
}

void MinLoadingSkin::destroy() {
  if (isDestroyed()) return;
  if (spinner_) {
    spinner_->stop();
    spinner_->dispose();
    spinner_.reset();
  }
  giveBack(cloud_);
  cloudFetch_.reset();
  SkinSprite::destroy();
}

}  // namespace ui

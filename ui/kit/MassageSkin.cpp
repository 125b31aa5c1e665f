/*
 * Shows the waiting overlay in two stages: a nearly clear fill at once, then a darker one with the
 * centre group when the wait lasts. Option reloads and stage changes both go through apply(),
 * which cancels the pending reveal and the touch listener before it shows or hides. showNow()
 * queues reveal() on a time line, while a permitted touch ends in hideNow(). Hiding may destroy
 * the component and this skin with it, so that step comes last.
 */
#include "ui/kit/MassageSkin.h"

#include <cmath>
#include <numbers>

#include "engine/app/FrameLoop.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "lib/http/HTTPBitmapData.h"
#include "lib/time/TimeLine.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/SkinMinLoader.h"

namespace ui {

namespace {

// No artwork ships: until a picture arrives, a plain framed shape of its size stands in.
std::shared_ptr<rt::Shape> framedPicture(double w, double h, uint32_t color) {
  auto s = rt::Shape::create();
  s->graphics().beginFill(0xFFFFFF, 0.8);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->graphics().beginFill(color);
  // Inset by 2 on each side, so the white below shows as a frame: 400 by 160 leaves 396 by 156.
  s->graphics().drawRect(2, 2, w - 4, h - 4);
  s->graphics().endFill();
  return s;
}

}  // namespace

// ---- Skin

std::shared_ptr<MassageSkin> MassageSkin::create() {
  auto s = std::shared_ptr<MassageSkin>(new MassageSkin());
  s->mcInfo_ = rt::Sprite::create();
  s->mcInfo_->setName("mcInfo");
  s->addChild(s->mcInfo_);
  s->cloudStandIn_ = framedPicture(400, 160, 0xDDE6F0);
  // Half the width to the left, and the same y as the real picture gets in pictureArrived(), so
  // the swap does not shift the group.
  s->cloudStandIn_->setX(-200);
  s->cloudStandIn_->setY(-30);
  s->cloudTextStandIn_ = framedPicture(240, 40, 0x6A4A2A);
  s->cloudTextStandIn_->setX(-120);
  s->cloudTextStandIn_->setY(35);
  s->mcInfo_->addChild(s->cloudStandIn_);
  s->mcInfo_->addChild(s->cloudTextStandIn_);
  std::weak_ptr<MassageSkin> weak = s;
  for (bool isCloud : {true, false}) {
    s->fetches_.push_back(lib::HTTPMinBitmapData::create(
        isCloud ? kCloud : kCloudText, [weak, isCloud](lib::HTTPMinBitmapData& r) {
          auto self = weak.lock();
          // Forgotten on destroy: a late picture is dropped.
          if (!self || self->isDestroyed() || !r.bitmapData) return;
          self->pictureArrived(isCloud, r.bitmapData);
        }));
  }
  return s;
}

void MassageSkin::pictureArrived(bool isCloud, std::shared_ptr<rt::BitmapData> picture) {
  auto& standIn = isCloud ? cloudStandIn_ : cloudTextStandIn_;
  auto& bitmap = isCloud ? cloud_ : cloudText_;
  if (standIn) {
    if (standIn->parent()) mcInfo_->removeChild(standIn);
    standIn.reset();
  }
  // Read before the picture is moved away below.
  const double w = picture->width();
  if (bitmap) {
    bitmap->setBitmapData(std::move(picture));
  } else {
    bitmap = frame::FBitmap::instance(std::move(picture), rt::PixelSnapping::Auto, true);
    mcInfo_->addChild(bitmap);
  }
  bitmap->setSmoothing(true);
  bitmap->setX(std::trunc(-w / 2));
  bitmap->setY(isCloud ? -30 : 35);
  restack();
}

void MassageSkin::restack() {
  // From the bottom: cloud, text picture, the group's drawn content, spinner.
  auto toBottom = [this](const std::shared_ptr<rt::DisplayObject>& d) {
    if (d && d->parent().get() == mcInfo_.get()) mcInfo_->setChildIndex(d, 0);
  };
  // Each call sends its picture to index 0, so the later call ends lower: text first, then cloud,
  // leaves the cloud at 0 and the text at 1.
  toBottom(cloudText_ ? std::shared_ptr<rt::DisplayObject>(cloudText_) : cloudTextStandIn_);
  toBottom(cloud_ ? std::shared_ptr<rt::DisplayObject>(cloud_) : cloudStandIn_);
  if (spinner_) mcInfo_->addChild(spinner_);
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

void MassageSkin::stopListening() {
  // Removal needs the same function object that was added, which is why touch_ keeps it.
  if (touch_) removeEventListener(rt::MouseEvent::CLICK, touch_);
  touch_ = {};
}

void MassageSkin::apply(bool fromStageChange) {
  if (!vars() || isDestroyed()) return;
  // Both are cancelled on every pass, so repeated reloads neither stack listeners nor leave an old
  // reveal running.
  stopReveal();
  stopListening();
  // visible stays true after a touch hid the overlay; a stage change must not bring back what the player
  // dismissed.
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
  // The spinner is kept between shows; if the source gave no movie, the next show tries again.
  if (!spinner_) {
    spinner_ = BitmapMovie::create(SkinMinLoader::source(), kSpinnerFps);
    if (spinner_) {
      spinner_->setSmoothing(true);
      spinner_->setY(-15);
    }
  }
  if (spinner_) {
    mcInfo_->addChild(spinner_);
    spinner_->gotoPlay(rt::Value(1), 0);
  }
  const rt::Rectangle& r = stageRect();
  setX(r.x);
  setY(r.y);
  drawFill(0.05);
  // Back to 1 before measuring, since width() includes the scale. A group 400 wide on a 640 stage
  // gets 320 / 400 = 0.8; measured with that 0.8 still set, it would be 320 wide and come out as
  // 1.
  mcInfo_->setScaleX(1);
  mcInfo_->setScaleY(1);
  double w = mcInfo_->width();
  double scale = w > 0 ? std::floor(r.width / 2) / w : 1;
  mcInfo_->setScaleX(scale);
  mcInfo_->setScaleY(scale);
  mcInfo_->setX(std::floor(r.x + r.width / 2));
  mcInfo_->setY(std::floor(r.y + r.height / 2));
  // Without this option the overlay still covers the stage, but a touch does not hide it.
  if (optionTrue("clickHide")) {
    touch_ = rt::bindWeak(sharedAs(this), &MassageSkin::onTouch);
    addEventListener(rt::MouseEvent::CLICK, touch_);
  }
  // On the timed-call sequence, so the reveal follows its global speed factor.
  if (!revealLine_) revealLine_ = lib::TimeLine::create();
  // The line is reused, so it is stopped and emptied first; otherwise a second show would queue a
  // second reveal.
  revealLine_->dispose();
  revealLine_->removeAll();
  revealLine_->push(kRevealMs, rt::bindWeak(sharedAs(this), &MassageSkin::reveal));
  revealLine_->start();
}

void MassageSkin::stopReveal() {
  if (revealLine_) revealLine_->dispose();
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
  // Starts at 0, 0 because the skin itself is moved to the stage area's corner.
  g.drawRect(0, 0, stageRect().width, stageRect().height);
  g.endFill();
}

void MassageSkin::hideNow() {
  stopReveal();
  // This local pointer keeps the component alive when the parent lets go of it, as it is still
  // needed below.
  auto c = component();
  if (c) {
    if (auto p = c->parent()) p->removeChild(c);
  }
  if (spinner_) spinner_->stop();
  // Must stay last: destroying the component detaches and destroys this skin too.
  if (c && optionTrue("hideDestroy")) c->destroy();
}

void MassageSkin::onTouch() {
  stopListening();
  // Set before hideNow(), which may destroy the skin; apply() reads it to keep a stage change from
  // showing the overlay again.
  touchHidden_ = true;
  hideNow();
}

void MassageSkin::destroy() {
  if (isDestroyed()) return;
  stopListening();
  stopReveal();
  if (spinner_) {
    spinner_->stop();
    spinner_->dispose();
    spinner_.reset();
  }
  // Pointers to the fields themselves, so reset() empties the members and not copies.
  for (auto* b : {&cloud_, &cloudText_}) {
    if (*b) (*b)->dispose();
    b->reset();
  }
  fetches_.clear();
  SkinSprite::destroy();
}

}  // namespace ui

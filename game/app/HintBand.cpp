#include "game/app/HintBand.h"

#include "engine/display/text/TextFormat.h"

namespace app {

std::shared_ptr<rt::Sprite> HintBand::ensureSprite() {
  if (!hintSprite_) hintSprite_ = rt::Sprite::create();
  return hintSprite_;
}

void HintBand::start(const std::vector<std::string>& hints, const model::SystemModel& sys,
                     const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
  if (hints.empty()) return;
  hintArr_ = hints;
  hintIndex_ = 0;
  auto band = ensureSprite();
  const double scale = sys.stageScale();
  band->setScaleX(scale);
  band->setScaleY(scale);
  band->setX(sys.stageStartX());
  band->setY(scale * (static_cast<double>(sys.stageHeight()) - 30));
  bandWidth_ = sys.stageEndX() - sys.stageStartX();
  auto& g = band->graphics();
  g.clear();
  g.beginFill(0x000000, 0.8);
  g.drawRect(0, 0, bandWidth_, 30);
  g.endFill();
  if (parent) parent->addChild(band);
  if (!hintTxt_) {
    hintTxt_ = rt::TextField::create();
    hintTxt_->setSelectable(false);
    hintTxt_->setAutoSize("left");
  }
  band->addChild(hintTxt_);
  hintTxt_->setDefaultTextFormat(rt::TextFormat(std::nullopt, 24, 0xCCCCCC));
  show();
}

void HintBand::show() {
  if (!hintTxt_ || hintArr_.empty()) return;
  hintTxt_->setText(hintArr_[hintIndex_]);
  hintTxt_->setX((bandWidth_ - hintTxt_->width()) / 2);
  hintTxt_->setAlpha(0);
  rt::TweenVars vars;
  vars.set("alpha", 1.0);
  std::weak_ptr<bool> alive = alive_;
  vars.onComplete = [this, alive] {
    if (!alive.expired()) shown();
  };
  tweens_.to(hintTxt_, 0.3, std::move(vars));
}

void HintBand::shown() {
  hintIndex_ = (hintIndex_ + 1) % hintArr_.size();
  std::weak_ptr<bool> alive = alive_;
  wait_ = loop_.setTimeout(5000, [this, alive] {
    if (alive.expired() || !hintTxt_) return;
    rt::TweenVars vars;
    vars.set("alpha", 0.0);
    vars.onComplete = [this, alive] {
      if (!alive.expired()) hidden();
    };
    tweens_.to(hintTxt_, 0.3, std::move(vars));
  });
}

void HintBand::hidden() { show(); }

void HintBand::remove() {
  wait_.reset();
  alive_ = std::make_shared<bool>(true);
  if (hintTxt_) {
    tweens_.killTweensOf(hintTxt_);
    if (auto p = hintTxt_->parent()) p->removeChild(hintTxt_);
  }
  if (hintSprite_)
    if (auto p = hintSprite_->parent()) p->removeChild(hintSprite_);
  hintTxt_.reset();
  hintSprite_.reset();
  hintArr_.clear();
}

}  // namespace app

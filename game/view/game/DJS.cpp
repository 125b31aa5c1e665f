/*
 * Runs a countdown that shows the seconds left and calls a callback when it ends. playThis resets
 * the state, builds the background and registers the listeners; the frame count, a mouse press or,
 * in auto play, the second ticks can each lead to finish. finish stops everything and then calls
 * the callback, while stopThis ends the countdown without calling it.
 */
#include "game/view/game/DJS.h"

#include <cmath>

#include "engine/app/FrameLoop.h"
#include "engine/display/Bitmap.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Shape.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/view/game/GameStage.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/game/GameKeys.h"
#include "ui/display/BitmapText.h"

namespace view::game {

namespace {
constexpr double kScale = 1.5;
constexpr double kBackgroundScale = 2;
// Half the doubled size of the 176 by 38 plate, which centres it on the origin.
constexpr double kBackgroundX = -176, kBackgroundY = -38;
constexpr double kTextX = -9;
constexpr const char* kBackgroundArt = "art/game_djs_bg.png";
constexpr uint32_t kFramesPerSecond = 24;
}  // namespace

std::shared_ptr<DJS> DJS::create() { return std::shared_ptr<DJS>(new DJS()); }

DJS::DJS() {
  setName("DJS");
  setScaleX(kScale);
  setScaleY(kScale);
}

DJS::~DJS() = default;

void DJS::playThis(std::function<void()> done) {
  // Must come before done_ is set, since halt clears it; it also ends a countdown still running.
  halt();
  done_ = std::move(done);
  running_ = true;
  started_ = false;
  frame_ = 0;
  ticks_ = 0;
  if (auto art = services().findPicture(kBackgroundArt)) {
    auto picture = rt::Bitmap::create(art, rt::PixelSnapping::Auto, true);
    picture->setScaleX(kBackgroundScale);
    picture->setScaleY(kBackgroundScale);
    background_ = picture;
  } else {
    auto plate = rt::Shape::create();
    plate->graphics().beginFill(0x120803, 0.8);
    plate->graphics().drawRoundRect(0, 0, 176, 38, 12, 12);
    plate->graphics().endFill();
    plate->setScaleX(kBackgroundScale);
    plate->setScaleY(kBackgroundScale);
    background_ = plate;
  }
  background_->setX(kBackgroundX);
  background_->setY(kBackgroundY);
  addChildAt(background_, 0);
  // No real digit is -1, so showDigit draws even if the last run ended on the same number.
  shownDigit_ = -1;
  showDigit();
  keep(frame::g::event().addEnterFrame(tap(&DJS::onFrame)));
  keep(frame::g::event().addListener(rt::Value(sharedAs(this)), rt::MouseEvent::MOUSE_DOWN, tap(&DJS::finish)));
  // Auto play: a tick each second from now, so the third comes three seconds after the start.
  if (GameStage::isAuto)
    if (auto* loop = frame::g::loopOrNull()) keep(loop->setInterval(1000, tap(&DJS::onTick)));
}

void DJS::showDigit() {
  // Rounds up to whole seconds: 49 frames left show 3, 48 show 2, and 1 still shows 1.
  const int32_t left = static_cast<int32_t>((kFrames - frame_ + kFramesPerSecond - 1) / kFramesPerSecond);
  if (left == shownDigit_) return;
  shownDigit_ = left;
  shown(digit_, kit::label(*this, {.name = "mcJS", .x = kTextX, .y = 0, .text = keys::kCountdownText,
                                   .values = {rt::Value(left)}, .centred = true}));
  if (digit_) digit_->setY(-std::floor(digit_->height() / 2));
}

void DJS::onFrame() {
  if (!running_) return;
  // Frames are not counted while an effect plays, so the digit stands still; onTick has no such
  // check and goes on counting.
  if (effectPlaying && effectPlaying()) return;
  if (!started_) {
    started_ = true;
    frame_ = 1;
  } else {
    ++frame_;
  }
  showDigit();
  if (frame_ >= kFrames) finish();
}

void DJS::onTick() {
  if (!running_) return;
  if (++ticks_ >= kAutoTicks) finish();
}

void DJS::finish() {
  if (!running_) return;
  // Taken out first because stopThis clears done_. It is called last, when the countdown is
  // already reset, so the callback may start a new one.
  auto done = std::move(done_);
  stopThis();
  if (done) done();
}

void DJS::stopThis() {
  halt();
  if (auto p = parent()) p->removeChild(sharedAs(this));
}

void DJS::halt() {
  running_ = false;
  done_ = nullptr;
  // Drops what playThis registered through keep, so that a second run does not count each frame
  // twice.
  emptyBag();
  frame_ = 0;
  started_ = false;
  if (background_) {
    if (auto p = background_->parent()) p->removeChild(background_);
    background_.reset();
  }
}

}  // namespace view::game

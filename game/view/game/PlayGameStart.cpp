/*
 * Runs the banner as a chain of timed steps: play() starts the sweep, onSweptIn() the fade and the
 * burst, and onFaded() brings in the text. The burst and the text end separately, so two flags
 * join them before slideOut(), and finish() hands control back. play_ numbers each run, and a
 * timed step whose number is stale gives up, so a second play() cuts off the steps of the first
 * and replaces its callback.
 */
#include "game/view/game/PlayGameStart.h"

#include <cmath>

#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "lib/file/BitmapMovieData.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::battle {
namespace {

// Takes the spelt digits as its argument; its id lies just past the digit texts GWG010000 to
// GWG010009.
constexpr const char* kWaveText = "GWG010010";

}  // namespace

std::shared_ptr<PlayGameStart> PlayGameStart::create(std::weak_ptr<PlayGameHost> host) {
  auto start = std::shared_ptr<PlayGameStart>(new PlayGameStart());
  start->setName("waveBanner");
  start->host_ = std::move(host);
  return start;
}

std::string PlayGameStart::waveText(int num) {
  // Wave 12 joins the texts GWG010001 and GWG010002; a minus sign is dropped.
  std::string digits;
  // Each digit d is the text "GWG01000" followed by d.
  for (char c : std::to_string(num < 0 ? -num : num)) digits += lang("GWG01000" + std::string(1, c));
  return digits;
}

std::shared_ptr<ui::BitmapMovie> PlayGameStart::movie(const char* path) {
  auto data = services().bitmapMovie(path);
  return data ? ui::BitmapMovie::instance(data, kMovieFps) : nullptr;
}

void PlayGameStart::drop(std::shared_ptr<ui::BitmapMovie>& m) {
  if (!m) return;
  // The tweens go first, so a running fade no longer writes to a movie that has been given back.
  frame::g::tweens().killTweensOf(m);
  if (auto p = m->parent()) p->removeChild(m);
  ui::BitmapMovie::recover(m);
  m.reset();
}

void PlayGameStart::play(int num, std::function<void()> done) {
  const unsigned play = ++play_;
  method = std::move(done);
  burstEnded_ = textShown_ = slidingOut_ = false;
  auto& tweens = frame::g::tweens();

  if (tx_bitmap) {
    tweens.killTweensOf(tx_bitmap);
    ui::BitmapText::recover(tx_bitmap);
  }
  tx_bitmap = ui::language().getBitmapField(kWaveText, {rt::Value(waveText(num))});
  if (tx_bitmap) {
    tx_bitmap->setName("waveText");
    // trunc keeps the text on a whole pixel: a width of 101 gives -50, not -50.5.
    tx_bitmap->setX(std::trunc(-tx_bitmap->width() / 2));
    if (auto p = tx_bitmap->parent()) p->removeChild(tx_bitmap);
  }
  setX(0);
  setY(0);
  if (auto host = host_.lock())
    if (auto top = host->topLayer()) top->addChild(sharedAs(this));

  if (!ml) ml = movie(kSideMovie);
  if (!mr) mr = movie(kSideMovie);
  for (auto* side : {&ml, &mr}) {
    auto& m = *side;
    if (!m) continue;
    tweens.killTweensOf(m);
    // A play() that interrupts the fade finds the sides kept and partly transparent, so alpha is
    // set back before reuse.
    m->setAlpha(1);
    m->setY(0);
    m->gotoPlay(rt::Value(1), 1, {}, "", false);
    addChild(m);
  }
  if (mr) mr->setScaleX(-1);
  if (ml) ml->setX(-kSideStart);
  if (mr) mr->setX(kSideStart);

  // The sweep is timed on its own target, so it ends even when a side animation is missing.
  if (ml) {
    rt::TweenVars in;
    in.set("x", 0);
    tweens.to(ml, kSweepSeconds, std::move(in));
  }
  if (mr) {
    rt::TweenVars in;
    in.set("x", 0);
    tweens.to(mr, kSweepSeconds, std::move(in));
  }
  tweens.delayedCall(kSweepSeconds, tap(&PlayGameStart::onSweptIn, play), sharedAs(this));
}

void PlayGameStart::onSweptIn(unsigned play) {
  if (play != play_) return;
  auto& tweens = frame::g::tweens();
  for (auto* side : {&ml, &mr}) {
    if (!*side) continue;
    rt::TweenVars fade;
    fade.set("alpha", 0);
    tweens.to(*side, kFadeSeconds, std::move(fade));
  }
  tweens.delayedCall(kFadeSeconds, tap(&PlayGameStart::onFaded, play), sharedAs(this));
  if (!mb) mb = movie(kBurstMovie);
  if (!mb) {
    // No end callback will come; with the flag set, onFaded() starts the slide itself.
    burstEnded_ = true;
    return;
  }
  addChild(mb);
  mb->gotoPlay(rt::Value(1), 1, tap(&PlayGameStart::onBurstEnded, play), "", false);
}

void PlayGameStart::onFaded(unsigned play) {
  if (play != play_) return;
  drop(ml);
  drop(mr);
  textShown_ = true;
  if (tx_bitmap) {
    tx_bitmap->setY(kTextStartY);
    tx_bitmap->setAlpha(0);
    addChild(tx_bitmap);
    rt::TweenVars in;
    in.set("y", std::trunc(-tx_bitmap->height() / 2)).set("alpha", 1);
    frame::g::tweens().to(tx_bitmap, kTextInSeconds, std::move(in));
  }
  if (burstEnded_) slideOut(play);
}

void PlayGameStart::onBurstEnded(unsigned play) {
  if (play != play_) return;
  burstEnded_ = true;
  drop(mb);
  if (textShown_) slideOut(play);
}

// Reached from whichever of onFaded() and onBurstEnded() comes second. The text appears 0.37 +
// 0.15 = 0.52 s after play(); a burst that ends at 1.4 s starts the slide then, and finish()
// follows at 1.6 s.
void PlayGameStart::slideOut(unsigned play) {
  if (slidingOut_) return;
  slidingOut_ = true;
  if (!tx_bitmap) {
    finish(play);
    return;
  }
  rt::TweenVars out;
  out.set("x", kTextOutX).set("alpha", 0);
  // A slide that starts within the 0.15 s of the text's entry ends that tween; otherwise both
  // would drive alpha.
  out.overwrite = rt::TweenOverwrite::All;
  out.onComplete = tap(&PlayGameStart::finish, play);
  frame::g::tweens().to(tx_bitmap, kTextOutSeconds, std::move(out));
}

void PlayGameStart::finish(unsigned play) {
  if (play != play_) return;
  ++play_;  // once per play
  if (tx_bitmap) {
    ui::BitmapText::recover(tx_bitmap);
    if (auto p = tx_bitmap->parent()) p->removeChild(tx_bitmap);
    tx_bitmap.reset();
  }
  if (auto p = parent()) p->removeChild(sharedAs(this));
  // Moved out first, because the callback may call play() and store a new one, which must not be
  // cleared afterwards.
  auto done = std::move(method);
  method = nullptr;
  if (done) done();
}

}  // namespace view::battle

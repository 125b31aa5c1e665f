/*
 * Plays the short success effects: a movie that takes itself off the display when it ends, and a
 * block of values that swells, shrinks and goes. Both report a natural end through an optional
 * callback, from which the caller starts its next step. When either is cut short by dropMovie or
 * stop, that callback does not run, so the caller has to do any follow-up itself.
 */
#include "game/view/strengthen/ResultEffects.h"

#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/tween/TweenSubscription.h"

namespace view::strengthen {

std::shared_ptr<ui::BitmapMovie> playOnce(rt::DisplayObjectContainer& parent, std::string_view path, int fps, double x,
                                          double y, std::string_view name, std::function<void()> done) {
  auto data = services().bitmapMovie(path);
  if (!data) return nullptr;
  auto movie = ui::BitmapMovie::create(data, fps);
  if (!movie) return nullptr;
  movie->setName(std::string(name));
  movie->setX(x);
  movie->setY(y);
  parent.addChild(movie);
  // The callback is handed to the movie itself, so a strong pointer in it could keep the movie
  // alive through its own callback.
  std::weak_ptr<ui::BitmapMovie> weak = movie;
  movie->gotoPlay(rt::Value(1), 1, rt::makeFunction([weak, done = std::move(done)](rt::Args) {
    auto m = weak.lock();
    if (!m || !m->parent()) return;  // taken off before its end: nothing follows
    // Taken off before done runs, so that the next step starts without this movie on the display.
    m->parent()->removeChild(m);
    if (done) done();
  }));
  return movie;
}

void dropMovie(std::shared_ptr<ui::BitmapMovie>& movie) {
  if (!movie) return;
  movie->stop();
  // A movie that has played to its end has no parent any more, but the caller may still hold its
  // pointer.
  if (auto parent = movie->parent()) parent->removeChild(movie);
  movie.reset();
}

std::shared_ptr<ValuePulse> ValuePulse::create(const std::vector<std::string>& values, size_t centre, double leading) {
  auto pulse = std::shared_ptr<ValuePulse>(new ValuePulse());
  pulse->setName("valuePulse");
  pulse->setMouseEnabled(false);
  pulse->setMouseChildren(false);
  for (size_t i = 0; i < values.size(); ++i) {
    auto text = kit::label(*pulse, {.name = "pulse" + std::to_string(i), .text = keys::kTextPulse,
                                    .values = {rt::Value(values[i])}, .centred = true});
    if (!text) continue;
    // Rows are counted from the centre one: with centre 2 and leading 34, row 0 is at -68, row 2
    // at 0 and row 4 at 68, each raised by half its text's height. A label that could not be made
    // leaves its gap, as i goes on counting.
    text->setY(leading * (static_cast<double>(i) - static_cast<double>(centre)) - text->height() / 2);
    pulse->texts_.push_back(std::move(text));
  }
  return pulse;
}

ValuePulse::~ValuePulse() { freeTexts(); }

void ValuePulse::freeTexts() {
  for (auto& t : texts_) kit::drop(t);
  texts_.clear();
}

// The shrink is created only when the growth ends and takes its place in tween_, so stop() needs
// to release one subscription to end either half.
void ValuePulse::play(std::function<void()> done) {
  rt::TweenVars grow;
  grow.set("scaleX", kScale).set("scaleY", kScale);
  grow.onComplete = tap([this, done = std::move(done)] {
    rt::TweenVars shrink;
    shrink.set("scaleX", 1).set("scaleY", 1);
    shrink.onComplete = tap([this, done] {
      // Texts and parent are let go before done, in which the owner may drop its pointer to the
      // pulse.
      stop();
      if (done) done();
    });
    tween_ = ui::tweenSubscription(
        frame::g::tweens().to(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()), kShrinkSeconds, std::move(shrink)));
  });
  tween_ = ui::tweenSubscription(
      frame::g::tweens().to(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()), kGrowSeconds, std::move(grow)));
}

void ValuePulse::stop() {
  // Released first, so that no completion follows once the texts are gone.
  tween_ = {};
  freeTexts();
  if (auto p = parent()) p->removeChild(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
}

}  // namespace view::strengthen

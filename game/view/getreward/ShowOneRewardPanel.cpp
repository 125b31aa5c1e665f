/*
 * Runs the one-draw reveal as a chain in which each stage starts the next: play builds the big
 * card and starts a movie, flyCard tweens the back in, cardSmall shrinks it under a second movie,
 * and showSpIco swaps it for the card and leads to finish. Each delayed step carries the run_
 * value it was scheduled with and does nothing once clearOwn has raised the counter, so leftovers
 * of an earlier showing cannot touch the current one.
 */
#include "game/view/getreward/ShowOneRewardPanel.h"

#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "game/view/components/Kit.h"
#include "game/view/getreward/GetRewardKeys.h"
#include "ui/display/BitmapMovie.h"

namespace view::getreward {
namespace {
constexpr double kStepSeconds = 0.33, kShowBigMs = 83, kFadeSeconds = 0.5, kBarMs = 500;
constexpr Point kBackFrom{379, 200}, kBackTo{219, 197}, kBackSmall{241, 240}, kBigAt{316, 327};
constexpr Point kFire{301, 341}, kFragmentAt{268, 570};
constexpr double kCurrencyY = 640;
}  // namespace

std::shared_ptr<ShowOneRewardPanel> ShowOneRewardPanel::create() {
  return std::shared_ptr<ShowOneRewardPanel>(new ShowOneRewardPanel());
}

std::string_view ShowOneRewardPanel::otherItem() const { return keys::kTenRewardPanel; }

void ShowOneRewardPanel::clearOwn() {
  ++run_;
  if (back_) frame::g::tweens().killTweensOf(back_);
  kit::drop(back_);
}

void ShowOneRewardPanel::play(const std::vector<Entry>& award) {
  award_ = award;
  // Searched from the end and stopped at the first hit: for card A, a fragment, card B, only B is
  // built.
  for (auto it = award.rbegin(); it != award.rend(); ++it)
    if (it->kind == EntryKind::Card || it->kind == EntryKind::Item) {
      bigCards_.push_back(makeBig(*it));
      break;
    }
  const unsigned run = run_;
  // A movie's end reaches the screen only while it lives.
  playOnce(movieA_, keys::kMovieRedbox, 0, 0, 0, [this, run] {
    if (run_ != run) return;
    dropMovie(movieA_);
    flyCard();
  });
}

void ShowOneRewardPanel::flyCard() {
  back_ = kit::picture(*this, {.name = "cardBack", .x = kBackFrom.x, .y = kBackFrom.y, .art = keys::kPicCardBack});
  // Without the picture an empty bitmap stands in, because the tween below needs a target for its
  // completion to reach cardSmall.
  if (!back_) back_ = rt::Bitmap::create(nullptr);
  back_->setName("cardBack");
  back_->setRotation(90);
  if (!bigCards_.empty() && bigCards_.front().display) {
    auto& d = bigCards_.front().display;
    d->setX(kBigAt.x);
    d->setY(kBigAt.y);
    d->setVisible(false);
    addChild(d);
  }
  rt::TweenVars v;
  v.set("x", kBackTo.x).set("y", kBackTo.y).set("scaleX", 2).set("scaleY", 2).set("rotation", 0);
  v.onComplete = rt::TweenCallback(tap(&ShowOneRewardPanel::cardSmall, run_));
  frame::g::tweens().to(back_, kStepSeconds, std::move(v));
}

void ShowOneRewardPanel::cardSmall(unsigned run) {
  // The fly of an earlier showing ends here too: only this showing's goes on.
  if (run != run_) return;
  rt::TweenVars v;
  v.set("x", kBackSmall.x).set("y", kBackSmall.y).set("scaleX", 1.5).set("scaleY", 1.5);
  frame::g::tweens().to(back_, kStepSeconds, std::move(v));
  // The card appears 83 ms into the 330 ms shrink, over a back that is still moving.
  after(kShowBigMs, [this, run] {
    if (run_ == run && !bigCards_.empty() && bigCards_.front().display) bigCards_.front().display->setVisible(true);
  });
  playOnce(movieB_, keys::kMovieYellowFire, kFire.x, kFire.y, 0, [this, run] {
    if (run_ == run) showSpIco();
  });
}

void ShowOneRewardPanel::showSpIco() {
  dropMovie(movieB_);
  // The movie may end before the shrink does, so the tween is stopped before its target is
  // dropped.
  if (back_) frame::g::tweens().killTweensOf(back_);
  kit::drop(back_);
  // With no movie to play this runs at once, ahead of the 83 ms call, so the card is shown here
  // too; the later call then changes nothing.
  if (!bigCards_.empty() && bigCards_.front().display) bigCards_.front().display->setVisible(true);
  for (const auto& e : award_) {
    if (e.kind != EntryKind::Fragment) continue;
    auto shown = makeFragment(e);
    if (!shown) continue;
    shown->display->setX(kFragmentAt.x);
    shown->display->setY(kFragmentAt.y);
    shown->display->setAlpha(0);
    addChild(shown->display);
    rt::TweenVars v;
    v.set("alpha", 1);
    frame::g::tweens().to(shown->display, kFadeSeconds, std::move(v));
    fragments_.push_back(std::move(*shown));
    break;
  }
  showCurrencies(award_, kCurrencyY);
  const unsigned run = run_;
  // The 500 ms wait equals the fragment's fade, so taps begin once it is fully visible.
  after(kBarMs, [this, run] {
    if (run_ == run) finish();
  });
}

}  // namespace view::getreward

/*
 * Runs the ten-draw reveal as a chain of tweens, timed calls and movie ends. splitTen sorts the
 * award into big cards and fragments; the cards are built first and stay off the stage while the
 * ten backs fly, fan out and are dealt. Backs, cards and fragments are addressed by index, and the
 * layout helpers turn an index into a place, so the order of each list matters. Every deferred
 * step compares its captured run_ with the current one, which clearOwn raises to cut off an
 * earlier showing.
 */
#include "game/view/getreward/ShowTenRewardPanel.h"

#include <string>

#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/getreward/GetRewardKeys.h"
#include "ui/display/BitmapMovie.h"

namespace view::getreward {
namespace {
constexpr Point kFlyFrom{312, 182};
constexpr double kFlySeconds = 0.416, kFanSeconds = 0.33, kDealSeconds = 0.4, kUpSeconds = 0.5;
constexpr double kFanScale = 1.3;
// A big card picture is 220 by 336: at a half it fills one of the rows' 110 by 168 slots.
constexpr double kBigScale = 0.5;
constexpr Point kTopLight{325, 570}, kBottomLight{325, 740};
constexpr double kStepMs = 500, kFadeSeconds = 0.5;
constexpr double kCurrencyY = 460;
}  // namespace

std::shared_ptr<ShowTenRewardPanel> ShowTenRewardPanel::create() {
  return std::shared_ptr<ShowTenRewardPanel>(new ShowTenRewardPanel());
}

std::string_view ShowTenRewardPanel::otherItem() const { return keys::kOneRewardPanel; }

void ShowTenRewardPanel::clearOwn() {
  ++run_;
  for (auto& b : backs_) {
    // Entries of turned cards are already null. For the rest the tween is killed before its target
    // goes.
    if (!b) continue;
    frame::g::tweens().killTweensOf(b);
    kit::drop(b);
  }
  backs_.clear();
}

void ShowTenRewardPanel::play(const std::vector<Entry>& award) {
  award_ = award;
  split_ = splitTen(award);
  if (split_.dropped > 0)
    frame::g::mlog(std::string(keys::kLogTooManyEntries) + std::to_string(split_.dropped));
  for (const auto& e : split_.bigCards) {
    auto s = makeBig(e);
    if (s.display) {
      s.display->setScaleX(kBigScale);
      s.display->setScaleY(kBigScale);
    }
    // An entry is stored even when it has no display, so index i still names the same card place
    // in turn and turnOver.
    bigCards_.push_back(std::move(s));
  }
  services().playSound(keys::kSoundDeal, keys::kSoundTeam);
  const unsigned run = run_;
  // A movie's end reaches the screen only while it lives.
  playOnce(movieA_, keys::kMovieRedbox, 0, 0, 0, [this, run] {
    if (run_ != run) return;
    dropMovie(movieA_);
    flyCard();
  });
}

void ShowTenRewardPanel::flyCard() {
  for (size_t i = 0; i < kTenSlots; ++i) {
    auto b = kit::picture(*this, {.name = "back" + std::to_string(i), .x = kFlyFrom.x, .y = kFlyFrom.y,
                                  .art = keys::kPicCardBack});
    // zhankai uses each back without a null check, so a missing picture is replaced by an empty
    // bitmap.
    if (!b) b = rt::Bitmap::create(nullptr);
    b->setName("back" + std::to_string(i));
    // All ten lie on one spot and only back 9, the topmost, is visible; it flies in for the whole
    // stack.
    b->setVisible(i == kTenSlots - 1);
    backs_.push_back(b);
  }
  auto last = backs_.back();
  last->setRotation(90);
  rt::TweenVars v;
  v.set("x", kBackStart.x).set("y", kBackStart.y).set("scaleX", kFanScale).set("scaleY", kFanScale).set("rotation", 0);
  v.onComplete = stepOf(&ShowTenRewardPanel::zhankai);
  frame::g::tweens().to(last, kFlySeconds, std::move(v));
}

rt::TweenCallback ShowTenRewardPanel::stepOf(void (ShowTenRewardPanel::*step)(unsigned)) {
  return rt::TweenCallback(tap(step, run_));
}

void ShowTenRewardPanel::zhankai(unsigned run) {
  // A tween of an earlier showing ends here too: only this showing's goes on.
  if (run != run_) return;
  // The nine hidden backs jump to where back 9 has landed, so the fan opens out of a single card.
  for (size_t i = 0; i < backs_.size(); ++i) {
    auto& b = backs_[i];
    b->setVisible(true);
    b->setX(kBackStart.x);
    b->setY(kBackStart.y);
    b->setScaleX(kFanScale);
    b->setScaleY(kFanScale);
    b->setRotation(0);
    addChild(b);  // index order: 9 on top
    const Pose p = fanPose(i);
    rt::TweenVars v;
    v.set("x", p.x).set("y", p.y).set("rotation", p.rotation);
    // The ten fan tweens have the same length, so one of them is enough to carry the step on; a
    // callback on each would start the deal ten times.
    if (i == 3) v.onComplete = stepOf(&ShowTenRewardPanel::godown);
    frame::g::tweens().to(b, kFanSeconds, std::move(v));
  }
}

void ShowTenRewardPanel::godown(unsigned run) {
  if (run != run_) return;
  for (size_t k = 0; k < backs_.size(); ++k) {
    const Point slot = dealSlot(dealSlotOf(k));
    rt::TweenVars v;
    v.set("x", slot.x).set("y", slot.y).set("scaleX", 1).set("scaleY", 1).set("rotation", 0);
    v.delay = dealDelay(k);
    // Back 3's end can arrive while other fan tweens still await their last update, so the deal
    // replaces whatever is running on a back.
    v.overwrite = rt::TweenOverwrite::All;
    // Only back 0 carries the reveal on, so dealDelay has to keep it the last to land.
    if (k == 0) v.onComplete = stepOf(&ShowTenRewardPanel::dealt);
    frame::g::tweens().to(backs_[k], kDealSeconds, std::move(v));
  }
}

void ShowTenRewardPanel::dealt(unsigned run) {
  if (run != run_) return;
  // One frame later the big cards go on.
  after(1000.0 / 60, [this, run] {
    if (run_ == run) turnOver();
  });
}

void ShowTenRewardPanel::turnOver() {
  for (size_t i = 0; i < bigCards_.size(); ++i) {
    auto& d = bigCards_[i].display;
    if (!d) continue;
    const Point c = bigCardCentre(i);
    d->setX(c.x);
    d->setY(c.y);
    d->setVisible(false);
    addChild(d);
  }
  turnRow(true);
}

void ShowTenRewardPanel::turn(size_t i) {
  if (i < bigCards_.size() && bigCards_[i].display) bigCards_[i].display->setVisible(true);
  else return;  // a place without a card keeps its back
  // Backs are numbered by their order in the fan, cards by their place in the rows; backUnder
  // translates between the two.
  const size_t back = backUnder(i);
  if (back < backs_.size() && backs_[back]) kit::drop(backs_[back]);
}

void ShowTenRewardPanel::turnRow(bool top) {
  const unsigned run = run_;
  const Point at = top ? kTopLight : kBottomLight;
  // Timed calls and a movie's end reach the screen only while it lives.
  for (size_t i = top ? 0 : 5; i < (top ? 5u : 10u); ++i)
    after(turnDelayMs(i), [this, run, i] {
      if (run_ == run) turn(i);
    });
  // The end of the top row's movie starts the bottom row, and the end of the bottom one starts the
  // rise. The card turns run on their own timers, from 0 to 4 and then 5 to 9, and are not waited
  // for.
  playOnce(movieB_, keys::kMovieYellowLight, at.x, at.y, top ? 180 : 0, [this, run, top] {
    if (run_ != run) return;
    if (top) return turnRow(false);
    dropMovie(movieB_);
    moveUp();
  });
}

void ShowTenRewardPanel::moveUp() {
  for (auto& s : bigCards_) {
    if (!s.display || !s.display->parent()) continue;
    rt::TweenVars v;
    // The target is relative to the present position: a card at y 600 goes to 140. The step must
    // therefore run just once per showing.
    v.set("y", s.display->y() - kMoveUp);
    frame::g::tweens().to(s.display, kUpSeconds, std::move(v));
  }
  const unsigned run = run_;
  after(kStepMs, [this, run] {
    if (run_ == run) showSmallico();
  });
}

void ShowTenRewardPanel::showSmallico() {
  for (size_t f = 0; f < split_.fragments.size(); ++f) {
    auto shown = makeFragment(split_.fragments[f]);
    if (!shown) continue;  // no compose row: the slot stays empty
    // Fragments take the places the backs were dealt to, which the cards have left by rising;
    // being added last, they lie above any back that remained.
    const Point slot = dealSlot(f);
    shown->display->setX(slot.x);
    shown->display->setY(slot.y);
    shown->display->setAlpha(0);
    addChild(shown->display);
    rt::TweenVars v;
    v.set("alpha", 1);
    frame::g::tweens().to(shown->display, kFadeSeconds, std::move(v));
    fragments_.push_back(std::move(*shown));
  }
  showCurrencies(award_, kCurrencyY);
  const unsigned run = run_;
  after(kStepMs, [this, run] {
    if (run_ == run) finish();
  });
}

}  // namespace view::getreward

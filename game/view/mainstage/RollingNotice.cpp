/*
 * Scrolls notices one at a time across a dark band, with a pause between them. run picks the next
 * entry, a due timed one before the repeating ones, and show starts its tween. When the tween
 * ends, onShown removes the strip and starts the pause, after which paused calls run again, until
 * nothing is left to show. state_ tells run whether an entry is scrolling, and pauseKey_
 * identifies the pending pause so that it can be cancelled.
 */
#include "game/view/mainstage/RollingNotice.h"

#include <algorithm>
#include <cmath>

#include "engine/display/BitmapData.h"
#include "engine/display/Graphics.h"
#include "engine/display/text/HtmlText.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/language/LanguageManage.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewKeys.h"

namespace view {

namespace {

constexpr uint32_t kBackgroundColour = 0x000000;
constexpr double kBackgroundAlpha = 0.5;
constexpr double kTextPadding = 5;

// A value that is not an array adds nothing, and elements that are not objects are skipped.
void appendEntries(std::vector<std::shared_ptr<rt::Object>>& list, const rt::Value& entries) {
  auto array = entries.arrayRef();
  if (!array) return;
  for (size_t i = 0; i < array->size(); ++i)
    if (auto o = array->get(i).objectRef()) list.push_back(std::move(o));
}

double numberOf(const rt::Object& o, const char* field) { return o.get(field).toNumber(); }

}  // namespace

RollingNotice::RollingNotice() = default;

RollingNotice::~RollingNotice() {
  // At shutdown the tween service may already be gone, so it is looked up before the pause is
  // cancelled.
  if (pauseKey_ && frame::g::exists() && frame::g::tweensOrNull()) cancelPause();
}

std::shared_ptr<RollingNotice> RollingNotice::create() {
  auto notice = std::shared_ptr<RollingNotice>(new RollingNotice());
  notice->build();
  return notice;
}

void RollingNotice::build() {
  setName("rollingNotice");
  auto sys = services().settings();
  startX_ = sys.stageStartX();
  background_ = rt::Shape::create();
  background_->setName("noticeBg");
  strip_ = rt::Sprite::create();
  strip_->setName("noticeStrip");
  horn_ = rt::Bitmap::create(services().picture(keys::kPicNoticeHorn));
  horn_->setName("horn");
  horn_->setY(kHornY);
  strip_->addChild(horn_);
  text_ = rt::TextField::create();
  text_->setName("noticeText");
  text_->setX(horn_->width() + kTextGap);
  strip_->addChild(text_);
  setThisWidth(sys.stageEndX() - sys.stageStartX());

  onBridge(keys::kNewRollNotice, &RollingNotice::pushNotice);
}

void RollingNotice::setThisWidth(double width) {
  thisWidth_ = width;
  drawBackground();
}

void RollingNotice::drawBackground() {
  auto& g = background_->graphics();
  g.clear();
  g.beginFill(kBackgroundColour, kBackgroundAlpha);
  g.drawRect(startX_, 0, thisWidth_, kHeight);
  g.endFill();
}

void RollingNotice::pushNotice(const rt::Value& repeating, const rt::Value& timed) {
  appendEntries(repeating_, repeating);
  appendEntries(timed_, timed);
  // Has no effect while an entry scrolls; the new entries then wait for their turn. During a pause
  // it starts the next entry at once.
  run();
}

// Spent entries go; of the due ones the earliest start wins, so a future entry never holds back a due one.
std::optional<size_t> RollingNotice::dueTimed(double nowSeconds) {
  std::erase_if(timed_, [](const auto& e) { return numberOf(*e, "showTimes") <= 0; });
  std::optional<size_t> best;
  for (size_t i = 0; i < timed_.size(); ++i) {
    const double start = numberOf(*timed_[i], "startTime");
    // The start must lie strictly in the past: at second 100 an entry starting at 100 is not yet
    // due, while of those starting at 90 and 95 the first wins. It keeps winning until its
    // showTimes are used up.
    if (nowSeconds - start <= 0) continue;
    if (!best || start < numberOf(*timed_[*best], "startTime")) best = i;
  }
  return best;
}

void RollingNotice::run() {
  if (state_ == kRepeating || state_ == kTimed) return;
  state_ = kIdle;
  if (auto due = dueTimed(std::floor(frame::g::wallClockMs() / 1000))) {
    // This reference keeps the entry alive for show, even when its last showing removes it from
    // the list.
    auto entry = timed_[*due];
    const double left = numberOf(*entry, "showTimes") - 1;
    entry->set("showTimes", left);
    if (left <= 0) timed_.erase(timed_.begin() + static_cast<std::ptrdiff_t>(*due));
    show(entry, kTimed);
    return;
  }
  if (repeating_.empty()) return;
  // Wraps round after the last entry: with three entries the cursor goes 0, 1, 2 and then back to
  // 0.
  if (cursor_ >= repeating_.size()) cursor_ = 0;
  show(repeating_[cursor_++], kRepeating);
}

void RollingNotice::show(const std::shared_ptr<rt::Object>& entry, State state) {
  cancelPause();  // a push during a pause starts the entry now; the old pause must not cut the next one short
  state_ = state;
  // Escaped so that markup characters in the message appear as text and do not alter the format of
  // the notice.
  const std::string msg = rt::HtmlText::escape(entry->get("msg").toString());
  text_->setHtmlText(lang(keys::kTextRollNotice, {rt::Value(msg)}));
  text_->setWidth(text_->textWidth() + kTextPadding);
  text_->setHeight(text_->textHeight() + kTextPadding);
  addChild(background_);
  addChild(strip_);
  strip_->setX(text_->textWidth() + thisWidth_);

  auto& tweens = frame::g::tweens();
  tweens.killTweensOf(strip_, rt::KillMode::Stop);
  rt::TweenVars vars;
  // The end point depends on the strip's width, so the text must be set and sized before. The
  // strip stops when it lies wholly left of x 0.
  vars.set("x", -strip_->width());
  vars.ease = rt::Ease::linear();
  vars.onComplete = tap(&RollingNotice::onShown);
  // The time depends on the band's width only, so a longer text, which has further to go, moves
  // faster.
  tweens.to(strip_, thisWidth_ / speed, std::move(vars));
}

void RollingNotice::onShown() {
  if (background_->parent()) removeChild(background_);
  if (strip_->parent()) removeChild(strip_);
  state_ = kPausing;
  // A new key for each pause lets cancelPause stop exactly this delayed call.
  pauseKey_ = std::make_shared<int>(0);
  frame::g::tweens().delayedCall(delay / 1000, tap(&RollingNotice::paused),
                                 rt::TweenTargetKey(pauseKey_));
}

void RollingNotice::paused() {
  pauseKey_.reset();
  run();
}

void RollingNotice::cancelPause() {
  if (!pauseKey_) return;
  frame::g::tweens().killTweensOf(rt::TweenTargetKey(pauseKey_), rt::KillMode::Stop);
  pauseKey_.reset();
}

// The lists and the cursor stay, so a later run goes on with the next entry. The interrupted
// showing has already been counted.
void RollingNotice::stop() {
  if (strip_->parent()) removeChild(strip_);
  if (background_->parent()) removeChild(background_);
  frame::g::tweens().killTweensOf(strip_, rt::KillMode::Stop);
  state_ = kIdle;
  cancelPause();
}

}  // namespace view

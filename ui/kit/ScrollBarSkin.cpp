/*
 * Draws the item strip behind a masked window and drives it: a reload reads the options, matches
 * cells to the listed displays and picks a default. A press drags the strip, a release becomes a
 * small flick or a snap, and clicks and the wheel set a target that the motion frame eases
 * towards. Selection follows position: the motion and watcher frames both select the cell nearest
 * the window's centre, which updates the options and can run the owner's callback. That callback
 * may change or destroy the skin, so code after it checks the state again.
 */
#include "ui/kit/ScrollBarSkin.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Event.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Stage.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/system/Status.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/ScrollBarItem.h"
#include "ui/kit/ScrollBarSkinSelect.h"

namespace ui {

namespace {

// Halves go up, as the strip's steps and snaps count them.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

// Only a real boolean false counts; an absent key or a number 0 leaves the default on.
bool holdsFalse(const rt::Value* v) { return v && v->isBoolean() && !v->toBoolean(); }

// A usable size or speed: a finite number above the floor.
std::optional<double> numberAbove(const rt::Value* v, double floor) {
  if (!v || !v->isNumber()) return std::nullopt;
  double d = v->toNumber();
  if (!std::isfinite(d) || d <= floor) return std::nullopt;
  return d;
}

}  // namespace

// ---- skin

std::shared_ptr<ScrollBarSkin> ScrollBarSkin::create() {
  auto s = std::shared_ptr<ScrollBarSkin>(new ScrollBarSkin());
  s->bg_ = rt::Sprite::create();
  s->bg_->setName("bg");
  auto& g = s->bg_->graphics();
  g.beginFill(0x1E1A14, 0.8);
  g.drawRect(0, 0, kBgWidth, kBgHeight);
  g.endFill();
  s->addChild(s->bg_);
  s->strip_ = rt::Sprite::create();
  s->strip_->setName("strip");
  s->addChild(s->strip_);
  s->mask_ = rt::Shape::create();
  s->mask_->setName("mask");
  s->addChild(s->mask_);
  return s;
}

double ScrollBarSkin::position() const { return vertical_ ? strip_->y() : strip_->x(); }

void ScrollBarSkin::setPosition(double v) {
  if (vertical_) {
    strip_->setY(v);
  } else {
    strip_->setX(v);
  }
}

double ScrollBarSkin::centre() const { return vertical_ ? bg_->height() / 2 : bg_->width() / 2; }

// Gives the strip position that puts the cell on the window's centre. With a 400-wide window and
// 80-wide cells, cell 2 needs 200 - 2 * 80 = 40. A null cell counts as index 0.
double ScrollBarSkin::centringFor(const ScrollBarItem* cell) const {
  return centre() - (cell ? cell->inNo() : 0) * cellSize();
}

void ScrollBarSkin::setTarget(double v) {
  target_ = v;
  if (auto& o = vars()) o->set(vertical_ ? "contentY" : "contentX", rt::Value(v));
}

// Returns a snapshot with strong references, so a loop over it survives cells being removed by a
// callback. The order is that of the strip's children, which can differ from index order after
// items are rearranged.
std::vector<std::shared_ptr<ScrollBarItem>> ScrollBarSkin::cells() const {
  std::vector<std::shared_ptr<ScrollBarItem>> out;
  for (const auto& child : strip_->children())
    if (child->is<ScrollBarItem>()) out.push_back(std::static_pointer_cast<ScrollBarItem>(child));
  return out;
}

std::shared_ptr<ScrollBarItem> ScrollBarSkin::cellOf(const std::shared_ptr<rt::DisplayObject>& display) const {
  if (!display) return nullptr;
  for (const auto& c : cells())
    if (c->display() == display) return c;
  return nullptr;
}

int ScrollBarSkin::maxItemLength() const { return static_cast<int>(cells().size()); }

void ScrollBarSkin::reLoadConfig(std::shared_ptr<rt::Object> vars) {
  SkinSprite::reLoadConfig(std::move(vars));
  if (isDestroyed() || !this->vars()) return;
  auto keep = sharedAs(this);
  const auto o = this->vars();

  // Cell size: both given and usable, else the default art's.
  auto w = numberAbove(o->find("itemWidth"), 0);
  auto h = numberAbove(o->find("itemHeight"), 0);
  if (w && h) {
    itemWidth_ = *w;
    itemHeight_ = *h;
  } else {
    auto art = ScrollBarSkinSelect::create();
    itemWidth_ = art->width();
    itemHeight_ = art->height();
  }

  easing_ = !holdsFalse(o->find("easing"));
  // Below 1 a step overshoots the target and the strip would never settle.
  if (auto speed = numberAbove(o->find("easingSpeed"), 0); speed && *speed >= 1) easingSpeed_ = *speed;
  if (holdsFalse(o->find("showBg"))) bg_->setAlpha(0);
  autoScale_ = optionIsTrue(o.get(), "autoScale");
  if (auto share = numberAbove(o->find("autoScaleValue"), 0)) autoScaleValue_ = *share;
  if (const rt::Value* v = o->find("isVerticalOrLevel")) vertical_ = v->toBoolean();

  if (auto mw = numberAbove(o->find("maskWidth"), 0); mw && *mw != bg_->width()) bg_->setWidth(*mw);
  if (auto mh = numberAbove(o->find("maskHeight"), 0); mh && *mh != bg_->height()) bg_->setHeight(*mh);

  const double bw = bg_->width();
  const double bh = bg_->height();
  auto& g = mask_->graphics();
  g.clear();
  g.beginFill(0x000000, 1);
  g.drawRect(0, 0, bw, bh);
  g.endFill();
  strip_->setMask(mask_);

  if (vertical_) {
    strip_->setX(bw / 2);
    // Half a cell of pointer travel separates a click from a drag; onClick() compares against it.
    mouseDragKillLen_ = itemHeight_ / 2;
  } else {
    strip_->setY(bh / 2);
    mouseDragKillLen_ = itemWidth_ / 2;
  }

  const rt::Array* list = o->get("item").asArray();
  const double n = list ? static_cast<double>(list->size()) : 0;
  if (n > 0) {
    if (vertical_) {
      dragRect_ = {strip_->x(), -itemHeight_ * (n - 0.5), 0, itemHeight_ * n + bh};
    } else {
      // The range lets the strip go half a cell past either edge of the window. Five 80-wide cells
      // in a 400-wide window give a left limit of -360, where the last cell's centre is at 320 -
      // 360 = -40, and a right limit of -360 + 800 = 440, where the first one's is at 440.
      dragRect_ = {-itemWidth_ * (n - 0.5), strip_->y(), itemWidth_ * n + bw, 0};
    }
  } else {
    dragRect_ = {};
  }

  matchCells();
  if (isDestroyed()) return;
  listenPointer();

  // Handled after the cells are matched, so a display added in the same reload can be found. The
  // key is removed once used, or each later reload would pull the strip back to it.
  if (o->has("seleteItem")) {
    auto cell = cellOf(o->get("seleteItem").nativeRef<rt::DisplayObject>());
    o->remove("seleteItem");
    if (cell) seleteMoveToItem(cell);
  }
  // Read last, so the selections made during a first load run no callback, while those of a later
  // reload still use the previous one. An absent key keeps the current callback; a value that is
  // not a function clears it.
  if (const rt::Value* run = o->find("seleteChangeRun")) {
    seleteChangeRun_ = run->asFunction() ? *run->asFunction() : rt::Function();
  }
}

void ScrollBarSkin::matchCells() {
  auto keep = sharedAs(this);
  // Mark and sweep: each cell starts as unwanted, those whose display is still listed are kept and
  // moved to their new index, and the rest are destroyed below. Reusing a cell keeps its selected
  // state.
  for (const auto& c : cells()) c->isLive = false;
  std::vector<rt::Value> entries;
  // Copies the entries, so the loop does not depend on the list staying unchanged.
  if (const rt::Array* list = vars()->get("item").asArray()) entries = list->items();
  for (size_t i = 0; i < entries.size(); ++i) {
    auto display = entries[i].nativeRef<rt::DisplayObject>();
    // A skipped entry still uses up its index, which leaves a gap in the strip. A display listed
    // twice gets one cell, which ends at the later index.
    if (!display) continue;
    if (auto c = cellOf(display)) {
      c->isLive = true;
      c->setSize(static_cast<int>(i));
    } else {
      strip_->addChild(ScrollBarItem::create(keep, display, static_cast<int>(i)));
    }
  }
  for (const auto& c : cells())
    if (!c->isLive) c->destroy();
  if (!isDestroyed()) setDefaultSelete();
}

void ScrollBarSkin::setDefaultSelete() {
  auto list = cells();
  if (list.empty()) {
    setItemSelete(nullptr);
    return;
  }
  std::shared_ptr<ScrollBarItem> cell = list.front();
  // The current cell stays the default only while it is still in the strip and marked selected;
  // otherwise the first child is taken.
  if (itemSelete_ && itemSelete_->parent() == strip_ && itemSelete_->isSelete()) cell = itemSelete_;
  seleteMoveToItem(cell);
  // The move's first step may already have selected whichever cell is nearest the centre now, so
  // the intended one is set again.
  setItemSelete(cell);
}

void ScrollBarSkin::setItemSelete(const std::shared_ptr<ScrollBarItem>& cell) {
  auto keep = sharedAs(this);
  const auto& o = vars();
  // The field and the options change before any cell does, because a cell that becomes selected
  // runs the owner's callback, which may read the new index and display.
  itemSelete_ = cell;
  if (o) {
    o->set("seleteItemDispaly", cell && cell->display() ? rt::Value(cell->display()) : rt::Value::null());
    o->set("skinSeleteItemId", rt::Value(cell ? cell->inNo() : -1));
  }
  for (const auto& c : cells()) c->setIsSelete(cell && c == cell);
}

// The limit is the highest index in use, not the number of cells, as skipped entries leave gaps.
// With cells at 0 and 2, index 7 gives cell 2 and index 1 gives null.
std::shared_ptr<ScrollBarItem> ScrollBarSkin::cellForIndex(int index) const {
  auto list = cells();
  if (list.empty() || index < 0) return nullptr;
  int last = 0;
  for (const auto& c : list) last = std::max(last, c->inNo());
  index = std::min(index, last);  // beyond the last means the last
  for (const auto& c : list)
    if (c->inNo() == index) return c;
  return nullptr;
}

void ScrollBarSkin::setSeleteId(int index) {
  if (auto c = cellForIndex(index)) setItemSelete(c);
}

void ScrollBarSkin::seleteMoveToId(int index) {
  if (auto c = cellForIndex(index)) seleteMoveToItem(c);
}

void ScrollBarSkin::seleteMoveToItem(const std::shared_ptr<ScrollBarItem>& cell) {
  if (!cell || isDestroyed()) return;
  // Names the destination without marking the cell selected; the look and the callback follow from
  // centreSelect() as the strip travels. That may replace itemSelete_ on the way, so the
  // destination is carried by target_.
  itemSelete_ = cell;
  setTarget(centringFor(cell.get()));
  startMotion();
}

// ---- motion and centre watcher

void ScrollBarSkin::startMotion() {
  startWatcher();
  // The flag keeps the frame handler registered once, so a new target during a move just redirects
  // it. The first step is taken at once rather than on the next frame.
  if (!moving_) {
    moving_ = true;
    frame::g::event().addEnterFrame(rt::bindWeak(sharedAs(this), &ScrollBarSkin::onMotionFrame)).release();
  }
  motionStep();
}

void ScrollBarSkin::stopMotion() {
  if (!moving_) return;
  moving_ = false;
  frame::g::event().removeEnterFrame(rt::bindWeak(sharedAs(this), &ScrollBarSkin::onMotionFrame));
}

void ScrollBarSkin::motionStep() {
  if (!moving_ || isDestroyed()) return;
  auto keep = sharedAs(this);
  centreSelect();
  if (!moving_ || isDestroyed()) return;  // the change callback may have ended it
  if (easing_) {
    // Each step covers a share of what is left: from 0 to 200 with speed 5 the strip moves 40,
    // then round(160 / 5) = 32. At 198 the step rounds to 0, which ends the easing, and the last
    // line of the method places the strip exactly on 200.
    const double step = roundHalfUp((target_ - position()) / easingSpeed_);
    const double at = position() + step;
    setPosition(at);
    if (roundHalfUp(at) != target_ && step != 0) return;
    // A flick aims at a free position, so its end has to be turned into a snap. Stopping at 150
    // with a 400-wide window and 80-wide cells, cell 1 is the nearest, and the target becomes 200
    // - 80 = 120 for a second run of easing.
    const double centring = centringFor(itemSelete_.get());
    if (target_ != centring) {
      setTarget(centring);
      return;
    }
  }
  // With easing off the strip jumps here in a single step. The selection above was made from the
  // old position, so the watcher picks the cell for the new one.
  setPosition(target_);
  stopMotion();
}

void ScrollBarSkin::startWatcher() {
  if (watching_) return;
  watching_ = true;
  watchedPosition_ = position();
  frame::g::event().addEnterFrame(rt::bindWeak(sharedAs(this), &ScrollBarSkin::onWatcherFrame)).release();
}

void ScrollBarSkin::stopWatcher() {
  if (!watching_) return;
  watching_ = false;
  frame::g::event().removeEnterFrame(rt::bindWeak(sharedAs(this), &ScrollBarSkin::onWatcherFrame));
}

void ScrollBarSkin::centreSelect() {
  auto list = cells();
  // The negated test also refuses a NaN size, and a zero size would divide by zero below.
  if (list.empty() || !(cellSize() > 0)) return;
  int last = 0;
  for (const auto& c : list) last = std::max(last, c->inNo());
  // The inverse of centringFor(): at position 40 in a 400-wide window, (200 - 40) / 80 gives index
  // 2. Clamping before the cast holds a strip dragged past its ends to the first or last cell.
  // Running this every frame is quiet, since only a cell that newly becomes selected calls back.
  const double at = roundHalfUp((centre() - position()) / cellSize());
  const int index = static_cast<int>(std::clamp(at, 0.0, static_cast<double>(last)));
  setSeleteId(index);
}

void ScrollBarSkin::onWatcherFrame() {
  if (isDestroyed()) return;
  auto keep = sharedAs(this);
  centreSelect();
  if (isDestroyed() || !watching_) return;
  const double at = position();
  if (at != watchedPosition_) {
    watchedPosition_ = at;
    stillFrames_ = 0;
  } else {
    ++stillFrames_;
  }
  // A held pointer keeps the watcher running however long it rests, because the drag may go on.
  if (stillFrames_ >= kWatcherRestFrames && !pressed_ && !moving_) stopWatcher();
}

void ScrollBarSkin::onSamplerFrame() {
  const rt::Point now = pointer();
  // Adds up the path rather than the distance from the press, so dragging away and back still
  // counts as a drag. Once past the limit the sum needs no more updates.
  if (travelled_ <= mouseDragKillLen_) travelled_ += rt::Point::distance(lastPointer_, now);
  // Kept one frame behind the pointer, so that releaseDecision() can read the speed at release
  // from the difference.
  lastPointer_ = now;
}

// ---- pointer

rt::Point ScrollBarSkin::pointer() const {
  // Measured on the root or the stage rather than on the strip, whose own movement would distort
  // the distances.
  if (auto r = MuroSkin::root()) return {r->mouseX(), r->mouseY()};
  if (auto st = stage()) return {st->mouseX(), st->mouseY()};
  return {};
}

void ScrollBarSkin::listenPointer() {
  // Every reload that gets this far calls this method, so the flag keeps it to one set of
  // listeners.
  if (listening_) return;
  listening_ = true;
  auto self = sharedAs(this);
  // Capture sees the press before any cell; the plain listener covers presses on the skin itself.
  for (bool capture : {true, false}) {
    addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::bindWeak(self, &ScrollBarSkin::onPress), capture,
                     kPointerPriority);
    addEventListener(rt::MouseEvent::MOUSE_UP, rt::bindWeak(self, &ScrollBarSkin::onUp), capture, kPointerPriority);
    addEventListener(rt::MouseEvent::CLICK, rt::bindWeak(self, &ScrollBarSkin::onClick), capture, kPointerPriority);
  }
  addEventListener(rt::MouseEvent::ROLL_OVER, rt::bindWeak(self, &ScrollBarSkin::onRollOver));
  addEventListener(rt::MouseEvent::ROLL_OUT, rt::bindWeak(self, &ScrollBarSkin::onRollOut));
}

void ScrollBarSkin::unlistenPointer() {
  auto self = sharedAs(this);
  for (bool capture : {true, false}) {
    removeEventListener(rt::MouseEvent::MOUSE_DOWN, rt::bindWeak(self, &ScrollBarSkin::onPress), capture);
    removeEventListener(rt::MouseEvent::MOUSE_UP, rt::bindWeak(self, &ScrollBarSkin::onUp), capture);
    removeEventListener(rt::MouseEvent::CLICK, rt::bindWeak(self, &ScrollBarSkin::onClick), capture);
  }
  removeEventListener(rt::MouseEvent::ROLL_OVER, rt::bindWeak(self, &ScrollBarSkin::onRollOver));
  removeEventListener(rt::MouseEvent::ROLL_OUT, rt::bindWeak(self, &ScrollBarSkin::onRollOut));
  removeEventListener(rt::MouseEvent::MOUSE_WHEEL, rt::bindWeak(self, &ScrollBarSkin::onWheel));
  wheelOn_ = false;
  listening_ = false;
}

void ScrollBarSkin::onPress(rt::MouseEvent& e) {
  if (e.eventPhase() == rt::EventPhase::Bubbling || isDestroyed()) return;
  auto self = sharedAs(this);
  pressed_ = true;
  travelled_ = 0;
  pressPoint_ = pointer();
  lastPointer_ = pressPoint_;
  // An empty bar has nowhere to drag to: its strip stays put.
  if (!cells().empty()) {
    // Easing has to end before the drag starts, or both would move the strip.
    stopMotion();
    strip_->startDrag(false, dragRect_);
  }
  if (auto st = stage()) {
    // The stage listener catches a release outside the skin. If the skin has changed stages since
    // an unfinished press, the old stage's listener is dropped first.
    if (auto old = upStage_.lock(); old && old != st)
      old->removeEventListener(rt::MouseEvent::MOUSE_UP, rt::bindWeak(self, &ScrollBarSkin::onStageUp));
    st->addEventListener(rt::MouseEvent::MOUSE_UP, rt::bindWeak(self, &ScrollBarSkin::onStageUp), false, 0, true);
    upStage_ = st;
  }
  startWatcher();
  if (!sampling_) {
    sampling_ = true;
    frame::g::event().addEnterFrame(rt::bindWeak(self, &ScrollBarSkin::onSamplerFrame)).release();
  }
}

void ScrollBarSkin::onUp(rt::MouseEvent& e) {
  if (e.eventPhase() == rt::EventPhase::Bubbling) return;
  release();
}

void ScrollBarSkin::onStageUp(rt::MouseEvent&) { release(); }

// The click arrives after the mouse-up has ended the press, so travelled_ must survive the
// release; onPress() is what resets it.
void ScrollBarSkin::onClick(rt::MouseEvent& e) {
  if (e.eventPhase() == rt::EventPhase::Bubbling) return;
  // A drag is no click: it reaches no cell.
  if (travelled_ > mouseDragKillLen_) e.stopPropagation();
  release();
}

void ScrollBarSkin::endPress() {
  pressed_ = false;
  // The press's stage, not the present one: a skin taken off the display still lets go of the strip.
  if (auto st = upStage_.lock()) {
    // Checks whose drag it is, so a drag of another sprite on the same stage goes on.
    if (st->draggedSprite() == strip_) st->endDrag(strip_.get());
    st->removeEventListener(rt::MouseEvent::MOUSE_UP, rt::bindWeak(sharedAs(this), &ScrollBarSkin::onStageUp));
  }
  upStage_.reset();
}

void ScrollBarSkin::release() {
  // One release can be reported by the skin's mouse-up, the stage's mouse-up and the click;
  // pressed_ lets only the first through.
  if (!pressed_ || isDestroyed()) return;
  auto self = sharedAs(this);
  endPress();
  releaseDecision();
}

void ScrollBarSkin::releaseDecision() {
  auto self = sharedAs(this);
  if (sampling_) {
    sampling_ = false;
    frame::g::event().removeEnterFrame(rt::bindWeak(self, &ScrollBarSkin::onSamplerFrame));
  }
  auto list = cells();
  if (list.empty()) return;
  const rt::Point now = pointer();
  // Movement since the last sampled frame, along the strip's axis only, so a pointer that rested
  // before the release counts as no flick.
  const double moved = vertical_ ? now.y - lastPointer_.y : now.x - lastPointer_.x;
  if (std::abs(moved) > minMoveLength_) {
    const double at = position();
    // A pointer move of 10 gives min(2, 10 * 1) = 2, so a strip at 35 aims for 37. The flick is
    // just a nudge; the snap to a cell comes when motionStep() reaches that target.
    const double by = std::min(dragMaxSpeed_, std::abs(moved) * dragMoveSpeed_);
    double to = roundHalfUp(at + (moved > 0 ? by : -by));
    // Only the limit in the direction of travel can be crossed, so only that one is applied.
    if (moved < 0) {
      to = std::max(to, vertical_ ? dragRect_.top() : dragRect_.left());
    } else {
      to = std::min(to, vertical_ ? dragRect_.bottom() : dragRect_.right());
    }
    if (to != at) {
      setTarget(to);
      startMotion();
      return;
    }
  }
  // Also when a flick is held at the drag range's edge: the strip still snaps to a cell.
  seleteMoveToItem(itemSelete_ && itemSelete_->parent() == strip_ ? itemSelete_ : list.front());
}

void ScrollBarSkin::onRollOver(rt::MouseEvent&) {
  if (wheelOn_ || isDestroyed()) return;
  wheelOn_ = true;
  addEventListener(rt::MouseEvent::MOUSE_WHEEL, rt::bindWeak(sharedAs(this), &ScrollBarSkin::onWheel));
}

void ScrollBarSkin::onRollOut(rt::MouseEvent&) {
  if (!wheelOn_) return;
  wheelOn_ = false;
  removeEventListener(rt::MouseEvent::MOUSE_WHEEL, rt::bindWeak(sharedAs(this), &ScrollBarSkin::onWheel));
}

void ScrollBarSkin::onWheel(rt::MouseEvent& e) {
  if (isDestroyed()) return;
  const int at = seleteId();
  // A positive delta steps towards index 0. With five cells, a step down from index 4 gives min(4,
  // 5) = 4, so the wheel stops at the end without wrapping.
  if (e.delta() > 0) {
    seleteMoveToId(std::max(0, at - 1));
  } else {
    seleteMoveToId(std::min(std::max(0, maxItemLength() - 1), at + 1));
  }
  frame::g::status().js().killAllKey();
}

void ScrollBarSkin::destroy() {
  if (isDestroyed()) return;
  auto keep = sharedAs(this);
  // Ends the press directly instead of through release(), which would start a new snap. The
  // sampler normally stops in releaseDecision(), so it is taken off separately below.
  endPress();
  unlistenPointer();
  stopMotion();
  stopWatcher();
  if (sampling_) {
    sampling_ = false;
    frame::g::event().removeEnterFrame(rt::bindWeak(keep, &ScrollBarSkin::onSamplerFrame));
  }
  // Teardown is no change of selection: the owner hears nothing.
  seleteChangeRun_ = rt::Function();
  // With no selected cell, each cell's destroy() skips its reselection step. The cells go before
  // the base teardown, so that they can detach the caller's displays first.
  itemSelete_.reset();
  for (const auto& c : cells()) c->destroy();
  strip_->setMask(nullptr);
  SkinSprite::destroy();
}

}  // namespace ui

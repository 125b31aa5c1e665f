/*
 * Turns touches on the scroll pane into content movement and row reports. reLoadConfig takes in
 * the content, sizes the background and mask, then has getContentRect work out dragRect_, the
 * range of content positions that dragging and flicking share. onPress records the press and
 * starts the frame callbacks, onDragFrame moves the content, onRelease picks a target for easeStep
 * to approach, and onClick decides between tap and drag. tracked_ stays set from press to click
 * unless longPress or dragStop ends it sooner, and a click that finds it cleared makes no tap.
 */
#include "ui/kit/ScrollPaneContentSkin.h"

#include <algorithm>
#include <cmath>

#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/time/TimeObj.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/kit/VarsScrollPaneContent.h"

namespace ui {
namespace {

// To the nearest integer, halves upward.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

// Lower bound first: a range whose bounds cross ends at its upper bound.
double clampInto(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

rt::Point truncated(rt::Point p) { return {std::trunc(p.x), std::trunc(p.y)}; }

// Allowed positions of the content on one axis; equal ends pin it to one place.
struct Range {
  double lo;
  double hi;
};

}  // namespace

// Weak binding needs the shared pointer, so it happens here and not in the constructor. A callback
// still registered does not keep the skin alive. Each Function is stored because the same one is
// passed to add and to remove.
std::shared_ptr<ScrollPaneContentSkin> ScrollPaneContentSkin::create() {
  std::shared_ptr<ScrollPaneContentSkin> s(new ScrollPaneContentSkin());
  s->press_ = rt::bindWeak(s, &ScrollPaneContentSkin::onPress);
  s->click_ = rt::bindWeak(s, &ScrollPaneContentSkin::onClick);
  s->release_ = rt::bindWeak(s, &ScrollPaneContentSkin::onRelease);
  s->move_ = rt::bindWeak(s, &ScrollPaneContentSkin::onMove);
  s->dragFrame_ = rt::bindWeak(s, &ScrollPaneContentSkin::onDragFrame);
  s->sampler_ = rt::bindWeak(s, &ScrollPaneContentSkin::onSample);
  s->barFrame_ = rt::bindWeak(s, &ScrollPaneContentSkin::onBarFrame);
  s->easeX_ = rt::bindWeak(s, &ScrollPaneContentSkin::onEaseX);
  s->easeY_ = rt::bindWeak(s, &ScrollPaneContentSkin::onEaseY);
  s->addChild(s->bg_);
  s->addChild(s->mask_);
  return s;
}

ScrollPaneContentSkin::ScrollPaneContentSkin()
    : bg_(rt::Shape::create()), mask_(rt::Shape::create()), vBar_(rt::Shape::create()), hBar_(rt::Shape::create()) {}

std::shared_ptr<ScrollPaneContent> ScrollPaneContentSkin::pane() const {
  return std::dynamic_pointer_cast<ScrollPaneContent>(component());
}

// Looked up in the options on every call, so a replaced content is picked up at once. Callers test
// for null.
std::shared_ptr<MoveRunSprite> ScrollPaneContentSkin::content() const {
  return vars() ? vars()->get("content").nativeRef<MoveRunSprite>() : nullptr;
}

std::shared_ptr<rt::DisplayObject> ScrollPaneContentSkin::root() const {
  // A root off the stage reads the pointer as 0, 0 and never hears the release: every tap would land on the
  // first row. Without a root on the stage, the pane's own top display stands in.
  if (auto r = frame::g::bridge().swfRoot().nativeRef<rt::DisplayObject>(); r && r->stage()) return r;
  if (auto r = MuroSkin::root(); r && r->stage()) return r;
  return rt::DisplayObject::root();
}

rt::Point ScrollPaneContentSkin::pointer() const {
  auto r = root();
  return r ? rt::Point{r->mouseX(), r->mouseY()} : rt::Point{};
}

// Goes through global space, so the result depends on the current scroll: the same pointer gives
// another content point once the content has moved. Without a root or content the point comes back
// unconverted.
rt::Point ScrollPaneContentSkin::toContent(rt::Point rootPoint) const {
  auto r = root();
  auto c = content();
  if (!r || !c) return rootPoint;
  return c->globalToLocal(r->localToGlobal(rootPoint));
}

bool ScrollPaneContentSkin::axisOn(const char* key) const { return optionFlag(vars().get(), key, true); }

// ---- configuration ----

void ScrollPaneContentSkin::reLoadConfig(std::shared_ptr<rt::Object> vars) {
  SkinSprite::reLoadConfig(std::move(vars));
  if (!this->vars()) return;
  const rt::Object* o = this->vars().get();
  auto c = content();
  if (c && c->parent().get() != this) {
    addChild(c);
    c->setName("content");
    c->setMask(mask_);
  }
  bool sized = false;
  auto w = optionNumber(o, "width");
  auto h = optionNumber(o, "height");
  if (w && h && (bg_->width() != *w || bg_->height() != *h)) {
    reSize(int(*w), int(*h));
    sized = true;
  }
  // Read after the first resize, which writes its own size into these two options. With width 300
  // and height 400 just applied they read 300 and 400, the mask already matches, and the second
  // resize is skipped.
  auto cw = optionNumber(o, "contentWidth");
  auto ch = optionNumber(o, "contentHeight");
  if (cw && ch && (mask_->width() != *cw || mask_->height() != *ch)) {
    reSize(int(*cw), int(*ch));
    sized = true;
  }
  // reSize has already run this step. The mask must have its size before getContentRect, which
  // takes the view from it.
  if (!sized) indicatorAndMaskStep();
  getContentRect();
  // A pane whose content is empty takes no presses.
  if (c) setListening(c->numChildren() > 0);
  useContentRectSetBar();
}

void ScrollPaneContentSkin::reSize(int width, int height) {
  if (!vars()) return;
  auto& g = bg_->graphics();
  g.clear();
  // All but invisible, yet it makes the whole pane take presses.
  g.beginFill(0xFFFFFF, 0.001);
  g.drawRect(0, 0, width, height);
  g.endFill();
  vars()->set("contentWidth", width);
  vars()->set("contentHeight", height);
  indicatorAndMaskStep();
}

// Shows or removes each bar by its option and sizes the mask to the background, whose drawn size
// decides the view. getContentRect may still take off a bar whose axis is on, when the content
// fits.
void ScrollPaneContentSkin::indicatorAndMaskStep() {
  if (!vars()) return;
  for (auto [bar, key] : {std::pair{vBar_, "hasVertical"}, std::pair{hBar_, "hasLevel"}}) {
    // On top, as adding puts it; one already there stays as it is drawn.
    if (axisOn(key)) {
      if (bar->parent().get() != this || getChildIndex(bar) != numChildren() - 1) addChild(bar);
    } else if (bar->parent().get() == this) {
      removeChild(bar);
    }
  }
  const int width = int(bg_->width());
  const int height = int(bg_->height());
  vars()->set("contentWidth", width);
  vars()->set("contentHeight", height);
  // Drawn again only at a new size: a mask drawn anew has the whole content drawn anew.
  if (mask_->width() != width || mask_->height() != height) {
    auto& g = mask_->graphics();
    g.clear();
    g.beginFill(0xFFFFFF, 1);
    g.drawRect(0, 0, width, height);
    g.endFill();
  }
  if (auto c = content()) c->setMask(mask_);
}

// Works from the mask's size and the content's children as they are now, so it has to run again
// after either changes.
void ScrollPaneContentSkin::getContentRect() {
  auto c = content();
  if (!vars() || !c) return;
  const rt::Object* o = vars().get();
  // A locked rectangle replaces measuring altogether; the start options are then not read.
  if (auto lock = rectangleOf(o->get("lockContentRect"))) {
    contentRect_ = *lock;
  } else if (c->numChildren() > 0) {
    // Bounds in the content's own space do not depend on where it stands, so it need not move to measure.
    const rt::Rectangle b = c->getBounds(c.get());
    contentRect_ = {std::floor(b.x), std::floor(b.y), std::ceil(c->width()), std::ceil(c->height())};
    if (auto s = optionNumber(o, "contentStartX")) {
      contentRect_.width += *s + contentRect_.x;
      contentRect_.x = *s;
    }
    if (auto s = optionNumber(o, "contentStartY")) {
      contentRect_.height += *s + contentRect_.y;
      contentRect_.y = *s;
    }
  } else {
    contentRect_ = {};
    if (c->x() != 0) c->setX(0);
    if (c->y() != 0) c->setY(0);
  }
  const bool smallStays = !optionFlag(o, "smallContentCanMove", true);
  // Gives the positions the content may take. A view of 400 on content 1000 high starting at 0
  // gives -600 to 0: at 0 the top shows, at -600 the last 400. Content that fits, or an axis
  // switched off, gets a single position.
  auto range = [&](bool on, double view, double start, double size) -> Range {
    if (!on || (view >= size && smallStays)) return {start, start};
    if (size <= view) return {-start, -start};
    return {view - size - start, -start};
  };
  const double viewW = mask_->width();
  const double viewH = mask_->height();
  const bool vertical = axisOn("hasVertical");
  const bool level = axisOn("hasLevel");
  const Range rx = range(level, viewW, contentRect_.x, contentRect_.width);
  const Range ry = range(vertical, viewH, contentRect_.y, contentRect_.height);
  // Kept as origin and extent. An extent of 0 makes onDragFrame leave that axis alone.
  dragRect_ = {rx.lo, ry.lo, rx.hi - rx.lo, ry.hi - ry.lo};
  // Pulls the content back when its range has shrunk. Scrolled to y = -600 and now only 700 high
  // in a view of 400, it moves to -300.
  if (double x = clampInto(c->x(), rx.lo, rx.hi); x != c->x()) c->setX(x);
  if (double y = clampInto(c->y(), ry.lo, ry.hi); y != c->y()) c->setY(y);

  if (vertical && contentRect_.height > viewH) {
    // The bar takes the same share of the view as the view takes of the content: 400 of 1000 gives
    // a length of 160. The minimum keeps a bar for very long content visible.
    const double length = std::max<double>(kBarMinLength, std::floor(viewH / contentRect_.height * viewH));
    drawBar(vBar_, kSkinWidth, length, 0.2);
    vBar_->setX(viewW - kSkinWidth);
    vBar_->setY(mask_->y());
    if (vBar_->parent().get() != this) addChild(vBar_);
  } else if (vBar_->parent().get() == this) {
    removeChild(vBar_);
  }
  if (level && contentRect_.width > viewW) {
    const double length = std::max<double>(kBarMinLength, std::floor(viewW / contentRect_.width * viewW));
    // Laid out like the vertical one, drawn fully transparent.
    drawBar(hBar_, length, kSkinWidth, 0);
    hBar_->setX(0);
    hBar_->setY(viewH - kSkinWidth);
    if (hBar_->parent().get() != this) addChild(hBar_);
  } else if (hBar_->parent().get() == this) {
    removeChild(hBar_);
  }
}

void ScrollPaneContentSkin::drawBar(const std::shared_ptr<rt::Shape>& bar, double width, double height,
                                    double alpha) {
  // Each bar is drawn in its one alpha: at the size it has it stands as drawn.
  if (bar->width() == width && bar->height() == height) return;
  auto& g = bar->graphics();
  g.clear();
  g.beginFill(0xFFFFFF, alpha);
  g.drawRoundRect(0, 0, width, height, 3, 3);
  g.endFill();
}

void ScrollPaneContentSkin::useContentRectSetBar() {
  auto c = content();
  if (!c) return;
  const double viewW = mask_->width();
  const double viewH = mask_->height();
  // A detached indicator means the content fits, so C - V below is never 0.
  if (vBar_->parent().get() == this && contentRect_.height > viewH) {
    const double length = vBar_->height();
    // Maps the scrolled share onto the track the bar has left. With content 1000, view 400 and bar
    // 160, y = -300 is 300 / 600 of the way, so the bar stands at half of 240, which is 120.
    const double y = std::floor((-contentRect_.y - c->y()) / (contentRect_.height - viewH) * (viewH - length) +
                                mask_->y());
    // During a rubber band the content is past its range and the share falls below 0 or above 1;
    // the clamp keeps the bar inside the view.
    vBar_->setY(clampInto(y, mask_->y(), mask_->y() + viewH - length));
  }
  if (hBar_->parent().get() == this && contentRect_.width > viewW) {
    const double length = hBar_->width();
    const double x = std::floor((-contentRect_.x - c->x()) / (contentRect_.width - viewW) * (viewW - length) +
                                mask_->x());
    hBar_->setX(clampInto(x, mask_->x(), mask_->x() + viewW - length));
  }
}

void ScrollPaneContentSkin::setListening(bool on) {
  // Repeated reloads come through here, so the listener is added or removed only when the state
  // changes.
  if (on == listening_) return;
  listening_ = on;
  if (on) addEventListener(rt::MouseEvent::MOUSE_DOWN, press_);
  else removeEventListener(rt::MouseEvent::MOUSE_DOWN, press_);
}

// ---- touches ----

void ScrollPaneContentSkin::stopRunning() {
  // Stops the drag, the sampler, the bar updates and both eases. The press record and the
  // listeners are left to the caller.
  auto& events = frame::g::event();
  events.removeFPSEnterFrame(kSampleRate, sampler_);
  events.removeEnterFrame(dragFrame_);
  events.removeEnterFrame(barFrame_);
  events.removeEnterFrame(easeX_);
  events.removeEnterFrame(easeY_);
}

// A listener is registered per phase, so removal has to name both phases just as adding does.
void ScrollPaneContentSkin::listenForClick(bool on) {
  for (bool capture : {true, false}) {
    if (on) addEventListener(rt::MouseEvent::CLICK, click_, capture);
    else removeEventListener(rt::MouseEvent::CLICK, click_, capture);
  }
}

void ScrollPaneContentSkin::removeRootListeners() {
  // Uses the display that was listened to, held weakly, because root() may return another one by
  // now.
  if (auto r = rootListened_.lock()) {
    r->removeEventListener(rt::MouseEvent::MOUSE_UP, release_);
    r->removeEventListener(rt::MouseEvent::ROLL_OUT, release_);
    r->removeEventListener(rt::MouseEvent::MOUSE_MOVE, move_);
  }
  rootListened_.reset();
}

void ScrollPaneContentSkin::onPress() {
  auto c = content();
  if (!vars() || !c) return;
  dragMoveLength_ = 0;
  pressTime_ = frame::g::time().getTime();
  // A flick of an earlier release ends where the content stands.
  stopRunning();

  const rt::Point p = pointer();
  // These two positions are the fixed base of the drag. Each frame computes from them and not from
  // the previous frame, so rounding does not add up.
  pressContent_ = {std::trunc(c->x()), std::trunc(c->y())};
  pressPointer_ = truncated(p);
  lastFrame_ = p;
  sample_ = truncated(p);
  tracked_ = true;

  auto& events = frame::g::event();
  events.addEnterFrame(dragFrame_).release();
  events.addFPSEnterFrame(kSampleRate, sampler_).release();
  // Capture phase: the pane sees the click before any child and can stop it after a drag. A press where a
  // row draws nothing lands on the pane's own ground, which hears its click at target, never in capture.
  if (!clickListening_) {
    listenForClick(true);
    clickListening_ = true;
  }
  if (auto r = root()) {
    removeRootListeners();
    r->addEventListener(rt::MouseEvent::MOUSE_UP, release_);
    r->addEventListener(rt::MouseEvent::ROLL_OUT, release_);
    // Every move counts towards the travel, not only where the pointer stands at each frame: a drag made
    // between two frames is no tap.
    r->addEventListener(rt::MouseEvent::MOUSE_MOVE, move_);
    rootListened_ = r;
  }
  events.addEnterFrame(barFrame_).release();
  // Reported last, when the record and callbacks are in place, so a listener that calls dragStop
  // ends this very press.
  if (auto owner = pane()) owner->mouseDown(toContent(p));
}

void ScrollPaneContentSkin::onDragFrame() {
  auto c = content();
  if (!tracked_ || !vars() || !c) return;
  const rt::Point q = truncated(pointer());
  const bool hard = optionTrue("notDragOut");
  auto follow = [&](double atPress, double pointerNow, double pointerAtPress, double lo, double hi) {
    // Where the content would stand if it followed the pointer exactly. Past an end only 0.3 of
    // the overshoot counts: with the upper end at 0, a position of 100 becomes 30. With notDragOut
    // set it stops at the end.
    double p = std::floor(atPress + pointerNow - pointerAtPress);
    if (hard) return clampInto(p, lo, hi);
    if (p > hi) p = std::floor(hi + (p - hi) * kRubberBand);
    else if (p < lo) p = std::floor(lo + (p - lo) * kRubberBand);
    return p;
  };
  if (dragRect_.width > 0) {
    const double x = follow(pressContent_.x, q.x, pressPointer_.x, dragRect_.x, dragRect_.right());
    if (x != c->x()) c->setX(x);
  }
  if (dragRect_.height > 0) {
    const double y = follow(pressContent_.y, q.y, pressPointer_.y, dragRect_.y, dragRect_.bottom());
    if (y != c->y()) c->setY(y);
  }
  auto owner = pane();
  // The content follows from the first movement, but a long press is looked for only while the
  // travel up to this frame has not made the press a drag.
  if (dragMoveLength_ <= kMouseDragKillLen) {
    travel(q);
    if (owner && owner->pointMouseDown() && owner->pointOffTime() > 0 &&
        frame::g::time().getTime() - pressTime_ >= owner->pointOffTime()) {
      longPress();
      return;
    }
  } else if (owner && owner->fast_DownEvent) {
    // The press has become a drag, so the pane gets its release now. mouseUP clears
    // fast_DownEvent, which keeps this from repeating on later frames and in onRelease.
    owner->mouseUP(toContent(q));
  }
  lastFrame_ = q;
}

// Adds up path length, not distance from the start: 30 to the right and 20 back make 50, a drag,
// though the pointer is only 10 away. Moves and frames share lastFrame_, so no stretch is counted
// twice.
void ScrollPaneContentSkin::travel(rt::Point q) {
  if (dragMoveLength_ <= kMouseDragKillLen) {
    const rt::Point last = lastFrame_.value_or(q);
    dragMoveLength_ += int(std::hypot(q.x - last.x, q.y - last.y));
  }
  lastFrame_ = q;
}

void ScrollPaneContentSkin::onMove() {
  if (tracked_) travel(truncated(pointer()));
}

void ScrollPaneContentSkin::onSample() {
  // Overwritten 8 times a second, so on release it holds the pointer from a short while before;
  // the difference is the flick.
  if (tracked_) sample_ = truncated(pointer());
}

void ScrollPaneContentSkin::onRelease() {
  // The way to the release point counts too, however soon after the last frame it comes.
  if (tracked_) travel(truncated(pointer()));
  removeRootListeners();
  stopRunning();
  auto c = content();
  if (tracked_ && sample_ && vars() && c) {
    const rt::Point m = pointer();
    const rt::Point s = *sample_;
    auto target = [&](double position, double moved, double lo, double hi) {
      // A flick from y = -100 that moved -20 since the sample aims at -100 + 6 * -20 = -220. A
      // movement of 5 or less keeps the position, but the clamp still applies, so content
      // stretched past an end eases back to it.
      const double t = std::abs(moved) > kMinMoveLength ? roundHalfUp(position + kDragMoveSpeed * moved) : position;
      return clampInto(t, lo, hi);
    };
    const double tx = target(c->x(), m.x - s.x, dragRect_.x, dragRect_.right());
    vars()->set("contentX", tx);
    if (tx != c->x()) {
      // Registered before the first step, since that step may already arrive and remove the
      // callback again.
      frame::g::event().addEnterFrame(easeX_).release();
      easeStep(false);
    }
    const double ty = target(c->y(), m.y - s.y, dragRect_.y, dragRect_.bottom());
    vars()->set("contentY", ty);
    if (ty != c->y()) {
      frame::g::event().addEnterFrame(easeY_).release();
      easeStep(true);
    }
    // Without a sample a further release starts no second flick from this press.
    sample_.reset();
  }
  // The press stays tracked until the click, so that the click can still be told from a drag.
  if (auto owner = pane(); owner && owner->fast_DownEvent) owner->mouseUP(toContent(truncated(pointer())));
}

// Moves one axis a step towards the target that onRelease stored in the options, and unregisters
// its own callback on arrival or when content or options are gone.
void ScrollPaneContentSkin::easeStep(bool vertical) {
  const rt::Function& self = vertical ? easeY_ : easeX_;
  auto c = content();
  if (!c || !vars()) {
    frame::g::event().removeEnterFrame(self);
    return;
  }
  const double position = vertical ? c->y() : c->x();
  const double target = vars()->get(vertical ? "contentY" : "contentX").toNumber();
  // From -100 to -220 the first step is -24, the next from -124 is -19, so the motion slows down.
  // With 2 left the step rounds to 0, and the content is put straight on the target instead of
  // stalling short of it.
  const double step = roundHalfUp((target - position) / kEasingSpeed);
  const double moved = position + step;
  const bool goesOn = roundHalfUp(moved) != target && step != 0;
  const double now = goesOn ? moved : target;
  if (vertical) c->setY(now);
  else c->setX(now);
  // onRelease has removed the per-frame bar update, so the ease moves the bars itself.
  useContentRectSetBar();
  if (goesOn) return;
  frame::g::event().removeEnterFrame(barFrame_);
  frame::g::event().removeEnterFrame(self);
}

void ScrollPaneContentSkin::onClick(rt::Event* event) {
  if (clickListening_) {
    // Both listeners go at the first click heard; the next press adds them again.
    listenForClick(false);
    clickListening_ = false;
  }
  removeRootListeners();
  // A long press or dragStop has already ended this press, so the click makes no tap.
  if (!tracked_) return;
  if (dragMoveLength_ > kMouseDragKillLen) {
    // A drag: no child of the pane (no button inside a row) gets the click.
    if (event) event->stopPropagation();
  } else if (auto owner = pane()) {
    owner->mouseClick(toContent(pointer()));
  }
  // Cleared only now, so isDroging still answers true between the release and the click of a drag.
  dragMoveLength_ = 0;
  tracked_ = false;
}

void ScrollPaneContentSkin::longPress() {
  // Ends the press before the pane hears of it: the root listeners go as well, and the click that
  // follows finds tracked_ cleared.
  tracked_ = false;
  dragMoveLength_ = 0;
  auto& events = frame::g::event();
  events.removeFPSEnterFrame(kSampleRate, sampler_);
  events.removeEnterFrame(dragFrame_);
  events.removeEnterFrame(barFrame_);
  removeRootListeners();
  if (auto owner = pane()) owner->mouseDownOver(toContent(pointer()));
}

// Ends press and flick at once and leaves the content where it stands, without easing it back. The
// click listeners stay; a click that still comes removes them and does nothing more.
void ScrollPaneContentSkin::dragStop() {
  removeRootListeners();
  stopRunning();
  tracked_ = false;
  lastFrame_.reset();
  sample_.reset();
  dragMoveLength_ = 0;
}

void ScrollPaneContentSkin::destroy() {
  // A second call does nothing. The click listeners are removed here because dragStop leaves them
  // on.
  if (isDestroyed()) return;
  setListening(false);
  if (clickListening_) {
    listenForClick(false);
    clickListening_ = false;
  }
  dragStop();
  SkinSprite::destroy();
}

}  // namespace ui

/*
 * Turns pointer, key and text input and the loop's frame phases into events on the display tree.
 * Mouse down, move and up first store the position, move any dragged sprite and refresh the hover
 * target, then hit-test again, because listeners may have changed the tree in between. Focus,
 * hover, press, click and drag targets are weak references, so the stage keeps none of them alive
 * and has to lock them before use. Listeners run inside these calls and may call back into the
 * stage, so state is updated before the event that announces it.
 */
#include "engine/display/Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/app/FrameLoop.h"
#include "engine/base/RuntimeLog.h"
#include "engine/display/FocusEvent.h"
#include "engine/display/SoftKeyboardEvent.h"
#include "engine/display/KeyboardEvent.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextEvent.h"
#include "engine/display/internal/Broadcast.h"

namespace rt {
namespace {

// Two clicks this close together (loop clock) on the same object make a double click.
constexpr double kDoubleClickMs = 500;

// Weak, so this record does not keep a stage alive. create() overwrites it and isPrimary() reads
// it.
std::weak_ptr<Stage>& newestStage() {
  static std::weak_ptr<Stage> stage;
  return stage;
}

std::shared_ptr<InteractiveObject> asInteractive(const std::shared_ptr<DisplayObject>& o) {
  return o && o->is<InteractiveObject>() ? std::static_pointer_cast<InteractiveObject>(o) : nullptr;
}

// Takes the point twice: `p` in the object's content space for the scroll rectangle, and the stage
// point for the mask, which has its own place in the tree and so needs its own conversion.
bool passesClip(const DisplayObject& object, const Point& p, const Point& stagePoint) {
  if (object.scrollRect() && !object.scrollRect()->containsPoint(p)) return false;
  const auto& mask = object.mask();
  if (mask && !mask->hitsShape(mask->globalToLocal(stagePoint), stagePoint, false)) return false;
  return true;
}

// The topmost pointer target among `container`'s children and own content; null when nothing takes it.
std::shared_ptr<InteractiveObject> findTarget(const std::shared_ptr<DisplayObjectContainer>& container,
                                              const Point& p, const Point& stagePoint) {
  const auto& children = container->children();
  // Back to front through the list, since later children are drawn over earlier ones and the first
  // hit wins.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const std::shared_ptr<DisplayObject>& child = *it;
    if (!child->visible() || child->isMask()) continue;
    // `p` is in the container's content space; the inverse matrix takes it one level down, and the
    // recursion repeats this for each level.
    const Point cp = child->contentMatrix().inverted().transformPoint(p);
    if (!passesClip(*child, cp, stagePoint)) continue;
    auto interactive = asInteractive(child);
    if (child->is<Sprite>()) {
      const auto& area = static_cast<const Sprite&>(*child).hitArea();
      if (area) {
        // A hit area decides alone: on a miss the sprite's drawing and children are not tried, and
        // the search goes on with the sibling below.
        if (interactive->mouseEnabled() && area->hitsShape(area->globalToLocal(stagePoint), stagePoint, false))
          return interactive;
        continue;
      }
    }
    if (child->is<DisplayObjectContainer>()) {
      auto sub = std::static_pointer_cast<DisplayObjectContainer>(child);
      if (!sub->mouseChildren()) {
        // With mouseChildren off, the container answers for its whole subtree and no descendant
        // can become the target.
        if (sub->mouseEnabled() && sub->hitsShape(cp, stagePoint, true)) return sub;
        continue;
      }
      if (auto target = findTarget(sub, cp, stagePoint)) return target;
      // Tried only after the children, because the container's own drawing lies beneath them.
      if (sub->mouseEnabled() && sub->contentHitTest(cp, true)) return sub;
      continue;
    }
    if (interactive) {
      if (interactive->mouseEnabled() && child->hitsShape(cp, stagePoint, true)) return interactive;
      continue;
    }
    // Shapes and bitmaps are not targets themselves: their container takes the press.
    if (container->mouseEnabled() && child->hitsShape(cp, stagePoint, true)) return container;
  }
  return nullptr;
}

// `object` and its ancestors, innermost first.
std::vector<std::shared_ptr<InteractiveObject>> chainOf(const std::shared_ptr<InteractiveObject>& object) {
  std::vector<std::shared_ptr<InteractiveObject>> chain;
  if (!object) return chain;
  chain.push_back(object);
  for (auto p = object->parent(); p; p = p->parent()) chain.push_back(p);
  return chain;
}

void broadcast(std::string_view type, const Stage* onlyStage, bool includeOffStage) {
  // The stage is read just before each dispatch, so an object that an earlier listener moved or
  // removed is judged by where it is now. Every object gets an event of its own.
  for (const auto& object : internal::broadcastSnapshot(type)) {
    auto stage = object->stage();
    if (stage.get() == onlyStage || (includeOffStage && !stage)) object->dispatchEvent(Event::create(type));
  }
}

}  // namespace

std::shared_ptr<Stage> Stage::create(FrameLoop& loop, double stageWidth, double stageHeight) {
  std::shared_ptr<Stage> stage(new Stage(stageWidth, stageHeight));
  newestStage() = stage;
  // Set before the subscriptions, since frameRate(), setFrameRate() and click timing dereference
  // loop_ without a check.
  stage->loop_ = &loop;
  // The callbacks capture a weak pointer: the stage holds the subscriptions, so a strong capture
  // could keep it alive through its own callbacks.
  std::weak_ptr<Stage> weak = stage;
  stage->inputPhase_ = loop.onPhase(FramePhase::Input, [weak] {
    if (auto s = weak.lock()) s->updateHover();
  });
  stage->enterFramePhase_ = loop.onPhase(FramePhase::EnterFrame, [weak] {
    if (auto s = weak.lock()) s->runEnterFrame();
  });
  stage->exitFramePhase_ = loop.onPhase(FramePhase::ExitFrame, [weak] {
    if (auto s = weak.lock()) s->runExitFrame();
  });
  stage->renderPhase_ = loop.onPhase(FramePhase::Render, [weak] {
    if (auto s = weak.lock()) s->runRender();
  });
  return stage;
}

// std::max with 0.0 first turns a negative size into 0, and NaN too, because a comparison with NaN
// is false.
Stage::Stage(double width, double height) : stageWidth_(std::max(0.0, width)), stageHeight_(std::max(0.0, height)) {
  setTabEnabled(false);
}

Stage::~Stage() = default;

void Stage::setStageSize(double width, double height) {
  // Written as a negated >= so that NaN is refused along with negative sizes; zero is accepted.
  if (!(width >= 0) || !(height >= 0)) {
    logWarning("Stage.setStageSize: size {} x {} is not valid", width, height);
    return;
  }
  if (width == stageWidth_ && height == stageHeight_) return;
  stageWidth_ = width;
  stageHeight_ = height;
  markChanged();
  // Sent after both fields are stored, so a RESIZE listener reads the new size.
  dispatchEvent(Event::create(Event::RESIZE));
}

double Stage::frameRate() const {
  return loop_->frameRate();
}

void Stage::setFrameRate(double framesPerSecond) {
  if (!(framesPerSecond > 0) || !std::isfinite(framesPerSecond)) {
    logWarning("Stage.frameRate: {} is not a valid rate", framesPerSecond);
    return;
  }
  // Extreme but finite rates are limited rather than refused: 5000 becomes 1000 and 0.001 becomes
  // 0.01.
  loop_->setFrameRate(std::clamp(framesPerSecond, 0.01, 1000.0));
}

void Stage::setQuality(std::string_view quality) {
  std::string q(quality);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, which a plain char can hold.
  std::transform(q.begin(), q.end(), q.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (q == quality_) return;
  quality_ = std::move(q);
  markChanged();
}

void Stage::setColor(uint32_t rgb) {
  // The top byte is dropped before comparing, so 0xFF112233 over a current 0x112233 is no change.
  rgb &= 0xFFFFFF;
  if (rgb == color_) return;
  color_ = rgb;
  markChanged();
}

std::shared_ptr<InteractiveObject> Stage::focus() const {
  auto f = focus_.lock();
  // focus_ itself is left alone, so an object that comes back to this stage has the focus again
  // unless it was moved meanwhile.
  if (f && f->stage().get() != this) return nullptr;
  return f;
}

void Stage::setFocus(const std::shared_ptr<InteractiveObject>& object) {
  auto old = focus();
  if (object && object->stage().get() != this) {
    logWarning("Stage.focus: the object is not on this stage");
    return;
  }
  if (old == object) {
    // Not redundant when both are null: focus_ may still refer to an object that left the stage,
    // and this forgets it.
    focus_ = object;
    return;
  }
  // Moved before the notices: a FOCUS_OUT handler that takes the focused branch off and back (a window
  // raised over it) would otherwise move the focus again from inside its own notice, without end.
  focus_ = object;
  if (old) old->dispatchEvent(FocusEvent::create(FocusEvent::FOCUS_OUT, true, false, object));
  // A FOCUS_OUT listener may have moved the focus elsewhere; then `object` gets no FOCUS_IN.
  if (object && focus_.lock() == object)
    object->dispatchEvent(FocusEvent::create(FocusEvent::FOCUS_IN, true, false, old));
}

bool Stage::focusWantsTextInput() const {
  auto f = focus();
  return f && f->wantsTextInput();
}

void Stage::setSoftKeyboardShown(bool shown) {
  if (shown == softKeyboardShown_) return;
  softKeyboardShown_ = shown;
  if (shown) {
    auto target = focus();
    // Remembered because the focus can move while the keyboard is up, and the deactivate notice
    // belongs to the object that got the activate one.
    softKeyboardTarget_ = target;
    if (target) target->dispatchEvent(SoftKeyboardEvent::create(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE));
    return;
  }
  auto target = softKeyboardTarget_.lock();
  softKeyboardTarget_.reset();
  if (target && target->stage().get() == this)
    target->dispatchEvent(SoftKeyboardEvent::create(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE));
}

std::shared_ptr<InteractiveObject> Stage::mouseTargetAt(double x, double y) {
  const Point stagePoint(x, y);
  auto self = std::static_pointer_cast<Stage>(this->self());
  if (auto target = findTarget(self, stagePoint, stagePoint)) return target;
  // The search covers the stage's descendants only, so the stage is the fallback and the result is
  // not null, even for points outside the stage size.
  return self;
}

void Stage::sendMouse(const std::shared_ptr<InteractiveObject>& target, std::string_view type, bool bubbles,
                      const std::shared_ptr<InteractiveObject>& related, int delta) {
  if (!target) return;
  // Converted anew for each target, so the local point is right even if an earlier listener moved
  // something.
  const Point local = target->globalToLocal({mouseX_, mouseY_});
  auto event = MouseEvent::create(type, bubbles, false, local.x, local.y, related, delta, buttonDown_);
  event->setStagePoint(mouseX_, mouseY_);
  target->dispatchEvent(event);
}

void Stage::movePointer(double x, double y) {
  mouseX_ = x;
  mouseY_ = y;
  pointerSeen_ = true;
  // The drag goes first so that the hover test sees the sprite in its new place.
  updateDrag();
  updateHover();
}

void Stage::updateHover() {
  // Until the first pointer call, (0, 0) is only a default and must not cause hover events.
  if (!pointerSeen_) return;
  auto now = mouseTargetAt(mouseX_, mouseY_);
  auto old = over_.lock();
  if (old == now) return;
  // Stored before any event, so a listener that causes another hover update compares with the new
  // target and does not repeat this change.
  over_ = now;
  // Both chains are fixed before the first event, so reparenting in a listener does not alter who
  // is notified. From button A to button B in the same panel, the chains are A, panel, stage and
  // B, panel, stage: A gets ROLL_OUT, B gets ROLL_OVER, and the panel gets neither.
  const auto oldChain = chainOf(old);
  const auto newChain = chainOf(now);
  auto inNew = [&](const std::shared_ptr<InteractiveObject>& o) {
    return std::find(newChain.begin(), newChain.end(), o) != newChain.end();
  };
  auto inOld = [&](const std::shared_ptr<InteractiveObject>& o) {
    return std::find(oldChain.begin(), oldChain.end(), o) != oldChain.end();
  };
  if (old) sendMouse(old, MouseEvent::MOUSE_OUT, true, now);
  for (const auto& o : oldChain) {
    // The first shared ancestor ends the walk, as everything above it is shared too.
    if (inNew(o)) break;
    sendMouse(o, MouseEvent::ROLL_OUT, false, now);
  }
  std::vector<std::shared_ptr<InteractiveObject>> entered;
  for (const auto& o : newChain) {
    if (inOld(o)) break;
    entered.push_back(o);
  }
  for (auto it = entered.rbegin(); it != entered.rend(); ++it) sendMouse(*it, MouseEvent::ROLL_OVER, false, old);
  if (now) sendMouse(now, MouseEvent::MOUSE_OVER, true, old);
}

void Stage::injectMouseDown(double x, double y) {
  movePointer(x, y);
  buttonDown_ = true;
  auto target = mouseTargetAt(x, y);

  // Focus moves to the innermost focusable object pressed, or away when there is none.
  std::shared_ptr<InteractiveObject> newFocus;
  // The stage is left out, so pressing empty space leaves newFocus null and clears the focus.
  for (const auto& o : chainOf(target))
    if (o.get() != this && o->isFocusable()) {
      newFocus = o;
      break;
    }
  auto oldFocus = focus();
  if (newFocus != oldFocus) {
    // The old focus can veto the change by cancelling MOUSE_FOCUS_CHANGE; with no old focus nobody
    // is asked.
    bool allowed = true;
    if (oldFocus)
      allowed = oldFocus->dispatchEvent(FocusEvent::create(FocusEvent::MOUSE_FOCUS_CHANGE, true, true, newFocus));
    if (allowed) setFocus(newFocus);
  }

  // Kept for injectMouseUp, which compares it with the release target to choose between a click
  // and RELEASE_OUTSIDE.
  pressed_ = target;
  sendMouse(target, MouseEvent::MOUSE_DOWN, true);
}

void Stage::injectMouseMove(double x, double y) {
  movePointer(x, y);
  sendMouse(mouseTargetAt(x, y), MouseEvent::MOUSE_MOVE, true);
}

void Stage::injectMouseUp(double x, double y) {
  // Runs while buttonDown_ is still true, so the last drag step and its hover events report a
  // pressed button, while MOUSE_UP reports a released one.
  movePointer(x, y);
  buttonDown_ = false;
  auto target = mouseTargetAt(x, y);
  auto pressed = pressed_.lock();
  pressed_.reset();
  sendMouse(target, MouseEvent::MOUSE_UP, true);
  // Null when there was no press or the pressed object is gone; then neither a click nor
  // RELEASE_OUTSIDE follows.
  if (!pressed) return;
  if (pressed != target) {
    sendMouse(pressed, MouseEvent::RELEASE_OUTSIDE, true);
    return;
  }
  const double now = loop_->now();
  if (target->doubleClickEnabled() && lastClick_.lock() == target && now - lastClickTime_ <= kDoubleClickMs) {
    // Forgetting the click keeps a third one from pairing with the second: clicks at 0, 200 and
    // 400 ms give CLICK, DOUBLE_CLICK, CLICK.
    lastClick_.reset();
    sendMouse(target, MouseEvent::DOUBLE_CLICK, true);
    return;
  }
  lastClick_ = target;
  lastClickTime_ = now;
  sendMouse(target, MouseEvent::CLICK, true);
}

void Stage::injectWheel(int delta) { sendMouse(mouseTargetAt(mouseX_, mouseY_), MouseEvent::MOUSE_WHEEL, true, nullptr, delta); }

std::shared_ptr<DisplayObject> Stage::focusTarget() const {
  if (auto f = focus()) return f;
  return self();
}

void Stage::injectKeyDown(uint32_t keyCode, uint32_t charCode) {
  auto target = focusTarget();
  auto event = KeyboardEvent::create(KeyboardEvent::KEY_DOWN, true, true, charCode, keyCode);
  const bool allowed = target->dispatchEvent(event);
  // The built-in key handling runs after the listeners and only if none cancelled the event.
  if (allowed && target->is<InteractiveObject>()) static_cast<InteractiveObject&>(*target).keyDownDefault(*event);
}

void Stage::injectKeyUp(uint32_t keyCode, uint32_t charCode) {
  focusTarget()->dispatchEvent(KeyboardEvent::create(KeyboardEvent::KEY_UP, true, false, charCode, keyCode));
}

void Stage::injectTextInput(std::string_view text) {
  auto f = focus();
  if (!f || text.empty()) return;
  auto event = TextEvent::create(TextEvent::TEXT_INPUT, true, true, text);
  // Cancelling TEXT_INPUT keeps the text from reaching the focused object's default handling.
  if (f->dispatchEvent(event)) f->textInputDefault(*event);
}

void Stage::beginDrag(const std::shared_ptr<Sprite>& sprite, bool lockCenter, std::optional<Rectangle> bounds) {
  if (!sprite) return;
  // Replaces any drag in progress. The offset starts at zero, which is what lockCenter needs.
  drag_ = Drag{sprite, {}, bounds};
  if (!lockCenter) {
    auto parent = sprite->parent();
    const Point pointer = parent ? parent->globalToLocal({mouseX_, mouseY_}) : Point(mouseX_, mouseY_);
    // The offset is in parent coordinates: with the pointer at (100, 50) and the sprite at (90,
    // 45) it is (-10, -5), so a pointer at (120, 60) later puts the sprite at (110, 55).
    drag_.offset = {sprite->x() - pointer.x, sprite->y() - pointer.y};
  }
  updateDrag();
}

void Stage::endDrag(const Sprite* /*sprite*/) { drag_ = Drag(); }

void Stage::updateDrag() {
  auto sprite = drag_.sprite.lock();
  if (!sprite) return;
  auto parent = sprite->parent();
  const Point pointer = parent ? parent->globalToLocal({mouseX_, mouseY_}) : Point(mouseX_, mouseY_);
  double x = pointer.x + drag_.offset.x;
  double y = pointer.y + drag_.offset.y;
  if (drag_.bounds) {
    // std::clamp requires low <= high, so a negative width is collapsed onto the left edge: left
    // 10 and right 5 pin x at 10.
    x = std::clamp(x, drag_.bounds->left(), std::max(drag_.bounds->left(), drag_.bounds->right()));
    y = std::clamp(y, drag_.bounds->top(), std::max(drag_.bounds->top(), drag_.bounds->bottom()));
  }
  sprite->setX(x);
  sprite->setY(y);
}

// Just one stage can answer true, so off-stage objects get each broadcast once, not once per
// stage.
bool Stage::isPrimary() const { return newestStage().lock().get() == this; }

namespace {

// The enter-frame walk's lists, kept between frames so a frame costs no allocation for them; a walk inside a
// walk (a nested stage's) takes its own. They hold nothing between walks.
struct EnterFrameLists {
  std::vector<std::shared_ptr<DisplayObject>> all;
  std::vector<std::shared_ptr<MovieClip>> due;
  int depth = 0;
};
EnterFrameLists& keptEnterFrameLists() {
  static EnterFrameLists lists;
  return lists;
}

}  // namespace

void Stage::runEnterFrame() {
  // Playheads move first, so ENTER_FRAME listeners see the new frame.
  EnterFrameLists& kept = keptEnterFrameLists();
  EnterFrameLists own;
  // A nested walk must not touch the kept lists, because the outer one is still iterating over
  // them.
  EnterFrameLists& lists = kept.depth > 0 ? own : kept;
  // Released on leaving, even when a frame script throws.
  struct Walk {
    EnterFrameLists& lists;
    EnterFrameLists& kept;
    // The depth rises here and falls in the destructor, so a nested runEnterFrame sees it above
    // zero. As `walk` is declared after `own`, it is destroyed first, while the lists it clears
    // still exist.
    explicit Walk(EnterFrameLists& l, EnterFrameLists& k) : lists(l), kept(k) { ++kept.depth; }
    ~Walk() {
      lists.all.clear();
      lists.due.clear();
      --kept.depth;
    }
  } walk(lists, kept);
  auto& all = lists.all;
  auto& due = lists.due;
  // The list holds strong references, so a clip removed during the walk stays valid until its
  // turn.
  collectSubtree(all);
  for (const auto& object : all) {
    if (!object->is<MovieClip>()) continue;
    auto clip = std::static_pointer_cast<MovieClip>(object);
    if (clip->stage().get() != this) continue;  // an earlier clip's frame took it off
    if (clip->advanceTimeline()) due.push_back(std::move(clip));
  }
  // Drops those references before listeners run; the clips in `due` stay held until their scripts
  // have run.
  all.clear();
  broadcast(Event::ENTER_FRAME, this, isPrimary());
  broadcast(Event::FRAME_CONSTRUCTED, this, isPrimary());
  for (const auto& clip : due) clip->runFrameScript();
}

void Stage::runExitFrame() { broadcast(Event::EXIT_FRAME, this, isPrimary()); }

void Stage::runRender() {
  if (!invalidated_) return;
  // Cleared before the broadcast, so an invalidate() from a RENDER listener asks for another one
  // at the next render instead of being lost.
  invalidated_ = false;
  broadcast(Event::RENDER, this, false);
}

}  // namespace rt

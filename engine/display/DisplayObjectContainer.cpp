/*
 * Keeps an ordered list of children, moves them in and out with their events, and extends bounds,
 * hit tests and tree walks to them. Removed children leave a run of null slots, the gap, in
 * children_, so that a series of neighbouring removals does not shift the rest each time. Indices
 * in the interface do not count the gap; code that uses children_ by plain index or iterator
 * closes it first or allows for it. Adding and detaching run listeners that may change the tree,
 * so parents and indices are read again after each dispatch.
 */
#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>
#include <utility>

#include "engine/base/RuntimeLog.h"
#include "engine/display/Stage.h"
#include "engine/display/internal/Broadcast.h"

namespace rt {
namespace {

// Whether `object` or a descendant listens for `type`.
bool subtreeHears(const DisplayObject& object, std::string_view type) {
  if (object.hasEventListener(type)) return true;
  if (!object.is<DisplayObjectContainer>()) return false;
  for (const auto& child : static_cast<const DisplayObjectContainer&>(object).children())
    if (subtreeHears(*child, type)) return true;
  return false;
}

// Sends `type` to the child's branch. Nobody hearing it (an ancestor or a member of the branch) costs no
// event and no list: a card's numbers and movies come and go many times a round.
void dispatchToSubtree(const std::shared_ptr<DisplayObject>& child, std::string_view type, bool needStage) {
  if (!child->willTrigger(type) && !subtreeHears(*child, type)) return;
  // The list shares ownership of its objects, so listeners may take the branch apart while the
  // walk goes on.
  std::vector<std::shared_ptr<DisplayObject>> subtree;
  child->collectSubtree(subtree);
  for (const auto& object : subtree) {
    // A listener earlier in the walk may have moved this object on or off the stage.
    if ((object->stage() != nullptr) != needStage) continue;
    // Asked again for each object, since a listener on one leaf is no reason to send the event to
    // its siblings.
    if (object->willTrigger(type)) object->dispatchEvent(Event::create(type));
  }
}

void dispatchIfHeard(DisplayObject& object, std::string_view type, bool bubbles) {
  if (object.willTrigger(type)) object.dispatchEvent(Event::create(type, bubbles));
}

}  // namespace

// Children held elsewhere outlive the container. Slots in the gap are null, hence the check.
DisplayObjectContainer::~DisplayObjectContainer() {
  for (auto& child : children_)
    if (child) child->parent_.reset();
}

// Returns the index without the gap, or -1; a null child is never found, because the gap's slots
// are skipped. With slots A, null, null, D the gap starts at 1 with length 2, so D in slot 3 has
// index 1.
int DisplayObjectContainer::indexOf(const DisplayObject* child) const {
  // The child next to the gap first: that is where a run of removals looks.
  if (const size_t next = gapAt_ + gapLength_; gapLength_ > 0 && next < children_.size() && children_[next].get() == child)
    return static_cast<int>(gapAt_);
  for (size_t i = 0; i < gapAt_ && i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  for (size_t i = gapAt_ + gapLength_; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i - gapLength_);
  return -1;
}

// Const because it changes only the storage: the children, their order and their indices stay the
// same.
void DisplayObjectContainer::closeGapNow() const {
  const auto from = children_.begin() + static_cast<std::ptrdiff_t>(gapAt_);
  children_.erase(from, from + static_cast<std::ptrdiff_t>(gapLength_));
  gapAt_ = 0;
  gapLength_ = 0;
}

// Empties the slot of a valid index, and leaves the child's parent_ to the caller. The gap can
// grow only at its two ends; a removal elsewhere closes it and starts a new one. Of five children,
// removing index 1 twice empties slots 1 and 2, and removing index 0 then moves the start of the
// gap back to 0, all without shifting a child.
void DisplayObjectContainer::takeOut(size_t index) {
  size_t place = index < gapAt_ ? index : index + gapLength_;
  if (gapLength_ > 0 && place != gapAt_ + gapLength_ && place + 1 != gapAt_) {
    closeGap();
    place = index;
  }
  if (gapLength_ == 0) gapAt_ = place;
  else if (place + 1 == gapAt_) --gapAt_;
  ++gapLength_;
  children_[place].reset();
}

// Checks everything that can be refused up front before touching the tree. A child with a parent,
// this container included, is detached first with its removal events, then inserted and announced.
bool DisplayObjectContainer::addChildImpl(const std::shared_ptr<DisplayObject>& child, int index) {
  if (!child) {
    logWarning("{}.addChild: the child is null", classInfo().shortName());
    return false;
  }
  if (child.get() == this || (child->is<DisplayObjectContainer>() &&
                              static_cast<const DisplayObjectContainer&>(*child).contains(this))) {
    logWarning("{}.addChild: cannot add an object to itself or to one of its descendants", classInfo().shortName());
    return false;
  }
  if (child->is<Stage>()) {
    logWarning("{}.addChild: the stage cannot be a child", classInfo().shortName());
    return false;
  }
  // An index equal to numChildren() is allowed and appends. A child that is already here still
  // counts at this point.
  if (index < 0 || index > numChildren()) {
    logWarning("{}.addChildAt: index {} is out of range 0..{}", classInfo().shortName(), index, numChildren());
    return false;
  }
  if (auto old = child->parent()) {
    old->detach(child);
    // A removal listener may have taken the child elsewhere; it comes here all the same.
    if (auto again = child->parent()) again->detach(child);
    if (child->parent()) {
      logWarning("{}.addChild: removal listeners keep re-adding the child elsewhere", classInfo().shortName());
      return false;
    }
  }
  // The detach may have shortened this list: moving one of three children to index 3 passes the
  // check above, but only two remain, so it goes in at 2.
  index = std::min(index, numChildren());
  closeGap();
  children_.insert(children_.begin() + index, child);
  child->parent_ = std::static_pointer_cast<DisplayObjectContainer>(self());
  child->markChanged();

  dispatchIfHeard(*child, Event::ADDED, true);
  // An ADDED listener may have moved the child or taken this container off the stage, so both are
  // checked again. The result is true even then, as the child was added.
  if (child->parent().get() == this && stage()) dispatchToSubtree(child, Event::ADDED_TO_STAGE, true);
  return true;
}

// Sends the removal events while the child is still in its place, so listeners see its old parent
// and stage, and only then takes it out. The order is REMOVED, REMOVED_FROM_STAGE, loss of focus,
// removal.
void DisplayObjectContainer::detach(const std::shared_ptr<DisplayObject>& child) {
  // Holds the object alive even if a listener drops the other references to it.
  auto keep = child;
  dispatchIfHeard(*child, Event::REMOVED, true);
  if (child->parent().get() == this && stage()) dispatchToSubtree(child, Event::REMOVED_FROM_STAGE, true);
  // Focus does not stay inside a branch that leaves the stage: FOCUS_OUT arrives while it is still there.
  if (auto s = child->parent().get() == this ? stage() : nullptr) {
    auto f = s->focus();
    if (f && (f == child || (child->is<DisplayObjectContainer>() &&
                             static_cast<const DisplayObjectContainer&>(*child).contains(f.get()))))
      s->setFocus(nullptr);
  }
  // Looked up only now, because the listeners above may have reordered the list.
  const int at = indexOf(child.get());
  if (at < 0) return;  // a listener already moved it
  // A child leaving changes the tree, not the container's own drawing: the renderer redraws the child's
  // place alone.
  const uint64_t r = internal::nextRevision();
  treeRevision_ = r;
  for (auto p = parent(); p; p = p->parent()) p->treeRevision_ = r;
  if (auto owner = maskOwner_.lock()) {
    owner->treeRevision_ = r;
    for (auto p = owner->parent(); p; p = p->parent()) p->treeRevision_ = r;
  }
  takeOut(static_cast<size_t>(at));
  child->parent_.reset();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child) {
  if (!child || indexOf(child.get()) < 0) {
    logWarning("{}.removeChild: the object is not a child of this container", classInfo().shortName());
    return nullptr;
  }
  detach(child);
  return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) {
    logWarning("{}.removeChildAt: index {} is out of range 0..{}", classInfo().shortName(), index, numChildren() - 1);
    return nullptr;
  }
  auto child = getChildAt(index);
  detach(child);
  return child;
}

// Both ends are included: 0..2 removes three children. The largest int as `endIndex` stands for
// the last child, and an empty container with `beginIndex` 0 returns without a warning.
void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex) {
  if (endIndex == std::numeric_limits<int>::max()) endIndex = numChildren() - 1;
  if (numChildren() == 0 && beginIndex == 0) return;
  if (beginIndex < 0 || endIndex < beginIndex || endIndex >= numChildren()) {
    logWarning("{}.removeChildren: range {}..{} is out of range 0..{}", classInfo().shortName(), beginIndex, endIndex,
               numChildren() - 1);
    return;
  }
  // A copy, since the list changes during the loop and listeners may change it further.
  std::vector<std::shared_ptr<DisplayObject>> doomed(children().begin() + beginIndex,
                                                     children().begin() + endIndex + 1);
  // A child whose removal no listener would hear (nor moves the focus) only leaves the list here. A child
  // that is heard goes through detach, so its listeners see the list as removing one child after another
  // leaves it. Either way the children leave from the front of the range into one gap, not one shift each.
  bool quietlyRemoved = false;
  // A run of quiet removals is recorded as one change. It runs before each detach, so listeners do
  // not meet a stale revision, and once more at the end.
  auto changed = [&] {
    if (quietlyRemoved) markChanged();
    quietlyRemoved = false;
  };
  bool ancestorsHear = willTrigger(Event::REMOVED);
  std::shared_ptr<Stage> onStage = stage();
  std::shared_ptr<InteractiveObject> focus = onStage ? onStage->focus() : nullptr;
  for (const auto& child : doomed) {
    // A listener for an earlier child may already have moved this one elsewhere.
    if (child->parent().get() != this) continue;
    // REMOVED is sent to the child and bubbles up, so listeners below the child do not count for
    // it. REMOVED_FROM_STAGE goes to each object in the branch, so the whole branch is searched.
    const bool heard = ancestorsHear || child->hasEventListener(Event::REMOVED) ||
                       (onStage && subtreeHears(*child, Event::REMOVED_FROM_STAGE)) ||
                       (focus && (focus == child || (child->is<DisplayObjectContainer>() &&
                                                     static_cast<const DisplayObjectContainer&>(*child).contains(
                                                         focus.get()))));
    if (!heard) {
      const int at = indexOf(child.get());
      if (at < 0) continue;
      takeOut(static_cast<size_t>(at));
      child->parent_.reset();
      quietlyRemoved = true;
      continue;
    }
    changed();
    detach(child);
    // The listeners may have changed any of this.
    ancestorsHear = willTrigger(Event::REMOVED);
    onStage = stage();
    focus = onStage ? onStage->focus() : nullptr;
  }
  changed();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) {
    logWarning("{}.getChildAt: index {} is out of range 0..{}", classInfo().shortName(), index, numChildren() - 1);
    return nullptr;
  }
  const auto at = static_cast<size_t>(index);
  // Children from the gap onwards sit gapLength_ slots further on: with a gap of 2 at slot 1,
  // index 1 is slot 3.
  return children_[at < gapAt_ ? at : at + gapLength_];
}

// Looks at direct children only; when several share a name, the lowest index wins.
std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
  for (const auto& child : children())
    if (child->name() == name) return child;
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const std::shared_ptr<DisplayObject>& child) const {
  const int at = indexOf(child.get());
  if (at < 0) logWarning("{}.getChildIndex: the object is not a child of this container", classInfo().shortName());
  return at;
}

// `index` is the place the child ends up in: moving A to 2 in A, B, C gives B, C, A. No added or
// removed events are sent, as the parent stays the same.
void DisplayObjectContainer::setChildIndex(const std::shared_ptr<DisplayObject>& child, int index) {
  const int at = indexOf(child.get());
  if (at < 0) {
    logWarning("{}.setChildIndex: the object is not a child of this container", classInfo().shortName());
    return;
  }
  if (index < 0 || index >= numChildren()) {
    logWarning("{}.setChildIndex: index {} is out of range 0..{}", classInfo().shortName(), index, numChildren() - 1);
    return;
  }
  if (at == index) return;
  // With the gap closed, slots and indices agree, so `at` can be used directly on children_.
  closeGap();
  auto moving = children_[at];
  children_.erase(children_.begin() + at);
  children_.insert(children_.begin() + index, std::move(moving));
  markChanged();
}

void DisplayObjectContainer::swapChildren(const std::shared_ptr<DisplayObject>& a,
                                          const std::shared_ptr<DisplayObject>& b) {
  const int ia = indexOf(a.get());
  const int ib = indexOf(b.get());
  if (ia < 0 || ib < 0) {
    logWarning("{}.swapChildren: both objects must be children of this container", classInfo().shortName());
    return;
  }
  swapChildrenAt(ia, ib);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
  if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) {
    logWarning("{}.swapChildrenAt: indices {} and {} must be in 0..{}", classInfo().shortName(), a, b,
               numChildren() - 1);
    return;
  }
  if (a == b) return;
  closeGap();
  std::swap(children_[a], children_[b]);
  markChanged();
}

// Climbs from `object` to the top, so the cost is its depth, not the size of this branch. A
// container contains itself; null gives false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  for (const DisplayObject* o = object; o; o = o->parent_.lock().get())
    if (o == this) return true;
  return false;
}

Rectangle DisplayObjectContainer::boundsIn(const Matrix& toTarget, bool withStrokes) const {
  // The scroll rectangle alone sets the bounds, so children reaching beyond it add nothing.
  if (scrollRect()) return DisplayObject::boundsIn(toTarget, withStrokes);
  Rectangle r = DisplayObject::boundsIn(toTarget, withStrokes);
  // Each child gets the full mapping from its own content to the target, so the rectangles joined
  // share one space. Invisible children and masks count too.
  for (const auto& child : children()) r = r.unionWith(child->boundsIn(child->contentMatrix().then(toTarget), withStrokes));
  return r;
}

bool DisplayObjectContainer::hitsShape(const Point& p, const Point& stagePoint, bool honourVisibility) const {
  if (honourVisibility && !visible()) return false;
  if (scrollRect() && !scrollRect()->containsPoint(p)) return false;
  if (mask() && !mask()->hitsShape(mask()->globalToLocal(stagePoint), stagePoint, false)) return false;
  // The loop below uses children_ directly and would otherwise run into the gap's null slots.
  closeGap();
  // Goes from the last child to the first, since later children are drawn on top; the container's
  // own content lies beneath them all and is tested last.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    const auto& child = *it;
    if (child->isMask()) continue;
    // The point is taken one level down through the child's inverse matrix, while `stagePoint` is
    // passed on unchanged for masks deeper in the tree.
    if (child->hitsShape(child->contentMatrix().inverted().transformPoint(p), stagePoint, honourVisibility))
      return true;
  }
  return contentHitTest(p, true);
}

void DisplayObjectContainer::collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& out) {
  DisplayObject::collectSubtree(out);
  for (const auto& child : children()) child->collectSubtree(out);
}

}  // namespace rt

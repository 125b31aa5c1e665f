#pragma once
// A display object with an ordered list of children (flash.display.DisplayObjectContainer). Index 0 is
// drawn first (bottom). Adding a child that has a parent removes it from there first. Events, in the
// platform's order: REMOVED (bubbling) and then REMOVED_FROM_STAGE (to the child and each descendant)
// while the child is still in place; after insertion ADDED (bubbling) and then ADDED_TO_STAGE (child first,
// then descendants depth first) when the container is on stage. Listeners may restructure the tree: each
// step re-checks where the child is now.
//
// Bad arguments (an index out of range, a child of someone else, adding an ancestor) fail soft: one log line
// naming the call and no change; getters return null or -1.
//
// EXAMPLE:
//   auto panel = rt::Sprite::create();
//   auto icon = panel->addChild(rt::Shape::create());   // returns the child, typed
//   panel->setChildIndex(icon, 0);

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/display/InteractiveObject.h"

namespace rt {

class DisplayObjectContainer : public InteractiveObject {
  RT_CLASS(DisplayObjectContainer, InteractiveObject, "flash.display.DisplayObjectContainer")

 public:
  ~DisplayObjectContainer() override;

  int numChildren() const { return static_cast<int>(children_.size() - gapLength_); }
  const std::vector<std::shared_ptr<DisplayObject>>& children() const {
    closeGap();
    return children_;
  }

  template <typename T>
  std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
    return addChildImpl(child, numChildren()) ? child : nullptr;
  }
  template <typename T>
  std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
    return addChildImpl(child, index) ? child : nullptr;
  }
  // Creates a T and adds it on top.
  template <typename T, typename... A>
  std::shared_ptr<T> addNew(A&&... args) {
    return addChild(T::create(std::forward<A>(args)...));
  }
  // Returns the removed child, or null when `child` is not a child of this container.
  std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
  std::shared_ptr<DisplayObject> removeChildAt(int index);
  // Removes the children from `beginIndex` to `endIndex` inclusive (to the last one by default).
  void removeChildren(int beginIndex = 0, int endIndex = std::numeric_limits<int>::max());

  std::shared_ptr<DisplayObject> getChildAt(int index) const;
  // The first child with that name, or null.
  std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
  // -1 (and a log line) when `child` is not a child of this container.
  int getChildIndex(const std::shared_ptr<DisplayObject>& child) const;
  void setChildIndex(const std::shared_ptr<DisplayObject>& child, int index);
  void swapChildren(const std::shared_ptr<DisplayObject>& a, const std::shared_ptr<DisplayObject>& b);
  void swapChildrenAt(int a, int b);
  // True for this container itself and for every descendant.
  bool contains(const DisplayObject* object) const;
  bool contains(const std::shared_ptr<DisplayObject>& object) const { return contains(object.get()); }

  // Whether pointer events may target the children (false: the container takes them itself).
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }
  bool tabChildren() const { return tabChildren_; }
  void setTabChildren(bool v) { tabChildren_ = v; }

  Rectangle boundsIn(const Matrix& toTarget, bool withStrokes) const override;
  bool hitsShape(const Point& contentPoint, const Point& stagePoint, bool honourVisibility) const override;
  void collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& out) override;

 protected:
  DisplayObjectContainer() = default;

 private:
  bool addChildImpl(const std::shared_ptr<DisplayObject>& child, int index);
  // Index of `child` or -1, without logging.
  int indexOf(const DisplayObject* child) const;
  // Dispatches removal events and takes `child` out, wherever it is by then.
  void detach(const std::shared_ptr<DisplayObject>& child);
  // Takes the child out of the list, widening the gap when it stands at one of its ends.
  void takeOut(size_t place);
  void closeGap() const {
    if (gapLength_ > 0) closeGapNow();
  }
  void closeGapNow() const;

  // Places [gapAt_, gapAt_ + gapLength_) are empty: children taken out one after another next to each other
  // (removeChildren's range, from its front) leave a gap that the next use of the whole list closes in one
  // pass, instead of each shifting the rest. Counts and indexes read through it.
  mutable std::vector<std::shared_ptr<DisplayObject>> children_;
  mutable size_t gapAt_ = 0;
  mutable size_t gapLength_ = 0;
  bool mouseChildren_ = true;
  bool tabChildren_ = true;
};

}  // namespace rt

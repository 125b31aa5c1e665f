#pragma once

#include "ui/kit/SkinSprite.h"

namespace rt {
class MouseEvent;
}  // namespace rt

namespace ui {

class ScrollBarSkin;
// One cell of the strip: its origin is the cell's centre, where the item's display sits.
class ScrollBarItem : public rt::Sprite {
  RT_CLASS(ScrollBarItem, rt::Sprite, "cn.zuv.muroframe.ui.skinlib.mobile.ScrollBarItem")

 public:
  static std::shared_ptr<ScrollBarItem> create(const std::shared_ptr<ScrollBarSkin>& bar,
                                               std::shared_ptr<rt::DisplayObject> display, int index);

  int inNo() const { return inNo_; }
  const std::shared_ptr<rt::DisplayObject>& display() const { return display_; }
  bool isLive = true;

  bool isSelete() const { return isSelete_; }
  // Becoming selected calls the bar's change callback before the look changes.
  void setIsSelete(bool v);
  // Moves the cell to the slot of that index; -1 keeps the index.
  void setSize(int index = -1);
  // Leaves the strip and gives the display back (detached, not destroyed). Once.
  void destroy();
  bool isDestroyed() const { return destroyed_; }

  const std::shared_ptr<rt::DisplayObject>& seleteArt() const { return seleteArt_; }
  const std::shared_ptr<rt::DisplayObject>& noSeleteArt() const { return noSeleteArt_; }

 protected:
  ScrollBarItem() = default;

 private:
  void onClick(rt::MouseEvent& e);
  void listenClicks(bool on);

  std::weak_ptr<ScrollBarSkin> bar_;
  std::shared_ptr<rt::DisplayObject> display_;
  std::shared_ptr<rt::DisplayObject> seleteArt_;
  std::shared_ptr<rt::DisplayObject> noSeleteArt_;
  int inNo_ = 0;
  bool isSelete_ = false;
  bool destroyed_ = false;
};

}  // namespace ui

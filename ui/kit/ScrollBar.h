#pragma once
// ScrollBar: the kit's item scroll bar, a strip of selectable items behind a window. Items sit in one row
// (or one column) of fixed-size cells; the strip eases until the item nearest the window's centre sits on
// it, and the change callback tells the owner whenever another item becomes selected.
//
// EXAMPLE:
//   auto bar = MuroSkin::scrollBar();
//   bar->config.maskWidth(400).itemWidth(80).itemHeight(80).seleteChangeRun(rt::makeFunction([] { ... }));
//   bar->reLoadConfig();
//   bar->addItem(icon);          // each item operation reloads the skin
//   int picked = bar->seleteId();
//
// The skin (ScrollBarSkin) owns the cells and every display of the look; item displays stay the caller's
// and only leave their cells when the cells go. The change callback may change the bar (it runs inside
// selections, removals and frame passes, which work on snapshots of the cells).

#include "ui/kit/ComponentSprite.h"
#include "ui/kit/VarsScrollBar.h"

namespace ui {

class ScrollBar : public ComponentSprite {
  RT_CLASS(ScrollBar, ComponentSprite, "cn.zuv.muroframe.ui.components.ScrollBar")

 public:
  static std::shared_ptr<ScrollBar> create() { return std::shared_ptr<ScrollBar>(new ScrollBar()); }
  VarsScrollBar config;
  std::shared_ptr<rt::Object> configVars() const override { return config.vars(); }

  // Each of these reloads the skin afterwards; a display already listed is not added twice.
  void addItem(const std::shared_ptr<rt::DisplayObject>& display);
  void delItem(const std::shared_ptr<rt::DisplayObject>& display);
  void delAllItem();

  // The selected item's display, or null.
  std::shared_ptr<rt::DisplayObject> seleteDisplay() const;
  // The selected item's index, -1 when none is selected.
  int seleteId() const;

 protected:
  ScrollBar() = default;
};

}  // namespace ui

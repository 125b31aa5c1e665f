/*
 * Builds one cell of the strip, with its hit area, two background arts and the item's display, and
 * passes its clicks to the bar. A click only asks the bar to move; the bar later calls back to
 * mark the cell selected, and that switches the arts and runs the owner's callback. The bar is
 * held weakly because the bar's strip owns the cells, so each use locks it first.
 */
#include "ui/kit/ScrollBarItem.h"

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
#include "ui/kit/ScrollBarSkin.h"
#include "ui/kit/ScrollBarSkinNoSelect.h"
#include "ui/kit/ScrollBarSkinSelect.h"

namespace ui {

// ---- cell

std::shared_ptr<ScrollBarItem> ScrollBarItem::create(const std::shared_ptr<ScrollBarSkin>& bar,
                                                     std::shared_ptr<rt::DisplayObject> display, int index) {
  auto c = std::shared_ptr<ScrollBarItem>(new ScrollBarItem());
  c->bar_ = bar;
  c->display_ = std::move(display);
  const double w = bar->itemWidth();
  const double h = bar->itemHeight();
  // The whole cell takes the pointer, not only its arts.
  auto& g = c->graphics();
  g.beginFill(0x000000, 0);
  g.drawRect(-w / 2, -h / 2, w, h);
  g.endFill();
  // Index 0 returns early because inNo_ already starts at 0, and the untouched position 0 is that
  // slot. Index 2 with 80-wide cells gives x = 160.
  c->setSize(index);

  const rt::Object* o = bar->vars().get();
  auto picture = [&](std::string_view key) -> std::shared_ptr<rt::DisplayObject> {
    auto data = o ? o->get(key).nativeRef<rt::BitmapData>() : nullptr;
    if (!data) return nullptr;
    auto b = rt::Bitmap::create(data);
    b->setX(-b->width() / 2);
    b->setY(-b->height() / 2);
    return b;
  };
  c->seleteArt_ = picture("itemSkinSeleteBg");
  if (!c->seleteArt_) {
    auto art = ScrollBarSkinSelect::create();
    art->setWidth(w * 0.9);
    art->setHeight(h * 0.9);
    c->seleteArt_ = art;
  }
  c->noSeleteArt_ = picture("itemSkinNoSeleteBg");
  if (!c->noSeleteArt_) {
    auto art = ScrollBarSkinNoSelect::create();
    art->setWidth(w * 0.8);
    art->setHeight(h * 0.8);
    c->noSeleteArt_ = art;
  }
  c->addChild(c->seleteArt_);
  c->addChild(c->noSeleteArt_);
  c->isSelete_ = false;
  c->seleteArt_->setVisible(false);
  c->noSeleteArt_->setVisible(true);

  if (auto& d = c->display_) {
    c->addChild(d);
    if (bar->autoScaleEnabled()) {
      // One factor goes to both axes, so the proportions stay. In a 100 by 100 cell with share
      // 0.9, a 200 by 300 display first shrinks by 0.45 to 90 by 135, then, still too tall, by 90
      // / 135 to 60 by 90.
      const double share = bar->autoScaleShare();
      if (d->width() > 0) {
        const double f = w * share / d->width();
        d->setScaleX(d->scaleX() * f);
        d->setScaleY(d->scaleY() * f);
      }
      if (d->height() > h * share && d->height() > 0) {
        const double f = h * share / d->height();
        d->setScaleX(d->scaleX() * f);
        d->setScaleY(d->scaleY() * f);
      }
    }
    // Runs after the scaling, since the offsets need the final size. Displays whose origin is
    // already their centre set the option and stay at 0, 0.
    if (!optionIsTrue(o, "itemRegisterInCenter")) {
      d->setX(-d->width() / 2);
      d->setY(-d->height() / 2);
    }
  }
  c->listenClicks(true);
  c->setButtonMode(true);
  return c;
}

void ScrollBarItem::listenClicks(bool on) {
  auto self = sharedAs(this);
  // Capture sees clicks on the arts and the display; the plain listener those on the cell's own area.
  for (bool capture : {true, false}) {
    if (on) {
      addEventListener(rt::MouseEvent::CLICK, rt::bindWeak(self, &ScrollBarItem::onClick), capture);
    } else {
      removeEventListener(rt::MouseEvent::CLICK, rt::bindWeak(self, &ScrollBarItem::onClick), capture);
    }
  }
}

void ScrollBarItem::onClick(rt::MouseEvent& e) {
  // Capture has already handled clicks from children, so the bubbling pass is dropped.
  if (e.eventPhase() == rt::EventPhase::Bubbling || destroyed_ || isSelete_) return;
  auto bar = bar_.lock();
  if (!bar || bar->isDestroyed()) return;
  e.stopPropagation();
  bar->seleteMoveToItem(sharedAs(this));
}

void ScrollBarItem::setIsSelete(bool v) {
  const bool becomes = v && !isSelete_;
  // Stored before the callback runs, so a nested call that selects this cell again does not fire
  // it twice.
  isSelete_ = v;
  if (becomes) {
    auto keep = sharedAs(this);
    if (auto bar = bar_.lock()) {
      rt::Function run = bar->seleteChangeRun();
      if (run) run();
    }
  }
  // The callback may have moved the selection on: show what holds now.
  seleteArt_->setVisible(isSelete_);
  noSeleteArt_->setVisible(!isSelete_);
}

void ScrollBarItem::setSize(int index) {
  if (index == -1 || index == inNo_) return;
  inNo_ = index;
  auto bar = bar_.lock();
  if (!bar) return;
  if (bar->isVerticalOrLevel()) {
    setY(index * bar->itemHeight());
  } else {
    setX(index * bar->itemWidth());
  }
}

// The flag is set first, so a nested call returns at once. A selected cell clears the bar's
// selection, leaves the strip, and only then tells the owner, who therefore sees the bar without
// it. Without a callback no new default is chosen here; matchCells() does that after its own
// removals.
void ScrollBarItem::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  auto keep = sharedAs(this);
  listenClicks(false);
  auto bar = bar_.lock();
  const bool wasSelected = bar && bar->itemSelete().get() == this;
  if (wasSelected) bar->setItemSelete(nullptr);
  removeChildren();
  // Out of the strip before the default selection runs again, so it cannot pick this cell.
  if (auto p = parent()) p->removeChild(keep);
  if (wasSelected && bar && !bar->isDestroyed()) {
    rt::Function run = bar->seleteChangeRun();
    if (run) {
      run();
      if (!bar->isDestroyed()) bar->setDefaultSelete();
    }
  }
}

}  // namespace ui
